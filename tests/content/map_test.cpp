// Walks the whole screen map: kinds, sprites, sounds, targets and reachability.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "app/buttons.h"
#include "content/content.h"
#include "tests/support/harness.h"

namespace mc::test {

using namespace mc::app;
using namespace mc::content;
namespace {

// Qualified inside, as a bare app() would call itself.
const Content& app() { return content::app(); }

// Keyed by kind for quick lookup. Were a kind listed twice, the later row would stand.
std::map<std::string, const ButtonRow*> buttonsByKind() {
    std::map<std::string, const ButtonRow*> out;
    for (const ButtonRow* r : allButtons()) out[r->kind] = r;
    return out;
}

TEST(ContentMap, ScreenNamesAreUniqueAndTheTitleComesFirst) {
    std::set<std::string> seen;
    for (const auto& s : app().screens) EXPECT_TRUE(seen.insert(s.name).second) << "twice: " << s.name;
    // Stops the test before the two reads below could run past the end of the list.
    ASSERT_GE(app().screens.size(), 2u);
    EXPECT_EQ(app().screens[0].name, "rm_title");
    EXPECT_EQ(app().screens[1].name, "rm_Main_Menu");
}

// Passes when the list of conflicts is empty; otherwise each entry is reported as a failure of its
// own.
TEST(ContentMap, SectionsAgreeOnTheRowsTheyShare) {
    for (const auto& c : content::conflicts()) ADD_FAILURE() << "two different rows for " << c;
}

// Links are ways between screens that no button's target spells out, and the reachability test
// below follows them, so both ends must be real names.
TEST(ContentMap, LinksJoinScreensThatExist) {
    std::set<std::string> names;
    for (const auto& s : app().screens) names.insert(s.name);
    for (const auto& [from, to] : app().links) {
        EXPECT_TRUE(names.count(from)) << from << " -> " << to;
        EXPECT_TRUE(names.count(to)) << from << " -> " << to;
    }
}

TEST(ContentMap, EveryPlacedKindIsRegisteredWithASprite) {
    for (const auto& s : app().screens) {
        for (const auto& p : s.items) {
            const KindDef* k = app().kinds.find(p.kind);
            ASSERT_NE(k, nullptr) << p.kind << " on " << s.name;
            // A kind that names no sprite is drawn with the one that bears its own name.
            const SpriteDef* sp = app().sprites.find(k->sprite.empty() ? k->name : k->sprite);
            // An empty box is for the items nothing draws or touches (the ads).
            ASSERT_NE(sp, nullptr) << "no sprite for " << p.kind;
            EXPECT_TRUE(sp->width >= 0 && sp->height >= 0) << p.kind;
        }
    }
}

TEST(ContentMap, EveryButtonTargetExists) {
    for (const ButtonRow* r : allButtons()) {
        // Only this action reads the target, so the field is not checked for others.
        if (r->type->action != ButtonAction::OpenScreen) continue;
        const bool exists = std::any_of(app().screens.begin(), app().screens.end(),
                                        [&](const ScreenDef& s) { return s.name == r->target; });
        EXPECT_TRUE(exists) << r->kind << " -> " << r->target;
    }
}

TEST(ContentMap, ButtonsAChildMustTouchAreLargeEnough) {
    const auto buttons = buttonsByKind();
    for (const auto& s : app().screens)
        for (const auto& p : s.items) {
            if (!buttons.count(p.kind)) continue;
            const SpriteDef* sp = app().sprites.find(p.kind);
            ASSERT_NE(sp, nullptr);
            // The size that counts is the one on screen: a sprite 200 wide placed at scale 0.8
            // gives 160 and just passes.
            EXPECT_GE(sp->width * p.xscale, 160) << p.kind << " on " << s.name;
            EXPECT_GE(sp->height * p.yscale, 160) << p.kind << " on " << s.name;
        }
}

// Works out the ways from the tables alone, without running the app, following links and every
// button action that changes the screen.
TEST(ContentMap, EveryScreenIsReachableFromTheMainMenu) {
    const auto buttons = buttonsByKind();
    std::map<std::string, int> index;
    // Positions are needed because next and previous go by the order of the list.
    for (size_t i = 0; i < app().screens.size(); ++i) index[app().screens[i].name] = static_cast<int>(i);
    std::set<std::string> seen = {"rm_Main_Menu"};
    std::deque<std::string> todo = {"rm_Main_Menu"};
    // Queues a screen once. Names that belong to no screen are dropped, which covers a letter step
    // past a or z.
    auto reach = [&](const std::string& name) {
        if (index.count(name) && seen.insert(name).second) todo.push_back(name);
    };
    // A multimap, since one screen may have several links leading out.
    std::multimap<std::string, std::string> links(app().links.begin(), app().links.end());
    while (!todo.empty()) {
        const std::string at = todo.front();
        todo.pop_front();
        const int i = index[at];
        for (auto [l, end] = links.equal_range(at); l != end; ++l) reach(l->second);
        for (const auto& p : app().screens[static_cast<size_t>(i)].items) {
            auto b = buttons.find(p.kind);
            if (b == buttons.end()) continue;
            switch (b->second->type->action) {
                case ButtonAction::OpenScreen: reach(b->second->target); break;
                // The neighbour in the content's list is the next page, so moving or inserting a
                // screen changes where paging leads. The last screen has no next and the first no
                // previous.
                case ButtonAction::NextScreen:
                    if (i + 1 < static_cast<int>(app().screens.size()))
                        reach(app().screens[static_cast<size_t>(i + 1)].name);
                    break;
                case ButtonAction::PreviousScreen:
                    if (i > 0) reach(app().screens[static_cast<size_t>(i - 1)].name);
                    break;
                case ButtonAction::LetterStep: reach(letterStepTarget(at, b->second->step)); break;
                // The remaining actions open no screen and add nothing to the map.
                default: break;
            }
        }
    }
    for (const auto& s : app().screens) {
        if (s.name == "rm_title") continue;  // opens by itself at start-up
        EXPECT_TRUE(seen.count(s.name)) << s.name << " cannot be reached from rm_Main_Menu";
    }
}

// Taps one item of each kind on every screen and then searches the trace for complaints about
// names.
TEST(ContentMap, EveryScreenRunsAndAnswersTouchesWithoutUnknownNames) {
    for (const auto& s : app().screens) {
        SCOPED_TRACE(s.name);
        Harness h(app());
        h.run("goto " + s.name + "\nframes 40");
        // The names are copied first, since a tap can remove items or change the screen while the
        // loop runs.
        std::vector<std::string> kinds;
        for (const auto& it : h.world().items())
            if (it->alive()) kinds.push_back(it->kindName());
        for (const auto& k : kinds) {
            // Once a tapped button has opened another screen, the remaining kinds belong to a
            // screen that is gone.
            if (h.world().screenName() != s.name) break;
            // An earlier tap may have removed the last item of this kind.
            if (!h.world().firstExact(k)) continue;
            h.run("tap " + k + "\nframes 3");
        }
        // Three frames after a tap are too few for a button to act, so this lets the last one
        // finish its wait and open its screen before the trace is searched.
        h.frames(30);
        for (const char* bad :
             {"unknown sound", "unknown kind", "places unknown kind", "no sprite", "has no behaviour"})
            EXPECT_TRUE(h.grep({bad}).empty()) << h.grep({bad}).front();
    }
}

}  // namespace
}  // namespace mc::test
