// mc_monkey: random touch over every screen in screen order, or one screen
// and seed to replay a failure.
//
//   mc_monkey [--shard K/N] [--seed S] [--total FRAMES] [--frames PER_SCREEN]
//   mc_monkey --screen NAME --seed S [--frames PER_SCREEN]
#include <chrono>
#include <cstdio>
#include <string>

#include "content/content.h"
#include "tests/robustness/monkey.h"
#include "tests/support/args.h"

// Runs the random-touch check over the chosen screens, one after another in this process, and
// turns the reports into text and an exit code. A screen is picked by its index modulo the shard
// count or, with --screen, by name, and then the shard plays no part. Each picked screen goes to
// runScreen with the same base seed and frame count, so a replay line needs no shard. Progress and
// failures go to stderr, the closing total to stdout. The exit code is 0 when no screen failed, 1
// when some did, and 2 when the arguments are refused.
int main(int argc, char** argv) {
    long long shard = 0, shards = 1, seed = 20261227, total = 1000000, perScreen = -1;
    std::string only;
    mc::test::Args args("mc_monkey",
                        "mc_monkey [--shard K/N] [--seed S] [--total FRAMES] [--frames PER_SCREEN]\n"
                        "       mc_monkey --screen NAME --seed S [--frames PER_SCREEN]");
    args.value("--shard", "K/N with K < N",
               [&](std::string_view v) {
                   const auto slash = v.find('/');
                   if (slash == std::string_view::npos) return false;
                   const auto k = mc::test::wholeNumber(v.substr(0, slash));
                   const auto n = mc::test::wholeNumber(v.substr(slash + 1), 1);
                   // K counts from 0, so 0/1 is the whole order and 4/4 is turned down. The outer
                   // variables are written after this check, so a refused value leaves them as
                   // they were.
                   if (!k || !n || *k >= *n) return false;
                   shard = *k;
                   shards = *n;
                   return true;
               })
        .number("--seed", seed)
        .number("--total", total)
        .number("--frames", perScreen)
        .text("--screen", only);
    if (!args.parse(argc, argv)) return 2;

    const mc::rt::Content& content = mc::content::app();
    const size_t screens = content.screens.size();
    // Negative means --frames was not given. The total is then divided over the whole screen
    // order, not over this shard's part of it.
    const int64_t frames = perScreen >= 0 ? perScreen : mc::robust::framesPerScreen(screens, total);
    // Without this check a misspelt name would match nothing in the loop below, and the run would
    // end with 0 screens, 0 failures and exit code 0.
    if (!only.empty()) {
        bool found = false;
        for (const auto& s : content.screens) found = found || s.name == only;
        if (!found) {
            args.refuse("no screen named " + only);
            return 2;
        }
    }

    const auto started = std::chrono::steady_clock::now();
    int failed = 0, ran = 0;
    int64_t done = 0;
    for (size_t i = 0; i < screens; ++i) {
        const std::string& name = content.screens[i].name;
        // With 3 shards, shard 1 takes the indices 1, 4, 7 and so on: the shards share no screen
        // and together leave none out.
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
