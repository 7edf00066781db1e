// The 1920 x 1080 screen shown whole in a window of any size: scaled to fit,
// centred, with bars on the two sides or above and below.
#pragma once

namespace mc::sdl {

struct Letterbox {
    // The picture's rectangle in window units.
    double left = 0, top = 0, width = 0, height = 0;
    double scale = 0;  // window units per screen pixel
};

Letterbox fitScreen(double windowW, double windowH, double screenW = 1920, double screenH = 1080);

// A window point as a screen point, clamped to the screen; inside is false
// in the bars (and everywhere when the window has no area).
struct ScreenPoint {
    double x = 0, y = 0;
    bool inside = false;
};
ScreenPoint windowToScreen(const Letterbox& box, double wx, double wy, double screenW = 1920, double screenH = 1080);

}  // namespace mc::sdl
