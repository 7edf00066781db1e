// Moving on from a solved worksheet: in order with a wrap, or at random.
#include <gtest/gtest.h>

#include <map>

#include "kit/advance.h"
#include "kit/random_advance.h"
#include "kit/shadow.h"
#include "tests/support/harness.h"
#include "worksheets/matching/matching.h"

namespace mc::test {

using namespace mc::kit;
using namespace mc::matching;
namespace {

// The order of the pushes is the screen order. rm_capital_small_10 stands first and the rmsequence
// screens come last, so rmsequence70 has nothing after it, which the test of the order's end
// relies on.
Content sets() {
    Content c;
    registerWorksheetAdvances(c.kinds);
    registerRandomAdvances(c.kinds);
    c.kinds.link();
    for (const char* s : {"rm_capital_small_10", "rm_capital_small_11", "rm_capital_small_01", "rm_add_sub_G_L_08",
                          "rm_add_sub_G_L_01", "rm_add_sub_sbutraction_09", "rm_add_sub_sbutraction_01"})
        c.screens.push_back({s, {}});
    // The numbers have no leading zero because a random set joins its prefix and the drawn number
    // as they are: "rmsequence" and 5 name rmsequence5.
    for (int n = 1; n <= 70; ++n) c.screens.push_back({"rmsequence" + std::to_string(n), {}});
    return c;
}

struct WrapCase {
    const char* kind;
    const char* from;
    int delay;
    const char* to;
};

TEST(WrapAdvance, NextInOrderOrTheFirstOfTheSetAfterItsDelay) {
    const WrapCase cases[] = {
        {"obj_capital_small_next_room", "rm_capital_small_10", 80, "rm_capital_small_11"},
        {"obj_capital_small_next_room", "rm_capital_small_11", 80, "rm_capital_small_01"},
        // Pairs are tested in order; the third matches.
        {"obj_work_add_sub_next_room", "rm_add_sub_G_L_08", 80, "rm_add_sub_G_L_01"},
        {"obj_work_add_sub_next_room", "rm_add_sub_sbutraction_09", 80, "rm_add_sub_sbutraction_01"},
        {"obj_work_alpha_seq_next_room", "rm_capital_small_10", 100, "rm_capital_small_11"},
    };
    Content c = sets();
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.kind) + " on " + k.from);
        // Each case gets a new world, so a timer or screen change of the case before cannot carry
        // over; the content is shared and stays as it is.
        Harness h(c);
        h.run(std::string("goto ") + k.from);
        h.world().create(k.kind, 10, 10, 0);
        // The item is made between frames, so its delay counts whole frames from here. With 80,
        // the old screen still stands after 79 frames and the 80th opens the next.
        h.frames(k.delay - 1);
        EXPECT_EQ(h.world().screenName(), k.from);
        h.frames(1);
        EXPECT_EQ(h.world().screenName(), k.to);
    }
}

TEST(WrapAdvance, OnTheLastScreenOfTheOrderItLogsAndStays) {
    Content c = sets();
    Harness h(c);
    h.run("goto rmsequence70");
    h.world().create("obj_capital_small_next_room", 10, 10, 0);
    // Ninety frames run ten past this kind's delay of 80, so the single log line below also shows
    // that the timer does not ask again once it has fired.
    h.frames(90);
    EXPECT_EQ(h.world().screenName(), "rmsequence70");
    EXPECT_EQ(h.grep({"no screen after rmsequence70"}).size(), 1u);
}

// The set's last screen ends the screen order too: the wrap pair is tested
// before any next screen is asked for.
TEST(WrapAdvance, TheSetsLastScreenAtTheEndOfTheOrderWrapsAndACheeringAdvanceCheersFirst) {
    Content c;
    addMembers<WorksheetAdvanceTimer>(c.kinds, matching::shapeShadowAdvance());
    c.kinds.link();
    c.sounds.add({"snd_yeah", "yeah"});
    c.screens = {{"rm_shapes_shadow_01", {}}, {"rm_shapes_shadow_04", {}}};
    Harness h(c);
    h.run("goto rm_shapes_shadow_04");
    // Emptying the trace leaves just what the creation plays. No frame has run when the count is
    // taken, so the cheer comes from making the item and not from a step.
    h.clear();
    h.world().create("obj_shapes_shadow_nex_troom", 10, 10, 0);
    EXPECT_EQ(h.grep({"\"ev\":\"play\"", "snd_yeah", "\"prio\":0", "\"loop\":false"}).size(), 1u);
    h.frames(99);
    EXPECT_EQ(h.world().screenName(), "rm_shapes_shadow_04");
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "rm_shapes_shadow_01");
    EXPECT_TRUE(h.grep({"no screen after"}).empty());
}

TEST(RandomAdvance, DrawsEveryScreenOfTheSetAndNoOther) {
    Content c = sets();
    Harness h(c, "linux", 3);
    std::map<std::string, int> seen;
    // With 70 screens the count of one has a deviation of sqrt(7000 * 1/70 * 69/70), about 9.9, so
    // five of them give the bounds 50 and 150 used below.
    const int draws = 7000;
    for (int i = 0; i < draws; ++i) {
        h.world().reseedFromClock();
        randomRoomAdvance(h.world(), {"rmsequence", 70});
        // The change of screen happens in the next frame, so the name is read after one has run.
        // Drawing the current screen again counts too.
        h.frames(1);
        ++seen[h.world().screenName()];
    }
    // The loop below visits the names that came up, so a screen that was never drawn would show in
    // this count alone.
    EXPECT_EQ(seen.size(), 70u);
    for (const auto& [name, n] : seen) {
        EXPECT_EQ(name.rfind("rmsequence", 0), 0u) << name;
        // 100 expected; five standard deviations either side.
        EXPECT_GT(n, 50) << name;
        EXPECT_LT(n, 150) << name;
    }
    EXPECT_TRUE(h.grep({"no screen named"}).empty());
}

