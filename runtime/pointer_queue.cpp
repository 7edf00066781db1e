/*
 * Buffers pointer events and hands them out one frame at a time. push() adds them, folding a move
 * into one just before it, and take() uses up moves until it reaches a press or release, so a
 * frame never gets both. transitions_ counts the queued presses and releases and has to follow
 * their insertion and removal, since the limit in push() relies on it.
 */
#include "runtime/pointer_queue.h"

#include <iterator>

#include "runtime/world.h"

namespace mc::rt {

void PointerQueue::push(Kind kind, double x, double y) {
    if (kind == Kind::Move && !queue_.empty() && queue_.back().kind == Kind::Move) {
        queue_.back().x = x;
        queue_.back().y = y;
        return;
    }
    queue_.push_back({kind, x, y});
    if (kind == Kind::Move) return;
    ++transitions_;
    while (transitions_ > kMaxTransitions) {
        if (dropOldestTap()) continue;
        // Not alternating (the caller's fault): the oldest transition goes.
        for (auto it = queue_.begin(); it != queue_.end(); ++it)
            if (it->kind != Kind::Move) {
                queue_.erase(it);
                --transitions_;
                break;
            }
    }
}

bool PointerQueue::dropOldestTap() {
    for (auto press = queue_.begin(); press != queue_.end(); ++press) {
        if (press->kind != Kind::Press) continue;
        auto release = std::next(press);
        while (release != queue_.end() && release->kind == Kind::Move) ++release;
        // A press with no release after it is not a whole tap, so push() drops a single event
        // instead.
        if (release == queue_.end() || release->kind != Kind::Release) return false;
        // The moves between go with the tap; a move on each side folds into
        // the later one.
        auto after = queue_.erase(press, std::next(release));
        transitions_ -= 2;
        // Move, press, release, move shrinks to the last move alone.
        if (after != queue_.begin() && after != queue_.end() && after->kind == Kind::Move &&
            std::prev(after)->kind == Kind::Move)
            queue_.erase(std::prev(after));
        return true;
    }
    return false;
}

FrameInput PointerQueue::take() {
    FrameInput in;
    while (!queue_.empty()) {
        const Event e = queue_.front();
        queue_.pop_front();
        x_ = e.x;
        y_ = e.y;
        if (e.kind == Kind::Move) continue;
        --transitions_;
        in.press = e.kind == Kind::Press;
        in.release = e.kind == Kind::Release;
        break;
    }
    // With no event queued the last position is reported again.
    in.x = x_;
    in.y = y_;
    return in;
}

}  // namespace mc::rt
