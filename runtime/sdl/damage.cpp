/*
 * Decides whether two placed calls leave the same pixels, and hands two frames' lists to
 * pairedDamage.
 */
#include "runtime/sdl/damage.h"

namespace mc::sdl {

// Compares only the fields that matter to the kind of call, so two circles differing in angle are
// the same. This is not plain equality: a Blend is not the same even as itself.
bool Placed::same(const Placed& o) const {
    if (op != o.op || id != o.id || !(dst == o.dst) || mode != o.mode) return false;
    switch (op) {
        case DrawCmd::Op::Sprite:
            return colour == o.colour && alpha == o.alpha && angle == o.angle && flip == o.flip && x == o.x &&
                   y == o.y && stretched == o.stretched;
        case DrawCmd::Op::Circle:
            return colour == o.colour && alpha == o.alpha && x == o.x && y == o.y && radius == o.radius;
        case DrawCmd::Op::Text:
        case DrawCmd::Op::Clear: return colour == o.colour && alpha == o.alpha;
        case DrawCmd::Op::Surface: return true;  // its pixels' change is its change
        case DrawCmd::Op::Blend: return false;
    }
    return false;
}

void damage(const std::vector<Placed>& a, const std::vector<Placed>& b, std::vector<PixelRect>& out) {
    pairedDamage(a, b, out);
}

}  // namespace mc::sdl
