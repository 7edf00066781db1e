// Bubbles and floating letters (vowels and consonants), the floating motion,
// and the sight-word cards that wiggle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "lessons/english/english.h"
#include "tests/support/sequence.h"

namespace mc::test {

using namespace mc::english;
namespace {

// Each entry holds a name, a screen, steps as frame and command, the frames to run afterwards and
// the exact sounds expected. A pop in frame 3 plays the blast at once and the letter in 13, ten
// frames later. Releases in 20 and 25 give one sound, in 35, so the second release restarts the
// wait. Leaving in frame 8 drops the letter due in 13.
const std::vector<Sequence>& bubbleSequences() {
    static const std::vector<Sequence> s = {
        {"PopSaysBlastThenTheLetter",
         "rm_vowels",
         {{3, "release obj_vc_a"}},
         15,
         {"3 play snd_blast 0", "13 play snd_alphabet_a 0"}},
        {"TwoPopsFourFramesApart",
         "rm_vowels",
         {{3, "release obj_vc_a"}, {7, "release obj_vc_e"}},
         15,
         {"3 play snd_blast 0", "7 play snd_blast 0", "13 play snd_alphabet_a 0", "17 play snd_alphabet_e 0"}},
        {"PressOnALetterStopsAll",
         "rm_vowels",
         {{3, "release obj_vc_i"}, {20, "press obj_v_c_alpha_i"}, {21, "release obj_v_c_alpha_i"}},
         15,
         {"3 play snd_blast 0", "13 play snd_alphabet_i 0", "20 stop_all", "31 play snd_alphabet_i 0"}},
        {"LetterReleasedTwiceSpeaksOnce",
         "rm_vowels",
         {{1, "release obj_vc_o"}, {20, "release obj_v_c_alpha_o"}, {25, "release obj_v_c_alpha_o"}},
         15,
         {"1 play snd_blast 0", "11 play snd_alphabet_o 0", "35 play snd_alphabet_o 0"}},
        {"LetterPressedAndSlidOffSaysNothing",
         "rm_vowels",
         {{1, "release obj_vc_u"}, {20, "press obj_v_c_alpha_u"}, {21, "move 960 60"}, {22, "release 960 60"}},
         20,
         {"1 play snd_blast 0", "11 play snd_alphabet_u 0", "20 stop_all"}},
        {"BubblePressedDoesNothing",
         "rm_vowels",
         {{2, "press obj_vc_a"}, {2, "scale obj_vc_a 1 1"}, {3, "move 960 60"}, {4, "release 960 60"}},
         10,
         {}},
        {"LeftWithinTenFramesOfAPop",
         "rm_vowels",
         {{3, "release obj_vc_e"}, {8, "goto rm_Main_Menu"}},
         20,
         {"3 play snd_blast 0"}},
        {"ConsonantQ",
         "rm_consonants",
         {{1, "release obj_vc_q"}, {1, "scale obj_v_c_alpha_q 0.6 0.6"}},
         12,
         {"1 play snd_blast 0", "11 play snd_alphabet_q 0"}},
    };
    return s;
}

class Bubbles : public ::testing::TestWithParam<Sequence> {};

// Every script gets a fresh Harness, so no sound or popped bubble carries over. The whole list is
// compared, so an extra sound fails too, and an empty list demands silence.
TEST_P(Bubbles, AsScripted) {
    const Sequence& s = GetParam();
    Harness h(content::app());
    runSequence(h, s.screen, s.steps, s.after);
    EXPECT_EQ(audioHeard(h), s.heard);
}

// The script's name becomes the end of the test's name, so it must be unique and hold only
// letters, digits or underscores. The prefix makes the suite VowelsAndConsonants/Bubbles, apart
// from the plain Bubbles suite below.
INSTANTIATE_TEST_SUITE_P(VowelsAndConsonants, Bubbles, ::testing::ValuesIn(bubbleSequences()),
                         [](const ::testing::TestParamInfo<Sequence>& p) { return p.param.name; });

TEST(Bubbles, APopRemovesTheBubbleAndLeavesItsLetterInItsPlace) {
    Harness h(content::app());
    // With no frames afterwards, the world is inspected as the pop leaves it, before the letter
    // has spoken.
    runSequence(h, "rm_vowels", {{3, "release obj_vc_a"}}, 0);
    EXPECT_FALSE(h.world().exists("obj_vc_a"));
    EXPECT_EQ(h.grep({"\"ev\":\"destroy\"", "obj_vc_a"}).size(), 1u);
    const Item* letter = h.world().first("obj_v_c_alpha_a");
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->depth, 0);
    // Two places of 300 to the left of the middle of a 1920 wide screen: 960 - 600 = 360.
    EXPECT_EQ(letter->xstart, 1920.0 / 2 - 2 * 300);
    h.run("goto rm_vowels\nframes 1");
    EXPECT_TRUE(h.world().exists("obj_vc_a")) << "a visit shows the bubbles as placed";
    EXPECT_FALSE(h.world().exists("obj_v_c_alpha_a"));
}

// The offset is 15 * sin(t / 400000) with t in microseconds. A quarter turn takes 400000 * pi / 2,
// about 628319, and gives +15; three quarters take about 1884956 and give -15. The tolerance
// covers rounding those times to whole microseconds.
TEST(BobMotion, OffsetFollowsTheClock) {
    const BobMotion bob{15};
    EXPECT_EQ(bob.offset(0), 0);
    EXPECT_NEAR(bob.offset(628319), 15, 1e-3);
    EXPECT_NEAR(bob.offset(1884956), -15, 1e-3);
    EXPECT_GT(bob.offset(1000), 0) << "growing at t = 0";
}

TEST(BobMotion, FloatingLettersFollowTheSharedPhaseAndStayLevel) {
    Harness h(content::app());
    // The letters appear 17 frames apart on purpose. Equal heights in every frame then show that
    // the phase comes from the world's clock and not from a letter's own age.
    runSequence(h, "rm_vowels", {{3, "release obj_vc_a"}, {20, "release obj_vc_e"}}, 0);
    const Item* a = h.world().first("obj_v_c_alpha_a");
    const Item* e = h.world().first("obj_v_c_alpha_e");
    ASSERT_TRUE(a && e);
    const double ax = a->x;
    for (int i = 0; i < 200; ++i) {
        const double t = static_cast<double>(h.world().micros());
        EXPECT_DOUBLE_EQ(a->y, a->ystart + 15 * std::sin(t / 400000)) << "frame " << i;
        EXPECT_EQ(a->y, e->y) << "same row, same phase";
        EXPECT_EQ(a->x, ax);
        EXPECT_EQ(a->xscale, 0.6);
        h.frames(1);
    }
}

// Frames a sight-word card wiggles after each accepted release, counting the
// release frame as the first; further releases while it moves change nothing.
TEST(SightWords, WiggleRunsTakeSixtyFourThenSixtyFiveFrames) {
    Harness h(content::app());
    runSequence(h, "rm_sight_words", {{5, "release obj_sight_words_we"}}, 0);
    // first() hands back a plain Item, and motion() belongs to WiggleWordCard, hence the cast. It
    // gives null for a missing item or another type, and the ASSERT catches both.
    const auto* card = dynamic_cast<const WiggleWordCard*>(h.world().first("obj_sight_words_we"));
    ASSERT_NE(card, nullptr);
    struct Run {
        int frames;
        std::vector<int> ignoredTaps;  // frames of the run on which it is released again
    };
    const std::vector<Run> runs = {{64, {8, 30, 63}}, {65, {2}}, {65, {}}};
    for (size_t r = 0; r < runs.size(); ++r) {
        if (r > 0) {
            // Empties the log, so the count below sees just this release: exactly one sound, and
            // no stop beside it.
            h.clear();
            h.run("release obj_sight_words_we");  // the frame after it came to rest
            EXPECT_EQ(audioHeard(h).size(), 1u) << "run " << r;
        }
        // Starts at 1 because the release has already run its own frame. Each pass below adds one
        // frame, with or without a tap.
        int frame = 1;
        const size_t plays = h.grep({"\"ev\":\"play\"", "snd_we"}).size();
        // The limit of 200 turns a wiggle that does not end into a failed count instead of an
        // endless loop.
        while (card->motion().wiggle == 1 && frame < 200) {
            const auto& taps = runs[r].ignoredTaps;
            ++frame;
            if (std::find(taps.begin(), taps.end(), frame) != taps.end())
                h.run("release obj_sight_words_we");
            else
                h.frames(1);
            // Frame 8 is also the first ignored tap, so these values show as well that a tap does
            // not restart or disturb the stretch.
            if (r == 0 && frame == 8) {
                EXPECT_DOUBLE_EQ(card->yscale, 1.05) << "the top of the first stretch";
                EXPECT_NEAR(card->xscale, 0.951, 1e-9);
            }
        }
        EXPECT_EQ(frame, runs[r].frames) << "run " << r;
        EXPECT_EQ(h.grep({"\"ev\":\"play\"", "snd_we"}).size(), plays) << "no sound from taps while it wiggles";
        EXPECT_EQ(card->xscale, 1);
        EXPECT_EQ(card->yscale, 1);
    }
}

TEST(SightWords, TwoCardsWiggleTogetherAndNothingStopsTheirWords) {
    Harness h(content::app());
    // The second release comes two frames into a run of 64, so both cards must be moving when they
    // are checked.
    runSequence(h, "rm_sight_words", {{10, "release obj_sight_words_what"}, {12, "release obj_sight_words_who"}}, 0);
    for (const char* kind : {"obj_sight_words_what", "obj_sight_words_who"}) {
        const auto* card = dynamic_cast<const WiggleWordCard*>(h.world().first(kind));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->motion().wiggle, 1) << kind << " wiggles with the other";
    }
    h.run("frames 7\ngoto rm_Main_Menu");
    // Timers fire before the pointer: the title comes first in frame 10.
    EXPECT_EQ(audioHeard(h),
              (std::vector<std::string>{"10 play snd_sight_words 1", "10 play snd_what 1", "12 play snd_who 1"}));
    // The list above has no stop entry even after the change of screen, and the three voices still
    // busy confirm that nothing was cut.
    EXPECT_EQ(h.platform().busyVoices(), 3) << "the title and both words play on into the menu";
}

}  // namespace
}  // namespace mc::test
