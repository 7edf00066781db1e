// What the desktop sets in its environment while SDL starts, so that the
// start neither costs time nor leaves anything behind. Each variable is set
// only where the user has not set it, and unset again once SDL is up, so
// that a program the app starts (the browser) sees the user's own.
//  - XCOMPOSEFILE=/dev/null: the app takes no typed text, yet SDL's X11
//    video opens an input method, which parses the locale's whole compose
//    table (about 15 ms of every start).
//  - With no session bus to be found, DBUS_SESSION_BUS_ADDRESS=disabled:
//    else libdbus runs dbus-launch to start one.
//  - With no sound server to be found, PULSE_SERVER names the socket looked
//    for: else libpulse makes ~/.config/pulse/, a folder in TMPDIR and a
//    link to it while it tries to start a server.
//  - MESA_SHADER_CACHE_DISABLE=true: Mesa would keep compiled shaders in
//    ~/.cache/mesa_shader_cache.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mc::sdl {

using EnvLookup = std::function<const char*(const char*)>;
using SocketCheck = std::function<bool(const std::string&)>;

// The variables to set, given the environment and a check of whether a
// socket is there.
std::vector<std::pair<std::string, std::string>> quietStartEnvironment(const EnvLookup& env, const SocketCheck& socket);

// Sets them for its lifetime.
class QuietStart {
public:
    QuietStart();
    ~QuietStart();
    QuietStart(const QuietStart&) = delete;
    QuietStart& operator=(const QuietStart&) = delete;

private:
    std::vector<std::string> set_;
};

}  // namespace mc::sdl
