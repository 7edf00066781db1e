/*
 * Opens the renderer for a window and logs which one was taken and why. A driver named through
 * SDL's hint comes first; otherwise a look at the device directory decides between an accelerated
 * and a software renderer. An accelerated one is kept only if its OpenGL string does not reveal a
 * software rasteriser, which can be asked only once the renderer exists. A failed first choice
 * falls through to broader attempts, and null is returned with a reason when those fail too.
 */
#include "runtime/sdl/renderer_choice.h"

#include <SDL.h>

#include <cctype>
#include <filesystem>
#include <system_error>

namespace mc::sdl {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// The renderer's OpenGL renderer string, "" where it draws otherwise.
std::string glRendererOf(const SDL_RendererInfo& info) {
    const std::string_view name = info.name ? info.name : "";
    // The prefix also takes in SDL's "opengles" and "opengles2" drivers.
    if (name.substr(0, 6) != "opengl") return {};
    // The renderer has made its context current.
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* s = get ? get(kGlRenderer) : nullptr;
    return s ? reinterpret_cast<const char*>(s) : "";
}

std::string nameOf(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return "an unnamed renderer";
    return info.name;
}

SDL_Renderer* software(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace

bool softwareRasteriser(std::string_view glRenderer) {
    const std::string s = lower(glRenderer);
    // The names must be lower case, as the string searched has been lowered: "llvmpipe (LLVM ...)"
    // and "LLVMpipe" both match.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (s.find(name) != std::string::npos) return true;
    return false;
}

bool graphicsDevicePresent(const std::string& devDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A missing "dri" directory sets ec and skips the loop, so the checks below still run.
    for (fs::directory_iterator it(fs::path(devDir) / "dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A prefix test: "renderD128" counts, "card0" alone does not.
        if (name.rfind("renderD", 0) == 0) return true;
    }
    return fs::exists(fs::path(devDir) / "nvidia0", ec) || fs::exists(fs::path(devDir) / "nvidiactl", ec);
}

FirstTry firstTry(const char* override, bool graphicsDevice) {
    // An empty override counts as unset; a named one wins even without a graphics device.
    if (override && *override) return FirstTry::AsNamed;
    return graphicsDevice ? FirstTry::Accelerated : FirstTry::Software;
}

SDL_Renderer* openRenderer(SDL_Window* window, Logger& log, std::string& err) {
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    SDL_Renderer* r = nullptr;
    std::string why;
    switch (firstTry(named, graphicsDevicePresent())) {
        case FirstTry::AsNamed:
            // SDL reads the hint itself here. The result is not checked for software rasterising,
            // so a named driver stays.
            r = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
            why = std::string("SDL_RENDER_DRIVER is ") + named;
            break;
        case FirstTry::Software:
            r = software(window);
            why = "there is no graphics device";
            break;
        case FirstTry::Accelerated: {
            r = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
            if (!r) break;
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(r, &info);
            const std::string gl = glRendererOf(info);
            if (softwareRasteriser(gl)) {
                // A window can hold only one renderer, so the old one must go first. The gl string
                // is a copy and outlives it.
                SDL_DestroyRenderer(r);
                r = software(window);
                why = "OpenGL here is " + gl + ", a software rasteriser";
            } else {
                why = gl.empty() ? "the accelerated renderer" : "OpenGL on " + gl;
            }
            break;
        }
    }
    if (!r) {
        // Some video drivers have no software window (Wayland): then any
        // renderer SDL can make will do.
        why = std::string("the first choice failed (") + SDL_GetError() + ")";
        r = software(window);
        if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    }
    if (!r) {
        err = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    log.log("drawing with " + nameOf(r) + ": " + why);
    return r;
}

}  // namespace mc::sdl
