/*
 * Turns three word lists into the kinds of the picture quizzes: voices, answer cards and decoys.
 * Each PictureQuizSet supplies prefixes, and every kind name is a prefix plus a word, so a word's
 * voice, answer and decoy agree by construction. Voices cover all the words, while answers and
 * decoys go through eachAsked, which stops at the set's screen count. The row tables are built
 * once on first use and then passed to the registry by registerPictureQuizzes.
 */
#include "worksheets/quiz/picture_quiz.h"

#include <map>

namespace mc::quiz {

// The position of a word is data, not just layout: strawberry comes first and so belongs to screen
// 1, papaya is 21st and belongs to screen 21. Inserting a word in the middle shifts every later
// screen's question.
const PictureQuizSet& fruitQuiz() {
    static const PictureQuizSet s{
        .voicePrefix = "obj_fruits_quiz_name_",
        .answerPrefix = "obj_fruits_quiz_main_",
        .decoyPrefix = "obj_fruits_quiz_dump_",
        .advance = "obj_fruis_quiz_next_room",
        .screens = RandomSet{"rmgsfruitsquiz", 21},
        .words = {"strawberry",  "banana",    "apple",  "mango",   "grapes", "orange",    "pineapple",
                  "watermelon",  "pear",      "cherry", "peach",   "lemon",  "kiwi",      "coconut",
                  "pomegranate", "blueberry", "melon",  "avocado", "lime",   "jackfruit", "papaya"}};
    return s;
}

const PictureQuizSet& vegetableQuiz() {
    // 26 voices for 25 screens: lettuce, last, stands on none, as its
    // picture would be hard to tell from the cabbage's.
    static const PictureQuizSet s{
        .voicePrefix = "obj_veg_quiz_name_",
        .answerPrefix = "obj_veg_quiz_",
        .decoyPrefix = "obj_veg_quiz_dump_",
        .advance = "obj_veg_quiz_next_room",
        .screens = RandomSet{"rmgsvegquiz", 25},
        .words = {"onion",    "beetroot",     "ladies_finger", "eggplant",    "potato",   "carrot",  "tomato",
                  "cucumber", "broccoli",     "cabbage",       "cauliflower", "garlic",   "ginger",  "capsicum",
                  "chilli",   "peas",         "beans",         "corn",        "mushroom", "pumpkin", "radish",
                  "spinach",  "sweet_potato", "bitter_gourd",  "turnip",      "lettuce"}};
    return s;
}

// The prefixes follow no common pattern across the sets (the answers here start with
// obj_quiz_main_, without the anim of the voices), so each set spells them in full instead of
// deriving them from a set name.
const PictureQuizSet& animalQuiz() {
    static const PictureQuizSet s{
        .voicePrefix = "obj_anim_quiz_name_",
        .answerPrefix = "obj_quiz_main_",
        .decoyPrefix = "obj_anim_quiz_dump_",
        .advance = "obj_animal_quiz_next_room",
        .screens = RandomSet{"rmanimalquiz", 31},
        .words = {"elephant", "tortoise", "giraffe", "jellyfish", "lion",     "tiger",     "monkey", "dog",
                  "cat",      "cow",      "horse",   "rabbit",    "bear",     "zebra",     "camel",  "pig",
                  "sheep",    "goat",     "deer",    "fox",       "kangaroo", "crocodile", "snake",  "frog",
                  "duck",     "owl",      "parrot",  "peacock",   "penguin",  "dolphin",   "octopus"}};
    return s;
}

const std::vector<const PictureQuizSet*>& pictureQuizzes() {
    static const std::vector<const PictureQuizSet*> sets = {&fruitQuiz(), &vegetableQuiz(), &animalQuiz()};
    return sets;
}

// Exceptions are keyed by the whole voice kind, so one applies to a single set even if another set
// used the same word. The tortoise voice gives snd_turtle, while mango is not in the map and falls
// through to snd_mango. The names are case-sensitive, as snd_Jellyfish shows.
std::string pictureQuizSound(const std::string& voiceKind, const std::string& word) {
    static const std::map<std::string, std::string> other = {
        {"obj_fruits_quiz_name_jackfruit", "snd_jack_fruit"}, {"obj_veg_quiz_name_ladies_finger", "snd_lady_finger"},
        {"obj_veg_quiz_name_eggplant", "snd_egg_plant"},      {"obj_anim_quiz_name_tortoise", "snd_turtle"},
        {"obj_anim_quiz_name_giraffe", "snd_giraffee"},       {"obj_anim_quiz_name_jellyfish", "snd_Jellyfish"},
    };
    auto it = other.find(voiceKind);
    return it != other.end() ? it->second : "snd_" + word;
}

namespace {

// A set's words that stand on a screen.
template <class F>
void eachAsked(F f) {
    // The smaller of word count and screen count ends the loop. For the vegetables that is 25 of
    // 26 words, so turnip at index 24 is the last one passed on. Over the three sets f runs 21 +
    // 25 + 31 = 77 times.
    for (const PictureQuizSet* s : pictureQuizzes())
        for (size_t i = 0; i < s->words.size() && i < static_cast<size_t>(s->screens.count); ++i) f(*s, s->words[i]);
}

}  // namespace

const std::vector<TouchPromptRow>& quizQuestionVoices() {
    static const std::vector<TouchPromptRow> rows = [] {
        std::vector<TouchPromptRow> r;
        // This loops over the words directly instead of using eachAsked, so lettuce gets its voice
        // too. The empty braces leave the cards unset, which makes TouchPrompt skip its layout and
        // only speak, and the asset number keeps its default of -1.
        for (const PictureQuizSet* s : pictureQuizzes())
            for (const auto& w : s->words) r.push_back({s->voice(w), pictureQuizSound(s->voice(w), w), {}});
        return r;
    }();
    return rows;
}

const std::vector<QuizRightCardRow>& quizAnswerCards() {
    static const std::vector<QuizRightCardRow> rows = [] {
        std::vector<QuizRightCardRow> r;
        // Each card carries its own set's advance kind, so a right answer to a fruit question
        // leads on through the fruit quiz's advance.
        eachAsked([&](const PictureQuizSet& s, const std::string& w) {
            r.push_back({s.answer(w), QuizMove::CreateItem, s.advance});
        });
        return r;
    }();
    return rows;
}

const std::vector<QuizDecoyRow>& quizDecoys() {
    static const std::vector<QuizDecoyRow> rows = [] {
        std::vector<QuizDecoyRow> r;
        // The second field is the answer's kind name used as a sprite name, so a decoy looks the
        // same as the right card of its word.
        eachAsked([&](const PictureQuizSet& s, const std::string& w) { r.push_back({s.decoy(w), s.answer(w)}); });
        return r;
    }();
    return rows;
}

void registerPictureQuizzes(KindRegistry& reg) {
    addMembers<TouchPrompt>(reg, quizQuestionVoices());
    addMembers<QuizAnswerCard>(reg, quizAnswerCards());
    // Decoys are plain Items under their own kind names. Only the name separates them from the
    // answer that shares their picture, so a press on one has no handler here to run.
    for (const QuizDecoyRow& d : quizDecoys()) {
        KindDef def;
        def.name = d.kind;
        def.sprite = d.sprite;
        def.make = [] { return std::make_unique<Item>(); };
        reg.add(std::move(def));
    }
}

}  // namespace mc::quiz
