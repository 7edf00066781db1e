// One headless frame of a matching sheet while a piece follows the pointer:
// the fullest sheet (a phonics sheet: two letter cards, four slots, four
// pictures and its home button), and a shape sheet, whose pieces also grow.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_world.h"

namespace {

void Dragging(benchmark::State& state, const std::string& screen, const std::string& piece) {
    mc::bench::BenchWorld b;
    b.open(screen);
    for (int i = 0; i < 30; ++i) b.step();
    const mc::rt::Item* p = b.world().first(piece);
    if (!p) {
        state.SkipWithError("no piece to drag");
        return;
    }
    b.step({p->x, p->y, true, false});
    double x = p->x, y = p->y;
    int n = 0;
    for (auto _ : state) {
        // Wander across the screen without letting go.
        x = 200 + (n * 37) % 1500;
        y = 200 + (n * 23) % 700;
        ++n;
        b.step({x, y, false, false});
    }
    if (b.world().first(piece)->x != x) state.SkipWithError("the piece did not follow");
}

void PhonicsSheetWhileDragging(benchmark::State& state) {
    Dragging(state, "rm_work_phonics_01", "obj_work_phonics_apple");
}
BENCHMARK(PhonicsSheetWhileDragging);

void ShapeSheetWhileDragging(benchmark::State& state) { Dragging(state, "rm_shapes_shadow_01", "obj_SM_arrow"); }
BENCHMARK(ShapeSheetWhileDragging);

}  // namespace
