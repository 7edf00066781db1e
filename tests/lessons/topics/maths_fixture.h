// The whole app with a few screens of the test's own after it, for items
// placed where no table row expects them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "tests/support/sequence.h"

namespace mc::test {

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

inline std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : text) {
        if (ch == '|') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

}  // namespace mc::test
