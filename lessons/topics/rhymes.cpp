#include "lessons/topics/rhymes.h"

#include "runtime/world.h"

namespace mc::topics {

void RhymeSongPlayer::onScreenStart() {
    World& w = world();
    if (const ScreenSound* r = row_.songs().find(w.screenName())) w.play(r->sound, row_.priority, true);
}

// Also on a screen the table does not list: nothing of the page plays on.
void RhymeSongPlayer::onScreenEnd() { world().stopAll(); }

namespace {
const std::string kNoSound;
}  // namespace

PageReplayButton::PageReplayButton(const ReplayRow& row) : TalkingItem(*row.params, kNoSound) {}

void PageReplayButton::onTimer(int n) {
    if (n == 0) world().requestRestart();
}

namespace rhymes {

const ScreenSounds& RhymeSongs() {
    static const ScreenSounds table({
        {"rm_rhymes_abc", "snd_abc_the_alphabet_song"},
        {"rm_rhymes_finger_family", "snd_finger_family_song"},
        {"rm_baa_baa", "snd_baa_baa_black_sheep"},
        {"rm_twinkle_twinkle", "snd_twinkle_twinkle_little_star"},
        {"rm_rhymes_jack_and_jill", "snd_jack_and_jill"},
    });
    return table;
}

const std::vector<SongPlayerRow>& players() {
    static const std::vector<SongPlayerRow> rows = {{"obj_rhymes_audio", &RhymeSongs, 1}};
    return rows;
}

const std::vector<ReplayRow>& replayButtons() {
    // A name card's press, release and leave: swell 0.3, 10 frames, all
    // sounds stopped on press and at screen end.
    static const std::vector<ReplayRow> rows = {{"obj_rhymes_reset", &talking::TalkingNameCard}};
    return rows;
}

const std::vector<std::string>& pagePictures() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> out;
        for (const auto& r : RhymeSongs().rows()) out.push_back("obj_" + r.name.substr(3) + "_picture");
        return out;
    }();
    return kinds;
}

}  // namespace rhymes

void registerRhymeKinds(KindRegistry& reg) {
    addMembers<RhymeSongPlayer>(reg, rhymes::players());
    addMembers<PageReplayButton>(reg, rhymes::replayButtons());
    registerPlainPictures(reg, rhymes::pagePictures());
}

}  // namespace mc::topics
