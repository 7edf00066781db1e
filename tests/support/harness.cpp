/*
 * Runs scripts against a headless world and searches the trace they leave. Commands go through the
 * script runner, the output gathers in one string stream, and the readers split that text afresh
 * on each call, so they see whatever has been written since it was last cleared.
 */
#include "tests/support/harness.h"

#include <gtest/gtest.h>

namespace mc::test {

// The order matters: the platform is attached before the world starts, and the runner comes last
// because it needs both.
Harness::Harness(const Content& content, std::string os, uint64_t seed) : platform_(out_, std::move(os)) {
    world_ = std::make_unique<World>(content, platform_.platform(), seed);
    platform_.attach(world_.get());
    world_->start();
    runner_ = std::make_unique<ScriptRunner>(*world_, &platform_, out_);
}

void Harness::run(const std::string& script) {
    std::istringstream in(script);
    RunResult r = runner_->run(in);
    ASSERT_EQ(r.status, 0) << r.error;
}

void Harness::frames(int n) { run("frames " + std::to_string(n)); }

std::vector<std::string> Harness::lines() const {
    std::vector<std::string> out;
    std::istringstream in(out_.str());
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::vector<std::string> Harness::grep(std::initializer_list<std::string> pieces) const {
    std::vector<std::string> out;
    for (const auto& l : lines()) {
        // With no pieces given, every line matches.
        bool all = true;
        for (const auto& p : pieces) all = all && l.find(p) != std::string::npos;
        if (all) out.push_back(l);
    }
    return out;
}

namespace {
// Gives -1 when the key is absent. The number must follow the key directly, as stol throws
// otherwise.
long field(const std::string& line, const char* key) {
    auto p = line.find(key);
    return p == std::string::npos ? -1 : std::stol(line.substr(p + std::string(key).size()));
}
}  // namespace

long Harness::frameOf(const std::string& line) { return field(line, "{\"f\":"); }
long Harness::screenFrameOf(const std::string& line) { return field(line, "\"sf\":"); }

std::string q(const std::string& s) { return "\"" + s + "\""; }

}  // namespace mc::test
