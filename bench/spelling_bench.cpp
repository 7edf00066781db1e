// One headless frame of the longest number spelling screen while its tiles
// pop in: every member of the family counts the family and reads the scale
// of its current item each frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_world.h"
#include "kit/popin.h"

namespace {

// The number spelling screen with the most family members.
std::string longestNumberScreen() {
    const mc::rt::Content& c = mc::content::app();
    std::string best;
    size_t most = 0;
    for (int n = 1; n <= 100; ++n) {
        const std::string name = mc::kit::numberSpellingScreen(n);
        for (const auto& s : c.screens)
            if (s.name == name && s.items.size() > most) {
                most = s.items.size();
                best = name;
            }
    }
    return best;
}

// The last member of the family on the current screen.
const mc::kit::PopInSequencer* lastMember(mc::rt::World& w) {
    const mc::kit::PopInSequencer* last = nullptr;
    for (const auto& it : w.items())
        if (const auto* m = dynamic_cast<const mc::kit::PopInSequencer*>(it.get())) last = m;
    return last;
}

void NumberSpellingReveal(benchmark::State& state) {
    mc::bench::BenchWorld b;
    const std::string screen = longestNumberScreen();
    b.open(screen);
    const mc::kit::PopInSequencer* last = lastMember(b.world());
    if (!last) state.SkipWithError("no pop-in family");
    for (auto _ : state) {
        b.step();
        // Once the last member has grown, the reveal starts again.
        if (last && last->run == 0) {
            state.PauseTiming();
            b.open(screen);
            last = lastMember(b.world());
            state.ResumeTiming();
        }
    }
    state.SetLabel(screen);
}
BENCHMARK(NumberSpellingReveal);

}  // namespace
