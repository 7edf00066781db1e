// The window's software drawing without a window: a frame recorded by any
// back end (a headless run's last frame) drawn into a 1920 x 1080 picture,
// pixel for pixel as the window's software renderer draws its screen.
#pragma once

#include <memory>
#include <string>

#include "runtime/frame_recorder.h"
#include "runtime/sdl/assets.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace mc::sdl {

using namespace mc::rt;

class SdlRenderer;

class OffscreenScreen {
public:
    // Pictures from the assets directory ("" = beside the program); nullptr
    // with the reason in err when SDL cannot draw at all.
    static std::unique_ptr<OffscreenScreen> open(const std::string& assets, Logger& log, std::string& err);
    ~OffscreenScreen();
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

    void draw(const DrawList& frame);
    // The colour of a screen pixel of the last frame drawn (red low).
    uint32_t at(int x, int y) const;
    bool writePng(const std::string& file, std::string& err);

private:
    explicit OffscreenScreen(const std::string& assets);
    AssetDir assets_;
    SDL_Surface* out_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    SDL_Surface* read_ = nullptr;  // the screen read back for at()
};

}  // namespace mc::sdl
