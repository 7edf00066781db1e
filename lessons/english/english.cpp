/*
 * Builds the tables that bind the English worksheet kinds to sounds and parameters, and adds the
 * behaviours that a plain talking item lacks. Many tables follow one rule, kind prefix + word
 * paired with snd_ + word, with exceptions listed by kind. Each table is a static inside its
 * function, built on the first call and unchanged after, so references into its rows stay valid.
 * registerEnglishKinds() hands them to the registry, the plain ones as TalkingItem and the others
 * with their own class. Timed speech starts from timer 0; the phonics word card chains two more
 * timers from it.
 */
#include "lessons/english/english.h"

#include <initializer_list>
#include <map>

#include "runtime/world.h"

namespace mc::english {

namespace params {
// clang-format off
const TalkingParams WordPicture          {.type = "WordPicture", .replay = 10, .priority = 0,
                                          .press = Stop::All, .release = Stop::Nothing, .end = Stop::All};
// The two announcers differ in priority alone; letterAnnouncers() gives this one to the letter a.
const TalkingParams LetterAnnouncerFirst {.type = "LetterAnnouncer", .entry = 10, .priority = 1, .end = Stop::Own};
const TalkingParams LetterAnnouncer      {.type = "LetterAnnouncer", .entry = 10, .priority = 0, .end = Stop::Own};
// The release cuts the card's own sound because a pending replay can fire while the card is held.
// Traced: released at frame 0 and pressed at 5, it still speaks at 10; released at 12, that speech
// is cut and the next comes at 22.
const TalkingParams PhonicsLetterCard    {.type = "PhonicsLetterCard", .replay = 10, .priority = 1, .swell = 0.3,
                                          .press = Stop::All, .release = Stop::Own, .end = Stop::Own};
const TalkingParams PhonicsWordCard      {.type = "PhonicsWordCard", .entry = 8, .replay = 10, .priority = 0, .swell = 0.3,
                                          .press = Stop::All, .release = Stop::Nothing, .end = Stop::All};
const TalkingParams InstantWordPicture   {.type = "InstantWordPicture", .instant = true, .priority = 0,
                                          .press = Stop::All, .release = Stop::Nothing, .end = Stop::Own};
const TalkingParams InstantWordPictureStopsAll {.type = "InstantWordPicture", .instant = true, .priority = 0,
                                          .press = Stop::All, .release = Stop::Nothing, .end = Stop::All};
const TalkingParams FloatingLetter       {.type = "FloatingLetter", .entry = 10, .replay = 10, .priority = 0,
                                          .press = Stop::All, .release = Stop::Nothing, .end = Stop::Nothing};
// For the three articles the replay is the gap between article and noun: 10 frames after a, 16
// after an, 20 after the.
const TalkingParams ArticleCardA         {.type = "ArticleCard", .replay = 10, .priority = 0, .swell = 0.3,
                                          .press = Stop::All, .release = Stop::Nothing, .end = Stop::Own};
const TalkingParams ArticleCardAn        {.type = "ArticleCard", .replay = 16, .priority = 0, .swell = 0.3,
                                          .press = Stop::All, .release = Stop::Nothing, .end = Stop::Own};
const TalkingParams ArticleCardThe       {.type = "ArticleCard", .replay = 20, .priority = 0, .swell = 0.3,
                                          .press = Stop::All, .release = Stop::Nothing, .end = Stop::Own};
// Equal to ArticleCardA except at the screen end, where it stops nothing; articleCards() gives it
// to obj_article_book only.
const TalkingParams ArticleCardKeepsNoun {.type = "ArticleCard", .replay = 10, .priority = 0, .swell = 0.3,
                                          .press = Stop::All, .release = Stop::Nothing, .end = Stop::Nothing};
// clang-format on
}  // namespace params

// ---- behaviours ------------------------------------------------------------

PhonicsWordCard::PhonicsWordCard(const PhonicsWordRow& row)
    : TalkingItem(params::PhonicsWordCard, row.wordSound), row_(row) {}

// Replaces TalkingItem's single speech with a chain, which creation and release both start from
// the letter. For obj_phonics_name_apple: snd_alphabet_a, then snd_for after kForDelay, then
// snd_apple after a further kWordDelay.
void PhonicsWordCard::onTimer(int n) {
    // Each part starts on its own frame, whether or not the one before ended.
    switch (n) {
        case 0:
            world().play(row_.letterSound, p_.priority, false);
            setTimer(1, kForDelay);
            break;
        case 1:
            world().play("snd_for", p_.priority, false);
            setTimer(2, kWordDelay);
            break;
        case 2: world().play(row_.wordSound, p_.priority, false); break;
        default: break;
    }
}

// Unlike the base handler, it reads neither the release stop nor the instant flag: the press has
// cut the sounds, the article starts at once, and timer 0 brings the noun later. For
// obj_articles_apple, snd_an plays in this call and snd_apple 16 frames on.
void ArticleCard::onRelease() {
    restore();
    world().play(row_.article, p_.priority, false);
    setTimer(0, p_.replay);
}

void FloatingLetter::onCreate() {
    // Whatever the bubble's scale was.
    xscale = yscale = kScale;
    // Comes last, so that a swell given to this kind would keep kScale as the size to return to.
    // The call also arms the entry timer; without it the letter would stay silent until touched.
    TalkingItem::onCreate();
}

void FloatingLetter::onStep() { kBob.step(*this, world().micros()); }

// The position is copied before the destroy call, so the letter is placed where the bubble was.
// The bubble for b, obj_vc_b, leaves obj_v_c_alpha_b, which then speaks its letter 10 frames after
// it appears.
void LetterBubble::onRelease() {
    const double bx = x, by = y;
    World& w = world();
    w.destroy(*this);
    w.play("snd_blast", 0, false);
    w.create(row_.letterKind, bx, by, 0);
}

void WiggleWordCard::onRelease() {
    // startCounting() refuses while a run is going, so a tap in mid-wiggle neither restarts the
    // motion nor repeats the sound.
    if (motion_.startCounting()) world().play(row_.sound, kPriority, false);
}

// The rest scale is the constant 1, not the card's placed scale, so each finished run leaves both
// scales at 1.
void WiggleWordCard::onStep() { motion_.step(xscale, yscale, 1.0); }

// ---- member tables -----------------------------------------------------------

namespace {

// Read when the letter tables are first built, so those functions must not be called before this
// file's globals are set up.
const std::string kLetters = "abcdefghijklmnopqrstuvwxyz";

// The std::string comes first because a literal plus a char would be pointer arithmetic, not text.
std::string alphabetSound(char letter) { return std::string("snd_alphabet_") + letter; }

using Exceptions = std::map<std::string, std::string>;

// The rule "a kind ending in a word says snd_ + word", unless listed.
std::string wordSound(const std::string& kind, const char* word, const Exceptions& exceptions) {
    // Looked up by the whole kind, so a word that is odd in two tables needs an entry in each, as
    // kittle does.
    auto ex = exceptions.find(kind);
    return ex != exceptions.end() ? ex->second : std::string("snd_") + word;
}

// The rule for a whole table: kind prefix + word.
std::vector<TalkingRow> byRule(const std::string& kindPrefix, std::initializer_list<const char*> words,
                               const TalkingParams& params, const Exceptions& exceptions = {}) {
    std::vector<TalkingRow> rows;
    for (const char* w : words) {
        const std::string kind = kindPrefix + w;
        // The row keeps the address of params, so callers must pass one that lives as long as the
        // table, such as the namespace-scope constants.
        rows.push_back({kind, wordSound(kind, w, exceptions), &params});
    }
    return rows;
}

// Three words a letter, a to z.
using LetterWords = std::vector<std::pair<char, std::vector<const char*>>>;

// The spelling goes into the kind name as well as the sound name, so changing a word here would
// rename its kind; an odd sound belongs in the exceptions of abcWordPictures() instead.
const LetterWords& abcWords() {
    static const LetterWords w = {
        {'a', {"apple", "ant", "alarm"}},
        {'b', {"ball", "bat", "bus"}},
        {'c', {"cat", "cup", "car"}},
        {'d', {"dog", "drum", "duck"}},
        {'e', {"elephant", "eraser", "egg"}},
        {'f', {"frog", "fan", "fish"}},
        {'g', {"goat", "grass", "guitar"}},
        {'h', {"house", "hat", "hen"}},
        {'i', {"ice_cream", "igloo", "ink"}},
        {'j', {"jelly_fish", "jelly", "juice"}},
        {'k', {"kangaroo", "kite", "kittle"}},
        {'l', {"lion", "lamp", "lollipop"}},
        {'m', {"mango", "milk", "monkey"}},
        {'n', {"nest", "net", "notebook"}},
        {'o', {"orange", "oven", "owl"}},
        {'p', {"parrot", "pen", "pot"}},
        {'q', {"queen", "question_mark", "quill"}},
        {'r', {"rabbit", "ring", "rose"}},
        {'s', {"strawberry", "sun", "sunflower"}},
        {'t', {"truck", "tiger", "tree"}},
        {'u', {"umbrella", "unicycle", "utensil"}},
        {'v', {"violin", "van", "vegetables"}},
        {'w', {"watch", "wheel", "window"}},
        {'x', {"xylophone", "xmas_tree", "xray"}},
        {'y', {"yarn", "yacht", "yoyo"}},
        {'z', {"zebra", "zipper", "zoo"}},
    };
    return w;
}

// Not shared with abcWords(): the order differs for some letters, and so do spellings that end up
// in kinds, jellyfish for jelly_fish and ovan for oven.
const LetterWords& phonicsWords() {
    static const LetterWords w = {
        {'a', {"alarm", "ant", "apple"}},
        {'b', {"bat", "bus", "ball"}},
        {'c', {"car", "cup", "cat"}},
        {'d', {"drum", "dog", "duck"}},
        {'e', {"elephant", "eraser", "egg"}},
        {'f', {"fan", "frog", "fish"}},
        {'g', {"goat", "grass", "guitar"}},
        {'h', {"hat", "hen", "house"}},
        {'i', {"ice_cream", "igloo", "ink"}},
        {'j', {"jelly", "jellyfish", "juice"}},
        {'k', {"kangaroo", "kite", "kittle"}},
        {'l', {"lamp", "lion", "lollipop"}},
        {'m', {"mango", "milk", "monkey"}},
        {'n', {"nest", "net", "notebook"}},
        {'o', {"orange", "ovan", "owl"}},
        {'p', {"pen", "parrot", "pot"}},
        {'q', {"queen", "question_mark", "quill"}},
        {'r', {"rabbit", "ring", "rose"}},
        {'s', {"strawberry", "sun", "sunflower"}},
        {'t', {"truck", "tiger", "tree"}},
        {'u', {"umbrella", "unicycle", "utensil"}},
        {'v', {"van", "vegetables", "violin"}},
        {'w', {"watch", "wheel", "window"}},
        {'x', {"xylophone", "xmas_tree", "xray"}},
        {'y', {"yacht", "yarn", "yoyo"}},
        {'z', {"zebra", "zipper", "zoo"}},
    };
    return w;
}

// One row a letter, a to z: the prefix obj_abc_ gives obj_abc_c with snd_alphabet_c. The order
// matters to letterAnnouncers(), which changes the front row.
std::vector<TalkingRow> perLetter(const std::string& kindPrefix, const TalkingParams& params) {
    std::vector<TalkingRow> rows;
    for (char c : kLetters) rows.push_back({kindPrefix + c, alphabetSound(c), &params});
    return rows;
}

}  // namespace

const std::vector<TalkingRow>& preWritingStrokes() {
    static const std::vector<TalkingRow> rows =
        byRule("obj_",
               {"standing_line", "sleeping_line", "left_slanting_line", "right_slanting_line", "down_curve",
                "left_curve", "right_curve", "up_curve"},
               talking::AutoSpeakerPreWriting);
    return rows;
}

const std::vector<DepthRow>& preWritingLabels() {
    static const std::vector<DepthRow> rows = {{"obj_standing_line_name", -50}};
    return rows;
}

const std::vector<TalkingRow>& abcLetterCards() {
    static const std::vector<TalkingRow> rows = perLetter("obj_abc_", talking::TalkingCard);
    return rows;
}

const std::vector<TalkingRow>& abcWordPictures() {
    static const std::vector<TalkingRow> rows = [] {
        // Sounds whose names the rule would miss: obj_k_for_kittle would ask for snd_kittle, but
        // gets snd_kettle.
        static const Exceptions exceptions = {
            {"obj_j_for_jelly_fish", "snd_Jellyfish"},
            {"obj_k_for_kittle", "snd_kettle"},
            {"obj_u_for_utensil", "snd_utensils"},
            {"obj_x_for_xmas_tree", "snd_x_mass_tree"},
        };
        std::vector<TalkingRow> out;
        for (const auto& [letter, words] : abcWords())
            for (const char* w : words) {
                const std::string kind = std::string("obj_") + letter + "_for_" + w;
                out.push_back({kind, wordSound(kind, w, exceptions), &params::WordPicture});
            }
        return out;
    }();
    return rows;
}

const std::vector<TalkingRow>& actionWordPictures() {
    static const std::vector<TalkingRow> rows =
        byRule("obj_action_words_",
               {"clapping", "climbing", "cycling", "flying", "jumping", "reading", "running", "sleeping", "walking"},
               talking::AutoTalkingPicture);
    return rows;
}

const std::vector<TalkingRow>& letterAnnouncers() {
    static const std::vector<TalkingRow> rows = [] {
        std::vector<TalkingRow> out = perLetter("obj_alphabet_", params::LetterAnnouncer);
        // The vector follows kLetters, so its front is the row for a; the change is made before
        // the table becomes const.
        out.front().params = &params::LetterAnnouncerFirst;  // obj_alphabet_a speaks at priority 1
        return out;
    }();
    return rows;
}

const std::vector<TalkingRow>& phonicsLetterCards() {
    static const std::vector<TalkingRow> rows = perLetter("obj_phonics_", params::PhonicsLetterCard);
    return rows;
}

// The letter is not part of the kind here, unlike in abcWordPictures(), so a word may stand under
// one letter only; twice would give two rows for one kind.
const std::vector<PhonicsWordRow>& phonicsWordCards() {
    static const std::vector<PhonicsWordRow> rows = [] {
        static const Exceptions exceptions = {
            {"obj_phonics_name_jellyfish", "snd_Jellyfish"},
            {"obj_phonics_name_kittle", "snd_kettle"},
            {"obj_phonics_name_ovan", "snd_oven"},
            {"obj_phonics_name_utensil", "snd_utensils"},
            {"obj_phonics_name_xmas_tree", "snd_x_mass_tree"},
        };
        std::vector<PhonicsWordRow> out;
        for (const auto& [letter, words] : phonicsWords())
            for (const char* w : words) {
                const std::string kind = std::string("obj_phonics_name_") + w;
                out.push_back({kind, alphabetSound(letter), wordSound(kind, w, exceptions)});
            }
        return out;
    }();
    return rows;
}

// Both names are built from the same letter; the second must match a kind in floatingLetters(), as
// it is what the popped bubble creates.
const std::vector<BubbleRow>& letterBubbles() {
    static const std::vector<BubbleRow> rows = [] {
        std::vector<BubbleRow> out;
        for (char c : kLetters) out.push_back({std::string("obj_vc_") + c, std::string("obj_v_c_alpha_") + c});
        return out;
    }();
    return rows;
}

const std::vector<TalkingRow>& floatingLetters() {
    static const std::vector<TalkingRow> rows = perLetter("obj_v_c_alpha_", params::FloatingLetter);
    return rows;
}

const std::vector<ArticleRow>& articleCards() {
    static const std::vector<ArticleRow> rows = [] {
        struct Group {
            const char* kindPrefix;
            const char* article;
            const TalkingParams* params;
            std::vector<const char*> nouns;
        };
        const std::vector<Group> groups = {
            {"obj_article_",
             "snd_a",
             &params::ArticleCardA,
             {"house", "truck", "bat", "book", "car", "chair", "clock", "dog", "frog"}},
            {"obj_articles_",
             "snd_an",
             &params::ArticleCardAn,
             {"apple", "eagle", "egg", "elephant", "eraser", "ice_cream", "orange", "ostrich", "umbrella"}},
            {"obj_articles_", "snd_the", &params::ArticleCardThe, {"king", "moon", "rain", "sky", "sun", "water"}},
        };
        std::vector<ArticleRow> out;
        for (const auto& g : groups)
            for (const char* noun : g.nouns) {
                const std::string kind = g.kindPrefix + std::string(noun);
                // The book's noun is not cut at the screen end.
                const TalkingParams* p = kind == "obj_article_book" ? &params::ArticleCardKeepsNoun : g.params;
                out.push_back({kind, g.article, std::string("snd_") + noun, p});
            }
        return out;
    }();
    return rows;
}

// The picture kind long and the word-card kind TALL both say snd_tall, hence the exception here.
const std::vector<TalkingRow>& oppositePictures() {
    static const std::vector<TalkingRow> rows = [] {
        auto out = byRule(
            "obj_oppo_", {"back",  "fornt", "balance", "fall", "behind",    "in_front_of", "big",       "small",
                          "clean", "dirty", "close",   "open", "dark",      "light",       "different", "same",
                          "dry",   "wet",   "empty",   "full", "energetic", "tired",       "entrance",  "exit",
                          "fast",  "slow",  "happy",   "sad",  "healthy",   "unhealthy",   "long",      "short",
                          "old",   "young", "pull",    "push", "sit",       "stand"},
            params::InstantWordPicture,
            {{"obj_oppo_fornt", "snd_front"}, {"obj_oppo_unhealthy", "snd_un_healthy"}, {"obj_oppo_long", "snd_tall"}});
        // byRule() gives the whole table one parameter set, so the row that stops all sounds at
        // the screen end is repointed afterwards.
        for (auto& r : out)
            if (r.kind == "obj_oppo_long") r.params = &params::InstantWordPictureStopsAll;
        return out;
    }();
    return rows;
}

// The kind keeps the listed case while the sound is lower-cased: IN_FRONT_OF gives
// obj_oppo_name_IN_FRONT_OF and snd_in_front_of.
const std::vector<TalkingRow>& oppositeWordCards() {
    static const std::vector<TalkingRow> rows = [] {
        const std::vector<const char*> names = {
            "BACK",  "FRONT", "BALANCE", "FALL", "BEHIND",    "IN_FRONT_OF", "BIG",       "SMALL",
            "clean", "dirty", "CLOSE",   "OPEN", "dark",      "light",       "DIFFERENT", "SAME",
            "dry",   "wet",   "empty",   "full", "ENERGETIC", "TIRED",       "ENTRANCE",  "EXIT",
            "FAST",  "SLOW",  "happy",   "sad",  "HEALTHY",   "UNHEALTHY",   "TALL",      "SHORT",
            "OLD",   "YOUNG", "PULL",    "PUSH", "SIT",       "STAND"};
        std::vector<TalkingRow> out;
        for (const char* n : names) {
            std::string word = n;
            for (char& ch : word)
                if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
            // Compared after lower-casing, so the listed UNHEALTHY matches and says
            // snd_un_healthy, as the picture does.
            if (word == "unhealthy") word = "un_healthy";
            out.push_back({std::string("obj_oppo_name_") + n, "snd_" + word, &talking::TalkingNameCard});
        }
        return out;
    }();
    return rows;
}

namespace {
// Feeds both the pictures and the word cards, so a word added here needs both kinds. The array
// behind a list declared at namespace scope lives as long as the list.
const std::initializer_list<const char*> kRhymingWords = {
    "nose", "rose", "bed", "red", "hot",  "dot", "mouse", "house", "hut", "nut", "fox",
    "box",  "mat",  "hat", "dog", "frog", "van", "can",   "pin",   "bin", "man", "fan",
    "cat",  "bat",  "den", "men", "star", "car", "juice", "goose", "pen", "hen"};
}  // namespace

const std::vector<TalkingRow>& rhymingPictures() {
    static const std::vector<TalkingRow> rows = byRule("obj_rhyming_words_", kRhymingWords, talking::TapSpeakPicture);
    return rows;
}

const std::vector<TalkingRow>& rhymingWordCards() {
    static const std::vector<TalkingRow> rows =
        byRule("obj_rhyming_words_name_", kRhymingWords, talking::TalkingNameCard);
    return rows;
}

const std::vector<TalkingRow>& sightWordsTitle() {
    static const std::vector<TalkingRow> rows = {
        {"obj_sight_words_name", "snd_sight_words", &talking::AutoSpeakerTitle}};
    return rows;
}

const std::vector<WiggleWordRow>& sightWordCards() {
    static const std::vector<WiggleWordRow> rows = [] {
        std::vector<WiggleWordRow> out;
        for (const char* w : {"these", "they", "those", "we", "what", "when", "where", "who", "whose", "do", "i", "has",
                              "have", "how", "many"}) {
            const std::string word = w;
            // The word i is the letter's name.
            out.push_back({"obj_sight_words_" + word, word == "i" ? "snd_alphabet_i" : "snd_" + word});
        }
        return out;
    }();
    return rows;
}

void registerEnglishKinds(KindRegistry& reg) {
    using namespace english;
    // Each of these tables holds TalkingRow and needs no more than TalkingItem; a table whose
    // kinds have a class of their own is added below.
    for (const auto* table : {&preWritingStrokes(), &abcLetterCards(), &abcWordPictures(), &actionWordPictures(),
                              &letterAnnouncers(), &phonicsLetterCards(), &oppositePictures(), &oppositeWordCards(),
                              &rhymingPictures(), &rhymingWordCards(), &sightWordsTitle()})
        registerTalking(reg, *table);
    registerDepthSprites(reg, preWritingLabels());
    addMembers<PhonicsWordCard>(reg, phonicsWordCards());
    // TalkingRow entries like those above, but registered with their own class; in the loop they
    // would become plain TalkingItems without the fixed scale and the bob.
    addMembers<FloatingLetter>(reg, floatingLetters());
    addMembers<LetterBubble>(reg, letterBubbles());
    addMembers<ArticleCard>(reg, articleCards());
    addMembers<WiggleWordCard>(reg, sightWordCards());
}

}  // namespace mc::english
