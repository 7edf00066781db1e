// The five matching sheets on their own screens: depths, what each press and
// release says or stops, the shapes' pop-in and chains, the filled items,
// and leaving a sheet early.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/sequence.h"
#include "worksheets/matching/matching.h"

namespace mc::test {

using namespace mc::matching;
namespace {

// Every harness here runs the app's full content, so these tests depend on where the real screens
// place their items.
const Content& app() { return content::app(); }

TEST(MatchingSheets, DepthsByTypeOrAsTheScreenPlacesThem) {
    struct Case {
        const char* screen;
        const char* kind;
        double depth;
    };
    const Case cases[] = {
        {"rm_capital_small_01", "obj_small_pencil_a", -2},
        {"rm_capital_small_01", "obj_cap_pencil_a", -1},
        {"rm_capital_small_01", "obj_small_shadow_a", 0},
        {"rm_work_phonics_01", "obj_work_phonics_apple", -50},
        {"rm_add_sub_03", "obj_work_add_sub_box_4", -50},
        {"rm_eng_shadow_match_01", "obj_eng_shadow_main_a", -2},  // as placed
        {"rm_shapes_shadow_01", "obj_SM_arrow", -2},
        {"rm_shapes_shadow_01", "obj_maths_worksheets_menu", -50},
    };
    Harness h(app());
    for (const auto& k : cases) {
        h.run(std::string("goto ") + k.screen + "\nframes 1");
        const Item* it = h.world().first(k.kind);
        ASSERT_NE(it, nullptr) << k.kind;
        EXPECT_EQ(it->depth, k.depth) << k.kind;
    }
    // A letter shadow piece keeps whatever depth the screen gives it.
    h.run("goto rm_eng_shadow_match_01\nframes 1");
    // Depth 7 differs from every depth in the table above, so a type that set a depth of its own
    // would show here.
    Item* made = h.world().create("obj_eng_shadow_main_z", 500, 500, 7);
    EXPECT_EQ(made->depth, 7);
}

TEST(MatchingSheets, WhatEachPressAndReleaseSaysAndStops) {
    // Steps and expected entries begin with their frame. A tap is a press and, one frame later, a
    // release. A capital card speaks 10 frames after its release, and a new release starts that
    // wait again: tapped at 2 and 8, it is released at 3 and 9 and speaks once, at 19.
    const std::vector<Sequence> cases = {
        // Small letters speak only while held: the release stops all, once a piece.
        {"small letter tapped",
         "rm_capital_small_01",
         {{2, "press obj_small_pencil_a"}, {3, "release 1800 1000"}},
         5,
         {"2 play snd_alphabet_a 0", "3 stop_all", "3 stop_all", "3 stop_all"}},
        {"capital card tapped: its timer outlives the pieces' stops",
         "rm_capital_small_01",
         {{2, "press obj_cap_pencil_a"}, {3, "release obj_cap_pencil_a"}},
         12,
         {"2 stop_all", "3 stop_all", "3 stop_all", "3 stop_all", "13 play snd_alphabet_a 0"}},
        {"a press on a piece leaves the capital's letter, the release cuts it",
         "rm_capital_small_01",
         {{2, "press obj_cap_pencil_a"},
          {3, "release obj_cap_pencil_a"},
          {14, "press obj_small_pencil_b"},
          {16, "release 1800 1000"}},
         2,
         {"2 stop_all", "3 stop_all", "3 stop_all", "3 stop_all", "13 play snd_alphabet_a 0",
          "14 play snd_alphabet_b 0", "16 stop_all", "16 stop_all", "16 stop_all"}},
        {"two releases on a capital card give one letter",
         "rm_capital_small_01",
         {{2, "tap obj_cap_pencil_b"}, {8, "tap obj_cap_pencil_b"}},
         12,
         {"2 stop_all", "3 stop_all", "3 stop_all", "3 stop_all", "8 stop_all", "9 stop_all", "9 stop_all",
          "9 stop_all", "19 play snd_alphabet_b 0"}},
        {"a letter shadow stops all and speaks at its press, its release stops nothing",
         "rm_eng_shadow_match_01",
         {{2, "press obj_eng_shadow_main_a"},
          {2, "scale obj_eng_shadow_main_a 0.8 0.8"},
          {3, "release 1800 1000"},
          {3, "scale obj_eng_shadow_main_a 0.6 0.6"}},
         5,
         {"2 stop_all", "2 play snd_alphabet_a 0"}},
        {"a phonics picture cuts what plays, then says its word",
         "rm_work_phonics_13",
         {{2, "tap obj_work_phonics_y"}, {14, "press obj_work_phonics_zebra"}, {15, "release 1800 1000"}},
         20,
         {"2 stop_all", "13 play snd_alphabet_y 0", "14 stop_all", "14 play snd_zebra 0"}},
        {"the yarn says its word over the letter",
         "rm_work_phonics_13",
         {{2, "tap obj_work_phonics_y"}, {14, "press obj_work_phonics_yarn"}, {15, "release 1800 1000"}},
         5,
         {"2 stop_all", "13 play snd_alphabet_y 0", "14 play snd_yarn 0"}},
        {"an answer tile cuts what plays and says itself; the right drop clicks",
         "rm_add_sub_02",
         {{2, "press obj_work_add_sub_box_4"},
          {3, "release 1800 1000"},
          {5, "press obj_work_add_sub_box_3"},
          {6, "move obj_work_add_sub_question_box_3"},
          {7, "release obj_work_add_sub_question_box_3"}},
         2,
         {"2 stop_all", "2 play snd_num_4 0", "5 stop_all", "5 play snd_num_3 0", "7 play snd_button 0"}},
        {"a sign tile says its sign",
         "rm_add_sub_G_L_01",
         {{2, "press obj_work_add_sub_grater_than"}, {3, "release 1800 1000"}},
         2,
         {"2 stop_all", "2 play snd_grater_than 0"}},
        // The shape that a match brings does not handle that release: its
        // sound plays on until the next one.
        {"a shape's release stops all; the next shape's sound plays on",
         "rm_shapes_shadow_01",
         {{30, "press obj_SM_arrow"},
          {31, "move obj_shadow_arrow"},
          {32, "release obj_shadow_arrow"},
          {60, "tap 1800 1000"}},
         2,
         {"32 stop_all", "32 play snd_work_open_shape 0", "61 stop_all"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(app());
        // The frames run after the last step let a delayed sound still be heard: a capital
        // released at 3 speaks at 13, which the 12 frames of its case cover.
        runSequence(h, c.screen, c.steps, c.after);
        // The whole list is compared in order, so one stop or sound too many fails just as a
        // missing one does.
        EXPECT_EQ(audioHeard(h), c.heard);
    }
}

TEST(MatchingSheets, AShapeGrowsInATwentiethOfTheWayAtEachStepAndNeverReachesOne) {
    struct Case {
        int steps;
        double above, below;  // the drawn scale lies strictly between
    };
    // After n steps the scale is 1 - 0.95^n: 0.05, 0.0975, 0.142625. The rows in pairs pin the
    // step at which 0.5, 0.9 and 0.99 are passed: 13 steps give about 0.487 and 14 about 0.512.
    const Case cases[] = {
        {1, 0.0499999, 0.0500001},
        {2, 0.0974999, 0.0975001},
        {3, 0.142624, 0.142626},
        {13, 0, 0.5},
        {14, 0.5, 1},
        {44, 0, 0.9},
        {45, 0.9, 1},
        {89, 0, 0.99},
        {90, 0.99, 1},
        {3000, 0.99, 1},
    };
    for (const auto& k : cases) {
        // Steps are counted from the opening of the screen, so each row needs a fresh one.
        Harness h(app());
        h.run("goto rm_shapes_shadow_02");
        const Item* s = h.world().first("obj_SM_elipse");
        ASSERT_NE(s, nullptr);
        h.frames(k.steps);
        EXPECT_GT(s->xscale, k.above) << k.steps << " steps";
        // In the last row 0.95^3000 is about 1e-67, far too small for a double to hold as a
        // distance from 1, so the strict bound holds only if the rounded steps themselves stop
        // short of 1.
        EXPECT_LT(s->xscale, k.below) << k.steps << " steps";
        EXPECT_EQ(s->xscale, s->yscale);
    }
}

TEST(MatchingSheets, AChainBringsEachShapeToTheMiddleUntilItsEnd) {
    Harness h(app());
    h.run("goto rm_shapes_shadow_04");
    EXPECT_EQ(h.grep({"\"ev\":\"play\"", "snd_work_open_shape"}).size(), 1u) << "the first shape as the screen opens";
    // After 30 steps a shape is drawn at 1 - 0.95^30, about 0.79 of its size, large enough to be
    // pressed. The 30 frames that end each pass below give the next shape the same time.
    h.frames(30);
    for (const char* shape : {"obj_SM_square", "obj_SM_star", "obj_SM_trangle"}) {
        SCOPED_TRACE(shape);
        // Each shape after the first is brought by the match before it, so this list has to keep
        // the order of the chain.
        const Item* s = h.world().first(shape);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->x, 960);
        EXPECT_EQ(s->y, 544);
        // A missed drop goes back to the middle.
        h.run(std::string("press ") + shape + "\nmove 1800 1000\nrelease 1800 1000");
        // The piece is back in the very frame of the release: no further frames are run before
        // this check.
        EXPECT_EQ(s->x, 960);
        EXPECT_EQ(s->y, 544);
        // The target kind is read from the piece's own row, so the test need not repeat which
        // shadow belongs to which shape.
        const Item* target = h.world().first(dynamic_cast<const DragToMatch*>(s)->row().target);
        ASSERT_NE(target, nullptr);
        // The last move decides the match: the piece is over its target when it is let go,
        // although the release itself names 1800 1000.
        h.run(std::string("press ") + shape + "\nmove " + std::to_string(target->x) + " " + std::to_string(target->y) +
              "\nrelease 1800 1000\nframes 30");
        EXPECT_FALSE(h.world().exists(shape));
    }
    EXPECT_TRUE(h.world().exists("obj_SM_trangle_dummy"));
    // The log is not cleared in this test, so the count includes the shape made as the screen
    // opened.
    EXPECT_EQ(h.grep({"\"ev\":\"create\"", "obj_SM_"}).size(), 6u) << "three shapes, three filled, nothing after";
    EXPECT_EQ(h.world().count("obj_shapes_shadow_nex_troom"), 1);
}

TEST(MatchingSheets, EveryFilledLetterClicksAndEveryFilledShadowLetterIsDrawnAtPointSix) {
    Harness h(app());
    h.run("goto rm_capital_small_01\nframes 1");
    for (char c = 'a'; c <= 'z'; ++c) {
        for (const std::string kind : {"obj_small_pencil_dummy_", "obj_eng_shadow_dummy_"}) {
            SCOPED_TRACE(kind + c);
            // Clearing here leaves just the sound of the one creation below. No frame is run
            // inside the loop, so every entry carries frame 1, and the click must come from the
            // creation itself.
            h.clear();
            const Item* f = h.world().create(kind + c, 500, 500, 0);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"1 play snd_button 0"}));
            // 0.6 is also the scale a letter shadow piece has after its release in the sequences
            // above; the filled pencil letters stay at full size.
            const double scale = kind == "obj_eng_shadow_dummy_" ? 0.6 : 1;
            EXPECT_EQ(f->xscale, scale);
            EXPECT_EQ(f->yscale, scale);
        }
    }
    // The other filled items say nothing.
    h.clear();
    for (const char* k : {"obj_work_phonics_apple_dummy", "obj_work_add_sub_7", "obj_SM_heart_dummy"})
        h.world().create(k, 500, 500, 0);
    EXPECT_TRUE(audioHeard(h).empty());
}

