// The one rule of every drag-to-shadow worksheet (DragToMatch): a pressed
// piece follows the pointer with its origin under it; at every release
// anywhere every piece lets go and tests its origin against the boxes of its
// target kind; a match removes the piece and every item of that kind; and
// the piece that finds nothing of its completion list left creates the
// advance item where it stands.
//
// A piece made while a release is being delivered (the next shape of a
// chain) does not handle that release: the runtime delivers a pointer event
// to the items there when it began. It takes part from the next release on.
//
// A drag type is one DragType row (depth, what press, release and match add,
// completion list, advance kind); its members are DragPieceRow rows (kind,
// type, target, sound). Another worksheet adds its pieces by giving its own
// rows to registerDragPieces.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/talking.h"
#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::kit {

using namespace mc::rt;

// The steps a type adds to the rule, run in the order listed.
enum class DragAction {
    StopAll,  // stops all sounds
    Speak,    // plays the member's sound at priority 0, no loop
    Swell,    // grows both scales by the type's swell
    Unswell,  // back to the scale the piece was created with
    Fill,     // creates the member's filled kind at its fixed place, depth 0
};

struct DragType {
    const char* name;
    std::optional<double> depth;      // set when a piece is created; none: as placed
    std::vector<DragAction> press;    // after grabbing
    std::vector<DragAction> release;  // after letting go, before the test
    std::vector<DragAction> match;    // after the two removals
    double swell = 0;
    // The kinds that keep the screen open: while any exists, no advance.
    std::vector<std::string> completion;
    bool completionIsOwnKind = false;  // the piece's own kind alone, in place of the list
    std::string advance;               // created at the piece, depth 0, when none is left
};

struct DragPieceRow {
    std::string kind;
    const DragType* type;
    std::string target;  // the kind whose box a drop must hit
    std::string sound;   // what Speak plays
    // For Fill: what the match leaves and where, whatever the target's place.
    std::string filled = {};
    double fillX = 0, fillY = 0;
};

class DragToMatch : public Item {
public:
    explicit DragToMatch(const DragPieceRow& row) : row_(row), swell_{row.type->swell} {}

    void onCreate() override;
    void onStep() override;
    void onPress() override;
    void onGlobalRelease() override;
    void fields(JsonObject& out) const override;

    const DragPieceRow& row() const { return row_; }
    bool grabbed() const { return grab_; }
    // The start position: where the screen placed it or where it was made.
    double homeX() const { return xstart; }
    double homeY() const { return ystart; }

private:
    void perform(const std::vector<DragAction>& actions);
    bool anyLeft() const;

    const DragPieceRow& row_;
    PressSwell swell_;
    bool grab_ = false;
};

void registerDragPieces(KindRegistry& reg, const std::vector<DragPieceRow>& rows);

}  // namespace mc::kit
