// One headless frame on a number sequence screen with its row laid out and
// its four balloons floating, each drawing its number.
#include <benchmark/benchmark.h>

#include "bench/bench_world.h"

namespace {

void NumberSequenceFourBalloons(benchmark::State& state) {
    mc::bench::BenchWorld b;
    b.open("rmsequence1");
    for (int i = 0; i < 10; ++i) b.step();
    int balloons = 0;
    for (const auto& it : b.world().items())
        balloons += it->alive() && it->kindName().rfind("obj_work_balloon_", 0) == 0;
    if (balloons != 4) state.SkipWithError("the row is not laid out");
    for (auto _ : state) b.step();
}
BENCHMARK(NumberSequenceFourBalloons);

void AlphabetSequenceThreeBalloons(benchmark::State& state) {
    mc::bench::BenchWorld b;
    b.open("rm_alphabet_sequence_01");
    for (int i = 0; i < 12; ++i) b.step();
    if (!b.world().exists("obj_alpha_seq_balloon_c")) state.SkipWithError("the row is not laid out");
    for (auto _ : state) b.step();
}
BENCHMARK(AlphabetSequenceThreeBalloons);

}  // namespace
