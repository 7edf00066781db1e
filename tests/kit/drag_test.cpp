// The drag-to-match rule on a small world of test pieces, slots and sheets.
#include <gtest/gtest.h>

#include "kit/advance.h"
#include "kit/drag.h"
#include "kit/shadow.h"
#include "tests/support/harness.h"
#include "tests/support/sequence.h"

namespace mc::test {

using namespace mc::kit;
namespace {

using A = DragAction;

// Completion by piece kinds, by target kinds and by the piece's own kind.
const DragType& heldType() {
    // The depth of -2 replaces the placed one. Speak belongs to the press and StopAll to the
    // release, and the sheet is done when p1, p2 and twin are all gone; a kind that was never
    // placed counts as gone.
    static const DragType t{"Held", -2.0, {A::Speak}, {A::StopAll}, {}, 0, {"p1", "p2", "twin"}, false, "adv"};
    return t;
}
const DragType& targetsType() {
    // The list names targets here, so pieces left over do not hold the sheet open. Fill runs on a
    // match and makes the filled item that the piece's row names.
    static const DragType t{"Targets", -50.0, {A::StopAll, A::Speak}, {}, {A::Fill}, 0, {"t3", "t4"}, false, "adv"};
    return t;
}
const DragType& ownType() {
    // With an empty list and the flag set, completion asks whether another piece of the same kind
    // is left, and other kinds do not matter.
    static const DragType t{"Own", -50.0, {}, {}, {}, 0, {}, true, "adv"};
    return t;
}
const DragType& swellType() {
    // The empty depth keeps the placed one. The 0.2 is added to the scale on a press and taken off
    // at the release, so a piece placed at 0.8 is held at 1.0.
    static const DragType t{"Swelling", {},   {A::Swell, A::StopAll, A::Speak}, {A::Unswell}, {}, 0.2, {"sw"},
                            false,      "adv"};
    return t;
}
const DragType& badType() {
    // Neither nokind nor noadvance is registered by sheet(), and the piece row adds a third
    // unknown name, nothing, as its target.
    static const DragType t{"Bad", {}, {}, {}, {}, 0, {"nokind"}, false, "noadvance"};
    return t;
}

const std::vector<DragPieceRow>& pieces() {
    // The rows point at their types, so those are function statics that outlive the rows' users.
    // twin shares t1 with p1; p3 and p4 also name a filled kind and the fixed place where it
    // appears.
    static const std::vector<DragPieceRow> rows = {
        {"p1", &heldType(), "t1", "snd_p1"},
        {"p2", &heldType(), "t2", "snd_p2"},
        {"twin", &heldType(), "t1", "snd_p1"},
        {"p3", &targetsType(), "t3", "snd_p3", "f3", 1500, 200},
        {"p4", &targetsType(), "t4", "snd_p4", "f4", 1500, 700},
        {"own", &ownType(), "t1", ""},
        {"sw", &swellType(), "t1", "snd_p1"},
        {"bad", &badType(), "nothing", ""},
    };
    return rows;
}

// A slot whose removal makes a new piece at a point inside that piece's own
// target, as a chain of shapes does.
struct SpawnRow {
    std::string kind;
};
class Spawning : public Item {
public:
    explicit Spawning(const SpawnRow&) {}
    // The point is the place of t2 in the test that uses this kind, so the new p2 would match at
    // once if it handled the release that made it.
    void onDestroy() override { world().create("p2", 700, 700, 0); }
};

// Builds a two-screen world: the given items stand on "sheet", the first screen, and "after"
// follows it, so an advance from the sheet has somewhere to go. Kinds that a test adds to the
// result need their own sprite and another link.
Content sheet(std::vector<Placement> items) {
    static const std::vector<ShadowSlotRow> slots = {{"t1", "f1"}, {"t2", "f2"}};
    static const std::vector<FilledPieceRow> filled = {
        {"f1", "snd_click"}, {"f2", "snd_click"}, {"f3", ""}, {"f4", ""}};
    static const std::vector<SpawnRow> spawning = {{"spawn"}};
    // The delay is 5 frames and there is no wrap pair, so the timer opens the next screen in
    // order.
    static const std::vector<AdvanceTimerRow> adv = {{"adv", 5, {}}};
    Content c;
    registerDragPieces(c.kinds, pieces());
    registerShadowSlots(c.kinds, slots);
    registerFilledPieces(c.kinds, filled);
    addMembers<Spawning>(c.kinds, spawning);
    addMembers<WorksheetAdvanceTimer>(c.kinds, adv);
    // t3 and t4 are plain items that leave nothing when removed, unlike the slots t1 and t2. An f3
    // or f4 can therefore come from the Fill action alone.
    for (const char* k : {"t3", "t4"}) c.kinds.add({k, [] { return std::make_unique<Item>(); }});
    c.kinds.link();
    for (const auto& r : pieces()) c.sprites.add({r.kind, 100, 100, 50, 50});
    // Targets are 200 square with the origin in the middle, so one at 1000,600 covers 900 to 1100
    // across and 500 to 700 down. The edge cases below depend on these numbers.
    for (const char* k : {"t1", "t2", "t3", "t4", "spawn", "f1", "f2", "f3", "f4"})
        c.sprites.add({k, 200, 200, 100, 100});
    for (const char* s : {"snd_p1", "snd_p2", "snd_p3", "snd_p4"}) c.sounds.add({s, s});
    c.sounds.add({"snd_click", "click", SoundKind::Effect});
    c.screens = {{"sheet", std::move(items)}, {"after", {}}};
    return c;
}

// Gives the first item of the kind without checking that there is just one. An ASSERT needs a
// function that returns void, so a missing item is reported by EXPECT and a blank one is returned,
// which keeps the caller from reading through null.
const Item& only(World& w, const char* kind) {
    const Item* it = w.first(kind);
    EXPECT_NE(it, nullptr) << kind;
    static const Item none;
    return it ? *it : none;
}

TEST(DragToMatch, AGrabbedPieceHasItsOriginOnThePointerAndAMissGoesHomeSilently) {
    Content c = sheet({{"p1", 300, 300}, {"t1", 1000, 600}, {"p2", 300, 800}, {"t2", 1600, 300}});
    Harness h(c);
    h.frames(1);
    // Pressed off-centre: the origin jumps under the pointer in the press frame.
    h.run("press 330 280");
    const Item& p = only(h.world(), "p1");
    EXPECT_EQ(p.x, 330);
    EXPECT_EQ(p.y, 280);
    h.run("move 600 500\nmove 1900 1070");
    EXPECT_EQ(p.x, 1900);
    EXPECT_EQ(p.y, 1070);
    // Drops what the press played but does not restart the frame count: one idle frame, the press
    // and two moves make four, so the release below is traced in frame 5.
    h.clear();
    h.run("release 1900 1070");
    EXPECT_EQ(p.x, 300) << "home at the step of the release frame";
    EXPECT_EQ(p.y, 300);
    EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"5 stop_all", "5 stop_all"})) << "one stop a piece, no sound";
    EXPECT_TRUE(h.grep({"\"ev\":\"destroy\""}).empty());
    EXPECT_TRUE(h.world().exists("t1"));
}

