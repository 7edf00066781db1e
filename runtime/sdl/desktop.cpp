#include "runtime/sdl/desktop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "runtime/headless/script.h"
#include "runtime/sdl/ads.h"
#include "runtime/sdl/assets.h"
#include "runtime/sdl/mixer.h"
#include "runtime/sdl/os.h"
#include "runtime/sdl/pointer_input.h"
#include "runtime/sdl/renderer.h"
#include "runtime/sdl/renderer_choice.h"
#include "runtime/sdl/sdl_mixer.h"
#include "runtime/sdl/start_env.h"
#include "runtime/world.h"

namespace mc::sdl {

namespace {

class StderrLog final : public Logger {
public:
    void log(std::string_view line) override { std::cerr << "mirtlecove: " << line << '\n'; }
};

}  // namespace

std::string defaultAssetDir() {
    std::error_code ec;
    // The link names the running program, so /opt/app/game gives /opt/app/assets whatever the
    // working directory is. Where the link cannot be read, the path is relative to the working
    // directory.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    return (exe.parent_path() / "assets").string();
}

struct Desktop::Impl final : public Os, public Clock {
    explicit Impl(const DesktopOptions& o)
        : options(o), assets(o.assets.empty() ? defaultAssetDir() : o.assets), opener(log), ads(log) {}
    // Also runs after an openAll() that stopped halfway, hence the tests for null and audioOpen.
    // Users go before what they use: the mixer and clips before the audio device closes, the
    // renderer wrapper before the SDL renderer, and that before its window.
    ~Impl() override {
        if (window) SDL_HideWindow(window);  // gone at once; the rest may take a moment
        mixer.reset();
        clips.reset();
        if (audioOpen) Mix_CloseAudio();
        Mix_Quit();
        renderer.reset();
        if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }

    bool openAll(std::string& err);
    void openAudio();
    void pump(bool takeInput, World& world);
    // One frame of the world, counted on the 60 Hz clock.
    void frame(World& world, const FrameInput& in);
    // Shows the screen if it changed or the window needs it.
    void show();
    void waitForFrame();
    void toggleFullscreen();
    // Any change of size or mode: the whole window drawn again at its scale.
    void resized();
    // Os
    void openUrl(const std::string& url) override { opener.open(url); }
    void shareText(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) == 0)
            log.log("shared: the text is on the clipboard (" + text + ")");
        else
            log.log(std::string("cannot share: no clipboard: ") + SDL_GetError());
    }
    void quit() override { closing = true; }
    std::string type() const override { return options.os; }
    // Clock
    int64_t micros() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
            .count();
    }

    DesktopOptions options;
    StderrLog log;
    AssetDir assets;
    UrlOpener opener;
    DesktopAds ads;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<MixChannels> channels;
    std::unique_ptr<MixClips> clips;
    std::unique_ptr<Mixer> mixer;
    bool audioOpen = false;
    PointerInput pointer;
    bool closing = false;
    bool exposed = true;
    int windowedW = 0, windowedH = 0;  // the window's size before full screen
    uint64_t period = 0;               // performance counter ticks a frame
    uint64_t next = 0;
};

bool Desktop::Impl::openAll(std::string& err) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer's picture goes straight to the window, not
    // through a GL texture (which would load a GL stack to show it).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const QuietStart quiet;  // until the window, the renderer and the sound are open
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        err = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // With no display SDL falls back to drawing nowhere: a window no one
    // sees, playing sound. Only when it was asked for.
    const char* video = SDL_GetCurrentVideoDriver();
    const std::string driver = video ? video : "";
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        err = "cannot open a window: no display to show it on";
        return false;
    }
    if (TTF_Init() != 0) log.log(std::string("no text drawing: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // 1280 x 720, or the display where that is larger than it.
    int w = 1280, h = 720;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        w = std::min(w, usable.w);
        h = std::min(h, usable.h);
    }
    window = SDL_CreateWindow("Mirtle Cove", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        err = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window, 320, 180);
    windowedW = w, windowedH = h;  // what leaving full screen gives back, if it started so
    sdlRenderer = openRenderer(window, log, err);
    if (!sdlRenderer) return false;
    std::error_code ec;
    if (!std::filesystem::is_directory(assets.root(), ec))
        log.log("no assets directory " + assets.root() + ": pictures are cards and sounds are silent");
    renderer = std::make_unique<SdlRenderer>(sdlRenderer, assets, log, chooseFont(assets, log));
    if (!renderer->init(err)) return false;
    openAudio();
    period = SDL_GetPerformanceFrequency() / 60;
    next = SDL_GetPerformanceCounter();
    return true;
}

// The channels, clips and mixer are made even when no device opens, with audioOpen telling the
// first two so. The world therefore gets a usable Audio pointer either way.
void Desktop::Impl::openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.log(std::string("no sound device: ") + SDL_GetError() + ": the app is silent");
    } else {
        Mix_Init(MIX_INIT_OGG);
        // A buffer of 512 samples at 44100 Hz holds about 12 ms of sound, which keeps the delay
        // after a tap short.
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) == 0) {
            audioOpen = true;
            Mix_AllocateChannels(VoiceTable::kVoices);
        } else {
            log.log(std::string("no sound device: ") + Mix_GetError() + ": the app is silent");
        }
    }
    channels = std::make_unique<MixChannels>(audioOpen);
    clips = std::make_unique<MixClips>(assets, log, audioOpen);
    mixer = std::make_unique<Mixer>(*channels, *clips);
}

