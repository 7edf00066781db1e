// Timers, persistent items and what an item made mid-frame takes part in.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/harness.h"

namespace mc::test {
namespace {

// A test item whose handlers are set per test; it logs its timers, steps,
// touches and screen events so the trace shows when each ran.
struct Hooks {
    // The tests fill these by position, as in {create, step, press, timer, async}, so a new hook
    // belongs at the end. An empty one is skipped, since calling an empty std::function throws.
    std::function<void(Item&)> create, step, press;
    std::function<void(Item&, int)> timer;
    std::function<void(Item&)> async;
};

class Hooked : public Item {
public:
    explicit Hooked(const Hooks& h) : h_(h) {}
    void onCreate() override {
        if (h_.create) h_.create(*this);
    }
    void onStep() override {
        // Logged before the hook runs, so the line comes ahead of anything the hook causes.
        say("step");
        if (h_.step) h_.step(*this);
    }
    void onTimer(int n) override {
        say("timer" + std::to_string(n));
        if (h_.timer) h_.timer(*this, n);
    }
    void onPress() override {
        if (h_.press) h_.press(*this);
    }
    void onTouch(Item& other) override { say("touch " + other.kindName()); }
    void onAsync(const KeyValueMap&) override {
        if (h_.async) h_.async(*this);
    }
    void onScreenStart() override { say("screen_start"); }
    void onScreenEnd() override { say("screen_end"); }

private:
    // Gives lines such as "a step" or "b timer2", the pieces the tests search the trace for.
    void say(const std::string& what) { world().log(kindName() + " " + what); }
    // A reference, not a copy: the Hooks must outlive the items made from them.
    const Hooks& h_;
};

Content content(const Hooks& a, const Hooks& b) {
    Content c;
    // Captures the caller's Hooks by reference, so they have to live as long as the content makes
    // items of this kind.
    c.kinds.add({"a", [&a] { return std::make_unique<Hooked>(a); }});
    c.kinds.add({"b", [&b] { return std::make_unique<Hooked>(b); }});
    c.kinds.link();
    c.sprites.add({"a", 100, 100, 50, 50});
    c.sprites.add({"b", 100, 100, 50, 50});
    c.screens = {{"one", {{"a", 200, 200}}}, {"two", {{"a", 600, 600}}}};
    return c;
}

// The frames in which the trace shows a line with the given piece.
std::vector<long> framesOf(const Harness& h, const std::string& piece) {
    // One entry per matching line in trace order, so something that ran twice shows up twice.
    std::vector<long> out;
    for (const auto& l : h.grep({piece})) out.push_back(Harness::frameOf(l));
    return out;
}

TEST(Timers, CountFromWhereTheyWereLastSet) {
    struct Case {
        const char* what;
        Hooks a, b;
        const char* piece;
        std::vector<long> frames;
    };
    const std::vector<Case> cases = {
        {"armed with 4 at creation", {[](Item& i) { i.setTimer(0, 4); }}, {}, "a timer0", {4}},
        {"armed again in frame 2 restarts the count",
         {[](Item& i) { i.setTimer(0, 5); },
          [](Item& i) {
              // The first setting would fire in frame 5; set again in frame 2 it fires in 2 + 5 =
              // 7.
              if (i.world().screenFrame() == 2) i.setTimer(0, 5);
          }},
         {},
         "a timer0",
         {7}},
        {"armed in a timer handler of frame 2 with 3",
         {[](Item& i) { i.setTimer(0, 2); },
          {},
          {},
          [](Item& i, int n) {
              // Only timer 0 arms timer 1, so timer 1 does not arm itself again. It fires in 2 + 3
              // = 5.
              if (n == 0) i.setTimer(1, 3);
          }},
         {},
         "a timer1",
         {5}},
        {"made in frame 2's timers with 1: not counted down in them",
         {[](Item& i) { i.setTimer(0, 2); }, {}, {}, [](Item& i, int) { i.world().create("b", 0, 0, 0); }},
         {[](Item& i) { i.setTimer(2, 1); }},
         "b timer2",
         {3}},
        {"switched off with 0",
         {[](Item& i) { i.setTimer(0, 3); },
          [](Item& i) {
              // Frame 1 comes well before the timer is due in frame 3, so no line is expected at
              // all.
              if (i.world().screenFrame() == 1) i.setTimer(0, 0);
          }},
         {},
         "a timer0",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Content w = content(c.a, c.b);
        Harness h(w);
        // Ten frames go past the latest expected one, 7. The whole list is compared, so a timer of
        // 4 that fired again in frame 8 would fail.
        h.frames(10);
        EXPECT_EQ(framesOf(h, c.piece), c.frames);
    }
}

TEST(Timers, ArmedByAnAsynchronousMessageOfFrameKFiresInFrameKPlusN) {
    Hooks a;
    a.async = [](Item& i) { i.setTimer(0, 2); };
    Content w = content(a, {});
    Harness h(w);
    h.run("frames 2\nad {\"type\":\"AdMob\"}\nframes 5");
    // The message comes after two frames and belongs to frame 3, so a timer of 2 fires in frame 5.
    EXPECT_EQ(framesOf(h, "a timer0"), std::vector<long>{5});
}

TEST(Frame, ItemMadeDuringAPressStepsAndTouchesInThatFrame) {
    // The two empty braces are create and step. The new item is placed right on the pressed one,
    // so the two overlap.
    Hooks a{{}, {}, [](Item& i) { i.world().create("b", 200, 200, 0); }};
    // Asks for touches with kind "a" at creation, in time for the touch check of the same frame.
    Hooks b{[](Item& i) { i.touchKind("a"); }};
    Content w = content(a, b);
    Harness h(w);
    h.run("frames 1\npress 200 200");
    // One frame runs first, so the press falls in frame 2, and the item made by it steps there
    // already.
    EXPECT_EQ(framesOf(h, "b step"), std::vector<long>{2});
    EXPECT_EQ(framesOf(h, "b touch a"), std::vector<long>{2});
}

TEST(Screens, APersistentItemKeepsItsIdAndHearsBothScreenEvents) {
    Hooks a;
    Hooks b{[](Item& i) { i.persistent = true; }};
    Content w = content(a, b);
    Harness h(w);
    // Screen "one" lists only "a", so the persistent item is made by hand and its id noted before
    // the change.
    const int64_t id = h.world().create("b", 10, 10, 0)->id();
    h.run("goto two");
    ASSERT_EQ(h.world().screenName(), "two");
    ASSERT_NE(h.world().firstExact("b"), nullptr);
    EXPECT_EQ(h.world().firstExact("b")->id(), id);
    EXPECT_EQ(h.world().count("a"), 1) << "the old screen's own item is gone";
    EXPECT_EQ(h.grep({"b screen_end"}).size(), 1u);
    EXPECT_EQ(h.grep({"b screen_start"}).size(), 1u);
    // Holds for the "a" left behind as well: a screen change removes it without a destroy event in
    // the trace.
    EXPECT_TRUE(h.grep({"\"ev\":\"destroy\""}).empty());
}

}  // namespace
}  // namespace mc::test
