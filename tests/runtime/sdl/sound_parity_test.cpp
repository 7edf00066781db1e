// The desktop's mixer starts and stops on its channels what the headless
// trace says, frame by frame: driven by the same world, the plays and
// stop-alls fall in the same frames and the same order. On the shape shadow
// and "A and a" sheets a tap on the home button plays its click and every
// piece's release handler then stops all sounds in that same frame, so the
// click is cut at once in both; on the letter shadow sheet it plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "content/content.h"
#include "runtime/headless/headless.h"
#include "runtime/headless/script.h"
#include "runtime/sdl/mixer.h"
#include "runtime/world.h"

namespace mc::sdl {
namespace {

// Channels and clips with no sound device: what was asked of them, by frame.
struct Recorded : Channels, Clips {
    const World* world = nullptr;
    std::vector<std::string> log;
    std::vector<bool> busy = std::vector<bool>(VoiceTable::kVoices, false);
    std::vector<std::string> names;
    std::string at() const { return std::to_string(world ? world->frameNumber() : 0) + " "; }
    bool play(int channel, void* clip, bool) override {
        busy[static_cast<size_t>(channel)] = true;
        log.push_back(at() + "play " + names[reinterpret_cast<size_t>(clip) - 1]);
        return true;
    }
    void halt(int channel) override { busy[static_cast<size_t>(channel)] = false; }
    void haltAll() override {
        busy.assign(busy.size(), false);
        log.push_back(at() + "stop_all");
    }
    bool playing(int channel) const override { return busy[static_cast<size_t>(channel)]; }
    void* clip(const SoundDef& s) override {
        names.push_back(s.name);
        return reinterpret_cast<void*>(names.size());
    }
};

// Both back ends hear every call.
struct Both final : Audio {
    Audio* a;
    Audio* b;
    void play(const SoundDef& s, int p, bool loop) override { a->play(s, p, loop), b->play(s, p, loop); }
    void stop(const SoundDef& s) override { a->stop(s), b->stop(s); }
    void stopAll() override { a->stopAll(), b->stopAll(); }
    void endFrame() override { a->endFrame(), b->endFrame(); }
};

TEST(SoundParity, TheDesktopMixerPlaysWhatTheTraceSays) {
    struct Case {
        const char* screen;
        const char* home;
        bool clickPlaysOn;
    } cases[] = {
        {"rm_shapes_shadow_01", "obj_maths_worksheets_menu", false},
        {"rm_capital_small_01", "obj_eng_work_menu", false},
        {"rm_eng_shadow_match_01", "obj_eng_work_menu", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        std::ostringstream trace;
        HeadlessPlatform headless(trace, "linux");
        Recorded rec;
        Mixer mixer(rec, rec);
        Both both;
        Platform p = headless.platform();
        both.a = p.audio;
        both.b = &mixer;
        p.audio = &both;
        World world(content::app(), p, 0);
        headless.attach(&world);
        rec.world = &world;
        world.start();
        ScriptRunner runner(world, &headless, trace);
        std::istringstream script(std::string("goto ") + c.screen + "\nframes 30\ntap " + c.home + "\nframes 40\n");
        ASSERT_EQ(runner.run(script).status, 0);
        // The trace's plays and stop-alls, as the channels were asked for them.
        std::vector<std::string> want;
        std::istringstream lines(trace.str());
        for (std::string l; std::getline(lines, l);) {
            const auto f = l.substr(5, l.find(',') - 5);
            if (l.find("\"ev\":\"stop_all\"") != std::string::npos) want.push_back(f + " stop_all");
            const auto at = l.find("\"ev\":\"play\",\"sound\":\"");
            if (at != std::string::npos) {
                const auto from = at + 21;
                want.push_back(f + " play " + l.substr(from, l.find('"', from) - from));
            }
        }
        EXPECT_EQ(rec.log, want);
        // The click's fate: cut in its own frame, or still on.
        std::string clickFrame;
        for (const auto& e : want)
            if (e.find("play snd_button") != std::string::npos) clickFrame = e.substr(0, e.find(' '));
        ASSERT_FALSE(clickFrame.empty()) << "no click";
        const bool cut = std::find(want.begin(), want.end(), clickFrame + " stop_all") != want.end();
        EXPECT_EQ(!cut, c.clickPlaysOn);
    }
}

}  // namespace
}  // namespace mc::sdl
