// The rhyme pages: the song starts when the page opens and loops, the replay
// button's press silences it and its timer restarts the whole page (screen
// end, fresh items, screen start again), and nothing plays on past the page.
#include <gtest/gtest.h>

#include "lessons/topics/rhymes.h"
#include "tests/lessons/topics/maths_fixture.h"

namespace mc::test {

using namespace mc::topics;
namespace {

// Opens the page from the rhymes menu and keeps the trace from its opening.
void openPage(Harness& h, const std::string& page) {
    // Passing through the menu first gives every page the same starting point, and the clear that
    // follows drops the menu's own events, so the trace begins with the change to the page.
    h.run("goto rm_rs_rhymes");
    h.clear();
    h.run("goto " + page);
    // A fatal assertion in a helper returns only from the helper, so after a failure here the
    // calling test still runs on.
    ASSERT_EQ(h.world().screenName(), page);
}

std::vector<std::string> eventsOnly(const Harness& h) {
    std::vector<std::string> out;
    for (const auto& l : h.lines()) {
        // Log lines are dropped and the rest keep their order, which lets callers compare whole
        // event lists.
        const std::string ev = traceValue(l, "ev");
        if (ev != "log") out.push_back(ev);
    }
    return out;
}

// The page's own items: not the ones that outlive every screen.
std::vector<int64_t> ids(const World& w) {
    std::vector<int64_t> out;
    // Persistent items keep their ids across a restart, so letting them in would break the later
    // check that every id is new.
    for (const auto& it : w.items())
        if (it->alive() && !it->persistent) out.push_back(it->id());
    return out;
}

TEST(RhymeSongs, FiveRowsOneSongAPage) {
    const std::vector<std::pair<std::string, std::string>> want = {
        {"rm_rhymes_abc", "snd_abc_the_alphabet_song"},   {"rm_rhymes_finger_family", "snd_finger_family_song"},
        {"rm_baa_baa", "snd_baa_baa_black_sheep"},        {"rm_twinkle_twinkle", "snd_twinkle_twinkle_little_star"},
        {"rm_rhymes_jack_and_jill", "snd_jack_and_jill"},
    };
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& r : rhymes::RhymeSongs().rows()) rows.emplace_back(r.name, r.sound);
    // Compares order as well as content, so reordering the table's rows fails here too.
    EXPECT_EQ(rows, want);
    for (const auto& [page, song] : want) {
        const SoundDef* s = content::app().sounds.find(song);
        ASSERT_NE(s, nullptr) << song;
        EXPECT_EQ(s->kind, SoundKind::Song) << song;
        EXPECT_GT(s->words.size(), 100u) << song << ": the verses, long enough to loop";
    }
}

TEST(RhymePage, EverySongStartsWhenItsPageOpensAndLoopsWhileItStaysOpen) {
    for (const auto& r : rhymes::RhymeSongs().rows()) {
        SCOPED_TRACE(r.name);
        Harness h(content::app());
        openPage(h, r.name);
        // Screen start runs after every placed item is created.
        const auto ev = eventsOnly(h);
        // Guards front() and back(), which must not be called on an empty list.
        ASSERT_GE(ev.size(), 2u);
        EXPECT_EQ(ev.front(), "screen");
        EXPECT_EQ(ev.back(), "play");
        const auto plays = h.grep({"\"ev\":\"play\""});
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(traceValue(plays[0], "sound"), r.sound);
        EXPECT_EQ(traceValue(plays[0], "prio"), "1");
        EXPECT_EQ(traceValue(plays[0], "loop"), "true");
        // Frame 0 is the opening itself: the song starts with the page and not a frame later.
        EXPECT_EQ(Harness::screenFrameOf(plays[0]), 0);
        // A song played once would have ended by now, so the one busy voice left shows looping,
        // and the single play event shows that a loop pass is not a new start.
        h.frames(6000);  // over three times the longest song
        EXPECT_EQ(h.grep({"\"ev\":\"play\""}).size(), 1u) << "started once";
        EXPECT_EQ(h.grep({"stop"}).size(), 0u);
        EXPECT_EQ(h.platform().busyVoices(), 1) << "still looping";
    }
}

TEST(RhymePage, TheReplayPressSilencesTheSongAndItsTimerRestartsThePage) {
    Harness h(content::app());
    openPage(h, "rm_twinkle_twinkle");
    // Each pointer command takes a frame of its own, so after 29 idle frames the press lands in
    // frame 30.
    h.frames(29);
    const auto before = ids(h.world());
    h.clear();
    h.run("press obj_rhymes_reset");  // frame 30
    const Item* button = h.world().first("obj_rhymes_reset");
    EXPECT_DOUBLE_EQ(button->xscale, 1.3);
    EXPECT_DOUBLE_EQ(button->yscale, 1.3);
    EXPECT_EQ(h.platform().busyVoices(), 0) << "the press stops the song";
    h.run("release obj_rhymes_reset");  // frame 31: the timer fires in frame 41
    EXPECT_EQ(button->xscale, 1);
    EXPECT_EQ(button->yscale, 1);
    // Frame 31 plus 9 is 40, the last frame before the timer fires. The single frame after it
    // reaches 41 and finds the page reopened at screen frame 0.
    h.frames(9);
    EXPECT_EQ(h.world().screenFrame(), 40);
    EXPECT_EQ(h.platform().busyVoices(), 0) << "silent until the restart";
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "rm_twinkle_twinkle");
    // The trace was cleared before the press, so the first of the three stop_all events is the
    // press itself and the other two belong to the screen end.
    EXPECT_EQ(h.world().screenFrame(), 0);
    // Screen end (the player and the button each stop all), the placed
    // items anew in placement order, then the song from its start.
    EXPECT_EQ(eventsOnly(h), (std::vector<std::string>{"stop_all", "stop_all", "stop_all", "screen", "create", "create",
                                                       "create", "create", "play"}));
    std::vector<std::string> made;
    for (const auto& l : h.grep({"\"ev\":\"create\""})) made.push_back(traceValue(l, "kind"));
    EXPECT_EQ(made, (std::vector<std::string>{"obj_rhymes_audio", "obj_twinkle_twinkle_picture", "obj_rhymes_reset",
                                              "obj_back_rhymes_btn"}));
    const auto after = ids(h.world());
    ASSERT_EQ(after.size(), before.size());
    // The size check before this loop also ensures that before is not empty whenever the body
    // runs.
    for (size_t i = 0; i < after.size(); ++i) EXPECT_GT(after[i], before.back()) << "fresh items";
    // Looked up again because button points at the item of the page that has ended and must not be
    // read after the restart.
    const Item* fresh = h.world().first("obj_rhymes_reset");
    EXPECT_EQ(fresh->xscale, 1);
    EXPECT_EQ(fresh->timer(0), -1) << "no timer counting";
    EXPECT_EQ(h.platform().busyVoices(), 1) << "one copy of the song";
    h.frames(600);
    EXPECT_EQ(h.platform().busyVoices(), 1);
}

