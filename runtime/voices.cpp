/*
 * Hands out a fixed set of voices and decides which sound gives way when all are busy. It only
 * keeps the books: callers act on the voice and evicted sound returned, and report a voice's end
 * so that it can be reused.
 */
#include "runtime/voices.h"

namespace mc::rt {

VoiceTable::Start VoiceTable::start(int sound, int priority, bool loop) {
    Start s;
    int victim = -1;
    for (int i = 0; i < size(); ++i) {
        Voice& v = voices_[static_cast<size_t>(i)];
        if (!v.busy) {
            victim = i;
            break;
        }
        if (victim < 0) {
            victim = i;
            continue;
        }
        const Voice& w = voices_[static_cast<size_t>(victim)];
        // With priorities 5, 2, 2 started in that order, the second voice is picked: a new sound
        // of priority 2 takes it, one of priority 1 is dropped.
        if (v.priority < w.priority || (v.priority == w.priority && v.started < w.started)) victim = i;
    }
    if (victim < 0) return s;
    Voice& v = voices_[static_cast<size_t>(victim)];
    if (v.busy) {
        if (v.priority > priority) return s;  // dropped
        s.evicted = v.sound;
    }
    v = Voice{true, sound, priority, ++counter_, loop};
    s.voice = victim;
    return s;
}

std::vector<int> VoiceTable::stopSound(int sound) {
    std::vector<int> freed;
    for (int i = 0; i < size(); ++i) {
        Voice& v = voices_[static_cast<size_t>(i)];
        if (v.busy && v.sound == sound) {
            v.busy = false;
            freed.push_back(i);
        }
    }
    return freed;
}

void VoiceTable::stopAll() {
    for (auto& v : voices_) v.busy = false;
}

// Out-of-range numbers, such as the -1 of a dropped start, are ignored.
void VoiceTable::finished(int voice) {
    if (voice >= 0 && voice < size()) voices_[static_cast<size_t>(voice)].busy = false;
}

int VoiceTable::busy() const {
    int n = 0;
    for (const auto& v : voices_) n += v.busy;
    return n;
}

}  // namespace mc::rt
