// The counting sheet: the number buttons' press feedback, the right
// number's mark, praise and move on, the wrong number's mark that takes its
// place, and the pictures that pop in one at a time with a click.
#include <gtest/gtest.h>

#include <set>

#include "tests/worksheets/quiz/fixture.h"
#include "worksheets/quiz/cards.h"
#include "worksheets/quiz/counting.h"

namespace mc::test {

using namespace mc::quiz;
namespace {

const char* const kRight = "obj_count_objects_num_01";
const char* const kWrong = "obj_count_obj_wrong_num_01";

// Two counting screens and the one after them, with the buttons placed at
// a smaller scale to show that the placed scale is what comes back.
std::unique_ptr<Content> sheet(std::vector<Placement> items, bool lastInOrder = false) {
    std::vector<ScreenDef> screens = {
        {"rm_count_object_22", items}, {"rm_count_object_23", items}, {"after", {}}, {"rm_count_object_01", {}}};
    if (lastInOrder) screens.erase(screens.begin() + 2);
    return quizFixture(std::move(screens));
}

TEST(CountButton, APressShrinksItAndLeavingOrReleasingBringsThePlacedScaleBack) {
    for (const char* kind : {kRight, kWrong}) {
        SCOPED_TRACE(kind);
        auto c = sheet({{kind, 700, 800, 0, 0.9, 0.8}});
        Harness h(*c);
        h.run("frames 1\npress 700 800");
        const Item* b = h.world().first(kind);
        EXPECT_DOUBLE_EQ(b->xscale, 0.7);
        EXPECT_DOUBLE_EQ(b->yscale, 0.6);
        h.run("move 100 1000");
        EXPECT_EQ(b->xscale, 0.9);
        EXPECT_EQ(b->yscale, 0.8);
        h.run("release 100 1000\nframes 100");
        EXPECT_TRUE(h.grep({"\"ev\":\"play\""}).empty());
        EXPECT_TRUE(h.grep({"_mark"}).empty());
        EXPECT_EQ(h.world().screenName(), "rm_count_object_22");
    }
}

TEST(CountAnswerButton, AReleaseMarksAndPraisesAndTheScreenMovesOnEightyFramesAfterTheLast) {
    struct Case {
        const char* kind;
        const char* screen;
        std::vector<int> releases;  // screen frames
        const char* opens;
    };
    const Case cases[] = {
        {"obj_count_objects_num_01", "rm_count_object_22", {2}, "rm_count_object_23"},
        {"obj_count_objects_num_11", "rm_count_object_22", {2}, "rm_count_object_23"},
        {"obj_count_objects_num_11", "rm_count_object_23", {2, 52}, "rm_count_object_01"},
        {"obj_count_objects_num_12", "rm_count_object_23", {3}, "after"},
        {"obj_count_objects_num_14", "rm_count_object_23", {2}, "after"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " on " + c.screen);
        auto content = sheet({{c.kind, 700, 800, 0, 0.9, 0.9}});
        Harness h(*content);
        h.run(std::string("goto ") + c.screen);
        h.clear();
        for (int r : c.releases) {
            toScreenFrame(h, r - 1);
            h.run("release 700 800");
        }
        const auto marks = h.grep({"\"ev\":\"create\"", q("obj_count_obj_right_mark")});
        ASSERT_EQ(marks.size(), c.releases.size());
        for (const auto& m : marks) {
            EXPECT_EQ(traceValue(m, "x"), "700");
            EXPECT_EQ(traceValue(m, "y"), "800");
        }
        for (int i = 0; i < static_cast<int>(c.releases.size()); ++i)
            EXPECT_EQ(h.world().nth("obj_count_obj_right_mark", i)->depth, -2);
        EXPECT_EQ(h.grep({"\"ev\":\"play\"", "\"prio\":1", "\"asset\":52"}).size(), c.releases.size());
        toScreenFrame(h, c.releases.back() + 79);
        EXPECT_EQ(h.world().screenName(), c.screen);
        h.frames(1);
        EXPECT_EQ(h.world().screenName(), c.opens);
    }
}

TEST(CountAnswerButton, AReleaseInTheFrameItsTimerFiresStillMarksButCannotDelayTheMove) {
    auto content = sheet({{kRight, 700, 800}});
    Harness h(*content);
    h.run("frames 1\nrelease 700 800\nframes 79\nrelease 700 800");
    EXPECT_EQ(h.grep({"\"ev\":\"create\"", q("obj_count_obj_right_mark")}).size(), 2u);
    EXPECT_EQ(h.grep({"\"ev\":\"play\"", "\"asset\":"}).size(), 2u);
    EXPECT_EQ(h.world().screenName(), "rm_count_object_23");
}

TEST(CountAnswerButton, OnTheLastScreenOfTheOrderTheNextScreenLogsAndStays) {
    auto content = sheet({{kRight, 700, 800}}, true);
    ASSERT_EQ(content->screens[1].name, "rm_count_object_23");
    // Swap so that _23 ends the order.
    std::swap(content->screens[1], content->screens[2]);
    Harness h(*content);
    h.run("goto rm_count_object_23\nrelease 700 800\nframes 90");
    EXPECT_EQ(h.world().screenName(), "rm_count_object_23");
    EXPECT_EQ(h.grep({"no screen after rm_count_object_23"}).size(), 1u);
}

TEST(CountRightMark, PraisesWithTheFourInTheirOrderWithoutReseeding) {
    auto content = sheet({{kRight, 700, 800}});
    Harness h(*content, "linux", 13);
    h.run("frames 1");
    // The draw continues the generator's sequence: no reseed.
    const std::set<int> heard = praiseDraws(h, "release 700 800", PraiseSounds::counting, 40);
    EXPECT_EQ(heard, (std::set<int>{524, 525, 526, 527}));
}

TEST(CountWrongButton, ItsMarkTakesItsPlaceInTheFrameOfTheReleaseAndNothingMovesOn) {
    auto content = sheet({{kRight, 400, 800}, {kWrong, 900, 800}, {"obj_count_obj_wrong_num_02", 1400, 800}});
    Harness h(*content);
    h.run("frames 1\nrelease 400 800\nframes 5");
    h.clear();
    h.run("release 900 800");
    // In the frame of the release: the mark stands, the button is gone.
    EXPECT_FALSE(h.world().exists(kWrong));
    const Item* mark = h.world().first("obj_count_obj_wrong_mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->x, 900);
    EXPECT_EQ(mark->depth, -2);
    EXPECT_EQ(h.grep({"\"ev\":\"destroy\"", q(kWrong)}).size(), 1u);
    EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"8 play snd_wrong 0"}));
    EXPECT_TRUE(h.world().exists("obj_count_obj_wrong_num_02")) << "the other stays";
    // A tap there now reaches only the mark; the right answer still moves on.
    h.run("tap 900 800");
    EXPECT_EQ(h.grep({"\"ev\":\"create\""}).size(), 1u);
    toScreenFrame(h, 81);
    EXPECT_EQ(h.world().screenName(), "rm_count_object_22");
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "rm_count_object_23");
}

