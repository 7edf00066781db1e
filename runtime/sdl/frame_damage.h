// Where two frames' calls may leave different pixels, for any back end's
// record of its calls: a Call has same(), bounds (every pixel it may touch)
// and change (a surface's pixels that changed in this frame).
#pragma once

#include <cstddef>
#include <vector>

#include "runtime/canvas.h"

namespace mc::sdl {

using rt::PixelRect;

// Appends to out the rectangles where the pictures of two frames' calls
// may differ. Calls are paired in order: a pixel that no unpaired call and
// no pair that differs touches is drawn by the same calls in the same order
// in both. Pairs are the common start and end, and the middle call by call
// where it kept its length.
template <class Call>
void pairedDamage(const std::vector<Call>& a, const std::vector<Call>& b, std::vector<PixelRect>& out) {
    auto pair = [&](const Call& x, const Call& y) {
        if (!x.same(y)) return false;
        if (!y.change.empty()) out.push_back(y.change);
        return true;
    };
    const size_t n = a.size(), m = b.size();
    size_t head = 0, tail = 0;
    while (head < n && head < m && pair(a[head], b[head])) ++head;
    while (tail < n - head && tail < m - head && pair(a[n - 1 - tail], b[m - 1 - tail])) ++tail;
    if (n == m) {
        for (size_t i = head; i < n - tail; ++i)
            if (!pair(a[i], b[i])) out.push_back(a[i].bounds), out.push_back(b[i].bounds);
        return;
    }
    for (size_t i = head; i < n - tail; ++i) out.push_back(a[i].bounds);
    for (size_t j = head; j < m - tail; ++j) out.push_back(b[j].bounds);
}

}  // namespace mc::sdl
