// The app's own ad items: one set-up for the whole run, and triggers placed
// the way an app for small children must place them.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/buttons.h"
#include "content/content.h"
#include "tests/support/harness.h"

namespace mc::test {

using namespace mc::app;
using namespace mc::content;
namespace {

// The using directives bring both the namespace mc::app and the function content::app() into
// reach, which would make a plain app ambiguous. This local function is found first and hides
// both.
const Content& app() { return content::app(); }

// obj_hide_banner is left out because it takes an ad down: it counts as a trigger for the menu
// rule but not towards the one ad a screen may show.
const std::set<std::string> kShowing = {"obj_show_int_ad", "obj_load_banner"};
const std::set<std::string> kTriggers = {"obj_show_int_ad", "obj_load_banner", "obj_hide_banner"};

bool holds(const ScreenDef& s, const std::string& kind) {
    for (const auto& p : s.items)
        if (p.kind == kind) return true;
    return false;
}

// The screens a child can open from this one in one step.
std::set<std::string> waysOut(size_t i) {
    // Looks buttons up by kind; this relies on a kind having one row, since a later row would
    // replace an earlier one.
    std::map<std::string, const ButtonRow*> buttons;
    for (const ButtonRow* r : allButtons()) buttons[r->kind] = r;
    const auto& screens = app().screens;
    const ScreenDef& s = screens[i];
    std::set<std::string> out;
    // Links cover the ways out that no placed button reveals, such as a screen that advances by
    // itself. Without them a banner could stay up on a screen this walk misses.
    for (const auto& [from, to] : app().links)
        if (from == s.name) out.insert(to);
    for (const auto& p : s.items) {
        auto b = buttons.find(p.kind);
        if (b == buttons.end()) continue;
        switch (b->second->type->action) {
            case ButtonAction::OpenScreen: out.insert(b->second->target); break;
            case ButtonAction::NextScreen:
                // The last screen has no next one and the first no previous one, so the button
                // adds no way out there.
                if (i + 1 < screens.size()) out.insert(screens[i + 1].name);
                break;
            case ButtonAction::PreviousScreen:
                if (i > 0) out.insert(screens[i - 1].name);
                break;
            // The result goes in unchecked; a name that is no screen then fails the byName check
            // in the banner test.
            case ButtonAction::LetterStep: out.insert(letterStepTarget(s.name, b->second->step)); break;
            // The remaining actions, such as Share and End, open no screen.
            default: break;
        }
    }
    return out;
}

TEST(AdPlacement, OneSetUpOnTheTitleAndTriggersOnlyOnMenus) {
    int controllers = 0;
    for (const auto& s : app().screens) {
        SCOPED_TRACE(s.name);
        int showing = 0;
        for (const auto& p : s.items) {
            if (p.kind == "Obj_AdMob") {
                ++controllers;
                EXPECT_EQ(s.name, "rm_title");
            }
            showing += kShowing.count(p.kind) ? 1 : 0;
            if (kTriggers.count(p.kind)) {
                // An empty item list from menuScreen() is read as "not a menu". The rule covers
                // hiding triggers as well as showing ones.
                EXPECT_FALSE(content::menuScreen(s.name).items.empty()) << p.kind << " outside a menu";
            }
        }
        EXPECT_LE(showing, 1) << "more than one ad on one screen";
    }
    EXPECT_EQ(controllers, 1);
    // No ad at start-up: neither the title nor the menu it opens shows one.
    for (size_t i : {size_t{0}, size_t{1}}) {
        // Screen 0 is the title and screen 1 the main menu, so this also pins their place in the
        // screen order.
        for (const auto& k : kShowing) EXPECT_FALSE(holds(app().screens[i], k)) << app().screens[i].name;
    }
}

TEST(AdPlacement, EveryWayOutOfABannerScreenHidesTheBanner) {
    std::map<std::string, const ScreenDef*> byName;
    for (const auto& s : app().screens) byName[s.name] = &s;
    int banners = 0;
    for (size_t i = 0; i < app().screens.size(); ++i) {
        const ScreenDef& s = app().screens[i];
        if (!holds(s, "obj_load_banner")) continue;
        ++banners;
        const auto out = waysOut(i);
        // With no way out the loop below would check nothing and pass, so an empty set counts as a
        // failure.
        EXPECT_FALSE(out.empty()) << s.name;
        for (const auto& to : out) {
            // Must stop the test here: byName[to] on an unknown name would insert a null pointer,
            // which the next check dereferences.
            ASSERT_TRUE(byName.count(to)) << s.name << " -> " << to;
            // One step is enough. A screen that loads a banner instead of hiding it is itself a
            // banner screen, so the outer loop checks its ways out in turn.
            EXPECT_TRUE(holds(*byName[to], "obj_hide_banner") || holds(*byName[to], "obj_load_banner"))
                << "the banner of " << s.name << " stays up on " << to;
        }
    }
    EXPECT_GT(banners, 0);
}

TEST(AdPlacement, TheSetUpRunsOnceAndItsItemOutlivesEveryScreenChange) {
    Harness h(app(), "android");
    const Item* first = h.world().firstExact("Obj_AdMob");
    ASSERT_NE(first, nullptr);
    // The id is kept because a count of one is not proof enough: a controller destroyed and made
    // again would also count one, but with a new id.
    const int64_t id = first->id();
    // Every screen in order, the title among them three times, and a restart.
    std::string visits;
    for (const auto& s : app().screens) {
        visits += "goto " + s.name + "\n";
        if (s.name == "rm_English_Menu" || s.name == "rm_maths_menu" || s.name == "rm_gs_menu")
            visits += "goto rm_title\n";
    }
    h.run(visits);
    // A restart request takes effect at the end of a frame, hence the single frame after it.
    h.world().requestRestart();
    h.frames(1);
    h.run("goto rm_title\nframes 201");
    ASSERT_EQ(h.world().screenName(), "rm_Main_Menu");
    EXPECT_EQ(h.world().count("Obj_AdMob"), 1);
    ASSERT_NE(h.world().firstExact("Obj_AdMob"), nullptr);
    EXPECT_EQ(h.world().firstExact("Obj_AdMob")->id(), id);
    // The trace has not been cleared since the harness was built, so one match means once in the
    // whole run. The closing quote in the pattern keeps initialise from also matching
    // initialise_banner.
    for (const char* call : {"initialise", "initialise_banner", "initialise_interstitial", "set_child_directed"})
        EXPECT_EQ(h.grep({R"("ev":"ads")", "\"call\":\"" + std::string(call) + "\""}).size(), 1u) << call;
    // The one controller still answers, once.
    h.clear();
    h.run(R"(ad {"type":"AdMob","event":"initialize"})");
    EXPECT_EQ(h.grep({"Admob: "}).size(), 1u);
    EXPECT_EQ(h.grep({R"("call":"load_interstitial")"}).size(), 1u);
}

TEST(AdPlacement, TheAppAsksForItsFirstInterstitialWhenTheClientIsReady) {
    for (const char* os : {"android", "linux"}) {
        SCOPED_TRACE(os);
        Harness h(app(), os);
        const bool android = std::string(os) == "android";
        EXPECT_EQ(h.grep({R"("ev":"ads")"}).size(), android ? 4u : 0u) << "the set-up, before the first frame";
        h.run("frames 201");
        ASSERT_EQ(h.world().screenName(), "rm_Main_Menu");
        EXPECT_TRUE(h.grep({R"("call":"show_interstitial")"}).empty());
        EXPECT_TRUE(h.grep({R"("call":"create_banner")"}).empty());
        h.clear();
        // The two messages make the client request an interstitial and then report it loaded. The
        // 20 frames after the tap cover the button's delay, so the English menu opens and its
        // trigger finds the ad ready.
        h.run(
            "ad {\"type\":\"AdMob\",\"event\":\"initialize\"}\n"
            "ad {\"type\":\"AdMob\",\"event\":\"Interstitial_onAdLoaded\"}\n"
            "tap obj_english\nframes 20");
        ASSERT_EQ(h.world().screenName(), "rm_English_Menu");
        // One request in all: it comes from initialize, and the trigger shows the loaded ad
        // without asking for another.
        EXPECT_EQ(h.grep({R"("call":"load_interstitial")"}).size(), 1u);
        EXPECT_EQ(h.grep({R"("call":"show_interstitial")"}).size(), 1u);
    }
}

}  // namespace
}  // namespace mc::test
