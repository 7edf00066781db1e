/*
 * Works out what a frame's draw commands cover on the screen, and where two frames differ, so that
 * the page can draw again only there. placeCall turns a command into a PageCall with its bounds.
 * For a surface, setUploaded sets the bounds and later, once the upload is known, the changed part
 * too. pageDamage then compares two frames' lists and returns a few rectangles inside the screen.
 * Bounds lean towards too large, because one that is too small would leave old pixels on the
 * canvas.
 */
#include "runtime/web/page_damage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/sdl/frame_damage.h"
#include "runtime/sdl/rects.h"
#include "runtime/tables.h"

namespace mc::web {

using namespace mc::rt;

namespace {

// More rectangles than this cost the page more than the one around them.
constexpr size_t kMostAreas = 8;
// Beyond this nothing reaches the screen; the page also leaves out what is not finite.
constexpr double kFar = 1e6;

// Every pixel the box may touch: whole pixels around it and one more for
// the edges' smoothing. Anything not finite may go anywhere.
PixelRect around(double x0, double y0, double x1, double y1) {
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) return kScreen;
    auto at = [](double v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
    // The clamp comes before the cast because converting a double outside int's range is
    // undefined. A box from 10.2 to 20.5 across gives left 9 and right 22.
    return {at(std::floor(x0)) - 1, at(std::floor(y0)) - 1, at(std::ceil(x1)) + 1, at(std::ceil(y1)) + 1};
}

PixelRect spriteBounds(const PageCall& c) {
    const auto& s = *static_cast<const SpriteDef*>(c.def);
    // Written as !(v > 0) so that a NaN size or alpha counts as nothing drawn. A negative scale
    // passes, since it mirrors the sprite.
    if (!(s.width > 0 && s.height > 0) || c.xs == 0 || c.ys == 0 || !(c.alpha > 0)) return {};
    // As the page draws it: moved to (x, y), turned, scaled, the origin at 0.
    const double t = -c.angle * std::numbers::pi / 180, cs = std::cos(t), sn = std::sin(t);
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    // Bit 0 of the corner picks the right edge, bit 1 the bottom one. Turning or mirroring can
    // bring any corner to any side, so all four are measured.
    for (int corner = 0; corner < 4; ++corner) {
        const double u = ((corner & 1) ? s.width - s.xorigin : -s.xorigin) * c.xs;
        const double v = ((corner & 2) ? s.height - s.yorigin : -s.yorigin) * c.ys;
        const double x = c.x + u * cs - v * sn, y = c.y + u * sn + v * cs;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    return around(x0, y0, x1, y1);
}

}  // namespace

// Compares only the fields the page uses for that op. A new field that alters pixels must be
// compared here too, or its change would not be drawn. NaN is unequal to itself, so such a call
// counts as changed.
bool PageCall::same(const PageCall& o) const {
    if (op != o.op) return false;
    switch (op) {
        case DrawCmd::Op::Sprite:
            return def == o.def && a == o.a && x == o.x && y == o.y && xs == o.xs && ys == o.ys && angle == o.angle &&
                   colour == o.colour && alpha == o.alpha && subtract == o.subtract;
        case DrawCmd::Op::Text:
            return def == o.def && text == o.text && a == o.a && b == o.b && x == o.x && y == o.y &&
                   colour == o.colour && alpha == o.alpha;
        case DrawCmd::Op::Circle:
            return x == o.x && y == o.y && xs == o.xs && colour == o.colour && alpha == o.alpha &&
                   subtract == o.subtract;
        case DrawCmd::Op::Clear: return colour == o.colour && alpha == o.alpha;
        case DrawCmd::Op::Surface: return serial == o.serial && x == o.x && y == o.y;  // its upload is its change
        // The renderer keeps blend commands out of these lists; each call carries the mode as its
        // subtract flag.
        case DrawCmd::Op::Blend: return false;
    }
    return false;
}

PageCall placeCall(const DrawCmd& c, bool subtract) {
    PageCall p;
    p.op = c.op;
    p.def = c.def;
    p.a = c.a, p.b = c.b;
    p.x = c.x, p.y = c.y, p.xs = c.xs, p.ys = c.ys, p.angle = c.angle, p.alpha = c.alpha;
    p.colour = c.colour;
    p.subtract = subtract;
    switch (c.op) {
        case DrawCmd::Op::Sprite: p.bounds = spriteBounds(p); break;
        case DrawCmd::Op::Text:
            p.text = c.text;
            if (!c.text.empty() && c.alpha > 0) p.bounds = kScreen;
            break;
        case DrawCmd::Op::Circle:
            if (c.xs > 0) p.bounds = around(c.x - c.xs, c.y - c.xs, c.x + c.xs, c.y + c.xs);
            break;
        case DrawCmd::Op::Clear: p.bounds = kScreen; break;
        case DrawCmd::Op::Surface:
            if (c.canvas) {
                p.serial = c.canvas->serial();
                // Nothing is uploaded yet, so the change starts empty; the renderer calls
                // setUploaded again with the real rectangle.
                setUploaded(p, c.canvas->width(), c.canvas->height(), {});
            }
            break;
        case DrawCmd::Op::Blend: break;
    }
    return p;
}

// Shifts the upload from the surface's pixels to the screen. With the surface at (100, 50), an
// upload of 0, 0, 10, 10 gives a change of 99, 49, 111, 61.
void setUploaded(PageCall& call, int width, int height, const PixelRect& uploaded) {
    call.bounds = around(call.x, call.y, call.x + width, call.y + height);
    call.change = uploaded.empty() ? PixelRect{}
                                   : around(call.x + uploaded.left, call.y + uploaded.top, call.x + uploaded.right,
                                            call.y + uploaded.bottom);
}

std::vector<PixelRect> pageDamage(const std::vector<PageCall>& before, const std::vector<PageCall>& now) {
    std::vector<PixelRect> areas;
    sdl::pairedDamage(before, now, areas);
    // Clipping comes first, so that areas wholly off the screen turn empty and are dropped before
    // the merge counts them.
    for (auto& r : areas) r = sdl::meet(r, kScreen);
    std::erase_if(areas, [](const PixelRect& r) { return r.empty(); });
    sdl::mergeAreas(areas, kMostAreas);
    return areas;
}

}  // namespace mc::web
