// Sound playback on mixer channels under the voice rule: channel n is voice
// n of the VoiceTable, so the rule picks the channel a new sound takes. The
// channels and the clips sit behind small interfaces so the rule's glue can
// be tested without a sound device.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/platform.h"
#include "runtime/voices.h"

namespace mc::sdl {

using namespace mc::rt;

class Channels {
public:
    virtual ~Channels() = default;
    // Starts the clip on the channel (which is free); false if it would not start.
    virtual bool play(int channel, void* clip, bool loop) = 0;
    virtual void halt(int channel) = 0;
    virtual void haltAll() = 0;
    virtual bool playing(int channel) const = 0;
};

class Clips {
public:
    virtual ~Clips() = default;
    // The clip for a sound, loaded on first use; nullptr: it has none.
    virtual void* clip(const SoundDef& sound) = 0;
};

class Mixer final : public Audio {
public:
    Mixer(Channels& channels, Clips& clips) : channels_(channels), clips_(clips) {}
    void play(const SoundDef& sound, int priority, bool loop) override;
    void stop(const SoundDef& sound) override;
    void stopAll() override;
    // Frees the voices whose sound has come to its end.
    void endFrame() override;
    const VoiceTable& voices() const { return voices_; }
    // The sound a voice plays, or "".
    std::string_view soundOn(int voice) const;

private:
    int soundId(const SoundDef& s);

    Channels& channels_;
    Clips& clips_;
    VoiceTable voices_;
    std::unordered_map<std::string, int> ids_;
    std::vector<std::string> names_;
};

}  // namespace mc::sdl
