// The mixer's voice rule, kept apart from any back end: 32 voices; a new
// sound with all voices busy takes the voice of the lowest-priority playing
// sound (the oldest among equals) if that priority is not above its own,
// otherwise it is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mc::rt {

class VoiceTable {
public:
    static constexpr int kVoices = 32;
    struct Voice {
        bool busy = false;
        int sound = -1;  // the back end's sound id
        int priority = 0;
        uint64_t started = 0;  // start order, for "oldest"
        bool loop = false;
    };
    struct Start {
        int voice = -1;    // -1: dropped
        int evicted = -1;  // sound id whose voice was taken, or -1
    };

    explicit VoiceTable(int voices = kVoices) : voices_(static_cast<size_t>(voices)) {}
    Start start(int sound, int priority, bool loop);
    // Frees every voice playing the sound; returns the voices freed.
    std::vector<int> stopSound(int sound);
    void stopAll();
    void finished(int voice);  // a voice came to its end
    const Voice& voice(int v) const { return voices_[static_cast<size_t>(v)]; }
    int size() const { return static_cast<int>(voices_.size()); }
    int busy() const;

private:
    std::vector<Voice> voices_;
    uint64_t counter_ = 0;
};

}  // namespace mc::rt
