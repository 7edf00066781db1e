// The mixer's channels and clips on SDL_mixer.
#pragma once

#include <string>
#include <unordered_map>

#include "runtime/sdl/assets.h"
#include "runtime/sdl/mixer.h"

struct Mix_Chunk;

namespace mc::sdl {

using namespace mc::rt;

// Mixer channels on SDL_mixer; all silent when there is no sound device.
class MixChannels final : public Channels {
public:
    explicit MixChannels(bool open) : open_(open) {}
    bool play(int channel, void* clip, bool loop) override;
    void halt(int channel) override;
    void haltAll() override;
    bool playing(int channel) const override;

private:
    bool open_;
};

// Voice clips, each loaded the first time its sound plays and kept; a sound
// without one logs a line once and stays silent.
class MixClips final : public Clips {
public:
    MixClips(const AssetDir& assets, Logger& log, bool open) : assets_(assets), log_(log), open_(open) {}
    ~MixClips() override;
    MixClips(const MixClips&) = delete;
    MixClips& operator=(const MixClips&) = delete;
    void* clip(const SoundDef& sound) override;
    size_t loaded() const;

private:
    const AssetDir& assets_;
    Logger& log_;
    bool open_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace mc::sdl