TEST(RandomAdvance, OpensAfterItsDelayAndNotIfTheScreenEndsFirst) {
    Content c = sets();
    Harness h(c, "linux", 11);
    h.run("goto rmsequence5");
    h.world().create("obj_work_num_seq_next_room", 10, 10, 0);
    h.frames(64);
    // The delay is 65 frames. The frame counter tells the change, not the name, because the draw
    // may pick rmsequence5 again.
    EXPECT_EQ(h.world().screenFrame(), 64);
    h.frames(1);
    EXPECT_EQ(h.world().screenFrame(), 0) << "a screen of the set opened, maybe the same one";
    EXPECT_EQ(h.world().screenName().rfind("rmsequence", 0), 0u);

    // Here the screen is left after 10 of the 65 frames. The 100 that follow would be enough for
    // the timer to fire if it had outlived its screen.
    Harness left(c, "linux", 11);
    left.run("goto rmsequence5");
    left.world().create("obj_work_num_seq_next_room", 10, 10, 0);
    left.run("frames 10\ngoto rm_capital_small_01\nframes 100");
    EXPECT_EQ(left.world().screenName(), "rm_capital_small_01");
}

// The two rows differ in the sound alone, so any difference in behaviour comes from it. They are
// built once and live to the end of the program, so references into them stay valid.
const std::vector<RandomAdvanceRow>& cheeringAndSilent() {
    static const std::vector<RandomAdvanceRow> rows = [] {
        const RandomSet set{"rmsequence", 70};
        return std::vector<RandomAdvanceRow>{{"cheering", set, 20, "snd_yeah"}, {"silent", set, 20}};
    }();
    return rows;
}

TEST(RandomAdvance, ACheeringAdvanceCheersWhenMadeAndASilentOneSaysNothing) {
    Content c = sets();
    addMembers<RandomPuzzleAdvance>(c.kinds, cheeringAndSilent());
    // sets() has already linked its kinds; the two added since then need another link before a
    // harness uses them.
    c.kinds.link();
    c.sounds.add({"snd_yeah", "yeah"});
    for (const char* kind : {"cheering", "silent"}) {
        SCOPED_TRACE(kind);
        Harness h(c, "linux", 5);
        h.run("goto rmsequence5");
        h.clear();
        h.world().create(kind, 10, 10, 0);
        EXPECT_EQ(h.grep({"\"ev\":\"play\"", "snd_yeah", "\"prio\":0", "\"loop\":false"}).size(),
                  std::string(kind) == "cheering" ? 1u : 0u);
        h.frames(19);
        EXPECT_EQ(h.world().screenFrame(), 19);
        h.frames(1);
        EXPECT_EQ(h.world().screenFrame(), 0) << "the cheer keeps the delay";
        EXPECT_EQ(h.grep({"\"ev\":\"play\""}).size(), std::string(kind) == "cheering" ? 1u : 0u);
    }
}

TEST(RandomAdvance, AMissingNameLogsAndStays) {
    Content c = sets();
    Harness h(c);
    h.run("goto rmsequence1");
    // A set of one leaves a single possible draw, number 1, so the log must name exactly
    // rmnothing1.
    randomRoomAdvance(h.world(), {"rmnothing", 1});
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "rmsequence1");
    EXPECT_EQ(h.grep({"no screen named rmnothing1"}).size(), 1u);
}

// A slot removed during its screen leaves its filled item, which speaks; one
// that goes with its screen leaves nothing.
TEST(ShadowSlot, RemovalFillsAndTheFillSpeaksButLeavingFillsNothing) {
    static const std::vector<ShadowSlotRow> slots = {{"slot", "filled"}};
    static const std::vector<FilledPieceRow> filled = {{"filled", "snd_button"}};
    Content c;
    registerShadowSlots(c.kinds, slots);
    registerFilledPieces(c.kinds, filled);
    c.kinds.link();
    c.sprites.add({"slot", 100, 100, 50, 50});
    c.sounds.add({"snd_button", "click", SoundKind::Effect});
    // Both screens place a slot at depth 5. The filled item is expected at depth 0, so it takes
    // the slot's place but not its depth.
    c.screens = {{"rm_a", {{"slot", 300, 400, 5}}}, {"rm_b", {{"slot", 300, 400, 5}}}};
    Harness h(c);
    h.frames(1);
    // No frame runs between the removal and the lookup, so the filled item has to exist by the
    // time destroy returns.
    h.world().destroy(*h.world().first("slot"));
    const Item* f = h.world().first("filled");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x, 300);
    EXPECT_EQ(f->y, 400);
    EXPECT_EQ(f->depth, 0);
    EXPECT_EQ(h.grep({"\"ev\":\"play\"", "snd_button", "\"prio\":0", "\"loop\":false"}).size(), 1u);
    // rm_a has lost its slot by now, so the leaving that matters is that of rm_b, whose slot is
    // still there. The count stays at the one fill from the direct removal.
    h.run("goto rm_b\nframes 1\ngoto rm_a\nframes 1");
    EXPECT_EQ(h.grep({"\"ev\":\"create\"", "\"kind\":\"filled\""}).size(), 1u);
}

}  // namespace
}  // namespace mc::test
