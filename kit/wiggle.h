// The squash-and-stretch answer to a touch: taller and narrower, back, wider
// and flatter, back. Buttons run it once (button form); sight-word cards and
// pop-in tiles run a fixed number of wiggles at each start (counting form).
#pragma once

namespace mc::rt {
class JsonObject;
}  // namespace mc::rt

namespace mc::kit {

using namespace mc::rt;

struct WiggleMotion {
    int wiggle = 0;       // runs while 1
    int wiggles = 1;      // button form: still to do; counting form: per run
    int wiggled = 0;      // counting form: done in this run
    int stop_wiggle = 1;  // counting form: a run ends after `wiggles`
    double spd = 0.01;
    double range = 0.05;
    char dir = 'y';     // 'y', 'n' or 'x'
    char dir_next = 0;  // set whenever an 'n' phase begins
    bool counting = false;

    static WiggleMotion button() { return {}; }
    static WiggleMotion countingForm(double spd) {
        WiggleMotion m;
        m.wiggles = 2;
        m.spd = spd;
        m.counting = true;
        return m;
    }

    // Button form: every start sets the flag and nothing else.
    void startButton() { wiggle = 1; }
    // Counting form: starts only from rest; false when ignored.
    bool startCounting() {
        if (wiggle) return false;
        wiggle = 1;
        wiggled = 0;
        return true;
    }
    // One step of the motion around rest scale r. True in the step in which
    // the run ends (both scales settle at r after the last wiggle).
    bool step(double& xscale, double& yscale, double r);
    // The state as `dump` shows it.
    void fields(JsonObject& out) const;
};

// Moves a scale toward r by spd, landing exactly on r.
void moveToward(double& scale, double r, double spd);

}  // namespace mc::kit
