# The sources of the libraries, listed once: the desktop build
# (CMakeLists.txt) and the browser build (runtime/web/CMakeLists.txt) both
# build from these lists.
set(mc_runtime_SOURCES
  runtime/canvas.cpp runtime/file_out.cpp runtime/frame_recorder.cpp runtime/item.cpp runtime/json.cpp
  runtime/kinds.cpp runtime/pointer_queue.cpp runtime/random.cpp runtime/tables.cpp runtime/voices.cpp
  runtime/world.cpp
  runtime/headless/headless.cpp runtime/headless/script.cpp)

set(mc_kit_DIR kit)
set(mc_kit_SOURCES advance.cpp buttons.cpp drag.cpp popin.cpp puzzle.cpp random_advance.cpp shadow.cpp shake.cpp
    talking.cpp wiggle.cpp)

set(SUBSYSTEMS app english topics spelling matching sequence quiz number_shadow pad ads)
set(app_DIR app)
set(app_SOURCES button_members.cpp buttons.cpp)
set(english_DIR lessons/english)
set(english_SOURCES english.cpp)
set(topics_DIR lessons/topics)
set(topics_SOURCES awareness_science.cpp maths_rhymes.cpp numbers.cpp rhymes.cpp)
set(spelling_DIR lessons/spelling)
set(spelling_SOURCES spelling.cpp tiles.cpp)
set(matching_DIR worksheets/matching)
set(matching_SOURCES answers.cpp letters.cpp matching.cpp phonics.cpp shapes.cpp)
set(sequence_DIR worksheets/sequence)
set(sequence_SOURCES balloons.cpp puzzles.cpp rounds.cpp sequence.cpp)
set(quiz_DIR worksheets/quiz)
set(quiz_SOURCES cards.cpp counting.cpp living.cpp picture_quiz.cpp questions.cpp quiz.cpp)
set(number_shadow_DIR worksheets/number_shadow)
set(number_shadow_SOURCES number_shadow.cpp)
set(pad_DIR pad)
set(pad_SOURCES geometry.cpp pad.cpp settings.cpp stroke.cpp)
set(ads_DIR ads)
set(ads_SOURCES ads.cpp)

set(mc_content_DIR content)
set(mc_content_SOURCES awareness_science.cpp builder.cpp colouring.cpp content.cpp english.cpp layout.cpp matching.cpp
    maths_rhymes.cpp menus.cpp number_shadow.cpp quiz.cpp sequence.cpp spelling.cpp)

# The browser back end's C++ side, and what it takes from the desktop's.
set(mc_web_DIR runtime/web)
set(mc_web_SOURCES page_damage.cpp page_renderer.cpp web_app.cpp)
set(mc_web_SDL_SOURCES runtime/sdl/card_face.cpp runtime/sdl/letterbox.cpp runtime/sdl/mixer.cpp runtime/sdl/rects.cpp)
