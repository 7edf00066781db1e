// The two sequence sheets as the child meets them: how a screen opens, what
// the number cards say and cut off, the way out, the random draw of the next
// number puzzle, and screens where the tables have no row.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/content.h"
#include "tests/support/harness.h"
#include "tests/support/sequence.h"
#include "tests/support/touch.h"

namespace mc::test {

using namespace mc::content;
namespace {

// The trace's creates and plays, as "create KIND X Y DEPTH" and "play SOUND
// PRIO", each after its screen frame.
std::vector<std::string> opening(const Harness& h) {
    std::vector<std::string> out;
    for (const auto& l : h.lines()) {
        const std::string ev = traceValue(l, "ev");
        const std::string sf = std::to_string(Harness::screenFrameOf(l));
        if (ev == "create")
            out.push_back(sf + " create " + traceValue(l, "kind") + " " + traceValue(l, "x") + " " +
                          traceValue(l, "y") + " " + traceValue(l, "depth"));
        else if (ev == "play")
            out.push_back(sf + " play " + traceValue(l, "sound") + " " + traceValue(l, "prio"));
    }
    return out;
}

// The number controller makes its back button, then speaks, louder; the
// letter controller speaks softly and lays out later, and its home button
// is placed after it.
TEST(SequenceSheets, EachSetOpensInItsOwnOrder) {
    struct Case {
        const char* screen;
        std::vector<std::string> events;  // up to frame 12
        const char* up;                   // the button at the top left
    } cases[] = {
        {"rmsequence1",
         {"0 create obj_work_seq_ctrl 960 84 0", "0 create obj_maths_worksheets_menu 96 96 0",
          "0 play snd_complete_the_pattern 1", "5 create obj_work_num_seq_1 352 320 0",
          "5 create obj_work_num_seq_2 960 320 0", "5 create obj_work_num_seq_Questionmark 1568 320 0",
          "5 create obj_work_balloon_16_dummy 288 768 0", "5 create obj_work_balloon_03 736 768 0",
          "5 create obj_work_balloon_05_dummy 1184 768 0", "5 create obj_work_balloon_17_dummy 1632 768 0"},
         "obj_maths_worksheets_menu"},
        {"rm_alphabet_sequence_03",
         {"0 create obj_work_alphabet_seq_ctrl 960 84 0", "0 play snd_complete_the_pattern 0",
          "0 create obj_eng_work_menu 96 96 0", "10 create obj_work_alpha_seq_e 416 340 0",
          "10 create obj_work_alpha_seq_Questionmark 960 340 0", "10 create obj_work_alpha_seq_g 1504 340 0",
          "10 create obj_alpha_seq_balloon_j_wrong 416 896 0", "10 create obj_alpha_seq_balloon_c_wrong 960 896 0",
          "10 create obj_alpha_seq_balloon_f 1504 896 0"},
         "obj_eng_work_menu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Harness h(content::app());
        h.run("frames 1");
        h.clear();
        h.run(std::string("goto ") + c.screen + "\nframes 12");
        EXPECT_EQ(opening(h), c.events);
        const Item* up = h.world().first(c.up);
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->depth, -50) << "in front of the puzzle";
    }
}

const std::vector<Sequence>& sequences() {
    static const std::vector<Sequence> s = {
        // Number cards: a release cuts every sound, the number comes 10
        // frames after the last release; a press cuts nothing.
        {"NumberCardCutsTheInstruction",
         "rmsequence1",
         {{6, "release obj_work_num_seq_1"}},
         12,
         {"6 stop_all", "16 play snd_num_1 1"}},
        {"TwoReleasesFiveApartSpeakOnce",
         "rmsequence1",
         {{6, "release obj_work_num_seq_2"}, {11, "release obj_work_num_seq_2"}},
         12,
         {"6 stop_all", "11 stop_all", "21 play snd_num_2 1"}},
        {"CardPressedAndSlidOffSaysNothing",
         "rmsequence1",
         {{6, "press obj_work_num_seq_2"},
          {6, "scale obj_work_num_seq_2 1.3 1.3"},
          {7, "move 960 60"},
          {7, "scale obj_work_num_seq_2 1 1"},
          {8, "release 960 60"}},
         20,
         {}},
        {"AnswerCardCutsTheBalloonsNumber",
         "rmsequence1",
         {{7, "release obj_work_balloon_03"}, {9, "release obj_work_num_seq_3"}},
         12,
         {"7 play snd_blast 0", "7 play snd_num_3 0", "9 stop_all", "19 play snd_num_3 1"}},
        // The three cards stop everything as the solved screen goes.
        {"SolvedScreenEndsInSilence",
         "rmsequence1",
         {{7, "release obj_work_balloon_03"}},
         66,
         {"7 play snd_blast 0", "7 play snd_num_3 0", "72 stop_all", "72 stop_all", "72 stop_all",
          "0 play snd_complete_the_pattern 1"}},
        // Nothing of the letter set stops a sound, on input or at its end.
        {"LetterSetStopsNothing",
         "rm_alphabet_sequence_01",
         {{11, "release obj_alpha_seq_balloon_y_wrong"},
          {12, "release obj_alpha_seq_balloon_y_wrong"},
          {13, "release obj_alpha_seq_balloon_c"},
          {14, "release obj_alpha_seq_balloon_u_wrong"}},
         100,
         {"11 play snd_no 10", "12 play snd_no 10", "13 play snd_blast 0", "13 play snd_alphabet_c 0",
          "14 play snd_no 10", "0 play snd_complete_the_pattern 0"}},
        {"LetterHomeButtonStopsNothing",
         "rm_alphabet_sequence_05",
         {{12, "release obj_eng_work_menu"}},
         20,
         {"12 play snd_button 0"}},
    };
    return s;
}

class SequenceSheetAudio : public ::testing::TestWithParam<Sequence> {};

TEST_P(SequenceSheetAudio, Heard) {
    const Sequence& s = GetParam();
    Harness h(content::app());
    runSequence(h, s.screen, s.steps, s.after);
    EXPECT_EQ(audioHeard(h), s.heard);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SequenceSheetAudio, ::testing::ValuesIn(sequences()),
                         [](const ::testing::TestParamInfo<Sequence>& p) { return p.param.name; });

TEST(SequenceSheets, TheBackButtonBeforeTheAnswerLeavesWithoutSolving) {
    Harness h(content::app());
    h.run("goto rmsequence9\nframes 6");
    h.clear();
    h.run("release obj_maths_worksheets_menu");
    h.frames(18);
    EXPECT_EQ(h.world().screenName(), "rmsequence9");
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "rm_maths_worksheets_menu");
    EXPECT_TRUE(h.grep({"\"ev\":\"create\"", "next_room"}).empty());
    EXPECT_TRUE(h.grep({"\"ev\":\"create\"", "obj_work_num_seq_30\""}).empty());
    EXPECT_EQ(h.grep({"\"ev\":\"stop_all\""}).size(), 2u) << "both shown cards stop all at the end";
}

// Solves rmsequence1 on a run seed and returns the screen that opens next.
std::string nextAfterSolving(uint64_t seed) {
    Harness h(content::app(), "linux", seed);
    h.run("goto rmsequence1\nframes 5\ntap obj_work_balloon_03\nframes 65");
    EXPECT_EQ(h.world().screenFrame(), 0);
    return h.world().screenName();
}

TEST(SequenceSheets, SeedsDrawDifferentPuzzlesEveryOneASequenceScreen) {
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        const std::string next = nextAfterSolving(seed);
        EXPECT_EQ(next.rfind("rmsequence", 0), 0u) << next;
        seen.insert(next);
    }
    EXPECT_GT(seen.size(), 15u);
    EXPECT_EQ(nextAfterSolving(7), nextAfterSolving(7)) << "a run replays from its seed";
}

