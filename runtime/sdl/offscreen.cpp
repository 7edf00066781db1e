/*
 * Draws recorded frames through SdlRenderer with a software renderer whose target is a plain
 * surface. open() builds the surfaces and renderers that the other methods use without a check.
 * draw() ends by copying the screen into a second surface, and at() and writePng() read that copy,
 * so they show the last frame drawn.
 */
#include "runtime/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "runtime/sdl/desktop.h"
#include "runtime/sdl/png_file.h"
#include "runtime/sdl/renderer.h"
#include "runtime/world.h"

namespace mc::sdl {

OffscreenScreen::OffscreenScreen(const std::string& assets) : assets_(assets.empty() ? defaultAssetDir() : assets) {}

std::unique_ptr<OffscreenScreen> OffscreenScreen::open(const std::string& assets, Logger& log, std::string& err) {
    std::unique_ptr<OffscreenScreen> o(new OffscreenScreen(assets));
    if (!TTF_WasInit() && TTF_Init() != 0) log.log(std::string("no text drawing: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    const int w = static_cast<int>(World::kWidth), h = static_cast<int>(World::kHeight);
    o->out_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    o->read_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (o->out_ && o->read_) o->sdl_ = SDL_CreateSoftwareRenderer(o->out_);
    if (!o->sdl_) {
        err = std::string("cannot draw off-screen: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the window has it
    o->renderer_ = std::make_unique<SdlRenderer>(o->sdl_, o->assets_, log, chooseFont(o->assets_, log));
    if (!o->renderer_->init(err)) return nullptr;
    return o;
}

// SdlRenderer was handed sdl_, and sdl_ draws into out_, so each goes before what it uses. The
// null checks serve an open() that failed half way.
OffscreenScreen::~OffscreenScreen() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (out_) SDL_FreeSurface(out_);
    if (read_) SDL_FreeSurface(read_);
}

void OffscreenScreen::draw(const DrawList& frame) {
    renderer_->draw(frame);
    // A failed read leaves a zeroed picture, not the previous frame.
    if (!renderer_->readScreen(read_)) SDL_FillRect(read_, nullptr, 0);
}

uint32_t OffscreenScreen::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= read_->w || y >= read_->h) return 0;
    const auto* row = static_cast<const uint8_t*>(read_->pixels) + y * read_->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];  // ARGB
    // Swaps red and blue and drops alpha: 0xFF102030 gives 0x302010.
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

bool OffscreenScreen::writePng(const std::string& file, std::string& err) { return savePng(read_, file, err); }

}  // namespace mc::sdl
