#include "runtime/sdl/damage.h"

namespace mc::sdl {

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

// Pairs are the common start and end, and the middle call by call where it
// kept its length.
void damage(const std::vector<Placed>& a, const std::vector<Placed>& b, std::vector<PixelRect>& out) {
    auto pair = [&](const Placed& x, const Placed& y) {
        if (!x.same(y)) return false;
        if (!y.change.empty()) out.push_back(y.change);
        return true;
    };
    const size_t n = a.size(), m = b.size();
    size_t head = 0, tail = 0;
    while (head < n && head < m && pair(a[head], b[head])) ++head;
    while (tail < n - head && tail < m - head && pair(a[n - 1 - tail], b[m - 1 - tail])) ++tail;
    if (n == m) {
        for (size_t i = head; i < n - tail; ++i)
            if (!pair(a[i], b[i])) out.push_back(a[i].bounds), out.push_back(b[i].bounds);
        return;
    }
    for (size_t i = head; i < n - tail; ++i) out.push_back(a[i].bounds);
    for (size_t j = head; j < m - tail; ++j) out.push_back(b[j].bounds);
}

}  // namespace mc::sdl
