// The whole app with a few screens of the test's own after it, for items
// placed where no table row expects them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "tests/support/sequence.h"

namespace mc::test {

using namespace mc::content;

inline std::unique_ptr<Content> appWith(std::vector<ScreenDef> extra) {
    auto c = std::make_unique<Content>(content::build());
    for (auto& s : extra) c->screens.push_back(std::move(s));
    return c;
}

// The trace lines of one event ("create", "play", ...), as "<sf> <key value>".
inline std::vector<std::string> events(const Harness& h, const std::string& ev, const std::string& key) {
    std::vector<std::string> out;
    for (const auto& l : h.lines())
        if (traceValue(l, "ev") == ev)
            out.push_back(std::to_string(Harness::screenFrameOf(l)) + " " + traceValue(l, key));
    return out;
}

// Runs a scripted sequence on its screen and checks what the audio heard.
inline void expectHeard(const Content& content, const Sequence& s) {
    SCOPED_TRACE(s.name);
    Harness h(content);
    runSequence(h, s.screen, s.steps, s.after);
    EXPECT_EQ(audioHeard(h), s.heard);
}

}  // namespace mc::test
