// Navigation buttons through the headless harness on the app's own content.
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

// Local short name for the shared content. The call inside is qualified because a bare app() here
// would call this function itself.
const Content& app() { return content::app(); }

// The menu screen each button stands on.
std::map<std::string, std::string> placedOn() {
    // The first screen in content order wins, so a kind placed on several screens is tried from
    // one of them only.
    std::map<std::string, std::string> out;
    for (const auto& s : app().screens)
        for (const auto& p : s.items)
            if (!out.count(p.kind)) out[p.kind] = s.name;
    return out;
}

// The release frame counts as the first of the twenty, so a button released in frame 203 would
// open its screen in frame 222, which is release + 19.
TEST(Buttons, ClickAtReleaseAndOpenInTheTwentiethFrame) {
    Harness h(app());
    // After 200 frames the title has given way to the main menu, where obj_english stands.
    h.run("frames 200\npress obj_english\nframes 3");
    EXPECT_TRUE(h.grep({"snd_button"}).empty()) << "pressing shows nothing";
    // Empties the trace so that its next line comes from the release below, whose frame the test
    // measures from.
    h.clear();
    h.run("release obj_english");
    const long release = Harness::frameOf(h.lines().at(0));
    // The second release comes while the first one is still waiting. It clicks again, but neither
    // opens the screen twice nor restarts the wait.
    h.run("frames 5\nrelease obj_english\nframes 30");
    auto clicks = h.grep({"\"ev\":\"play\",\"sound\":\"snd_button\",\"prio\":0,\"loop\":false"});
    EXPECT_EQ(clicks.size(), 2u) << "each release clicks";
    auto opened = h.grep({"\"ev\":\"screen\",\"name\":\"rm_English_Menu\""});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Harness::frameOf(opened[0]), release + 19);
}

TEST(Buttons, EveryButtonLeadsWhereItsTableSays) {
    const auto where = placedOn();
    int checked = 0;
    for (const ButtonRow* row : allButtons()) {
        // Paging, letter steps and other actions have no fixed target to compare with, so they are
        // left to other tests.
        if (row->type->action != ButtonAction::OpenScreen) continue;
        auto on = where.find(row->kind);
        if (on == where.end()) continue;  // placed only by another item
        SCOPED_TRACE(row->kind + " on " + on->second);
        // A fresh harness for each button keeps the screens and waits of one button out of the
        // next.
        Harness h(app());
        h.run("goto " + on->second + "\nframes 2\ntap " + row->kind);
        // Drops the screen line that goto itself wrote, so that exactly one such line, the
        // button's own, may follow.
        h.clear();
        h.frames(19);
        EXPECT_EQ(h.world().screenName(), row->target);
        ASSERT_EQ(h.grep({"\"ev\":\"screen\""}).size(), 1u);
        ++checked;
    }
    // The loop skips rows freely and would pass with nothing checked. This demands at least 101
    // buttons really tapped.
    EXPECT_GT(checked, 100);
}

// A button without a click still keeps the usual wait: its screen is open 19 frames after the tap.
TEST(Buttons, SilentButtonWigglesWithoutAClick) {
    Harness h(app());
    h.run("goto rm_rs_rhymes\nframes 1\ntap obj_back_rs_btn\nframes 19");
    EXPECT_TRUE(h.grep({"snd_button"}).empty());
    EXPECT_EQ(h.world().screenName(), "rm_rs_menu");
}

