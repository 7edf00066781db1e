// Headless frames on the busiest awareness and science screens: the five
// senses entry with every icon wiggling, and an expressions screen whose two
// cards shake and speak without a pause.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench/bench_world.h"

namespace {

std::pair<double, double> centre(mc::rt::World& w, const char* kind) {
    const mc::rt::Item* it = w.first(kind);
    return it ? std::pair{it->x, it->y} : std::pair{-1.0, -1.0};
}

void FiveSensesIconsWiggling(benchmark::State& state) {
    mc::bench::BenchWorld b;
    b.open("rm_five_senses_main");
    std::vector<std::pair<double, double>> icons;
    for (const char* k : {"obj_senses_ear_icon", "obj_senses_eyes_icon", "obj_senses_nose_icon", "obj_senses_skin_icon",
                          "obj_senses_tongue_icon"})
        icons.push_back(centre(b.world(), k));
    // Released one a frame, the first icon acts in its 20th frame; the
    // frame that opens the screen anew is that icon's 19th.
    constexpr int kTimed = 13;
    int64_t frame = 0;
    for (auto _ : state) {
        if (frame % kTimed == 0) {
            state.PauseTiming();
            b.open("rm_five_senses_main");
            for (auto [x, y] : icons) b.step({x, y, false, true});
            state.ResumeTiming();
        }
        b.step();
        ++frame;
    }
    if (b.world().screenName() != "rm_five_senses_main") state.SkipWithError("an icon opened its page");
}
BENCHMARK(FiveSensesIconsWiggling);

void ExpressionsShaking(benchmark::State& state) {
    mc::bench::BenchWorld b;
    b.open("rm_expressions_01");
    const auto ailing = centre(b.world(), "obj_exp_ailing");
    const auto angry = centre(b.world(), "obj_exp_angry");
    int64_t frame = 0;
    for (auto _ : state) {
        // A release on each card every ten frames: both always shake, and
        // each speaks twenty frames after the last release.
        mc::rt::FrameInput in;
        if (frame % 10 == 0) in = {ailing.first, ailing.second, false, true};
        if (frame % 10 == 5) in = {angry.first, angry.second, false, true};
        b.step(in);
        ++frame;
    }
    if (b.world().screenName() != "rm_expressions_01") state.SkipWithError("left the expressions screen");
}
BENCHMARK(ExpressionsShaking);

void FruitsScreen(benchmark::State& state) {
    mc::bench::BenchWorld b;
    b.open("rm_gs_fruits_01");
    for (auto _ : state) b.step();
}
BENCHMARK(FruitsScreen);

}  // namespace
