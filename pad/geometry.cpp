/*
 * Computes the pad's hit boxes from the screen size, the icon size and the palette's scroll, with
 * y growing downwards, and holds the fixed colour and brush size lists.
 */
#include "pad/geometry.h"

namespace mc::pad {

// Red is the low byte: orange, 4235519, is red 255, green 160, blue 64.
const std::vector<PaletteColour>& padPalette() {
    static const std::vector<PaletteColour> p = {
        {255, "red"},        {32768, "green"},    {65535, "yellow"},  {16711935, "fuchsia"}, {16776960, "aqua"},
        {4235519, "orange"}, {8388736, "purple"}, {16711680, "blue"}, {0, "black"},
    };
    return p;
}

const std::vector<double>& padBrushSizes() {
    static const std::vector<double> s = {8, 16, 22};
    return s;
}

EdgeBox PadGeometry::iconBox(int k) const {
    const double y = iconY(k);
    return {iconX() - sw / 2, y - sh / 2, iconX() + sw / 2, y + sh / 2};
}

EdgeBox PadGeometry::optionBox(int r, int c) const {
    const double y = iconY(r);
    const double left = iconX() + sw / 2 + c * sw;
    return {left, y - sh / 2, left + sw, y + sh / 2};
}

// Half an icon plus three options, each sw wide, makes the 3.5.
EdgeBox PadGeometry::pickerBand(int r) const {
    const double y = iconY(r);
    return {iconX() - sw / 2, y - sh / 2, iconX() + 3.5 * sw, y + sh / 2};
}

EdgeBox PadGeometry::optionBand(int r) const {
    const double y = iconY(r);
    return {iconX() + sw / 2, y - sh / 2, iconX() + 3.5 * sw, y + sh / 2};
}

EdgeBox PadGeometry::swatchBox(int f, double scroll) const {
    const double top = kSpace * f + scroll;
    return {W - kSpace, top, W, top + kSpace - 1};
}

// Nine colours give 1728, so a screen 1080 high scrolls down to -648.
double PadGeometry::paletteLength() const { return kSpace * static_cast<double>(padPalette().size()); }

}  // namespace mc::pad
