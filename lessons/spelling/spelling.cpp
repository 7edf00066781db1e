/*
 * Feeds the spelling and the add and subtract screens: it builds the tables of kinds, sounds and
 * screens, and runs the two talkers that look their sound up by the name of the current screen.
 * One word list yields both the screen-to-sound table and the picture rows, so a reveal and its
 * picture say the same word. The tables are function-local statics, built at their first call and
 * shared by reference after that; registerSpellingKinds then passes the kind tables to the
 * registry.
 */
#include "lessons/spelling/spelling.h"

#include <utility>

#include "runtime/json.h"
#include "runtime/world.h"

namespace mc::spelling {

void PopInScreenSpeaker::onCreate() {
    PopInSequencer::onCreate();
    speech_.reset();
}

// The family's step runs first, so the speech is judged on this frame's growth, not the last
// one's.
void PopInScreenSpeaker::onStep() {
    PopInSequencer::onStep();
    // Marked as spoken even where the screen has no sound: it never tries again.
    if (!speech_.due(*this)) return;
    if (const std::string* sound = p_.sounds().find(world().screenName())) world().play(*sound, p_.priority, false);
}

void PopInScreenSpeaker::fields(JsonObject& out) const {
    PopInSequencer::fields(out);
    out.num("sound_played", speech_.sound_played);
}

namespace {
// Fills the base's sound argument, since onTimer below picks the sound by screen. Static storage
// keeps it alive for a base that holds a reference.
const std::string kNoSound;
}  // namespace

ScreenTalkingItem::ScreenTalkingItem(const ScreenTalkingRow& row) : TalkingItem(*row.params, kNoSound), row_(row) {}

// Replaces the base's timer without calling it. The screen is read when timer 0 fires, so one kind
// can say a different number on each screen; other timers are ignored.
void ScreenTalkingItem::onTimer(int n) {
    if (n != 0) return;
    if (const std::string* sound = row_.sounds().find(world().screenName())) world().play(*sound, p_.priority, false);
}

// clang-format off
const TalkingParams SpellingWordPicture   {.type = "SpellingWordPicture", .entry = 10, .replay = 10, .priority = 0,
                                           .press = Stop::All, .release = Stop::Nothing, .end = Stop::Nothing};
const TalkingParams SpellingNumberSpeaker {.type = "SpellingNumberSpeaker", .entry = 10, .replay = 10, .priority = 0};
// Holds the address of the table function, not the table, so constinit can fix it at compile time
// and the table is not built until that function is called.
constinit const PopInSpeakerParams SpellingWordReveal {"SpellingWordReveal", 0.5, 1, &spellingWordTable};
constinit const PopInSpeakerParams PopInNumberSpeaker {"PopInNumberSpeaker", 0.4, 1, &numberSpellingSounds};
// clang-format on

const std::vector<WordRow>& spellingWords() {
    static const std::vector<WordRow> rows = [] {
        struct Run {
            const char* screenPrefix;
            bool twoDigits;
            const char* picturePrefix;
            std::vector<const char*> words;
        };
        // A word's place in its list gives its screen number, so a word put in the middle moves
        // the later ones of that list to other screens.
        const std::vector<Run> runs = {
            {"rm_3_words_spellings_", true, "obj_3_words_", {"cry", "ear", "eat", "egg", "eye", "van", "zoo", "ant",
                                                             "bat", "car", "cat", "cup", "owl", "pen", "pot", "boy",
                                                             "bus", "jug", "hat", "dog", "fan", "fox", "sun", "toy"}},
            {"rm_4_words_spellings_",
             false,
             "obj_4_words_",
             {"bird", "boat", "book", "push", "rain", "ring", "star", "time", "ball", "tree", "girl", "hand", "bike",
              "fish", "oven", "king"}},
        };
        std::vector<WordRow> out;
        for (const Run& r : runs)
            for (size_t i = 0; i < r.words.size(); ++i) {
                std::string number = std::to_string(i + 1);
                // Only the first run pads: cry, at i = 0, becomes rm_3_words_spellings_01 and car,
                // at i = 9, stays 10, while bird gets rm_4_words_spellings_1.
                if (r.twoDigits && number.size() < 2) number.insert(number.begin(), '0');
                const std::string word = r.words[i];
                out.push_back({r.screenPrefix + number, "snd_" + word, r.picturePrefix + word, word});
            }
        return out;
    }();
    return rows;
}

const RoomTable<std::string>& spellingWordTable() {
    static const RoomTable<std::string> table = [] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& w : spellingWords()) out.emplace_back(w.screen, w.sound);
        return RoomTable<std::string>(std::move(out));
    }();
    return table;
}

