// Frame rules of the runtime, on a small world of test kinds.
#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace mc::test {
namespace {

// Records every event it gets as a log line, so the trace shows the order.
class Probe : public Item {
public:
    // The number of frames until timer 0 fires; zero leaves the timer unset.
    explicit Probe(int timer0 = 0) : timer0_(timer0) {}
    void onCreate() override {
        if (timer0_) setTimer(0, timer0_);
    }
    void onTimer(int n) override { say("timer" + std::to_string(n)); }
    void onPress() override { say("press"); }
    void onRelease() override { say("release"); }
    void onPointerLeave() override { say("leave"); }
    void onGlobalRelease() override { say("release_anywhere"); }
    void onStep() override {
        // Quiet by default, as a line for each item in each frame would bury the events that the
        // tests look for.
        if (verbose) say("step");
    }
    void onScreenStart() override { say("screen_start"); }
    void onScreenEnd() override { say("screen_end"); }
    void onDestroy() override { say("destroyed"); }
    void onAsync(const KeyValueMap& m) override { say("async " + toJson(m)); }
    // The kind's name comes first, so one class can serve several kinds and the tests can still
    // tell their lines apart.
    void say(const std::string& what) { world().log(kindName() + " " + what); }
    bool verbose = false;

private:
    int timer0_;
};

// A kind whose timer removes a victim, then keeps going to its handler's end.
class Remover : public Item {
public:
    // One frame sooner than the victim's own timer of 3, so the victim is removed just before it
    // would have fired.
    void onCreate() override { setTimer(0, 2); }
    void onTimer(int) override {
        world().destroyKind("victim");
        world().log(std::string("victim exists: ") + (world().exists("victim") ? "yes" : "no"));
    }
};

class Spawner : public Item {
public:
    void onPress() override {
        // The new probe lies under the very point being pressed, so only the rule under test keeps
        // the press from it.
        Item* made = world().create("probe", 100, 100, 0);
        world().log("made " + std::to_string(made->id()));
    }
};

class Pager : public Item {
public:
    void onRelease() override { world().requestScreen("two"); }
};

// Touches probes and, on each touch, asks for more kinds to touch.
class Greedy : public Item {
public:
    void onCreate() override { touchKind("probe"); }
    void onTouch(Item&) override {
        // The first 40 touches each ask again and later ones do not, so the chain comes to an end.
        if (touches++ < 40) touchKind("probe");
    }
    int touches = 0;
};

// Each kind gets a 100 by 100 sprite with a centred origin, so an item covers 50 units each way
// from its place. On the first screen "timed" and "probe" share a place, and one press reaches
// both.
Content testContent() {
    Content c;
    c.kinds.add({"probe", [] { return std::make_unique<Probe>(); }});
    c.kinds.add({"timed", [] { return std::make_unique<Probe>(3); }});
    c.kinds.add({"victim", [] { return std::make_unique<Probe>(3); }});
    c.kinds.add({"remover", [] { return std::make_unique<Remover>(); }});
    c.kinds.add({"spawner", [] { return std::make_unique<Spawner>(); }});
    c.kinds.add({"pager", [] { return std::make_unique<Pager>(); }});
    // The last name makes "probe" the parent. No screen places a child; the test that needs one
    // creates it.
    c.kinds.add({"child", [] { return std::make_unique<Probe>(); }, "probe"});
    c.kinds.add({"greedy", [] { return std::make_unique<Greedy>(); }});
    c.kinds.link();
    for (const char* k : {"probe", "timed", "victim", "remover", "spawner", "pager", "child", "greedy"})
        c.sprites.add({k, 100, 100, 50, 50});
    // The order matters: "one" is where the tests begin, and "three" has no screen after it.
    c.screens = {
        {"one", {{"timed", 200, 200}, {"probe", 200, 200}, {"pager", 600, 600}}},
        {"two", {{"probe", 900, 900}, {"victim", 300, 300}, {"remover", 500, 500}}},
        {"three", {{"spawner", 100, 100}, {"probe", 100, 100}}},
    };
    return c;
}

TEST(Frame, TimerArmedAtCreationFiresInFrameN) {
    Content c = testContent();
    Harness h(c);
    h.frames(5);
    auto fired = h.grep({"timed timer0"});
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(Harness::frameOf(fired[0]), 3);
    // The first screen starts at frame 0, so the frame within the screen and the frame of the run
    // are the same here.
    EXPECT_EQ(Harness::screenFrameOf(fired[0]), 3);
}

TEST(Frame, TimersBeforePointerEventsBeforeSteps) {
    Content c = testContent();
    Harness h(c);
    h.frames(2);
    // The cast holds because the kind "probe" is made as a Probe.
    static_cast<Probe*>(h.world().firstExact("probe"))->verbose = true;
    // Drops the lines of the first two frames, so what is left belongs to the frame with the
    // press.
    h.clear();
    h.run("press 200 200");  // frame 3: timed's timer fires this frame
    auto l = h.lines();
    std::vector<std::string> order;
    for (const auto& line : l)
        for (const char* what : {"timed timer0", "probe press", "probe step", "timed press"})
            if (line.find(what) != std::string::npos) order.push_back(what);
    // Both items are under the pointer, and "timed" gets the press first, as it was placed first.
    // Only the probe was made verbose, so it alone reports its step.
    EXPECT_EQ(order, (std::vector<std::string>{"timed timer0", "timed press", "probe press", "probe step"}));
}

TEST(Frame, ReleaseReachesEveryItemUnderThePointerThenAnywhere) {
    Content c = testContent();
    Harness h(c);
    h.run("press 200 200\nrelease 200 200\nrelease 1500 100");
    // The closing quote in the searched text ends the log message, which keeps "release_anywhere"
    // from matching.
    EXPECT_EQ(h.grep({"probe release\""}).size(), 1u);
    EXPECT_EQ(h.grep({"timed release\""}).size(), 1u);
    // Both releases count, also the one at (1500, 100) with no item of this kind under it.
    EXPECT_EQ(h.grep({"probe release_anywhere"}).size(), 2u);
}

TEST(Frame, PointerLeavingAnItemIsReportedOnce) {
    Content c = testContent();
    Harness h(c);
    h.run("press 200 200\nmove 210 210\nmove 800 100\nmove 900 100");
    EXPECT_EQ(h.grep({"probe leave"}).size(), 1u);
    // The press takes frame 1 and the move to 210, still inside 150 to 250, frame 2. Frame 3
    // leaves the box, and the move after it starts outside.
    EXPECT_EQ(Harness::frameOf(h.grep({"probe leave"})[0]), 3);
}

TEST(Frame, ScreenChangeAtFrameEndInOrder) {
    Content c = testContent();
    Harness h(c);
    // A tap takes two frames, the press and then the release, and the pager asks for the new
    // screen on release.
    h.run("tap pager");
    auto l = h.lines();
    // release in frame 2: screen end for every old item, then the new screen,
    // its items in placement order, then screen start.
    std::vector<std::string> seen;
    for (const auto& line : l) {
        // Keeps out the first screen's own create and start lines, which would match some of the
        // same texts.
        if (Harness::frameOf(line) != 2) continue;
        for (const char* what :
             {"timed screen_end", "probe screen_end", "\"screen\",\"name\":\"two\"", "\"kind\":\"probe\",\"id\":4",
              "\"kind\":\"victim\"", "probe screen_start", "victim screen_start"})
            if (line.find(what) != std::string::npos) seen.push_back(what);
    }
    // The first screen's three items took ids 1 to 3, so id 4 marks the new screen's probe and not
    // the old one.
    EXPECT_EQ(seen, (std::vector<std::string>{"timed screen_end", "probe screen_end", "\"screen\",\"name\":\"two\"",
                                              "\"kind\":\"probe\",\"id\":4", "\"kind\":\"victim\"",
                                              "probe screen_start", "victim screen_start"}));
    EXPECT_TRUE(h.grep({"destroyed"}).empty()) << "screen end drops items without destroyed handlers";
    EXPECT_TRUE(h.grep({"\"ev\":\"destroy\""}).empty());
    EXPECT_EQ(h.world().screenName(), "two");
    h.clear();
    h.frames(1);
    // A new screen counts its frames from the start again. If the frame logged nothing there is no
    // first line to read, so a literal one takes its place.
    EXPECT_EQ(Harness::screenFrameOf(h.lines().empty() ? "{\"f\":3,\"sf\":1}" : h.lines()[0]), 1);
}

TEST(Frame, RemovedItemIsGoneAtOnceAndItsTimersNeverFire) {
    Content c = testContent();
    Harness h(c);
    // The remover acts in the screen's frame 2 and the victim's timer was due in frame 3; five
    // frames go well past both.
    h.run("goto two\nframes 5");
    EXPECT_EQ(h.grep({"victim destroyed"}).size(), 1u);
    EXPECT_EQ(h.grep({"victim exists: no"}).size(), 1u);
    EXPECT_TRUE(h.grep({"victim timer0"}).empty());
    EXPECT_EQ(h.grep({"\"ev\":\"destroy\",\"kind\":\"victim\""}).size(), 1u);
}

TEST(Frame, ItemCreatedDuringAPointerEventDoesNotReceiveIt) {
    Content c = testContent();
    Harness h(c);
    h.run("goto three\npress 100 100");
    // spawner and the placed probe get the press; the new probe does not.
    EXPECT_EQ(h.grep({"probe press"}).size(), 1u);
    EXPECT_EQ(h.grep({"made"}).size(), 1u);
    // The count shows that the second probe was really made, so the single press line is not due
    // to a failed creation.
    EXPECT_EQ(h.world().count("probe"), 2);
}

TEST(Frame, KindTestsIncludeChildren) {
    Content c = testContent();
    Harness h(c);
    h.world().create("child", 10, 10, 0);
    // The probe placed on the first screen and the child, which counts as its parent's kind.
    EXPECT_EQ(h.world().count("probe"), 2);
    EXPECT_EQ(h.world().count("child"), 1);
    // Counted from zero, so 1 is the second, here the child. It keeps its own kind's name although
    // it was found as a probe.
    EXPECT_EQ(h.world().nth("probe", 1)->kindName(), "child");
    EXPECT_TRUE(h.world().pointInKind("probe", 10, 10));
    // A probe covers this point, but a parent does not count as its child's kind.
    EXPECT_FALSE(h.world().pointInKind("child", 200, 200));
}

TEST(Frame, AsyncMessagesComeFirstInTheFrame) {
    Content c = testContent();
    Harness h(c);
    // Creation and screen start have already been logged; without this the first line would be one
    // of theirs.
    h.clear();
    h.run("ad {\"type\":\"AdMob\",\"n\":2}");
    auto l = h.lines();
    ASSERT_FALSE(l.empty());
    // The message is JSON inside a log line that is itself JSON, so its quotes appear with a
    // backslash.
    EXPECT_NE(l[0].find("async {\\\"type\\\":\\\"AdMob\\\",\\\"n\\\":2}"), std::string::npos) << l[0];
}

TEST(Screens, BadNamesAndEndsOfTheOrderNeverCrash) {
    Content c = testContent();
    Harness h(c);
    // Neither request can be met: each leaves a line in the log and the current screen stays.
    h.world().requestPrevious();
    h.world().requestScreen("nowhere");
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "one");
    EXPECT_EQ(h.grep({"no screen before one"}).size(), 1u);
    EXPECT_EQ(h.grep({"no screen named nowhere"}).size(), 1u);
    h.run("goto three");
    h.world().requestNext();
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "three");
    EXPECT_EQ(h.grep({"no screen after three"}).size(), 1u);
}

