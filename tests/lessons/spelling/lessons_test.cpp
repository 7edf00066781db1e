// The word spelling, number spelling and add and subtract screens as a child
// meets them: what is said and when, with and without taps, on every screen.
#include <gtest/gtest.h>

#include <map>

#include "content/builder.h"
#include "lessons/spelling/spelling.h"
#include "tests/support/sequence.h"

namespace mc::test {

using namespace mc::content;
using namespace mc::spelling;
namespace {

// Each row gives a name, a screen, timed steps, the frames to run after them and the exact lines
// heard. Cry has one beat and three letters, so its letters fall at 67 + 27 = 94, 161 and 228 and
// its word at 67 * 4 + 34 = 302. Seventy-three grows in 34 frames after two beats, so its first
// letter falls at 2 * 34 + 27 = 95. In 1 + 1 = 2 the last tile has place 9, after the two beats,
// hence 9 * 20 + 11 = 191.
const std::vector<Sequence>& spellingSequences() {
    static const std::vector<Sequence> s = {
        // Words: the picture at 10, a silent beat, the letters at 67k+27
        // (k from 1), the word again at 67(n+1)+34.
        {"CrySaysItsWordSpellsItAndSaysItAgain",
         "rm_3_words_spellings_01",
         {},
         310,
         {"10 play snd_cry 0", "94 play snd_alphabet_c 1", "161 play snd_alphabet_r 1", "228 play snd_alphabet_y 1",
          "302 play snd_cry 1"}},
        {"KingHasFourLetters",
         "rm_4_words_spellings_16",
         {},
         380,
         {"10 play snd_king 0", "94 play snd_alphabet_k 1", "161 play snd_alphabet_i 1", "228 play snd_alphabet_n 1",
          "295 play snd_alphabet_g 1", "369 play snd_king 1"}},
        {"PictureHeldBeforeTenStopsAllButKeepsItsTimer",
         "rm_3_words_spellings_05",
         {{5, "press obj_3_words_eye"}},
         8,
         {"5 stop_all", "10 play snd_eye 0"}},
        {"PictureTappedSaysItTenFramesAfterTheRelease",
         "rm_3_words_spellings_05",
         {{5, "press obj_3_words_eye"}, {6, "release obj_3_words_eye"}},
         12,
         {"5 stop_all", "16 play snd_eye 0"}},
        {"TapsInARowSayItOnceAfterTheLast",
         "rm_4_words_spellings_3",
         {{3, "press obj_4_words_book"},
          {4, "release obj_4_words_book"},
          {8, "press obj_4_words_book"},
          {9, "release obj_4_words_book"}},
         12,
         {"3 stop_all", "8 stop_all", "19 play snd_book 0"}},
        {"AReleaseAfterAPressElsewhereStillSpeaks",
         "rm_3_words_spellings_10",
         {{20, "press 1500 100"}, {21, "release obj_3_words_car"}},
         12,
         {"10 play snd_car 0", "31 play snd_car 0"}},
        {"APressCutsTheRevealsWordWhichIsNotSaidAgain",
         "rm_3_words_spellings_01",
         {{303, "press obj_3_words_cry"}, {304, "release obj_3_words_cry"}},
         100,
         {"10 play snd_cry 0", "94 play snd_alphabet_c 1", "161 play snd_alphabet_r 1", "228 play snd_alphabet_y 1",
          "302 play snd_cry 1", "303 stop_all", "314 play snd_cry 0"}},
        {"LeavingDoesNotCutTheWordOff",
         "rm_3_words_spellings_20",
         {{12, "goto rm_spellings_menu"}},
         5,
         {"10 play snd_dog 0"}},
        // Numbers: the speaker at 10, silent beats, the letters at kF+27
        // (k from the number of beats), the number again as the pop-in
        // speaker passes 0.4.
        {"OneSaysItselfThenSpellsItself",
         "rm_num_spellings_01",
         {},
         300,
         {"10 play snd_num_1 0", "94 play snd_alphabet_o 1", "161 play snd_alphabet_n 1", "228 play snd_alphabet_e 1",
          "295 play snd_num_1 1"}},
        {"SeventyThreeAtHalfScaleWithTwoBeats",
         "rm_num_spellings_73",
         {},
         510,
         {"10 play snd_num_73 0", "95 play snd_alphabet_s 1", "129 play snd_alphabet_e 1", "163 play snd_alphabet_v 1",
          "197 play snd_alphabet_e 1", "231 play snd_alphabet_n 1", "265 play snd_alphabet_t 1",
          "299 play snd_alphabet_y 1", "333 play snd_alphabet_t 1", "367 play snd_alphabet_h 1",
          "401 play snd_alphabet_r 1", "435 play snd_alphabet_e 1", "469 play snd_alphabet_e 1",
          "503 play snd_num_73 1"}},
        {"SpeakerReleasesRestartTheCountAndAPressDoesNothing",
         "rm_num_spellings_05",
         {{3, "release obj_num_spelling_mask"},
          {5, "press obj_num_spelling_mask"},
          {7, "release obj_num_spelling_mask"}},
         12,
         {"17 play snd_num_5 0"}},
        {"AReleaseWhileTheNumberPlaysAddsASecondCopy",
         "rm_num_spellings_42",
         {{12, "release obj_num_spelling_mask"}},
         12,
         {"10 play snd_num_42 0", "22 play snd_num_42 0"}},
        // Add and subtract: the family's places at 20k+11, a silent beat
        // after each tile and two after a sign of two or three words; a
        // press plays at once.
        {"OnePlusOneIsTwo",
         "rm_addition_01",
         {{200, "scale obj_add_sub_2 1 1"}},
         0,
         {"11 play snd_num_1 1", "51 play snd_plus 1", "91 play snd_num_1 1", "131 play snd_is_equal_to 1",
          "191 play snd_num_2 1"}},
        {"TwoIsLessThanFive",
         "rm_less_grater_01",
         {},
         120,
         {"11 play snd_num_2 1", "51 play snd_les_than 1", "111 play snd_num_5 1"}},
        {"SevenIsGreaterThanThree",
         "rm_less_grater_02",
         {},
         120,
         {"11 play snd_num_7 1", "51 play snd_grater_than 1", "111 play snd_num_3 1"}},
        {"FiveMinusFiveIsZero",
         "rm_subtraction_10",
         {},
         200,
         {"11 play snd_num_5 1", "51 play snd_minus 1", "91 play snd_num_5 1", "131 play snd_is_equal_to 1",
          "191 play snd_num_0 1"}},
        {"PressingAGrownTileDelaysNothing",
         "rm_addition_01",
         {{25, "press obj_add_sub_1"}},
         180,
         {"11 play snd_num_1 1", "25 play snd_num_1 0", "51 play snd_plus 1", "91 play snd_num_1 1",
          "131 play snd_is_equal_to 1", "191 play snd_num_2 1"}},
        {"LeavingDuringAWiggleAndASpeechStopsNothing",
         "rm_addition_01",
         {{25, "press obj_add_sub_1"}, {52, "goto spr_add_sub_menu"}},
         5,
         {"11 play snd_num_1 1", "25 play snd_num_1 0", "51 play snd_plus 1"}},
    };
    return s;
}

// The empty fixture only ties the row type to the suite; each test builds its own harness, so rows
// share no state.
class SpellingScreens : public ::testing::TestWithParam<Sequence> {};

TEST_P(SpellingScreens, AsScripted) {
    const Sequence& s = GetParam();
    Harness h(content::app());
    runSequence(h, s.screen, s.steps, s.after);
    // The whole list is compared, so an extra sound, a missing stop or a changed order within a
    // frame fails as much as a wrong frame does.
    EXPECT_EQ(audioHeard(h), s.heard);
}

// The row's name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Lessons, SpellingScreens, ::testing::ValuesIn(spellingSequences()),
                         [](const ::testing::TestParamInfo<Sequence>& p) { return p.param.name; });

// Frames an item takes to grow at a rest scale, at growth 0.015 a frame.
int growthFrames(double rest) {
    // Each count is rest / 0.015 rounded up: 0.8 / 0.015 is 53.3, so 54 frames. The keys are
    // doubles matched exactly, so a rest scale must be the same value as the one written here, and
    // at() throws for any other.
    static const std::map<double, int> frames = {{1, 67}, {0.9, 60}, {0.8, 54}, {0.7, 47}, {0.6, 40}, {0.5, 34}};
    return frames.at(rest);
}

// Runs a whole screen and checks what was said against the expected lines
// and that the family is fully shown, at rest, when the last one has grown.
void checkScreen(const std::string& screen, const std::vector<std::string>& heard, long shownAt, double rest) {
    SCOPED_TRACE(screen);
    Harness h(content::app());
    // Stops one frame before shownAt, so that the next single frame is the one that completes the
    // family.
    runSequence(h, screen, {}, static_cast<int>(shownAt) - 1);
    std::vector<const Item*> family;
    // The pointers are borrowed from the world's items and read again after more frames, so the
    // items must outlive the checks. The last one found is taken as the last to grow.
    for (const auto& it : h.world().items())
        if (dynamic_cast<const PopInSequencer*>(it.get())) family.push_back(it.get());
    // An ASSERT in this helper returns only from the helper, so the caller's loop goes on to its
    // next screen.
    ASSERT_FALSE(family.empty());
    EXPECT_LT(family.back()->xscale, rest) << "the last one is still growing";
    h.frames(1);
    // The comparison is exact, not approximate: growth has to end on the rest scale itself, with
    // no rounding left over.
    for (const Item* it : family) EXPECT_EQ(it->xscale, rest) << it->kindName();
    // Another 60 frames give a late or repeated sound time to show up in the trace.
    h.frames(60);
    EXPECT_EQ(audioHeard(h), heard);
}

TEST(NumberSpellings, EveryScreenSaysItsNumberSpellsItAndSaysItAgain) {
    for (int n = 1; n <= 100; ++n) {
        const std::string screen = numberSpellingScreen(n);
        const double rest = popin::Buttons.restScale(screen);
        const int F = growthFrames(rest);
        const std::string number = "snd_num_" + std::to_string(n);
        std::vector<std::string> heard = {"10 play " + number + " 0"};
        // The silent beats take the first places, so that the first letter
        // (in the 27th frame of its growth) comes a second or more after
        // the number.
        long k = 0;
        for (const auto& sd : content::app().screens)
            if (sd.name == screen)
                for (const auto& p : sd.items) k += p.kind == popin::Buttons.kind;
        // One beat is enough only for the larger scales. With F = 47 it gives 47 + 27 - 10 = 64,
        // but with F = 40 it gives 57 and with F = 34 only 51, so those screens need two.
        EXPECT_GE(k * F + 27 - 10, 60) << screen;
        // Characters outside a to z, such as a space, take no place and no time, so k moves on
        // only for letters.
        for (char c : content::numberWords(n))
            if (c >= 'a' && c <= 'z')
                heard.push_back(std::to_string(k++ * F + 27) + " play snd_alphabet_" + std::string(1, c) + " 1");
        // After this last k++ the count covers beats, letters and speaker, so k * F is the frame
        // in which the speaker is fully grown. For 1 that is 5 * 67 = 335, with its speech at 4 *
        // 67 + 27 = 295.
        heard.push_back(std::to_string(k++ * F + 27) + " play " + number + " 1");
        checkScreen(screen, heard, k * F, rest);
    }
}

TEST(WordSpellings, EveryScreenSaysItsWordSpellsItAndSaysItAgain) {
    for (const auto& w : spelling::spellingWords()) {
        std::vector<std::string> heard = {"10 play " + w.sound + " 0"};
        long k = 1;  // after the beat
        // Unlike the number words, nothing is filtered here: every character of the word is
        // expected as a letter with its own sound and place.
        for (char c : w.word) heard.push_back(std::to_string(k++ * 67 + 27) + " play snd_alphabet_" + c + " 1");
        // The word comes 34 frames into its growth, where a letter needs 27: at 0.015 a frame that
        // is scale 0.51 against 0.405.
        heard.push_back(std::to_string(k++ * 67 + 34) + " play " + w.sound + " 1");
        checkScreen(w.screen, heard, k * 67, 1);
    }
}

TEST(AddSubtract, EveryScreenSaysItsTilesInTurn) {
    std::map<std::string, std::string> soundOf;
    for (const auto& t : spelling::addSubTiles()) soundOf[t.kind] = t.sound;
    int screens = 0;
    for (const auto& s : content::app().screens) {
        // rfind(prefix, 0) is 0 when the name starts with the prefix and nonzero otherwise, so the
        // screen is skipped only if all three prefixes fail to match.
        if (s.name.rfind("rm_addition_", 0) && s.name.rfind("rm_less_grater_", 0) && s.name.rfind("rm_subtraction_", 0))
            continue;
        ++screens;
        std::vector<std::string> heard;
        long k = 0;
        long tiles = 0;
        for (const auto& p : s.items) {
            // Looking up with count() first keeps the [] below from adding an empty sound for
            // items that are not tiles. Those other items take no place either, unless they are
            // beats.
            if (soundOf.count(p.kind)) {
                // A tile grows in 20 frames and speaks in the 11th, so place 2 is heard at 2 * 20
                // + 11 = 51.
                heard.push_back(std::to_string(k * 20 + 11) + " play " + soundOf[p.kind] + " 1");
                ++tiles;
            }
            // A beat takes its turn in silence.
            if (soundOf.count(p.kind) || p.kind == popin::Addition.kind) ++k;
        }
        ASSERT_GE(tiles, 3) << s.name;
        checkScreen(s.name, heard, k * 20, 1);
    }
    // Without this count, screens whose names no longer matched a prefix would be skipped and the
    // test would still pass.
    EXPECT_EQ(screens, 30);
}

TEST(WordSpellings, APictureSaysItsOwnWordAndTheRevealTheScreens) {
    Harness h(content::app());
    h.run("goto rm_3_words_spellings_02");
    // A picture of another word is put on the screen for ear, to tell apart a sound taken from the
    // picture's kind and one taken from the screen.
    h.world().create("obj_3_words_cry", 300, 300, 0);
    h.clear();
    // The reveal of a three-letter word speaks at 302, so 320 frames take it in.
    h.frames(320);
    EXPECT_EQ(h.grep({"\"sound\":\"snd_cry\""}).size(), 1u);
    // The priority keeps this to the reveal, as the pictures speak at priority 0.
    EXPECT_EQ(h.grep({"\"sound\":\"snd_ear\"", "\"prio\":1"}).size(), 1u);
}

// Outside their lessons the speakers have no row: they say nothing, and the
// pop-in ones still count their speech as done.
TEST(Speakers, OffTheirScreensTheySayNothing) {
    Harness h(content::app());
    h.run("goto rm_Main_Menu");
    std::vector<const PopInScreenSpeaker*> popIns;
    for (const char* kind : {"obj_spelling_mask_sound", "obj_num_spelling_mask_sound"})
        popIns.push_back(dynamic_cast<const PopInScreenSpeaker*>(h.world().create(kind, 960, 900, 0)));
    h.world().create("obj_num_spelling_mask", 960, 170, 0);
    h.clear();
    // The 150 frames cover even two growths of 67 in a row, and the 20 after the release cover the
    // 10-frame delay with which a speaker answers on its own screen.
    h.run("frames 150\nrelease obj_num_spelling_mask\nframes 20");
    EXPECT_TRUE(h.grep({"\"ev\":\"play\""}).empty()) << h.trace();
    for (const auto* p : popIns) {
        // The cast gives null if a kind is not of this type, so it is checked before the pointer
        // is used.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->soundPlayed(), 1);
        EXPECT_EQ(p->xscale, 1);
    }
}

TEST(Speakers, AVisitStartsAgainFromTheFirst) {
    Harness h(content::app());
    // Step frames count from the opening of the current screen, which is why 30 can follow 100.
    // The last step opens the first screen again and no frame is run on it yet.
    runSequence(h, "rm_num_spellings_02", {{100, "goto rm_num_spellings_03"}, {30, "goto rm_num_spellings_02"}}, 0);
    h.clear();
    // Ends just after the second letter at 161 and well before the third would come at 228.
    h.frames(162);
    EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"10 play snd_num_2 0", "94 play snd_alphabet_t 1",
                                                       "161 play snd_alphabet_w 1"}));
}

TEST(Speakers, DumpShowsTheirState) {
    Harness h(content::app());
    // Frame 297 lies between the speaker's speech at 295 and the end of its growth at 335, so the
    // dump shows sound_played already 1 while run is still 1.
    runSequence(h, "rm_num_spellings_01", {}, 297);
    h.clear();
    h.run("dump obj_num_spelling_mask_sound");
    EXPECT_EQ(h.grep({"\"fields\":{\"growth\":0.015,\"run\":1,\"v\":4,\"s\":1,\"sound_played\":1}"}).size(), 1u)
        << h.trace();
}

}  // namespace
}  // namespace mc::test
