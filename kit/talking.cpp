/*
 * Runs each talking item from its parameter row: creation may arm timer 0 for the first speech,
 * the press swells the item and cuts sounds, and the release restores the size, then speaks or
 * arms timer 0 again. Items hold references to their parameters and sound, so both have to outlive
 * them. Types with neither a replay nor the instant flag skip the pointer handlers, yet their
 * screen end still applies its stop.
 */
#include "kit/talking.h"

#include "runtime/json.h"
#include "runtime/world.h"

namespace mc::kit {

namespace talking {
// clang-format off
const TalkingParams AutoSpeakerPreWriting  {.type = "AutoSpeaker", .entry = 30, .priority = 0};
const TalkingParams AutoSpeakerTitle       {.type = "AutoSpeaker", .entry = 10, .priority = 1};
const TalkingParams AutoSpeakerPrompt      {.type = "AutoSpeaker", .entry = 10, .priority = 0};
// Traced: created at frame 0 it speaks at 8; released at frame 20, it cuts its own sound and
// speaks again at 30.
const TalkingParams TalkingCard            {.type = "TalkingCard", .entry = 8, .replay = 10, .priority = 1, .swell = 0.3,
                                            .press = Stop::Nothing, .release = Stop::Own, .end = Stop::Own};
const TalkingParams TalkingNameCard        {.type = "TalkingNameCard", .replay = 10, .priority = 0, .swell = 0.3,
                                            .press = Stop::All, .release = Stop::Nothing, .end = Stop::All};
const TalkingParams TalkingNameCardConcept {.type = "TalkingNameCard", .replay = 4, .priority = 0, .swell = 0.05,
                                            .press = Stop::All, .release = Stop::Nothing, .end = Stop::All};
const TalkingParams TalkingNameCardLoud    {.type = "TalkingNameCard", .replay = 10, .priority = 1, .swell = 0.3,
                                            .press = Stop::All, .release = Stop::Nothing, .end = Stop::All};
const TalkingParams TalkingNameCardCapital {.type = "TalkingNameCard", .replay = 10, .priority = 0, .swell = 0.3,
                                            .press = Stop::All, .release = Stop::Nothing, .end = Stop::All, .depth = -1.0};
const TalkingParams AutoTalkingPicture     {.type = "AutoTalkingPicture", .entry = 20, .replay = 10, .priority = 0,
                                            .press = Stop::All, .release = Stop::Nothing, .end = Stop::Own};
const TalkingParams AutoTalkingPictureSlow {.type = "AutoTalkingPicture", .entry = 20, .replay = 20, .priority = 0,
                                            .press = Stop::All, .release = Stop::Nothing, .end = Stop::Own};
const TalkingParams TapSpeakPicture        {.type = "TapSpeakPicture", .replay = 10, .priority = 1,
                                            .press = Stop::All, .release = Stop::Nothing, .end = Stop::Nothing};
const TalkingParams TapSpeakPictureQuiet   {.type = "TapSpeakPicture", .replay = 10, .priority = 0,
                                            .press = Stop::All, .release = Stop::Nothing, .end = Stop::Nothing};
const TalkingParams SpeakOnReleaseLabel    {.type = "SpeakOnReleaseLabel", .replay = 10, .priority = 1, .swell = 0.3,
                                            .press = Stop::Nothing, .release = Stop::All, .end = Stop::All};
// clang-format on
}  // namespace talking

void TalkingItem::onCreate() {
    // Tests whether a depth is given, not its value, so a row can also set depth 0.
    if (p_.depth) depth = *p_.depth;
    // Kept before a press adds to the scale; the kept pair is what restore() writes back.
    if (p_.swell != 0) swell_.keep(*this);
    if (p_.entry > 0) setTimer(0, p_.entry);
}

void TalkingItem::onTimer(int n) {
    if (n == 0) speak();
}

void TalkingItem::onPress() {
    if (!p_.pointer()) return;
    if (p_.swell != 0) swell_.press(*this);
    apply(p_.press);
}

void TalkingItem::onRelease() {
    if (!p_.pointer()) return;
    // Comes before speak(): an instant type whose release stops sounds would otherwise cut the
    // speech it had just started.
    apply(p_.release);
    restore();
    if (p_.instant)
        speak();
    else
        setTimer(0, p_.replay);
}

void TalkingItem::onPointerLeave() {
    // A pointer that slides off only gives the size back: no sound is cut and no speech is armed.
    if (p_.pointer()) restore();
}

void TalkingItem::onScreenEnd() { apply(p_.end); }

void TalkingItem::fields(JsonObject& out) const {
    if (p_.swell != 0) out.num("dx", swell_.dx).num("dy", swell_.dy);
}

void TalkingItem::apply(Stop stop) {
    switch (stop) {
        case Stop::Nothing: break;
        case Stop::Own: world().stop(sound_); break;
        case Stop::All: world().stopAll(); break;
    }
}

void TalkingItem::restore() {
    // A type without swell never called keep(), so dx and dy are still 1 and would overwrite the
    // scale the item was placed with.
    if (p_.swell != 0) swell_.restore(*this);
}

void TalkingItem::speak() { world().play(sound_, p_.priority, false); }

void registerTalking(KindRegistry& reg, const std::vector<TalkingRow>& rows) { addMembers<TalkingItem>(reg, rows); }

void registerDepthSprites(KindRegistry& reg, const std::vector<DepthRow>& rows) { addMembers<DepthSprite>(reg, rows); }

}  // namespace mc::kit
