// The pointer's events as a window or a page gets them between frames,
// handed to the frame loop so that every press and every release gets a
// frame of its own, in order (a quick tap is a press in one frame and its
// release in the next), and the newest touch is answered within a few
// frames however many came before it: runs of moves fold into their last
// position, and past a few transitions waiting the oldest whole taps go.
// The caller keeps presses and releases alternating.
#pragma once

#include <cstddef>
#include <deque>

namespace mc::rt {

struct FrameInput;

class PointerQueue {
public:
    // Transitions (presses and releases) that may wait: a release still
    // owed for a held pointer, then one whole tap.
    static constexpr size_t kMaxTransitions = 3;

    void press(double x, double y) { push(Kind::Press, x, y); }
    void release(double x, double y) { push(Kind::Release, x, y); }
    void move(double x, double y) { push(Kind::Move, x, y); }
    // The input for the next frame: the moves up to the next transition,
    // and that transition.
    FrameInput take();
    // Events waiting.
    size_t size() const { return queue_.size(); }

private:
    enum class Kind { Press, Release, Move };
    struct Event {
        Kind kind;
        double x, y;
    };
    void push(Kind kind, double x, double y);
    // Drops the oldest press with the release after it; false when there is none.
    bool dropOldestTap();

    std::deque<Event> queue_;
    size_t transitions_ = 0;
    double x_ = 0, y_ = 0;
};

}  // namespace mc::rt