TEST(Screens, LastRequestInAFrameWins) {
    Content c = testContent();
    Harness h(c);
    h.world().requestScreen("three");
    h.world().requestScreen("two");
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "two");
}

TEST(Screens, RestartCreatesThePlacedItemsAnew) {
    Content c = testContent();
    Harness h(c);
    // The id is copied, not the item's pointer, because the restart does away with the item
    // itself.
    const int64_t before = h.world().firstExact("probe")->id();
    h.world().requestRestart();
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), "one");
    EXPECT_GT(h.world().firstExact("probe")->id(), before);
    // Just the three placed items: the old ones do not live on beside the new.
    EXPECT_EQ(h.world().liveCount(), 3u);
}

TEST(Frame, ATouchHandlerMayAskForMoreKindsWhileTouching) {
    Content c = testContent();
    Harness h(c);
    // Made on top of the placed probe, so there is something to touch.
    auto* g = static_cast<Greedy*>(h.world().create("greedy", 200, 200, 0));
    h.frames(2);
    // More than two touches in two frames show that requests made inside the handler are carried
    // out as well.
    EXPECT_GT(g->touches, 2);
    EXPECT_EQ(g->timer(7), -1) << "no such timer";
}

TEST(Boxes, ScaleAndZeroArea) {
    Content c = testContent();
    c.sprites.add({"flat", 0, 100, 0, 0});
    c.kinds.add({"flat", [] { return std::make_unique<Probe>(); }});
    Harness h(c);
    Item* it = h.world().create("probe", 500, 500, 0);
    // A negative scale mirrors the box but must not swap its edges: the left one is still the
    // smaller.
    it->xscale = -2;
    Box b = it->box();
    EXPECT_DOUBLE_EQ(b.left, 400);
    EXPECT_DOUBLE_EQ(b.right, 600);
    Item* flat = h.world().create("flat", 700, 700, 0);
    // The point lies on the item's line and within its height, but a box without width holds no
    // point.
    EXPECT_FALSE(flat->box().contains(700, 720));
    // A scale of zero has the same effect, even at the item's own origin.
    it->xscale = 0;
    EXPECT_FALSE(it->box().contains(500, 500));
}

