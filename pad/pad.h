// The drawing pad: a canvas between two side bars, the brush, eraser, mute
// and clear tools on the left with a size picker for the brush and the
// eraser, and a palette on the right that scrolls by dragging. It reads the
// pointer's state every frame wherever it is, paints in its draw handler and
// hands its five tool settings to the next pad (pad/settings.h).
#pragma once

#include <string>
#include <vector>

#include "kit/talking.h"
#include "pad/geometry.h"
#include "pad/settings.h"
#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::rt {
struct SpriteDef;
}  // namespace mc::rt

namespace mc::pad {

using namespace mc::kit;

// The pad's state, as `dump` shows it.
struct PadFields {
    int space = static_cast<int>(PadGeometry::kSpace);
    int size_open_brush = 0;
    int size_open_eraser = 0;
    double sw = 0, sh = 0;
    int move_down = static_cast<int>(PadGeometry::kMoveDown);
    int srf = 0;  // 0: no surface
    double mouse_xprev = 0, mouse_yprev = 0;
    double brushsize = 16, erasersize = 16;
    uint32_t brushcolor = 255;
    int erase = 0, muted = 0;
    double scroll = 0;
    double mouse_start = 0;  // never cleared
    double scroll_start = 0;
    int mouse_set = 0;
};

// The sprites the pad draws its parts with.
struct PadRow {
    std::string kind;
    std::string bars;    // 0 the left bar, 1 the palette column; placed by their top left corner
    std::string swatch;  // one subimage a palette colour
    std::string icons;   // brush, brush chosen, eraser, eraser chosen, clicks on, muted, clear
    std::string sizes;   // one subimage a brush size
};

class DrawingPad : public Item {
public:
    static constexpr int kClickPriority = 1;
    static constexpr double kChosenSwatch = 1.2;  // the brush colour's swatch is drawn larger

    explicit DrawingPad(const PadRow& row) : row_(row) {}
    void onCreate() override;
    void onStep() override;
    void onDraw() override;
    void onScreenEnd() override;
    void fields(JsonObject& out) const override;

    const PadFields& state() const { return f_; }
    PadGeometry geometry() const;
    PadSettings settings() const;

private:
    void pressTool(int tool);
    void click();
    bool paints() const;
    void paint();
    const SpriteDef* sprite(const std::string& name);

    const PadRow& row_;
    PadFields f_;
    const SpriteDef* bars_ = nullptr;
    const SpriteDef* swatch_ = nullptr;
    const SpriteDef* icons_ = nullptr;
    const SpriteDef* sizes_ = nullptr;
};

// Clears the five settings when it is created; nothing else.
struct SettingsInitializerRow {
    std::string kind;
};

class SettingsInitializer : public Item {
public:
    explicit SettingsInitializer(const SettingsInitializerRow&) {}
    void onCreate() override;
    void onDraw() override {}
};

const std::vector<PadRow>& drawingPads();
const std::vector<SettingsInitializerRow>& settingsInitializers();
// The pictures drawn in front of the canvas, letting strokes through.
const std::vector<DepthRow>& colouringItems();

void registerPadKinds(KindRegistry& reg);

}  // namespace mc::pad
