// What a child touches on a screen: each such item at least 160 x 160,
// wholly on the screen and clear of every other one, except where the
// screen's own layout places it otherwise (the allowances in touch.cpp).
// The check of every screen and the sheets' own checks share it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/world.h"
#include "tests/support/harness.h"

namespace mc::test {

using namespace mc::rt;

inline constexpr double kFinger = 160;

// Whether a touch reaches the item and does something: its box can be hit
// and its type answers a press or a release. A type no rule knows fails the
// test that asks, so that a new type is looked at once.
bool answersTouch(const Item& it);
// Whether the item is drawn with a box: what a child sees. The sheets whose
// cards must stand clear of what is touched look at these.
bool drawnWithABox(const Item& it);
using Which = std::function<bool(const Item&)>;

// Where the layout rules are let off, by screen and kind. A name ending in
// '*' is a prefix; "" matches anything.
struct TouchAllowance {
    enum class What { Small, Overlap, OffScreen };
    What what;
    const char* screen;
    const char* kind;
    const char* other;  // the second kind, for Overlap
    const char* why;
};
const std::vector<TouchAllowance>& touchAllowances();
bool allowed(TouchAllowance::What what, const std::string& screen, const std::string& kind,
             const std::string& other = "");

// One fault of the layout, as a line a person can read.
struct TouchFault {
    std::string screen, kind, what;
    bool operator<(const TouchFault& o) const {
        return std::tie(screen, kind, what) < std::tie(o.screen, o.kind, o.what);
    }
};
std::ostream& operator<<(std::ostream& out, const TouchFault& f);

// The faults of the current screen now: of the items `which` picks, one
// partly off the screen or over another; of those a touch reaches, one
// smaller than 160 x 160.
std::vector<TouchFault> layoutFaults(const World& w, const std::string& screen, Which which = answersTouch);
// Fails the test for every fault now, and returns the items a touch reaches.
std::vector<const Item*> expectTouchLayout(const World& w, const std::string& screen, Which which = answersTouch);

// Balloons float, letters bob and expression cards shake for as long as the
// screen lasts: the faults of every look, each few frames through a whole
// float. `look` sees the world at each look too. Stops early if the screen
// moves on.
std::set<TouchFault> layoutFaultsThroughAFloat(Harness& h, const std::string& screen, Which which = answersTouch,
                                               const std::function<void(const World&)>& look = {});
void expectLayoutThroughAFloat(Harness& h, const std::string& screen, Which which = answersTouch);

// Opens the screen and runs it until it has settled: for a second no item
// has come or gone, no scale has changed and no timer has been running (the
// delayed layouts, the pop-in reveals and the first speech are done), or
// until the screen moved on by itself, in which case it is opened again and
// run to its last frame before it left (*movedOn says so). Returns the
// frames it ran, kSettleLimit at most.
inline constexpr int kSettleLimit = 3000;
int openSettled(Harness& h, const std::string& screen, bool* movedOn = nullptr);

}  // namespace mc::test