TEST(DragToMatch, TheTestPointIsWhereTheLastStepPutThePiece) {
    struct Case {
        const char* name;
        const char* moveTo;
        const char* releaseAt;
        bool matches;
    };
    // The first two cases part the last moved position from the release position, and the moved
    // one decides. The other two set the edges of the target at 1000,600: 900 is inside and 1100
    // is not.
    const Case cases[] = {
        {"moved onto the target, released beside it", "1000 600", "1500 900", true},
        {"moved beside the target, released on it", "1500 900", "1000 600", false},
        {"on the box's left edge", "900 600", "900 600", true},
        {"just past its right edge", "1100 600", "1100 600", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Content c = sheet({{"p1", 300, 300}, {"t1", 1000, 600}, {"p2", 300, 800}, {"t2", 1600, 300}});
        Harness h(c);
        h.run(std::string("frames 1\npress 300 300\nmove ") + k.moveTo + "\nrelease " + k.releaseAt);
        EXPECT_EQ(h.world().exists("p1"), !k.matches);
        EXPECT_EQ(h.world().exists("t1"), !k.matches);
        EXPECT_EQ(h.world().exists("f1"), k.matches);
    }
}

TEST(DragToMatch, AMatchRemovesThePieceAndEveryTargetEachOfWhichFillsWhereItStood) {
    Content c = sheet({{"p1", 300, 300}, {"t1", 1000, 600}, {"t1", 1600, 900}, {"p2", 300, 800}, {"t2", 1600, 300}});
    Harness h(c);
    h.run("frames 1\npress 300 300\nmove 1000 600");
    // From here the trace holds the release frame alone, so the list of events below can be
    // compared whole, order included.
    h.clear();
    h.run("release 1000 600");
    EXPECT_FALSE(h.world().exists("p1"));
    EXPECT_FALSE(h.world().exists("t1"));
    // The count is asserted because the lines below read through nth, which has no second item to
    // give if a target did not fill.
    ASSERT_EQ(h.world().count("f1"), 2);
    EXPECT_EQ(h.world().nth("f1", 0)->x, 1000);
    EXPECT_EQ(h.world().nth("f1", 1)->x, 1600);
    EXPECT_EQ(h.world().nth("f1", 1)->y, 900);
    EXPECT_EQ(h.world().nth("f1", 1)->depth, 0);
    // Piece first, then its targets in creation order; each fill speaks as it
    // appears, and the piece after it (p2) stops all at its own release.
    const auto l = h.lines();
    std::vector<std::string> events;
    for (const auto& line : l) {
        const std::string ev = traceValue(line, "ev");
        if (ev == "destroy" || ev == "create") events.push_back(ev + " " + traceValue(line, "kind"));
        // A stop has no sound value, so its entry ends in a space, as in the "stop_all " expected
        // below.
        if (ev == "play" || ev == "stop_all") events.push_back(ev + " " + traceValue(line, "sound"));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"stop_all ", "destroy p1", "destroy t1", "create f1", "play snd_click",
                                                "destroy t1", "create f1", "play snd_click", "stop_all "}));
}

