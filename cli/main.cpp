// mirtlecove: the app. It opens a window on the first screen; --script plays
// a script in the window. --headless runs without window or sound, plays a
// script and writes the trace to standard output.
//
// The window lives in a module beside the program, loaded only when a window
// is asked for: SDL and the libraries behind it would otherwise cost every
// headless run its start-up time.
#include <dlfcn.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/window.h"
#include "content/content.h"
#include "runtime/file_out.h"
#include "runtime/headless/headless.h"
#include "runtime/headless/script.h"
#include "runtime/world.h"

namespace {

// Prints the reason and both forms of the command line, then returns 2 so that main can pass it
// straight on as the exit status.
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
    // readlink writes no terminating null, so the string is built from the returned length. On
    // failure the directory becomes ".", and the module is then looked for in the working
    // directory.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    // "/opt/app/prog" gives "/opt/app". A program directly in the root gives an empty string,
    // which still works because the callers add "/" before the module name.
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// An entry point of the window module, loaded on first use; nullptr with the
// reason in err.
void* moduleEntry(const char* name, std::string& err) {
    static void* lib = nullptr;
    const std::string module = programDir() + "/" + mc::kWindowModule;
    if (!lib) lib = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        err = "cannot load " + module + ": " + dlerror();
        return nullptr;
    }
    void* entry = dlsym(lib, name);
    if (!entry) err = module + " has no " + name;
    return entry;
}

// The shot of a headless run needs SDL: the window module is loaded at the
// first shot, so a run that never shoots never pays for it.
bool headlessShot(const mc::rt::DrawList& frame, const std::string& file, std::string& err) {
    static mc::ShotMain entry = nullptr;
    if (!entry) entry = reinterpret_cast<mc::ShotMain>(moduleEntry(mc::kShotEntry, err));
    if (!entry) return false;
    const mc::ShotArgs args{&frame, file.c_str(), &err};
    return entry(&args);
}

int runWindow(const mc::WindowArgs& args) {
    std::string err;
    auto entry = reinterpret_cast<mc::WindowMain>(moduleEntry(mc::kWindowEntry, err));
    if (!entry) {
        std::cerr << "mirtlecove: " << err << " (--headless runs without a window)\n";
        return 1;
    }
    return entry(&args);
}

// A seed is digits only: no sign, no spaces, nothing after.
bool readSeed(std::string_view text, uint64_t& seed) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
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
        std::string missing;
        // The flag's value, or nothing with the usage line saying what it needs.
        auto value = [&](const char* needs) -> const char* {
            if (i + 1 < argc) return argv[++i];
            missing = a + " needs " + needs;
            return nullptr;
        };
        if (a == "--headless") {
            headless = true;
        } else if (a == "--script") {
            const char* v = value("a file name or -");
            if (!v) return usage(missing.c_str());
            script = v;
        } else if (a == "--seed") {
            const char* v = value("a number");
            if (!v) return usage(missing.c_str());
            if (!readSeed(v, seed)) return usage("--seed needs a number");
        } else if (a == "--assets") {
            const char* v = value("a directory");
            if (!v) return usage(missing.c_str());
            assets = v;
        } else if (a == "--fullscreen") {
            fullscreen = true;
        } else if (a == "--os") {
            const char* v = value("a name");
            if (!v) return usage(missing.c_str());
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
        std::error_code ec;
        if (std::filesystem::is_directory(script, ec)) {
            std::cerr << "mirtlecove: cannot read script " << script << ": it is a directory\n";
            return 2;
        }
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
    // The trace goes out through a buffer that keeps the reason of a failed
    // write: a trace onto a full disk is a failed run.
    mc::rt::FdOutBuf traceOut(STDOUT_FILENO);
    std::ostream trace(&traceOut);
    auto traceWritten = [&](std::string& err) {
        if (traceOut.error().empty()) return true;
        err = "mirtlecove: cannot write the trace: " + traceOut.error();
        return false;
    };
    mc::rt::HeadlessPlatform platform(trace, os);
    mc::rt::World world(mc::content::app(), platform.platform(), seed);
    platform.attach(&world);
    world.start();
    mc::rt::ScriptRunner runner(world, &platform, trace);
    mc::rt::ScriptHooks hooks;
    hooks.shot = [&](const std::string& png, std::string& err) {
        return headlessShot(platform.renderer().lastFrame(), png, err);
    };
    hooks.output = traceWritten;
    mc::rt::RunResult result;
    if (in) result = runner.run(*in, &hooks);
    trace.flush();
    if (result.status == 0 && !traceWritten(result.error)) result.status = 1;
    if (result.status != 0) std::cerr << result.error << "\n";
    return result.status;
}
