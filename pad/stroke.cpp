#include "pad/stroke.h"

#include <algorithm>
#include <cmath>

namespace mc::pad {

namespace {
// Narrows [lo, hi], distances from C, to where c + u * s lies in [a, b].
void slab(double c, double u, double a, double b, double& lo, double& hi) {
    if (u == 0) {
        if (c < a || c > b) hi = -1;
        return;
    }
    double s0 = (a - c) / u, s1 = (b - c) / u;
    if (s0 > s1) std::swap(s0, s1);
    lo = std::max(lo, s0);
    hi = std::min(hi, s1);
}
}  // namespace

StrokeRun::StrokeRun(double px, double py, double cx, double cy, double radius, double w, double h) {
    for (double v : {px, py, cx, cy, radius, w, h})
        if (!std::isfinite(v)) return;
    const double d = std::hypot(px - cx, py - cy);
    if (!std::isfinite(d)) return;
    cx_ = cx, cy_ = cy;
    if (d > 0) ux_ = (px - cx) / d, uy_ = (py - cy) / d;
    // Centres from which a circle reaches the canvas.
    const double r = std::max(radius, 0.0);
    double lo = 0, hi = std::floor(d);
    slab(cx, ux_, -r, w + r, lo, hi);
    slab(cy, uy_, -r, h + r, lo, hi);
    if (!(lo <= hi)) return;
    first_ = std::ceil(lo);
    const double last = std::floor(hi);
    if (first_ > last) return;
    // Along any line the canvas and its rim are no longer than their
    // diagonal: at coordinates beyond exact whole numbers this still holds.
    const double most = std::ceil(std::hypot(w + 2 * r, h + 2 * r)) + 1;
    count_ = static_cast<int64_t>(std::min(last - first_ + 1, most));
}

}  // namespace mc::pad
