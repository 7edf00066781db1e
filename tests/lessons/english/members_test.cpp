// The member tables of the English lessons and the shared talking groups,
// checked against the lesson data written out here word by word: every
// kind, its sound, its group's delays, priority, swell and stops.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lessons/english/english.h"

namespace mc::test {

using namespace mc::english;
using namespace mc::english::params;
namespace {

// What a talking group does, as the lessons give it.
struct Want {
    // Both delays count frames, entry from the moment the item appears and replay from its
    // release. kFloatingLetter's {10, 10} is what motion_test.cpp hears: a bubble popped in frame
    // 3 is followed by its letter's sound in frame 13, and a letter released in frame 21 speaks in
    // frame 31. An entry of 0 stands for a card that waits for a touch before it speaks.
    int entry, replay;
    bool instant;
    int priority;
    double swell;
    // What is silenced at a press, at a release and when the item's time on screen ends. The rows
    // below fill Want by position, so a field added or moved here shifts the meaning of every row.
    Stop press, release, end;
};

// Compares one group with its row. The checks are EXPECTs, so one run reports every field that
// differs, and `what` names the card in the message. The return for groups without pointer input
// comes before all three stop comparisons, end included, so for AutoSpeakers and announcers the
// last three columns of a row are not compared.
void expectParams(const TalkingParams& p, const Want& w, const std::string& what) {
    EXPECT_EQ(p.entry, w.entry) << what << ": entry delay";
    EXPECT_EQ(p.replay, w.replay) << what << ": replay delay";
    EXPECT_EQ(p.instant, w.instant) << what << ": speaks on release";
    EXPECT_EQ(p.priority, w.priority) << what << ": priority";
    // Compared bit for bit, which works for a swell stored as the same literal, such as 0.3. A
    // swell reached by arithmetic could differ in its last bit and would need EXPECT_NEAR.
    EXPECT_EQ(p.swell, w.swell) << what << ": swell";
    if (!p.pointer()) return;  // no pointer input: no press or release stop
    EXPECT_EQ(p.press, w.press) << what << ": press stop";
    EXPECT_EQ(p.release, w.release) << what << ": release stop";
    EXPECT_EQ(p.end, w.end) << what << ": end stop";
}

// One-letter names keep the rows below in columns. A in the press column is what appears as
// "stop_all" in the frame of a press in motion_test.cpp.
constexpr Stop N = Stop::Nothing, O = Stop::Own, A = Stop::All;

// clang-format off
const Want kAutoSpeakerPreWriting {30, 0,  false, 0, 0,    N, N, N};
// Differs from the prompt row only in priority. In motion_test.cpp the sight-words title is heard
// as "10 play snd_sight_words 1": the entry delay of 10 gives the frame, and the last number
// agrees with the priority of 1.
const Want kAutoSpeakerTitle      {10, 0,  false, 1, 0,    N, N, N};
const Want kAutoSpeakerPrompt     {10, 0,  false, 0, 0,    N, N, N};
// Speaks unasked 8 frames after it appears, and again 10 frames after a release. A press stops
// nothing here, unlike the name cards below, where a press stops every sound.
const Want kTalkingCard           {8,  10, false, 1, 0.3,  N, O, O};
// Shared by four checks: the plain and the capital name cards, the opposite word cards and the
// rhyming word cards. Changing a number here changes what all of them demand.
const Want kTalkingNameCard       {0,  10, false, 0, 0.3,  A, N, A};
const Want kNameCardConcept       {0,  4,  false, 0, 0.05, A, N, A};
const Want kNameCardLoud          {0,  10, false, 1, 0.3,  A, N, A};
const Want kAutoTalkingPicture    {20, 10, false, 0, 0,    A, N, O};
const Want kAutoTalkingSlow       {20, 20, false, 0, 0,    A, N, O};
const Want kTapSpeakPicture       {0,  10, false, 1, 0,    A, N, N};
const Want kTapSpeakQuiet         {0,  10, false, 0, 0,    A, N, N};
const Want kWordPicture           {0,  10, false, 0, 0,    A, N, A};
// The announcer of the letter a has priority 1 and the other 25 have 0, so the tracing test picks
// between this row and the next by index.
const Want kAnnouncerA            {10, 0,  false, 1, 0,    N, N, O};
const Want kAnnouncer             {10, 0,  false, 0, 0,    N, N, O};
const Want kPhonicsLetterCard     {0,  10, false, 1, 0.3,  A, O, O};
const Want kPhonicsWordCard       {8,  10, false, 0, 0.3,  A, N, A};
const Want kFloatingLetter        {10, 10, false, 0, 0,    A, N, N};
// With instant set there is no wait to count, so both delays are 0 and the sound belongs to the
// release itself.
const Want kInstantPicture        {0,  0,  true,  0, 0,    A, N, O};
// Same as kInstantPicture but for its end stop, All in place of Own. A single picture,
// obj_oppo_long, is held to it.
const Want kInstantPictureLong    {0,  0,  true,  0, 0,    A, N, A};
// clang-format on

TEST(SharedGroups, EachGroupHasItsDelaysPriorityAndStops) {
    // Pairs the address of each shared group with a copy of its row, so the lesson's own objects
    // are compared. The capital cards reuse kTalkingNameCard because the two groups agree in every
    // field that Want holds.
    const std::vector<std::pair<const TalkingParams*, Want>> groups = {
        {&talking::AutoSpeakerPreWriting, kAutoSpeakerPreWriting},
        {&talking::AutoSpeakerTitle, kAutoSpeakerTitle},
        {&talking::AutoSpeakerPrompt, kAutoSpeakerPrompt},
        {&talking::TalkingCard, kTalkingCard},
        {&talking::TalkingNameCard, kTalkingNameCard},
        {&talking::TalkingNameCardConcept, kNameCardConcept},
        {&talking::TalkingNameCardLoud, kNameCardLoud},
        {&talking::TalkingNameCardCapital, kTalkingNameCard},
        {&talking::AutoTalkingPicture, kAutoTalkingPicture},
        {&talking::AutoTalkingPictureSlow, kAutoTalkingSlow},
        {&talking::TapSpeakPicture, kTapSpeakPicture},
        {&talking::TapSpeakPictureQuiet, kTapSpeakQuiet},
    };
    for (const auto& [p, w] : groups) expectParams(*p, w, p->type);
    // Want has no depth, so expectParams cannot see it. This check covers the one property in
    // which the capital cards are expected to differ from the plain name cards.
    EXPECT_EQ(talking::TalkingNameCardCapital.depth, -1.0) << "capital letter cards stand in front";
    for (const auto* p : {&talking::AutoSpeakerPreWriting, &talking::AutoSpeakerTitle, &talking::AutoSpeakerPrompt})
        EXPECT_FALSE(p->pointer()) << "an AutoSpeaker takes no pointer input";
}

// Splits on any run of white space, so the lists may be wrapped freely, and an empty text gives an
// empty vector. A name of two words must be joined by an underscore: "ice_cream" is one entry,
// "ice cream" would be two and shift every later row.
std::vector<std::string> words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// kind -> sound, for a table of one group; checks the group of every row.
void expectTable(const std::vector<TalkingRow>& rows, const std::vector<std::pair<std::string, std::string>>& want,
                 const Want& group, const std::string& table) {
    // Has to be an ASSERT, because the loop indexes rows by want's size. It leaves this helper
    // only; the calling test goes on with its next statement.
    ASSERT_EQ(rows.size(), want.size()) << table << ": members";
    // Rows are matched by position, not looked up by kind, so the order of a lesson's table is
    // part of what is tested. Two swapped rows fail although every kind is present.
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(rows[i].kind, want[i].first) << table << " row " << i;
        EXPECT_EQ(rows[i].sound, want[i].second) << rows[i].kind;
        expectParams(*rows[i].params, group, rows[i].kind);
    }
}

// Builds the expected rows of a table from a word list. "obj_" with "standing_line" gives the kind
// obj_standing_line and the sound snd_standing_line. A word whose sound has another name goes into
// exceptions, keyed by the full kind and holding the full sound name.
std::vector<std::pair<std::string, std::string>> byRule(const std::string& kindPrefix, const char* list,
                                                        const std::map<std::string, std::string>& exceptions = {}) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& w : words(list)) {
        const std::string kind = kindPrefix + w;
        // A kind missing from the map falls back to the rule, and a key that matches no word has
        // no effect. One map can therefore serve many calls, but a mistyped key shows up only as a
        // failed sound comparison.
        auto ex = exceptions.find(kind);
        out.emplace_back(kind, ex != exceptions.end() ? ex->second : "snd_" + w);
    }
    return out;
}

