// mc_monkey: random touch over every screen in screen order, or one screen
// and seed to replay a failure.
//
//   mc_monkey [--shard K/N] [--seed S] [--total FRAMES] [--frames PER_SCREEN]
//   mc_monkey --screen NAME --seed S [--frames PER_SCREEN]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/content.h"
#include "tests/robustness/monkey.h"

namespace {

int usage(const std::string& why) {
    std::fprintf(stderr,
                 "mc_monkey: %s\nusage: mc_monkey [--shard K/N] [--seed S] [--total FRAMES] [--frames PER_SCREEN]\n"
                 "       mc_monkey --screen NAME --seed S [--frames PER_SCREEN]\n",
                 why.c_str());
    return 2;
}

bool number(const char* s, long long& out) {
    char* end = nullptr;
    out = std::strtoll(s, &end, 0);
    return end && end != s && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    long long shard = 0, shards = 1, seed = 20261227, total = 1000000, perScreen = -1;
    std::string only;
    // Every argument is a flag and its value.
    for (int i = 1; i < argc; i += 2) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--shard" && v) {
            const std::string s = v;
            const auto slash = s.find('/');
            if (slash == std::string::npos || !number(s.substr(0, slash).c_str(), shard) ||
                !number(s.substr(slash + 1).c_str(), shards) || shards < 1 || shard >= shards)
                return usage("--shard takes K/N with K < N");
        } else if (a == "--seed" && v) {
            if (!number(v, seed)) return usage("--seed takes a number");
        } else if (a == "--total" && v) {
            if (!number(v, total)) return usage("--total takes a number");
        } else if (a == "--frames" && v) {
            if (!number(v, perScreen)) return usage("--frames takes a number");
        } else if (a == "--screen" && v) {
            only = v;
        } else {
            return usage("unknown argument " + a);
        }
    }

    const mc::rt::Content& content = mc::content::app();
    const size_t screens = content.screens.size();
    const int64_t frames = perScreen >= 0 ? perScreen : mc::robust::framesPerScreen(screens, total);
    if (!only.empty()) {
        bool found = false;
        for (const auto& s : content.screens) found = found || s.name == only;
        if (!found) return usage("no screen named " + only);
    }

    const auto started = std::chrono::steady_clock::now();
    int failed = 0, ran = 0;
    int64_t done = 0;
    for (size_t i = 0; i < screens; ++i) {
        const std::string& name = content.screens[i].name;
        if (only.empty() ? static_cast<long long>(i % static_cast<size_t>(shards)) != shard : name != only) continue;
        // Printed first, so a sanitizer report that ends the process names its case.
        std::fprintf(stderr, "monkey: screen %zu/%zu %s (replay: --screen %s --seed %lld --frames %lld)\n", i, screens,
                     name.c_str(), name.c_str(), seed, static_cast<long long>(frames));
        const auto r = mc::robust::runScreen(content, static_cast<int>(i), static_cast<uint64_t>(seed), frames);
        ++ran;
        done += r.frames;
        if (r.failures.empty()) {
            std::fprintf(stderr, "  ok: %d changes by the screen, %d runs, peak %zu items, %d voices, %zu surfaces\n",
                         r.behaviourChanges, r.sessions, r.peakLive, r.peakVoices, r.peakSurfaces);
            continue;
        }
        ++failed;
        std::fprintf(stderr, "FAIL screen %s seed %lld at frame %lld:\n", name.c_str(), seed,
                     static_cast<long long>(r.failedAtFrame));
        for (const auto& f : r.failures) std::fprintf(stderr, "  %s\n", f.c_str());
        std::fprintf(stderr, "  last trace lines:\n");
        for (const auto& l : r.recent) std::fprintf(stderr, "    %s\n", l.c_str());
        std::fprintf(stderr, "  replay: %s --screen %s --seed %lld --frames %lld\n", argv[0], name.c_str(), seed,
                     static_cast<long long>(frames));
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("monkey: %d screens, %lld frames of random touch in %.1f s, %d failed\n", ran,
                static_cast<long long>(done), secs, failed);
    return failed ? 1 : 0;
}
