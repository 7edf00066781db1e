#include "kit/shake.h"

#include "runtime/item.h"
#include "runtime/json.h"

namespace mc::kit {

void ShakeMotion::step(Item& item) {
    // A step that turns the phase or ends the shake does not move the
    // offset, and nothing follows an end in the same frame.
    for (int i = 0; i < 2 && anim_run; ++i) {
        switch (anim_state) {
            case 0:
                if (anim_v > -5)
                    --anim_v;
                else
                    anim_state = 1;
                break;
            case 1:
                if (anim_v < 5)
                    ++anim_v;
                else
                    anim_state = 2;
                break;
            default:
                if (anim_v > 0)
                    --anim_v;
                else
                    anim_run = 0;
                break;
        }
    }
    item.x = item.xstart + anim_v;
}

void ShakeMotion::fields(JsonObject& out) const {
    out.num("anim_run", anim_run).num("anim_state", anim_state).num("anim_v", anim_v);
}

}  // namespace mc::kit