// Gives 26 rows in alphabetical order; with "obj_abc_" the third is obj_abc_c with snd_alphabet_c.
std::vector<std::pair<std::string, std::string>> perLetter(const std::string& kindPrefix) {
    std::vector<std::pair<std::string, std::string>> out;
    // The literal is wrapped in std::string before the letter is added, since a bare literal plus
    // a char would move a pointer instead of appending. The loop relies on a to z having
    // consecutive codes, as in ASCII.
    for (char c = 'a'; c <= 'z'; ++c) out.emplace_back(kindPrefix + c, std::string("snd_alphabet_") + c);
    return out;
}

// Three words a letter, a to z, as each lesson lists them.
const char* const kAbcWords[26] = {"apple ant alarm",
                                   "ball bat bus",
                                   "cat cup car",
                                   "dog drum duck",
                                   "elephant eraser egg",
                                   "frog fan fish",
                                   "goat grass guitar",
                                   "house hat hen",
                                   "ice_cream igloo ink",
                                   "jelly_fish jelly juice",
                                   "kangaroo kite kittle",
                                   "lion lamp lollipop",
                                   "mango milk monkey",
                                   "nest net notebook",
                                   "orange oven owl",
                                   "parrot pen pot",
                                   "queen question_mark quill",
                                   "rabbit ring rose",
                                   "strawberry sun sunflower",
                                   "truck tiger tree",
                                   "umbrella unicycle utensil",
                                   "violin van vegetables",
                                   "watch wheel window",
                                   "xylophone xmas_tree xray",
                                   "yarn yacht yoyo",
                                   "zebra zipper zoo"};
