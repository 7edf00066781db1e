#include "runtime/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace mc::sdl {

Letterbox fitScreen(double windowW, double windowH, double screenW, double screenH) {
    Letterbox b;
    if (!(windowW > 0 && windowH > 0 && screenW > 0 && screenH > 0)) return b;
    b.scale = std::min(windowW / screenW, windowH / screenH);
    b.width = screenW * b.scale;
    b.height = screenH * b.scale;
    // Whole window units, so the bars stay clean of half-covered pixels.
    // (a rounding error must not open a bar of -1).
    b.left = std::floor(std::max(0.0, (windowW - b.width) / 2));
    b.top = std::floor(std::max(0.0, (windowH - b.height) / 2));
    return b;
}

ScreenPoint windowToScreen(const Letterbox& box, double wx, double wy, double screenW, double screenH) {
    ScreenPoint p;
    if (!(box.scale > 0) || !std::isfinite(wx) || !std::isfinite(wy)) return p;
    const double sx = (wx - box.left) / box.scale;
    const double sy = (wy - box.top) / box.scale;
    p.inside = sx >= 0 && sx < screenW && sy >= 0 && sy < screenH;
    p.x = std::clamp(sx, 0.0, screenW);
    p.y = std::clamp(sy, 0.0, screenH);
    return p;
}

}  // namespace mc::sdl
