// The awareness and science screens as a child meets them: each menu button
// opens the first screen of its run, next and previous page through the run
// in order and stop at its ends, every screen leads back to its menu, and
// everything a child touches is large, on screen and apart from the rest.
#include <gtest/gtest.h>

#include "app/buttons.h"
#include "content/content.h"
#include "lessons/topics/awareness_science.h"
#include "tests/support/harness.h"
#include "tests/support/touch.h"

namespace mc::test {

using namespace mc::app;
using namespace mc::content;
using namespace mc::topics;
namespace {

// Where tapping a button of a screen leads, 20 frames after the release.
std::string tapped(const std::string& screen, const std::string& target) {
    // Starts afresh for every tap, so nothing carries over from one to the next. The tap and 19
    // frames make the 20 a button needs to finish its wiggle and act; with fewer, the old screen
    // would still be showing and its name would come back.
    Harness h(content::app());
    h.run("goto " + screen + "\nframes 1\ntap " + target + "\nframes 19");
    return h.world().screenName();
}

// Covers the menus that open other menus as well: transport, body parts, animals and living things
// each lead to a menu of their own, whose buttons are then checked in the same list.
TEST(ScienceScreens, EveryMenuButtonOpensTheFirstScreenOfItsRun) {
    struct Case {
        const char* menu;
        const char* button;
        const char* first;
    };
    // A wrong button name or target shows up as the wrong screen name. The menu is entered
    // directly and not through its parent, so a broken parent button fails only its own row.
    const std::vector<Case> cases = {
        {"rm_general_awareness_menu", "obj_ga_my_self", "rm_my_self_01"},
        {"rm_general_awareness_menu", "obj_ga_seasons", "rm_seasons_01"},
        {"rm_general_awareness_menu", "obj_ga_transport", "rm_transport_menu"},
        {"rm_general_awareness_menu", "obj_ga_good_manners", "rm_good_manners_01"},
        {"rm_general_awareness_menu", "obj_ga_good_habits", "rm_good_habits_01"},
        {"rm_transport_menu", "obj_ga_air", "rm_transport_air_01"},
        {"rm_transport_menu", "obj_ga_road", "rm_transport_road_01"},
        {"rm_transport_menu", "obj_ga_water", "rm_transport_water_01"},
        {"rm_gs_menu", "obj_gs_expressions", "rm_expressions_01"},
        {"rm_gs_menu", "obj_gs_5_senses", "rm_five_senses_main"},
        {"rm_gs_menu", "obj_gs_body_parts", "rm_body_parts_menu"},
        {"rm_body_parts_menu", "obj_gs_internal_btn", "rm_body_parts_internal_1"},
        {"rm_body_parts_menu", "obj_gs_external_btn", "rm_body_parts_external_1"},
        {"rm_gs_menu", "obj_gs_fruits_btn", "rm_gs_fruits_01"},
        {"rm_gs_menu", "obj_gs_vegetables_btn", "rm_gs_veg_01"},
        {"rm_gs_menu", "obj_gs_animals_btn", "rm_animals_menu"},
        {"rm_animals_menu", "obj_gs_pets_btn", "rm_pets_01"},
        {"rm_animals_menu", "obj_gs_sea_btn", "rm_sea_01"},
        {"rm_animals_menu", "obj_gs_wild_btn", "rm_wild_01"},
        {"rm_animals_menu", "obj_gs_birds_btn", "rm_birds_01"},
        {"rm_animals_menu", "obj_gs_farm_btn", "rm_farm_01"},
        {"rm_animals_menu", "obj_gs_insects_btn", "rm_insects_01"},
        {"rm_gs_menu", "obj_gs_living_non_living_btn", "rm_LN_THINGS_menu"},
        {"rm_LN_THINGS_menu", "obj_gs_living_btn", "rm_living_things_01"},
        {"rm_LN_THINGS_menu", "obj_gs_non_living_btn", "rm_non_living_things_01"},
    };
    for (const auto& c : cases) EXPECT_EQ(tapped(c.menu, c.button), c.first) << c.menu << " " << c.button;
}

// A chain of screens joined by the next and previous buttons, with the one button that leads out
// of it. The tests take the first screen without asking, so the list must not be empty.
struct Run {
    std::vector<std::string> screens;  // in paging order
    const char* home;                  // the button at the top left
    const char* menu;                  // where it leads
};

// Makes the names prefix1 to prefixN, with a zero before numbers under 10 unless padded is false:
// "rm_my_self_" with 12 gives rm_my_self_01 to rm_my_self_12, and "rm_body_parts_internal_" with 6
// unpadded gives rm_body_parts_internal_1 to rm_body_parts_internal_6. An n of 0 gives an empty
// list.
std::vector<std::string> numbered(const std::string& prefix, int n, bool padded = true) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(prefix + (padded && i < 10 ? "0" : "") + std::to_string(i));
    return out;
}

// The four tests below all work from this list. Both the order of the runs and the order within
// each matter, because the list joined end to end must equal the section's own order of screens. A
// screen added to a run means raising its count here.
const std::vector<Run>& runs() {
    static const std::vector<Run> r = {
        {numbered("rm_my_self_", 12), "obj_GA_home_button", "rm_general_awareness_menu"},
        {numbered("rm_seasons_", 4), "obj_GA_home_button", "rm_general_awareness_menu"},
        {numbered("rm_transport_air_", 3), "obj_transport_home_button", "rm_transport_menu"},
        {numbered("rm_transport_road_", 4), "obj_transport_home_button", "rm_transport_menu"},
        {numbered("rm_transport_water_", 2), "obj_transport_home_button", "rm_transport_menu"},
        {numbered("rm_good_manners_", 8), "obj_GA_home_button", "rm_general_awareness_menu"},
        {numbered("rm_good_habits_", 10), "obj_GA_home_button", "rm_general_awareness_menu"},
        {numbered("rm_expressions_", 16), "obj_GS_home_button", "rm_gs_menu"},
        {{"rm_five_senses_main", "rm_five_senses_ear", "rm_five_senses_eyes", "rm_five_senses_nose",
          "rm_five_senses_skin", "rm_five_senses_tongue"},
         "obj_GS_home_button",
         "rm_gs_menu"},
        {numbered("rm_body_parts_internal_", 6, false), "obj_work_body_parts_menu", "rm_body_parts_menu"},
        {numbered("rm_body_parts_external_", 9, false), "obj_work_body_parts_menu", "rm_body_parts_menu"},
        {numbered("rm_gs_fruits_", 21), "obj_GS_home_button", "rm_gs_menu"},
        {numbered("rm_gs_veg_", 26), "obj_GS_home_button", "rm_gs_menu"},
        {numbered("rm_pets_", 5), "obj_animals_home_button", "rm_animals_menu"},
        {numbered("rm_sea_", 12), "obj_animals_home_button", "rm_animals_menu"},
        {numbered("rm_wild_", 11), "obj_animals_home_button", "rm_animals_menu"},
        {numbered("rm_birds_", 10), "obj_animals_home_button", "rm_animals_menu"},
        {numbered("rm_farm_", 8), "obj_animals_home_button", "rm_animals_menu"},
        {numbered("rm_insects_", 9), "obj_animals_home_button", "rm_animals_menu"},
        {numbered("rm_living_things_", 4), "obj_LN_Things_button", "rm_LN_THINGS_menu"},
        {numbered("rm_non_living_things_", 4), "obj_LN_Things_button", "rm_LN_THINGS_menu"},
    };
    return r;
}

// Keeps the list of runs complete: a screen missing from it would simply be skipped by the other
// tests. Menus are not in any run, so a menu among the section's screens fails here too.
TEST(ScienceScreens, EveryScreenOfTheSectionIsInARunInScreenOrder) {
    std::vector<std::string> listed;
    for (const auto& r : runs()) listed.insert(listed.end(), r.screens.begin(), r.screens.end());
    std::vector<std::string> built;
    for (const auto& s : content::awarenessScienceLessons().screens) built.push_back(s.name);
    EXPECT_EQ(built, listed);
}

// Presses the buttons a child would press and writes down the screens passed, so it tests the
// links and not the names they were built from.
TEST(ScienceScreens, PagingRunsThroughEachRunAndStopsAtItsEnds) {
    for (const auto& r : runs()) {
        Harness h(content::app());
        // Forward from the first screen to the last, then back again.
        std::vector<std::string> forward = {r.screens.front()}, back;
        h.run("goto " + r.screens.front() + "\nframes 1");
        // Only the near end needs its own check at this point. The far end is shown by the loop
        // below, which stops where there is no next button, and that has to be on the last screen.
        EXPECT_FALSE(h.world().exists("obj_previous_button")) << r.screens.front() << " is the first of its run";
        // The length test keeps a run that leads round in a circle from looping for ever: a run of
        // 4 screens stops once 5 names are noted, and the comparison then fails.
        while (h.world().exists("obj_next_button") && forward.size() <= r.screens.size()) {
            // Twenty frames in all, as in tapped(), so the new screen is there before its name is
            // read.
            h.run("tap obj_next_button\nframes 19");
            forward.push_back(h.world().screenName());
        }
        EXPECT_EQ(forward, r.screens);
        // Begins from wherever paging forward ended. If that was not the last screen, this
        // comparison fails as well as the one above.
        back.push_back(h.world().screenName());
        while (h.world().exists("obj_previous_button") && back.size() <= r.screens.size()) {
            h.run("tap obj_previous_button\nframes 19");
            // Put in at the front, so the way back reads in paging order and can be compared with
            // the same list. A match also means that the first screen, reached by paging back, has
            // no previous button.
            back.insert(back.begin(), h.world().screenName());
        }
        EXPECT_EQ(back, r.screens);
    }
}

TEST(ScienceScreens, EveryScreenLeadsBackToItsMenu) {
    // Taps the home button on every screen and not just the first, as each screen has its own copy
    // of it.
    for (const auto& r : runs())
        for (const auto& s : r.screens) EXPECT_EQ(tapped(s, r.home), r.menu) << s;
}

// Uses one harness for all the screens, since nothing is tapped and each goto replaces the screen
// before.
TEST(ScienceScreens, TouchedItemsAreLargeOnScreenAndApart) {
    Harness h(content::app());
    for (const auto& r : runs())
        for (const auto& s : r.screens) {
            h.run("goto " + s + "\nframes 1");
            // The shared touch checks run inside this call, which also returns the items they
            // covered. The pointers belong to the current screen and are of no use after the next
            // goto.
            for (const Item* it : expectTouchLayout(h.world(), s)) {
                if (!dynamic_cast<const ShakingExpressionCard*>(it)) continue;
                // A shake takes the card 5 pixels either way.
                const Box b = it->box();
                // The offsets run from -5 to 5, so a card whose left edge rests at 5 just reaches
                // 0 at the far end of its shake. Only the sides are checked, because the shake
                // leaves y alone.
                EXPECT_TRUE(b.left >= 5 && b.right <= World::kWidth - 5) << s << " " << it->kindName();
            }
        }
}

}  // namespace
}  // namespace mc::test
