// The mixer's channels and clips on SDL_mixer.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Voice clips, each loaded the first time its sound plays and kept within a
// byte budget (past it the clip played least recently goes, never one that
// is playing); a sound without one logs a line once and stays silent. A
// clip file is read whole through readAssetFile, up to a size cap.
class MixClips final : public Clips {
public:
    static constexpr size_t kBudgetBytes = size_t{16} << 20;  // decoded: the longest song fits twice
    static constexpr size_t kMaxFileBytes = size_t{32} << 20;

    MixClips(const AssetDir& assets, Logger& log, bool open, size_t budgetBytes = kBudgetBytes)
        : assets_(assets), log_(log), open_(open), budget_(budgetBytes) {}
    ~MixClips() override;
    MixClips(const MixClips&) = delete;
    MixClips& operator=(const MixClips&) = delete;
    void* clip(const SoundDef& sound) override;
    size_t loaded() const;
    // Bytes of decoded sound kept.
    size_t bytes() const { return bytes_; }

private:
    struct Kept {
        Mix_Chunk* chunk = nullptr;  // nullptr: the sound is silent
        uint64_t used = 0;
    };
    Mix_Chunk* load(const SoundDef& sound);
    void trim(const Mix_Chunk* keep);

    const AssetDir& assets_;
    Logger& log_;
    bool open_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t plays_ = 0;
    std::unordered_map<std::string, Kept> chunks_;
};

}  // namespace mc::sdl