TEST(MatchingSheets, OneRightDropFillsEveryBoxOfItsAnswer) {
    Harness h(app());
    h.run("goto rm_add_sub_02\nframes 1");
    // A second box for the answer 3, besides the screen's own, gives the one drop two boxes to
    // fill.
    h.world().create("obj_work_add_sub_question_box_3", 300, 700, 0);
    // Cleared after the extra box is made, so that the clicks counted below come from the drop
    // alone.
    h.clear();
    h.run("press obj_work_add_sub_box_3\nmove obj_work_add_sub_question_box_3\nrelease 5 5");
    EXPECT_FALSE(h.world().exists("obj_work_add_sub_question_box_3"));
    ASSERT_EQ(h.world().count("obj_work_add_sub_3"), 2);
    // nth counts from 0, so 1 is the second fill, and it stands at the x of the added box.
    EXPECT_EQ(h.world().nth("obj_work_add_sub_3", 1)->x, 300);
    EXPECT_EQ(h.grep({"\"ev\":\"play\"", "snd_button"}).size(), 2u);
    // Two boxes are filled and two clicks heard, yet the drop makes a single advance.
    EXPECT_EQ(h.world().count("obj_work_add_sub_next_room"), 1);
}

TEST(MatchingSheets, APictureFillsItsSlotsFixedPlaceWhereverTheSlotStands) {
    Harness h(app());
    h.run("goto rm_work_phonics_01\nframes 1");
    Item* slot = h.world().first("obj_work_phonics_dark_bg_up_01");
    ASSERT_NE(slot, nullptr);
    // Moving the slot parts two places that are otherwise the same: the drop must hit the slot
    // where it stands now, while the fill must still land on the picture's own fixed place. With
    // the slot unmoved, a fill that simply copied the slot's position would pass too.
    slot->x = 1200;
    slot->y = 600;
    h.run("press obj_work_phonics_apple\nmove 1200 600\nrelease 1200 600");
    EXPECT_FALSE(h.world().exists("obj_work_phonics_apple"));
    const Item* f = h.world().first("obj_work_phonics_apple_dummy");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x, 529);
    EXPECT_EQ(f->y, 384);
    EXPECT_FALSE(h.world().exists("obj_work_phonics_dark_bg_up_01"));
    // Dropped on a slot that is not its own: a miss.
    h.run("press obj_work_phonics_ant\nmove obj_work_phonics_dark_bg_corner_02\nrelease 5 5");
    // A miss removes neither the picture nor the slot it was dropped on.
    EXPECT_TRUE(h.world().exists("obj_work_phonics_ant"));
    EXPECT_TRUE(h.world().exists("obj_work_phonics_dark_bg_corner_02"));
}