TEST(DragToMatch, AFillActionLeavesTheFilledItemAtItsFixedPlace) {
    Content c = sheet({{"p3", 300, 300}, {"t3", 1000, 600}, {"p4", 300, 800}, {"t4", 1000, 900}});
    Harness h(c);
    h.run("frames 1\npress 300 300\nmove 1000 600\nrelease 1000 600");
    // The place comes from p3's row, 1500,200, and not from the target at 1000,600 where the piece
    // was let go.
    const Item& f = only(h.world(), "f3");
    EXPECT_EQ(f.x, 1500);
    EXPECT_EQ(f.y, 200);
    EXPECT_EQ(f.depth, 0);
}

// Where the advance arises and how many, by the completion list's form.
TEST(DragToMatch, TheCompletionTestByTheFormOfItsList) {
    struct Case {
        const char* name;
        std::vector<Placement> items;
        std::string script;
        int advances;
        double x, y;  // the first advance
    };
    // In the first case p2 is moved to 1590,310, inside t2's box, and released at 5,5; the advance
    // stands at 1590,310, the piece's own place. In the fourth, the matching release makes two
    // advances and the tap a third, because the p4 left over handles each release. The tap takes
    // two frames, fewer than the delay of 5, so the earlier advances are still there to count.
    const Case cases[] = {
        {"piece kinds: one advance, at the last match",
         {{"p1", 300, 300}, {"t1", 1000, 600}, {"p2", 300, 800}, {"t2", 1600, 300}},
         "press 300 300\nmove 1000 600\nrelease 1000 600\npress 300 800\nmove 1590 310\nrelease 5 5",
         1,
         1590,
         310},
        {"piece kinds: a miss with pieces left makes none",
         {{"p1", 300, 300}, {"t1", 1000, 600}, {"p2", 300, 800}, {"t2", 1600, 300}},
         "press 300 300\nmove 1000 600\nrelease 1000 600\ntap 1800 1000",
         0,
         0,
         0},
        {"target kinds: the last target's match and every later release of a piece left",
         {{"p3", 300, 300}, {"t3", 1000, 600}, {"p4", 300, 800}, {"t4", 1000, 900}, {"p4", 600, 800}},
         "press 300 300\nmove 1000 600\nrelease 1000 600\npress 300 800\nmove 1000 900\nrelease 1000 900",
         // The second p4 handles that same release after the match.
         2,
         1000,
         900},
        {"target kinds: later releases add one a piece",
         {{"p3", 300, 300}, {"t3", 1000, 600}, {"p4", 300, 800}, {"t4", 1000, 900}, {"p4", 600, 800}},
         "press 300 300\nmove 1000 600\nrelease 1000 600\npress 300 800\nmove 1000 900\nrelease 1000 900\ntap 5 5",
         3,
         1000,
         900},
        {"target kinds: none on the screen, done at the first release anywhere",
         {{"p3", 300, 300}},
         "tap 1800 1000",
         1,
         300,
         300},
        {"own kind: other tiles and open targets do not hold it back",
         {{"own", 300, 300}, {"t1", 1000, 600}, {"p1", 300, 800}, {"t2", 1600, 300}},
         "press 300 300\nmove 1000 600\nrelease 1000 600",
         1,
         1000,
         600},
        {"own kind: another of it left holds it back",
         {{"own", 300, 300}, {"t1", 1000, 600}, {"own", 300, 800}},
         "press 300 300\nmove 1000 600\nrelease 1000 600",
         0,
         0,
         0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Content c = sheet(k.items);
        Harness h(c);
        h.frames(1);
        h.run(k.script);
        ASSERT_EQ(h.world().count("adv"), k.advances);
        // Without an advance there is no item to read, so the zeros given for its place in those
        // cases are not compared.
        if (k.advances) {
            EXPECT_EQ(h.world().first("adv")->x, k.x);
            EXPECT_EQ(h.world().first("adv")->y, k.y);
            EXPECT_EQ(h.world().first("adv")->depth, 0);
        }
    }
}

TEST(DragToMatch, PiecesAtHomeInTheirTargetsMatchAtAnyReleaseAndTheAdvanceComesOnce) {
    // Both homes lie in their targets: a tap on an empty spot finishes the sheet.
    Content c = sheet({{"p1", 1000, 600}, {"t1", 1000, 600}, {"p2", 1600, 300}, {"t2", 1620, 320}});
    Harness h(c);
    // p1's match leaves p2 on the list, so no advance comes yet. p2, at 1600,300, lies in the box
    // of t2 from 1520 to 1720 across, matches in the same release and empties the list.
    h.run("frames 1\ntap 1800 1000");
    EXPECT_FALSE(h.world().exists("p1"));
    EXPECT_FALSE(h.world().exists("p2"));
    EXPECT_EQ(h.world().count("f1") + h.world().count("f2"), 2);
    ASSERT_EQ(h.world().count("adv"), 1);
    // The target stands at 1620, so 1600 shows that the advance takes the piece's position and not
    // the target's.
    EXPECT_EQ(h.world().first("adv")->x, 1600) << "at the piece that matched last";
    // The advance opens the next screen in order after its delay.
    h.frames(4);
    EXPECT_EQ(h.world().screenName(), "sheet");
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "after");
}

