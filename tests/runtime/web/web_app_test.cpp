// The browser back end on this machine, the page's calls recorded: a script
// played a frame at a time gives the headless run's trace byte for byte;
// the page's pointer is the one pointer; an unchanged frame draws nothing,
// a painted pad only around the stroke.
#include "runtime/web/web_app.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/headless/script.h"
#include "tests/runtime/web/page_stub.h"

namespace mc::test {

using namespace mc::rt;
using web::PagePointer;
using web::WebApp;

namespace {

struct Headless {
    std::string trace;
    RunResult result;
};

// The reference for the page's runs: the same content, system name and seed, played in one go by
// the headless script runner.
Headless headless(const std::string& script, const std::string& os, uint64_t seed) {
    std::ostringstream out;
    HeadlessPlatform platform(out, os);
    World world(content::app(), platform.platform(), seed);
    // World and platform need each other: the world is built from the platform, and only then can
    // the platform be given the world.
    platform.attach(&world);
    world.start();
    ScriptRunner runner(world, &platform, out);
    std::istringstream in(script);
    ScriptHooks hooks;
    // Takes each shot as done without writing a picture, so a script with a shot in it runs on.
    hooks.shot = [](const std::string&, std::string&) { return true; };
    Headless h;
    h.result = runner.run(in, &hooks);
    h.trace = out.str();
    return h;
}

struct Played {
    std::string trace;
    WebApp::ScriptState state;
    std::string error;
};

// Plays the script through the browser back end, at most framesAStep frames at a time, and joins
// the pieces of trace.
Played inPage(const std::string& script, const std::string& os, uint64_t seed, int framesAStep) {
    // The record is shared by all tests in the program, so what an earlier one left must go before
    // the app makes its first call.
    page() = {};
    WebApp::Options o;
    o.os = os;
    o.seed = seed;
    o.script = true;
    WebApp app(content::app(), o);
    app.setScript(script);
    Played p;
    // Lines written before the first step are collected here; each later piece adds what came
    // since, so the sum can be compared with the headless trace.
    p.trace = app.takeTrace();
    do {
        p.state = app.scriptStep(framesAStep);
        p.trace += app.takeTrace();
    } while (p.state == WebApp::ScriptState::Running);
    p.error = app.scriptError();
    return p;
}

// The cases that fail matter as much as those that finish: the trace up to the error and the
// error's text must be the same in both runs.
TEST(WebApp, AScriptPlayedFrameByFrameTracesAsTheHeadlessRun) {
    struct Case {
        const char* what;
        std::string script;
        std::string os = "web";
        uint64_t seed = 0;
    };
    const Case cases[] = {
        {"the demo visit",
         "# a visit\nframes 200\nframes 10\ntap obj_maths_button\nframes 20\ntap obj_back_menu\n"
         "frames 20\ndump\n"},
        {"taps by point and a shot", "frames 210\ntap 240 385\nframes 60\nshot a.png\ntap 96 96\nframes 5\ndump\n"},
        {"a drag and moves",
         "goto rm_capital_small_01\nframes 30\npress obj_small_pencil_a\nmove 500 500\n"
         "move obj_small_shadow_a\nrelease obj_small_shadow_a\nframes 60\ndump obj_small_pencil_a\n"},
        {"a stroke on the pad",
         "goto rm_c_animals_01\nframes 70\npress 400 500\nmove 1400 500\nrelease 1400 500\n"
         "frames 0\nframes 10\ndump\n"},
        {"ads on android, a seed",
         "frames 5\nad {\"type\":\"AdMob\",\"event\":\"Interstitial_onAdLoaded\"}\nframes 300\n", "android", 42},
        {"an unknown screen", "goto rm_nowhere\nframes 3\n"},
        {"a script error after frames", "frames 12\ntap obj_not_here\nframes 5\n"},
        {"a bad line", "frames 2\nflap 1 2\n"},
    };
    for (const Case& c : cases) {
        const Headless want = headless(c.script, c.os, c.seed);
        // One frame a step stops at each frame; seven cuts through commands, as 200 frames are 28
        // steps and 4 frames over; the last is far more than these scripts need.
        for (int step : {1, 7, 100000}) {
            const Played got = inPage(c.script, c.os, c.seed, step);
            EXPECT_EQ(got.trace, want.trace) << c.what << ", " << step << " frames a step";
            if (want.result.status == 0) {
                EXPECT_EQ(got.state, WebApp::ScriptState::Done) << c.what;
            } else {
                EXPECT_EQ(got.state, WebApp::ScriptState::Failed) << c.what;
                EXPECT_EQ(got.error, want.result.error) << c.what;
            }
        }
    }
}

TEST(WebApp, TheScriptsShotKeepsTheCanvasUnderItsName) {
    // The record outlives the app made inside inPage, so the shots can still be read here.
    const Played p = inPage("frames 3\nshot one.png\nframes 1\nshot two.png\n", "web", 0, 60);
    EXPECT_EQ(page().shots, (std::vector<std::string>{"one.png", "two.png"}));
}

// The page is 1000 x 1000: the screen is 1000 x 562.5 at 0.5208 a pixel,
// with bars above and below.
constexpr double kW = 1000, kH = 1000, kTop = 218;

// The steps build on each other with one app: the second press counts as another finger only
// because the first is still held.
TEST(WebApp, ThePagesPointerIsTheOnePointer) {
    page() = {};
    WebApp app(content::app(), {});
    // A reference to the world's own pointer, so it shows the new state after each frame.
    const Pointer& p = app.world().pointer();
    struct Step {
        const char* what;
        PagePointer kind;
        double x, y;
        bool held, pressed, released;
    };
    // One event, then a frame; the pointer as that frame saw it.
    const Step steps[] = {
        {"a press in the bar above touches nothing", PagePointer::Down, 500, 100, false, false, false},
        {"its release neither", PagePointer::Up, 500, 100, false, false, false},
        {"a press on the screen", PagePointer::Down, 500, kTop + 100, true, true, false},
        {"a second press while held is another finger", PagePointer::Down, 100, kTop + 50, true, false, false},
        {"a move", PagePointer::Move, 600, kTop + 200, true, false, false},
        {"the release", PagePointer::Up, 600, kTop + 200, false, false, true},
    };
    for (const Step& s : steps) {
        app.pointer(s.kind, s.x, s.y, kW, kH);
        // Pressed and released hold for a single frame, so each event gets a frame of its own
        // before the checks.
        app.frames(1);
        EXPECT_EQ(p.held, s.held) << s.what;
        EXPECT_EQ(p.pressed, s.pressed) << s.what;
        EXPECT_EQ(p.released, s.released) << s.what;
    }
    // The screen's 1920 units lie on 1000 pixels, 1.92 a pixel, so the last event is at (1152,
    // 384). The bar above counts as 218 whole pixels; the unrounded 218.75 would put y off by
    // 1.44, far beyond the tolerance.
    EXPECT_NEAR(p.x, 600 * 1.92, 1e-9);
    EXPECT_NEAR(p.y, 200 * 1.92, 1e-9);

    // Pressed and lifted between two frames: a press in one, the release in the next.
    app.pointer(PagePointer::Down, 500, kTop + 300, kW, kH);
    // Both events arrive before a frame has run. Taken together in one frame, the press would be
    // over before any item could see the pointer held.
    app.pointer(PagePointer::Up, 500, kTop + 300, kW, kH);
    app.frames(1);
    EXPECT_TRUE(p.pressed);
    EXPECT_FALSE(p.released);
    app.frames(1);
    EXPECT_FALSE(p.pressed);
    EXPECT_TRUE(p.released);
}

TEST(WebApp, AFrameThatChangesNothingDrawsNothing) {
    page() = {};
    WebApp app(content::app(), {});
    app.frames(600);  // the title has gone; the main menu has settled
    const int before = page().framesDrawn;
    app.frames(60);
    EXPECT_EQ(page().framesDrawn, before) << "a still menu is drawn again";
    // Nothing in the world has changed, so the one extra frame drawn is due to this call alone.
    app.invalidate();  // the page changed size
    app.frames(1);
    EXPECT_EQ(page().framesDrawn, before + 1);
    EXPECT_GT(page().sprites, 0);
}

TEST(WebApp, ThePadsPixelsGoUpWholeOnceThenWhereTheyChanged) {
    const Played p = inPage(
        "goto rm_c_animals_01\nframes 70\npress 400 500\nmove 420 500\nrelease 420 500\n"
        "frames 10\n",
        "web", 0, 1);
    ASSERT_EQ(p.state, WebApp::ScriptState::Done);
    const auto& up = page().uploads;
    // The whole pad and at least one part of it; without this check the loop below could pass with
    // nothing to compare.
    ASSERT_GE(up.size(), 2u);
    const auto area = [](const PageRecord::Upload& u) { return (u.right - u.left) * (u.bottom - u.top); };
    const int whole = area(up.front());
    EXPECT_EQ(up.front().left, 0);
    EXPECT_EQ(up.front().top, 0);
    for (size_t i = 1; i < up.size(); ++i) {
        // A serial tells one canvas from another, and only later uploads of the first canvas are
        // held to the limit.
        if (up[i].serial != up.front().serial) continue;
        EXPECT_LT(area(up[i]), whole / 10) << "upload " << i << " sends more than the stroke";
    }
}

TEST(WebApp, APaintedPadIsDrawnAgainOnlyAroundTheStroke) {
    page() = {};
    WebApp::Options o;
    o.script = true;
    WebApp app(content::app(), o);
    app.setScript("goto rm_c_animals_01\nframes 70\npress 400 500\nmove 420 500\nmove 440 510\nrelease 440 510\n");
    while (app.world().frameNumber() < 72) app.scriptStep(1);
    bool covered = false;  // the stroke's way, in some frame
    // Each turn plays one frame. The count is taken after the opening frames, so the pad's first
    // whole drawing is not judged.
    for (int drawn = page().framesDrawn; app.scriptStep(1) == WebApp::ScriptState::Running;) {
        // Nothing was drawn in this step, and the areas on record are still those of an earlier
        // frame.
        if (page().framesDrawn == drawn) continue;
        drawn = page().framesDrawn;
        const auto& a = page().areas;
        ASSERT_FALSE(a.empty()) << "frame " << app.world().frameNumber() << " drawn whole";
        int pixels = 0;
        for (size_t i = 0; i + 3 < a.size(); i += 4) {
            // An area is left, top, right, bottom. Overlapping areas count twice, so the sum is
            // never less than what is really drawn.
            pixels += (a[i + 2] - a[i]) * (a[i + 3] - a[i + 1]);
            // The stroke's second part runs from (420, 500) to (440, 510), and one area must hold
            // all of it. Without this, small areas in the wrong place would pass.
            covered |= a[i] < 420 && a[i + 2] > 440 && a[i + 1] < 500 && a[i + 3] > 510;
        }
        // A twentieth of the screen, 103680 pixels.
        EXPECT_LT(pixels, 1920 * 1080 / 20) << "frame " << app.world().frameNumber();
    }
    EXPECT_TRUE(covered);
    app.show();
    EXPECT_TRUE(page().areas.empty()) << "shown again (a new size): whole";
}

}  // namespace
}  // namespace mc::test
