// The expression cards' sideways shake and the sense icons' wiggle, on their
// screens, frame by frame.
#include <gtest/gtest.h>

#include <map>

#include "tests/support/sequence.h"

namespace mc::test {
namespace {

// One scripted run on the screen with two feelings: the commands, the card to follow, where it
// should be in each frame, and every sound that should be heard.
struct ShakeCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits only.
    std::string name;
    // At most one command for a frame; the test fails on a second one.
    std::vector<Step> steps;
    std::string watched;       // the expression card whose x is followed
    int from;                  // first screen frame of `offsets`
    std::vector<int> offsets;  // x minus the placed x, frame by frame from `from`
    // The whole list of what is heard, each line opening with its frame. A sound too many fails
    // just as a missing one does.
    std::vector<std::string> heard;
};

// A release moves the card in its own frame: released in frame 5, it stands at -2 in frame 5, at 5
// in frame 12 and back at 0 from frame 15. Its line then comes in frame 25, the 21st counting the
// release, in place of the untouched card's frame 20. A second release in frame 12 starts the
// table over at -2 and moves the line to frame 32, and nothing is heard in 25.
const std::vector<ShakeCase>& shakeCases() {
    static const std::vector<ShakeCase> c = {
        {"OneReleaseRunsTheTwelveFrameTableAndSpeaksInFrame21",
         {{5, "release obj_exp_ailing"}},
         "obj_exp_ailing",
         4,
         {0, -2, -4, -5, -3, -1, 1, 3, 5, 4, 2, 0, 0, 0, 0},
         {"20 play snd_angry 0", "25 play snd_ailing 0"}},
        {"ASecondReleaseInFrame8RestartsFromMinusTwo",
         {{5, "release obj_exp_ailing"}, {12, "release obj_exp_ailing"}},
         "obj_exp_ailing",
         5,
         {-2, -4, -5, -3, -1, 1, 3, -2, -4, -5, -3, -1, 1, 3, 5, 4, 2, 0, 0, 0},
         {"20 play snd_angry 0", "32 play snd_ailing 0"}},
        {"TheOtherCardOfTheScreenStaysPut",
         {{5, "release obj_exp_ailing"}},
         "obj_exp_angry",
         5,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {"20 play snd_angry 0", "25 play snd_ailing 0"}},
        {"ANameCardReleaseShakesNoExpressionCard",
         {{5, "release obj_exp_name_ailing"}},
         "obj_exp_ailing",
         5,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {"15 play snd_ailing 1", "20 play snd_ailing 0", "20 play snd_angry 0"}},
        {"PressedAndSlidOffDoesNotShake",
         {{5, "press obj_exp_ailing"}, {6, "move 960 60"}, {7, "release 960 60"}},
         "obj_exp_ailing",
         5,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {"5 stop_all", "20 play snd_ailing 0", "20 play snd_angry 0"}},
    };
    return c;
}

// Two feelings on one screen, as our screens no longer place them (each
// card speaks by itself): the shake of one card must leave the other be.
const Content& twoFeelings() {
    // Built once and shared by all the cases. The extra screen goes into a separate Content, so
    // content::app() and the tests that use it do not see it.
    static const Content c = [] {
        Content app = content::build();
        app.screens.push_back({"rm_two_feelings",
                               {{"obj_exp_ailing", 540, 420},
                                {"obj_exp_name_ailing", 540, 800},
                                {"obj_exp_angry", 1380, 420},
                                {"obj_exp_name_angry", 1380, 800}}});
        return app;
    }();
    return c;
}

// Empty, as all a case needs is in its parameter. The cases run under the name
// Expressions/ExpressionShake, so the plain tests below can be called ExpressionShake without
// using this fixture.
class ExpressionShake : public ::testing::TestWithParam<ShakeCase> {};

// Plays the case one frame at a time, noting the card's distance from its place after each frame,
// then compares the whole list at once, so a failure shows the full movement and not just the
// first wrong step.
TEST_P(ExpressionShake, OffsetsFrameByFrame) {
    const ShakeCase& c = GetParam();
    Harness h(twoFeelings());
    h.run("goto rm_two_feelings");
    const Item* card = h.world().first(c.watched);
    ASSERT_NE(card, nullptr);
    // Read before any command runs, so the offsets count from the card at rest.
    const double placed = card->x;
    h.clear();
    std::map<int, std::string> at;
    // A map keeps only the first entry for a key, so a second command for the same frame would be
    // lost without a word; emplace reports it and the test stops.
    for (const auto& st : c.steps) ASSERT_TRUE(at.emplace(st.sf, st.cmd).second) << "one command a frame";
    std::vector<int> seen;
    // The last frame with an expected offset: 4 + 15 - 1 = 18 in the first case.
    const int last = c.from + static_cast<int>(c.offsets.size()) - 1;
    // Goes on to frame 40 at least, because the sounds come after the movement: with the second
    // release the offsets end in frame 24 but the card speaks in frame 32.
    for (int sf = 1; sf <= std::max(last, 40); ++sf) {
        // Each turn must advance exactly one frame, so every command in a case has to take one
        // frame by itself. One that took more would shift all later offsets.
        h.run(at.count(sf) ? at[sf] : "frames 1");
        // Read after the frame has run, which is why the release frame itself already shows -2.
        // The offsets are whole pixels, so the cast loses nothing.
        if (sf >= c.from && sf <= last) seen.push_back(static_cast<int>(card->x - placed));
        EXPECT_EQ(card->y, card->ystart) << "the shake never moves y";
    }
    EXPECT_EQ(seen, c.offsets);
    EXPECT_EQ(audioHeard(h), c.heard);
}

INSTANTIATE_TEST_SUITE_P(Expressions, ExpressionShake, ::testing::ValuesIn(shakeCases()),
                         [](const ::testing::TestParamInfo<ShakeCase>& p) { return p.param.name; });

// The card's x is set anew in every step from its placed x plus the offset, so a change made from
// outside lasts until the next frame and no longer.
TEST(ExpressionShake, AnyOtherMoveIsUndoneByTheNextStep) {
    Harness h(content::app());
    h.run("goto rm_expressions_03\nframes 2");
    Item* card = h.world().first("obj_exp_astonished");
    ASSERT_NE(card, nullptr);
    const double placed = card->xstart;
    card->x = placed + 300;
    h.frames(1);
    EXPECT_EQ(card->x, placed);
    // Mid-shake too: the offset is from the placed x, not from where it was put.
    h.run("release obj_exp_astonished");
    card->x = placed - 200;
    h.frames(1);
    // The release frame used the first offset, -2, and this one uses the second, -4. Adding the
    // offset to the current x instead would leave the card at -204.
    EXPECT_EQ(card->x, placed - 4);
}

TEST(ExpressionShake, DumpShowsTheShakeState) {
    Harness h(content::app());
    // The release frame and two more make three steps, so the table stands at its third offset,
    // -5, the value expected in anim_v below.
    h.run("goto rm_expressions_01\nframes 1\nrelease obj_exp_ailing\nframes 2");
    h.clear();
    h.run("dump obj_exp_ailing");
    ASSERT_EQ(h.grep({"\"ev\":\"item\""}).size(), 1u);
    // Matched as text, so the order of the fields and the way the numbers are written are part of
    // what is checked.
    EXPECT_EQ(h.grep({"\"fields\":{\"anim_run\":1,\"anim_state\":1,\"anim_v\":-5}"}).size(), 1u) << h.trace();
}

// The sense icon's wiggle, counting the release frame's step as frame 1.
TEST(SenseIcon, WigglesTwentyFramesThenOpensItsPage) {
    struct Row {
        double xs, ys;
    };
    // Each side moves by 0.01 a frame. The shrinking side stops at 0.96 and waits one frame while
    // the growing side goes on to 1.05, which is why frame 5 repeats 0.96. The second half is the
    // same with the sides swapped. There are 19 rows, one for each frame before the page opens.
    const std::vector<Row> table = {
        {0.99, 1.01}, {0.98, 1.02}, {0.97, 1.03}, {0.96, 1.04}, {0.96, 1.05},  // "y", then its top
        {0.97, 1.04}, {0.98, 1.03}, {0.99, 1.02}, {1, 1.01},    {1, 1},        // back to rest
        {1.01, 0.99}, {1.02, 0.98}, {1.03, 0.97}, {1.04, 0.96}, {1.05, 0.96},  // "x", then its top
        {1.04, 0.97}, {1.03, 0.98}, {1.02, 0.99}, {1.01, 1},                   // settling
    };
    Harness h(content::app());
    h.run("goto rm_five_senses_main\nframes 3");
    const Item* icon = h.world().first("obj_senses_ear_icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->depth, -50);
    h.clear();
    h.run("release obj_senses_ear_icon");
    // Frames 1 to 19; in frame 20 the icon settles at 1 and asks for its
    // page, which replaces the screen, icon and all, as the frame ends.
    for (size_t f = 0; f < table.size(); ++f) {
        // The release command has already run frame 1, so the first row is checked without another
        // frame.
        if (f > 0) h.frames(1);
        // Steps of 0.01 are not exact in binary and the error may add up, hence the small
        // tolerance. Frame 10 is different and must be exactly 1.
        EXPECT_NEAR(icon->xscale, table[f].xs, 1e-9) << "frame " << f + 1;
        EXPECT_NEAR(icon->yscale, table[f].ys, 1e-9) << "frame " << f + 1;
        if (f == 9) {
            EXPECT_EQ(icon->xscale, 1) << "exactly at rest in frame 10";
            EXPECT_EQ(icon->yscale, 1) << "exactly at rest in frame 10";
        }
        // Also shows that the icon still exists: once the screen is replaced, the pointer must not
        // be read again.
        EXPECT_EQ(h.world().screenName(), "rm_five_senses_main") << "frame " << f + 1;
    }
    h.frames(1);
    // The page opened as frame 20 ended.
    EXPECT_EQ(h.world().screenName(), "rm_five_senses_ear");
    EXPECT_EQ(h.grep({"\"ev\":\"play\"", "snd_button"}).size(), 1u);
}

TEST(SenseIcon, EveryIconOpensItsOwnPage) {
    const std::vector<std::pair<std::string, std::string>> icons = {
        {"obj_senses_ear_icon", "rm_five_senses_ear"},       {"obj_senses_eyes_icon", "rm_five_senses_eyes"},
        {"obj_senses_nose_icon", "rm_five_senses_nose"},     {"obj_senses_skin_icon", "rm_five_senses_skin"},
        {"obj_senses_tongue_icon", "rm_five_senses_tongue"},
    };
    for (const auto& [icon, page] : icons) {
        Harness h(content::app());
        // The release is frame 1 and 18 more make 19, so the one frame after the first check is
        // the 20th.
        h.run("goto rm_five_senses_main\nframes 1\nrelease " + icon + "\nframes 18");
        EXPECT_EQ(h.world().screenName(), "rm_five_senses_main") << icon << " acts in its 20th frame, not before";
        h.frames(1);
        EXPECT_EQ(h.world().screenName(), page) << icon;
    }
}

// The ear icon starts in frame 1 and is done in frame 20; the nose icon starts in frame 6 and
// would be done in frame 25. The 14 frames after the last command bring the run to 20. The next 30
// go well past 25, so a late change of page would show.
TEST(SenseIcon, TwoIconsBothClickAndTheFirstToFinishOpensItsPage) {
    Harness h(content::app());
    runSequence(h, "rm_five_senses_main", {{1, "release obj_senses_ear_icon"}, {6, "release obj_senses_nose_icon"}},
                14);
    EXPECT_EQ(h.world().screenName(), "rm_five_senses_ear");
    h.frames(30);
    EXPECT_EQ(h.world().screenName(), "rm_five_senses_ear") << "the nose icon never acts";
    EXPECT_EQ(h.grep({"\"ev\":\"play\"", "snd_button"}).size(), 2u);
}

// A restart would move the opening to frame 26 or 38. The page still opens in frame 20, counted
// from the first release, while each of the three releases gives its click.
TEST(SenseIcon, AReleaseDuringTheWiggleClicksAgainAndNeitherRestartsNorShortensIt) {
    Harness h(content::app());
    runSequence(h, "rm_five_senses_main",
                {{1, "release obj_senses_skin_icon"},
                 {7, "release obj_senses_skin_icon"},
                 {19, "release obj_senses_skin_icon"}},
                0);
    EXPECT_EQ(h.world().screenName(), "rm_five_senses_main");
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "rm_five_senses_skin");
    EXPECT_EQ(h.grep({"\"ev\":\"play\"", "snd_button"}).size(), 3u);
}

// Released in frame 12 and followed by 19 frames, the icon opens its page in frame 31. The
// narration is still playing then, since changing the screen does not silence it.
TEST(SenseIcon, TheNarrationPlaysOnIntoThePageUntilACardIsPressed) {
    Harness h(content::app());
    runSequence(h, "rm_five_senses_main", {{12, "release obj_senses_eyes_icon"}}, 19);
    ASSERT_EQ(h.world().screenName(), "rm_five_senses_eyes");
    EXPECT_TRUE(h.grep({"stop"}).empty()) << "neither the icon nor the narration stops it";
    EXPECT_EQ(h.platform().busyVoices(), 2) << "the narration and the click";
    h.clear();
    h.frames(20);
    EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"20 play snd_eyes_to_see 0"}));
    // At least two, for the narration and the page's sentence. Whether the click is still sounding
    // by now is left open.
    EXPECT_GE(h.platform().busyVoices(), 2) << "the page's sentence over the narration";
    // Pressing a card silences everything, the narration from the screen before included, so no
    // voice is left busy.
    h.run("press obj_senses_name_eyes");
    EXPECT_EQ(h.platform().busyVoices(), 0);
}

}  // namespace
}  // namespace mc::test
