// The app on the headless back end for a benchmark: the trace goes nowhere,
// and each step is one frame on the virtual clock.
#pragma once

#include <ostream>
#include <string>

#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/world.h"

namespace mc::bench {

using namespace mc::content;
using namespace mc::rt;

class BenchWorld {
public:
    BenchWorld() : null_(nullptr), platform_(null_, "linux"), world_(content::app(), platform_.platform()) {
        platform_.attach(&world_);
        world_.start();
    }
    World& world() { return world_; }
    void step(FrameInput in = {}) {
        platform_.setFrame(world_.frameNumber() + 1);
        world_.frame(in);
    }
    // Opens the screen: it is there after one frame.
    void open(const std::string& screen) {
        world_.requestScreen(screen);
        step();
    }
    void tap(double x, double y) {
        step({x, y, true, false});
        step({x, y, false, true});
    }

private:
    std::ostream null_;
    HeadlessPlatform platform_;
    World world_;
};

// A fast stroke: held, back and forth across the pad's canvas 200 pixels a
// frame, a little lower at each turn.
struct FastStroke {
    static constexpr double kLeft = 300, kRight = 1500, kStep = 200;
    double x = kLeft, dx = kStep, y = 300;
    FrameInput next() {
        x += dx;
        if (x > kRight || x < kLeft) {
            dx = -dx;
            x += 2 * dx;
            y = y > 800 ? 300 : y + 60;
        }
        return {x, y, false, false};
    }
};

}  // namespace mc::bench
