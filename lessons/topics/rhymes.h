// The rhyme pages: a player that starts the page's song, looping, when the
// page opens, and a replay button that starts the whole page again.
#pragma once

#include <string>
#include <vector>

#include "kit/talking.h"
#include "lessons/topics/numbers.h"

namespace mc::topics {

using namespace mc::kit;

struct SongPlayerRow {
    std::string kind;
    const ScreenSounds& (*songs)();
    int priority;
};

class RhymeSongPlayer : public Item {
public:
    explicit RhymeSongPlayer(const SongPlayerRow& row) : row_(row) {}
    void onScreenStart() override;
    void onScreenEnd() override;

private:
    const SongPlayerRow& row_;
};

// Pressed, released and left like a name card; its timer restarts the
// current screen instead of speaking.
struct ReplayRow {
    std::string kind;
    const TalkingParams* params;
};

class PageReplayButton : public TalkingItem {
public:
    explicit PageReplayButton(const ReplayRow& row);
    void onTimer(int n) override;
};

namespace rhymes {
const ScreenSounds& RhymeSongs();
const std::vector<SongPlayerRow>& players();    // obj_rhymes_audio
const std::vector<ReplayRow>& replayButtons();  // obj_rhymes_reset
// The picture of each page, by the page's order in RhymeSongs.
const std::vector<std::string>& pagePictures();
}  // namespace rhymes

void registerRhymeKinds(KindRegistry& reg);

}  // namespace mc::topics
