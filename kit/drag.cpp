#include "kit/drag.h"

#include "runtime/world.h"

namespace mc::kit {

void DragToMatch::onCreate() {
    if (row_.type->depth) depth = *row_.type->depth;
    swell_.keep(*this);
    grab_ = false;
}

void DragToMatch::onStep() {
    // No offset and no easing: a held piece puts its origin under the pointer.
    if (grab_) {
        x = world().pointer().x;
        y = world().pointer().y;
    } else {
        x = xstart;
        y = ystart;
    }
}

void DragToMatch::onPress() {
    grab_ = true;
    perform(row_.type->press);
}

void DragToMatch::onGlobalRelease() {
    grab_ = false;
    perform(row_.type->release);
    // Tested where the last step put the piece, not where the pointer is now.
    if (world().pointInKind(row_.target, x, y)) {
        World& w = world();
        w.destroy(*this);
        w.destroyKind(row_.target);
        perform(row_.type->match);
    }
    // Also after a miss; items removed so far in this release no longer count.
    if (!anyLeft()) world().create(row_.type->advance, x, y, 0);
}

bool DragToMatch::anyLeft() const {
    if (row_.type->completionIsOwnKind) return world().exists(row_.kind);
    for (const std::string& k : row_.type->completion)
        if (world().exists(k)) return true;
    return false;
}

void DragToMatch::perform(const std::vector<DragAction>& actions) {
    for (DragAction a : actions) {
        switch (a) {
            case DragAction::StopAll: world().stopAll(); break;
            case DragAction::Speak: world().play(row_.sound, 0, false); break;
            case DragAction::Swell: swell_.press(*this); break;
            case DragAction::Unswell: swell_.restore(*this); break;
            case DragAction::Fill: world().create(row_.filled, row_.fillX, row_.fillY, 0); break;
        }
    }
}

void DragToMatch::fields(JsonObject& out) const { out.num("grab", grab_ ? 1 : 0); }

void registerDragPieces(KindRegistry& reg, const std::vector<DragPieceRow>& rows) {
    addMembers<DragToMatch>(reg, rows);
}

}  // namespace mc::kit