TEST(CountWrongButton, AMarkThatTouchesAnotherWrongButtonRemovesItToo) {
    auto content = sheet({{kWrong, 900, 800}, {"obj_count_obj_wrong_num_02", 1000, 800}});
    Harness h(*content);
    h.run("frames 1\nrelease 850 800");
    EXPECT_FALSE(h.world().exists(kWrong));
    EXPECT_FALSE(h.world().exists("obj_count_obj_wrong_num_02"));
    EXPECT_EQ(h.world().count("obj_count_obj_wrong_mark"), 1);
}

// A button's number goes with it: nothing of a removed button is left to
// peek out behind its mark, and the numbers of the buttons that stay stay.
TEST(CountWrongButton, ItsNumberGoesWithItInTheSameFrame) {
    auto content = sheet({{kWrong, 500, 800},
                          {countNumeral(3), 500, 800},
                          {kRight, 900, 800},
                          {countNumeral(4), 900, 800},
                          {"obj_count_obj_wrong_num_02", 1300, 800},
                          {countNumeral(5), 1300, 800}});
    Harness h(*content);
    h.run("frames 1");
    EXPECT_EQ(h.world().first(countNumeral(3))->depth, CountNumeral::kDepth);
    h.run("release 500 800");
    EXPECT_FALSE(h.world().exists(kWrong));
    EXPECT_FALSE(h.world().exists(countNumeral(3)));
    EXPECT_EQ(h.grep({"\"ev\":\"destroy\"", q(countNumeral(3))}).size(), 1u);
    h.run("release 900 800\nframes 5");
    EXPECT_TRUE(h.world().exists(countNumeral(4))) << "a right mark leaves its number";
    EXPECT_TRUE(h.world().exists(countNumeral(5)));
    h.run("release 1300 800");
    EXPECT_FALSE(h.world().exists(countNumeral(5)));
}

// The pictures grow one after another by 0.05 a frame to 1, each clicking
// once, in its 11th growth frame; the prompt speaks once, at frame 10.
TEST(ClickPopItem, EachPicturePopsInAfterTheLastAndClicksOnceAsItPassesHalf) {
    Harness h(content::app());
    h.run("goto rm_count_object_03");
    h.clear();
    h.frames(120);
    EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"10 play snd_lets_count_it 0", "11 play snd_button 1",
                                                       "31 play snd_button 1", "51 play snd_button 1"}));
    for (int i = 0; i < 3; ++i) {
        const Item* p = h.world().nth("obj_work_count_1", i);
        EXPECT_EQ(p->xscale, 1);
        EXPECT_EQ(p->yscale, 1);
    }
    // Frame by frame: the second starts as the first settles.
    Harness g(content::app());
    g.run("goto rm_count_object_03\nframes 20");
    EXPECT_EQ(g.world().nth("obj_work_count_1", 0)->xscale, 1);
    EXPECT_EQ(g.world().nth("obj_work_count_1", 1)->xscale, 0);
    g.frames(1);
    EXPECT_DOUBLE_EQ(g.world().nth("obj_work_count_1", 1)->xscale, 0.05);
    EXPECT_EQ(g.world().nth("obj_work_count_1", 2)->xscale, 0);
}

}  // namespace
}  // namespace mc::test
