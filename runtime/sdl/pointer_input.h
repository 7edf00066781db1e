// Mouse and touch events folded into the one pointer of the frame loop.
// The first finger down owns the pointer until it lifts; further fingers and
// the mouse events SDL makes from touches are left out before this point.
// Events queue up between frames (PointerQueue): a frame takes one press or
// one release, so a quick tap is never lost or turned around.
#pragma once

#include "runtime/pointer_queue.h"
#include "runtime/sdl/letterbox.h"

union SDL_Event;

namespace mc::rt {
struct FrameInput;
}  // namespace mc::rt

namespace mc::sdl {

using namespace mc::rt;

class PointerInput {
public:
    enum class Source { None, Mouse, Finger };

    // Positions are screen points (see windowToScreen).
    void down(Source source, long long finger, const ScreenPoint& p);
    void up(Source source, long long finger, const ScreenPoint& p);
    void move(Source source, long long finger, const ScreenPoint& p);
    // The input for the next frame.
    FrameInput take();
    bool held() const { return owner_ != Source::None; }

private:
    bool owns(Source source, long long finger) const {
        return owner_ == source && (source != Source::Finger || finger == finger_);
    }

    PointerQueue queue_;
    Source owner_ = Source::None;
    long long finger_ = 0;
};

// Feeds one SDL event to the pointer: left mouse button and motion (not
// the mouse events SDL makes from touches) and finger events, mapped from a
// window of the given size through the letterbox. False for other events.
bool feedPointer(PointerInput& pointer, const SDL_Event& e, int windowW, int windowH);

}  // namespace mc::sdl