TEST(RhymePage, PressedAndSlidOffTheReplayRestoresAndStaysSilent) {
    Harness h(content::app());
    openPage(h, "rm_baa_baa");
    // The press has already stopped the song, but the release lands away from the button, so the
    // restart timer is never set.
    h.run("frames 29\npress obj_rhymes_reset\nmove 960 700\nrelease 960 700");
    const Item* button = h.world().first("obj_rhymes_reset");
    EXPECT_EQ(button->xscale, 1);
    EXPECT_EQ(button->yscale, 1);
    h.clear();
    // Ten times the button's delay of 10 frames, so a restart that was merely pending would show
    // up.
    h.frames(100);
    EXPECT_TRUE(h.grep({"\"ev\":\"screen\""}).empty()) << "no restart";
    EXPECT_EQ(h.platform().busyVoices(), 0) << "the song stays stopped";
}

TEST(RhymePage, ReleasesCloserThanTenFramesGiveOneRestartTenFramesAfterTheLast) {
    Harness h(content::app());
    openPage(h, "rm_rhymes_abc");
    // There is no press here, so the song is not stopped first. Each release sets the timer again:
    // the restart due in frame 40 moves to 45 by the release in 35, then to 49 by the one in 39.
    h.run(
        "frames 29\nrelease obj_rhymes_reset\nframes 4\nrelease obj_rhymes_reset\nframes 3\nrelease obj_rhymes_reset");
    ASSERT_EQ(h.world().screenFrame(), 39);  // releases in frames 30, 35 and 39
    // The running frame number is used because the screen frame goes back to 0 at the restart.
    const int64_t last = h.world().frameNumber();
    h.clear();
    // Long enough to pass 40, 45 and 49, so three separate timers would give three screen events.
    h.frames(30);
    const auto screens = h.grep({"\"ev\":\"screen\""});
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(Harness::frameOf(screens[0]), last + 10);
    EXPECT_EQ(h.grep({"\"ev\":\"play\""}).size(), 1u);
}

TEST(RhymePage, LeavingByTheSilentBackButtonStopsTheSongAtTheChange) {
    Harness h(content::app());
    openPage(h, "rm_rhymes_jack_and_jill");
    h.clear();
    // The tap takes two frames, press in 30 and release in 31, and 18 more reach 49, one short of
    // the change.
    h.run("frames 29\ntap obj_back_rhymes_btn\nframes 18");
    EXPECT_EQ(h.world().screenName(), "rm_rhymes_jack_and_jill");
    EXPECT_EQ(audioHeard(h), std::vector<std::string>{}) << "no click, no stop while the button wiggles";
    EXPECT_EQ(h.platform().busyVoices(), 1);
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "rm_rs_rhymes");
    EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"50 stop_all", "50 stop_all"}));
    EXPECT_EQ(h.platform().busyVoices(), 0) << "the song never plays on into the menu";
}

TEST(RhymePage, APlayerOffItsTablePlaysNothingAndStillStopsAllAtTheEnd) {
    auto c = appWith({{"test_quiet_page", {{"obj_rhymes_audio", 960, 540}}}});
    Harness h(*c);
    // A number from a tracing screen plays on into the page.
    h.run("goto rm_numbers_77\nframes 1\ngoto test_quiet_page");
    h.clear();
    h.frames(30);
    EXPECT_TRUE(h.grep({"\"ev\":\"play\""}).empty()) << "nothing at screen start";
    EXPECT_EQ(h.platform().busyVoices(), 1);
    // After 30 frames the goto runs in frame 31. Only the player stands on this page, hence a
    // single stop_all, and it silences the number from the earlier screen as well.
    h.run("goto rm_rs_rhymes");
    EXPECT_EQ(audioHeard(h), std::vector<std::string>{"31 stop_all"});
    EXPECT_EQ(h.platform().busyVoices(), 0);
}

}  // namespace
}  // namespace mc::test
