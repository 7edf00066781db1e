// Letter, number and sign tiles of a pop-in family: each says its sound once
// as it grows past its threshold and, pressed while it is not wiggling,
// says it again and wiggles twice around its rest scale.
#pragma once

#include <string>
#include <vector>

#include "kit/popin.h"
#include "kit/wiggle.h"

namespace mc::spelling {

using namespace mc::kit;

// What a tile's form fixes: its speech threshold and the rest scale of its
// wiggle (the family's s, read every frame, or 1).
struct TileForm {
    const char* name;
    double threshold;
    bool familyRest;
};

namespace tiles {
extern const TileForm Letter;        // the letters of the number spellings
extern const TileForm LetterAddSub;  // obj_add_sub_1: the letters' rest, the add/sub threshold
extern const TileForm AddSub;        // the other number and sign tiles
}  // namespace tiles

struct TileRow {
    std::string kind;
    std::string sound;
    const PopInForm* form;  // the family
    const TileForm* tile;
};

class PopInWiggleTile : public PopInSequencer {
public:
    static constexpr int kSpeechPriority = 1;
    static constexpr int kPressPriority = 0;
    static constexpr double kSpeed = 0.01;

    explicit PopInWiggleTile(const TileRow& row) : PopInSequencer(*row.form), row_(row) {}
    void onCreate() override;
    void onStep() override;
    void onPress() override;
    void fields(JsonObject& out) const override;

    const WiggleMotion& motion() const { return motion_; }
    const std::string& sound() const { return row_.sound; }
    int soundPlayed() const { return speech_.sound_played; }
    // The scale the wiggle returns to this frame.
    double wiggleRest() const { return row_.tile->familyRest ? restScale() : 1.0; }

private:
    const TileRow& row_;
    PopInSpeech speech_{row_.tile->threshold};
    WiggleMotion motion_ = WiggleMotion::countingForm(kSpeed);
};

// obj_num_spelling_a to obj_num_spelling_z, in the obj_buttons family.
const std::vector<TileRow>& letterTiles();
void registerTiles(KindRegistry& reg, const std::vector<TileRow>& rows);

}  // namespace mc::spelling
