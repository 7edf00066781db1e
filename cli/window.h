// What the program hands the window module, which it loads only when a
// window is asked for.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace mc::rt {
struct DrawList;
}  // namespace mc::rt

namespace mc {

struct WindowArgs {
    const char* assets;  // "" = <program's directory>/assets
    const char* os;
    bool fullscreen;
    uint64_t seed;
    std::istream* script;  // nullptr: run until the window is closed
};

using WindowMain = int (*)(const WindowArgs*);
inline constexpr const char* kWindowModule = "libmirtlecove-window.so";
inline constexpr const char* kWindowEntry = "mirtlecove_window_main";

// A headless run's shot: its last frame drawn as the window's software
// renderer draws it, written as a 1920 x 1080 PNG.
struct ShotArgs {
    const rt::DrawList* frame;
    const char* file;
    std::string* err;  // why, when it returns false
};
using ShotMain = bool (*)(const ShotArgs*);
inline constexpr const char* kShotEntry = "mirtlecove_headless_shot";

}  // namespace mc