// Kept apart from kAbcWords because rows are compared by position and the two lessons order their
// words differently: "alarm ant apple" here, "apple ant alarm" there. Some names differ as well,
// such as jellyfish against jelly_fish. The spellings, ovan and kittle among them, are parts of
// the kinds and have to match the lesson's exactly.
const char* const kPhonicsWords[26] = {"alarm ant apple",
                                       "bat bus ball",
                                       "car cup cat",
                                       "drum dog duck",
                                       "elephant eraser egg",
                                       "fan frog fish",
                                       "goat grass guitar",
                                       "hat hen house",
                                       "ice_cream igloo ink",
                                       "jelly jellyfish juice",
                                       "kangaroo kite kittle",
                                       "lamp lion lollipop",
                                       "mango milk monkey",
                                       "nest net notebook",
                                       "orange ovan owl",
                                       "pen parrot pot",
                                       "queen question_mark quill",
                                       "rabbit ring rose",
                                       "strawberry sun sunflower",
                                       "truck tiger tree",
                                       "umbrella unicycle utensil",
                                       "van vegetables violin",
                                       "watch wheel window",
                                       "xylophone xmas_tree xray",
                                       "yacht yarn yoyo",
                                       "zebra zipper zoo"};

TEST(MemberTables, PreWritingStrokesAndTheirLabel) {
    using namespace english;
    // The wrapped list relies on the space that ends each literal but the last. Without it,
    // "down_curve" and "left_curve" would join into one word and the row count would be one short.
    expectTable(preWritingStrokes(),
                byRule("obj_",
                       "standing_line sleeping_line left_slanting_line right_slanting_line down_curve "
                       "left_curve right_curve up_curve"),
                kAutoSpeakerPreWriting, "strokes");
    // Guards the [0] below, which would read past the end of an empty table. The label is no
    // talking row: its kind and depth are checked, and no sound.
    ASSERT_EQ(preWritingLabels().size(), 1u);
    EXPECT_EQ(preWritingLabels()[0].kind, "obj_standing_line_name");
    EXPECT_EQ(preWritingLabels()[0].depth, -50);
}

TEST(MemberTables, AbcLetterCardsAndWordPictures) {
    using namespace english;
    expectTable(abcLetterCards(), perLetter("obj_abc_"), kTalkingCard, "abc letters");
    std::vector<std::pair<std::string, std::string>> pictures;
    for (int i = 0; i < 26; ++i) {
        // 'a' + i is an int, so it is cast back to char before being appended. For i = 2 the
        // prefix is "obj_c_for_", and the words "cat cup car" become obj_c_for_cat, obj_c_for_cup
        // and obj_c_for_car.
        const std::string prefix = std::string("obj_") + static_cast<char>('a' + i) + "_for_";
        // The same four exceptions go to every letter. Since the keys are full kinds,
        // obj_k_for_kittle acts only in the round for k and is ignored in the other 25.
        const auto rows = byRule(prefix, kAbcWords[i],
                                 {{"obj_j_for_jelly_fish", "snd_Jellyfish"},
                                  {"obj_k_for_kittle", "snd_kettle"},
                                  {"obj_u_for_utensil", "snd_utensils"},
                                  {"obj_x_for_xmas_tree", "snd_x_mass_tree"}});
        // Collects all 78 rows first, so that one expectTable call checks the total and the order
        // across letters as well as within them.
        pictures.insert(pictures.end(), rows.begin(), rows.end());
    }
    expectTable(abcWordPictures(), pictures, kWordPicture, "abc pictures");
}

