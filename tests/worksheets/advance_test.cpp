// Moving on from a solved worksheet: in order with a wrap, or at random.
#include <gtest/gtest.h>

#include <map>

#include "tests/support/harness.h"
#include "worksheets/matching/advance.h"
#include "worksheets/sequence/random_advance.h"

namespace mc::test {
namespace {

// Content with the advance kinds and bare screen names, built without the app's own screens. The
// order of the pushes is the order in which a wrap advance looks for the next screen.
Content sets() {
    Content c;
    registerWorksheetAdvances(c.kinds);
    registerRandomAdvances(c.kinds);
    c.kinds.link();
    for (const char* s : {"rm_capital_small_10", "rm_capital_small_11", "rm_capital_small_01", "rm_add_sub_G_L_08",
                          "rm_add_sub_G_L_01", "rm_add_sub_sbutraction_09", "rm_add_sub_sbutraction_01"})
        c.screens.push_back({s, {}});
    // These come last so that rmsequence70 ends the order, and there are 70 because the random
    // draws below ask for numbers up to 70.
    for (int n = 1; n <= 70; ++n) c.screens.push_back({"rmsequence" + std::to_string(n), {}});
    return c;
}

struct WrapCase {
    const char* kind;
    const char* from;
    // Frames from the creation of the advance: with 80, the first 79 leave the screen as it was
    // and the 80th opens the next.
    int delay;
    const char* to;
};

TEST(WrapAdvance, NextInOrderOrTheFirstOfTheSetAfterItsDelay) {
    const WrapCase cases[] = {
        {"obj_capital_small_next_room", "rm_capital_small_10", 80, "rm_capital_small_11"},
        {"obj_capital_small_next_room", "rm_capital_small_11", 80, "rm_capital_small_01"},
        // Pairs are tested in order; the third matches.
        {"obj_work_add_sub_next_room", "rm_add_sub_G_L_08", 80, "rm_add_sub_G_L_01"},
        {"obj_work_add_sub_next_room", "rm_add_sub_sbutraction_09", 80, "rm_add_sub_sbutraction_01"},
        {"obj_work_alpha_seq_next_room", "rm_capital_small_10", 100, "rm_capital_small_11"},
    };
    Content c = sets();
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.kind) + " on " + k.from);
        Harness h(c);
        h.run(std::string("goto ") + k.from);
        h.world().create(k.kind, 10, 10, 0);
        h.frames(k.delay - 1);
        EXPECT_EQ(h.world().screenName(), k.from);
        h.frames(1);
        EXPECT_EQ(h.world().screenName(), k.to);
    }
}

TEST(WrapAdvance, OnTheLastScreenOfTheOrderItLogsAndStays) {
    Content c = sets();
    Harness h(c);
    h.run("goto rmsequence70");
    h.world().create("obj_capital_small_next_room", 10, 10, 0);
    // Ten frames past this kind's delay of 80, so the advance has had its turn when the name is
    // read.
    h.frames(90);
    EXPECT_EQ(h.world().screenName(), "rmsequence70");
    EXPECT_EQ(h.grep({"no screen after rmsequence70"}).size(), 1u);
}

TEST(RandomAdvance, DrawsEveryScreenOfTheSetAndNoOther) {
    Content c = sets();
    Harness h(c, "linux", 3);
    std::map<std::string, int> seen;
    // 7000 draws over 70 screens average 100 each, with a standard deviation of sqrt(7000 * 1/70 *
    // 69/70), about 9.9. Another number of draws needs other bounds below.
    const int draws = 7000;
    for (int i = 0; i < draws; ++i) {
        h.world().reseedFromClock();
        randomRoomAdvance(h.world(), {"rmsequence", 70});
        h.frames(1);
        ++seen[h.world().screenName()];
    }
    EXPECT_EQ(seen.size(), 70u);
    for (const auto& [name, n] : seen) {
        EXPECT_EQ(name.rfind("rmsequence", 0), 0u) << name;
        // 100 expected; five standard deviations either side.
        EXPECT_GT(n, 50) << name;
        EXPECT_LT(n, 150) << name;
    }
    // A number outside 1 to 70 would leave the screen as it was and count the previous name again,
    // so the log has to show it.
    EXPECT_TRUE(h.grep({"no screen named"}).empty());
}

TEST(RandomAdvance, OpensAfterItsDelayAndNotIfTheScreenEndsFirst) {
    Content c = sets();
    Harness h(c, "linux", 11);
    h.run("goto rmsequence5");
    h.world().create("obj_work_num_seq_next_room", 10, 10, 0);
    // The delay is 65 frames. The screen's frame count is checked, since the name cannot tell a
    // reopened rmsequence5 from one that stayed.
    h.frames(64);
    EXPECT_EQ(h.world().screenFrame(), 64);
    h.frames(1);
    EXPECT_EQ(h.world().screenFrame(), 0) << "a screen of the set opened, maybe the same one";
    EXPECT_EQ(h.world().screenName().rfind("rmsequence", 0), 0u);

    Harness left(c, "linux", 11);
    left.run("goto rmsequence5");
    left.world().create("obj_work_num_seq_next_room", 10, 10, 0);
    // Leaves after 10 frames and waits 100 more, well past the 65: an advance that outlived its
    // screen would have opened an rmsequence screen by then.
    left.run("frames 10\ngoto rm_capital_small_01\nframes 100");
    EXPECT_EQ(left.world().screenName(), "rm_capital_small_01");
}

TEST(RandomAdvance, AMissingNameLogsAndStays) {
    Content c = sets();
    Harness h(c);
    h.run("goto rmsequence1");
    // With a count of 1 the draw can only give 1, so the logged name is known beforehand.
    randomRoomAdvance(h.world(), {"rmnothing", 1});
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "rmsequence1");
    EXPECT_EQ(h.grep({"no screen named rmnothing1"}).size(), 1u);
}

}  // namespace
}  // namespace mc::test
