/*
 * Gives a placed item its default drawing, frame timers, kind tests and bounding box, leaning on
 * the kind and sprite definitions it points to and on the world that holds it.
 */
#include "runtime/item.h"

#include <utility>

#include "runtime/kinds.h"
#include "runtime/tables.h"
#include "runtime/world.h"

namespace mc::rt {

void Item::onDraw() {
    if (sprite_) world_->renderer().sprite(*sprite_, imageIndex, x, y, xscale, yscale, angle, blendColour, alpha);
}

void Item::setTimer(int n, int frames) {
    if (n < 0 || n >= kTimers) return;
    timers_[n] = frames > 0 ? frames : -1;
    // Armed before this frame's timers run: they start counting next frame.
    if (world_ && world_->beforeTimers()) heldBack_ |= 1u << n;
}

const std::string& Item::kindName() const { return kind_->name; }

bool Item::isKindOf(const KindDef& k) const {
    for (const KindDef* p = kind_; p; p = p->parentDef)
        if (p == &k) return true;
    return false;
}

Box Item::box() const {
    if (!sprite_) return {};
    double l = x - sprite_->xorigin * xscale;
    double r = x + (sprite_->width - sprite_->xorigin) * xscale;
    double t = y - sprite_->yorigin * yscale;
    double b = y + (sprite_->height - sprite_->yorigin) * yscale;
    // A negative scale mirrors the sprite and turns the edges round. With x 100, width 32, xorigin
    // 8 and xscale -1 the edges come out as 108 and 76, so they are swapped.
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    return {l, t, r, b};
}

void Item::touchKind(const std::string& kind) {
    if (const KindDef* k = world_->content().kinds.find(kind))
        touches_.push_back(k);
    else
        world_->log("touch test with unknown kind " + kind);
}

}  // namespace mc::rt
