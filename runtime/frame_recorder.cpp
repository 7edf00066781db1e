/*
 * Collects a frame's screen drawing in now_ and keeps the finished frame in last_. Circles and
 * clears are first offered to surfaces_ and recorded only if it does not take them; pictures, text
 * and surfaces are dropped when surfaces_ refuses them. beginFrame has to come before the drawing
 * calls, as it empties the list and notes the starting blend.
 */
#include "runtime/frame_recorder.h"

namespace mc::rt {

void FrameRecorder::record(DrawCmd c) { now_.cmds.push_back(std::move(c)); }

void FrameRecorder::beginFrame() {
    now_.cmds.clear();
    now_.blend = surfaces_.blend();
}

bool FrameRecorder::finishFrame(bool compare) {
    // The comparison must come before the swap, which replaces last_. Swapping instead of copying
    // lets the two lists trade their storage from frame to frame.
    const bool same = compare && now_ == last_;
    last_.blend = now_.blend;
    last_.cmds.swap(now_.cmds);
    now_.cmds.clear();
    return same;
}

void FrameRecorder::sprite(const SpriteDef& s, int subimage, double x, double y, double xs, double ys, double angle,
                           uint32_t colour, double alpha) {
    if (surfaces_.refuseOffScreen("pictures")) return;
    DrawCmd c{DrawCmd::Op::Sprite, &s, subimage};
    c.x = x, c.y = y, c.xs = xs, c.ys = ys, c.angle = angle, c.colour = colour, c.alpha = alpha;
    record(std::move(c));
}

void FrameRecorder::text(const FontDef& font, std::string_view text, double x, double y, HAlign h, VAlign v,
                         uint32_t colour, double alpha) {
    if (surfaces_.refuseOffScreen("text")) return;
    DrawCmd c{DrawCmd::Op::Text, &font, static_cast<int>(h), static_cast<int>(v)};
    c.x = x, c.y = y, c.colour = colour, c.alpha = alpha, c.text = std::string(text);
    record(std::move(c));
}

void FrameRecorder::circle(double x, double y, double radius, uint32_t colour, double alpha) {
    if (surfaces_.circle(x, y, radius, colour, alpha)) return;
    DrawCmd c{DrawCmd::Op::Circle};
    c.x = x, c.y = y, c.xs = radius, c.colour = colour, c.alpha = alpha;
    record(std::move(c));
}

void FrameRecorder::clearTarget(uint32_t colour, double alpha) {
    if (surfaces_.clear(colour, alpha)) return;
    DrawCmd c{DrawCmd::Op::Clear};
    c.colour = colour, c.alpha = alpha;
    record(std::move(c));
}

void FrameRecorder::drawSurface(int surface, double x, double y) {
    if (surfaces_.refuseOffScreen("surfaces")) return;
    std::shared_ptr<Canvas> canvas = surfaces_.get(surface);
    if (!canvas) return;
    DrawCmd c{DrawCmd::Op::Surface};
    // The version is read before the pointer is moved into the command, since canvas is null
    // afterwards.
    c.x = x, c.y = y, c.version = canvas->version();
    c.canvas = std::move(canvas);
    record(std::move(c));
}

void FrameRecorder::setBlend(Blend blend) {
    // Both are told: surfaces_ holds the mode that beginFrame reads back, and the list carries the
    // change at its place among the screen calls.
    surfaces_.setBlend(blend);
    record(DrawCmd{DrawCmd::Op::Blend, nullptr, static_cast<int>(blend)});
}

}  // namespace mc::rt
