// The desktop back end: a window showing the screen letterboxed, mouse and
// touch as the one pointer, SDL_mixer sound, and the desktop's OS services.
// The frame loop runs at 60 Hz whatever the display's rate.
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "runtime/platform.h"

namespace mc::rt {
class World;
struct RunResult;
}  // namespace mc::rt

namespace mc::sdl {

using namespace mc::rt;

struct DesktopOptions {
    std::string assets;  // the assets directory; "" = <executable's directory>/assets
    std::string os;      // what Os::type() answers
    bool fullscreen = false;
};

class Desktop {
public:
    // Opens the window, the renderer and the sound device; nullptr with the
    // reason in err when there is no window to be had. No sound is no stop.
    static std::unique_ptr<Desktop> open(const DesktopOptions& options, std::string& err);
    ~Desktop();
    Platform platform();

    // Runs the app until it quits or the window is closed.
    void run(World& world);
    // Plays a script in the window, one frame each 1/60 s; `shot FILE`
    // writes the frame shown.
    RunResult runScript(World& world, std::istream& script, std::ostream& out);

    struct Impl;

private:
    explicit Desktop(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// <directory of the running program>/assets.
std::string defaultAssetDir();

}  // namespace mc::sdl
