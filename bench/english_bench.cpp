// One headless frame on the busiest English screen: the consonants, every
// bubble popped, 21 letters floating.
#include <benchmark/benchmark.h>

#include <ostream>

#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/world.h"

namespace {

void ConsonantsAllFloating(benchmark::State& state) {
    std::ostream null(nullptr);  // the trace goes nowhere
    mc::HeadlessPlatform platform(null, "linux");
    mc::World world(mc::content::app(), platform.platform());
    platform.attach(&world);
    world.start();
    auto step = [&](mc::FrameInput in) {
        platform.setFrame(world.frameNumber() + 1);
        world.frame(in);
    };
    world.requestScreen("rm_consonants");
    step({});
    std::vector<std::pair<double, double>> bubbles;
    for (const auto& it : world.items())
        if (it->kindName().rfind("obj_vc_", 0) == 0) bubbles.emplace_back(it->x, it->y);
    for (auto [x, y] : bubbles) {
        step({x, y, true, false});
        step({x, y, false, true});
    }
    for (int i = 0; i < 60; ++i) step({});
    if (world.count("obj_v_c_alpha_b") != 1) state.SkipWithError("bubbles did not pop");
    for (auto _ : state) step({});
}
BENCHMARK(ConsonantsAllFloating);

void PhonicsScreen(benchmark::State& state) {
    std::ostream null(nullptr);
    mc::HeadlessPlatform platform(null, "linux");
    mc::World world(mc::content::app(), platform.platform());
    platform.attach(&world);
    world.start();
    world.requestScreen("rm_phonics_m_2");
    for (auto _ : state) {
        platform.setFrame(world.frameNumber() + 1);
        world.frame({});
    }
}
BENCHMARK(PhonicsScreen);

}  // namespace
