// The pointer queue between a back end's events and the frame loop.
#include "runtime/pointer_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "runtime/item.h"
#include "runtime/world.h"
#include "tests/support/harness.h"

namespace mc::rt {
namespace {

// Events written as letters: p(ress), r(elease), m(ove), each at x = its
// place in the string; frames read back as "P@x", "R@x" or "-@x".
std::vector<std::string> play(const std::string& events, int frames) {
    // All events are queued before the first frame is taken, so each case shows what the queue
    // does with input that has piled up.
    PointerQueue q;
    for (size_t i = 0; i < events.size(); ++i) {
        const double x = static_cast<double>(i);
        if (events[i] == 'p') q.press(x, 0);
        if (events[i] == 'r') q.release(x, 0);
        if (events[i] == 'm') q.move(x, 0);
    }
    std::vector<std::string> out;
    for (int f = 0; f < frames; ++f) {
        const FrameInput in = q.take();
        EXPECT_FALSE(in.press && in.release) << "two transitions in one frame";
        out.push_back(std::string(in.press     ? "P"
                                  : in.release ? "R"
                                               : "-") +
                      "@" + std::to_string(static_cast<int>(in.x)));
    }
    return out;
}

// In "prprprprpr" the taps start at 0, 2, 4, 6 and 8, and only 8 and 9 come out. In "rprprpr" the
// release at 0 ends a press made earlier, so it is kept; the taps at 1 and 3 are dropped and the
// one at 5 comes next. In "prprp" the press at 4 has no release yet, so the last whole tap, 2 and
// 3, waits with it.
TEST(PointerQueue, GivesEachTransitionAFrameAndKeepsTheNewest) {
    struct Case {
        const char* name;
        std::string events;
        std::vector<std::string> want;
    } cases[] = {
        {"a quick tap: the press, then the release", "pr", {"P@0", "R@1", "-@1"}},
        {"a press lands where it was; the move after it waits", "pm", {"P@0", "-@1"}},
        {"moves before a press fold into it", "mmp", {"P@2", "-@2"}},
        {"a run of moves is its last position", "mmmm", {"-@3", "-@3"}},
        {"a release owed and one tap all come, in order", "rpr", {"R@0", "P@1", "R@2"}},
        {"many quick taps: only the newest waits", "prprprprpr", {"P@8", "R@9", "-@9"}},
        {"a held pointer's release is kept before the newest tap", "rprprpr", {"R@0", "P@5", "R@6", "-@6"}},
        {"a dropped tap's moves go with it", "pmmrmpr", {"P@5", "R@6", "-@6"}},
        {"a tap then a press still held: all three wait", "prprp", {"P@2", "R@3", "P@4", "-@4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(play(c.events, static_cast<int>(c.want.size())), c.want);
    }
}

TEST(PointerQueue, StaysSmallUnderAFloodOfInput) {
    PointerQueue q;
    for (int i = 0; i < 100000; ++i) {
        q.press(i, 0);
        for (int k = 0; k < 5; ++k) q.move(i + 0.5, 0);
        q.release(i, 0);
        ASSERT_LE(q.size(), 2 * PointerQueue::kMaxTransitions + 1);
    }
    const FrameInput press = q.take();
    EXPECT_TRUE(press.press);
    // The last round, i = 99999, is the one that is left. The moves made while it was held fold
    // into its release, so the release comes in the very next frame.
    EXPECT_EQ(press.x, 99999);
    EXPECT_TRUE(q.take().release);
}

// 600 quick taps on empty space, then a tap on the menu's Maths button: the
// app answers within a frame or two of when it answers a lone tap, not
// after 1,200 frames.
int framesToLeaveTheMenu(int tapsBefore) {
    test::Harness h(content::app());
    World& w = h.world();
    h.run("goto rm_Main_Menu\nframes 1");
    const Item* maths = w.first("obj_maths_button");
    EXPECT_NE(maths, nullptr);
    // ASSERT_ macros need a void function, so a missing button is reported by EXPECT_NE and
    // returned as -1, which the caller's ASSERT_GT stops on.
    if (!maths) return -1;
    const Box b = maths->box();
    const double x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    PointerQueue q;
    for (int i = 0; i < tapsBefore; ++i) {
        q.press(5, 5);
        q.release(5, 5);
    }
    q.press(x, y);
    q.release(x, y);
    int frames = 0;
    // The cap ends the loop if the menu never closes. It lies above the 1,200 frames that one
    // frame per transition would take, so such a slow answer is still measured.
    while (w.screenName() == "rm_Main_Menu" && frames < 2000) {
        w.frame(q.take());
        ++frames;
    }
    return frames;
}

TEST(PointerQueue, TheNewestTapIsAnsweredAfterAFlood) {
    const int lone = framesToLeaveTheMenu(0);
    ASSERT_GT(lone, 0);
    // Without this, a menu that never answers would give 2000 in both runs and the comparison
    // below would pass.
    ASSERT_LT(lone, 2000) << "a lone tap on Maths does not leave the menu";
    const int flood = framesToLeaveTheMenu(600);
    EXPECT_LE(flood, lone + 2) << "a lone tap: " << lone << " frames; after 600 taps: " << flood;
}

}  // namespace
}  // namespace mc::rt