// The first tap acts only after the wiggle, 19 frames past the release. Once that has happened,
// the next tap acts in its release frame and starts no new wiggle, though it clicks as before.
TEST(Buttons, RateAndShareStayAndActAtOnceTheSecondTime) {
    struct Case {
        const char* kind;
        const char* ev;
        std::string text;
    };
    // The share text ends with this link, while the rating button's address adds the language key
    // to it.
    const std::string link =
        std::string(MIRTLECOVE_TEST_STORE_ORIGIN) + "/store/apps/details?id=com.zandrovel.mirtlecove";
    for (const Case& c : {Case{"obj_rating_button", "\"ev\":\"url\",\"url\":", q(link + "&hl=en")},
                          Case{"obj_share_button", "\"ev\":\"share\",\"text\":", q(link)}}) {
        SCOPED_TRACE(c.kind);
        Harness h(app());
        h.run(std::string("frames 201\ntap ") + c.kind);
        // Read straight after the tap, while the world is still in the release frame.
        const long release = h.world().frameNumber();
        // 25 frames outlast the 19 of the wait, so a repeated action soon after the first would be
        // counted too.
        h.frames(25);
        auto acted = h.grep({c.ev + c.text});
        ASSERT_EQ(acted.size(), 1u);
        EXPECT_EQ(Harness::frameOf(acted[0]), release + 19);
        EXPECT_EQ(h.world().screenName(), "rm_Main_Menu");
        h.clear();
        h.run(std::string("tap ") + c.kind);
        // Only the kind of event is searched for here, as its text was compared at the first tap.
        acted = h.grep({c.ev});
        ASSERT_EQ(acted.size(), 1u);
        EXPECT_EQ(Harness::frameOf(acted[0]), h.world().frameNumber()) << "acts in the release frame";
        EXPECT_EQ(h.grep({"snd_button"}).size(), 1u);
        // A scale of exactly 1.0 straight after the tap shows that the button is not wiggling.
        EXPECT_EQ(h.world().firstExact(c.kind)->xscale, 1.0);
    }
}

TEST(Buttons, QuitEndsTheAppAfterItsWiggle) {
    Harness h(app());
    h.run("frames 201\ntap obj_close_button");
    const long release = h.world().frameNumber();
    // Runs on well past the due frame, so that a second quit or a late click would show in the
    // counts.
    h.run("frames 40");
    auto quit = h.grep({"\"ev\":\"quit\""});
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_EQ(Harness::frameOf(quit[0]), release + 19);
    EXPECT_TRUE(h.world().quitting());
    EXPECT_EQ(h.grep({"snd_button"}).size(), 1u);
}

// Both buttons click, but the one released first decides. By the time the second would be due, the
// screen it stood on has gone.
TEST(Buttons, TwoButtonsReleasedInTurnTheFirstWins) {
    Harness h(app());
    h.run("frames 201\ntap obj_english\nframes 3\ntap obj_maths_button\nframes 30");
    EXPECT_EQ(h.grep({"snd_button"}).size(), 2u);
    EXPECT_EQ(h.grep({"\"ev\":\"screen\""}).size(), 3u);  // title, main menu, then English only
    EXPECT_EQ(h.world().screenName(), "rm_English_Menu");
}

TEST(Buttons, HomeButtonIsDrawnInFront) {
    Harness h(app());
    // The last argument asks for a depth. The home button turns 0 into -50 and the English next
    // button turns 7 into -10, while obj_next_button keeps the 7 it was given.
    Item* home = h.world().create("obj_english_home_button", 96, 96, 0);
    EXPECT_EQ(home->depth, -50);
    EXPECT_EQ(h.world().create("obj_eng_next_button", 1824, 984, 7)->depth, -10);
    EXPECT_EQ(h.world().create("obj_next_button", 1824, 984, 7)->depth, 7);
}

TEST(TitleScreen, OpensTheMainMenuAfter200FramesWhateverTheChildDoes) {
    Harness h(app());
    // The touch commands use up frames as well. Together with the 100 and 95 waited they bring the
    // world to one frame short of the change, so a touch that hurried or delayed the title would
    // show.
    h.run("tap 960 540\npress 100 100\nframes 100\nrelease 5 5\nframes 95");
    EXPECT_EQ(h.world().screenName(), "rm_title");
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "rm_Main_Menu");
    auto opened = h.grep({"\"ev\":\"screen\",\"name\":\"rm_Main_Menu\""});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Harness::frameOf(opened[0]), 200);
    // The menu's buttons must be in place in the very frame that opens it.
    EXPECT_EQ(h.world().firstExact("obj_english") != nullptr, true);
    EXPECT_EQ(app().screens.at(0).name, "rm_title");
    EXPECT_EQ(app().screens.at(1).name, "rm_Main_Menu");
}

