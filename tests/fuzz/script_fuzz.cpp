// The script reader: any text, line by line, through parseCommand and a
// ScriptRunner over the app. A bad line is a ScriptError with a reason, never
// a crash; a whole run stops at the first bad line and names it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/headless/script.h"
#include "runtime/world.h"

namespace {

// A script may ask for any number of frames; one input here gets a few hundred.
constexpr int64_t kFrameBudget = 400;

void require(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "script fuzz: %s\n", what.c_str());
    std::abort();
}

struct App {
    App() : platform(discard, "android") {
        world = std::make_unique<mc::rt::World>(mc::content::app(), platform.platform(), 1);
        platform.attach(world.get());
        world->start();
        runner = std::make_unique<mc::rt::ScriptRunner>(*world, &platform, discard);
    }
    std::ostream discard{nullptr};
    mc::rt::HeadlessPlatform platform;
    std::unique_ptr<mc::rt::World> world;
    std::unique_ptr<mc::rt::ScriptRunner> runner;
};

int64_t frameCost(const mc::rt::Command& c) {
    switch (c.op) {
        case mc::rt::Command::Op::Frames: return c.count;
        case mc::rt::Command::Op::Tap: return 2;
        case mc::rt::Command::Op::Dump:
        case mc::rt::Command::Op::Shot: return 0;
        default: return 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Line by line, going on past bad lines; long waits are cut short.
    App app;
    int64_t budget = kFrameBudget, wanted = 0;
    int firstBad = 0, number = 0;
    for (size_t start = 0; start <= text.size() && !app.world->quitting(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (start > text.size() && line.empty()) break;  // nothing after the last newline
        try {
            auto cmd = mc::rt::parseCommand(line);
            if (!cmd) continue;
            wanted += std::min<int64_t>(frameCost(*cmd), kFrameBudget + 1);
            if (cmd->op == mc::rt::Command::Op::Frames) cmd->count = std::min(cmd->count, std::max<int64_t>(budget, 0));
            budget -= frameCost(*cmd);
            app.runner->execute(*cmd);
        } catch (const mc::rt::ScriptError& e) {
            require(!e.reason.empty(), "a script error without a reason");
            if (!firstBad) firstBad = number + 1;
        }
    }

    // The whole text as one script, when it asks for few enough frames: it
    // stops at the same first bad line and reports it as script:LINE: reason.
    if (wanted <= kFrameBudget) {
        App whole;
        std::istringstream in{std::string(text)};
        const mc::rt::RunResult r = whole.runner->run(in);
        if (firstBad) {
            const std::string prefix = "script:" + std::to_string(firstBad) + ": ";
            require(r.status == 2 && r.error.compare(0, prefix.size(), prefix) == 0 && r.error.size() > prefix.size(),
                    "expected an error at line " + std::to_string(firstBad) + ", got status " +
                        std::to_string(r.status) + " '" + r.error + "'");
        } else {
            require(r.status == 0 && r.error.empty(), "a clean script failed: " + r.error);
        }
    }
    return 0;
}