TEST(DragToMatch, TheSecondPieceOfAMatchedTargetNeverMatchesAndHoldsThePieceListOpen) {
    Content c = sheet({{"p1", 300, 300}, {"twin", 600, 300}, {"t1", 1000, 600}, {"p2", 1600, 300}, {"t2", 1600, 900}});
    Harness h(c);
    h.run("frames 1\npress 300 300\nmove 1000 600\nrelease 1000 600");
    // The first match took away the one t1, so the same point now lies in no target and twin stays
    // on the sheet.
    h.run("press 600 300\nmove 1000 600\nrelease 1000 600");
    EXPECT_TRUE(h.world().exists("twin"));
    EXPECT_FALSE(h.world().exists("adv"));
}

TEST(DragToMatch, DepthByTypeOrAsPlaced) {
    // The three pieces are all placed at depth 7. sw alone keeps it, because its type gives no
    // depth.
    Content c = sheet({{"p1", 300, 300, 7}, {"p3", 600, 300, 7}, {"sw", 900, 300, 7}, {"t1", 1500, 900}});
    Harness h(c);
    h.frames(1);
    EXPECT_EQ(only(h.world(), "p1").depth, -2);
    EXPECT_EQ(only(h.world(), "p3").depth, -50);
    EXPECT_EQ(only(h.world(), "sw").depth, 7);
}