// Leaving by the home button goes with the screen: no removal runs, so no
// fill and no click but the button's own, and the advance never fires.
TEST(MatchingSheets, LeavingBySheetsHomeButtonFillsNothing) {
    struct Case {
        const char* screen;
        const char* piece;
        const char* home;
        const char* menu;
    };
    // One screen from each of the five sheets. The piece must be on that screen at its opening,
    // since the script presses it by kind.
    const Case cases[] = {
        {"rm_capital_small_05", "obj_small_pencil_m", "obj_eng_work_menu", "rm_eng_work_menu"},
        {"rm_work_phonics_02", "obj_work_phonics_cat", "obj_eng_work_menu", "rm_eng_work_menu"},
        {"rm_add_sub_sbutraction_04", "obj_work_add_sub_box_4", "obj_work_maths_add_sub_menu", "rm_maths_add_sub_menu"},
        {"rm_eng_shadow_match_03", "obj_eng_shadow_main_i", "obj_eng_work_menu", "rm_eng_work_menu"},
        {"rm_shapes_shadow_03", "obj_SM_rhombus", "obj_maths_worksheets_menu", "rm_maths_worksheets_menu"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.screen);
        Harness h(app());
        h.run(std::string("goto ") + k.screen + "\nframes 30");
        // Forgets what the opening logged, such as the first shape's sound, so that the checks
        // below see only the drag and the leaving.
        h.clear();
        // Dropped on the home button: a miss, and a release on the button.
        h.run(std::string("press ") + k.piece + "\nmove " + k.home + "\nrelease " + k.home + "\nframes 19");
        EXPECT_EQ(h.world().screenName(), k.menu);
        // Items that go with their screen log no destroy, so an entry here would mean that the
        // drop had counted as a match.
        EXPECT_TRUE(h.grep({"\"ev\":\"destroy\""}).empty());
        EXPECT_TRUE(h.grep({"\"ev\":\"create\"", "dummy"}).empty());
        // The one click is the button's own; a match on the letter or number sheets would have
        // added another.
        EXPECT_EQ(h.grep({"\"ev\":\"play\"", "snd_button"}).size(), 1u);
    }
}

}  // namespace
}  // namespace mc::test
