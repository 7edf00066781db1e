// The fruit, vegetable and animal picture quizzes: what the voice says and
// when, and the road from a press on the answer picture to the next question.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/worksheets/quiz/fixture.h"
#include "worksheets/quiz/picture_quiz.h"

namespace mc::test {

using namespace mc::quiz;
namespace {

// The three prefixes split the table without overlap: 21 + 26 + 31 = 78, so a voice lost, added or
// moved to another quiz changes a count. The vegetables have 26 voices although their set draws
// among 25 screens.
TEST(QuizQuestionVoice, SeventyEightVoicesSayTheirWordButSixSayAnother) {
    const std::map<std::string, std::string> other = {
        {"obj_fruits_quiz_name_jackfruit", "snd_jack_fruit"}, {"obj_veg_quiz_name_ladies_finger", "snd_lady_finger"},
        {"obj_veg_quiz_name_eggplant", "snd_egg_plant"},      {"obj_anim_quiz_name_tortoise", "snd_turtle"},
        {"obj_anim_quiz_name_giraffe", "snd_giraffee"},       {"obj_anim_quiz_name_jellyfish", "snd_Jellyfish"},
    };
    const std::map<std::string, size_t> perPrefix = {
        {"obj_fruits_quiz_name_", 21}, {"obj_veg_quiz_name_", 26}, {"obj_anim_quiz_name_", 31}};
    std::map<std::string, size_t> counted;
    std::set<std::string> excepted;
    ASSERT_EQ(quizQuestionVoices().size(), 78u);
    for (const auto& v : quizQuestionVoices()) {
        SCOPED_TRACE(v.kind);
        EXPECT_FALSE(v.cards) << "a voice lays out no cards";
        std::string word;
        // No prefix is the start of another, so at most one matches. The comma keeps the count and
        // the cut under the same if: obj_veg_quiz_name_onion adds one to the vegetables and leaves
        // "onion".
        for (const auto& [prefix, n] : perPrefix)
            if (v.kind.rfind(prefix, 0) == 0) ++counted[prefix], word = v.kind.substr(prefix.size());
        // An empty word means that no prefix matched or that nothing followed it; either way the
        // sound name below could not be built.
        ASSERT_FALSE(word.empty());
        if (auto it = other.find(v.kind); it != other.end()) {
            EXPECT_EQ(v.sound, it->second);
            excepted.insert(v.kind);
        } else {
            EXPECT_EQ(v.sound, "snd_" + word);
        }
        // A sound name that is spelled as expected must also exist in the app's sound table.
        EXPECT_NE(content::app().sounds.find(v.sound), nullptr);
    }
    EXPECT_EQ(counted, perPrefix);
    // Counts the exceptions actually met, so an entry in the map whose kind has left the table
    // fails here instead of going unnoticed.
    EXPECT_EQ(excepted.size(), other.size());
    // The order of the words matters, not just their presence: the walk through the vegetable
    // screens below answers screen n with words[n - 1].
    EXPECT_EQ(fruitQuiz().words.front(), "strawberry");
    EXPECT_EQ(vegetableQuiz().words.front(), "onion");
    EXPECT_EQ(animalQuiz().words.front(), "elephant");
}

TEST(PictureQuiz, EachSetMakesItsOwnAdvanceWhichDrawsAmongItsOwnScreens) {
    struct Case {
        const PictureQuizSet* set;
        const char* named;  // the answer-card kind the set is known by
        const char* advance;
        const char* prefix;
        int count;
    };
    const Case cases[] = {
        {&fruitQuiz(), "obj_fruits_quiz_main_banana", "obj_fruis_quiz_next_room", "rmgsfruitsquiz", 21},
        {&vegetableQuiz(), "obj_veg_quiz_beetroot", "obj_veg_quiz_next_room", "rmgsvegquiz", 25},
        {&animalQuiz(), "obj_quiz_main_elephant", "obj_animal_quiz_next_room", "rmanimalquiz", 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(c.set->advance, c.advance);
        EXPECT_EQ(c.set->screens.prefix, c.prefix);
        EXPECT_EQ(c.set->screens.count, c.count);
        bool named = false;
        for (const auto& a : quizAnswerCards()) {
            // The cards of all the sets share one table; the answer prefix picks out those of this
            // set.
            if (a.kind.rfind(c.set->answerPrefix, 0) != 0) continue;
            named = named || a.kind == c.named;
            EXPECT_EQ(a.move, QuizMove::CreateItem);
            EXPECT_EQ(a.target, c.advance) << a.kind;
        }
        // Without this, a prefix that matched no card would skip every check in the loop and still
        // pass.
        EXPECT_TRUE(named);
        bool found = false;
        for (const auto& r : randomPuzzleAdvances()) {
            if (r.kind != c.advance) continue;
            found = true;
            EXPECT_EQ(r.set.prefix, c.prefix);
            EXPECT_EQ(r.set.count, c.count);
            // These 30 frames are the second stretch of the road tested below: an advance made at
            // 61 changes the screen at 91.
            EXPECT_EQ(r.delay, 30);
        }
        EXPECT_TRUE(found);
    }
}

TEST(PictureQuiz, TheVoiceSaysTouchAtFiveAndItsWordAtThirtyAndNothingElseAnswers) {
    Harness h(content::app());
    // The taps fall before the touch prompt at 5, between it and the word at 30, and twice after
    // the word. A voice that answered a tap, started over or was cut short would change the exact
    // list compared below.
    runSequence(h, "rmgsfruitsquiz1",
                {{3, "tap obj_fruits_quiz_name_strawberry"},
                 {20, "tap obj_fruits_quiz_dump_watermelon"},
                 {40, "tap obj_fruits_quiz_name_strawberry"},
                 {50, "tap obj_fruits_quiz_dump_pomegranate"}},
                100);
    EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"5 play snd_touch 1", "30 play snd_strawberry 1"}));
    EXPECT_EQ(h.world().screenName(), "rmgsfruitsquiz1");
    EXPECT_TRUE(h.grep({"\"ev\":\"create\""}).empty());
}