const std::vector<TalkingRow>& spellingWordPictures() {
    static const std::vector<TalkingRow> rows = [] {
        std::vector<TalkingRow> out;
        for (const auto& w : spellingWords()) out.push_back({w.picture, w.sound, &SpellingWordPicture});
        return out;
    }();
    return rows;
}

const RoomTable<std::string>& numberSpellingSounds() {
    static const RoomTable<std::string> table = [] {
        std::vector<std::pair<std::string, std::string>> out;
        // The sound carries the plain number, unpadded: 7 gives snd_num_7. Both ends count, so
        // there are 100 rows.
        for (int n = 1; n <= 100; ++n) out.emplace_back(numberSpellingScreen(n), "snd_num_" + std::to_string(n));
        return RoomTable<std::string>(std::move(out));
    }();
    return table;
}

const std::vector<ScreenTalkingRow>& numberSpeakers() {
    static const std::vector<ScreenTalkingRow> rows = {
        {"obj_num_spelling_mask", &SpellingNumberSpeaker, &numberSpellingSounds}};
    return rows;
}

const std::vector<DepthRow>& numeralDigits() {
    static const std::vector<DepthRow> rows = [] {
        std::vector<DepthRow> out;
        for (int d = 0; d <= 9; ++d) out.push_back({"obj_num_spelling_digit_" + std::to_string(d), -1});
        return out;
    }();
    return rows;
}

const std::vector<PopInSpeakerRow>& popInSpeakers() {
    static const std::vector<PopInSpeakerRow> rows = {
        {"obj_spelling_mask_sound", &popin::Buttons, &SpellingWordReveal},
        {"obj_num_spelling_mask_sound", &popin::Buttons, &PopInNumberSpeaker},
    };
    return rows;
}

const std::vector<TileRow>& addSubTiles() {
    static const std::vector<TileRow> rows = [] {
        std::vector<TileRow> out;
        // Eleven number tiles, 0 to 10. Tile 1 shares the 0.5 threshold but wiggles around the
        // family's rest scale, where the others return to 1.
        for (int n = 0; n <= 10; ++n)
            out.push_back({"obj_add_sub_" + std::to_string(n), "snd_num_" + std::to_string(n), &popin::Addition,
                           n == 1 ? &tiles::LetterAddSub : &tiles::AddSub});
        // The kind names are spelled as the screens name them.
        const std::vector<std::pair<const char*, const char*>> signs = {
            {"obj_add_sub_plus", "snd_plus"},          {"obj_add_sub_minus", "snd_minus"},
            {"obj_add_sub_equel", "snd_is_equal_to"},  {"obj_add_sub_grater_than", "snd_grater_than"},
            {"obj_add_sub_less_than", "snd_les_than"},
        };
        for (const auto& [kind, sound] : signs) out.push_back({kind, sound, &popin::Addition, &tiles::AddSub});
        return out;
    }();
    return rows;
}

void registerSpellingKinds(KindRegistry& reg) {
    using namespace spelling;
    // The letter tiles come from tiles.cpp but are registered here with the rest. A new table of
    // kinds needs its own line in this list.
    registerPopInSequencers(reg);
    registerTiles(reg, letterTiles());
    registerTiles(reg, addSubTiles());
    addPopInMembers<PopInScreenSpeaker>(reg, popInSpeakers());
    registerTalking(reg, spellingWordPictures());
    addMembers<ScreenTalkingItem>(reg, numberSpeakers());
    registerDepthSprites(reg, numeralDigits());
}

}  // namespace mc::spelling
