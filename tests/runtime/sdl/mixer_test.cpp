// The 32-voice rule with a full mixer, on the VoiceTable and on the glue
// that drives mixer channels; then SDL_mixer itself on its dummy device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "runtime/sdl/mixer.h"
#include "runtime/sdl/sdl_mixer.h"
#include "runtime/voices.h"

namespace mc::sdl {
namespace {

// "play 3", "halt 3": one channel call as the fake logs it.
std::string call(const char* what, int channel) {
    std::string s = what;
    s += ' ';
    s += std::to_string(channel);
    return s;
}

// Channels that remember what was asked of them.
class FakeChannels : public Channels {
public:
    bool play(int channel, void* clip, bool loop) override {
        if (refuse) return false;
        log.push_back(call("play", channel) + (loop ? " loop" : ""));
        on[channel] = clip;
        return true;
    }
    void halt(int channel) override {
        log.push_back(call("halt", channel));
        on.erase(channel);
    }
    void haltAll() override {
        log.push_back("halt all");
        on.clear();
    }
    bool playing(int channel) const override { return on.count(channel) != 0; }
    std::vector<std::string> log;
    std::map<int, void*> on;
    bool refuse = false;
};

// Every sound has a clip but those named "mute...".
class FakeClips : public Clips {
public:
    void* clip(const SoundDef& s) override {
        ++asked;
        if (s.name.rfind("mute", 0) == 0) return nullptr;
        return &store[s.name];
    }
    std::map<std::string, int> store;
    int asked = 0;
};

SoundDef sound(const std::string& name) { return SoundDef{name, "", SoundKind::Speech}; }

// A full mixer: voice v plays sound "s<v>" at the priority given, started in
// voice order except that the voices in `restarted` are started again last,
// in that order.
struct Full {
    int fill;                       // priority of every voice...
    std::map<int, int> priorities;  // ...but these
    std::vector<int> restarted;
};

struct RuleCase {
    const char* name;
    Full full;
    int priority;  // of the new sound
    int voice;     // the voice it takes, -1 dropped
};

const std::vector<RuleCase>& ruleCases() {
    static const std::vector<RuleCase> cases = {
        {"equal priorities: the oldest voice goes", {0, {}, {}}, 0, 0},
        {"a lower priority goes before an older one", {1, {{7, 0}}, {}}, 1, 7},
        {"the lowest of several", {5, {{3, 1}, {9, 0}}, {}}, 5, 9},
        {"the oldest among the lowest", {1, {{4, 0}, {20, 0}}, {4}}, 0, 20},
        {"a higher priority takes the oldest of the lowest", {1, {}, {0, 1}}, 10, 2},
        {"dropped when every voice is above it", {1, {}, {}}, 0, -1},
        {"dropped when the lowest is still above it", {10, {{12, 1}}, {}}, 0, -1},
        {"the error buzz over a full mixer of speech", {1, {{31, 0}}, {}}, 10, 31},
    };
    return cases;
}

int priorityOf(const Full& f, int v) {
    auto it = f.priorities.find(v);
    return it == f.priorities.end() ? f.fill : it->second;
}

TEST(VoiceRule, FullTable) {
    for (const auto& c : ruleCases()) {
        SCOPED_TRACE(c.name);
        VoiceTable t;
        for (int v = 0; v < VoiceTable::kVoices; ++v) ASSERT_EQ(t.start(v, priorityOf(c.full, v), false).voice, v);
        for (int v : c.full.restarted) {
            t.stopSound(v);
            ASSERT_EQ(t.start(v, priorityOf(c.full, v), false).voice, v);
        }
        const auto s = t.start(100, c.priority, false);
        EXPECT_EQ(s.voice, c.voice);
        EXPECT_EQ(s.evicted, c.voice);  // voice v was playing sound v
        EXPECT_EQ(t.busy(), VoiceTable::kVoices);
    }
}

TEST(VoiceRule, FullTableOnMixerChannels) {
    for (const auto& c : ruleCases()) {
        SCOPED_TRACE(c.name);
        FakeChannels ch;
        FakeClips clips;
        Mixer m(ch, clips);
        std::vector<SoundDef> sounds;
        for (int v = 0; v < VoiceTable::kVoices; ++v) sounds.push_back(sound(call("s", v)));
        for (int v = 0; v < VoiceTable::kVoices; ++v)
            m.play(sounds[static_cast<size_t>(v)], priorityOf(c.full, v), false);
        for (int v : c.full.restarted) {
            m.stop(sounds[static_cast<size_t>(v)]);
            m.play(sounds[static_cast<size_t>(v)], priorityOf(c.full, v), false);
        }
        ASSERT_EQ(static_cast<int>(ch.on.size()), VoiceTable::kVoices);
        ch.log.clear();
        const SoundDef fresh = sound("fresh");
        m.play(fresh, c.priority, false);
        if (c.voice < 0) {
            EXPECT_TRUE(ch.log.empty());
            EXPECT_EQ(m.voices().busy(), VoiceTable::kVoices);
            continue;
        }
        // The old sound's channel is cut, then the new sound starts on it.
        EXPECT_EQ(ch.log, (std::vector<std::string>{call("halt", c.voice), call("play", c.voice)}));
        EXPECT_EQ(ch.on[c.voice], &clips.store["fresh"]);
        EXPECT_EQ(m.soundOn(c.voice), "fresh");
    }
}

TEST(Mixer, LoopsStopsAndFreesVoices) {
    FakeChannels ch;
    FakeClips clips;
    Mixer m(ch, clips);
    const SoundDef song = sound("song"), word = sound("word"), other = sound("other");
    m.play(song, 0, true);
    m.play(word, 1, false);
    m.play(word, 1, false);
    m.play(other, 0, false);
    EXPECT_EQ(ch.log, (std::vector<std::string>{"play 0 loop", "play 1", "play 2", "play 3"}));

    // Stop by name: every copy, nothing else.
    ch.log.clear();
    m.stop(word);
    EXPECT_EQ(ch.log, (std::vector<std::string>{"halt 1", "halt 2"}));
    EXPECT_EQ(m.voices().busy(), 2);
    m.stop(sound("never_played"));
    EXPECT_EQ(ch.log.size(), 2u);

    // A clip that came to its end frees its voice at the frame's end.
    ch.on.erase(3);
    m.endFrame();
    EXPECT_EQ(m.voices().busy(), 1);
    EXPECT_EQ(m.soundOn(0), "song");

    m.stopAll();
    EXPECT_EQ(ch.log.back(), "halt all");
    EXPECT_EQ(m.voices().busy(), 0);
}

TEST(Mixer, SilentSoundsTakeNoVoice) {
    FakeChannels ch;
    FakeClips clips;
    Mixer m(ch, clips);
    m.play(sound("mute_word"), 1, false);
    EXPECT_TRUE(ch.log.empty());
    EXPECT_EQ(m.voices().busy(), 0);
    // A channel that will not start leaves its voice free.
    ch.refuse = true;
    m.play(sound("word"), 1, false);
    EXPECT_EQ(m.voices().busy(), 0);
}

// SDL_mixer on the dummy device: clips come from the voice folder, load
// once, loop until stopped; a missing clip is one log line and silence.
class Lines : public Logger {
public:
    void log(std::string_view l) override { lines.emplace_back(l); }
    std::vector<std::string> lines;
};

void writeWav(const std::filesystem::path& file, int frames) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(frames) * 2;
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(22050), u32(44100),
        u16(2), u16(16), out.write("data", 4), u32(bytes);
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i % 50) * 300));
}

TEST(SdlMixer, PlaysClipsFromTheVoiceFolder) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 512), 0) << Mix_GetError();
    Mix_AllocateChannels(VoiceTable::kVoices);
    const auto dir = std::filesystem::temp_directory_path() / ("mc_mixer_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "voice");
    writeWav(dir / "voice" / "snd_hum.wav", 22050);
    {
        Lines log;
        AssetDir assets(dir.string());
        MixChannels channels(true);
        MixClips clips(assets, log, true);
        Mixer m(channels, clips);
        const SoundDef hum = sound("snd_hum"), missing = sound("snd_missing");
        m.play(hum, 1, true);
        m.play(hum, 1, true);
        EXPECT_EQ(clips.loaded(), 1u);
        EXPECT_TRUE(Mix_Playing(0) && Mix_Playing(1));
        m.play(missing, 1, false);
        m.play(missing, 1, false);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("snd_missing is silent"), std::string::npos) << log.lines[0];
        m.endFrame();
        EXPECT_EQ(m.voices().busy(), 2);
        m.stop(hum);
        EXPECT_FALSE(Mix_Playing(0) || Mix_Playing(1));
        EXPECT_EQ(m.voices().busy(), 0);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mc::sdl
