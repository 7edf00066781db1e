// The maths, colours, rhyme and story screens as a child meets them: every
// menu button opens the first screen of its run, the runs stand together and
// in order, next and previous page inside a run, the button at the top left
// leads back to the run's menu, and everything a child touches is large, on
// screen and apart from the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/buttons.h"
#include "lessons/topics/maths_rhymes.h"
#include "lessons/topics/numbers.h"
#include "lessons/topics/rhymes.h"
#include "tests/lessons/topics/maths_fixture.h"
#include "tests/support/touch.h"

namespace mc::test {

using namespace mc::app;
using namespace mc::topics;
namespace {

// A stretch of screens paged through in order, and the menu its top left button leads back to. The
// tests read screens[0], so a run must have at least one screen.
struct Run {
    std::vector<std::string> screens;
    std::string menu;
};

std::string numbered(const std::string& prefix, size_t n) { return prefix + (n < 10 ? "0" : "") + std::to_string(n); }

const std::vector<Run>& runs() {
    // Built once, on the first call, from the same tables the app uses, so a new shape or story
    // page is picked up without a change here. The order in which runs are added matters: it has
    // to be the order of the screens in the section, which a test below compares name by name.
    static const std::vector<Run> all = [] {
        std::vector<Run> out;
        Run lesson{{}, "rm_numbers_menu"}, tracing{{}, "rm_numbers_menu"};
        for (int n = 0; n <= 100; ++n) {
            lesson.screens.push_back(numbers::lessonScreen(n));
            tracing.screens.push_back(numbers::tracingScreen(n));
        }
        out.push_back(lesson);
        out.push_back(tracing);
        // A concept pair has one screen, so each is a run of its own with no next or previous
        // page. The rhymes below are treated the same way.
        for (const auto& [a, b] : topics::conceptPairs())
            out.push_back({{"rm_" + a + "_" + b + "_01"}, "spr_MATH_CONCEPTS_MENU"});
        // These locals hide the functions of the same names, so the calls below need their
        // topics:: qualifier.
        Run shapes{{}, "rm_maths_menu"}, colours{{}, "rm_general_awareness_menu"};
        for (size_t i = 1; i <= topics::shapes().size(); ++i) shapes.screens.push_back(numbered("rm_shapes_", i));
        for (size_t i = 1; i <= topics::colours().size(); ++i) colours.screens.push_back(numbered("rm_ga_colors_", i));
        out.push_back(shapes);
        out.push_back(colours);
        for (const auto& r : rhymes::RhymeSongs().rows()) out.push_back({{r.name}, "rm_rs_rhymes"});
        for (const auto& s : topics::stories()) {
            Run story{{}, "rm_rs_stories"};
            // Story pages bring their names from the table because their numbering varies, as in
            // rm_TC_01 and rm_lion_and_mouse_1, so numbered() would not fit them all.
            for (const auto& p : s.pages) story.screens.push_back(p.screen);
            out.push_back(story);
        }
        return out;
    }();
    return all;
}

const ScreenDef* screenDef(const std::string& name) {
    const auto& screens = content::app().screens;
    auto it = std::find_if(screens.begin(), screens.end(), [&](const ScreenDef& s) { return s.name == name; });
    // Null when no screen has the name; otherwise a pointer into the app's own list, not a copy.
    return it == screens.end() ? nullptr : &*it;
}

const ButtonRow* buttonRow(const std::string& kind) {
    for (const ButtonRow* r : allButtons())
        if (r->kind == kind) return r;
    // Null means that the kind is not a button, which the paging test uses to pass over the other
    // items of a screen.
    return nullptr;
}

TEST(MathsReach, EveryButtonOfTheseMenusOpensItsFirstScreen) {
    struct Case {
        const char* menu;
        const char* button;
        const char* first;
    };
    const std::vector<Case> cases = {
        {"rm_numbers_menu", "obj_123", "rm_num_00"},
        {"rm_numbers_menu", "obj_numbers_tracing_btn", "rm_numbers_00"},
        {"spr_MATH_CONCEPTS_MENU", "obj_big_small_btn", "rm_big_small_01"},
        {"spr_MATH_CONCEPTS_MENU", "obj_tall_short", "rm_tall_short_01"},
        {"spr_MATH_CONCEPTS_MENU", "obj_full_empty_btn", "rm_full_empty_01"},
        {"spr_MATH_CONCEPTS_MENU", "obj_same_different_btn", "rm_same_different_01"},
        {"spr_MATH_CONCEPTS_MENU", "obj_heavy_light_btn", "rm_heavy_light_01"},
        {"spr_MATH_CONCEPTS_MENU", "obj_more_less_btn", "rm_more_less_01"},
        {"rm_maths_menu", "obj_shapes_btn", "rm_shapes_01"},
        {"rm_general_awareness_menu", "obj_ga_colors", "rm_ga_colors_01"},
        {"rm_rs_rhymes", "obj_rs_baa_baa_black_sheep", "rm_baa_baa"},
        {"rm_rs_rhymes", "obj_rs_twinkle_twinkle", "rm_twinkle_twinkle"},
        {"rm_rs_rhymes", "obj_rs_abcd", "rm_rhymes_abc"},
        {"rm_rs_rhymes", "obj_rs_finger_family", "rm_rhymes_finger_family"},
        {"rm_rs_rhymes", "obj_rs_jack_and_jill", "rm_rhymes_jack_and_jill"},
        {"rm_rs_stories", "obj_rs_thirsty_crow", "rm_TC_01"},
        {"rm_rs_stories", "obj_rs_hare_and_the_tortoise", "rm_hare_tortoise_01"},
        {"rm_rs_stories", "obj_rs_ant_and_grasshopper", "rm_Ant_and_Grasshopper_1"},
        {"rm_rs_stories", "obj_rs_elephant_and_friends", "rm_elephant_and_friends_1"},
        {"rm_rs_stories", "obj_rs_lion_and_mouse", "rm_lion_and_mouse_1"},
    };
    for (const auto& c : cases) {
        Harness h(content::app());
        // The menu gets one frame before the tap, and the 19 frames after it leave time for the
        // change of screen before the name is read.
        h.run(std::string("goto ") + c.menu + "\nframes 1\ntap " + c.button + "\nframes 19");
        EXPECT_EQ(h.world().screenName(), c.first) << c.button << " on " << c.menu;
    }
}

TEST(MathsReach, TheRunsAreTheSectionsScreensEachTogetherAndInOrder) {
    std::vector<std::string> inRuns, inSection;
    for (const auto& r : runs()) inRuns.insert(inRuns.end(), r.screens.begin(), r.screens.end());
    for (const auto& s : content::mathsAndRhymeLessons().screens) inSection.push_back(s.name);
    // Equal lists mean that no screen of the section is left out of the runs, none is added and
    // none stands in two of them unless the section repeats it as well.
    EXPECT_EQ(inRuns, inSection);
    const auto& screens = content::app().screens;
    for (const auto& r : runs()) {
        auto at =
            std::find_if(screens.begin(), screens.end(), [&](const ScreenDef& s) { return s.name == r.screens[0]; });
        // Covers a first screen that is not found as well: the distance is then 0, less than the
        // size of any run, so the test stops before indexing from the end.
        ASSERT_GE(screens.end() - at, static_cast<long>(r.screens.size())) << r.screens[0];
        for (size_t i = 0; i < r.screens.size(); ++i) EXPECT_EQ(at[static_cast<long>(i)].name, r.screens[i]);
    }
}

// Taps every button on every screen of the runs and sees where it leads.
TEST(MathsReach, PagingStaysInsideARunAndTheTopLeftButtonLeadsToItsMenu) {
    for (const auto& r : runs()) {
        for (size_t i = 0; i < r.screens.size(); ++i) {
            const ScreenDef* s = screenDef(r.screens[i]);
            ASSERT_NE(s, nullptr) << r.screens[i];
            std::set<std::string> reached;
            bool up = false;
            for (const auto& p : s->items) {
                const ButtonRow* row = buttonRow(p.kind);
                if (!row) continue;
                // A fresh app for each button, so that a tap never starts from where the last one
                // led.
                Harness h(content::app());
                h.run("goto " + s->name + "\nframes 1\ntap " + p.kind + "\nframes 19");
                const std::string to = h.world().screenName();
                const auto action = row->type->action;
                if (action == ButtonAction::NextScreen) {
                    // Stops before r.screens[i + 1] could be read past the end. A next button on
                    // the last screen of a run is itself the failure.
                    ASSERT_LT(i + 1, r.screens.size()) << s->name << " pages on past its run";
                    EXPECT_EQ(to, r.screens[i + 1]) << s->name;
                } else if (action == ButtonAction::PreviousScreen) {
                    // The index is unsigned, so on the first screen i - 1 would wrap round to a
                    // huge number.
                    ASSERT_GT(i, 0u) << s->name << " pages back past its run";
                    EXPECT_EQ(to, r.screens[i - 1]) << s->name;
                } else {
                    // A button that does not page is taken to be the way up, so any other kind of
                    // button on these screens fails here on its place or its target.
                    EXPECT_EQ(p.x, content::kHomeX) << p.kind << " on " << s->name;
                    EXPECT_EQ(p.y, content::kHomeY) << p.kind << " on " << s->name;
                    EXPECT_EQ(to, r.menu) << p.kind << " on " << s->name;
                    up = true;
                }
                reached.insert(to);
            }
            EXPECT_TRUE(up) << s->name << " has no way back";
            // One way up, plus one for each neighbour: a middle screen reaches 3 places, the first
            // or last of a longer run 2, and a run of one screen just its menu. Being a set, it
            // counts two buttons to the same place once, and a missing page button leaves it
            // short.
            EXPECT_EQ(reached.size(), 1 + (i > 0) + (i + 1 < r.screens.size())) << s->name;
        }
    }
}

TEST(MathsReach, TouchedItemsAreLargeOnScreenAndApart) {
    // One app walks through all the screens, so each layout is checked as it stands after coming
    // from another screen.
    Harness h(content::app());
    for (const auto& r : runs()) {
        for (const auto& screen : r.screens) {
            h.run("goto " + screen + "\nframes 12");  // the numbers' layout is made in frame 10
            // The layout checks are made inside the call. An empty result fails too, so a screen
            // on which nothing was checked cannot pass.
            EXPECT_FALSE(expectTouchLayout(h.world(), screen).empty()) << screen;
        }
    }
}

}  // namespace
}  // namespace mc::test
