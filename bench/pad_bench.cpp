// The drawing pad on the headless back end: one frame of a fast stroke (the
// pointer 200 pixels on in each frame, the largest brush), which paints the
// same pixels the window shows; and, for the bound, a frame whose stroke
// crosses the whole canvas.
#include <benchmark/benchmark.h>

#include "bench/bench_world.h"
#include "pad/pad.h"

namespace {

using mc::bench::BenchWorld;

// The pad with the largest brush and the pointer held at (x, y).
mc::pad::DrawingPad* padWithLargestBrush(BenchWorld& b, double x, double y) {
    b.open("rm_c_animals_01");
    b.tap(96, 296);
    b.tap(624, 296);
    b.step({x, y, true, false});
    auto* pad = dynamic_cast<mc::pad::DrawingPad*>(b.world().first("obj_notepad"));
    return pad && pad->state().brushsize == 22 ? pad : nullptr;
}

// Back and forth across the canvas, 200 pixels a frame.
void PadFastStrokeFrame(benchmark::State& state) {
    BenchWorld b;
    if (!padWithLargestBrush(b, 300, 300)) {
        state.SkipWithError("no pad with the largest brush");
        return;
    }
    mc::bench::FastStroke stroke;
    for (auto _ : state) b.step(stroke.next());
}
BENCHMARK(PadFastStrokeFrame)->Unit(benchmark::kMicrosecond);

// From one corner of the canvas to the other and back, a frame each way:
// the most one frame can paint.
void PadCornerToCornerFrame(benchmark::State& state) {
    BenchWorld b;
    if (!padWithLargestBrush(b, 192, 0)) {
        state.SkipWithError("no pad with the largest brush");
        return;
    }
    bool far = false;
    for (auto _ : state) {
        far = !far;
        b.step(far ? mc::rt::FrameInput{1728, 1080} : mc::rt::FrameInput{192, 0});
    }
}
BENCHMARK(PadCornerToCornerFrame)->Unit(benchmark::kMicrosecond);

// Nothing held: the pad only draws its panels and canvas.
void PadIdleFrame(benchmark::State& state) {
    BenchWorld b;
    b.open("rm_c_animals_01");
    for (auto _ : state) b.step({960, 540});
}
BENCHMARK(PadIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
