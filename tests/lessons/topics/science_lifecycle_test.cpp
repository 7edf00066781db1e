// Awareness and science members on screens of their own: several tip cards
// together, scales other than 1, and what a screen end leaves playing.
#include <gtest/gtest.h>

#include "tests/support/sequence.h"

namespace mc::test {
namespace {

// The app's content with test screens after the others.
std::unique_ptr<Content> withScreens(std::vector<ScreenDef> screens) {
    // A build of its own for each caller, so added screens never reach the content that other
    // tests share.
    auto c = std::make_unique<Content>(content::build());
    for (auto& s : screens) c->screens.push_back(std::move(s));
    // An empty screen to leave for: it places no items, so what is heard after the change comes
    // from the screen just left.
    c->screens.push_back({"test_after", {}});
    return c;
}

TEST(SharedScreen, TipCardsSpeakTogetherAndAPressOnOneSilencesAll) {
    struct Case {
        std::vector<Placement> items;
        std::vector<Step> steps;
        std::vector<std::string> heard;
    };
    // The two cases differ in delay. Tip cards speak in frame 10 and again 10 frames after a
    // release, 16 to 26; the pictures speak in 20 and again 20 after it, 26 to 46.
    const std::vector<Case> cases = {
        {{{"obj_ga_gm_greet_others", 500, 500}, {"obj_ga_gm_help_others", 1400, 500}},
         {{15, "press obj_ga_gm_help_others"}, {16, "release obj_ga_gm_help_others"}},
         {"10 play snd_greet_others 1", "10 play snd_help_others 1", "15 stop_all", "26 play snd_help_others 1"}},
        {{{"obj_body_parts_brain", 500, 500}, {"obj_senses_nose", 1400, 500}},
         {{25, "press obj_body_parts_brain"}, {26, "release obj_body_parts_brain"}},
         {"20 play snd_brain 0", "20 play snd_nose_to_smell 0", "25 stop_all", "46 play snd_brain 0"}},
    };
    for (const auto& c : cases) {
        auto content = withScreens({{"test", c.items}});
        Harness h(*content);
        // With no trailing frames the run stops at the release, after the press has silenced both
        // and before the new speech is due, which is the only span where no voice is busy.
        runSequence(h, "test", c.steps, 0);
        EXPECT_EQ(h.platform().busyVoices(), 0) << "the press silenced both";
        // Reaches frames 41 and 51, past the speeches due in 26 and 46. The card that was not
        // touched must stay silent, as its first speech is not repeated.
        h.frames(25);
        EXPECT_EQ(audioHeard(h), c.heard);
    }
}

TEST(PlacedScale, SwellingMembersComeBackToTheirPlacedScaleNeverToOne) {
    struct Case {
        const char* kind;
        double swell;  // 0: keeps its size
    };
    // The swell is added to each axis, not multiplied: 0.8 becomes 1.1 and 0.6 becomes 0.9, where
    // a factor of 1.3 would give 1.04 and 0.78. At a placed scale of 1 the two could not be told
    // apart.
    const std::vector<Case> cases = {
        {"obj_veg_names_onion", 0.3},
        {"obj_animal_names_zebra", 0.3},
        {"obj_ln_ball", 0.3},
        {"obj_exp_name_sad", 0.3},
        {"obj_senses_name_skin", 0.3},
        {"obj_ga_trans_car_name", 0.3},
        {"obj_myself_dog", 0.3},
        {"obj_myself_name_02", 0.3},
        {"obj_winter_season_name", 0.3},
        {"obj_rainy", 0},
        {"obj_exp_sad", 0},
        {"obj_senses_eyes", 0},
        {"obj_ga_gh_comb_hair", 0},
        {"obj_fruits_kiwi", 0},
        {"obj_ga_trans_car", 0},
    };
    for (const auto& c : cases) {
        auto content = withScreens({{"test", {{c.kind, 900, 500, 0, 0.8, 0.6}}}});
        Harness h(*content);
        h.run("goto test\nframes 1");
        const Item* it = h.world().first(c.kind);
        ASSERT_NE(it, nullptr);
        // Repeated rounds would expose drift. Adding 0.3 and taking it off again need not give
        // exactly 0.8 in floating point, so the exact comparisons below hold only if the placed
        // scale itself is put back.
        for (int round = 0; round < 3; ++round) {
            h.run(std::string("press ") + c.kind);
            EXPECT_DOUBLE_EQ(it->xscale, 0.8 + c.swell) << c.kind;
            EXPECT_DOUBLE_EQ(it->yscale, 0.6 + c.swell) << c.kind;
            // Left by the pointer, then released on it again.
            h.run("move 960 60");
            EXPECT_EQ(it->xscale, 0.8) << c.kind;
            EXPECT_EQ(it->yscale, 0.6) << c.kind;
            h.run(std::string("release ") + c.kind);
            EXPECT_EQ(it->xscale, 0.8) << c.kind << ": exactly the placed scale";
            EXPECT_EQ(it->yscale, 0.6) << c.kind;
        }
    }
}

TEST(PlacedScale, ANameCardLeftAndReleasedOnAgainSpeaksTenFramesLater) {
    auto content = withScreens({{"test", {{"obj_fruits_name_plum", 900, 500, 0, 1.2, 1.2}}}});
    Harness h(*content);
    // The card swells from 1.2 to 1.5 and shrinks when the pointer leaves. The release in frame 6
    // counts without a new press and gives the speech in 16; the run goes on to 18.
    runSequence(h, "test",
                {{3, "press obj_fruits_name_plum"},
                 {3, "scale obj_fruits_name_plum 1.5 1.5"},
                 {4, "move 960 60"},
                 {4, "scale obj_fruits_name_plum 1.2 1.2"},
                 {6, "release obj_fruits_name_plum"},
                 {6, "scale obj_fruits_name_plum 1.2 1.2"}},
                12);
    EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"3 stop_all", "16 play snd_plum 1"}));
}

