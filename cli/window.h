// What the program hands the window module, which it loads only when a
// window is asked for.
#pragma once

#include <cstdint>
#include <istream>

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

}  // namespace mc