TEST(MemberTables, ActionPicturesAndTracingAnnouncers) {
    using namespace english;
    expectTable(
        actionWordPictures(),
        byRule("obj_action_words_", "clapping climbing cycling flying jumping reading running sleeping walking"),
        kAutoTalkingPicture, "action words");
    // Walked by hand because expectTable holds every row to one group, and here the first row
    // belongs to another group than the rest.
    const auto& announcers = letterAnnouncers();
    ASSERT_EQ(announcers.size(), 26u);
    const auto want = perLetter("obj_alphabet_");
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(announcers[i].kind, want[i].first);
        EXPECT_EQ(announcers[i].sound, want[i].second);
        expectParams(*announcers[i].params, i == 0 ? kAnnouncerA : kAnnouncer, announcers[i].kind);
        EXPECT_FALSE(announcers[i].params->pointer()) << "an announcer takes no pointer input";
    }
}

TEST(MemberTables, PhonicsLetterAndWordCards) {
    using namespace english;
    expectTable(phonicsLetterCards(), perLetter("obj_phonics_"), kPhonicsLetterCard, "phonics letters");
    // The sounds are shared with the abc pictures, but the kinds have their own prefix and
    // spelling, so the map is written again. ovan is an exception here because its sound is
    // spelled snd_oven.
    const std::map<std::string, std::string> exceptions = {{"obj_phonics_name_jellyfish", "snd_Jellyfish"},
                                                           {"obj_phonics_name_kittle", "snd_kettle"},
                                                           {"obj_phonics_name_ovan", "snd_oven"},
                                                           {"obj_phonics_name_utensil", "snd_utensils"},
                                                           {"obj_phonics_name_xmas_tree", "snd_x_mass_tree"}};
    // These cards carry two sounds, the letter's and the word's, which a pair of kind and sound
    // cannot hold. So the rows are compared field by field.
    const auto& cards = phonicsWordCards();
    ASSERT_EQ(cards.size(), 78u);
    // Runs on across the letters and is not reset for each. The second word of c, "cup", is
    // cards[7]: two letters of three words, then one more. The ASSERT on 78 keeps it in range as
    // long as every letter lists three words.
    size_t i = 0;
    for (int l = 0; l < 26; ++l)
        for (const auto& [kind, sound] : byRule("obj_phonics_name_", kPhonicsWords[l], exceptions)) {
            EXPECT_EQ(cards[i].kind, kind);
            EXPECT_EQ(cards[i].letterSound, std::string("snd_alphabet_") + static_cast<char>('a' + l)) << kind;
            EXPECT_EQ(cards[i].wordSound, sound) << kind;
            ++i;
        }
    // The group is checked once for the whole table. Both names are written with their namespace
    // because the using directives above bring in a PhonicsWordCard from english and another from
    // english::params, and the bare name would be ambiguous.
    expectParams(english::params::PhonicsWordCard, kPhonicsWordCard, "phonics word card");
    EXPECT_EQ(mc::english::PhonicsWordCard::kForDelay, 30);
    EXPECT_EQ(mc::english::PhonicsWordCard::kWordDelay, 50);
}

TEST(MemberTables, BubblesAndFloatingLetters) {
    using namespace english;
    const auto& bubbles = letterBubbles();
    ASSERT_EQ(bubbles.size(), 26u);
    for (char c = 'a'; c <= 'z'; ++c) {
        // The letter's distance from 'a' is the index, so c must be found at 2. A table in any
        // other order fails here.
        const auto& b = bubbles[static_cast<size_t>(c - 'a')];
        EXPECT_EQ(b.kind, std::string("obj_vc_") + c);
        EXPECT_EQ(b.letterKind, std::string("obj_v_c_alpha_") + c);
    }
    // These are the kinds the bubbles name as their letterKind. Both tables are held to the same
    // prefix, so each bubble is known to point at a letter in this table.
    expectTable(floatingLetters(), perLetter("obj_v_c_alpha_"), kFloatingLetter, "floating letters");
    EXPECT_EQ(mc::english::FloatingLetter::kScale, 0.6);
    // motion_test.cpp writes this 15 out again in its sine formula, so a new amplitude has to be
    // changed there too.
    EXPECT_EQ(mc::english::FloatingLetter::kBob.amplitude, 15);
}

