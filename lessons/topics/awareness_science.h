// The general awareness and general science lessons: my self, seasons,
// transport, manners, habits, expressions, senses, body parts, fruits,
// vegetables, animals, living things. Every kind is a member of a shared
// talking type, of the shaking expression card or of the home button; the
// tables below are the members, one a lesson, and the screens are laid out
// from them.
#pragma once

#include <string>
#include <vector>

#include "kit/buttons.h"
#include "kit/shake.h"
#include "kit/talking.h"

namespace mc::topics {

using namespace mc::kit;

// The talking types' rows, apart from the class of the same name.
namespace params {
extern const TalkingParams TalkingPictureCard;           // a TalkingCard that is silent when its screen opens
extern const TalkingParams TalkingPicture;               // the same without the swell
extern const TalkingParams AutoTalkingTipCardAwareness;  // good manners and good habits
extern const TalkingParams AutoTalkingTipCardScience;    // five senses and body parts
extern const TalkingParams ShakingExpressionCard;
}  // namespace params

// An expression card: says its feeling by itself, and shakes sideways and
// says it again when released.
class ShakingExpressionCard : public TalkingItem {
public:
    explicit ShakingExpressionCard(const TalkingRow& row) : TalkingItem(row) {}
    void onCreate() override;
    void onStep() override;
    void onRelease() override;
    void fields(JsonObject& out) const override { motion_.fields(out); }
    const ShakeMotion& motion() const { return motion_; }

private:
    ShakeMotion motion_;
};

// A thing shown by a picture and a name card that say one sound; a kind is
// "" where the thing has none.
struct PairRow {
    std::string sound;
    std::string nameCard;
    std::string picture;
};

// A lesson's pairs and the members they make: the pictures of the lesson's
// picture type and the name cards, both in the order of the rows.
struct PairedMembers {
    std::vector<PairRow> rows;
    std::vector<TalkingRow> pictures;
    std::vector<TalkingRow> nameCards;
    const PairRow* bySound(const std::string& sound) const;
};

// My self and seasons.
const std::vector<TalkingRow>& myselfPictureCards();
const std::vector<TalkingRow>& myselfAndSeasonCards();  // the sentence cards, then the season names
const std::vector<TalkingRow>& seasonPictures();
// Transport, good manners and good habits.
const std::vector<TalkingRow>& tipCards();  // the manners cards, then the habits cards
const PairedMembers& vehicles();
// Expressions: the expression cards are the pictures.
const PairedMembers& feelings();
// Five senses and body parts.
const std::vector<TalkingRow>& sensesNarration();
const std::vector<ButtonRow>& senseIcons();
const PairedMembers& senses();
const PairedMembers& bodyParts();
// Fruits, vegetables, animals, living and non-living things.
const PairedMembers& fruits();
const PairedMembers& vegetables();
const PairedMembers& animals();
const PairedMembers& livingThings();

void registerAwarenessScienceKinds(KindRegistry& reg);

}  // namespace mc::topics
