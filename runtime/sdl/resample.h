// Pictures shown at the window's scale are resampled once to the size they
// are shown at, so that a frame copies them one to one. Shrinking averages
// the source pixels a destination pixel covers, enlarging interpolates
// between the two nearest, the same size copies; colours are weighted by
// their alpha, so transparent neighbours leave no dark rim.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/canvas.h"

namespace mc::sdl {

using namespace mc::rt;

// How the pixels of one axis of `to` destination pixels take from `from`
// source pixels.
class ResampleAxis {
public:
    ResampleAxis() = default;
    ResampleAxis(int from, int to);
    int from() const { return from_; }
    int to() const { return static_cast<int>(taps_.size()); }
    // The destination pixels [first, second) that take from any of the
    // source pixels [a, b): what a change there changes.
    std::pair<int, int> reach(int a, int b) const;

    struct Tap {
        int first = 0, count = 0, weights = 0;  // source pixels first.., their weights at weights..
    };
    const Tap& tap(int d) const { return taps_[static_cast<size_t>(d)]; }
    const float* weights(const Tap& t) const { return weights_.data() + t.weights; }

private:
    int from_ = 0;
    std::vector<Tap> taps_;
    std::vector<float> weights_;
};

// Writes `area` of the source resampled to xs.to() x ys.to(): src holds
// xs.from() x ys.from() ARGB pixels, srcPitch pixels a row; dst points at the
// area's top left pixel, dstPitch pixels a row.
void resample(const uint32_t* src, int srcPitch, const ResampleAxis& xs, const ResampleAxis& ys, uint32_t* dst,
              int dstPitch, const PixelRect& area);

}  // namespace mc::sdl
