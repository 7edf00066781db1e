// How a finished worksheet moves on within its set: the last screen of the
// set opens its first, any other screen the next in screen order
// (WrapAdvance); and the item that does so a fixed time after a sheet is
// solved (WorksheetAdvanceTimer). Used by the matching, sequence and quiz
// worksheets.
#pragma once

#include <string>
#include <vector>

#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::rt {
class World;
}  // namespace mc::rt

namespace mc::kit {

using namespace mc::rt;

// A set of screens that follow each other in screen order.
struct WrapPair {
    std::string last;
    std::string first;
};

// Tests the pairs in order; the first whose last screen is showing opens
// its first screen, else the next screen in screen order opens.
void wrapAdvance(World& world, const std::vector<WrapPair>& pairs);

struct AdvanceTimerRow {
    std::string kind;
    int delay;  // frames from creation to the move
    std::vector<WrapPair> wraps;
    // Played at priority 0 when created, for the advances that cheer (the
    // shape sheet's ShapeShadowAdvance); "" for the silent ones.
    std::string cheer = {};
};

class WorksheetAdvanceTimer : public Item {
public:
    explicit WorksheetAdvanceTimer(const AdvanceTimerRow& row) : row_(row) {}
    void onCreate() override;
    void onTimer(int n) override;

private:
    const AdvanceTimerRow& row_;
};

// The advance items of the letter, phonics, letter shadow and add and
// subtract sheets and of the alphabet sequence.
const std::vector<AdvanceTimerRow>& worksheetAdvanceTimers();
void registerWorksheetAdvances(KindRegistry& reg);

}  // namespace mc::kit
