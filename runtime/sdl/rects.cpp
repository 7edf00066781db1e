/*
 * Intersects, moves and merges pixel rectangles. meet leaves crossed edges when its inputs are
 * apart, and meets relies on empty() to recognise them.
 */
#include "runtime/sdl/rects.h"

#include <algorithm>

namespace mc::sdl {

PixelRect meet(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool meets(const PixelRect& a, const PixelRect& b) { return !meet(a, b).empty(); }

PixelRect shifted(const PixelRect& r, int dx, int dy) {
    return r.empty() ? PixelRect{} : PixelRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

void mergeAreas(std::vector<PixelRect>& v, size_t most) {
    // The comparisons include equality, so a right edge at 10 touches a left edge at 10.
    auto touch = [](const PixelRect& a, const PixelRect& b) {
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    };
    // A grown rectangle may now reach one it was already compared with, so passes repeat until one
    // merges nothing.
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < v.size(); ++i)
            for (size_t j = i + 1; j < v.size();) {
                if (touch(v[i], v[j])) {
                    v[i].add(v[j]);
                    v.erase(v.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                } else {
                    ++j;
                }
            }
    }
    if (v.size() > most) {
        PixelRect all;
        for (const auto& r : v) all.add(r);
        v.assign(1, all);
    }
}

}  // namespace mc::sdl