TEST(SequenceSheets, TheSolvedPuzzleCanOpenAgainAfresh) {
    uint64_t seed = 1;
    while (seed < 2000 && nextAfterSolving(seed) != "rmsequence1") ++seed;
    ASSERT_LT(seed, 2000u) << "the draw never names the screen just solved";
    Harness h(content::app(), "linux", seed);
    h.run("goto rmsequence1\nframes 5\ntap obj_work_balloon_03\nframes 65");
    ASSERT_EQ(h.world().screenName(), "rmsequence1");
    h.clear();
    h.frames(5);
    EXPECT_TRUE(h.world().exists("obj_work_num_seq_Questionmark"));
    EXPECT_TRUE(h.world().exists("obj_work_balloon_03"));
    EXPECT_FALSE(h.world().exists("obj_work_num_seq_3"));
    EXPECT_EQ(h.world().count("obj_maths_worksheets_menu"), 1);
}

// A controller on a screen the tables do not list lays out nothing; a
// question mark removed there still starts the advance but fills nothing.
TEST(SequenceSheets, AScreenWithoutARowGetsOnlyTheOpening) {
    Content c = content::build();
    c.screens.push_back({"rm_unlisted", {{"obj_work_seq_ctrl", 960, 84}, {"obj_work_alphabet_seq_ctrl", 960, 84}}});
    Harness h(c);
    h.clear();
    h.run("goto rm_unlisted\nframes 30");
    // Two controllers, one back button and two instructions: nothing laid out.
    EXPECT_EQ(opening(h).size(), 5u);
    EXPECT_EQ(h.grep({"\"ev\":\"play\"", "snd_complete_the_pattern"}).size(), 2u);
    for (const char* q : {"obj_work_num_seq_Questionmark", "obj_work_alpha_seq_Questionmark"})
        h.world().destroy(*h.world().create(q, 500, 300, 0));
    EXPECT_EQ(h.world().count("obj_work_num_seq_next_room"), 1);
    EXPECT_EQ(h.world().count("obj_work_alpha_seq_next_room"), 1);
    size_t cards = 0;
    for (const auto& it : h.world().items())
        cards += it->alive() &&
                 (it->kindName().rfind("obj_work_num_seq_", 0) == 0 ||
                  it->kindName().rfind("obj_work_alpha_seq_", 0) == 0) &&
                 it->kindName().find("next_room") == std::string::npos;
    EXPECT_EQ(cards, 0u);
}

// Everything a child touches on a sequence screen is large, and every card
// and balloon on the screen and clear of everything else, however the
// balloons float.
TEST(SequenceSheets, EveryRowIsLaidOutClearOfItselfAndTheButtons) {
    for (const auto& s : content::app().screens) {
        const bool numbers = s.name.rfind("rmsequence", 0) == 0;
        if (!numbers && s.name.rfind("rm_alphabet_sequence_", 0) != 0) continue;
        SCOPED_TRACE(s.name);
        Harness h(content::app());
        h.run("goto " + s.name + "\nframes 10");
        const auto drawn = std::count_if(h.world().items().begin(), h.world().items().end(),
                                         [](const auto& it) { return it->alive() && drawnWithABox(*it); });
        EXPECT_EQ(drawn, numbers ? 9 : 8) << "the controller, the back button, the row and the balloons";
        expectLayoutThroughAFloat(h, s.name, drawnWithABox);
    }
}

}  // namespace
}  // namespace mc::test
