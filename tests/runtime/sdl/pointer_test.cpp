// Window points to screen points through the letterbox, and mouse and touch
// events folded into the one pointer.
#include <SDL.h>
#include <gtest/gtest.h>

#include "content/content.h"
#include "runtime/sdl/letterbox.h"
#include "runtime/sdl/pointer_input.h"
#include "tests/pad/pad_support.h"
#include "tests/support/harness.h"

namespace mc::sdl {
namespace {

TEST(Letterbox, FitsTheScreenInAnyWindow) {
    struct Case {
        double w, h;
        double left, top, width, height;
    } cases[] = {
        {1920, 1080, 0, 0, 1920, 1080},     // same shape, same size
        {1280, 720, 0, 0, 1280, 720},       // same shape, smaller
        {3840, 2160, 0, 0, 3840, 2160},     // same shape, larger
        {1024, 720, 0, 72, 1024, 576},      // taller: bars above and below
        {1000, 1000, 0, 218, 1000, 562.5},  // square
        {2560, 1080, 320, 0, 1920, 1080},   // wider: bars at the sides
        {800, 200, 222, 0, 355.5555555555556, 200},
        {0, 0, 0, 0, 0, 0},  // minimised
    };
    for (const auto& c : cases) {
        const Letterbox b = fitScreen(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_DOUBLE_EQ(b.left, c.left);
        EXPECT_DOUBLE_EQ(b.top, c.top);
        EXPECT_NEAR(b.width, c.width, 1e-9);
        EXPECT_NEAR(b.height, c.height, 1e-9);
    }
}

TEST(Letterbox, MapsWindowPointsToScreenPoints) {
    struct Case {
        double w, h, wx, wy;
        double x, y;
        bool inside;
    } cases[] = {
        {1920, 1080, 0, 0, 0, 0, true},
        {1920, 1080, 1919.5, 1079.5, 1919.5, 1079.5, true},
        {1280, 720, 640, 360, 960, 540, true},
        {1280, 720, 1280, 720, 1920, 1080, false},  // the far edge is off the screen
        {1024, 720, 512, 72, 960, 0, true},         // first row under the top bar
        {1024, 720, 512, 71, 960, 0, false},        // in the top bar: clamped, outside
        {1024, 720, 512, 700, 960, 1080, false},    // in the bottom bar
        {1024, 720, 0, 360, 0, 540, true},
        {2560, 1080, 100, 500, 0, 500, false},  // left bar
        {2560, 1080, 320, 500, 0, 500, true},
        {2560, 1080, 2300, 500, 1920, 500, false},  // right bar
        {1000, 1000, 500, 100, 960, 0, false},      // square window, top bar
        {1000, 1000, 500, 499, 960, 539.52, true},
        {-5, 720, 10, 10, 0, 0, false},  // no window area
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.wx) + "," +
                     std::to_string(c.wy));
        const ScreenPoint p = windowToScreen(fitScreen(c.w, c.h), c.wx, c.wy);
        EXPECT_NEAR(p.x, c.x, 1e-6);
        EXPECT_NEAR(p.y, c.y, 1e-6);
        EXPECT_EQ(p.inside, c.inside);
    }
}

// SDL events as the window gets them.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct Frame {
    double x, y;
    bool press, release;
};

// Feeds a 1280 x 720 window's events, one group a frame, and reads back frames.
std::vector<Frame> play(const std::vector<std::vector<SDL_Event>>& groups, int frames) {
    PointerInput p;
    std::vector<Frame> out;
    for (int f = 0; f < frames; ++f) {
        if (f < static_cast<int>(groups.size()))
            for (const auto& e : groups[static_cast<size_t>(f)]) feedPointer(p, e, 1280, 720);
        const FrameInput in = p.take();
        out.push_back({in.x, in.y, in.press, in.release});
    }
    return out;
}

