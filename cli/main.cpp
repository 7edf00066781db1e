// mirtlecove: the app. It opens a window on the first screen; --script plays
// a script in the window. --headless runs without window or sound, plays a
// script and writes the trace to standard output.
//
// The window lives in a module beside the program, loaded only when a window
// is asked for: SDL and the libraries behind it would otherwise cost every
// headless run its start-up time.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iostream>
#include <string>

#include "cli/window.h"
#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/headless/script.h"
#include "runtime/world.h"

namespace {

int usage(const char* why) {
    std::cerr << "mirtlecove: " << why << "\n"
              << "usage: mirtlecove [--script FILE|-] [--assets DIR] [--fullscreen] [--seed N] [--os NAME]\n"
              << "       mirtlecove --headless [--script FILE|-] [--seed N] [--os NAME]\n";
    return 2;
}

std::string realOs() {
#if defined(__ANDROID__)
    return "android";
#elif defined(__APPLE__)
    return "macos";
#elif defined(_WIN32)
    return "windows";
#else
    return "linux";
#endif
}

// The directory of the running program.
std::string programDir() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The shot of a headless run needs SDL: the window module is loaded at the
// first shot, so a run that never shoots never pays for it.
bool headlessShot(const mc::rt::DrawList& frame, const std::string& file, std::string& err) {
    static mc::ShotMain entry = nullptr;
    if (!entry) {
        const std::string module = programDir() + "/" + mc::kWindowModule;
        void* lib = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            err = std::string("cannot load the drawing: ") + dlerror();
            return false;
        }
        entry = reinterpret_cast<mc::ShotMain>(dlsym(lib, mc::kShotEntry));
        if (!entry) {
            err = module + " has no " + mc::kShotEntry;
            return false;
        }
    }
    const mc::ShotArgs args{&frame, file.c_str(), &err};
    return entry(&args);
}

int runWindow(const mc::WindowArgs& args) {
    const std::string module = programDir() + "/" + mc::kWindowModule;
    void* lib = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::cerr << "mirtlecove: cannot load the window: " << dlerror() << " (--headless runs without a window)\n";
        return 1;
    }
    auto entry = reinterpret_cast<mc::WindowMain>(dlsym(lib, mc::kWindowEntry));
    if (!entry) {
        std::cerr << "mirtlecove: " << module << " has no " << mc::kWindowEntry << "\n";
        return 1;
    }
    return entry(&args);
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string script;
    std::string os = realOs();
    uint64_t seed = 0;
    std::string assets;
    bool fullscreen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* flag) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)flag;
            return argv[++i];
        };
        if (a == "--headless") {
            headless = true;
        } else if (a == "--script") {
            const char* v = value("--script");
            if (!v) return usage("--script needs a file name or -");
            script = v;
        } else if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return usage("--seed needs a number");
            try {
                size_t used = 0;
                seed = std::stoull(v, &used);
                if (used != std::string(v).size()) return usage("--seed needs a number");
            } catch (...) {
                return usage("--seed needs a number");
            }
        } else if (a == "--assets") {
            const char* v = value("--assets");
            if (!v) return usage("--assets needs a directory");
            assets = v;
        } else if (a == "--fullscreen") {
            fullscreen = true;
        } else if (a == "--os") {
            const char* v = value("--os");
            if (!v) return usage("--os needs a name");
            os = v;
        } else {
            return usage(("unknown argument " + a).c_str());
        }
    }
    if (headless && (!assets.empty() || fullscreen))
        return usage(!assets.empty() ? "--assets needs a window" : "--fullscreen needs a window");

    std::ifstream file;
    std::istream* in = nullptr;
    if (script == "-") {
        in = &std::cin;
    } else if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::cerr << "mirtlecove: cannot read script " << script << "\n";
            return 2;
        }
        in = &file;
    }

    std::ios::sync_with_stdio(false);
    if (!headless) {
        const mc::WindowArgs args{assets.c_str(), os.c_str(), fullscreen, seed, in};
        return runWindow(args);
    }
    mc::rt::HeadlessPlatform platform(std::cout, os);
    mc::rt::World world(mc::content::app(), platform.platform(), seed);
    platform.attach(&world);
    world.start();
    mc::rt::ScriptRunner runner(world, &platform, std::cout);
    mc::rt::ScriptHooks hooks;
    hooks.shot = [&](const std::string& png, std::string& err) {
        return headlessShot(platform.renderer().lastFrame(), png, err);
    };
    mc::rt::RunResult result;
    if (in) result = runner.run(*in, &hooks);
    std::cout.flush();
    if (result.status != 0) std::cerr << result.error << "\n";
    return result.status;
}
