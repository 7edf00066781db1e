// The random-touch run itself: it must notice what it is there to notice,
// replay from its seed, and touch the way children do.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/headless/headless.h"
#include "tests/robustness/monkey.h"

namespace mc::robust {

using namespace mc::rt;
namespace {

// Faulty behaviours, one fault each.
class SpawnsEveryFrame : public Item {
    // A dot has no code to remove itself, so the count grows by one a frame for as long as the
    // screen stays open.
    void onStep() override { world().create("dot", x, y, 0); }
};
class SurfaceNeverFreed : public Item {
    // The returned id is dropped, so the item has no means of freeing the surface. It makes one
    // per creation, far below the bound, so the fault shows only over repeated visits through the
    // door.
    void onCreate() override { world().renderer().createSurface(64, 64); }
};
class LeavesItemsBehind : public Item {
    // Each visit adds one more, and the kind is not in the default persistentKinds.
    void onScreenStart() override { world().create("stray", 0, 0, 0)->persistent = true; }
};
class LoopNeverStopped : public Item {
    // The same call as in Narrates but for the last argument: this sound loops, so each visit adds
    // one that does not end by itself.
    void onScreenStart() override { world().play("snd_song", 0, true); }
};
class Narrates : public Item {
    void onScreenStart() override { world().play("snd_story", 0, false); }
};
class LeavesOnRelease : public Item {
    // A change made by an item, which the run counts in behaviourChanges before it returns to the
    // screen under test.
    void onRelease() override { world().requestScreen("elsewhere"); }
};
class Plain : public Item {};
// The start screen's two jobs: an item kept for the whole run, and a timer
// that moves on.
class Keeper : public Item {
    // This kind has to be listed in Bounds::persistentKinds, or the run would report it as left
    // behind.
    void onCreate() override { persistent = true; }
};
class MovesOn : public Item {
    // Set at creation, so each opening of the start screen lasts about 100 frames.
    void onCreate() override { setTimer(0, 100); }
    void onTimer(int) override { world().requestNext(); }
};

template <class T>
KindDef kind(const char* name) {
    // The lambda makes a new item per call, and T needs a default constructor.
    return {name, [] { return std::make_unique<T>(); }};
}

// The argument must be one of the kinds added below. The healthy ones, dot and narrator, go in the
// same place as the faulty ones, so the cases differ in that item alone.
Content world(const char* faulty) {
    Content c;
    c.kinds.add(kind<SpawnsEveryFrame>("spawner"));
    c.kinds.add(kind<SurfaceNeverFreed>("canvas"));
    c.kinds.add(kind<LeavesItemsBehind>("litter"));
    c.kinds.add(kind<LoopNeverStopped>("jukebox"));
    c.kinds.add(kind<LeavesOnRelease>("door"));
    c.kinds.add(kind<Narrates>("narrator"));
    c.kinds.add(kind<Plain>("dot"));
    c.kinds.add(kind<Plain>("stray"));
    c.kinds.link();
    for (const char* k : {"spawner", "canvas", "litter", "jukebox", "door", "dot", "stray", "narrator"})
        c.sprites.add({k, 200, 200, 100, 100});
    c.sounds.add({"snd_song", "a song", SoundKind::Song});
    c.sounds.add({"snd_story", std::string(900, 'a'), SoundKind::Speech});  // over a minute
    // The faulty item, and a door that leads away, so the run comes back.
    c.screens = {
        {"start", {}}, {"here", {{faulty, 500, 500}, {"door", 1200, 500}}}, {"elsewhere", {{"dot", 900, 900}}}};
    return c;
}

TEST(Monkey, NoticesEachKindOfPileUp) {
    struct Case {
        const char* faulty;
        const char* expected;
    } cases[] = {
        {"spawner", "live items on here"},
        {"canvas", "surfaces pile up"},
        {"litter", "stray outlives screens"},
        {"jukebox", "sounds pile up"},
    };
    Bounds tight;
    // At one dot a frame 100 is soon reached; the default 2,000 would need some 2,000 frames
    // without a release on the door.
    tight.maxLiveItems = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faulty);
        const Content content = world(c.faulty);
        // Screen 1 is "here", the one that holds the faulty item and the door.
        const ScreenReport r = runScreen(content, 1, 1, 20000, tight);
        ASSERT_FALSE(r.failures.empty());
        EXPECT_NE(r.failures[0].find(c.expected), std::string::npos) << r.failures[0];
        EXPECT_GT(r.failedAtFrame, 0);
        EXPECT_FALSE(r.recent.empty()) << "a failure comes with the trace that led to it";
    }
}

TEST(Monkey, HealthyScreensPassAndTheRunComesBackAfterEveryChange) {
    // A long story told at every visit ends by itself: no pile-up.
    for (const char* healthy : {"dot", "narrator"}) {
        SCOPED_TRACE(healthy);
        const Content content = world(healthy);
        const ScreenReport r = runScreen(content, 1, 1, 20000);
        // The message after << is evaluated only when the check fails, so failures[0] is not read
        // from an empty list.
        EXPECT_TRUE(r.failures.empty()) << r.failures[0];
        EXPECT_EQ(r.frames, 20000);
        EXPECT_GT(r.behaviourChanges, 10) << "the door was never used, or the run did not come back";
    }
}

