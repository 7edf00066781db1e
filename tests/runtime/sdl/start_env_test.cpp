// What the desktop sets while SDL starts: only what the user has not set,
// and the bus and sound server only where there is none to be found.
#include "runtime/sdl/start_env.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace mc::sdl {
namespace {

// Each case gives a pretend environment and the sockets said to exist, and the code under test
// reaches both through the two callbacks alone, so the machine running the test has no influence.
// The wanted map is the whole result: a variable too many fails just as a missing one does.
TEST(QuietStart, SetsOnlyWhatTheUserLeftUnsetAndNoServerIsThere) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::set<std::string> sockets;
        // In the third case the bus socket is in the set, so no bus address is wanted, while
        // /run/user/7/pulse/native is not, so PULSE_SERVER names it.
        std::map<std::string, std::string> want;
    } cases[] = {
        {"a bare session: everything",
         {},
         {},
         {{"XCOMPOSEFILE", "/dev/null"},
          {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
          {"PULSE_SERVER", "unix:/run/pulse/native"},
          {"MESA_SHADER_CACHE_DISABLE", "true"},
          {"MESA_GLSL_CACHE_DISABLE", "true"}}},
        {"a desktop session with its bus and sound server: neither is touched",
         {{"XDG_RUNTIME_DIR", "/run/user/1000"}},
         {"/run/user/1000/bus", "/run/user/1000/pulse/native"},
         {{"XCOMPOSEFILE", "/dev/null"}, {"MESA_SHADER_CACHE_DISABLE", "true"}, {"MESA_GLSL_CACHE_DISABLE", "true"}}},
        {"a runtime folder without a server: its socket is named",
         {{"XDG_RUNTIME_DIR", "/run/user/7"}},
         {"/run/user/7/bus"},
         {{"XCOMPOSEFILE", "/dev/null"},
          {"PULSE_SERVER", "unix:/run/user/7/pulse/native"},
          {"MESA_SHADER_CACHE_DISABLE", "true"},
          {"MESA_GLSL_CACHE_DISABLE", "true"}}},
        {"a system-wide sound server counts",
         {{"XDG_RUNTIME_DIR", "/run/user/7"}},
         {"/run/user/7/bus", "/run/pulse/native"},
         {{"XCOMPOSEFILE", "/dev/null"}, {"MESA_SHADER_CACHE_DISABLE", "true"}, {"MESA_GLSL_CACHE_DISABLE", "true"}}},
        {"the user's own settings stay",
         {{"XCOMPOSEFILE", "/home/me/.XCompose"},
          {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/tmp/bus"},
          {"PULSE_SERVER", "tcp:box"},
          {"MESA_SHADER_CACHE_DISABLE", "false"},
          {"MESA_GLSL_CACHE_DISABLE", "false"}},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = quietStartEnvironment(
            [&](const char* n) {
                // Null means the variable is unset. A set one is handed out as a pointer into the
                // case's own string, which outlives the call.
                auto it = c.env.find(n);
                return it == c.env.end() ? nullptr : it->second.c_str();
            },
            [&](const std::string& path) { return c.sockets.count(path) != 0; });
        // Copying into a map takes the order of the result out of the comparison. The outer
        // parentheses keep the comma between the template arguments from splitting the macro's
        // arguments.
        EXPECT_EQ((std::map<std::string, std::string>(got.begin(), got.end())), c.want);
    }
}

}  // namespace
}  // namespace mc::sdl
