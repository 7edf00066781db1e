// Which of SDL's renderers the window draws with. On a machine without a
// graphics card SDL's accelerated renderer is OpenGL on Mesa's software
// rasteriser: it costs several times the processor, twice the memory and
// most of the start-up time of SDL's own software renderer, which draws the
// same frames far cheaper. SDL_RENDER_DRIVER, when set, still decides.
#pragma once

#include <string>
#include <string_view>

#include "runtime/platform.h"

struct SDL_Renderer;
struct SDL_Window;

namespace mc::sdl {

using namespace mc::rt;

// True for an OpenGL renderer string that names a rasteriser running on the
// processor (llvmpipe, softpipe, swrast, also behind zink).
bool softwareRasteriser(std::string_view glRenderer);

// Whether the system has a device that can draw under devDir: a render node
// (dri/renderD*) or the NVIDIA driver's nodes. A display without one (the
// firmware's frame buffer, a virtual machine's plain display: dri/card*
// only) cannot run OpenGL other than on the processor, so there is nothing
// to try, and trying costs start-up time and memory that stays.
bool graphicsDevicePresent(const std::string& devDir = "/dev");

enum class FirstTry {
    AsNamed,      // SDL_RENDER_DRIVER names the renderer
    Software,     // no graphics device: OpenGL cannot be more than software
    Accelerated,  // SDL's first renderer, kept unless its OpenGL is a software rasteriser
};
// override: SDL_RENDER_DRIVER's value, or nullptr when unset.
FirstTry firstTry(const char* override, bool graphicsDevice);

// Makes the window's renderer by these rules, with vsync where there is
// one, falling back to the software renderer; logs the choice and its reason
// in one line. nullptr with the reason in err when nothing can draw.
SDL_Renderer* openRenderer(SDL_Window* window, Logger& log, std::string& err);

}  // namespace mc::sdl