TEST(ScreenEnd, PicturesAloneLeaveOtherSoundsPlayingANameCardStopsThemAll) {
    struct Case {
        const char* what;
        std::vector<Placement> items;
        std::vector<std::string> atTheEnd;
        int playingAfter;
    };
    // The narration says its sentence at frame 10 and nothing stops it; the
    // pictures speak at frame 20.
    const std::vector<Case> cases = {
        {"pictures alone",
         {{"obj_senses_body", 960, 200}, {"obj_fruits_kiwi", 500, 600}, {"obj_lion", 1400, 600}},
         {"25 stop snd_kiwi", "25 stop snd_lion"},
         1},
        {"with one name card",
         {{"obj_senses_body", 960, 200}, {"obj_fruits_kiwi", 500, 600}, {"obj_animal_names_lion", 1400, 600}},
         {"25 stop snd_kiwi", "25 stop_all"},
         0},
        {"season and sentence cards stop their own",
         {{"obj_senses_body", 960, 200}, {"obj_rainy", 500, 600}, {"obj_myself_name_07", 1400, 900}},
         {"25 stop snd_rainy_season", "25 stop snd_i_love_my_family"},
         1},
        {"tip cards stop all",
         {{"obj_senses_body", 960, 200}, {"obj_ga_gh_tooth_brush", 500, 600}},
         {"25 stop_all"},
         0},
        {"expression cards stop all", {{"obj_senses_body", 960, 200}, {"obj_exp_jolly", 500, 600}}, {"25 stop_all"}, 0},
    };
    for (const auto& c : cases) {
        auto content = withScreens({{"test", c.items}});
        Harness h(*content);
        // Frame 25 comes after the narration in 10 and the pictures in 20, so their sounds are
        // under way when the screen ends.
        runSequence(h, "test", {{25, "goto test_after"}}, 0);
        // Keeps only the lines of frame 25, so the speeches before it need not be listed. The
        // space in the prefix stops a longer number such as 250 from matching.
        std::vector<std::string> atEnd;
        for (const auto& l : audioHeard(h))
            if (l.rfind("25 ", 0) == 0) atEnd.push_back(l);
        EXPECT_EQ(atEnd, c.atTheEnd) << c.what;
        EXPECT_EQ(h.world().screenName(), "test_after");
        // A count of 1 is the narration playing on past its screen. One card that stops all brings
        // it to 0, even a name card that has not spoken.
        EXPECT_EQ(h.platform().busyVoices(), c.playingAfter) << c.what;
    }
}

TEST(ScreenEnd, ASpeechPendingWhenTheScreenEndsNeverComes) {
    for (const char* kind : {"obj_myself_family", "obj_summer", "obj_myself_name_06", "obj_ga_gm_thank_you",
                             "obj_exp_calm", "obj_senses_ear", "obj_veg_names_corn", "obj_ga_trans_ship"}) {
        auto content = withScreens({{"test", {{kind, 900, 500}}}});
        Harness h(*content);
        // Leaving in frame 5 comes before the earliest entry speech, in 8, and before any speech
        // from the release in 2, due in 12 or 22. Another 40 frames pass all of these.
        runSequence(h, "test", {{2, std::string("release ") + kind}, {5, "goto test_after"}}, 40);
        EXPECT_TRUE(h.grep({"\"ev\":\"play\""}).empty()) << kind;
    }
}

}  // namespace
}  // namespace mc::test
