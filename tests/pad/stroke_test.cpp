// One frame's run of circles: floor(d) + 1 of them a pixel apart from the
// current point back towards the previous one, and of those only the ones
// that can reach the canvas, so that no points, however far or strange,
// make a frame paint without bound.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pad/stroke.h"

namespace mc::test {

using namespace mc::pad;
namespace {

constexpr double kW = 1536, kH = 1080;

TEST(StrokeRun, OnTheCanvasItIsFloorOfTheDistancePlusOneCirclesFromTheCurrentPoint) {
    struct Case {
        const char* name;
        double px, py, cx, cy;
        int64_t count;
        double lastFromP;  // how far the last circle lies from P
    } cases[] = {
        {"a press: no distance, one circle", 500, 300, 500, 300, 1, 0},
        {"one right and one down: two", 500, 300, 501, 301, 2, std::sqrt(2.0) - 1},
        {"a whole distance ends exactly on P", 500, 300, 505, 300, 6, 0},
        {"200 pixels in a frame", 100, 100, 300, 100, 201, 0},
        {"a diagonal", 100, 100, 400, 500, 501, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StrokeRun run(c.px, c.py, c.cx, c.cy, 22, kW, kH);
        ASSERT_EQ(run.count(), c.count);
        EXPECT_DOUBLE_EQ(run.x(0), c.cx);
        EXPECT_DOUBLE_EQ(run.y(0), c.cy);
        const int64_t last = run.count() - 1;
        EXPECT_NEAR(std::hypot(run.x(last) - c.px, run.y(last) - c.py), c.lastFromP, 1e-9);
        for (int64_t i = 1; i < run.count(); ++i)
            ASSERT_NEAR(std::hypot(run.x(i) - run.x(i - 1), run.y(i) - run.y(i - 1)), 1, 1e-9) << i;
    }
}

TEST(StrokeRun, OffTheCanvasItKeepsExactlyTheCirclesThatReachIt) {
    // From far left onto the canvas: the kept circles are those of the whole
    // run whose centre lies within a radius of the canvas, at the same places.
    struct Case {
        double px, py, cx, cy, r;
    } cases[] = {
        {-5000, 100, 100, 100, 16},  {100, 100, -5000, 100, 16}, {3000, 2000, 700, 500, 22},
        {-300, -300, 1800, 1300, 8}, {-100, 500, -20, 500, 16},  {-100, 500, -17, 500, 16},
        {700, -4000, 700, 4000, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py) + " -> " + std::to_string(c.cx) + "," +
                     std::to_string(c.cy));
        const double d = std::hypot(c.px - c.cx, c.py - c.cy);
        std::vector<std::pair<double, double>> reach;
        for (double k = 0; k <= std::floor(d); ++k) {
            const double x = c.cx + (c.px - c.cx) * (k / d), y = c.cy + (c.py - c.cy) * (k / d);
            const double r = c.r + 1e-6;  // rounding at the very rim
            if (x >= -r && x <= kW + r && y >= -r && y <= kH + r) reach.emplace_back(x, y);
        }
        const StrokeRun run(c.px, c.py, c.cx, c.cy, c.r, kW, kH);
        ASSERT_EQ(run.count(), static_cast<int64_t>(reach.size()));
        for (int64_t i = 0; i < run.count(); ++i) {
            ASSERT_NEAR(run.x(i), reach[static_cast<size_t>(i)].first, 1e-6);
            ASSERT_NEAR(run.y(i), reach[static_cast<size_t>(i)].second, 1e-6);
        }
    }
}

TEST(StrokeRun, FarInfiniteOrNotANumberPointsGiveAtMostACanvasOfCircles) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    const double bound = std::ceil(std::hypot(kW + 44, kH + 44)) + 1;
    struct Case {
        double px, py, cx, cy;
        bool some;  // any circle at all
    } cases[] = {
        {500, 500, 1e9, 500, true},           {1e9, 500, 500, 500, true},         {-1e300, 500, 1e300, 500, true},
        {-1e300, -1e300, 1e300, 1e300, true}, {1e15, 3, -1e15, 7, true},          {inf, 500, 500, 500, false},
        {500, 500, -inf, 500, false},         {nan, 500, 500, 500, false},        {500, 500, 500, nan, false},
        {1e9, 1e9, 2e9, 2e9, false},          {-1e300, 2000, 1e300, 2000, false},
    };
    for (const auto& c : cases) {
        const StrokeRun run(c.px, c.py, c.cx, c.cy, 22, kW, kH);
        EXPECT_LE(static_cast<double>(run.count()), bound) << c.px << " " << c.cx;
        EXPECT_EQ(run.count() > 0, c.some) << c.px << " " << c.py << " " << c.cx << " " << c.cy;
        for (int64_t i = 0; i < run.count(); ++i) {
            ASSERT_TRUE(std::isfinite(run.x(i)) && std::isfinite(run.y(i)));
        }
    }
}

}  // namespace
}  // namespace mc::test
