/*
 * Plays sounds through SDL_mixer and keeps their decoded clips in memory. Asking for a clip loads
 * it on first use, stamps it as the newest and then drops older clips while the total is over
 * budget; the pointer handed out is what a channel plays. With no device open, channel calls do
 * nothing and no clip is loaded.
 */
#include "runtime/sdl/sdl_mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/sdl/memory.h"

namespace mc::sdl {

bool MixChannels::play(int channel, void* clip, bool loop) {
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
    for (auto& [name, kept] : chunks_)
        if (kept.chunk) Mix_FreeChunk(kept.chunk);
}

size_t MixClips::loaded() const {
    size_t n = 0;
    for (const auto& [name, kept] : chunks_) n += kept.chunk != nullptr;
    return n;
}

// The cache owns the returned chunk. A later call may free it unless it is playing by then, so
// callers should not hold on to it.
void* MixClips::clip(const SoundDef& sound) {
    if (!open_) return nullptr;
    auto it = chunks_.find(sound.name);
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = load(sound);
        // A failed load is kept as nullptr too, so the file is not tried, or the failure logged,
        // again.
        it = chunks_.emplace(sound.name, Kept{chunk}).first;
        if (chunk) bytes_ += chunk->alen;
    }
    it->second.used = ++plays_;
    if (it->second.chunk) trim(it->second.chunk);
    return it->second.chunk;
}

Mix_Chunk* MixClips::load(const SoundDef& sound) {
    const auto path = assets_.voice(sound.name);
    if (!path) {
        log_.log("sound name " + sound.name + " is not a file name: silent");
        return nullptr;
    }
    std::vector<unsigned char> bytes;
    std::string why;
    switch (readAssetFile(*path, kMaxFileBytes, bytes, why)) {
        case AssetRead::Missing: log_.log("no voice clip " + *path + ": " + sound.name + " is silent"); return nullptr;
        case AssetRead::Refused:
            log_.log("cannot play " + *path + " (" + why + "): " + sound.name + " is silent");
            return nullptr;
        case AssetRead::Ok: break;
    }
    // SDL reads straight from bytes, which must outlive the load; the 1 below closes rw even when
    // decoding fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) log_.log("cannot play " + *path + " (" + Mix_GetError() + "): " + sound.name + " is silent");
    return chunk;
}

void MixClips::trim(const Mix_Chunk* keep) {
    if (bytes_ <= budget_) return;
    auto playing = [](const Mix_Chunk* c) {
        // Asking for -1 channels only returns their number. A channel can still name a chunk it
        // has finished, hence the check that it is playing.
        for (int ch = 0, n = Mix_AllocateChannels(-1); ch < n; ++ch)
            if (Mix_Playing(ch) && Mix_GetChunk(ch) == c) return true;
        return false;
    };
    std::vector<std::pair<uint64_t, std::string>> old;
    for (const auto& [name, kept] : chunks_)
        if (kept.chunk && kept.chunk != keep) old.emplace_back(kept.used, name);
    std::sort(old.begin(), old.end());
    const size_t before = bytes_;
    // With a budget of 16 MiB, clips of 7, 6 and a new one of 5 make 18: the 7, played longest
    // ago, goes and 11 remain. Were it playing, the 6 would go instead. The total stays over
    // budget if nothing else can go.
    for (const auto& [used, name] : old) {
        if (bytes_ <= budget_) break;
        auto it = chunks_.find(name);
        if (playing(it->second.chunk)) continue;
        bytes_ -= it->second.chunk->alen;
        Mix_FreeChunk(it->second.chunk);
        chunks_.erase(it);  // loaded again when it plays again
    }
    giveBackMemory(before - bytes_);
}

}  // namespace mc::sdl
