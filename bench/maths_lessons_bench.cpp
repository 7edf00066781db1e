// One headless frame on the numbers screen of 100 after its layout (three
// digits, the label, the tap area), and on a rhyme page with its song.
#include <benchmark/benchmark.h>

#include "bench/bench_world.h"

namespace {

void NumbersScreenAfterLayout(benchmark::State& state) {
    mc::bench::BenchWorld b;
    b.open("rm_num_100");
    for (int i = 0; i < 25; ++i) b.step();
    if (b.world().count("obj_num_0") != 2) state.SkipWithError("the digits were not laid out");
    for (auto _ : state) b.step({960, 540, false, false});
}
BENCHMARK(NumbersScreenAfterLayout);

void RhymePage(benchmark::State& state) {
    mc::bench::BenchWorld b;
    b.open("rm_twinkle_twinkle");
    for (auto _ : state) b.step({960, 480, false, false});
}
BENCHMARK(RhymePage);

}  // namespace
