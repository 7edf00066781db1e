// The headless script: one command a line, each running one frame (frames N
// runs N, dump runs none). Commands are read and carried out line by line,
// since a kind target is looked up among the items alive at that moment.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mc::rt {

class World;
class HeadlessPlatform;
struct FrameInput;

struct Target {
    bool isPoint = false;
    double x = 0, y = 0;
    std::string kind;
    int nth = 1;  // KIND#N, from 1
};

struct Command {
    enum class Op { Frames, Press, Release, Move, Tap, Goto, Ad, Dump, Shot } op;
    int64_t count = 0;  // frames
    Target target;
    std::string text;  // screen name, ad JSON, dump kind or shot file
};

// Parses one line; nothing for a blank line or comment. Throws ScriptError.
struct ScriptError {
    std::string reason;
};
// The longest line a script may have (an ad event line fits well within it):
// a longer one is an error and is never read whole.
inline constexpr size_t kMaxScriptLine = 65536;
std::optional<Command> parseCommand(std::string_view line);

// Resolves a target to screen coordinates; throws ScriptError when no live
// item of the kind exists.
void resolveTarget(const World& world, const Target& t, double& x, double& y);

struct RunResult {
    int status = 0;     // 0 done, 1 output failed, 2 script error
    std::string error;  // "script:LINE: reason"
};

// Hooks for back ends that also have a window (shot).
struct ScriptHooks {
    // Runs one frame with the given input (the script's pointer); the default
    // drives the world alone.
    std::function<void(const FrameInput& input)> frame;
    std::function<bool(const std::string& file, std::string& err)> shot;
    // False with the reason once the run's output cannot be written (a full
    // disk): the run stops there with status 1.
    std::function<bool(std::string& err)> output;
};

class ScriptRunner {
public:
    ScriptRunner(World& world, HeadlessPlatform* headless, std::ostream& trace);
    // Runs the script to its end, a script error or the app's quit.
    RunResult run(std::istream& in, const ScriptHooks* hooks = nullptr);
    // One command; false when the app has quit.
    bool execute(const Command& c, const ScriptHooks* hooks = nullptr);

private:
    void step(bool press, bool release, const ScriptHooks* hooks);
    void dump(const std::string& kind);

    World& world_;
    HeadlessPlatform* headless_;
    std::ostream& trace_;
    double px_ = 0, py_ = 0;
};

}  // namespace mc::rt
