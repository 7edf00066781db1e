// One frame of a stroke: the circles from the previous pointer point P to
// the current one C, one on C and each next one a pixel nearer P, floor(d) + 1
// in all for a distance d. Circles that cannot reach the canvas would be cut
// off whole, so only the part of the run over the canvas is kept: however far
// or strange the points, a frame paints at most a canvas's worth.
#pragma once

#include <cstdint>

namespace mc::pad {

class StrokeRun {
public:
    // P and C in canvas coordinates; the canvas is w x h; radius of each circle.
    StrokeRun(double px, double py, double cx, double cy, double radius, double w, double h);

    int64_t count() const { return count_; }
    // The i-th kept circle's centre, from the one nearest C (i from 0 to count() - 1).
    double x(int64_t i) const { return cx_ + ux_ * (first_ + static_cast<double>(i)); }
    double y(int64_t i) const { return cy_ + uy_ * (first_ + static_cast<double>(i)); }
    // Its distance from C: a whole number of pixels.
    double fromC(int64_t i) const { return first_ + static_cast<double>(i); }

private:
    double cx_ = 0, cy_ = 0, ux_ = 0, uy_ = 0;  // C, and the unit step towards P
    double first_ = 0;
    int64_t count_ = 0;
};

}  // namespace mc::pad
