/*
 * Advances a squash-and-stretch by one step per call: dir picks the phase, and the two scales move
 * against each other until one reaches r + range, then both return to r. An 'n' phase hands over
 * to dir_next, so 'y' and 'x' alternate.
 */
#include "kit/wiggle.h"

#include <string>

#include "runtime/json.h"

namespace mc::kit {

void moveToward(double& s, double r, double spd) {
    if (s > r) {
        // Clamped, since step() compares with == and would miss r after an overshoot.
        s = (s - spd > r) ? s - spd : r;
    } else if (s < r) {
        s = (s + spd < r) ? s + spd : r;
    }
}

bool WiggleMotion::step(double& xs, double& ys, double r) {
    if (wiggle != 1) return false;
    const bool remain = counting ? wiggled < wiggles : wiggles > 0;
    if (remain) {
        switch (dir) {
            case 'y':
                if (ys + spd < r + range) {
                    ys += spd;
                    xs -= spd;
                } else {
                    ys = r + range;
                    dir = 'n';
                    dir_next = 'x';
                }
                break;
            case 'x':
                if (xs + spd < r + range) {
                    xs += spd;
                    ys -= spd;
                } else {
                    xs = r + range;
                    // Counted at the widest point, so the last return to r runs in the code after
                    // the switch.
                    if (counting)
                        ++wiggled;
                    else
                        --wiggles;
                    dir = 'n';
                    dir_next = 'y';
                }
                break;
            default:  // 'n'
                moveToward(xs, r, spd);
                moveToward(ys, r, spd);
                if (xs == r && ys == r) dir = dir_next;
                break;
        }
        return false;
    }
    moveToward(xs, r, spd);
    moveToward(ys, r, spd);
    if (xs == r && ys == r) {
        // After a finished run dir is still 'n', so a further counting run spends its first step
        // only switching to 'y'.
        wiggle = 0;
        return true;
    }
    return false;
}

void WiggleMotion::fields(JsonObject& out) const {
    out.num("wiggle", wiggle).num("wiggles", wiggles);
    if (counting) out.num("wiggled", wiggled);
    out.str("dir", std::string(1, dir));
    out.num("spd", spd).num("range", range);
    if (dir_next)
        out.str("dir_next", std::string(1, dir_next));
    else
        out.null("dir_next");
}

}  // namespace mc::kit
