/*
 * Turns the pointer's state into tool changes and paint. Each step reads the pointer and changes
 * only the tool state in f_, apart from the clear tool, which wipes the drawing surface. The draw
 * makes that surface when it is missing, paints from the previous pointer point to the current
 * one, and lays the panels and the canvas out on the screen. A new pad starts from the settings
 * the last one left in the world's globals, and writes its own back when its screen ends.
 */
#include "pad/pad.h"

#include <algorithm>

#include "pad/stroke.h"
#include "runtime/json.h"
#include "runtime/world.h"

namespace mc::pad {

namespace {

constexpr double kSpace = PadGeometry::kSpace;

// The brush colour as the 24-bit colour it paints with.
uint32_t colourOf(double c) { return static_cast<uint32_t>(std::clamp(c, 0.0, 16777215.0)); }

}  // namespace

// ---- creation and screen end ---------------------------------------------

const SpriteDef* DrawingPad::sprite(const std::string& name) {
    // A null result is allowed: onDraw tests each sprite pointer and leaves that part out, while
    // the tools go on working.
    const SpriteDef* s = world().content().sprites.find(name);
    if (!s) world().log("the drawing pad has no sprite " + name + ": that part is not drawn");
    return s;
}

PadGeometry DrawingPad::geometry() const { return {World::kWidth, World::kHeight, f_.sw, f_.sh}; }

// All five go out as doubles, the flags too, because readPadSettings only recognises globals that
// hold a double.
PadSettings DrawingPad::settings() const {
    return {f_.brushsize, f_.erasersize, static_cast<double>(f_.brushcolor), static_cast<double>(f_.erase),
            static_cast<double>(f_.muted)};
}

void DrawingPad::onCreate() {
    depth = -5;
    f_ = PadFields{};
    bars_ = sprite(row_.bars);
    swatch_ = sprite(row_.swatch);
    icons_ = sprite(row_.icons);
    sizes_ = sprite(row_.sizes);
    // Without the icon sprite sw and sh stay 0, and geometry() is built from those zeros.
    if (icons_) {
        f_.sw = icons_->width;
        f_.sh = icons_->height;
    }
    // If the pointer is already held when the pad appears, no press resets the previous point, so
    // the first stroke would otherwise run in from (0, 0).
    f_.mouse_xprev = world().pointer().x;
    f_.mouse_yprev = world().pointer().y;
    // All five from the last pad, or the defaults when no pad has ended
    // since the settings were cleared.
    const PadSettings s = readPadSettings(world()).value_or(PadSettings{});
    f_.brushsize = s.brushsize;
    f_.erasersize = s.erasersize;
    // The setting comes back as a plain double, so it is clamped to 0..0xFFFFFF before it is used
    // as a colour.
    f_.brushcolor = colourOf(s.brushcolor);
    f_.erase = s.erase != 0;
    f_.muted = s.muted != 0;
}

void DrawingPad::onScreenEnd() {
    writePadSettings(world(), settings());
    Renderer& r = world().renderer();
    if (f_.srf != 0 && r.surfaceExists(f_.srf)) r.freeSurface(f_.srf);
    // With the id back at 0, a later draw makes a fresh surface instead of using the freed one.
    f_.srf = 0;
}

// ---- the step: tools, sizes and palette ------------------------------------

void DrawingPad::click() {
    if (!f_.muted) world().play("snd_button", kClickPriority, false);
}

void DrawingPad::pressTool(int tool) {
    switch (static_cast<PadTool>(tool)) {
        case PadTool::Brush:
            // In eraser mode the first press only comes back to the brush.
            if (!f_.erase) f_.size_open_brush = !f_.size_open_brush;
            // The mode changes only after the toggle above has tested the old one. From eraser
            // mode, the first press gives erase 0 with the picker still shut, the second opens it
            // and the third shuts it.
            f_.erase = 0;
            f_.size_open_eraser = 0;
            click();
            break;
        case PadTool::Eraser:
            if (f_.erase) f_.size_open_eraser = !f_.size_open_eraser;
            f_.erase = 1;
            f_.size_open_brush = 0;
            click();
            break;
        case PadTool::Mute:
            // Muting is silent; the click says the sound is back.
            if (!f_.muted) {
                f_.muted = 1;
            } else {
                // This has to come before click(), which stays silent while muted is set.
                f_.muted = 0;
                click();
            }
            break;
        case PadTool::Clear: {
            Renderer& r = world().renderer();
            if (r.surfaceExists(f_.srf)) {
                // clearTarget acts on the current target, so the surface is selected first. Going
                // back to 0 afterwards keeps later drawing on the screen. Alpha 0 leaves the
                // canvas transparent, not white.
                r.setTarget(f_.srf);
                r.clearTarget(kWhite, 0);
                r.setTarget(0);
            }
            click();
            break;
        }
    }
}

void DrawingPad::onStep() {
    const Pointer& p = world().pointer();
    const PadGeometry g = geometry();
    // Tool press: the first icon box that holds the point.
    if (p.pressed && p.x < kSpace) {
        for (int k = 0; k < kPadTools; ++k)
            if (g.iconBox(k).holds(p.x, p.y)) {
                pressTool(k);
                break;
            }
    }
    // Swatch pick: a release at the anchor's height, right of the column's edge.
    if (p.released && p.x > g.W - kSpace && p.y == f_.mouse_start) {
        const auto& palette = padPalette();
        for (size_t k = 0; k < palette.size(); ++k)
            if (g.swatchBox(static_cast<int>(k), f_.scroll).holds(p.x, p.y)) {
                f_.brushcolor = palette[k].colour;
                click();
                f_.erase = 0;
                break;
            }
    }
    // Size choice: both rows are tried whichever picker is open, then both close.
    if ((f_.size_open_brush || f_.size_open_eraser) && p.released && p.x > g.iconX() + g.sw / 2) {
        for (int row : {kBrushRow, kEraserRow})
            for (int c = 0; c < static_cast<int>(padBrushSizes().size()); ++c)
                if (g.optionBox(row, c).holds(p.x, p.y)) {
                    (row == kBrushRow ? f_.brushsize : f_.erasersize) = padBrushSizes()[static_cast<size_t>(c)];
                    break;
                }
        f_.size_open_brush = f_.size_open_eraser = 0;
    }
    // Picker dismissal: a held point outside the open picker's band.
    if (p.held) {
        const bool inOpen = (f_.size_open_brush && g.pickerBand(kBrushRow).holds(p.x, p.y)) ||
                            (f_.size_open_eraser && g.pickerBand(kEraserRow).holds(p.x, p.y));
        if (!inOpen) f_.size_open_brush = f_.size_open_eraser = 0;
    }
    // Palette drag: one to one from the anchor taken in the column.
    if (!p.held) {
        f_.mouse_set = 0;
    } else if (g.paletteColumn().holds(p.x, p.y)) {
        // The anchor is taken on the first held frame inside the column, even if the press began
        // elsewhere. It lasts until the release, so a pointer that leaves the column and returns
        // goes on from the same anchor.
        if (!f_.mouse_set) {
            f_.mouse_start = p.y;
            f_.scroll_start = f_.scroll;
            f_.mouse_set = 1;
        }
        // A palette that fits the screen's height never scrolls. Otherwise, from scroll -50 and an
        // anchor at 300, a pointer at 280 gives -70, while one at 380 would give 30 and is held at
        // 0. Working from scroll_start, not the last scroll, keeps frames from adding up the same
        // movement twice.
        if (g.H < g.paletteLength())
            f_.scroll = std::max(std::min(f_.scroll_start + p.y - f_.mouse_start, 0.0), g.lowestScroll());
    }
}

// ---- the draw: panels and paint --------------------------------------------

bool DrawingPad::paints() const {
    const Pointer& p = world().pointer();
    const PadGeometry g = geometry();
    if (!p.held) return false;  // the release frame never paints
    // An open brush picker keeps paint off its options and off the whole left bar.
    if (f_.size_open_brush && (g.optionBand(kBrushRow).holds(p.x, p.y) || p.x <= kSpace)) return false;
    // Unlike the brush picker, the eraser's blocks only its own options, not the whole left bar.
    if (f_.size_open_eraser && g.optionBand(kEraserRow).holds(p.x, p.y)) return false;
    return true;
}

// Expects a live surface in f_.srf, which onDraw makes sure of first. Target and blending are
// shared renderer state, so both are put back before returning.
void DrawingPad::paint() {
    Renderer& r = world().renderer();
    const Pointer& p = world().pointer();
    const PadGeometry g = geometry();
    const bool erasing = f_.erase != 0;
    const double radius = erasing ? f_.erasersize : f_.brushsize;
    const uint32_t colour = erasing ? kWhite : colourOf(f_.brushcolor);
    // Pointer positions are screen coordinates and the canvas starts kSpace to the right, hence
    // the shift in x. Points 10 pixels apart give 11 circles, fewer if some cannot reach the
    // canvas.
    const StrokeRun run(f_.mouse_xprev - kSpace, f_.mouse_yprev, p.x - kSpace, p.y, radius, g.canvasWidth(), g.H);
    r.setTarget(f_.srf);
    // Subtracting opaque white takes colour and alpha to 0, so the eraser uncovers what lies
    // behind the canvas instead of painting it white.
    r.setBlend(erasing ? Blend::Subtract : Blend::Normal);
    for (int64_t i = 0; i < run.count(); ++i) r.circle(run.x(i), run.y(i), radius, colour, 1);
    r.setBlend(Blend::Normal);
    r.setTarget(0);
}

void DrawingPad::onDraw() {
    Renderer& r = world().renderer();
    const Pointer& p = world().pointer();
    const PadGeometry g = geometry();
    if (bars_) {
        r.sprite(*bars_, 0, 0, 0, 1, 1, 0, kWhite, 1);
        r.sprite(*bars_, 1, g.W - kSpace, 0, 1, 1, 0, kWhite, 1);
    }
    if (swatch_) {
        const auto& palette = padPalette();
        for (size_t k = 0; k < palette.size(); ++k) {
            // The choice is matched by colour, not by index, so a restored colour that is not in
            // the palette enlarges no swatch.
            const double s = f_.brushcolor == palette[k].colour ? kChosenSwatch : 1;
            r.sprite(*swatch_, static_cast<int>(k), g.swatchX(), g.swatchY(static_cast<int>(k), f_.scroll), s, s, 0,
                     kWhite, 1);
        }
    }
    // Covers the first draw and a surface that has since gone. If creation fails srf is 0, nothing
    // is painted, and the next draw tries again.
    if (!r.surfaceExists(f_.srf)) {
        f_.srf = r.createSurface(static_cast<int>(g.canvasWidth()), static_cast<int>(g.H));
        if (f_.srf != 0) {
            r.setTarget(f_.srf);
            r.clearTarget(kWhite, 0);
            r.setTarget(0);
        }
    }
    // A stroke never joins its press point to where the last one ended.
    if (p.pressed) {
        // With both points equal the run has length 0 and holds a single circle, so a tap leaves a
        // dot.
        f_.mouse_xprev = p.x;
        f_.mouse_yprev = p.y;
    }
    if (f_.srf != 0) {
        if (paints()) paint();
        r.drawSurface(f_.srf, g.canvasLeft(), 0);
    }
    // Updated on every draw, painting or not. A stroke that was held back over an open picker
    // therefore resumes from the last frame's point, without a line across the blocked part.
    f_.mouse_xprev = p.x;
    f_.mouse_yprev = p.y;
    if (icons_) {
        // Subimages by tool: in eraser mode with clicks on this gives 0, 3, 4, 6, and in brush
        // mode 1, 2, 4, 6. Icons and size options come after the canvas, so paint cannot cover
        // them.
        const int chosen[kPadTools] = {f_.erase ? 0 : 1, f_.erase ? 3 : 2, f_.muted ? 5 : 4, 6};
        for (int k = 0; k < kPadTools; ++k) r.sprite(*icons_, chosen[k], g.iconX(), g.iconY(k), 1, 1, 0, kWhite, 1);
    }
    if (sizes_) {
        for (int row : {kBrushRow, kEraserRow}) {
            if (!(row == kBrushRow ? f_.size_open_brush : f_.size_open_eraser)) continue;
            for (int c = 0; c < static_cast<int>(padBrushSizes().size()); ++c)
                r.sprite(*sizes_, c, g.optionX(c), g.iconY(row), 1, 1, 0, kWhite, 1);
        }
    }
}

void DrawingPad::fields(JsonObject& out) const {
    auto list = [](const auto& values, auto number) {
        std::string json = "[";
        for (const auto& v : values) {
            // A length above 1 means something already follows the bracket, so the first value
            // gets no comma and an empty list gives [].
            if (json.size() > 1) json += ',';
            appendNumber(json, number(v));
        }
        return json + "]";
    };
    const std::string colours = list(padPalette(), [](const PaletteColour& c) { return double(c.colour); });
    const std::string sizes = list(padBrushSizes(), [](double s) { return s; });
    out.num("space", f_.space)
        .num("size_open_brush", f_.size_open_brush)
        .num("size_open_eraser", f_.size_open_eraser)
        .num("sw", f_.sw)
        .num("sh", f_.sh)
        .num("move_down", f_.move_down)
        .raw("brushcolors", colours)
        .raw("brushsizes", sizes);
    if (f_.srf != 0)
        out.num("srf", f_.srf);
    else
        out.null("srf");
    out.num("mouse_xprev", f_.mouse_xprev)
        .num("mouse_yprev", f_.mouse_yprev)
        .num("brushsize", f_.brushsize)
        .num("erasersize", f_.erasersize)
        .num("brushcolor", f_.brushcolor)
        .num("erase", f_.erase)
        .num("muted", f_.muted)
        .num("scroll", f_.scroll)
        .num("mouse_start", f_.mouse_start)
        .num("scroll_start", f_.scroll_start)
        .num("mouse_set", f_.mouse_set);
}

// ---- the settings' reset -----------------------------------------------------

void SettingsInitializer::onCreate() { writePadSettings(world(), std::nullopt); }

// ---- members ---------------------------------------------------------------

const std::vector<PadRow>& drawingPads() {
    // DrawingPad keeps a reference to its row, so the table is static and outlives the pads.
    static const std::vector<PadRow> rows = {
        {"obj_notepad", "spr_sidebars", "spr_colours", "spr_iconsleft", "spr_brushsizes"}};
    return rows;
}

const std::vector<SettingsInitializerRow>& settingsInitializers() {
    static const std::vector<SettingsInitializerRow> rows = {{"obj_settings"}};
    return rows;
}

const std::vector<DepthRow>& colouringItems() {
    // Depth -10 puts these in front of the pad, which sits at -5.
    static const std::vector<DepthRow> rows = {{"obj_coloring_items_1", -10}};
    return rows;
}

void registerPadKinds(KindRegistry& reg) {
    addMembers<DrawingPad>(reg, drawingPads());
    addMembers<SettingsInitializer>(reg, settingsInitializers());
    registerDepthSprites(reg, colouringItems());
}

}  // namespace mc::pad
