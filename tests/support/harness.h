// A world on the headless back end with its trace kept in memory, and the
// small helpers the tests share.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/headless/headless.h"
#include "runtime/headless/script.h"
#include "runtime/world.h"

namespace mc::test {

using namespace mc::rt;

class Harness {
public:
    explicit Harness(const Content& content, std::string os = "linux", uint64_t seed = 0);
    World& world() { return *world_; }
    HeadlessPlatform& platform() { return platform_; }

    // Runs script lines (one command a line) and fails the test on a script error.
    void run(const std::string& script);
    // Runs frames with no input.
    void frames(int n);
    // The trace so far, one JSON object a line; clear() forgets it.
    std::vector<std::string> lines() const;
    std::string trace() const { return out_.str(); }
    void clear() { out_.str(""); }
    // Trace lines that contain every one of the given pieces.
    std::vector<std::string> grep(std::initializer_list<std::string> pieces) const;
    // The frame number (f) of a trace line.
    static long frameOf(const std::string& line);
    static long screenFrameOf(const std::string& line);

private:
    std::ostringstream out_;
    HeadlessPlatform platform_;
    std::unique_ptr<World> world_;
    std::unique_ptr<ScriptRunner> runner_;
};

// Plays events; a test kind records what happened to it.
std::string q(const std::string& s);  // "\"s\"" for matching JSON values

}  // namespace mc::test
