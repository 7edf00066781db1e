/*
 * Scales ARGB pictures in two steps. Building an axis works out once, for each destination pixel,
 * a run of neighbouring source pixels and weights that add up to 1 but for rounding. Resampling
 * then combines a horizontal and a vertical axis: it blends source rows into one row, blends that
 * row across and turns the result back into plain pixels. It leaves the axes unchanged, so one
 * pair serves repeated calls on different areas.
 */
#include "runtime/sdl/resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mc::sdl {

// Sizes below 1 count as 1, so an axis built here has at least one tap and k is never divided by
// 0.
ResampleAxis::ResampleAxis(int from, int to) : from_(std::max(from, 1)) {
    to = std::max(to, 1);
    taps_.resize(static_cast<size_t>(to));
    const double k = static_cast<double>(from_) / to;  // source pixels a destination pixel
    for (int d = 0; d < to; ++d) {
        Tap& t = taps_[static_cast<size_t>(d)];
        t.weights = static_cast<int>(weights_.size());
        if (from_ == to) {
            t.first = d, t.count = 1;
            weights_.push_back(1);
        } else if (k > 1) {
            // Shrinking: the share of [d k, (d + 1) k) each source pixel covers.
            const double lo = d * k, hi = std::min((d + 1) * k, static_cast<double>(from_));
            // From 3 to 2 pixels, k is 1.5: destination 0 covers [0, 1.5) and takes 2/3 of pixel 0
            // and 1/3 of pixel 1; destination 1 covers [1.5, 3) and takes 1/3 of pixel 1 and 2/3
            // of pixel 2.
            t.first = static_cast<int>(std::floor(lo));
            const int last = std::min(static_cast<int>(std::ceil(hi)) - 1, from_ - 1);
            for (int i = t.first; i <= last; ++i) {
                const double cover = std::min(hi, i + 1.0) - std::max(lo, static_cast<double>(i));
                // Rounding can leave a sliver of a pixel that is not really covered. Skipping it
                // must also move first on, since the weights belong to consecutive pixels from
                // there.
                if (cover <= 1e-9) continue;
                if (t.count == 0) t.first = i;
                weights_.push_back(static_cast<float>(cover / (hi - lo)));
                ++t.count;
            }
        } else {
            // Enlarging: between the two source pixels whose centres are nearest.
            const double c = (d + 0.5) * k - 0.5;
            // From 2 to 4 pixels, k is 0.5: destination 1 has c = 0.25 and takes 0.75 of pixel 0
            // and 0.25 of pixel 1. Destinations 0 (c = -0.25) and 3 (c = 1.25) lie beyond the
            // outer centres and take the edge pixel alone.
            const int i = static_cast<int>(std::floor(c));
            const double f = c - i;
            if (i < 0) {
                t.first = 0, t.count = 1;
                weights_.push_back(1);
            } else if (i >= from_ - 1) {
                t.first = from_ - 1, t.count = 1;
                weights_.push_back(1);
            } else {
                t.first = i, t.count = 2;
                weights_.push_back(static_cast<float>(1 - f));
                weights_.push_back(static_cast<float>(f));
            }
        }
    }
}

// On a 3 to 2 axis a change to [1, 2) reaches both destination pixels, {0, 2}, while [0, 1)
// reaches only the first, {0, 1}. A range that is empty once clipped gives {0, 0}.
std::pair<int, int> ResampleAxis::reach(int a, int b) const {
    a = std::max(a, 0), b = std::min(b, from_);
    if (a >= b) return {0, 0};
    // Taps only move forward, so the reached pixels are one run.
    const auto lo =
        std::partition_point(taps_.begin(), taps_.end(), [&](const Tap& t) { return t.first + t.count <= a; });
    const auto hi = std::partition_point(lo, taps_.end(), [&](const Tap& t) { return t.first < b; });
    return {static_cast<int>(lo - taps_.begin()), static_cast<int>(hi - taps_.begin())};
}

