// The quiz and tap worksheet screens: the letter quiz (a random question,
// then z, which no draw asks), the number quiz (likewise, then 100), the
// three picture quizzes, the counting sheet and the living and non-living
// tap sheet; their sprites, sounds and the ways on that their advances take.
#include <algorithm>
#include <map>

#include "content/builder.h"
#include "worksheets/quiz/cards.h"
#include "worksheets/quiz/counting.h"
#include "worksheets/quiz/living.h"
#include "worksheets/quiz/picture_quiz.h"
#include "worksheets/quiz/questions.h"

namespace mc::content {

using namespace mc::quiz;

namespace {

constexpr double kCard = 400;      // the quiz cards and pictures, square
constexpr double kQuestion = 300;  // the question and the voice: an ear
constexpr double kTarget = 280;    // the tap sheet's pictures
constexpr double kTopRightX = 1824, kTopRightY = 96;
constexpr const char* kNumberHundredScreen = "rm_num_quiz_2";

// The five praise clips, known by number.
struct Praise {
    int asset;
    const char* sound;
    const char* words;
};
const Praise kPraise[] = {
    {524, "snd_well_done", "Well done!"}, {525, "snd_great", "Great!"},         {526, "snd_super", "Super!"},
    {527, "snd_good_job", "Good job!"},   {530, "snd_excellent", "Excellent!"},
};

void cards(Builder& b) {
    // A right card and the wrong card of one letter or number look alike.
    for (char c = 'a'; c <= 'z'; ++c) {
        const std::string label = cardLabel(std::string(1, static_cast<char>(c - 'a' + 'A')));
        b.sprite(letterRightCard(c), kCard, kCard, label);
        b.sprite(letterWrongCard(c), kCard, kCard, label);
    }
    for (int n = 1; n <= 100; ++n) {
        b.sprite(numberRightCard(n), kCard, kCard, std::to_string(n));
        b.sprite(numberWrongCard(n), kCard, kCard, std::to_string(n));
    }
    for (const auto& p : kPraise) b.section.sounds.push_back({p.sound, p.words, SoundKind::Speech, p.asset});
    b.sound("snd_touch");
    b.sound("snd_no");
}

void questions(Builder& b, const std::vector<TouchPromptRow>& rows, const std::string& label) {
    for (const auto& r : rows) {
        b.sprite(r.kind, kQuestion, kQuestion, label);
        b.sound(r.sound);
    }
}

void letterAndNumberQuizzes(Builder& b) {
    questions(b, alphabetQuizQuestions(), "Listen");
    questions(b, numberQuizQuestions(), "Listen");
    for (const auto& c : quizControllers()) b.sprite(c.kind, 160, 160, "?");
    // The first screen draws a question among a to y; a moves on to the
    // second, which asks for z, and z comes back.
    b.section.screens.push_back(
        {kAlphabetQuizScreen,
         {{"obj_alphabet_quiz_ctrl", kTopRightX, kTopRightY}, {"obj_eng_work_menu", kHomeX, kHomeY}}});
    b.section.screens.push_back(
        {"rm_alphabet_quiz_2", {{letterQuestion('z'), kQuestionX, kQuestionY}, {"obj_eng_work_menu", kHomeX, kHomeY}}});
    b.link(kAlphabetQuizScreen, "rm_alphabet_quiz_2");
    b.link("rm_alphabet_quiz_2", kAlphabetQuizScreen);
    // Likewise the number quiz draws among 1 to 99; 10 moves on to the
    // second screen, which asks for 100, and 100 comes back.
    b.section.screens.push_back(
        {kNumberQuizScreen,
         {{"obj_numbers_quiz_ctrl", kTopRightX, kTopRightY}, {"obj_maths_worksheets_menu", kHomeX, kHomeY}}});
    b.section.screens.push_back(
        {kNumberHundredScreen,
         {{numberQuestion(100), kQuestionX, kQuestionY}, {"obj_maths_worksheets_menu", kHomeX, kHomeY}}});
    b.link(kNumberQuizScreen, kNumberHundredScreen);
    b.link(kNumberHundredScreen, kNumberQuizScreen);
}

// Screen n asks for word n among two others a third of the set apart, the
// answer in the slot n mod 3.
void pictureQuiz(Builder& b, const PictureQuizSet& set) {
    const auto& words = set.words;
    for (const auto& w : words) {
        b.sprite(set.voice(w), kQuestion, kQuestion, "Listen");
        b.sound(pictureQuizSound(set.voice(w), w));
    }
    const size_t n = static_cast<size_t>(set.screens.count);
    const size_t apart = n / 3;
    for (size_t i = 0; i < n; ++i) {
        const std::string label = b.wordsFor("snd_" + words[i]);
        b.sprite(set.answer(words[i]), kCard, kCard, label);
        const std::string shown[3] = {set.answer(words[i]), set.decoy(words[(i + apart) % n]),
                                      set.decoy(words[(i + 2 * apart) % n])};
        ScreenDef s{set.screen(static_cast<int>(i + 1)), {{set.voice(words[i]), kQuestionX, kQuestionY}}};
        for (size_t k = 0; k < 3; ++k) s.items.push_back({shown[k], kQuizSlotX[(i + k) % 3], kQuizCardY});
        s.items.push_back({"obj_gs_worksheet_menu", kHomeX, kHomeY});
        b.section.screens.push_back(std::move(s));
        // The advance may open any screen of the set, this one too.
        for (size_t j = 0; j < n; ++j) b.link(set.screen(static_cast<int>(i + 1)), set.screen(static_cast<int>(j + 1)));
    }
}

// How many pictures each counting screen shows, in screen order.
constexpr int kCounts[kCountScreens] = {1, 2, 3, 2, 4, 3, 5, 4, 6, 5, 3, 6, 7, 4, 8, 5, 9, 6, 7, 10, 8, 9, 10};

void countingSheet(Builder& b) {
    constexpr double kButton = 220, kPicture = 200, kButtonY = 860;
    constexpr double kButtonX[3] = {600, 960, 1320};
    for (const auto* rows : {&countAnswerButtons(), &countWrongButtons()})
        for (const auto& r : *rows) b.sprite(r.kind, kButton, kButton, "");
    // A mark covers its button's box exactly, so that it touches it.
    b.sprite("obj_count_obj_right_mark", kButton, kButton, "yes");
    b.sprite("obj_count_obj_wrong_mark", kButton, kButton, "no");
    for (int n = 1; n <= 10; ++n) b.sprite(countNumeral(n), kButton, kButton, std::to_string(n));
    b.sprite(countPictures().front().kind, kPicture, kPicture, "apple");
    b.words("snd_lets_count_it", "Let's count it!");
    b.talking(countPrompt().front(), 160, 160);
    b.words("snd_wrong", "a short low buzz");
    b.sound("snd_wrong", SoundKind::Effect);

    std::vector<ScreenDef> screens;
    for (int i = 0; i < kCountScreens; ++i) {
        const int count = kCounts[i];
        ScreenDef s{countScreen(i + 1), {}};
        // Up to five a row, centred; the pop-in order is this order.
        for (int k = 0; k < count; ++k) {
            const int inRow = k < 5 ? std::min(count, 5) : count - 5;
            const double x = 960 + (k % 5 - (inRow - 1) / 2.0) * 240;
            s.items.push_back({countPictures().front().kind, x, k < 5 ? 340.0 : 580.0});
        }
        // The right number in slot i mod 3, the numbers either side of it in
        // the others (two above 1, two below 10).
        const int wrong[2] = {count == 1 ? 3 : count - 1, count == 10 ? 8 : count + 1};
        const std::string right = i + 1 == kCountScreens
                                      ? "obj_count_objects_num_11"
                                      : countAnswerButtons()[static_cast<size_t>(i % 3 == 0 ? 0 : i % 3 + 1)].kind;
        const size_t slot = static_cast<size_t>(i % 3);
        for (size_t k = 0, w = 0; k < 3; ++k) {
            const double x = kButtonX[k];
            const int shown = k == slot ? count : wrong[w];
            s.items.push_back({k == slot ? right : countWrongButtons()[w].kind, x, kButtonY});
            s.items.push_back({countNumeral(shown), x, kButtonY});
            if (k != slot) ++w;
        }
        s.items.push_back({countPrompt().front().kind, kTopRightX, kTopRightY});
        s.items.push_back({"obj_maths_worksheets_menu", kHomeX, kHomeY});
        screens.push_back(std::move(s));
        b.link(countScreen(i + 1), countScreen(i + 2 > kCountScreens ? 1 : i + 2));
    }
    for (auto& s : screens) b.section.screens.push_back(std::move(s));
}

void livingSheet(Builder& b) {
    const std::map<std::string, std::string> words = {
        {"obj_work_LN_THINGS_boy", "boy"},
        {"obj_work_LN_THINGS_tiger", "tiger"},
        {"obj_work_LN_THINGS_butterfly", "butterfly"},
        {"obj_work_LN_THINGS_dog", "dog"},
        {"obj_work_LN_THINGS_dolphine", "dolphin"},
        {"obj_work_non_living_car", "car"},
        {"obj_work_non_living_house", "house"},
        {"obj_work_non_living_toy", "toy"},
        {"obj_work_non_living_bycycle", "bicycle"},
        {"obj_work_non_living_ball", "ball"},
    };
    for (const auto& [kind, word] : words) b.sprite(kind, kTarget, kTarget, word);
    b.words("snd_lets_tap_the_living_things", "Let's tap the living things.");
    b.words("snd_lets_tap_the_non_living_things", "Let's tap the non-living things.");
    for (const auto& r : instructionBanners()) b.talking(r, 900, 180);
    b.sprite(sheetDoneJump().kind(), 200, 200, "Yay");
    b.sound(sheetDoneJump().sound);
    b.sound("snd_no");

    // Both screens show all ten, living and non-living mixed.
    const auto& living = livingSide().kinds;
    const auto& other = nonLivingSide().kinds;
    auto place = [&](const std::string& screen, const char* banner, const std::vector<std::string>& first,
                     const std::vector<std::string>& second) {
        ScreenDef s{screen, {{banner, 960, 160}}};
        for (size_t i = 0; i < 5; ++i) {
            const double x = 280 + 340 * static_cast<double>(i);
            s.items.push_back({(i % 2 ? second : first)[i], x, 470});
            s.items.push_back({(i % 2 ? first : second)[i], x, 810});
        }
        s.items.push_back({"obj_gs_worksheet_menu", kHomeX, kHomeY});
        b.section.screens.push_back(std::move(s));
    };
    place(livingSide().own, "obj_living_things_banner", living, other);
    place(nonLivingSide().own, "obj_non_living_things_banner", other, living);
    b.link(livingSide().own, nonLivingSide().own);
    b.link(nonLivingSide().own, livingSide().own);
}

}  // namespace

Section quizWorksheets() {
    Builder b;
    // As the science lessons say them: names spelt apart from their words.
    b.words("snd_giraffee", "giraffe");
    b.words("snd_egg_plant", "eggplant");
    b.words("snd_jack_fruit", "jackfruit");
    cards(b);
    letterAndNumberQuizzes(b);
    for (const PictureQuizSet* set : pictureQuizzes()) pictureQuiz(b, *set);
    countingSheet(b);
    livingSheet(b);
    return std::move(b.section);
}

}  // namespace mc::content
