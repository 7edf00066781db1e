// Every button member in the world: what one release does, and when.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "app/buttons.h"
#include "content/content.h"
#include "tests/support/harness.h"

namespace mc::test {

using namespace mc::app;
using namespace mc::content;
namespace {

const Content& app() { return content::app(); }

// Counts the rows by the name of their type. The maps are compared whole, so a type missing from
// the expected list fails as well as a wrong count.
TEST(ButtonTable, MembersOfEachType) {
    std::map<std::string, int> n;
    std::set<std::string> kinds;
    for (const ButtonRow* r : allButtons()) {
        ++n[r->type->name];
        // insert() reports false in second when the kind is already in the set. Lookups by kind
        // elsewhere would keep just one of two such rows.
        EXPECT_TRUE(kinds.insert(r->kind).second) << r->kind << " twice";
    }
    // The five-senses icons are home buttons held with their lesson.
    const std::map<std::string, int> want = {
        {"WiggleButton", 102}, {"HomeButton", 22},        {"SilentWiggleButton", 3},
        {"RateButton", 1},     {"ShareButton", 1},        {"QuitButton", 1},
        {"NextRoomButton", 2}, {"PreviousRoomButton", 2}, {"PhonicsLetterStepButton", 2},
    };
    EXPECT_EQ(n, want);
}

// Each member, made on the title screen (whose picture takes no input) and
// released once: it clicks unless it is a rhymes-and-stories back button,
// stays at rest until frame 20 counted from the release, then acts.
TEST(ButtonTable, EveryMemberActsInItsTwentiethFrame) {
    const std::set<std::string> silent = {"obj_back_rs_btn", "obj_back_rhymes_btn", "obj_back_stories_btn"};
    for (const ButtonRow* row : allButtons()) {
        SCOPED_TRACE(row->kind);
        // A new harness for each row keeps the trace and the screen free of what an earlier button
        // did.
        Harness h(app());
        // Made at the centre of the 1920 by 1080 screen with depth 7, a value that differs from
        // the depths some kinds set for themselves.
        Item* b = h.world().create(row->kind, 960, 540, 7);
        ASSERT_NE(b, nullptr);
        // Home buttons move to -50 and the two English paging buttons to -10, whatever depth they
        // are created with; the others keep the 7 passed in.
        const double depth = row->type == &HomeButton                                                       ? -50
                             : row->kind == "obj_eng_next_button" || row->kind == "obj_eng_previous_button" ? -10
                                                                                                            : 7;
        EXPECT_EQ(b->depth, depth);
        // Holding the button for two frames must neither click nor shrink it; both belong to the
        // release.
        h.run("press " + row->kind + "\nframes 2");
        EXPECT_EQ(b->xscale, 1.0) << "a press shows nothing";
        EXPECT_TRUE(h.grep({"snd_button"}).empty());
        h.run("release " + row->kind);
        EXPECT_EQ(h.grep({"snd_button"}).size(), silent.count(row->kind) ? 0u : 1u);
        EXPECT_LT(b->xscale, 1.0) << "the wiggle starts in the release frame";
        // The click is already in the trace, so it is cleared before the check that the waiting
        // frames write nothing at all.
        h.clear();
        // The release frame counts as 1, so 18 more reach frame 19, the last one at rest. The
        // single frame after the check is frame 20, in which the button acts.
        h.frames(18);
        EXPECT_TRUE(h.lines().empty()) << "nothing happens before frame 20";
        h.frames(1);
        std::string want;
        switch (row->type->action) {
            case ButtonAction::OpenScreen:
                // A target that is not in the screen list is expected to be logged and not opened,
                // so the row still has one line to match.
                want = h.world().screenExists(row->target) ? "\"ev\":\"screen\",\"name\":\"" + row->target + "\""
                                                           : "no screen named " + row->target;
                break;
            // The button stands on the title, the first screen: the next one is the main menu, and
            // a step back has nowhere to go and is logged.
            case ButtonAction::NextScreen: want = "\"ev\":\"screen\",\"name\":\"rm_Main_Menu\""; break;
            case ButtonAction::PreviousScreen: want = "no screen before rm_title"; break;
            case ButtonAction::LetterStep: break;  // off the phonics lesson: nothing
            case ButtonAction::StorePage: want = "\"ev\":\"url\""; break;
            case ButtonAction::Share: want = "\"ev\":\"share\""; break;
            case ButtonAction::End: want = "\"ev\":\"quit\""; break;
        }
        // An empty want means the action must leave no line at all, not merely none that matches.
        if (want.empty()) {
            EXPECT_TRUE(h.lines().empty());
        } else {
            auto acted = h.grep({want});
            ASSERT_EQ(acted.size(), 1u) << want;
            // The action's line must carry the current frame number, which ties it to frame 20 and
            // not to one before it.
            EXPECT_EQ(Harness::frameOf(acted[0]), h.world().frameNumber());
        }
    }
}

TEST(ButtonTable, LetterStepOnThePhonicsScreens) {
    struct Case {
        const char* screen;
        const char* button;
        const char* opens;  // nullptr: the screen stays
    };
    // A step goes by letter and lands on that letter's _1 screen: from rm_phonics_c_2 the buttons
    // open rm_phonics_d_1 and rm_phonics_b_1, not another c screen. The cases at z and a have no
    // letter beyond them, so the screen must stay.
    for (const Case& c : {Case{"rm_phonics_m_3", "obj_phonics_next_button", "rm_phonics_n_1"},
                          Case{"rm_phonics_c_2", "obj_phonics_next_button", "rm_phonics_d_1"},
                          Case{"rm_phonics_z_2", "obj_phonics_next_button", nullptr},
                          Case{"rm_phonics_a_1", "obj_phonics_previous_button", nullptr},
                          Case{"rm_phonics_b_3", "obj_phonics_previous_button", "rm_phonics_a_1"},
                          Case{"rm_phonics_c_2", "obj_phonics_previous_button", "rm_phonics_b_1"}}) {
        SCOPED_TRACE(std::string(c.button) + " on " + c.screen);
        Harness h(app());
        h.run(std::string("goto ") + c.screen + "\nframes 1");
        // The screens of a and z carry no step off the lesson; set one there.
        const bool forward = std::string(c.button) == "obj_phonics_next_button";
        // The made button is placed at mid height, 96 from its edge: 1920 - 96 = 1824 for next and
        // 96 for previous.
        if (!h.world().firstExact(c.button)) h.world().create(c.button, forward ? 1824 : 96, 540, 0);
        h.run(std::string("tap ") + c.button);
        EXPECT_EQ(h.grep({"snd_button"}).size(), 1u);
        h.clear();
        // The tap ends in the release frame, so these 18 frames bring the count to 19 and the
        // screen must not have changed yet.
        h.frames(18);
        EXPECT_EQ(h.world().screenName(), c.screen);
        h.frames(1);
        EXPECT_EQ(h.world().screenName(), c.opens ? c.opens : c.screen);
        // Counting screen lines as well catches a step that reopens the same screen, which the
        // name alone would not show.
        EXPECT_EQ(h.grep({"\"ev\":\"screen\""}).size(), c.opens ? 1u : 0u);
        // A button that led nowhere must not stay stuck in its wait: a second tap has to click
        // again.
        if (!c.opens) {
            h.clear();
            h.run(std::string("tap ") + c.button);
            EXPECT_EQ(h.grep({"snd_button"}).size(), 1u) << "a later release clicks again";
            EXPECT_EQ(h.world().screenName(), c.screen);
        }
    }
}

TEST(ButtonTable, PagingMovesByOneScreenAlsoWhenReleasedTwice) {
    for (const char* button : {"obj_eng_next_button", "obj_eng_previous_button"}) {
        SCOPED_TRACE(button);
        Harness h(app());
        const std::string from = std::string(button) == "obj_eng_next_button" ? "rm_alphabet_menu" : "rm_vc_menu";
        const int at = h.world().screenIndexOf(from);
        // screenIndexOf() gives -1 for an unknown name, which would make the index comparison at
        // the end meaningless.
        ASSERT_GE(at, 0);
        // The second tap comes while the first release is still waiting for its frame 20, so both
        // could act if the button did not guard against it.
        h.run("goto " + from + "\nframes 1\ntap " + button + "\nframes 4\ntap " + button);
        // Removes the line of the goto, so the count below sees just what the button opened.
        // Neither release has acted by now.
        h.clear();
        // 40 frames outlast the wait of both releases, so a second screen change would show up in
        // the trace.
        h.frames(40);
        ASSERT_EQ(h.grep({"\"ev\":\"screen\""}).size(), 1u);
        const int step = std::string(button) == "obj_eng_next_button" ? 1 : -1;
        // Paging follows the screen order: from index n the next button must end at n + 1, and n +
        // 2 would mean both releases counted.
        EXPECT_EQ(h.world().screenIndex(), at + step);
    }
}

// The members whose targets are easy to mix up: a menu against the lesson
// it holds, a built name against a random one, the two ways to the main menu.
TEST(ButtonTable, TargetsThatAreEasyToMixUp) {
    // Reads the table alone and runs no world: it checks the names written in the rows, not that a
    // screen of that name exists.
    std::map<std::string, std::string> target;
    for (const ButtonRow* r : allButtons()) target[r->kind] = r->target;
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"obj_alphabet", "rm_alphabet_menu"},
        {"obj_eng_worksheets", "rm_eng_work_menu"},
        {"obj_spellings_btn", "rm_spellings_menu"},
        {"obj_articles", "rm_articles_intro"},
        {"obj_phonics_btn", "rm_phonics_a_1"},
        {"obj_alphabet_tracing_btn", "rm_alphabet_a"},
        {"obj_pre_math_concepts_btn", "spr_MATH_CONCEPTS_MENU"},
        {"obj_numbers_btn", "rm_numbers_menu"},
        {"obj_addition_subtraction_btn", "spr_add_sub_menu"},
        {"obj_maths_worksheets", "rm_maths_worksheets_menu"},
        {"obj_123", "rm_num_00"},
        {"obj_numbers_tracing_btn", "rm_numbers_00"},
        {"obj_maths_work_add_sub", "rm_maths_add_sub_menu"},
        {"obj_maths_work_sequence", "rmsequence1"},
        {"obj_maths_num_shadow_match", "rmnumshadow1"},
        {"obj_maths_worksheets_menu", "rm_maths_worksheets_menu"},
        {"obj_ga_transport", "rm_transport_menu"},
        {"obj_gs_living_non_living_btn", "rm_LN_THINGS_menu"},
        {"obj_gs_worksheet_living_non_living_btn", "rm_click_living"},
        {"obj_gs_5_senses", "rm_five_senses_main"},
        {"obj_gs_worksheet_animals_btn", "rmanimalquiz1"},
        {"obj_gs_worksheet_fruits_btn", "rmgsfruitsquiz1"},
        {"obj_gs_worksheet_vegetables_btn", "rmgsvegquiz1"},
        {"obj_back_menu", "rm_Main_Menu"},
        {"obj_coloring_home_button", "rm_Main_Menu"},
        {"obj_back_rs_btn", "rm_rs_menu"},
        {"obj_back_rhymes_btn", "rm_rs_rhymes"},
        {"obj_back_stories_btn", "rm_rs_stories"},
    };
    // Looking up a kind with no row yields an empty text, so a missing button fails here as a
    // wrong target.
    for (const auto& [kind, screen] : cases) EXPECT_EQ(target[kind], screen) << kind;
}