void Desktop::Impl::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) SDL_GetWindowSize(window, &windowedW, &windowedH);
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // With no window manager SDL keeps the full screen's size for the window
    // it gives back, and its software renderer would go on drawing at that
    // scale: the size it had is set again.
    if (full && windowedW > 0 && windowedH > 0) SDL_SetWindowSize(window, windowedW, windowedH);
    resized();
}

void Desktop::Impl::resized() {
    renderer->invalidate();
    exposed = true;
}

void Desktop::Impl::pump(bool takeInput, World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: world.quit(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                    exposed = true;
                else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
                         e.window.event == SDL_WINDOWEVENT_MAXIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    resized();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                renderer->invalidate();
                exposed = true;
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
                    toggleFullscreen();
                else if (e.key.keysym.sym == SDLK_ESCAPE &&
                         (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP))
                    toggleFullscreen();
                break;
            default:
                if (takeInput) {
                    int w = 0, h = 0;
                    SDL_GetWindowSize(window, &w, &h);
                    feedPointer(pointer, e, w, h);
                }
                break;
        }
    }
}

void Desktop::Impl::waitForFrame() {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now < next) {
        const double secs = static_cast<double>(next - now) / static_cast<double>(SDL_GetPerformanceFrequency());
        std::this_thread::sleep_for(std::chrono::duration<double>(secs));
    }
}

void Desktop::Impl::frame(World& world, const FrameInput& in) {
    world.frame(in);
    opener.reap();
    // The deadline moves on from the previous deadline, not from the present time, so a late
    // wake-up shortens the next wait and small delays do not add up.
    next += period;
    // After a stall (a slow disk, a suspended laptop) start afresh rather
    // than race through the missed frames.
    const uint64_t now = SDL_GetPerformanceCounter();
    // Four periods are about 67 ms. Being 50 ms late is still caught up by extra frames; being 200
    // ms late drops the backlog and makes the next frame due now.
    if (now > next + 4 * period) next = now;
}

void Desktop::Impl::show() {
    // takeChanged() stands first so that it is called even when exposed is already set. With
    // neither true, the last picture stays and no present is made.
    if (renderer->takeChanged() || exposed) {
        renderer->present(exposed);
        exposed = false;
    }
}

Desktop::Desktop(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Desktop::~Desktop() = default;

// When openAll() fails, impl goes out of scope here and its destructor closes whatever had been
// opened.
std::unique_ptr<Desktop> Desktop::open(const DesktopOptions& options, std::string& err) {
    auto impl = std::make_unique<Impl>(options);
    if (!impl->openAll(err)) return nullptr;
    return std::unique_ptr<Desktop>(new Desktop(std::move(impl)));
}

// The pointers are borrowed from impl_, so the world must not use them after this Desktop is gone.
// trace keeps its null default.
Platform Desktop::platform() {
    Platform p;
    p.audio = impl_->mixer.get();
    p.renderer = impl_->renderer.get();
    p.os = impl_.get();
    p.ads = &impl_->ads;
    p.clock = impl_.get();
    p.log = &impl_->log;
    return p;
}

void Desktop::run(World& world) {
    Impl& d = *impl_;
    while (!world.quitting() && !d.closing) {
        d.pump(true, world);
        // pump() may just have passed on a close request; leaving here avoids a wait and one more
        // frame.
        if (world.quitting()) break;
        d.waitForFrame();
        // A display slower than 60 Hz (vsync holding each present) gets
        // more than one frame between presents, so the app keeps its pace.
        int n = 0;
        // If a present blocks for 33 ms, two frames of about 16.7 ms have come due, so the body
        // runs twice before the next show(). Four passes are the limit, so the screen is still
        // refreshed when frames themselves are slow.
        do {
            d.frame(world, d.pointer.take());
        } while (++n < 4 && !world.quitting() && SDL_GetPerformanceCounter() >= d.next);
        d.show();
    }
}

RunResult Desktop::runScript(World& world, std::istream& script, std::ostream& out) {
    Impl& d = *impl_;
    ScriptHooks hooks;
    // Each call runs exactly one world frame, with no catch-up, so the frames a script sees do not
    // depend on how fast the display is. Real pointer events are dropped by pump(false). The hooks
    // capture locals by reference, which holds because runner.run() finishes before this function
    // returns.
    hooks.frame = [&](const FrameInput& in) {
        d.pump(false, world);
        if (world.quitting()) return;
        d.waitForFrame();
        d.frame(world, in);
        d.show();
    };
    hooks.shot = [&](const std::string& file, std::string& err) { return d.renderer->shot(file, err); };
    ScriptRunner runner(world, nullptr, out);
    return runner.run(script, &hooks);
}

}  // namespace mc::sdl
