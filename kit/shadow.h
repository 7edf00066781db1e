// The targets and filled items of the matching worksheets: a silhouette that,
// when a match removes it, leaves its filled item in its place
// (FillOnDestroy), and a filled item that says one sound when it appears.
// Used by the matching, sequence and number shadow worksheets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::kit {

using namespace mc::rt;

// Creates the filled kind at the slot's own position, depth 0. Only a
// removal during a screen runs it: leaving a screen fills nothing.
void fillOnDestroy(const Item& slot, std::string_view filledKind);

struct ShadowSlotRow {
    std::string kind;
    std::string filled;
};

class ShadowSlot : public Item {
public:
    explicit ShadowSlot(const ShadowSlotRow& row) : row_(row) {}
    void onDestroy() override { fillOnDestroy(*this, row_.filled); }

private:
    const ShadowSlotRow& row_;
};

// A filled kind's sound ("" for none: created, drawn and left until its
// screen ends) and the scale it takes first, whatever the slot's scale.
struct FilledPieceRow {
    std::string kind;
    std::string sound;
    std::optional<double> scale = {};
};

class FilledPiece : public Item {
public:
    explicit FilledPiece(const FilledPieceRow& row) : row_(row) {}
    void onCreate() override;

private:
    const FilledPieceRow& row_;
};

void registerShadowSlots(KindRegistry& reg, const std::vector<ShadowSlotRow>& rows);
void registerFilledPieces(KindRegistry& reg, const std::vector<FilledPieceRow>& rows);

}  // namespace mc::kit
