// Every screen as a child meets it once it has settled: what a touch reaches
// is large, on the screen and apart, and some way leads back to the menus.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/buttons.h"
#include "content/content.h"
#include "tests/support/harness.h"
#include "tests/support/touch.h"
#include "tests/support/ways.h"

namespace mc::test {

using namespace mc::app;
using namespace mc::content;
namespace {

const Content& app() { return content::app(); }

// Stands among screen names in Seen::ways, so it must never equal one.
constexpr const char* kByItself = "(moves on by itself)";

// What a settled screen shows and where its ways lead.
struct Seen {
    std::set<TouchFault> faults;
    std::set<std::string> ways;  // screens a touch or an advance opens, or kByItself
    int settledAt = 0;
};

// Null for a kind that is no button; seenScreens relies on that to pick the buttons out of all the
// items.
const ButtonRow* buttonRow(const std::string& kind) {
    static const std::map<std::string, const ButtonRow*> rows = [] {
        std::map<std::string, const ButtonRow*> out;
        for (const ButtonRow* r : allButtons()) out[r->kind] = r;
        return out;
    }();
    auto it = rows.find(kind);
    return it == rows.end() ? nullptr : it->second;
}

// An empty result means the button opens no screen: "next" on the last screen, "previous" on the
// first, or an action not listed here. The screen must be one of the app's, since its neighbours
// are found by its place in the list.
std::string wayOf(const ButtonRow& row, const std::string& screen) {
    const auto& screens = app().screens;
    int i = 0;
    while (i < static_cast<int>(screens.size()) && screens[static_cast<size_t>(i)].name != screen) ++i;
    switch (row.type->action) {
        case ButtonAction::OpenScreen: return row.target;
        case ButtonAction::NextScreen:
            return i + 1 < static_cast<int>(screens.size()) ? screens[static_cast<size_t>(i + 1)].name : "";
        case ButtonAction::PreviousScreen: return i > 0 ? screens[static_cast<size_t>(i - 1)].name : "";
        case ButtonAction::LetterStep: return letterStepTarget(screen, row.step);
        default: return "";
    }
}

// Opens every screen on one harness and keeps the result, because the tests below read the same
// facts and settling a screen can take many frames.
const std::map<std::string, Seen>& seenScreens() {
    static const std::map<std::string, Seen> all = [] {
        std::map<std::string, Seen> out;
        // A multimap, since one screen may have several links and each is a way out.
        std::multimap<std::string, std::string> links(app().links.begin(), app().links.end());
        Harness h(app());
        for (const auto& s : app().screens) {
            Seen& seen = out[s.name];
            bool movedOn = false;
            seen.settledAt = openSettled(h, s.name, &movedOn);
            if (movedOn) seen.ways.insert(kByItself);
            for (auto [l, end] = links.equal_range(s.name); l != end; ++l) seen.ways.insert(l->second);
            // The buttons a child sees, placed or made by an item.
            auto ways = [&](const World& w) {
                for (const auto& it : w.items())
                    if (const ButtonRow* row = it->alive() ? buttonRow(it->kindName()) : nullptr) {
                        const std::string to = wayOf(*row, s.name);
                        // A target that the content does not hold is dropped, so it cannot count
                        // as a way back.
                        if (!to.empty() && w.screenExists(to)) seen.ways.insert(to);
                    }
            };
            // A screen that moves on by itself stands just before its change here. Running it
            // through a float would carry it onto the next screen and count that one's faults as
            // its own, so only the present frame is checked.
            if (movedOn) {
                ways(h.world());
                for (const auto& f : layoutFaults(h.world(), s.name)) seen.faults.insert(f);
            } else {
                seen.faults = layoutFaultsThroughAFloat(h, s.name, answersTouch, ways);
            }
        }
        return out;
    }();
    return all;
}

TEST(AllScreens, WhatAChildTouchesIsLargeOnTheScreenAndApart) {
    for (const auto& [screen, seen] : seenScreens())
        for (const auto& f : seen.faults) ADD_FAILURE() << f;
    std::cout << "checked " << seenScreens().size() << " screens\n";
}

TEST(AllScreens, EveryScreenSettles) {
    for (const auto& [screen, seen] : seenScreens())
        EXPECT_LT(seen.settledAt, kSettleLimit) << screen << " is still changing after " << seen.settledAt << " frames";
}

TEST(AllScreens, EveryScreenHasAWayBackToTheMainMenu) {
    std::map<std::string, std::set<std::string>> ways;
    for (const auto& [screen, seen] : seenScreens()) ways[screen] = seen.ways;
    // Holds the screens from which some chain of ways ends at the main menu: if A leads to B and B
    // to the menu, both are in.
    const auto back = leadingTo(ways, "rm_Main_Menu");
    for (const auto& [screen, seen] : seenScreens()) {
        // The marker names no screen, so there is no chain to follow from it.
        if (seen.ways.count(kByItself)) continue;  // the title
        EXPECT_TRUE(back.count(screen)) << screen << " has no way back to the main menu";
    }
}

}  // namespace
}  // namespace mc::test
