// Pictures resampled to the size they are shown at: the same size copies,
// flat colours stay flat at any size, shrinking averages and enlarging
// interpolates with alpha weighting, and a changed part of the source
// changes exactly the destination pixels `reach` names, which resampling
// that part alone brings up to date.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/sdl/resample.h"

namespace mc::sdl {
namespace {

// Pixels lie row by row without padding, so the row length handed to resample is simply the width.
struct Picture {
    int w, h;
    std::vector<uint32_t> px;
    // w is declared before px and so is set before the size uses it. The cast comes before the
    // product so that it is computed as size_t.
    Picture(int width, int height, uint32_t fill = 0) : w(width), h(height), px(static_cast<size_t>(w) * h, fill) {}
    uint32_t& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

Picture resampled(const Picture& from, int w, int h) {
    Picture to(w, h);
    // One axis maps the source columns to the destination's and one the rows. The last argument is
    // the destination part to fill, here all of it, and the pointer before it addresses that
    // part's first pixel.
    resample(from.px.data(), from.w, ResampleAxis(from.w, w), ResampleAxis(from.h, h), to.px.data(), w, {0, 0, w, h});
    return to;
}

uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

Picture noise(int w, int h, uint64_t seed) {
    Picture p(w, h);
    uint64_t s = seed;
    for (auto& v : p.px) {
        // The same seed gives the same picture on every run. The upper half of the state is used
        // because the low bits of such a generator repeat after short periods.
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        v = static_cast<uint32_t>(s >> 32);
        // Two bits are tested, so about one pixel in four loses its alpha but keeps its colour
        // bytes.
        if ((v & 0x300) == 0) v &= 0x00FFFFFF;  // some fully transparent
    }
    return p;
}

struct Size {
    int w, h;
};
// Shrinking and enlarging by the window's usual scales, and uneven ones.
const Size kSizes[] = {{40, 30}, {27, 20}, {16, 12}, {13, 7}, {50, 38}, {75, 56}, {120, 90}, {1, 1}};

TEST(Resample, TheSameSizeIsAnExactCopy) {
    const Picture p = noise(40, 30, 1);
    // Transparent pixels of the noise still carry colour, so this also fails if a same-size pass
    // goes through alpha weighting and loses it.
    EXPECT_EQ(resampled(p, 40, 30).px, p.px);
}

TEST(Resample, AFlatColourStaysExactlyThatColourAtAnySize) {
    // The half transparent colour must survive being weighted by its alpha and divided back, and
    // the clear one has a total weight of zero, which must give 0.
    for (const uint32_t colour : {argb(255, 200, 30, 90), argb(128, 10, 250, 0), argb(0, 0, 0, 0)}) {
        const Picture flat(40, 30, colour);
        for (const auto& s : kSizes) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
            const Picture out = resampled(flat, s.w, s.h);
            for (uint32_t v : out.px) ASSERT_EQ(v, colour) << std::hex << v;
        }
    }
}

TEST(Resample, ShrinkingAveragesAndEnlargingInterpolatesWeightedByAlpha) {
    const uint32_t black = argb(255, 0, 0, 0), white = argb(255, 255, 255, 255), red = argb(255, 255, 0, 0);
    struct Case {
        const char* name;
        Picture from;
        Size to;
        std::vector<uint32_t> want;
    } cases[] = {
        {"two pixels become their mean", Picture(4, 1), {2, 1}, {argb(255, 128, 128, 128), argb(255, 128, 128, 128)}},
        {"half a pixel counts half", Picture(3, 1), {2, 1}, {argb(255, 43, 43, 43), argb(255, 213, 213, 213)}},
        {"transparent neighbours leave no dark rim", Picture(2, 1), {1, 1}, {argb(128, 255, 0, 0)}},
        {"between the two nearest, the ends held",
         Picture(2, 1),
         {4, 1},
         {black, argb(255, 64, 64, 64), argb(255, 191, 191, 191), white}},
    };
    // Each mean is 127.5 and rounds up to 128. The indices here follow the order of the table.
    cases[0].from.px = {black, white, white, black};
    // Each result covers 1.5 source pixels: (0 + 128 / 2) / 1.5 = 42.7, which gives 43, and (128 /
    // 2 + 255) / 1.5 = 212.7, which gives 213.
    cases[1].from.px = {black, argb(255, 128, 128, 128), white};
    // Alpha averages to 127.5, so 128, while red stays 255 because the clear pixel's black has no
    // weight.
    cases[2].from.px = {red, argb(0, 0, 0, 0)};
    // The new centres fall at -0.25, 0.25, 0.75 and 1.25 in source pixels. The outer two are held
    // at the ends, and the inner two give 255 x 0.25 = 64 and 255 x 0.75 = 191.
    cases[3].from.px = {black, white};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture out = resampled(c.from, c.to.w, c.to.h);
        ASSERT_EQ(out.px.size(), c.want.size());
        for (size_t i = 0; i < out.px.size(); ++i)
            EXPECT_EQ(out.px[i], c.want[i]) << i << ": " << std::hex << out.px[i];
    }
}

TEST(Resample, AChangedPartChangesOnlyWhatItReachesAndResamplingThatBringsItUpToDate) {
    // Right and bottom are one past the end: the first and last pixel, a block inside, a full row
    // and a full column of the 40 x 30 source.
    const PixelRect changes[] = {{0, 0, 1, 1}, {10, 5, 18, 9}, {39, 29, 40, 30}, {0, 12, 40, 13}, {5, 0, 6, 30}};
    for (const auto& s : kSizes) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h) + " changed at " +
                         std::to_string(change.left) + "," + std::to_string(change.top));
            Picture src = noise(40, 30, 7);
            const ResampleAxis xs(40, s.w), ys(30, s.h);
            Picture before = resampled(src, s.w, s.h);
            const Picture other = noise(40, 30, 8);
            for (int y = change.top; y < change.bottom; ++y)
                for (int x = change.left; x < change.right; ++x)
                    src.at(x, y) = other.px[static_cast<size_t>(y) * 40 + x];
            const Picture after = resampled(src, s.w, s.h);
            const auto [x0, x1] = xs.reach(change.left, change.right);
            const auto [y0, y1] = ys.reach(change.top, change.bottom);
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    if (before.at(x, y) != after.at(x, y)) {
                        // Only one direction is required: a pixel inside the reach may stay the
                        // same, but none outside it may change.
                        ASSERT_TRUE(x >= x0 && x < x1 && y >= y0 && y < y1) << "changed at " << x << "," << y;
                    }
            // The pointer addresses the part's first pixel while the row length stays that of the
            // whole picture. Equality with a full pass then shows that a pixel does not depend on
            // which part it was resampled in.
            resample(src.px.data(), 40, xs, ys, &before.at(x0, y0), s.w, {x0, y0, x1, y1});
            EXPECT_EQ(before.px, after.px);
        }
    }
}

TEST(Resample, ReachOfNothingOrOutsideIsNothing) {
    const ResampleAxis axis(40, 27);
    // An empty range, a reversed one, one past the end and one before the start. Any result with
    // lo at or above hi counts as nothing.
    for (const auto& [a, b] : {std::pair{5, 5}, {9, 3}, {40, 50}, {-10, 0}}) {
        const auto [lo, hi] = axis.reach(a, b);
        EXPECT_GE(lo, hi) << a << ".." << b;
    }
    // A range overlapping both ends is cut to the axis. The extra parentheses keep the macro from
    // splitting its argument at the comma inside the braces.
    EXPECT_EQ(axis.reach(-10, 100), (std::pair{0, 27}));
}

}  // namespace
}  // namespace mc::sdl
