// A debug log that keeps its lines, for tests that read what was logged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform.h"

namespace mc::test {

using namespace mc::rt;

class LogLines final : public Logger {
public:
    void log(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

}  // namespace mc::test
