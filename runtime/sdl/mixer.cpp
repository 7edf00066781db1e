/*
 * Keeps the voice table and the mixer channels in step: the table picks the voice, and the channel
 * of the same number plays the clip. Whatever changes one side changes the other, since endFrame
 * takes a busy voice with a quiet channel as ended.
 */
#include "runtime/sdl/mixer.h"

namespace mc::sdl {

int Mixer::soundId(const SoundDef& s) {
    // Ids count up from 0 and index names_.
    auto [it, fresh] = ids_.try_emplace(s.name, static_cast<int>(names_.size()));
    if (fresh) names_.push_back(s.name);
    return it->second;
}

std::string_view Mixer::soundOn(int voice) const {
    if (voice < 0 || voice >= voices_.size() || !voices_.voice(voice).busy) return {};
    return names_[static_cast<size_t>(voices_.voice(voice).sound)];
}

void Mixer::play(const SoundDef& sound, int priority, bool loop) {
    void* clip = clips_.clip(sound);
    if (!clip) return;  // silent: the clip source has said so once
    // A voice whose clip ended since the last frame is free now, not later.
    endFrame();
    const VoiceTable::Start s = voices_.start(soundId(sound), priority, loop);
    if (s.voice < 0) return;
    // The evicted sound still runs on this channel, and Channels::play needs it free.
    if (s.evicted >= 0) channels_.halt(s.voice);
    if (!channels_.play(s.voice, clip, loop)) voices_.finished(s.voice);
}

void Mixer::stop(const SoundDef& sound) {
    auto it = ids_.find(sound.name);
    if (it == ids_.end()) return;
    for (int v : voices_.stopSound(it->second)) channels_.halt(v);
}

void Mixer::stopAll() {
    voices_.stopAll();
    channels_.haltAll();
}

void Mixer::endFrame() {
    for (int v = 0; v < voices_.size(); ++v)
        if (voices_.voice(v).busy && !channels_.playing(v)) voices_.finished(v);
}

}  // namespace mc::sdl
