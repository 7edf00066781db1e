// Finishing a number shadow screen: every screen solved by script, the one
// advance made where the last numeral was dropped, the cheer after the
// number, the random screen 100 frames later, and leaving by the back
// button before or while the advance waits.
#include <gtest/gtest.h>

#include <set>

#include "tests/worksheets/number_shadow/fixture.h"

namespace mc::test {
namespace {

using namespace shadows;

// Drops beside the silhouette's middle, inside its box: the fill and the
// advance show where each goes.
constexpr double kDropDx = 40, kDropDy = -30;

// Drags the numerals onto their silhouettes, left to right, and returns the
// frame of the last match.
int64_t solve(Harness& h, int k) {
    openLaidOut(h, k);
    const NumberShadowLayout& row = layoutOf(k);
    for (int c = 0; c < 4; ++c) {
        const int s = silhouetteColumn(row, row.pieces[c]);
        drag(h, c, kX[s] + kDropDx, kSilhouetteY + kDropDy);
    }
    return h.world().frameNumber();
}

class NumberShadowSolve : public ::testing::TestWithParam<NumberShadowLayout> {};

TEST_P(NumberShadowSolve, FillsEachSilhouetteThenCheersAndOpensAScreenOfTheSet) {
    const NumberShadowLayout& row = GetParam();
    Harness h(content::app(), "linux", static_cast<uint64_t>(row.screen));
    h.run("frames 1");
    h.clear();
    solve(h, row.screen);
    // Each match in its release frame: the numeral, its silhouette, the
    // filled numeral in the silhouette's place saying the number; the last
    // then makes the advance where it was dropped, which cheers.
    std::vector<std::string> want = {"0 screen " + screen(row.screen), "0 create obj_num_shadow_ctrl 960 84 0",
                                     "0 create obj_maths_worksheets_menu 96 96 0"};
    for (int c = 0; c < 4; ++c)
        want.push_back("15 create " + numberSilhouetteKind(row.silhouettes[c]) + " " + at(kX[c], kSilhouetteY) + " 0");
    for (int c = 0; c < 4; ++c)
        want.push_back("15 create " + numberShadowPieceKind(row.pieces[c]) + " " + at(kX[c], kPieceY) + " 0");
    for (int c = 0; c < 4; ++c) {
        const int n = row.pieces[c];
        const std::string sf = std::to_string(18 + 3 * c) + " ";
        const double x = kX[silhouetteColumn(row, n)];
        want.insert(want.end(), {sf + "destroy " + numberShadowPieceKind(n), sf + "destroy " + numberSilhouetteKind(n),
                                 sf + "create " + filledNumeralKind(n) + " " + at(x, kSilhouetteY) + " 0",
                                 sf + "play " + numberShadowSound(n) + " 0 false"});
        if (c == 3)
            want.insert(want.end(),
                        {sf + "create obj_num_shadow_Next_Room " + at(x + kDropDx, kSilhouetteY + kDropDy) + " 0",
                         sf + "play snd_yeah 0 false"});
    }
    EXPECT_EQ(events(h), want);
    h.clear();
    h.frames(99);
    EXPECT_TRUE(events(h).empty()) << "nothing happens while the advance waits";
    h.frames(1);
    const auto after = events(h);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().rfind("0 screen rmnumshadow", 0), 0u) << after.front();
    EXPECT_TRUE(h.world().exists("obj_num_shadow_ctrl"));
}

INSTANTIATE_TEST_SUITE_P(All, NumberShadowSolve, ::testing::ValuesIn(numberShadowLayouts()),
                         [](const auto& row) { return "rmnumshadow" + std::to_string(row.param.screen); });

TEST(NumberShadowAdvance, OneAdvanceWhateverComesAfterAndTheNextLayoutIn115Frames) {
    Harness h(content::app(), "linux", 4);
    h.clear();
    const int64_t last = solve(h, 30);
    h.run("tap 960 600\ntap " + at(kX[0], kSilhouetteY) + "\ntap " + at(kX[0], kPieceY) + "\npress 400 500\nmove " +
          at(kX[3], kSilhouetteY) + "\nrelease " + at(kX[3], kSilhouetteY));
    EXPECT_EQ(h.grep({"\"ev\":\"create\"", "obj_num_shadow_Next_Room"}).size(), 1u);
    EXPECT_EQ(h.grep({"\"ev\":\"play\"", "snd_yeah"}).size(), 1u);
    h.frames(static_cast<int>(last + 115 - h.world().frameNumber()));
    const auto opened = h.grep({"\"ev\":\"screen\""});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(Harness::frameOf(opened.back()), last + 100);
    const auto laidOut = h.grep({"\"ev\":\"create\"", "obj_num_shadow_color_"});
    ASSERT_EQ(laidOut.size(), 8u);
    EXPECT_EQ(Harness::frameOf(laidOut.back()), last + 115);
    EXPECT_TRUE(h.grep({"\"ev\":\"stop"}).empty()) << "no item of the sheet stops a sound";
}

// Solves rmnumshadow1 on a run seed; the screen that opens next.
std::string nextAfterSolving(uint64_t seed) {
    Harness h(content::app(), "linux", seed);
    const int64_t last = solve(h, 1);
    h.frames(100);
    EXPECT_EQ(h.world().frameNumber(), last + 100);
    EXPECT_EQ(h.world().screenFrame(), 0);
    return h.world().screenName();
}

TEST(NumberShadowAdvance, SeedsDrawDifferentScreensEveryOneOfTheSet) {
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        const std::string next = nextAfterSolving(seed);
        const std::string n = next.substr(std::string("rmnumshadow").size());
        EXPECT_EQ(next, "rmnumshadow" + n);
        EXPECT_GE(std::stoi(n), 1);
        EXPECT_LE(std::stoi(n), 40);
        seen.insert(next);
    }
    EXPECT_GT(seen.size(), 15u);
    EXPECT_EQ(nextAfterSolving(9), nextAfterSolving(9)) << "a run replays from its seed";
}

