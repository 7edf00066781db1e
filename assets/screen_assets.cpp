// Which pictures and clips each screen shows and plays, found by opening
// every screen in a headless run and letting it play for a while: the web
// page fetches a screen's share before the screen opens.
//   mc_screen_assets FILE [FRAMES]  -> FILE: {"order": [screen...],
//   "screens": {screen: {"pictures": [sprite...], "voice": [sound...]}}}
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/json.h"
#include "runtime/world.h"

namespace {

struct Seen {
    std::set<std::string> pictures, voice;
};

// Hears every sound the world starts, under the screen open at the time.
class Ears final : public mc::rt::Audio {
public:
    // Takes the world by reference to a pointer because the world needs its audio before it
    // exists: the pointer is still null here and is set once the world is built.
    Ears(mc::rt::Audio& inner, const mc::rt::World*& world, std::map<std::string, Seen>& seen)
        : inner_(inner), world_(world), seen_(seen) {}
    void play(const mc::rt::SoundDef& s, int priority, bool loop) override {
        if (world_ && world_->screenIndex() >= 0) seen_[world_->screenName()].voice.insert(s.name);
        inner_.play(s, priority, loop);
    }
    void stop(const mc::rt::SoundDef& s) override { inner_.stop(s); }
    void stopAll() override { inner_.stopAll(); }
    void endFrame() override { inner_.endFrame(); }

private:
    mc::rt::Audio& inner_;
    const mc::rt::World*& world_;
    std::map<std::string, Seen>& seen_;
};

// A length above 1 means a name already follows the bracket, so the comma goes only between names;
// an empty set gives []. The set's sorted order keeps the output independent of the order of
// drawing.
std::string list(const std::set<std::string>& names) {
    std::string s = "[";
    for (const auto& n : names) {
        if (s.size() > 1) s += ',';
        mc::rt::appendJsonString(s, n);
    }
    return s + "]";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: mc_screen_assets FILE [FRAMES]\n";
        return 2;
    }
    // atoi gives 0 for text that is not a number, so the range check below rejects that too. The
    // count is for each screen, not for the whole run.
    const int frames = argc == 3 ? std::atoi(argv[2]) : 600;
    if (frames < 1 || frames > 100000) {
        std::cerr << "mc_screen_assets: FRAMES is 1 to 100000\n";
        return 2;
    }
    const mc::rt::Content& content = mc::content::app();
    std::map<std::string, Seen> seen;
    std::ostringstream trace;
    mc::rt::HeadlessPlatform headless(trace, "web");
    const mc::rt::World* current = nullptr;
    Ears ears(headless, current, seen);
    mc::rt::Platform p = headless.platform();
    // Only the audio is swapped, and this must come before the world is built from the platform.
    // Ears passes each call on to the headless one.
    p.audio = &ears;
    mc::rt::World world(content, p, 0);
    current = &world;
    headless.attach(&world);
    world.start();
    auto run = [&](int n) {
        for (int i = 0; i < n && !world.quitting(); ++i) {
            headless.setFrame(world.frameNumber() + 1);
            world.frame({});
            // Filed under the screen open now, not the one requested, since a screen can move on
            // by itself during its run.
            Seen& s = seen[world.screenName()];
            for (const mc::rt::DrawCmd& c : headless.renderer().lastFrame().cmds)
                if (c.op == mc::rt::DrawCmd::Op::Sprite)
                    s.pictures.insert(static_cast<const mc::rt::SpriteDef*>(c.def)->name);
            // Nobody reads the trace; emptying it each frame stops it growing over the whole run.
            trace.str({});
        }
    };
    for (const mc::rt::ScreenDef& screen : content.screens) {
        world.requestScreenAtFrameEnd(screen.name);
        run(frames);
    }
    std::string order = "[";
    std::string screens = "{";
    for (const mc::rt::ScreenDef& screen : content.screens) {
        // The comma operator puts both additions under the one if, so the two lists stay in step.
        if (order.size() > 1) order += ',', screens += ',';
        mc::rt::appendJsonString(order, screen.name);
        mc::rt::appendJsonString(screens, screen.name);
        screens += ':';
        const Seen& s = seen[screen.name];
        screens += "{\"pictures\":" + list(s.pictures) + ",\"voice\":" + list(s.voice) + "}";
    }
    std::ofstream out(argv[1]);
    out << "{\"order\":" << order << "],\"screens\":" << screens << "}}\n";
    // Closing flushes the buffer, so a late write error shows in the test below.
    out.close();
    if (!out) {
        std::cerr << "mc_screen_assets: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
