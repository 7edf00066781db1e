// The sideways shake of a touched card that is not the answer: about its
// start x, out to -5, over to +5 and back, two pixels a frame, 12 frames.
#pragma once

namespace mc::rt {
class Item;
class JsonObject;
}  // namespace mc::rt

namespace mc::kit {

using namespace mc::rt;

struct ShakeMotion {
    int anim_run = 0;    // 1 while shaking
    int anim_state = 0;  // 0 out to -5, 1 over to +5, 2 back to 0
    int anim_v = 0;      // offset from the start x, in pixels

    // A release starts the shake over, also one in progress.
    void start() {
        anim_run = 1;
        anim_state = 0;
        anim_v = 0;
    }
    // Every frame, shaking or not: two unit steps while running, then the
    // item's x is its start x plus the offset.
    void step(Item& item);
    void fields(JsonObject& out) const;
};

}  // namespace mc::kit