TEST(DragToMatch, ASwellLastsWhileHeldAndEndsBeforeTheTest) {
    Content c = sheet({{"sw", 300, 300, 0, 0.8, 0.8}, {"t1", 1000, 600}});
    Harness h(c);
    h.run("frames 1\npress 300 300");
    const Item& p = only(h.world(), "sw");
    // 0.8 and the swell of 0.2 make 1.0. The comparison allows for rounding, since adding 0.2 and
    // taking it off again need not give back exactly the same double.
    EXPECT_DOUBLE_EQ(p.xscale, 1.0);
    EXPECT_DOUBLE_EQ(p.yscale, 1.0);
    h.run("move 1700 1000\nrelease 1700 1000");
    EXPECT_DOUBLE_EQ(p.xscale, 0.8);
    EXPECT_DOUBLE_EQ(p.yscale, 0.8);
    // A release with nothing held leaves the scale alone.
    h.run("tap 5 5");
    // Taking the swell off at a release that ends no grab would leave 0.6 here.
    EXPECT_DOUBLE_EQ(p.xscale, 0.8);
}

TEST(DragToMatch, LeavingTheScreenFillsNothingAndMakesNoAdvance) {
    Content c = sheet({{"p1", 300, 300}, {"t1", 1000, 600}, {"p2", 300, 800}, {"t2", 1600, 300}});
    Harness h(c);
    // The piece is held inside its target when the screen goes, so the release is the one thing
    // that a match still lacks.
    h.run("frames 1\npress 300 300\nmove 1000 600");
    h.world().requestScreen("after");
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "after");
    EXPECT_TRUE(h.grep({"\"ev\":\"create\"", "\"kind\":\"f1\""}).empty());
    // Items that go with their screen are not traced as destroyed, so an empty result means that
    // nothing was removed one by one.
    EXPECT_TRUE(h.grep({"\"ev\":\"destroy\""}).empty());
    EXPECT_TRUE(h.grep({"snd_click"}).empty());
}

// The runtime delivers a release to the items that existed when it began: a
// piece that a match creates does not handle that release, only later ones.
TEST(DragToMatch, APieceMadeDuringAReleaseHandlesTheNextOneOnly) {
    // A piece of its own whose target is the spawning slot (a kind name is
    // registered once).
    Content c = sheet({{"p_spawn", 300, 300}, {"spawn", 1000, 600}, {"t2", 700, 700}});
    static const std::vector<DragPieceRow> rows = {{"p_spawn", &heldType(), "spawn", "snd_p1"}};
    // sheet() has linked its own kinds and given them sprites, so the piece added here needs both
    // before the harness starts.
    registerDragPieces(c.kinds, rows);
    c.sprites.add({"p_spawn", 100, 100, 50, 50});
    c.kinds.link();
    Harness h(c);
    h.run("frames 1\npress 300 300\nmove 1000 600\nrelease 1000 600");
    ASSERT_TRUE(h.world().exists("p2")) << "made at its target's centre";
    EXPECT_TRUE(h.world().exists("t2"));
    // p2 is on the completion list of the type that p_spawn uses. The target is removed, and p2
    // made, before completion is tested, so the new piece holds the advance back until the tap
    // matches it.
    EXPECT_FALSE(h.world().exists("adv"));
    h.run("tap 1800 1000");
    EXPECT_FALSE(h.world().exists("p2"));
    EXPECT_TRUE(h.world().exists("adv"));
}

TEST(DragToMatch, UnknownTargetAndAdvanceKindsAreLoggedOnce) {
    Content c = sheet({{"bad", 300, 300}, {"bad", 600, 300}});
    Harness h(c);
    // Two pieces over two taps handle four releases between them, yet each unknown name may appear
    // in the log just once.
    h.run("frames 1\ntap 300 300\ntap 5 5");
    EXPECT_EQ(h.grep({"unknown kind nothing"}).size(), 1u);
    EXPECT_EQ(h.grep({"unknown kind nokind"}).size(), 1u);
    EXPECT_EQ(h.grep({"unknown kind noadvance"}).size(), 1u);
    EXPECT_EQ(h.world().count("bad"), 2);
}

TEST(DragToMatch, DumpShowsGrab) {
    Content c = sheet({{"p1", 300, 300}, {"t1", 1000, 600}});
    Harness h(c);
    // The script dumps between the press and any release, so the piece is still held and its grab
    // field reads 1.
    h.run("frames 1\npress 300 300\ndump p1");
    EXPECT_EQ(h.grep({"\"ev\":\"item\"", "\"fields\":{\"grab\":1}"}).size(), 1u);
}

}  // namespace
}  // namespace mc::test