void resample(const uint32_t* src, int srcPitch, const ResampleAxis& xs, const ResampleAxis& ys, uint32_t* dst,
              int dstPitch, const PixelRect& area) {
    const int x0 = std::max(area.left, 0), x1 = std::min(area.right, xs.to());
    const int y0 = std::max(area.top, 0), y1 = std::min(area.bottom, ys.to());
    if (x0 >= x1 || y0 >= y1) return;
    const size_t width = static_cast<size_t>(x1 - x0);
    // Equal sizes skip the float work: pixels are copied bit for bit, even the colour under alpha
    // 0, which the path below turns into 0.
    if (xs.from() == xs.to() && ys.from() == ys.to()) {
        for (int y = y0; y < y1; ++y)
            std::memcpy(dst + static_cast<size_t>(y - y0) * static_cast<size_t>(dstPitch),
                        src + static_cast<size_t>(y) * static_cast<size_t>(srcPitch) + static_cast<size_t>(x0),
                        width * sizeof(uint32_t));
        return;
    }
    // Source columns the area takes from.
    const int c0 = xs.tap(x0).first;
    const int c1 = xs.tap(x1 - 1).first + xs.tap(x1 - 1).count;
    const size_t floats = static_cast<size_t>(c1 - c0) * 4;
    // Source rows with their colours weighted by alpha, kept in a ring while
    // the next destination rows take from them too.
    int ring = 1;
    // With as many slots as the tallest tap has rows, the consecutive rows of one tap never share
    // a slot.
    for (int y = y0; y < y1; ++y) ring = std::max(ring, ys.tap(y).count);
    std::vector<float> rows(floats * static_cast<size_t>(ring));
    std::vector<int> held(static_cast<size_t>(ring), -1);
    auto row = [&](int r) {
        const size_t slot = static_cast<size_t>(r % ring);
        float* out = rows.data() + slot * floats;
        if (held[slot] == r) return out;
        held[slot] = r;
        const uint32_t* s = src + static_cast<size_t>(r) * static_cast<size_t>(srcPitch);
        for (int i = c0; i < c1; ++i, out += 4) {
            const uint32_t p = s[i];
            const float a = static_cast<float>(p >> 24) * (1.f / 255);
            out[0] = static_cast<float>((p >> 16) & 0xFF) * a;
            out[1] = static_cast<float>((p >> 8) & 0xFF) * a;
            out[2] = static_cast<float>(p & 0xFF) * a;
            out[3] = a;
        }
        return rows.data() + slot * floats;
    };
    std::vector<float> acc(floats), line(width * 4);
    for (int y = y0; y < y1; ++y) {
        // Down the column first...
        const auto& ty = ys.tap(y);
        const float* wy = ys.weights(ty);
        {
            const float* r0 = row(ty.first);
            const float w = wy[0];
            for (size_t i = 0; i < floats; ++i) acc[i] = r0[i] * w;
        }
        for (int j = 1; j < ty.count; ++j) {
            const float* rj = row(ty.first + j);
            const float w = wy[j];
            for (size_t i = 0; i < floats; ++i) acc[i] += rj[i] * w;
        }
        // ... then across, ...
        for (int x = x0; x < x1; ++x) {
            const auto& tx = xs.tap(x);
            const float* wx = xs.weights(tx);
            const float* a = acc.data() + static_cast<size_t>(tx.first - c0) * 4;
            float* v = line.data() + static_cast<size_t>(x - x0) * 4;
            for (int ch = 0; ch < 4; ++ch) v[ch] = a[ch] * wx[0];
            for (int i = 1; i < tx.count; ++i)
                for (int ch = 0; ch < 4; ++ch) v[ch] += a[4 * i + ch] * wx[i];
        }
        // ... and back from weighted by alpha, a row at a time so that it
        // goes several pixels at once.
        uint32_t* out = dst + static_cast<size_t>(y - y0) * static_cast<size_t>(dstPitch);
        for (size_t x = 0; x < width; ++x) {
            const float* v = line.data() + x * 4;
            const float a = std::min(v[3], 1.f);
            // Half opaque red and half transparent gives v = (127.5, 0, 0, 0.5): k = 2 restores
            // red 255 beside alpha 128. Alpha of at most half a 1/255 step gives k = 0, so nothing
            // is divided by 0 and the pixel becomes 0.
            const float k = a > 0.5f / 255 ? 1 / a : 0;
            // Signed conversions: the unsigned ones cost a branch each.
            const int r = static_cast<int>(std::min(v[0] * k, 255.f) + 0.5f);
            const int g = static_cast<int>(std::min(v[1] * k, 255.f) + 0.5f);
            const int b = static_cast<int>(std::min(v[2] * k, 255.f) + 0.5f);
            const int al = k > 0 ? static_cast<int>(a * 255 + 0.5f) : 0;
            out[x] = static_cast<uint32_t>(al) << 24 | static_cast<uint32_t>(r << 16 | g << 8 | b);
        }
    }
}

}  // namespace mc::sdl
