// A headless run's shot is the window's picture: the same script played in
// a world drawing through the window's software renderer and in a headless
// world, whose last frame is then drawn off-screen, gives the same 1920 x
// 1080 pixels, painted canvas included; and the shot keeps a canvas freed
// at the end of the frame it shows.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/headless/script.h"
#include "runtime/sdl/desktop.h"
#include "runtime/sdl/offscreen.h"
#include "runtime/sdl/renderer.h"
#include "runtime/world.h"

namespace mc::sdl {
namespace {

class Quiet : public Logger {
public:
    void log(std::string_view) override {}
};

constexpr const char* kStrokes =
    "goto rm_c_animals_01\nframes 2\n"
    "tap 96 296\ntap 624 296\n"                                         // the largest brush
    "press 300 200\nmove 700 350\nmove 1300 900\nrelease 1300 900\n"    // red
    "press 1824 1000\nmove 1824 500\nrelease 1824 500\ntap 1824 612\n"  // orange, the palette scrolled
    "press 400 900\nmove 1600 950\nmove 1650 250\nrelease 1650 250\n"
    "tap 96 488\npress 400 100\nmove 400 1000\nrelease 400 1000\n"  // erased across both
    "tap 96 488\nframes 1\n";

struct Shot {
    std::vector<uint32_t> pixels;  // ARGB
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * 1920 + static_cast<size_t>(x)]; }
};

Shot read(SDL_Surface* s) {
    Shot out;
    out.pixels.resize(1920 * 1080);
    for (int y = 0; y < 1080; ++y)
        std::memcpy(&out.pixels[static_cast<size_t>(y) * 1920], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                    1920 * 4);
    return out;
}

// The headless way: the app on the headless back end after a script.
struct HeadlessRun {
    explicit HeadlessRun(const std::string& script) : world(content::app(), hp.platform()), runner(world, &hp, trace) {
        hp.attach(&world);
        world.start();
        std::istringstream in(script);
        EXPECT_EQ(runner.run(in).status, 0);
    }
    std::ostringstream trace;
    HeadlessPlatform hp{trace, "linux"};
    World world;
    ScriptRunner runner;
};

class Offscreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the window has it
    }
};

// The window's way: the world draws through an SdlRenderer on the software renderer.
Shot inTheWindow(const std::string& script) {
    std::ostringstream trace;
    HeadlessPlatform hp(trace, "linux");
    AssetDir assets(defaultAssetDir());
    Quiet log;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
    Shot shot;
    {
        SdlRenderer r(sdl, assets, log, findAndika());
        std::string err;
        EXPECT_TRUE(r.init(err)) << err;
        Platform p = hp.platform();
        p.renderer = &r;
        World world(content::app(), p);
        hp.attach(&world);
        world.start();
        ScriptRunner runner(world, &hp, trace);
        std::istringstream in(script);
        EXPECT_EQ(runner.run(in).status, 0);
        SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_TRUE(r.readScreen(screen));
        shot = read(screen);
        SDL_FreeSurface(screen);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(out);
    return shot;
}

TEST_F(Offscreen, AHeadlessShotIsWhatTheWindowDrawsPixelForPixel) {
    const Shot window = inTheWindow(kStrokes);
    HeadlessRun run(kStrokes);
    Quiet log;
    std::string err;
    auto screen = OffscreenScreen::open("", log, err);
    ASSERT_NE(screen, nullptr) << err;
    screen->draw(run.hp.renderer().lastFrame());

    long differ = 0;
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) {
            const uint32_t w = window.at(x, y);
            const uint32_t h = screen->at(x, y);
            const uint32_t wRedLow = ((w >> 16) & 0xFF) | (w & 0xFF00) | ((w & 0xFF) << 16);
            differ += wRedLow != h;
        }
    EXPECT_EQ(differ, 0);
    // The paint is there, left of the picture in front: red on the first
    // stroke, orange on the second, the background where they were erased.
    EXPECT_EQ(screen->at(600, 312), 0x0000FFu) << std::hex << screen->at(600, 312);
    EXPECT_EQ(screen->at(600, 909), 0x40A0FFu) << std::hex << screen->at(600, 909);
    EXPECT_EQ(screen->at(400, 237), kBackground) << std::hex << screen->at(400, 237);
    EXPECT_EQ(screen->at(400, 904), kBackground) << std::hex << screen->at(400, 904);
}

TEST_F(Offscreen, AShotOfTheFrameBeforeAScreenChangeStillShowsTheFreedCanvas) {
    HeadlessRun run("goto rm_c_animals_01\nframes 2\npress 300 700\nmove 700 700\ngoto rm_Main_Menu\n");
    ASSERT_EQ(run.hp.surfaceCount(), 0u) << "freed at screen end";
    Quiet log;
    std::string err;
    auto screen = OffscreenScreen::open("", log, err);
    ASSERT_NE(screen, nullptr) << err;
    screen->draw(run.hp.renderer().lastFrame());
    EXPECT_EQ(screen->at(500, 700), 0x0000FFu) << "the pad's last frame, as the window still shows it";
    run.runner.execute(Command{Command::Op::Frames, 1});
    screen->draw(run.hp.renderer().lastFrame());
    EXPECT_NE(screen->at(500, 700), 0x0000FFu) << "the main menu now";
}

}  // namespace
}  // namespace mc::sdl