TEST(NumberShadowAdvance, TheSolvedScreenCanOpenAgainAfresh) {
    uint64_t seed = 1;
    while (seed < 2000 && nextAfterSolving(seed) != "rmnumshadow1") ++seed;
    ASSERT_LT(seed, 2000u) << "the draw never names the screen just solved";
    Harness h(content::app(), "linux", seed);
    solve(h, 1);
    h.frames(100);
    ASSERT_EQ(h.world().screenName(), "rmnumshadow1");
    h.frames(15);
    EXPECT_EQ(sheetItems(h.world()),
              (std::vector<std::string>{"obj_num_shadow_1 237 352", "obj_num_shadow_2 716 352",
                                        "obj_num_shadow_3 1202 352", "obj_num_shadow_4 1682 352",
                                        "obj_num_shadow_color_4 237 843", "obj_num_shadow_color_1 716 843",
                                        "obj_num_shadow_color_2 1202 843", "obj_num_shadow_color_3 1682 843"}));
    EXPECT_EQ(h.world().count("obj_maths_worksheets_menu"), 1);
    EXPECT_EQ(h.world().count("obj_num_shadow_ctrl"), 1);
}

// Silhouettes that go with their screen leave nothing and say nothing; the
// numbers already matched play on into the menu.
TEST(NumberShadowSet, LeavingByTheBackButtonFillsNothingAndSpeaksNothing) {
    Harness h(content::app());
    openLaidOut(h, 5);
    drag(h, 0, kX[3], kSilhouetteY);  // 30
    drag(h, 1, kX[1], kSilhouetteY);  // 19
    h.clear();
    h.run("release obj_maths_worksheets_menu");
    h.frames(19);
    ASSERT_EQ(h.world().screenName(), "rm_maths_worksheets_menu");
    EXPECT_TRUE(h.grep({"\"ev\":\"create\"", "obj_num_shadow_dummy_"}).empty());
    EXPECT_TRUE(h.grep({"\"ev\":\"create\"", "obj_num_shadow_Next_Room"}).empty());
    EXPECT_TRUE(h.grep({"\"ev\":\"stop"}).empty());
    const auto plays = h.grep({"\"ev\":\"play\""});
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NE(plays[0].find("snd_button"), std::string::npos);
}

// The back button opens its screen in the 20th frame counting its first
// release; the advance in the 100th after the last match. When both ask in
// one frame, the back button asks last (steps come after timers) and wins.
TEST(NumberShadowSet, TheBackButtonAndTheAdvanceInOneFrameTheLastRequestWins) {
    struct Case {
        int releasedAfter;  // frames after the last match
        int64_t opensAfter;
        bool menu;
    } cases[] = {
        {1, 20, true}, {80, 99, true}, {81, 100, true}, {82, 100, false}, {99, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.releasedAfter);
        Harness h(content::app(), "linux", 6);
        const int64_t last = solve(h, 12);
        h.clear();
        if (c.releasedAfter > 1) h.frames(c.releasedAfter - 1);
        h.run("release obj_maths_worksheets_menu\nrelease obj_maths_worksheets_menu");
        h.frames(static_cast<int>(last + 101 - h.world().frameNumber()));
        const auto opened = h.grep({"\"ev\":\"screen\""});
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(Harness::frameOf(opened[0]), last + c.opensAfter);
        const std::string name = traceValue(opened[0], "name");
        if (c.menu)
            EXPECT_EQ(name, "rm_maths_worksheets_menu");
        else
            EXPECT_EQ(name.rfind("rmnumshadow", 0), 0u) << name;
    }
}

}  // namespace
}  // namespace mc::test
