/*
 * Converts SDL mouse and touch events to screen points and lets one source at a time own the
 * pointer. feedPointer filters and maps each event, then calls down, up or move, which check
 * ownership before they queue anything; take hands the queue to the frame loop.
 */
#include "runtime/sdl/pointer_input.h"

#include <SDL.h>

#include "runtime/world.h"

namespace mc::sdl {

void PointerInput::down(Source source, long long finger, const ScreenPoint& p) {
    if (owner_ != Source::None) return;  // another finger or the mouse has it
    // A press in the bars is on nothing: the pointer stays up.
    if (!p.inside) {
        // No owner is set, so the matching lift is ignored by up.
        queue_.move(p.x, p.y);
        return;
    }
    owner_ = source;
    finger_ = finger;
    queue_.press(p.x, p.y);
}

void PointerInput::up(Source source, long long finger, const ScreenPoint& p) {
    if (!owns(source, finger)) return;
    // Given up even when the lift is in the bars, or the pointer would stay held.
    owner_ = Source::None;
    queue_.release(p.x, p.y);
}

void PointerInput::move(Source source, long long finger, const ScreenPoint& p) {
    // While held, only the owner moves the pointer. While free, the mouse may hover, but a finger
    // left down after the owner lifted may not take over.
    if (owner_ != Source::None ? !owns(source, finger) : source == Source::Finger) return;
    queue_.move(p.x, p.y);
}

FrameInput PointerInput::take() { return queue_.take(); }

bool feedPointer(PointerInput& pointer, const SDL_Event& e, int windowW, int windowH) {
    using S = PointerInput::Source;
    const Letterbox box = fitScreen(windowW, windowH);
    auto mouse = [&](int x, int y) { return windowToScreen(box, x, y); };
    // SDL gives finger positions as fractions of the window: 0.5 in a width of 1280 is 640.
    auto finger = [&](float x, float y) {
        return windowToScreen(box, static_cast<double>(x) * windowW, static_cast<double>(y) * windowH);
    };
    switch (e.type) {
        // SDL also reports each touch as a mouse event; the finger events count.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                pointer.down(S::Mouse, 0, mouse(e.button.x, e.button.y));
            else
                pointer.up(S::Mouse, 0, mouse(e.button.x, e.button.y));
            // True means the event was of a handled kind, even if the pointer then ignored it.
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            pointer.move(S::Mouse, 0, mouse(e.motion.x, e.motion.y));
            return true;
        case SDL_FINGERDOWN: pointer.down(S::Finger, e.tfinger.fingerId, finger(e.tfinger.x, e.tfinger.y)); return true;
        case SDL_FINGERUP: pointer.up(S::Finger, e.tfinger.fingerId, finger(e.tfinger.x, e.tfinger.y)); return true;
        case SDL_FINGERMOTION:
            pointer.move(S::Finger, e.tfinger.fingerId, finger(e.tfinger.x, e.tfinger.y));
            return true;
        default: return false;
    }
}

}  // namespace mc::sdl