TEST(MemberTables, ArticleCards) {
    struct Card {
        const char* kind;
        const char* article;
        const char* noun;
        // The frames from release to noun, compared as the group's replay delay. It follows the
        // article: 10 after snd_a, 16 after snd_an and 20 after snd_the.
        int delay;
        // Own for every card but the book, whose end stops nothing; that is why the end stop is a
        // column and not a constant in the check below.
        Stop end;
    };
    // clang-format off
    const std::vector<Card> want = {
        {"obj_article_house", "snd_a", "snd_house", 10, O},   {"obj_article_truck", "snd_a", "snd_truck", 10, O},
        {"obj_article_bat", "snd_a", "snd_bat", 10, O},       {"obj_article_book", "snd_a", "snd_book", 10, N},
        {"obj_article_car", "snd_a", "snd_car", 10, O},       {"obj_article_chair", "snd_a", "snd_chair", 10, O},
        {"obj_article_clock", "snd_a", "snd_clock", 10, O},   {"obj_article_dog", "snd_a", "snd_dog", 10, O},
        {"obj_article_frog", "snd_a", "snd_frog", 10, O},
        {"obj_articles_apple", "snd_an", "snd_apple", 16, O}, {"obj_articles_eagle", "snd_an", "snd_eagle", 16, O},
        {"obj_articles_egg", "snd_an", "snd_egg", 16, O},     {"obj_articles_elephant", "snd_an", "snd_elephant", 16, O},
        {"obj_articles_eraser", "snd_an", "snd_eraser", 16, O}, {"obj_articles_ice_cream", "snd_an", "snd_ice_cream", 16, O},
        {"obj_articles_orange", "snd_an", "snd_orange", 16, O}, {"obj_articles_ostrich", "snd_an", "snd_ostrich", 16, O},
        {"obj_articles_umbrella", "snd_an", "snd_umbrella", 16, O},
        {"obj_articles_king", "snd_the", "snd_king", 20, O},  {"obj_articles_moon", "snd_the", "snd_moon", 20, O},
        {"obj_articles_rain", "snd_the", "snd_rain", 20, O},  {"obj_articles_sky", "snd_the", "snd_sky", 20, O},
        {"obj_articles_sun", "snd_the", "snd_sun", 20, O},    {"obj_articles_water", "snd_the", "snd_water", 20, O},
    };
    // clang-format on
    const auto& cards = english::articleCards();
    ASSERT_EQ(cards.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const auto& c = cards[i];
        EXPECT_EQ(c.kind, want[i].kind);
        EXPECT_EQ(c.article, want[i].article) << c.kind;
        EXPECT_EQ(c.noun, want[i].noun) << c.kind;
        // The noun comes by timer after the article; the card is silent on entry.
        expectParams(*c.params, {0, want[i].delay, false, 0, 0.3, A, N, want[i].end}, c.kind);
    }
}

