// Runs a lesson screen through a script of pointer steps, each on a given
// frame of the screen, and reports what the audio heard, one line an event:
// "<screen frame> play <sound> <priority>", "<sf> stop <sound>", "<sf> stop_all".
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "tests/support/harness.h"

namespace mc::test {

using namespace mc::content;

struct Step {
    int sf;           // the screen frame the command lands on (checks: after it)
    std::string cmd;  // a script command of one frame, or "scale KIND X Y" to check a size
};

struct Sequence {
    std::string name;
    std::string screen;
    std::vector<Step> steps;
    int after;  // frames to run after the last step
    std::vector<std::string> heard;
};

inline std::string traceValue(const std::string& line, const std::string& key) {
    const std::string k = "\"" + key + "\":";
    auto p = line.find(k);
    if (p == std::string::npos) return "";
    p += k.size();
    auto e = line.find_first_of(",}", p);
    std::string v = line.substr(p, e - p);
    if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
    return v;
}

inline std::vector<std::string> audioHeard(const Harness& h) {
    std::vector<std::string> out;
    for (const auto& l : h.lines()) {
        const std::string ev = traceValue(l, "ev");
        const std::string sf = std::to_string(Harness::screenFrameOf(l));
        if (ev == "play")
            out.push_back(sf + " play " + traceValue(l, "sound") + " " + traceValue(l, "prio"));
        else if (ev == "stop")
            out.push_back(sf + " stop " + traceValue(l, "sound"));
        else if (ev == "stop_all")
            out.push_back(sf + " stop_all");
    }
    return out;
}

// Opens the screen and runs its steps; the screen's frame 1 follows at once.
inline void runSequence(Harness& h, const std::string& screen, const std::vector<Step>& steps, int after) {
    h.run("goto " + screen);
    ASSERT_EQ(h.world().screenName(), screen);
    h.clear();
    for (const auto& s : steps) {
        const bool check = s.cmd.rfind("scale ", 0) == 0;
        const int64_t target = check ? s.sf : s.sf - 1;
        ASSERT_GE(target, h.world().screenFrame()) << "steps out of order at " << s.cmd;
        if (target > h.world().screenFrame()) h.frames(static_cast<int>(target - h.world().screenFrame()));
        if (!check) {
            h.run(s.cmd);
            continue;
        }
        std::istringstream in(s.cmd.substr(6));
        std::string kind;
        double xs = 0, ys = 0;
        in >> kind >> xs >> ys;
        const Item* it = h.world().first(kind);
        ASSERT_NE(it, nullptr) << kind;
        EXPECT_DOUBLE_EQ(it->xscale, xs) << kind << " at frame " << s.sf;
        EXPECT_DOUBLE_EQ(it->yscale, ys) << kind << " at frame " << s.sf;
    }
    if (after > 0) h.frames(after);
}

}  // namespace mc::test
