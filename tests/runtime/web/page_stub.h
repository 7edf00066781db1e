// The page's calls recorded instead of drawn and played, for the browser back
// end's tests on this machine.
#pragma once

#include <string>
#include <vector>

namespace mc::test {

struct PageRecord {
    int framesDrawn = 0;
    int sprites = 0;         // in the last frame drawn
    std::vector<int> areas;  // of the last frame drawn, four numbers each; none: whole
    struct Upload {
        double serial;
        int left, top, right, bottom;
    };
    std::vector<Upload> uploads;
    std::vector<std::string> played;
    std::vector<std::string> urls, shared, logs, shots;
    int quits = 0;
    double nowMs = 0;
};

// Cleared by each test that uses it.
PageRecord& page();

}  // namespace mc::test
