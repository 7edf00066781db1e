// mc_long_session: an hour at 60 Hz of a child tapping about the menus and
// lessons, mostly on buttons. Resident memory after the first minute may not
// grow by a megabyte. Run without sanitizers: their allocators keep freed
// memory aside, which would hide or fake growth.
//
//   mc_long_session [--seed S] [--frames N] [--hold-per-change BYTES]
//
// --hold-per-change keeps that many bytes more at every screen change: a
// made-up leak, to see that the check fails on one.
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/buttons.h"
#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/world.h"
#include "tests/support/args.h"

namespace {

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct App {
    App(const mc::rt::Content& content, std::ostream& trace, uint64_t seed) : platform(trace, "android") {
        world = std::make_unique<mc::rt::World>(content, platform.platform(), seed);
        platform.attach(world.get());
        world->start();
    }
    mc::rt::HeadlessPlatform platform;
    std::unique_ptr<mc::rt::World> world;
};

// A canvas alive, or kept by the last frame, which shows it.
bool holdsCanvas(const mc::rt::HeadlessPlatform& p) {
    if (p.surfaceCount() > 0) return true;
    for (const mc::rt::DrawCmd& c : p.renderer().lastFrame().cmds)
        if (c.canvas) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    long long seed = 7, frames = 216000, hold = 0;
    mc::test::Args args("mc_long_session", "mc_long_session [--seed S] [--frames N] [--hold-per-change BYTES]");
    args.number("--seed", seed).number("--frames", frames, 1).number("--hold-per-change", hold, 0, 1 << 30);
    if (!args.parse(argc, argv)) return 2;
    std::vector<std::unique_ptr<char[]>> held;
    constexpr long long kMinute = 3600;
    constexpr long kAllowedGrowthKiB = 1024;
    constexpr size_t kMaxLive = 2000;

    const mc::rt::Content& content = mc::content::app();
    // Ending the app is not part of the session.
    std::set<std::string> quitKinds;
    for (const mc::kit::ButtonRow* row : mc::app::allButtons())
        if (row->type == &mc::kit::QuitButton) quitKinds.insert(row->kind);

    std::ostream discard(nullptr);
    auto app = std::make_unique<App>(content, discard, static_cast<uint64_t>(seed));
    mc::rt::Random rng(static_cast<uint64_t>(seed) * 31 + 1);

    long baseline = 0, peak = 0;
    bool sampleDue = false;
    long long nextTap = 60, releaseAt = -1, lastChange = 0, changes = 0, jumps = 0, restarts = 0;
    double px = 960, py = 540;
    std::set<int> visited;
    for (long long f = 1; f <= frames; ++f) {
        mc::rt::World& w = *app->world;
        mc::rt::FrameInput in{px, py, false, false};
        if (f == releaseAt) {
            in.release = true;
        } else if (f >= nextTap) {
            std::vector<const mc::rt::Item*> buttons, others;
            for (const auto& it : w.items()) {
                if (!it->alive() || it->box().empty() || quitKinds.count(it->kindName())) continue;
                (dynamic_cast<const mc::kit::NavigationButton*>(it.get()) ? buttons : others).push_back(it.get());
            }
            const bool onButton = !buttons.empty() && (others.empty() || rng.range(0, 99) < 85);
            const auto& pool = onButton ? buttons : others;
            if (pool.empty()) {
                px = rng.unit() * mc::rt::World::kWidth;
                py = rng.unit() * mc::rt::World::kHeight;
            } else {
                const mc::rt::Box b =
                    pool[static_cast<size_t>(rng.range(0, static_cast<int64_t>(pool.size()) - 1))]->box();
                px = b.left + rng.unit() * (b.right - b.left);
                py = b.top + rng.unit() * (b.bottom - b.top);
            }
            in = {px, py, true, false};
            releaseAt = f + 1 + rng.range(0, 7);
            nextTap = f + 20 + rng.range(0, 70);
        }
        app->platform.setFrame(w.frameNumber() + 1);
        w.frame(in);

        if (w.screenFrame() == 0) {
            ++changes;
            lastChange = f;
            if (hold > 0) {
                held.push_back(std::make_unique<char[]>(static_cast<size_t>(hold)));
                std::memset(held.back().get(), 1, static_cast<size_t>(hold));
            }
            visited.insert(w.screenIndex());
        } else if (f - lastChange > 1800) {
            // Stuck for half a minute: the child is carried to another screen.
            w.requestScreen(
                content.screens[static_cast<size_t>(rng.range(0, static_cast<int64_t>(content.screens.size()) - 1))]
                    .name);
            lastChange = f;
            ++jumps;
        }
        if (w.liveCount() > kMaxLive || app->platform.busyVoices() > mc::rt::VoiceTable::kVoices) {
            std::fprintf(stderr, "FAIL at frame %lld on %s: %zu live items, %d busy voices (seed %lld)\n", f,
                         w.screenName().c_str(), w.liveCount(), app->platform.busyVoices(), seed);
            return 1;
        }
        if (w.quitting()) {
            ++restarts;
            app = std::make_unique<App>(content, discard, static_cast<uint64_t>(seed + restarts));
        }
        if (f == kMinute) baseline = peak = residentKiB();
        // Once a minute, when no drawing surface is alive or shown: a canvas
        // is its screen's memory while it shows, and goes with it.
        if (f > kMinute && f % kMinute == 0) sampleDue = true;
        if (sampleDue && !holdsCanvas(app->platform)) {
            peak = std::max(peak, residentKiB());
            sampleDue = false;
        }
    }
    const long growth = peak - baseline;
    std::printf(
        "long session: %lld frames, %lld screen changes over %zu of %zu screens, %lld jumps, %lld restarts; "
        "resident %ld KiB after a minute, peak %ld KiB after (%+ld KiB)\n",
        frames, changes, visited.size(), content.screens.size(), jumps, restarts, baseline, peak, growth);
    if (frames >= kMinute && growth >= kAllowedGrowthKiB) {
        std::fprintf(stderr,
                     "FAIL: resident memory grew by %ld KiB after the first minute (bound %ld KiB, "
                     "seed %lld)\n",
                     growth, kAllowedGrowthKiB, seed);
        return 1;
    }
    return 0;
}
