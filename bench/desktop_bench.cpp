// Drawing the busiest menu in a real window (run under Xvfb by
// bench/desktop.sh, with SDL_RENDER_DRIVER=software for the software renderer).
#include <benchmark/benchmark.h>

#include <iostream>

#include "content/content.h"
#include "runtime/sdl/desktop.h"
#include "runtime/sdl/renderer.h"
#include "runtime/world.h"

namespace {

struct Menu {
    std::unique_ptr<mc::sdl::Desktop> desktop;
    std::unique_ptr<mc::World> world;
    mc::sdl::SdlRenderer* renderer = nullptr;
};

Menu& busiestMenu() {
    static Menu m = [] {
        Menu menu;
        std::string err;
        menu.desktop = mc::sdl::Desktop::open({"", "linux", false}, err);
        if (!menu.desktop) {
            std::cerr << "no window: " << err << "\n";
            return menu;
        }
        menu.renderer = static_cast<mc::sdl::SdlRenderer*>(menu.desktop->platform().renderer);
        menu.world = std::make_unique<mc::World>(mc::content::app(), menu.desktop->platform());
        menu.world->start();
        // The English menu has the most buttons (nine and its back button).
        menu.world->requestScreenAtFrameEnd("rm_English_Menu");
        for (int i = 0; i < 3; ++i) menu.world->frame({});
        return menu;
    }();
    return m;
}

// From nothing to the title's first frame shown: window, renderer, font,
// sound device, the world and its first frame, drawn and presented.
void BM_OpenToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::string err;
        auto desktop = mc::sdl::Desktop::open({"", "linux", false}, err);
        if (!desktop) {
            state.SkipWithError("no window");
            return;
        }
        auto* renderer = static_cast<mc::sdl::SdlRenderer*>(desktop->platform().renderer);
        mc::World world(mc::content::app(), desktop->platform());
        world.start();
        world.frame({});
        renderer->takeChanged();
        renderer->present();
        state.PauseTiming();
        desktop.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame of the menu drawn in full into the 1920 x 1080 screen texture.
void BM_DrawMenuFrame(benchmark::State& state) {
    Menu& m = busiestMenu();
    if (!m.world) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        m.renderer->invalidate();
        m.world->frame({});
        m.renderer->takeChanged();
    }
}
BENCHMARK(BM_DrawMenuFrame)->Unit(benchmark::kMillisecond);

// The same, then shown letterboxed in the window.
void BM_DrawAndPresentMenuFrame(benchmark::State& state) {
    Menu& m = busiestMenu();
    if (!m.world) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        m.renderer->invalidate();
        m.world->frame({});
        m.renderer->takeChanged();
        m.renderer->present();
    }
}
BENCHMARK(BM_DrawAndPresentMenuFrame)->Unit(benchmark::kMillisecond);

// An idle frame: nothing moved, so nothing is drawn again.
void BM_IdleMenuFrame(benchmark::State& state) {
    Menu& m = busiestMenu();
    if (!m.world) {
        state.SkipWithError("no window");
        return;
    }
    m.world->frame({});
    for (auto _ : state) m.world->frame({});
}
BENCHMARK(BM_IdleMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
