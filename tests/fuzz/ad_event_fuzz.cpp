// The ad network event reader: any text through parseJsonObject. A bad event
// is refused with a reason; a good one writes back as JSON that reads back
// the same, and reaches the app's items without harm.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>

#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/json.h"
#include "runtime/world.h"
#include "tests/support/log_lines.h"

namespace {

void require(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "ad event fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto event = mc::rt::parseJsonObject(text, &error);
    if (!event) {
        require(!error.empty(), "refused without a reason");
        return 0;
    }
    require(error.empty(), "accepted with an error: " + error);

    const std::string json = mc::rt::toJson(*event);
    std::string again;
    auto back = mc::rt::parseJsonObject(json, &again);
    require(back.has_value(), "its own JSON does not read back: " + again + " in " + json);
    require(mc::rt::toJson(*back) == json, "the round trip changed " + json);
    require(back->entries().size() == event->entries().size(), "the round trip changed the keys of " + json);
    for (size_t i = 0; i < event->entries().size(); ++i) {
        const auto& [k, v] = event->entries()[i];
        const auto& [k2, v2] = back->entries()[i];
        require(k == k2 && v == v2, "the round trip changed key " + k + " of " + json);
    }

    // Delivered to the app, on the system that sets up ads: the network's
    // messages are logged as one line that reads back as the message.
    std::ostream discard(nullptr);
    mc::rt::HeadlessPlatform platform(discard, "android");
    mc::test::LogLines log;
    mc::rt::Platform p = platform.platform();
    p.log = &log;
    mc::rt::World world(mc::content::app(), p, 1);
    platform.attach(&world);
    world.start();
    for (int f = 1; f <= 3; ++f) {
        if (f == 2) {
            platform.noteAdEvent(*event);
            world.postAsync(*event);
        }
        platform.setFrame(f);
        world.frame({});
    }
    const std::string* type = event->text("type");
    const bool network = type && *type == "AdMob";
    size_t logged = 0;
    for (const std::string& line : log.lines) {
        if (line.rfind("Admob: ", 0) != 0) continue;
        ++logged;
        require(line.find_first_of("\n\r") == std::string::npos, "a line break in the log line " + line);
        auto read = mc::rt::parseJsonObject(std::string_view(line).substr(7), &again);
        require(read.has_value() && read->entries() == event->entries(), "the log line is not the message: " + line);
    }
    require(logged == (network ? 1u : 0u), "logged " + std::to_string(logged) + " times: " + json);
    return 0;
}
