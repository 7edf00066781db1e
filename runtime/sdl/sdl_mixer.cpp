/*
 * Passes channel calls on to SDL_mixer and caches loaded clips by sound name; with open_ false,
 * nothing here calls the mixer to play, halt or load.
 */
#include "runtime/sdl/sdl_mixer.h"

#include <SDL_mixer.h>

#include <filesystem>

namespace mc::sdl {

bool MixChannels::play(int channel, void* clip, bool loop) {
    // SDL_mixer takes -1 as loop without end and 0 as play once, and returns the channel used, or
    // -1 on failure.
    return open_ && Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip), loop ? -1 : 0) == channel;
}

void MixChannels::halt(int channel) {
    if (open_) Mix_HaltChannel(channel);
}

void MixChannels::haltAll() {
    if (open_) Mix_HaltChannel(-1);
}

bool MixChannels::playing(int channel) const { return open_ && Mix_Playing(channel) != 0; }

MixClips::~MixClips() {
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
}

size_t MixClips::loaded() const {
    size_t n = 0;
    for (const auto& [name, chunk] : chunks_) n += chunk != nullptr;
    return n;
}

void* MixClips::clip(const SoundDef& sound) {
    if (!open_) return nullptr;
    auto it = chunks_.find(sound.name);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto path = assets_.voice(sound.name)) {
        std::error_code ec;
        if (!std::filesystem::exists(*path, ec))
            log_.log("no voice clip " + *path + ": " + sound.name + " is silent");
        else if (!(chunk = Mix_LoadWAV(path->c_str())))
            log_.log("cannot play " + *path + " (" + Mix_GetError() + "): " + sound.name + " is silent");
    } else {
        log_.log("sound name " + sound.name + " is not a file name: silent");
    }
    // A null is stored as well, so a failed name is found by the lookup above next time, without
    // another load attempt or log line.
    return chunks_[sound.name] = chunk;
}

}  // namespace mc::sdl
