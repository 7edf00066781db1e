// Talking items: cards, labels and pictures that speak one sound by timer
// (DelayedSpeech), swell while pressed (PressSwell) and cut sounds on press,
// release and screen end. Every talking type is one parameter row; its
// members are rows of (kind, sound, group) bound to the one behaviour.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::kit {

using namespace mc::rt;

// What an item stops on press, on release or at screen end.
enum class Stop { Nothing, Own, All };

// The parameters of a talking type, or of one member group of it.
struct TalkingParams {
    const char* type;
    int entry = 0;         // frames from creation to the first speech; 0: none
    int replay = 0;        // frames from a release to the next speech; 0: none
    bool instant = false;  // speaks in the release handler itself, no timer
    int priority = 0;
    double swell = 0;  // added to both scales while pressed; 0: keeps its size
    Stop press = Stop::Nothing;
    Stop release = Stop::Nothing;
    Stop end = Stop::Nothing;
    std::optional<double> depth;  // drawing depth set when created; none: as placed

    bool pointer() const { return replay > 0 || instant; }
};

// The shared types, by member group.
namespace talking {
extern const TalkingParams AutoSpeakerPreWriting;
extern const TalkingParams AutoSpeakerTitle;   // sight words title, five senses narration
extern const TalkingParams AutoSpeakerPrompt;  // counting worksheet prompt
extern const TalkingParams TalkingCard;
extern const TalkingParams TalkingNameCard;         // word labels, phonics worksheet letters
extern const TalkingParams TalkingNameCardConcept;  // pre-maths concept word labels
extern const TalkingParams TalkingNameCardLoud;     // awareness and science name labels
extern const TalkingParams TalkingNameCardCapital;  // capital letter cards, drawn at depth -1
extern const TalkingParams AutoTalkingPicture;      // replay 10
extern const TalkingParams AutoTalkingPictureSlow;  // replay 20
extern const TalkingParams TapSpeakPicture;         // priority 1
extern const TalkingParams TapSpeakPictureQuiet;    // priority 0
extern const TalkingParams SpeakOnReleaseLabel;     // the numbers' parity labels, the sequence number cards
}  // namespace talking

// Press feedback by scale: the scale an item has when created is kept, the
// amount is added to both scales while it is pressed (a negative amount
// shrinks it), and the kept values come back exactly, so the size never
// drifts. Talking items use it; so can buttons that are no talking item.
struct PressSwell {
    double amount = 0;
    double dx = 1, dy = 1;  // the kept scale

    void keep(const Item& item) {
        dx = item.xscale;
        dy = item.yscale;
    }
    void press(Item& item) const {
        item.xscale += amount;
        item.yscale += amount;
    }
    void restore(Item& item) const {
        item.xscale = dx;
        item.yscale = dy;
    }
};

// One member: its kind, its sound and its type or group.
struct TalkingRow {
    std::string kind;
    std::string sound;
    const TalkingParams* params;
};

class TalkingItem : public Item {
public:
    TalkingItem(const TalkingParams& params, const std::string& sound) : p_(params), sound_(sound) {}
    explicit TalkingItem(const TalkingRow& row) : TalkingItem(*row.params, row.sound) {}

    void onCreate() override;
    void onTimer(int n) override;
    void onPress() override;
    void onRelease() override;
    void onPointerLeave() override;
    void onScreenEnd() override;
    // A swelling item shows the scale it keeps.
    void fields(JsonObject& out) const override;

    const TalkingParams& params() const { return p_; }
    const std::string& sound() const { return sound_; }

protected:
    void apply(Stop stop);
    void restore();
    void speak();

    const TalkingParams& p_;
    const std::string& sound_;
    PressSwell swell_{p_.swell};
};

// Drawn in front of the content around it; nothing else.
struct DepthRow {
    std::string kind;
    double depth;
};

class DepthSprite : public Item {
public:
    explicit DepthSprite(const DepthRow& row) : depth_(row.depth) {}
    void onCreate() override { depth = depth_; }

private:
    double depth_;
};

void registerTalking(KindRegistry& reg, const std::vector<TalkingRow>& rows);
void registerDepthSprites(KindRegistry& reg, const std::vector<DepthRow>& rows);

}  // namespace mc::kit
