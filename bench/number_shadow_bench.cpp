// One headless frame on a number shadow screen with its layout out and a
// numeral held under a moving finger.
#include <benchmark/benchmark.h>

#include "bench/bench_world.h"

namespace {

void NumberShadowDraggingANumeral(benchmark::State& state) {
    mc::bench::BenchWorld b;
    b.open("rmnumshadow1");
    for (int i = 0; i < 15; ++i) b.step();
    b.step({237, 843, true, false});
    const mc::rt::Item* held = b.world().first("obj_num_shadow_color_4");
    if (!held || b.world().count("obj_num_shadow_1") != 1) state.SkipWithError("the sheet is not laid out");
    double x = 300;
    for (auto _ : state) {
        // Back and forth over the silhouettes, never released.
        x = x > 1600 ? 300 : x + 7;
        b.step({x, 500, false, false});
    }
    if (held->x != x) state.SkipWithError("the numeral did not follow the finger");
}
BENCHMARK(NumberShadowDraggingANumeral);

}  // namespace
