// The pop-in wiggle tiles on the lesson screens: the two wiggles frame by
// frame, runs of 40 and 41 frames, presses during and after the reveal, and
// tiles that are not shown yet.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/content.h"
#include "lessons/spelling/tiles.h"
#include "tests/support/sequence.h"

namespace mc::test {

using namespace mc::content;
using namespace mc::spelling;
namespace {

// The lesson screens without their silent beats, so that a tile's place in
// its family is its place among the screen's tiles, as the frames below
// count it.
const Content& unbeaten() {
    static const Content c = [] {
        Content app = content::build();
        for (auto& screen : app.screens)
            std::erase_if(screen.items, [](const Placement& p) {
                return p.kind == popin::Buttons.kind || p.kind == popin::Addition.kind;
            });
        return app;
    }();
    return c;
}

// Opens the screen: its frame 1 is the next frame.
void open(Harness& h, const std::string& screen) {
    h.run("goto " + screen);
    ASSERT_EQ(h.world().screenName(), screen);
    h.clear();
}

// Runs frames up to and including screen frame sf.
void until(Harness& h, int64_t sf) {
    if (sf > h.world().screenFrame()) h.frames(static_cast<int>(sf - h.world().screenFrame()));
}

PopInWiggleTile* tile(Harness& h, const std::string& target) {
    const auto hash = target.find('#');
    const std::string kind = target.substr(0, hash);
    const int n = hash == std::string::npos ? 0 : std::stoi(target.substr(hash + 1)) - 1;
    return dynamic_cast<PopInWiggleTile*>(h.world().firstExact(kind, n));
}

// The scales of a run that starts from rest with dir "y", as offsets from R,
// frame by frame from the press frame; frames 21 to 40 repeat 1 to 20.
struct Offsets {
    double x, y;
};
const std::vector<Offsets>& wiggleTable() {
    static const std::vector<Offsets> t = {
        {-0.01, 0.01}, {-0.02, 0.02}, {-0.03, 0.03}, {-0.04, 0.04},  // 1-4 stretch up
        {-0.04, 0.05},                                               // 5 top
        {-0.03, 0.04}, {-0.02, 0.03}, {-0.01, 0.02}, {0, 0.01},      // 6-9 back
        {0, 0},                                                      // 10: dir becomes x
        {0.01, -0.01}, {0.02, -0.02}, {0.03, -0.03}, {0.04, -0.04},  // 11-14 stretch across
        {0.05, -0.04},                                               // 15 top, a wiggle counted
        {0.04, -0.03}, {0.03, -0.02}, {0.02, -0.01}, {0.01, 0},      // 16-19 back
        {0, 0},                                                      // 20: dir becomes y
    };
    return t;
}

struct Wiggle {
    std::string name;
    std::string screen;
    std::string tile;
    int pressAt;  // screen frame, after the tile has grown
    double rest;
};

class TileWiggle : public ::testing::TestWithParam<Wiggle> {};

TEST_P(TileWiggle, TwoWigglesFrameByFrameThenFortyOneFramesAfter) {
    const Wiggle& w = GetParam();
    Harness h(unbeaten());
    open(h, w.screen);
    PopInWiggleTile* t = tile(h, w.tile);
    ASSERT_NE(t, nullptr);
    until(h, w.pressAt - 1);
    ASSERT_EQ(t->xscale, w.rest) << "grown before the press";
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        h.clear();
        h.run("press " + w.tile);
        const auto pressPlays = [&] { return h.grep({"\"sound\":\"" + t->sound() + "\"", "\"prio\":0"}); };
        ASSERT_EQ(pressPlays().size(), 1u);
        EXPECT_EQ(Harness::screenFrameOf(pressPlays()[0]), h.world().screenFrame());
        const int late = run == 0 ? 0 : 1;  // a later run first turns "n" into "y"
        if (late) {
            EXPECT_EQ(t->xscale, w.rest);
            EXPECT_EQ(t->motion().dir, 'y');
            h.frames(1);
        }
        for (int f = 1; f <= 40; ++f) {
            const Offsets& o = wiggleTable()[static_cast<size_t>((f - 1) % 20)];
            EXPECT_NEAR(t->xscale, w.rest + o.x, 1e-9) << "frame " << f;
            EXPECT_NEAR(t->yscale, w.rest + o.y, 1e-9) << "frame " << f;
            if (o.x == 0) {
                EXPECT_EQ(t->xscale, w.rest) << "exactly back, frame " << f;
            }
            if (o.y == 0) {
                EXPECT_EQ(t->yscale, w.rest) << "exactly back, frame " << f;
            }
            if (f == 5 || f == 25) {
                EXPECT_EQ(t->yscale, w.rest + 0.05);
            }
            EXPECT_EQ(t->motion().wiggle, f < 40 ? 1 : 0) << "frame " << f;
            if (f == 30)
                h.run("press " + w.tile);  // ignored while it wiggles
            else if (f < 40)
                h.frames(1);
        }
        EXPECT_EQ(t->motion().wiggled, 2);
        EXPECT_EQ(t->motion().dir, 'n');
        EXPECT_EQ(t->motion().dir_next, 'y');
        EXPECT_EQ(pressPlays().size(), 1u) << "the press during the run said nothing";
        h.frames(3);
    }
}

INSTANTIATE_TEST_SUITE_P(Rests, TileWiggle,
                         ::testing::Values(Wiggle{"LetterAtOne", "rm_num_spellings_06", "obj_num_spelling_s", 80, 1},
                                           Wiggle{"LetterAtHalf", "rm_num_spellings_77", "obj_num_spelling_s", 40, 0.5},
                                           Wiggle{"LetterAt06", "rm_num_spellings_67", "obj_num_spelling_s", 45, 0.6},
                                           Wiggle{"LetterAt09", "rm_num_spellings_20", "obj_num_spelling_t", 61, 0.9},
                                           Wiggle{"AddSubTile", "rm_addition_03", "obj_add_sub_2", 21, 1},
                                           Wiggle{"AddSubOne", "rm_addition_01", "obj_add_sub_1", 21, 1}),
                         [](const ::testing::TestParamInfo<Wiggle>& p) { return p.param.name; });

// The family of the tile's screen, in creation order.
std::vector<PopInSequencer*> family(Harness& h, const PopInSequencer& member) {
    std::vector<PopInSequencer*> out;
    for (int k = 0; Item* it = h.world().nth(member.form().kind, k); ++k)
        out.push_back(dynamic_cast<PopInSequencer*>(it));
    return out;
}

struct GrowingPress {
    std::string name;
    std::string screen;
    std::string tile;
    int pressAt;  // screen frame, while the tile grows
};

class PressWhileGrowing : public ::testing::TestWithParam<GrowingPress> {};

// The press says the sound at once; the growth goes on as if unpressed, the
// two wiggles follow from the rest scale in the 40 frames after it, and the
// rest of the family appears on its usual frames.
TEST_P(PressWhileGrowing, GrowsThenWigglesAndTheFamilyGoesOn) {
    const GrowingPress& g = GetParam();
    Harness h(unbeaten());
    open(h, g.screen);
    PopInWiggleTile* t = tile(h, g.tile);
    ASSERT_NE(t, nullptr);
    const auto members = family(h, *t);
    const int n = static_cast<int>(members.size());
    const size_t place = static_cast<size_t>(std::find(members.begin(), members.end(), t) - members.begin());
    const double rest = t->form().restScale(g.screen);
    int frames = 0;  // an item's growth
    while (frames * t->growth < rest) ++frames;
    const int grown = static_cast<int>(place + 1) * frames;  // the tile reaches rest
    until(h, g.pressAt - 1);
    ASSERT_GT(t->xscale, 0);
    ASSERT_LT(t->xscale, rest) << "still growing";
    h.run("press " + g.tile);
    ASSERT_EQ(h.grep({"\"sound\":\"" + t->sound() + "\"", "\"prio\":0"}).size(), 1u);
    EXPECT_EQ(t->motion().wiggle, 1);
    const double threshold = t->kindName().rfind("obj_num_spelling_", 0) == 0 ? 0.4 : 0.5;
    std::vector<long> restAt(members.size()), startAt(members.size());
    long leftRest = 0, settled = 0;
    const auto look = [&](long f) {
        for (size_t k = 0; k < members.size(); ++k) {
            if (!startAt[k] && members[k]->xscale > 0) startAt[k] = f;
            if (!restAt[k] && members[k]->xscale == rest) restAt[k] = f;
        }
        if (restAt[place] && !leftRest && t->xscale != rest) leftRest = f;
        if (leftRest && !settled && t->motion().wiggle == 0) settled = f;
    };
    look(g.pressAt);
    for (int f = g.pressAt + 1; f <= n * frames + 60; ++f) {
        h.frames(1);
        look(f);
    }
    for (size_t k = place + 1; k < members.size(); ++k) {
        EXPECT_EQ(startAt[k], static_cast<long>(k) * frames + 1) << "member " << k;
        EXPECT_EQ(restAt[k], static_cast<long>(k + 1) * frames) << "member " << k;
    }
    EXPECT_EQ(restAt[place], grown) << "the growth is not held up";
    EXPECT_EQ(leftRest, grown + 1) << "the wiggle starts from the rest scale";
    EXPECT_EQ(settled, grown + 40) << "two wiggles in 40 frames";
    EXPECT_EQ(t->xscale, rest);
    EXPECT_EQ(t->yscale, rest);
    for (auto* m : members) EXPECT_EQ(m->run, 0) << "every run ends";
    // The pop-in speech is still its own, at priority 1, in its usual frame.
    const auto spoken = h.grep({"\"sound\":\"" + t->sound() + "\"", "\"prio\":1"});
    int speechFrame = 1;
    while (speechFrame * t->growth <= threshold) ++speechFrame;
    const long expected = static_cast<long>(place) * frames + speechFrame;
    if (g.pressAt <= expected) {
        ASSERT_FALSE(spoken.empty());
        EXPECT_EQ(Harness::screenFrameOf(spoken[0]), expected);
    }
    EXPECT_EQ(t->soundPlayed(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Fault, PressWhileGrowing,
    ::testing::Values(GrowingPress{"FirstGrowthFrame", "rm_num_spellings_22", "obj_num_spelling_t", 2},
                      GrowingPress{"BeforeItsSpeech", "rm_num_spellings_22", "obj_num_spelling_t", 20},
                      GrowingPress{"OneFrameShort", "rm_num_spellings_22", "obj_num_spelling_t", 39},
                      GrowingPress{"TheFrameItReachesRest", "rm_num_spellings_22", "obj_num_spelling_t", 40},
                      GrowingPress{"SecondTile", "rm_num_spellings_22", "obj_num_spelling_w", 60},
                      GrowingPress{"AtOne", "rm_num_spellings_02", "obj_num_spelling_w", 100},
                      GrowingPress{"AddSubOne", "rm_addition_01", "obj_add_sub_1", 5},
                      GrowingPress{"AddSubLastFrame", "rm_addition_01", "obj_add_sub_1", 20},
                      GrowingPress{"AddSubSign", "rm_addition_01", "obj_add_sub_plus", 30}),
    [](const ::testing::TestParamInfo<GrowingPress>& p) { return p.param.name; });

// Before its turn a tile is at scale 0: its box is empty and takes no press.
TEST(Tiles, ATileNotShownYetTakesNoPress) {
    Harness h(unbeaten());
    open(h, "rm_num_spellings_01");
    until(h, 5);
    PopInWiggleTile* n = tile(h, "obj_num_spelling_n");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->xscale, 0);
    EXPECT_TRUE(n->box().empty());
    EXPECT_FALSE(h.world().pointInKind("obj_num_spelling_n", n->x, n->y));
    h.run("press obj_num_spelling_n\nrelease obj_num_spelling_n");
    EXPECT_EQ(n->motion().wiggle, 0);
    EXPECT_TRUE(h.grep({"snd_alphabet_n"}).empty());
    until(h, 200);
    EXPECT_EQ(h.grep({"snd_alphabet_n"}).size(), 1u) << "its own turn comes as usual";
    EXPECT_EQ(n->xscale, 1);
}

TEST(Tiles, APressBeforeTheSpeechAndAfterItEachPlayACopy) {
    Harness h(unbeaten());
    open(h, "rm_addition_02");  // 1 + 2 = 3
    until(h, 24);
    h.run("press obj_add_sub_plus");  // its growth frame 5: before its speech
    until(h, 40);
    h.run("press obj_add_sub_1");  // grown: wiggles at once
    until(h, 90);
    std::vector<std::string> heard;
    for (const auto& l : audioHeard(h))
        if (l.find("snd_plus") != std::string::npos || l.find("snd_num_1 ") != std::string::npos) heard.push_back(l);
    EXPECT_EQ(heard, (std::vector<std::string>{"11 play snd_num_1 1", "25 play snd_plus 0", "31 play snd_plus 1",
                                               "41 play snd_num_1 0"}));
    EXPECT_TRUE(h.grep({"\"ev\":\"stop"}).empty()) << "a tile stops no sound";
}

TEST(Tiles, AnAddSubTileWigglesAroundOneAndTheOneAroundTheFamilysRest) {
    // On rm_num_spellings_13 the add/sub family grows to 0.8.
    Harness h(unbeaten());
    open(h, "rm_num_spellings_13");
    auto* one = dynamic_cast<PopInWiggleTile*>(h.world().create("obj_add_sub_1", 300, 900, 0));
    auto* two = dynamic_cast<PopInWiggleTile*>(h.world().create("obj_add_sub_2", 600, 900, 0));
    ASSERT_TRUE(one && two);
    until(h, 40);
    EXPECT_EQ(one->xscale, 0.8);
    EXPECT_EQ(two->xscale, 0.8);
    h.run("press 300 900\npress 600 900");
    until(h, 300);
    EXPECT_EQ(one->xscale, 0.8);
    EXPECT_EQ(one->yscale, 0.8);
    EXPECT_EQ(two->xscale, 1);
    EXPECT_EQ(two->yscale, 1);
    EXPECT_EQ(two->motion().wiggle, 0);
}

TEST(Tiles, DumpShowsTheTileState) {
    Harness h(unbeaten());
    open(h, "rm_addition_01");
    until(h, 3);
    h.run("press obj_add_sub_1");
    h.clear();
    h.run("dump obj_add_sub_plus\ndump obj_add_sub_1");
    const std::string waiting =
        "\"fields\":{\"growth\":0.05,\"run\":1,\"v\":0,\"s\":1,\"sound_played\":0,\"wiggle\":0,\"wiggles\":2,"
        "\"wiggled\":0,\"dir\":\"y\",\"spd\":0.01,\"range\":0.05,\"dir_next\":null}";
    EXPECT_EQ(h.grep({"obj_add_sub_plus", waiting}).size(), 1u) << h.trace();
    EXPECT_EQ(h.grep({"obj_add_sub_1", "\"wiggle\":1,", "\"xscale\":0.2"}).size(), 1u) << h.trace();
}

}  // namespace
}  // namespace mc::test
