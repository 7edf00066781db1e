// Where the drawing pad's parts lie on its screen: the two side bars, the
// canvas between them, the tool icons, the size pickers and the swatches.
// Every box holds its edges, and halves of odd sizes stay exact.
#pragma once

#include <cstdint>
#include <vector>

namespace mc::pad {

struct EdgeBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool holds(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The four tools of the left bar, top to bottom.
enum class PadTool { Brush = 0, Eraser = 1, Mute = 2, Clear = 3 };
inline constexpr int kPadTools = 4;
// The size pickers' rows: the brush's on the brush icon, the eraser's on the eraser icon.
inline constexpr int kBrushRow = 0, kEraserRow = 1;

struct PaletteColour {
    uint32_t colour;  // red in the low byte
    const char* name;
};
// The swatches, top to bottom.
const std::vector<PaletteColour>& padPalette();
// The sizes both pickers offer, smallest first: the radius that paints or erases.
const std::vector<double>& padBrushSizes();

struct PadGeometry {
    static constexpr double kSpace = 192;     // each side bar's width; pitch of icons and swatches
    static constexpr double kMoveDown = 200;  // how far the icon column is moved down

    double W = 0, H = 0;    // the screen
    double sw = 0, sh = 0;  // an icon box, an option box (the icon sprite's size)

    // The canvas lies between the bars, so the screen must be wider than both.
    bool fits() const { return W > 2 * kSpace; }
    double canvasWidth() const { return W - 2 * kSpace; }
    double canvasLeft() const { return kSpace; }

    double iconX() const { return kSpace / 2; }
    double iconY(int k) const { return (2 * k + 1) * kSpace / 2 + kMoveDown; }
    EdgeBox iconBox(int k) const;
    // Option c (0 to 2) of picker row r.
    double optionX(int c) const { return kSpace / 2 + (c + 1) * sw; }
    EdgeBox optionBox(int r, int c) const;
    // A picker's icon box and its three option boxes together.
    EdgeBox pickerBand(int r) const;
    // Its three option boxes without the icon's.
    EdgeBox optionBand(int r) const;

    EdgeBox paletteColumn() const { return {W - kSpace, 0, W, H}; }
    double swatchX() const { return W - kSpace / 2; }
    double swatchY(int f, double scroll) const { return kSpace / 2 + kSpace * f + scroll; }
    // 192 rows of pixels each: neighbours share no edge.
    EdgeBox swatchBox(int f, double scroll) const;
    // The palette is one swatch pitch a colour; it scrolls only where it is
    // longer than the screen.
    double paletteLength() const;
    double lowestScroll() const { return H < paletteLength() ? -(paletteLength() - H) : 0; }
};

}  // namespace mc::pad
