// Asking a quiz question by voice. A controller draws one question kind by
// asset number when its screen opens; the question (TouchPrompt) lays out a
// right card between two wrong cards drawn from its list, says "touch" and,
// 25 frames later, what to touch. A picture quiz's voice is a question
// without cards.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::quiz {

using namespace mc::rt;

// The three card slots on y 700, left to right.
inline constexpr std::array<double, 3> kQuizSlotX = {380, 960, 1540};
inline constexpr double kQuizCardY = 700;
// Where a controller puts its question.
inline constexpr double kQuestionX = 960, kQuestionY = 256;

// The x of a question's three cards in creation order: first wrong card,
// right card, second wrong card.
using QuizSlots = std::array<double, 3>;
// By letter index (a = 0): creation k goes to slot (k - i) mod 3.
QuizSlots alphabetQuizSlots(int letterIndex);
// By number (1 to 100): the right card's slot by N mod 3, with the
// exceptions of 61, 62 and 64 to 83; the wrong cards before and after it.
QuizSlots numberQuizSlots(int n);

struct QuizCards {
    std::string right;
    std::vector<int> wrongs;  // asset numbers, ascending; both draws use it
    QuizSlots x;
};

struct TouchPromptRow {
    std::string kind;
    std::string sound;
    std::optional<QuizCards> cards;  // none: a picture quiz's voice
    int asset = -1;                  // where a controller draws it by number
};

class TouchPrompt : public Item {
public:
    static constexpr int kLayoutDelay = 5;
    static constexpr int kNameDelay = 25;
    static constexpr int kPriority = 1;
    explicit TouchPrompt(const TouchPromptRow& row) : row_(row) {}
    void onCreate() override;
    void onTimer(int n) override;

private:
    const TouchPromptRow& row_;
};

// Draws one of `count` question kinds numbered from `first`.
struct QuizControllerRow {
    std::string kind;
    int first;
    int count;
};

class QuizController : public Item {
public:
    static constexpr int kDelay = 5;
    explicit QuizController(const QuizControllerRow& row) : row_(row) {}
    void onCreate() override;
    void onTimer(int n) override;

private:
    const QuizControllerRow& row_;
};

std::string letterQuestion(char letter);
std::string numberQuestion(int n);
// Question kinds are numbered in letter and number order from these; z and
// 100 have no number, as the draws stop at y and 99.
inline constexpr int kLetterQuestionBase = 1085;
inline constexpr int kNumberQuestionBase = 2001;  // + number

const std::vector<QuizControllerRow>& quizControllers();
// obj_alpha_touch_a to _z, then obj_num_touch_name_1 to _100.
const std::vector<TouchPromptRow>& alphabetQuizQuestions();
const std::vector<TouchPromptRow>& numberQuizQuestions();

void registerQuizQuestions(KindRegistry& reg);

}  // namespace mc::quiz