// One question from the press on the answer picture: its advance comes 60
// frames after the last press, where the picture stands, and the screen
// changes at the end of the 30th frame after that.
TEST(PictureQuiz, TheRoadFromThePressToTheNextQuestion) {
    struct Case {
        const char* name;
        const char* screen;
        const char* answer;
        std::vector<int> presses;  // screen frames
        int advanceAt, changeAt;
    };
    // The wait restarts with a second press only while it is still running. Presses at 10 and 50
    // give 50 + 60 = 110, then 110 + 30 = 140. With presses at 10 and 80 the advance already
    // stands at 10 + 60 = 70, so the late press moves nothing and the screen changes at 100.
    const Case cases[] = {
        {"a press before the voice speaks", "rmgsvegquiz2", "obj_veg_quiz_beetroot", {1}, 61, 91},
        {"a press after it", "rmanimalquiz1", "obj_quiz_main_elephant", {40}, 100, 130},
        {"two presses 40 frames apart", "rmgsfruitsquiz2", "obj_fruits_quiz_main_banana", {10, 50}, 110, 140},
        {"a press while the advance waits", "rmgsfruitsquiz5", "obj_fruits_quiz_main_grapes", {10, 80}, 70, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(content::app(), "linux", 4);
        h.run(std::string("goto ") + c.screen);
        h.clear();
        const Item* answer = h.world().first(c.answer);
        ASSERT_NE(answer, nullptr);
        for (int p : c.presses) {
            // Stops one frame short because the press itself runs in the next frame, which is then
            // p. The release is far from the picture.
            toScreenFrame(h, p - 1);
            h.run(std::string("press ") + c.answer + "\nrelease 1900 1060");
        }
        // Stops in the last frame of the old screen: the answer item can still be read and the
        // name is still the old one, and the single frame run further down makes the change.
        toScreenFrame(h, c.changeAt - 1);
        const auto advances = h.grep({"\"ev\":\"create\"", "_next_room"});
        ASSERT_EQ(advances.size(), 1u) << "one advance, however many presses";
        EXPECT_EQ(Harness::screenFrameOf(advances[0]), c.advanceAt);
        EXPECT_EQ(std::stod(traceValue(advances[0], "x")), answer->x);
        EXPECT_EQ(std::stod(traceValue(advances[0], "y")), answer->y);
        EXPECT_EQ(traceValue(advances[0], "depth"), "0");
        // The voice may speak in the same span; asking for the asset field keeps its lines out, so
        // that only the praise clips are counted.
        EXPECT_EQ(h.grep({"\"ev\":\"play\"", "\"asset\":"}).size(), c.presses.size()) << "a praise a press";
        EXPECT_EQ(h.world().screenName(), c.screen);
        h.frames(1);
        // Cuts the name at its first digit, rmgsvegquiz2 to rmgsvegquiz, since the draw may open
        // any number of the same set.
        const std::string set = std::string(c.screen).substr(0, std::string(c.screen).find_first_of("0123456789"));
        EXPECT_EQ(h.world().screenName().rfind(set, 0), 0u) << h.world().screenName();
        EXPECT_EQ(h.world().screenFrame(), 0) << "a question screen opened, maybe the same one";
    }
}

TEST(PictureQuiz, TheVegetableQuizOpensEveryOneOfItsScreensAndNeverA26th) {
    Harness h(content::app(), "linux", 21);
    h.run("goto rmgsvegquiz1");
    std::set<std::string> opened;
    // With even draws a given screen is missed by all 400 with chance (24/25)^400, about 1 in 12
    // million, so a screen not opened points to the draw and not to bad luck.
    for (int i = 0; i < 400; ++i) {
        const std::string at = h.world().screenName();
        ASSERT_EQ(at.rfind("rmgsvegquiz", 0), 0u);
        const int n = std::stoi(at.substr(std::string("rmgsvegquiz").size()));
        // These bounds also guard the index below: screen 25 reads words[24].
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 25);
        // The press runs in frame 1 and 90 more frames reach 91, which is 1 + 60 + 30, so each
        // round ends just as the next screen opens.
        h.run("press " + vegetableQuiz().answer(vegetableQuiz().words[static_cast<size_t>(n - 1)]) + "\nframes 90");
        opened.insert(h.world().screenName());
    }
    // Names are stored after the change, so the first screen counts only if it is drawn again.
    EXPECT_EQ(opened.size(), 25u);
}

}  // namespace
}  // namespace mc::test
