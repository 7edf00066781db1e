// The squash-and-stretch frame tables, computed in double as the app does.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "kit/wiggle.h"

namespace mc::test {

using namespace mc::kit;
namespace {

struct Frame {
    double x, y;
};

// Records the scales after each step, so entry 0 is the first moved frame and not the rest pose.
// The cap of 100 keeps a motion that never ends from hanging the test; it would return 100 entries
// and fail the size check.
std::vector<Frame> runButton() {
    WiggleMotion m = WiggleMotion::button();
    double xs = 1, ys = 1;
    m.startButton();
    std::vector<Frame> out;
    for (int i = 0; i < 100 && m.wiggle; ++i) {
        m.step(xs, ys, 1.0);
        out.push_back({xs, ys});
    }
    return out;
}

TEST(WiggleButtonForm, TwentyFramesAsTheTableGives) {
    const std::vector<Frame> want = {
        {0.99, 1.01}, {0.98, 1.02}, {0.97, 1.03}, {0.96, 1.04}, {0.96, 1.05},  // "y" and its top
        {0.97, 1.04}, {0.98, 1.03}, {0.99, 1.02}, {1, 1.01},    {1, 1},        // "n"
        {1.01, 0.99}, {1.02, 0.98}, {1.03, 0.97}, {1.04, 0.96}, {1.05, 0.96},  // "x" and its top
        {1.04, 0.97}, {1.03, 0.98}, {1.02, 0.99}, {1.01, 1},    {1, 1},        // settling
    };
    const auto got = runButton();
    // A fatal check, because the loop below indexes both lists by the same position.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        // The tolerance absorbs the rounding that builds up when small steps are added in double.
        EXPECT_NEAR(got[i].x, want[i].x, 1e-12) << "frame " << i + 1;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-12) << "frame " << i + 1;
    }
    // Tops and rests are set exactly.
    EXPECT_EQ(got[4].y, 1.05);
    EXPECT_EQ(got[14].x, 1.05);
    EXPECT_EQ(got[9].x, 1.0);
    EXPECT_EQ(got[19].x, 1.0);
    EXPECT_EQ(got[19].y, 1.0);
}

TEST(WiggleButtonForm, ActsOnceInFrameTwentyAndAtOnceAfterwards) {
    WiggleMotion m = WiggleMotion::button();
    double xs = 1, ys = 1;
    int actedAt = 0;
    for (int f = 1; f <= 30; ++f) {
        // If the second release restarted the motion, the action would come later than frame 20.
        if (f == 1 || f == 7) m.startButton();  // a second release mid-wiggle changes nothing
        if (m.step(xs, ys, 1.0)) {
            // Fails on a second action, which the ten frames after frame 20 leave room to show.
            EXPECT_EQ(actedAt, 0);
            actedAt = f;
        }
    }
    EXPECT_EQ(actedAt, 20);
    // No wiggle is left: a later start settles and acts in the same step.
    m.startButton();
    EXPECT_TRUE(m.step(xs, ys, 1.0));
    EXPECT_EQ(xs, 1.0);
    EXPECT_EQ(ys, 1.0);
}

TEST(WiggleButtonForm, OffRestScaleStillEndsExactlyAtRest) {
    WiggleMotion m = WiggleMotion::button();
    double xs = 1.3, ys = 0.7;
    m.startButton();
    int frames = 0;
    while (m.wiggle && frames < 1000) {
        m.step(xs, ys, 1.0);
        ++frames;
    }
    // Tells a motion that finished from one that merely ran into the cap.
    EXPECT_LT(frames, 1000);
    EXPECT_EQ(xs, 1.0);
    EXPECT_EQ(ys, 1.0);
}

// In the tile rows the extremes follow the rest scale: top is rest plus 0.05 and bottom is rest
// minus 0.04, so 0.9 gives 0.95 and 0.86. The sight-word card bottoms out at 0.951, seven steps of
// 0.007 below 1.
struct CountingCase {
    const char* who;
    double spd;
    double rest;
    int first, later;
    double top, bottom;  // stretched and squeezed extremes
};

class WiggleCountingForm : public ::testing::TestWithParam<CountingCase> {};

TEST_P(WiggleCountingForm, FirstRunAndLaterRuns) {
    const CountingCase c = GetParam();
    WiggleMotion m = WiggleMotion::countingForm(c.spd);
    // Both extremes start outside the reachable scales, so the first frame replaces them, and they
    // gather over all three runs.
    double xs = c.rest, ys = c.rest, maxY = 0, minX = 10;
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(m.startCounting());
        EXPECT_FALSE(m.startCounting()) << "ignored while it runs";
        int frames = 0;
        bool ended = false;
        while (!ended && frames < 500) {
            ended = m.step(xs, ys, c.rest);
            ++frames;
            if (ys > maxY) maxY = ys;
            if (xs < minX) minX = xs;
        }
        // The same motion object is reused, and every run after the first takes one frame more,
        // such as 41 after 40.
        EXPECT_EQ(frames, run == 0 ? c.first : c.later) << c.who << " run " << run;
        EXPECT_EQ(xs, c.rest);
        EXPECT_EQ(ys, c.rest);
        EXPECT_EQ(m.dir, 'n');
        EXPECT_EQ(m.dir_next, 'y');
    }
    EXPECT_NEAR(maxY, c.top, 1e-12);
    EXPECT_NEAR(minX, c.bottom, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Table, WiggleCountingForm,
                         ::testing::Values(CountingCase{"sight-word card", 0.007, 1.0, 64, 65, 1.05, 0.951},
                                           CountingCase{"tile", 0.01, 1.0, 40, 41, 1.05, 0.96},
                                           CountingCase{"tile 0.9", 0.01, 0.9, 40, 41, 0.95, 0.86},
                                           CountingCase{"tile 0.8", 0.01, 0.8, 40, 41, 0.85, 0.76},
                                           CountingCase{"tile 0.7", 0.01, 0.7, 40, 41, 0.75, 0.66},
                                           CountingCase{"tile 0.6", 0.01, 0.6, 40, 41, 0.65, 0.56},
                                           CountingCase{"tile 0.5", 0.01, 0.5, 40, 41, 0.55, 0.46}),
                         [](const ::testing::TestParamInfo<CountingCase>& p) {
                             std::string n = p.param.who;
                             // Test names may not hold spaces, dots or hyphens, so "tile 0.9"
                             // becomes "tile_0_9". Labels must still differ after this
                             // replacement.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace mc::test