TEST(MemberTables, OppositePicturesAndWordCards) {
    // picture, word card, sound; in pairs.
    const std::vector<std::vector<std::string>> want = {
        {"back", "BACK", "back"},
        {"fornt", "FRONT", "front"},
        {"balance", "BALANCE", "balance"},
        {"fall", "FALL", "fall"},
        {"behind", "BEHIND", "behind"},
        {"in_front_of", "IN_FRONT_OF", "in_front_of"},
        {"big", "BIG", "big"},
        {"small", "SMALL", "small"},
        {"clean", "clean", "clean"},
        {"dirty", "dirty", "dirty"},
        {"close", "CLOSE", "close"},
        {"open", "OPEN", "open"},
        {"dark", "dark", "dark"},
        {"light", "light", "light"},
        {"different", "DIFFERENT", "different"},
        {"same", "SAME", "same"},
        {"dry", "dry", "dry"},
        {"wet", "wet", "wet"},
        {"empty", "empty", "empty"},
        {"full", "full", "full"},
        {"energetic", "ENERGETIC", "energetic"},
        {"tired", "TIRED", "tired"},
        {"entrance", "ENTRANCE", "entrance"},
        {"exit", "EXIT", "exit"},
        {"fast", "FAST", "fast"},
        {"slow", "SLOW", "slow"},
        {"happy", "happy", "happy"},
        {"sad", "sad", "sad"},
        {"healthy", "HEALTHY", "healthy"},
        {"unhealthy", "UNHEALTHY", "un_healthy"},
        {"long", "TALL", "tall"},
        {"short", "SHORT", "short"},
        {"old", "OLD", "old"},
        {"young", "YOUNG", "young"},
        {"pull", "PULL", "pull"},
        {"push", "PUSH", "push"},
        {"sit", "SIT", "sit"},
        {"stand", "STAND", "stand"},
    };
    // Both tables come from the same triples, since picture, card and sound can each be named
    // differently. {"long", "TALL", "tall"} gives the picture obj_oppo_long and the card
    // obj_oppo_name_TALL, both with snd_tall. Case counts: some cards are in capitals and others
    // are not.
    std::vector<std::pair<std::string, std::string>> pictures, cards;
    for (const auto& w : want) {
        pictures.emplace_back("obj_oppo_" + w[0], "snd_" + w[2]);
        cards.emplace_back("obj_oppo_name_" + w[1], "snd_" + w[2]);
    }
    const auto& rows = english::oppositePictures();
    // 38 is also the number of triples above, which keeps pictures[i] in range. A new pair of
    // opposites means two more triples and 40 here.
    ASSERT_EQ(rows.size(), 38u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].kind, pictures[i].first);
        EXPECT_EQ(rows[i].sound, pictures[i].second) << rows[i].kind;
        // The long picture alone ends its screen by stopping every sound.
        expectParams(*rows[i].params, rows[i].kind == "obj_oppo_long" ? kInstantPictureLong : kInstantPicture,
                     rows[i].kind);
    }
    expectTable(english::oppositeWordCards(), cards, kTalkingNameCard, "opposite word cards");
}

TEST(MemberTables, RhymingPicturesAndWordCards) {
    // One list of 32 words serves both tables, so pictures and word cards must come in the same
    // order. The space after "bin" keeps it apart from "man" on the next line.
    const char* list =
        "nose rose bed red hot dot mouse house hut nut fox box mat hat dog frog van can pin bin "
        "man fan cat bat den men star car juice goose pen hen";
    expectTable(english::rhymingPictures(), byRule("obj_rhyming_words_", list), kTapSpeakPicture, "rhyming pictures");
    expectTable(english::rhymingWordCards(), byRule("obj_rhyming_words_name_", list), kTalkingNameCard,
                "rhyming word cards");
}

TEST(MemberTables, SightWordsTitleAndCards) {
    expectTable(english::sightWordsTitle(), {{"obj_sight_words_name", "snd_sight_words"}}, kAutoSpeakerTitle,
                "sight words title");
    // The word i borrows the alphabet's recording, so it needs an exception; the rule alone would
    // ask for snd_i.
    const auto want = byRule("obj_sight_words_", "these they those we what when where who whose do i has have how many",
                             {{"obj_sight_words_i", "snd_alphabet_i"}});
    const auto& cards = english::sightWordCards();
    ASSERT_EQ(cards.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(cards[i].kind, want[i].first);
        EXPECT_EQ(cards[i].sound, want[i].second) << cards[i].kind;
    }
    // The sight-word rows are checked for kind and sound only, so the priority is checked here on
    // the class. It agrees with the 1 that ends "12 play snd_who 1" in motion_test.cpp.
    EXPECT_EQ(WiggleWordCard::kPriority, 1);
    // These values shape the run measured in motion_test.cpp. Its first stretch peaks at a yscale
    // of 1.05, which is 1 plus range, while xscale stands at 0.951, which is 1 minus seven steps
    // of spd. The 'y' is the axis that grows first.
    const WiggleMotion m = WiggleMotion::countingForm(WiggleWordCard::kSpeed);
    EXPECT_EQ(m.spd, 0.007);
    EXPECT_EQ(m.range, 0.05);
    EXPECT_EQ(m.wiggles, 2);
    EXPECT_EQ(m.stop_wiggle, 1);
    EXPECT_EQ(m.dir, 'y');
}

}  // namespace
}  // namespace mc::test
