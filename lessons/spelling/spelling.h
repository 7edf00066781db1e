// The spelling and pop-in tile lessons: the word spellings, the number
// spellings 1 to 100 and the add and subtract lesson. Their tiles and
// speakers grow in as one pop-in family a screen (popin.h, tiles.h); the
// word pictures and number speakers talk by DelayedSpeech.
#pragma once

#include <string>
#include <vector>

#include "kit/popin.h"
#include "kit/room_table.h"
#include "kit/talking.h"
#include "lessons/spelling/tiles.h"
#include "runtime/kinds.h"

namespace mc::spelling {

using namespace mc::kit;

// A family member that says the current screen's sound from its table once,
// as it grows past its threshold; nothing where the screen has no row.
struct PopInSpeakerParams {
    const char* type;
    double threshold;
    int priority;
    const RoomTable<std::string>& (*sounds)();
};

struct PopInSpeakerRow {
    std::string kind;
    const PopInForm* form;
    const PopInSpeakerParams* params;
};

class PopInScreenSpeaker : public PopInSequencer {
public:
    explicit PopInScreenSpeaker(const PopInSpeakerRow& row) : PopInSequencer(*row.form), p_(*row.params) {}
    void onCreate() override;
    void onStep() override;
    void fields(JsonObject& out) const override;
    int soundPlayed() const { return speech_.sound_played; }

private:
    const PopInSpeakerParams& p_;
    PopInSpeech speech_{p_.threshold};
};

// A talking item whose sound is the current screen's row of a table.
struct ScreenTalkingRow {
    std::string kind;
    const TalkingParams* params;
    const RoomTable<std::string>& (*sounds)();
};

class ScreenTalkingItem : public TalkingItem {
public:
    explicit ScreenTalkingItem(const ScreenTalkingRow& row);
    void onTimer(int n) override;

private:
    const ScreenTalkingRow& row_;
};

// Word spelling: one row a word screen, in screen order.
struct WordRow {
    std::string screen;
    std::string sound;
    std::string picture;  // the picture kind that says the same word
    std::string word;
};
const std::vector<WordRow>& spellingWords();
// The reveal's sound by screen (SpellingWordTable).
const RoomTable<std::string>& spellingWordTable();
extern const TalkingParams SpellingWordPicture;
const std::vector<TalkingRow>& spellingWordPictures();

// Number spellings: snd_num_N on rm_num_spellings_N, for 1 to 100.
const RoomTable<std::string>& numberSpellingSounds();
extern const TalkingParams SpellingNumberSpeaker;
const std::vector<ScreenTalkingRow>& numberSpeakers();
// The digits of the numeral that stands on the number speaker, in front of
// it: pictures with no behaviour, obj_num_spelling_digit_0 to _9.
const std::vector<DepthRow>& numeralDigits();

// The pop-in speakers of both lessons.
extern const PopInSpeakerParams SpellingWordReveal;
extern const PopInSpeakerParams PopInNumberSpeaker;
const std::vector<PopInSpeakerRow>& popInSpeakers();

// Add and subtract: the 16 number and sign tiles, in the obj_adition_animation
// family.
const std::vector<TileRow>& addSubTiles();

void registerSpellingKinds(KindRegistry& reg);

}  // namespace mc::spelling
