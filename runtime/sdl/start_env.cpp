/*
 * Chooses environment variables for a quiet start and holds them set for the lifetime of one
 * object. The choice only reads, through the two callbacks it is given; the constructor supplies
 * the real environment and file system, and the destructor removes what was set.
 */
#include "runtime/sdl/start_env.h"

#include <sys/stat.h>

#include <cstdlib>

namespace mc::sdl {

std::vector<std::pair<std::string, std::string>> quietStartEnvironment(const EnvLookup& env,
                                                                       const SocketCheck& socket) {
    std::vector<std::pair<std::string, std::string>> out;
    // A variable set to an empty string counts as the user's choice and is left alone.
    auto unset = [&](const char* name) { return env(name) == nullptr; };
    const char* runtimeDir = env("XDG_RUNTIME_DIR");
    const std::string runtime = runtimeDir && *runtimeDir ? runtimeDir : "";
    if (unset("XCOMPOSEFILE")) out.emplace_back("XCOMPOSEFILE", "/dev/null");
    // libdbus looks in the runtime folder before it would launch a bus.
    if (unset("DBUS_SESSION_BUS_ADDRESS") && (runtime.empty() || !socket(runtime + "/bus")))
        out.emplace_back("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // A server of the user's is in the runtime folder; a system-wide one in /run.
    if (unset("PULSE_SERVER")) {
        const std::string user = runtime.empty() ? "" : runtime + "/pulse/native";
        const std::string system = "/run/pulse/native";
        // With runtime folder /run/user/1000 and neither socket there, the value is
        // unix:/run/user/1000/pulse/native; with no runtime folder it is unix:/run/pulse/native.
        if (!(!user.empty() && socket(user)) && !socket(system))
            out.emplace_back("PULSE_SERVER", "unix:" + (user.empty() ? system : user));
    }
    if (unset("MESA_SHADER_CACHE_DISABLE")) out.emplace_back("MESA_SHADER_CACHE_DISABLE", "true");
    if (unset("MESA_GLSL_CACHE_DISABLE")) out.emplace_back("MESA_GLSL_CACHE_DISABLE", "true");  // older Mesa
    return out;
}

QuietStart::QuietStart() {
    auto isSocket = [](const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
    };
    // Only names that setenv accepted are remembered, so the destructor unsets no others.
    for (const auto& [name, value] : quietStartEnvironment([](const char* n) { return std::getenv(n); }, isSocket))
        if (setenv(name.c_str(), value.c_str(), 0) == 0) set_.push_back(name);
}

QuietStart::~QuietStart() {
    for (const auto& name : set_) unsetenv(name.c_str());
}

}  // namespace mc::sdl
