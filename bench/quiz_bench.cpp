// One headless frame of the letter quiz while the right card turns and a
// wrong card shakes: every ten frames the right card is pressed again (so it
// keeps turning and never moves on) and a wrong card released.
#include <benchmark/benchmark.h>

#include "bench/bench_world.h"

namespace {

void QuizCardTurningWrongCardShaking(benchmark::State& state) {
    mc::bench::BenchWorld b;
    b.open("rm_alphabet_quiz_1");
    for (int i = 0; i < 10; ++i) b.step();
    const mc::rt::Item* right = nullptr;
    const mc::rt::Item* wrong = nullptr;
    for (const auto& it : b.world().items()) {
        if (it->kindName().rfind("obj_alphabet_quiz_main_", 0) == 0) right = it.get();
        if (!wrong && it->kindName().rfind("obj_alphabet_quiz_dump_", 0) == 0) wrong = it.get();
    }
    if (!right || !wrong) {
        state.SkipWithError("no cards on the quiz");
        return;
    }
    const double rx = right->x, ry = right->y, wx = wrong->xstart, wy = wrong->y;
    int64_t n = 0;
    for (auto _ : state) {
        const int64_t k = n++ % 10;
        if (k == 0)
            b.step({rx, ry, true, false});
        else if (k == 1)
            b.step({wx, wy, false, true});
        else
            b.step();
    }
    if (b.world().screenName() != "rm_alphabet_quiz_1" || right->angle <= 0) state.SkipWithError("the quiz moved on");
}
BENCHMARK(QuizCardTurningWrongCardShaking);

}  // namespace
