// Cost of hostile input: an ad event of many keys and an overlong script line
// are refused in about the time a short one takes to read.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/headless/script.h"
#include "runtime/json.h"
#include "runtime/world.h"

namespace {

std::string eventOfKeys(int64_t n) {
    std::string json = "{\"type\":\"AdMob\"";
    for (int64_t i = 0; i < n; ++i) (json += ",\"k") += std::to_string(i) + "\":1";
    return json + "}";
}

// Keys set one by one: linear in their number.
void BM_KeyValueMapSet(benchmark::State& state) {
    std::vector<std::string> keys;
    for (int64_t i = 0; i < state.range(0); ++i) keys.push_back(std::string("k").append(std::to_string(i)));
    for (auto _ : state) {
        mc::rt::KeyValueMap m;
        for (const auto& k : keys) m.set(k, 1.0);
        benchmark::DoNotOptimize(m);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KeyValueMapSet)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oN);

// An event of N keys read, or refused past the caps.
void BM_AdEventRead(benchmark::State& state) {
    const std::string text = eventOfKeys(state.range(0));
    for (auto _ : state) {
        std::string err;
        benchmark::DoNotOptimize(mc::rt::parseJsonObject(text, &err));
    }
}
BENCHMARK(BM_AdEventRead)->Arg(5)->Arg(200)->Arg(200000);

// A script whose second line is N bytes long, run to its end or its error.
void BM_ScriptLongLine(benchmark::State& state) {
    const std::string script = "frames 1\ngoto rm_" + std::string(static_cast<size_t>(state.range(0)), 'a') + "\n";
    std::ostringstream discard;
    mc::rt::HeadlessPlatform platform(discard, "linux");
    mc::rt::World world(mc::content::app(), platform.platform(), 1);
    platform.attach(&world);
    world.start();
    mc::rt::ScriptRunner runner(world, &platform, discard);
    std::istringstream in(script);
    for (auto _ : state) {
        in.clear();
        in.seekg(0);
        benchmark::DoNotOptimize(runner.run(in));
        discard.str("");
    }
}
BENCHMARK(BM_ScriptLongLine)->Arg(10)->Arg(60000)->Arg(10000000)->Unit(benchmark::kMicrosecond);

}  // namespace