// A step goes to screen 1 of the neighbouring letter, whichever of the three screens it starts
// from: rm_phonics_m_2 gives rm_phonics_n_1 forwards and rm_phonics_l_1 backwards. Nothing follows
// z and nothing precedes a, so those steps give an empty name.
TEST(LetterStep, AllSeventyEightPhonicsScreensAndTheEnds) {
    for (char l = 'a'; l <= 'z'; ++l) {
        for (char n = '1'; n <= '3'; ++n) {
            const std::string screen = std::string("rm_phonics_") + l + "_" + n;
            // The cast matters: l + 1 is an int, and only as a char does it join the name as a
            // letter.
            EXPECT_EQ(letterStepTarget(screen, +1), l == 'z' ? "" : std::string("rm_phonics_") + char(l + 1) + "_1")
                << screen;
            EXPECT_EQ(letterStepTarget(screen, -1), l == 'a' ? "" : std::string("rm_phonics_") + char(l - 1) + "_1")
                << screen;
        }
    }
    // Near misses of the name pattern: a number outside 1 to 3, a capital, two letters, a missing
    // or two-digit number and another prefix. None of them may yield a target.
    for (const char* other : {"rm_phonics_a_4", "rm_phonics_a_0", "rm_phonics_A_1", "rm_phonics_ab_1", "rm_phonics_a",
                              "rm_Main_Menu", "", "rm_phonics_a_12", "xm_phonics_a_1"}) {
        EXPECT_EQ(letterStepTarget(other, +1), "") << other;
        EXPECT_EQ(letterStepTarget(other, -1), "") << other;
    }
}

// The button is put by hand on a screen that has no neighbouring letter. The 30 frames outlast the
// usual wait, so staying put is the final result and not a delay.
TEST(LetterStep, OnAScreenItsRuleDoesNotListItClicksWigglesAndStays) {
    Harness h(app());
    h.run("goto rm_Main_Menu\nframes 1");
    h.world().create("obj_phonics_next_button", 1824, 984, 0);
    h.run("tap obj_phonics_next_button\nframes 30");
    EXPECT_EQ(h.world().screenName(), "rm_Main_Menu");
    EXPECT_EQ(h.grep({"snd_button"}).size(), 1u);
}

// A step button shows the letter it leads to, so that it does not look like
// the paging button below it.
TEST(LetterStep, ShowsThePictureOfTheLetterItLeadsTo) {
    struct Case {
        const char* screen;
        int next, previous;  // subimage, -1 where the screen has no such button
    } cases[] = {{"rm_phonics_a_1", 1, -1}, {"rm_phonics_m_2", 13, 11}, {"rm_phonics_z_3", -1, 24}};
    // Pictures count letters from a as 0. On an m screen, m is 12, so next shows 13 and previous
    // 11; on z, which is 25, previous shows 24.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Harness h(app());
        h.run(std::string("goto ") + c.screen + "\nframes 1");
        for (auto [kind, want] :
             {std::pair{"obj_phonics_next_button", c.next}, std::pair{"obj_phonics_previous_button", c.previous}}) {
            const Item* b = h.world().first(kind);
            // The button must be present exactly when a picture is expected, so a missing one and
            // a surplus one both fail.
            ASSERT_EQ(b != nullptr, want >= 0) << kind;
            if (b) {
                EXPECT_EQ(b->imageIndex, want) << kind;
            }
            EXPECT_EQ(app().sprites.find(kind)->subimages, kLetterStepPictures) << kind;
        }
    }
    Harness h(app());
    h.run("goto rm_Main_Menu\nframes 1");
    EXPECT_EQ(h.world().create("obj_phonics_next_button", 1824, 540, 0)->imageIndex, 0) << "leads nowhere";
}

// Whole strings are compared, so the order of the keys counts: id comes first, then hl. The shared
// text stops after id.
TEST(StoreLink, KeysInOrderAndShareTextHasIdOnly) {
    EXPECT_EQ(storeLink(),
              std::string(MIRTLECOVE_TEST_STORE_ORIGIN) + "/store/apps/details?id=com.zandrovel.mirtlecove&hl=en");
    EXPECT_EQ(shareText(),
              std::string(MIRTLECOVE_TEST_STORE_ORIGIN) + "/store/apps/details?id=com.zandrovel.mirtlecove");
}

}  // namespace
}  // namespace mc::test
