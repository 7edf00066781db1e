// The app's colouring screen on the headless back end, with the pad, its
// canvas and the clicks it made at hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "pad/pad.h"
#include "tests/support/harness.h"
#include "tests/support/sequence.h"

namespace mc::test {

using namespace mc::content;
using namespace mc::pad;

inline constexpr const char* kPadScreen = "rm_c_animals_01";

class PadRig {
public:
    // Starts the app (the title clears the settings) and opens the pad.
    PadRig() : h_(content::app()) { open(); }

    void open() { h_.run(std::string("goto ") + kPadScreen + "\nframes 1"); }
    Harness& h() { return h_; }
    World& world() { return h_.world(); }
    void run(const std::string& script) { h_.run(script); }
    // One frame of any pointer input, strange values too.
    void frame(FrameInput in) {
        h_.platform().setFrame(world().frameNumber() + 1);
        world().frame(in);
    }
    DrawingPad& pad() {
        auto* p = dynamic_cast<DrawingPad*>(world().first("obj_notepad"));
        EXPECT_NE(p, nullptr) << "no pad on " << world().screenName();
        return *p;
    }
    const PadFields& f() { return pad().state(); }
    std::shared_ptr<Canvas> canvas() { return h_.platform().renderer().surfaces().get(f().srf); }
    // A screen pixel of the canvas.
    Rgba at(double x, double y) {
        auto c = canvas();
        return c ? c->at(static_cast<int>(x - PadGeometry::kSpace), static_cast<int>(y)) : Rgba{};
    }
    int painted() {
        auto c = canvas();
        int n = 0;
        for (int y = 0; c && y < c->height(); ++y)
            for (int x = 0; x < c->width(); ++x) n += c->at(x, y).a != 0;
        return n;
    }
    int clicks() const { return static_cast<int>(h_.grep({"\"ev\":\"play\"", "snd_button"}).size()); }
    const DrawList& lastFrame() { return h_.platform().renderer().lastFrame(); }

private:
    Harness h_;
};

// Screen points of the pad's parts on the app's screen (icons 176 pixels a side).
struct At {
    static constexpr double kIconX = 96;
    static constexpr double brushRow = 296, eraserRow = 488, muteRow = 680, clearRow = 872;
    static std::string icon(double row) { return "96 " + std::to_string(static_cast<int>(row)); }
    static double option(int c) { return 96 + (c + 1) * 176.0; }
    static constexpr double kSwatchX = 1824;
    static double swatch(int f) { return 96 + 192.0 * f; }
};

}  // namespace mc::test
