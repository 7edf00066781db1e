// Drawing the busiest menu, the drawing pad while a stroke paints and the
// floating letters, in a real window (run under Xvfb by bench/desktop.sh,
// with SDL_RENDER_DRIVER=software for the software renderer).
#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <set>
#include <sstream>

#include "bench/bench_world.h"
#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/headless/script.h"
#include "runtime/sdl/desktop.h"
#include "runtime/sdl/renderer.h"
#include "runtime/world.h"

namespace {

struct Menu {
    std::unique_ptr<mc::sdl::Desktop> desktop;
    std::unique_ptr<mc::rt::World> world;
    mc::sdl::SdlRenderer* renderer = nullptr;
};

// A window with the app started and the title's first frame run; no world
// when there is no window to be had.
Menu openApp() {
    Menu m;
    std::string err;
    m.desktop = mc::sdl::Desktop::open({"", "linux", false}, err);
    if (!m.desktop) {
        std::cerr << "no window: " << err << "\n";
        return m;
    }
    m.renderer = static_cast<mc::sdl::SdlRenderer*>(m.desktop->platform().renderer);
    m.world = std::make_unique<mc::rt::World>(mc::content::app(), m.desktop->platform());
    m.world->start();
    m.world->frame({});
    return m;
}

Menu& busiestMenu() {
    static Menu m = [] {
        Menu menu = openApp();
        if (!menu.world) return menu;
        // The English menu has the most buttons (nine and its back button).
        menu.world->requestScreenAtFrameEnd("rm_English_Menu");
        for (int i = 0; i < 2; ++i) menu.world->frame({});
        return menu;
    }();
    return m;
}

// From nothing to the title's first frame shown: window, renderer, font,
// sound device, the world and its first frame, drawn and presented.
void BM_OpenToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Menu m = openApp();
        if (!m.world) {
            state.SkipWithError("no window");
            return;
        }
        m.renderer->takeChanged();
        m.renderer->present();
        state.PauseTiming();
        m.world.reset();  // before the window it draws into
        m.desktop.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame of the menu drawn whole at the window's scale; with argument 1
// also shown in the window.
void BM_DrawMenuFrame(benchmark::State& state) {
    Menu& m = busiestMenu();
    if (!m.world) {
        state.SkipWithError("no window");
        return;
    }
    const bool present = state.range(0) != 0;
    for (auto _ : state) {
        m.renderer->invalidate();
        m.world->frame({});
        m.renderer->takeChanged();
        if (present) m.renderer->present();
    }
}
BENCHMARK(BM_DrawMenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

Menu& padScreen() {
    static Menu m = [] {
        Menu menu = openApp();
        if (!menu.world) return menu;
        menu.world->requestScreenAtFrameEnd("rm_c_animals_01");
        for (int i = 0; i < 2; ++i) menu.world->frame({});
        // The largest brush, held on the canvas.
        menu.world->frame({96, 296, true, false});
        menu.world->frame({96, 296, false, true});
        menu.world->frame({624, 296, true, false});
        menu.world->frame({624, 296, false, true});
        menu.world->frame({300, 300, true, false});
        return menu;
    }();
    return m;
}

// One frame of the pad while the pointer paints 200 pixels on: the canvas's
// changed part resampled into its texture and drawn again; with argument 1
// also shown in the window.
void BM_DrawPadStrokeFrame(benchmark::State& state) {
    Menu& m = padScreen();
    if (!m.world) {
        state.SkipWithError("no window");
        return;
    }
    const bool present = state.range(0) != 0;
    mc::bench::FastStroke stroke;
    for (auto _ : state) {
        m.world->frame(stroke.next());
        m.renderer->takeChanged();
        if (present) m.renderer->present();
    }
}
BENCHMARK(BM_DrawPadStrokeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every consonant's bubble popped and its letter floating, on the virtual
// clock, so that each frame moves them as at 60 frames a second: the frame
// drawn where it changed; with argument 1 also shown in the window.
struct Letters {
    explicit Letters(mc::sdl::SdlRenderer* renderer)
        : world(mc::content::app(),
                [&] {
                    mc::rt::Platform p = hp.platform();
                    p.renderer = renderer;
                    return p;
                }()),
          runner(world, &hp, trace) {
        hp.attach(&world);
        world.start();
        std::string script = "goto rm_consonants\nframes 5\n";
        for (const char* k :
             {"b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "n", "p", "q", "r", "s", "t", "v", "w", "x", "y", "z"})
            script += std::string("tap obj_vc_") + k + "\nframes 3\n";
        std::istringstream in(script + "frames 60\n");
        runner.run(in);
    }
    std::ostringstream trace;
    mc::rt::HeadlessPlatform hp{trace, "linux"};
    mc::rt::World world;
    mc::rt::ScriptRunner runner;
};

void BM_FloatingLettersFrame(benchmark::State& state) {
    static Menu m = openApp();
    if (!m.world) {
        state.SkipWithError("no window");
        return;
    }
    static Letters letters(m.renderer);
    const bool present = state.range(0) != 0;
    for (auto _ : state) {
        letters.runner.execute(mc::rt::Command{mc::rt::Command::Op::Frames, 1});
        if (m.renderer->takeChanged() && present) m.renderer->present();
        letters.trace.str("");
    }
}
BENCHMARK(BM_FloatingLettersFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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

// The screen with the most distinct sprites, and the sounds it plays when
// each of its items is tapped once (found by a headless run).
struct Busiest {
    std::string screen;
    std::vector<const mc::rt::SoundDef*> sounds;
};

Busiest busiestScreen() {
    const mc::rt::Content& c = mc::content::app();
    Busiest b;
    size_t most = 0;
    for (const auto& s : c.screens) {
        std::set<std::string> kinds;
        for (const auto& p : s.items) kinds.insert(p.kind);
        if (kinds.size() > most) {
            most = kinds.size();
            b.screen = s.name;
        }
    }
    std::ostringstream trace;
    mc::rt::HeadlessPlatform hp(trace, "linux");
    mc::rt::World w(c, hp.platform());
    hp.attach(&w);
    w.start();
    mc::rt::ScriptRunner runner(w, &hp, trace);
    std::string script = "goto " + b.screen + "\nframes 60\n";
    for (const auto& p : c.screens[static_cast<size_t>(w.screenIndexOf(b.screen))].items)
        script += "tap " + p.kind + "\nframes 2\n";
    std::istringstream in(script + "frames 120\n");
    runner.run(in);
    std::set<std::string> names;
    std::string line;
    std::istringstream lines(trace.str());
    while (std::getline(lines, line)) {
        static const std::string key = "\"ev\":\"play\",\"sound\":\"";
        const auto at = line.find(key);
        if (at == std::string::npos) continue;
        const auto from = at + key.size();
        names.insert(line.substr(from, line.find('"', from) - from));
    }
    for (const auto& n : names)
        if (const auto* sd = c.sounds.find(n)) b.sounds.push_back(sd);
    return b;
}

// Opening the busiest screen from cold: its first frame drawn (every
// picture loaded) and every clip it plays loaded.
void BM_LoadBusiestScreen(benchmark::State& state) {
    static const Busiest b = busiestScreen();
    state.SetLabel(b.screen + ", " + std::to_string(b.sounds.size()) + " clips");
    double pictures = 0, clips = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Menu m = openApp();  // the title, drawn before the clock starts
        if (!m.world) {
            state.SkipWithError("no window");
            return;
        }
        mc::rt::Platform p = m.desktop->platform();
        mc::rt::World& world = *m.world;
        mc::sdl::SdlRenderer* renderer = m.renderer;
        world.requestScreenAtFrameEnd(b.screen);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        world.frame({});  // the change at its end creates the screen
        world.frame({});  // its first frame: every picture is loaded
        renderer->takeChanged();
        const auto t1 = std::chrono::steady_clock::now();
        for (const auto* s : b.sounds) p.audio->play(*s, 0, false);
        p.audio->stopAll();
        const auto t2 = std::chrono::steady_clock::now();
        state.PauseTiming();
        pictures += std::chrono::duration<double, std::milli>(t1 - t0).count();
        clips += std::chrono::duration<double, std::milli>(t2 - t1).count();
        m.world.reset();  // before the window it draws into
        m.desktop.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pictures_ms"] = pictures / n;
    state.counters["clips_ms"] = clips / n;
}
BENCHMARK(BM_LoadBusiestScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
