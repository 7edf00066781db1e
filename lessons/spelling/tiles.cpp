#include "lessons/spelling/tiles.h"

#include <string>

#include "runtime/json.h"
#include "runtime/world.h"

namespace mc::spelling {

namespace tiles {
constinit const TileForm Letter{"letter", 0.4, true};
constinit const TileForm LetterAddSub{"letter, add/sub threshold", 0.5, true};
constinit const TileForm AddSub{"add/sub", 0.5, false};
}  // namespace tiles

void PopInWiggleTile::onCreate() {
    PopInSequencer::onCreate();
    speech_.reset();
    motion_ = WiggleMotion::countingForm(kSpeed);
}

void PopInWiggleTile::onStep() {
    PopInSequencer::onStep();
    if (speech_.due(*this)) world().play(row_.sound, kSpeechPriority, false);
    // A run pressed while the family still grows this tile waits until the
    // growth is done: both would move the two scales, the stretch keeping the
    // tile just short of its rest scale and the family waiting on it for good.
    if (shown()) motion_.step(xscale, yscale, wiggleRest());
}

void PopInWiggleTile::onPress() {
    if (motion_.startCounting()) world().play(row_.sound, kPressPriority, false);
}

void PopInWiggleTile::fields(JsonObject& out) const {
    PopInSequencer::fields(out);
    out.num("sound_played", speech_.sound_played);
    motion_.fields(out);
}

const std::vector<TileRow>& letterTiles() {
    static const std::vector<TileRow> rows = [] {
        std::vector<TileRow> out;
        for (char c = 'a'; c <= 'z'; ++c)
            out.push_back({std::string("obj_num_spelling_") + c, std::string("snd_alphabet_") + c, &popin::Buttons,
                           &tiles::Letter});
        return out;
    }();
    return rows;
}

void registerTiles(KindRegistry& reg, const std::vector<TileRow>& rows) { addPopInMembers<PopInWiggleTile>(reg, rows); }

}  // namespace mc::spelling