TEST(Monkey, SeesTheFirstScreenAgainOnlyByStartingAfresh) {
    Content c;
    c.kinds.add(kind<Keeper>("keeper"));
    c.kinds.add(kind<MovesOn>("mover"));
    c.kinds.add(kind<Plain>("dot"));
    c.kinds.link();
    c.sprites.add({"dot", 200, 200, 100, 100});
    c.screens = {{"start", {{"keeper", 0, 0}, {"mover", 0, 0}}}, {"menu", {{"dot", 900, 500}}}};
    Bounds b;
    // Replaces the default list, so the keeper may stay for the whole run.
    b.persistentKinds = {"keeper"};
    const ScreenReport r = runScreen(c, 0, 5, 10000, b);
    EXPECT_TRUE(r.failures.empty()) << r.failures[0];
    // 10,000 frames at about 100 per start give some 100 starts; 90 leaves room for the frames
    // spent on starting.
    EXPECT_GE(r.sessions, 90);
    // sessions begins at 1 and each move away from the start screen costs a new start, so the two
    // counts stay one apart.
    EXPECT_EQ(r.behaviourChanges, r.sessions - 1);
}

TEST(Monkey, ReplaysFromItsSeed) {
    const Content content = world("jukebox");
    const ScreenReport a = runScreen(content, 1, 42, 5000), b = runScreen(content, 1, 42, 5000),
                       c = runScreen(content, 1, 43, 5000);
    EXPECT_EQ(a.behaviourChanges, b.behaviourChanges);
    EXPECT_EQ(a.failedAtFrame, b.failedAtFrame);
    EXPECT_EQ(a.recent, b.recent);
    // Two seeds can give the same count by chance, so this rests on 42 and 43. New random draws in
    // the monkey change both numbers.
    EXPECT_NE(a.behaviourChanges, c.behaviourChanges);
}

TEST(Monkey, TouchesLikeAChild) {
    const Content content = world("dot");
    // A stream with no buffer drops whatever is written to it.
    std::ostream discard(nullptr);
    HeadlessPlatform platform(discard, "linux");
    World w(content, platform.platform(), 3);
    w.requestScreen("here");
    // The frame carries out the request, so the monkey finds the items of "here" to aim at.
    w.frame({});
    PointerMonkey monkey(3);
    int pressAndRelease = 0, releaseUnheld = 0, offScreen = 0, notFinite = 0, onItem = 0, longHolds = 0, drags = 0;
    bool held = false;
    int heldFor = 0, movedWhileHeld = 0;
    double lastX = 0, lastY = 0;
    for (int f = 0; f < 50000; ++f) {
        // The world gets no frame inside this loop: its items stay put and the door leads nowhere.
        // What is measured is the monkey's input alone.
        const FrameInput in = monkey.next(w);
        pressAndRelease += in.press && in.release;
        releaseUnheld += in.release && !in.press && !held;
        notFinite += !std::isfinite(in.x) || !std::isfinite(in.y);
        // An infinite coordinate would pass the comparisons, so it is kept out here and counted as
        // not finite instead.
        offScreen += std::isfinite(in.x) && (in.x < 0 || in.x > World::kWidth || in.y < 0 || in.y > World::kHeight);
        for (const auto& it : w.items()) onItem += in.press && it->box().contains(in.x, in.y);
        // Runs before the press is looked at, so the press frame counts as 0 and the release frame
        // is included. Pressed in frame 10 and released in frame 130 gives 120, which is 2 s at 60
        // frames a second.
        if (held) {
            ++heldFor;
            movedWhileHeld += in.x != lastX || in.y != lastY;
        }
        // A press released in the same frame starts no hold, as no later release would end it.
        if (in.press && !in.release) held = true, heldFor = 0, movedWhileHeld = 0;
        if (in.release && held) {
            longHolds += heldFor >= 120;
            drags += movedWhileHeld >= 2;
            held = false;
        }
        lastX = in.x, lastY = in.y;
    }
    const std::pair<const char*, int> seen[] = {{"press and release in one frame", pressAndRelease},
                                                {"release with nothing held", releaseUnheld},
                                                {"off the screen", offScreen},
                                                {"not a number", notFinite},
                                                {"press on an item", onItem},
                                                {"hold of 2 s", longHolds},
                                                {"drag", drags}};
    for (const auto& [what, n] : seen) EXPECT_GT(n, 0) << what;
}

TEST(Monkey, FramesPerScreenCoverTheWholeOrder) {
    // 500 screens is where 1,000,000 frames come to exactly the least of 2,000 each. With 499 the
    // division must round up: 499 * 2,004 is 999,996, four short, so 2,005 are needed. From 657 on
    // the least decides.
    for (size_t screens : {size_t{1}, size_t{3}, size_t{24}, size_t{499}, size_t{500}, size_t{657}, size_t{2000}}) {
        const int64_t f = framesPerScreen(screens);
        EXPECT_GE(f, 2000) << screens;
        EXPECT_GE(f * static_cast<int64_t>(screens), 1000000) << screens;
    }
    // No screens means no frames, and no division by zero.
    EXPECT_EQ(framesPerScreen(0), 0);
}

}  // namespace
}  // namespace mc::robust
