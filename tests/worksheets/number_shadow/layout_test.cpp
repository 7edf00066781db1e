// How a number shadow screen opens: the back button at once, then in frame
// 15 the four silhouettes and the four numerals of the screen's row, and a
// table that holds what the sheets promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/support/touch.h"
#include "tests/worksheets/number_shadow/fixture.h"

namespace mc::test {
namespace {

using namespace shadows;

// A few rows as the sheets show them, to catch a slip in the table.
TEST(NumberShadowLayouts, RowsReadAsTheSheetsShowThem) {
    struct Case {
        int screen;
        std::array<int, 4> silhouettes, pieces;
    } cases[] = {
        {1, {1, 2, 3, 4}, {4, 1, 2, 3}},          {17, {19, 29, 38, 48}, {19, 29, 38, 48}},
        {21, {99, 98, 97, 96}, {96, 97, 98, 99}}, {39, {19, 29, 38, 48}, {48, 29, 38, 19}},
        {40, {16, 17, 18, 29}, {29, 17, 16, 18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_EQ(layoutOf(c.screen).silhouettes, c.silhouettes);
        EXPECT_EQ(layoutOf(c.screen).pieces, c.pieces);
    }
}

TEST(NumberShadowLayouts, EveryRowMatchesFourDifferentNumbersOneToOne) {
    ASSERT_EQ(numberShadowLayouts().size(), 40u);
    std::set<int> used;
    for (size_t i = 0; i < numberShadowLayouts().size(); ++i) {
        const auto& row = numberShadowLayouts()[i];
        SCOPED_TRACE(row.screen);
        EXPECT_EQ(row.screen, static_cast<int>(i) + 1) << "one row a screen, in order";
        auto s = row.silhouettes, p = row.pieces;
        std::sort(s.begin(), s.end());
        std::sort(p.begin(), p.end());
        EXPECT_EQ(s, p) << "the pieces are the silhouettes' numbers";
        EXPECT_EQ(std::adjacent_find(s.begin(), s.end()), s.end()) << "a number twice";
        for (int n : s) {
            EXPECT_GE(n, kFirstShadowNumber);
            EXPECT_LE(n, kLastShadowNumber);
            used.insert(n);
        }
    }
    std::set<int> unused;
    for (int n = 1; n <= 99; ++n)
        if (!used.count(n)) unused.insert(n);
    EXPECT_EQ(unused, (std::set<int>{5, 6, 22, 28, 33, 35, 53, 54, 58, 62, 67, 72, 73, 84, 89, 90, 94}));
}

TEST(NumberShadowLayouts, PiecesUnderTheirOwnSilhouette) {
    std::vector<int> byCount[5];
    for (const auto& row : numberShadowLayouts()) {
        int under = 0;
        for (int c = 0; c < 4; ++c) under += row.silhouettes[c] == row.pieces[c];
        byCount[under].push_back(row.screen);
    }
    EXPECT_EQ(byCount[4], (std::vector<int>{17, 28}));
    EXPECT_EQ(byCount[0], (std::vector<int>{1, 2, 3, 8, 12, 14, 15, 18, 20, 21, 29, 30, 34, 38}));
    EXPECT_EQ(byCount[1], (std::vector<int>{5, 11, 16, 19, 24, 27, 32, 36, 37, 40}));
    EXPECT_EQ(byCount[2], (std::vector<int>{4, 6, 7, 9, 10, 13, 22, 23, 25, 26, 31, 33, 35, 39}));
    EXPECT_TRUE(byCount[3].empty());
}

// Each screen's opening, frame by frame: the controller and the back button
// as it opens, nothing of the sheet in frames 1 to 14, then silhouettes of
// columns 1 to 4 and numerals of columns 1 to 4, all created at depth 0.
class NumberShadowScreen : public ::testing::TestWithParam<NumberShadowLayout> {};

TEST_P(NumberShadowScreen, LaysOutItsRowInFrame15) {
    const NumberShadowLayout& row = GetParam();
    Harness h(content::app());
    h.run("frames 1");
    h.clear();
    h.run("goto " + screen(row.screen) + "\nframes 14");
    EXPECT_TRUE(sheetItems(h.world()).empty());
    h.frames(1);
    std::vector<std::string> want = {"0 screen " + screen(row.screen), "0 create obj_num_shadow_ctrl 960 84 0",
                                     "0 create obj_maths_worksheets_menu 96 96 0"};
    for (int c = 0; c < 4; ++c)
        want.push_back("15 create obj_num_shadow_" + std::to_string(row.silhouettes[c]) + " " +
                       at(kX[c], kSilhouetteY) + " 0");
    for (int c = 0; c < 4; ++c)
        want.push_back("15 create obj_num_shadow_color_" + std::to_string(row.pieces[c]) + " " + at(kX[c], kPieceY) +
                       " 0");
    EXPECT_EQ(events(h), want);

    // Drawn back to front: silhouettes, then numerals, then the back button.
    for (int c = 0; c < 4; ++c) {
        const Item* s = h.world().first(numberSilhouetteKind(row.silhouettes[c]));
        const Item* p = h.world().first(numberShadowPieceKind(row.pieces[c]));
        ASSERT_TRUE(s && p);
        EXPECT_EQ(s->depth, 0);
        EXPECT_EQ(p->depth, -2);
        EXPECT_FALSE(dynamic_cast<const DragToMatch&>(*p).grabbed());
    }
    EXPECT_EQ(h.world().first("obj_maths_worksheets_menu")->depth, -50);
    h.frames(30);
    EXPECT_EQ(sheetItems(h.world()).size(), 8u) << "laid out once";
}

INSTANTIATE_TEST_SUITE_P(All, NumberShadowScreen, ::testing::ValuesIn(numberShadowLayouts()),
                         [](const auto& row) { return "rmnumshadow" + std::to_string(row.param.screen); });

// The menu's button always starts the set on its first screen.
TEST(NumberShadowSet, TheMathsWorksheetsMenuOpensScreenOne) {
    Harness h(content::app());
    h.run("goto rm_maths_worksheets_menu\nframes 1\nrelease obj_maths_num_shadow_match\nframes 19");
    EXPECT_EQ(h.world().screenName(), "rmnumshadow1");
}

// Everything on a laid-out screen is on it, large and clear of the rest; a
// silhouette, its numeral and its filled numeral share one box.
TEST(NumberShadowSet, EveryScreenIsLaidOutClearAndFillsLandExactly) {
    for (const auto& row : numberShadowLayouts()) {
        SCOPED_TRACE(screen(row.screen));
        Harness h(content::app());
        openLaidOut(h, row.screen);
        const auto drawn = std::count_if(h.world().items().begin(), h.world().items().end(),
                                         [](const auto& it) { return it->alive() && drawnWithABox(*it); });
        EXPECT_EQ(drawn, 10) << "the controller, the back button, four silhouettes and four numerals";
        expectTouchLayout(h.world(), screen(row.screen), drawnWithABox);
        for (int n : row.silhouettes) {
            const Item& s = *h.world().first(numberSilhouetteKind(n));
            const Item* filled = h.world().create(filledNumeralKind(n), s.x, s.y, 0);
            const Item* piece = h.world().create(numberShadowPieceKind(n), s.x, s.y, 0);
            ASSERT_TRUE(filled && piece);
            for (const Item* other : {filled, piece}) {
                EXPECT_EQ(other->box().left, s.box().left) << other->kindName();
                EXPECT_EQ(other->box().top, s.box().top) << other->kindName();
                EXPECT_EQ(other->box().right, s.box().right) << other->kindName();
                EXPECT_EQ(other->box().bottom, s.box().bottom) << other->kindName();
            }
        }
    }
}

// Before the layout a release reaches no numeral and makes no advance, and
// the back button already answers; the layout still comes as it leaves.
TEST(NumberShadowSet, FramesBeforeTheLayoutAnswerOnlyTheBackButton) {
    Harness h(content::app());
    h.run("goto rmnumshadow2\nframes 2");
    h.clear();
    h.run("tap 716 843\ntap 960 540\nrelease obj_maths_worksheets_menu");  // frames 3 to 7
    h.frames(8);
    EXPECT_EQ(h.world().screenFrame(), 15);
    h.frames(10);
    EXPECT_EQ(h.world().screenName(), "rmnumshadow2") << "the 20th frame counting the release";
    const std::vector<std::string> want = {
        "7 play snd_button 0 false",
        "15 create obj_num_shadow_7 237 352 0",
        "15 create obj_num_shadow_8 716 352 0",
        "15 create obj_num_shadow_9 1202 352 0",
        "15 create obj_num_shadow_3 1682 352 0",
        "15 create obj_num_shadow_color_8 237 843 0",
        "15 create obj_num_shadow_color_7 716 843 0",
        "15 create obj_num_shadow_color_3 1202 843 0",
        "15 create obj_num_shadow_color_9 1682 843 0",
    };
    EXPECT_EQ(events(h), want);
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "rm_maths_worksheets_menu");
}

// A screen with the controller but no row shows the back button alone and
// never moves on.
TEST(NumberShadowSet, AScreenWithoutARowGetsOnlyTheBackButton) {
    Content c = content::build();
    c.screens.push_back({"rmnumshadow41", {{"obj_num_shadow_ctrl", 960, 84}}});
    Harness h(c);
    h.run("goto rmnumshadow41\nframes 20\ntap 237 843\ntap 237 352\nframes 120");
    EXPECT_EQ(h.world().screenName(), "rmnumshadow41");
    EXPECT_TRUE(sheetItems(h.world()).empty());
    EXPECT_EQ(h.world().count("obj_maths_worksheets_menu"), 1);
}

}  // namespace
}  // namespace mc::test
