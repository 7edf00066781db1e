// One headless frame on the busiest English screen: the consonants, every
// bubble popped, 21 letters floating.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench/bench_world.h"

namespace {

void ConsonantsAllFloating(benchmark::State& state) {
    mc::bench::BenchWorld b;
    b.open("rm_consonants");
    std::vector<std::pair<double, double>> bubbles;
    for (const auto& it : b.world().items())
        if (it->kindName().rfind("obj_vc_", 0) == 0) bubbles.emplace_back(it->x, it->y);
    // Positions are gathered before the first tap, so the item list is not being walked while taps
    // change what is on screen.
    for (auto [x, y] : bubbles) b.tap(x, y);
    for (int i = 0; i < 60; ++i) b.step();
    // An exact count of one letter stands in for the whole set. Once the error is set, the timed
    // loop below runs no iterations.
    if (b.world().count("obj_v_c_alpha_b") != 1) state.SkipWithError("bubbles did not pop");
    for (auto _ : state) b.step();
}
BENCHMARK(ConsonantsAllFloating);

void PhonicsScreen(benchmark::State& state) {
    mc::bench::BenchWorld b;
    b.open("rm_phonics_m_2");
    for (auto _ : state) b.step();
}
BENCHMARK(PhonicsScreen);

}  // namespace