TEST(PointerInput, FoldsMouseAndTouchIntoOnePointer) {
    const Uint32 touch = SDL_TOUCH_MOUSEID;
    struct Case {
        const char* name;
        std::vector<std::vector<SDL_Event>> groups;
        std::vector<Frame> want;
    } cases[] = {
        {"a click within one frame is a press in that frame and a release in the next",
         {{mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360), mouseButton(SDL_MOUSEBUTTONUP, 640, 360)}},
         {{960, 540, true, false}, {960, 540, false, true}, {960, 540, false, false}}},
        {"a release then a press in one frame come in two frames, in that order",
         {{mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100)},
          {mouseButton(SDL_MOUSEBUTTONUP, 100, 100), mouseButton(SDL_MOUSEBUTTONDOWN, 200, 200)},
          {}},
         {{150, 150, true, false}, {150, 150, false, true}, {300, 300, true, false}}},
        {"a press lands where it was, the move after it waits a frame",
         {{mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), mouseMove(200, 100)}},
         {{150, 150, true, false}, {300, 150, false, false}}},
        {"moves fold: only the last position counts",
         {{mouseMove(10, 10), mouseMove(20, 20), mouseMove(640, 360)}},
         {{960, 540, false, false}}},
        {"the mouse events SDL makes from a touch are not counted twice",
         {{finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, touch),
           mouseMove(640, 360, touch)},
          {finger(SDL_FINGERUP, 7, 0.5f, 0.5f), mouseButton(SDL_MOUSEBUTTONUP, 640, 360, touch)},
          {}},
         {{960, 540, true, false}, {960, 540, false, true}, {960, 540, false, false}}},
        {"a second finger is ignored while the first is down",
         {{finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f)},
          {finger(SDL_FINGERDOWN, 2, 0.75f, 0.75f), finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f)},
          {finger(SDL_FINGERUP, 2, 0.75f, 0.75f)},
          {finger(SDL_FINGERUP, 1, 0.5f, 0.5f)}},
         {{480, 270, true, false}, {480, 270, false, false}, {480, 270, false, false}, {960, 540, false, true}}},
        {"the mouse cannot press while a finger holds the pointer",
         {{finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f)},
          {mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360), mouseMove(700, 400)},
          {mouseButton(SDL_MOUSEBUTTONUP, 640, 360)}},
         {{480, 270, true, false}, {480, 270, false, false}, {480, 270, false, false}}},
        {"a finger drag moves the held pointer",
         {{finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f)}, {finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f)}},
         {{192, 108, true, false}, {960, 540, false, false}}},
        {"other mouse buttons are not the pointer",
         {{mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, 0, SDL_BUTTON_RIGHT)}},
         {{0, 0, false, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = play(c.groups, static_cast<int>(c.want.size()));
        for (size_t f = 0; f < c.want.size(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f + 1));
            EXPECT_NEAR(got[f].x, c.want[f].x, 0.01);
            EXPECT_NEAR(got[f].y, c.want[f].y, 0.01);
            EXPECT_EQ(got[f].press, c.want[f].press);
            EXPECT_EQ(got[f].release, c.want[f].release);
        }
    }
}

// The title picture covers the whole screen, so a bar point clamped to the
// screen's edge lies in its box; a press there must still reach nothing.
TEST(PointerInput, APressInTheBarsHitsNoItem) {
    test::Harness h(content::app());
    World& w = h.world();
    PointerInput p;
    // A 1024 x 720 window: bars 72 pixels high above and below.
    for (int y : {10, 71, 650, 719}) {
        SCOPED_TRACE(y);
        feedPointer(p, mouseButton(SDL_MOUSEBUTTONDOWN, 512, y), 1024, 720);
        const FrameInput in = p.take();
        if (y < 72) {
            EXPECT_TRUE(w.pointInKind("obj_title_next_room", in.x, in.y));
        }
        EXPECT_FALSE(in.press);
        w.frame(in);
        EXPECT_FALSE(w.pointer().held);
        feedPointer(p, mouseButton(SDL_MOUSEBUTTONUP, 512, y), 1024, 720);
        EXPECT_FALSE(p.take().release);
    }
    feedPointer(p, mouseButton(SDL_MOUSEBUTTONDOWN, 512, 360), 1024, 720);
    w.frame(p.take());
    EXPECT_TRUE(w.pointer().held);
    // Dragged into the bar and let go there: the release still comes.
    feedPointer(p, mouseButton(SDL_MOUSEBUTTONUP, 512, 700), 1024, 720);
    const FrameInput up = p.take();
    EXPECT_TRUE(up.release);
    w.frame(up);
    EXPECT_FALSE(w.pointer().held);
}

// The pad's palette takes a swatch on a release that follows a press: a
// click whose press and release come between two frames still picks it.
TEST(PointerInput, AQuickClickOnThePadsPalettePicksTheSwatch) {
    test::PadRig rig;
    const double before = rig.f().brushcolor;
    PointerInput p;
    // 1920 x 1080: window pixels are screen pixels.
    feedPointer(p, mouseButton(SDL_MOUSEBUTTONDOWN, 1824, 480), 1920, 1080);
    feedPointer(p, mouseButton(SDL_MOUSEBUTTONUP, 1824, 480), 1920, 1080);
    for (int f = 0; f < 3; ++f) rig.frame(p.take());
    EXPECT_NE(rig.f().brushcolor, before);
    EXPECT_EQ(rig.f().brushcolor, 65535u);
    EXPECT_EQ(rig.clicks(), 1);
}

}  // namespace
}  // namespace mc::sdl
