// The window module: the app in a desktop window (SDL), with or without a
// script; and the shots of headless runs, drawn the way the window draws.
#include <future>
#include <iostream>
#include <memory>

#include "cli/window.h"
#include "content/content.h"
#include "runtime/headless/script.h"
#include "runtime/sdl/desktop.h"
#include "runtime/sdl/offscreen.h"
#include "runtime/world.h"

extern "C" __attribute__((visibility("default"))) int mirtlecove_window_main(const mc::WindowArgs* args) {
    // The content is built while the window opens: both take a while.
    auto content = std::async(std::launch::async, [] { return &mc::content::app(); });
    std::string err;
    auto desktop = mc::sdl::Desktop::open({args->assets, args->os, args->fullscreen}, err);
    if (!desktop) {
        std::cerr << "mirtlecove: " << err << " (--headless runs without a window)\n";
        return 1;
    }
    mc::rt::World world(*content.get(), desktop->platform(), args->seed);
    world.start();
    mc::rt::RunResult result;
    if (args->script)
        result = desktop->runScript(world, *args->script, std::cout);
    else
        desktop->run(world);
    std::cout.flush();
    if (result.status != 0) std::cerr << result.error << "\n";
    return result.status;
}

namespace {
class StderrLog final : public mc::rt::Logger {
public:
    void log(std::string_view line) override { std::cerr << "mirtlecove: " << line << '\n'; }
};
}  // namespace

extern "C" __attribute__((visibility("default"))) bool mirtlecove_headless_shot(const mc::ShotArgs* args) {
    // Kept for the run: a second shot finds its pictures decoded.
    static StderrLog log;
    static std::unique_ptr<mc::sdl::OffscreenScreen> screen;
    if (!screen) {
        screen = mc::sdl::OffscreenScreen::open("", log, *args->err);
        if (!screen) return false;
    }
    screen->draw(*args->frame);
    return screen->writePng(args->file, *args->err);
}