TEST(ButtonTable, LessonButtonsOpenTheFirstScreenWhateverWasSeenLast) {
    for (const auto& [button, first, later] :
         {std::tuple{"obj_phonics_btn", "rm_phonics_a_1", "rm_phonics_k_2"},
          std::tuple{"obj_alphabet_tracing_btn", "rm_alphabet_a", "rm_alphabet_k"}}) {
        SCOPED_TRACE(button);
        Harness h(app());
        // The later screen has to exist, or the test would pass without having visited it.
        ASSERT_TRUE(h.world().screenExists(later));
        // The tap's release is frame 1 and 19 more make 20, so the target opens in the last frame
        // of the script. A button that remembered the last visit would open the later screen
        // instead.
        h.run(std::string("goto ") + later + "\nframes 1\ngoto rm_alphabet_menu\nframes 1\ntap " + button +
              "\nframes 19");
        EXPECT_EQ(h.world().screenName(), first);
    }
}

TEST(ButtonTable, SilentBackButtonNeitherClicksNorStopsAnything) {
    Harness h(app());
    h.run("goto rm_rs_stories\nframes 1");
    // Puts a sound in play first, so there is something a stop could act on. The clear after it
    // removes this play line from the checks.
    h.world().play("snd_button", 0);
    h.clear();
    h.run("tap obj_back_rs_btn\nframes 3\ntap obj_back_rs_btn\nframes 20");
    EXPECT_TRUE(h.grep({"\"ev\":\"play\""}).empty());
    // The pattern has no closing quote, so it matches any event whose name begins with stop.
    EXPECT_TRUE(h.grep({"\"ev\":\"stop"}).empty());
    auto opened = h.grep({"\"ev\":\"screen\""});
    // Two taps within the waiting time must still open the menu just once.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(h.world().screenName(), "rm_rs_menu");
}

}  // namespace
}  // namespace mc::test
