// Cost of headless frames and of start-up.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/world.h"

namespace {

class NullBuf : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

struct Rig {
    NullBuf buf;
    std::ostream out{&buf};
    mc::rt::HeadlessPlatform platform{out, "linux"};
    mc::rt::World world;
    explicit Rig(const mc::rt::Content& c) : world(c, platform.platform()) {
        platform.attach(&world);
        world.start();
    }
    void frame(double x = 0, double y = 0, bool press = false, bool release = false) {
        platform.setFrame(world.frameNumber() + 1);
        world.frame({x, y, press, release});
    }
};

void BM_MainMenuFrame(benchmark::State& state) {
    Rig rig(mc::content::app());
    rig.world.requestScreen("rm_Main_Menu");
    rig.frame();
    for (auto _ : state) rig.frame(700, 500);
}
BENCHMARK(BM_MainMenuFrame);

// A synthetic screen of 200 of the app's own talking cards, tapped about
// five times a second.
void BM_TwoHundredTalkingItemsFrame(benchmark::State& state) {
    mc::rt::Content c = mc::content::build();
    mc::rt::ScreenDef s{"rm_busy", {}};
    for (int i = 0; i < 200; ++i) {
        const std::string kind = std::string("obj_abc_") + static_cast<char>('a' + i % 26);
        s.items.push_back({kind, 60.0 + (i % 20) * 90, 100.0 + (i / 20) * 90, 0, 0.3, 0.3});
    }
    c.screens.push_back(s);
    Rig rig(c);
    rig.world.requestScreen("rm_busy");
    rig.frame();
    int64_t n = 0;
    for (auto _ : state) {
        const bool press = n % 12 == 0, release = n % 12 == 6;
        rig.frame(60.0 + static_cast<double>(n % 20) * 90, 100.0 + static_cast<double>((n / 20) % 10) * 90, press,
                  release);
        ++n;
    }
}
BENCHMARK(BM_TwoHundredTalkingItemsFrame);

// From nothing to the first frame of the title: build the content, the
// world, open the first screen and run one frame.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        mc::rt::Content c = mc::content::build();
        Rig rig(c);
        rig.frame();
        benchmark::DoNotOptimize(rig.world.frameNumber());
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
