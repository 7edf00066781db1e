/*
 * Bridges a slot's removal and its replacement: the slot's position goes into the create call, and
 * the new item's onCreate sets scale before sound, each only if its row has one.
 */
#include "kit/shadow.h"

#include "runtime/world.h"

namespace mc::kit {

void fillOnDestroy(const Item& slot, std::string_view filledKind) {
    slot.world().create(filledKind, slot.x, slot.y, 0);
}

void FilledPiece::onCreate() {
    if (row_.scale) xscale = yscale = *row_.scale;
    if (!row_.sound.empty()) world().play(row_.sound, 0, false);
}

void registerShadowSlots(KindRegistry& reg, const std::vector<ShadowSlotRow>& rows) {
    addMembers<ShadowSlot>(reg, rows);
}

void registerFilledPieces(KindRegistry& reg, const std::vector<FilledPieceRow>& rows) {
    addMembers<FilledPiece>(reg, rows);
}

}  // namespace mc::kit