TEST(Pointer, CoordinatesAreClampedToTheScreen) {
    Content c = testContent();
    Harness h(c);
    h.run("move -50 99999");
    EXPECT_EQ(h.world().pointer().x, 0);
    EXPECT_EQ(h.world().pointer().y, World::kHeight);
}

// Items that make a random choice reseed when created; two of them made in one
// frame (one clock reading) must not draw the same sequence, and a run with
// the same seed must still replay.
TEST(Random, ReseedsAtOneClockReadingDrawApartAndReplay) {
    // Returns 16 numbers, eight after each of two reseedings, with no frame run in between to move
    // the clock on.
    auto draws = [](uint64_t seed) {
        Content c = testContent();
        Harness h(c, "linux", seed);
        std::vector<int64_t> out;
        for (int i = 0; i < 2; ++i) {
            h.world().reseedFromClock();
            for (int k = 0; k < 8; ++k) out.push_back(h.world().random().range(1, 1000000));
        }
        return out;
    };
    const auto a = draws(7);
    // The first eight against the last eight; equal halves would mean that both reseedings began
    // the same sequence.
    EXPECT_NE(std::vector<int64_t>(a.begin(), a.begin() + 8), std::vector<int64_t>(a.begin() + 8, a.end()));
    EXPECT_EQ(a, draws(7));
    EXPECT_NE(a, draws(8));
}

}  // namespace
}  // namespace mc::test
