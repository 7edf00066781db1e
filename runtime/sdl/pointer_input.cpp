#include "runtime/sdl/pointer_input.h"

#include "runtime/world.h"

namespace mc::sdl {

void PointerInput::push(Kind kind, const ScreenPoint& p) {
    // Runs of moves fold into one: only the last position counts.
    if (kind == Kind::Move && !queue_.empty() && queue_.back().kind == Kind::Move) {
        queue_.back().x = p.x;
        queue_.back().y = p.y;
        return;
    }
    queue_.push_back({kind, p.x, p.y});
}

void PointerInput::down(Source source, long long finger, const ScreenPoint& p) {
    if (owner_ != Source::None) return;  // another finger or the mouse has it
    // A press in the bars is on nothing: the pointer stays up.
    if (!p.inside) {
        push(Kind::Move, p);
        return;
    }
    owner_ = source;
    finger_ = finger;
    push(Kind::Down, p);
}

void PointerInput::up(Source source, long long finger, const ScreenPoint& p) {
    if (!owns(source, finger)) return;
    owner_ = Source::None;
    push(Kind::Up, p);
}

void PointerInput::move(Source source, long long finger, const ScreenPoint& p) {
    if (owner_ != Source::None ? !owns(source, finger) : source == Source::Finger) return;
    push(Kind::Move, p);
}

FrameInput PointerInput::take() {
    bool pressed = false, released = false;
    while (!queue_.empty()) {
        const Event& e = queue_.front();
        // Anything after a release, or a second press, waits for the next
        // frame; a move after a press does too, so the press lands where it was.
        if (released || (pressed && e.kind != Kind::Up)) break;
        if (e.kind == Kind::Down) pressed = true;
        if (e.kind == Kind::Up) released = true;
        x_ = e.x;
        y_ = e.y;
        queue_.pop_front();
    }
    return FrameInput{x_, y_, pressed, released};
}

}  // namespace mc::sdl
