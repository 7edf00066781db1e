/*
 * Picks a spoken question and lays out its cards. A QuizController draws an asset number 5 frames
 * after it is made and creates that question; the TouchPrompt then waits 5 frames more, places its
 * cards, says "touch" and names the target on a second timer. The question tables fix beforehand
 * which cards may appear and in which slots, so only the question and the two wrong cards are left
 * to chance. The controllers' ranges must match the asset numbers given out in these tables.
 */
#include "worksheets/quiz/questions.h"

#include <span>

#include "runtime/world.h"
#include "worksheets/quiz/cards.h"

namespace mc::quiz {

QuizSlots alphabetQuizSlots(int letterIndex) {
    QuizSlots out{};
    // In C++ the remainder of a negative number is negative, hence the + 3 and second % 3. For b
    // (index 1), k = 0 gives -1, then 2, so the first wrong card goes to x 1540, the right card to
    // 380 and the second wrong card to 960.
    for (int k = 0; k < 3; ++k)
        out[static_cast<size_t>(k)] = kQuizSlotX[static_cast<size_t>(((k - letterIndex) % 3 + 3) % 3)];
    return out;
}

QuizSlots numberQuizSlots(int n) {
    // Slots 0, 1, 2 are left, middle, right.
    int right;
    if (n == 61) {
        right = 0;
    } else if (n == 62) {
        right = 1;
    } else {
        // From 64 to 83 the pattern runs one number ahead: 64 counts as 65, whose remainder 2 puts
        // the right card left, with the wrong cards at 1540 and 960. At 84 the plain rule returns,
        // so 83 and 84 both have it on the right.
        const int m = n >= 64 && n <= 83 ? n + 1 : n;
        right = m % 3 == 1 ? 1 : m % 3 == 2 ? 0 : 2;
    }
    // The first wrong card takes the slot before the right card's, the
    // second the slot after it, going round left, middle, right.
    return {kQuizSlotX[static_cast<size_t>((right + 2) % 3)], kQuizSlotX[static_cast<size_t>(right)],
            kQuizSlotX[static_cast<size_t>((right + 1) % 3)]};
}

void TouchPrompt::onCreate() {
    world().reseedFromClock();
    setTimer(0, kLayoutDelay);
}

void TouchPrompt::onTimer(int n) {
    // Timer 1 is set at the end of timer 0's work, so the name follows "touch" and never comes
    // before it.
    if (n == 1) {
        world().play(row_.sound, kPriority);
        return;
    }
    if (n != 0) return;
    if (const auto& c = row_.cards) {
        // The right card reseeds when it is made, between the two draws.
        const std::span<const int> wrongs(c->wrongs);
        // Both draws use the full list, so the two wrong cards can be the same. The right card's
        // own number is not in the list, so it cannot appear twice.
        world().createAsset(world().random().choose(wrongs), c->x[0], kQuizCardY, 0);
        world().create(c->right, c->x[1], kQuizCardY, 0);
        world().createAsset(world().random().choose(wrongs), c->x[2], kQuizCardY, 0);
    }
    world().play("snd_touch", kPriority);
    setTimer(1, kNameDelay);
}

void QuizController::onCreate() {
    world().reseedFromClock();
    setTimer(0, kDelay);
}

void QuizController::onTimer(int n) {
    if (n != 0) return;
    // The range includes both ends, hence count - 1. The letter controller draws 1085 to 1109,
    // which is a to y, and the number controller 2002 to 2100, which is 1 to 99.
    const int asset = row_.first + static_cast<int>(world().random().range(0, row_.count - 1));
    world().createAsset(asset, kQuestionX, kQuestionY, 0);
}

std::string letterQuestion(char letter) { return withLetter("obj_alpha_touch_", letter); }
std::string numberQuestion(int n) { return "obj_num_touch_name_" + std::to_string(n); }

const std::vector<QuizControllerRow>& quizControllers() {
    static const std::vector<QuizControllerRow> rows = {
        {"obj_alphabet_quiz_ctrl", kLetterQuestionBase, 25},
        {"obj_numbers_quiz_ctrl", kNumberQuestionBase + 1, 99},
    };
    return rows;
}

namespace {

// Every wrong card numbered from base + first to base + last but the own one.
std::vector<int> wrongsBut(int base, int first, int last, int own) {
    // The own card is given as an offset like first and last, not as an asset number. The lists
    // hold 25 letters or 99 numbers.
    std::vector<int> out;
    for (int k = first; k <= last; ++k)
        if (k != own) out.push_back(base + k);
    return out;
}

}  // namespace

const std::vector<TouchPromptRow>& alphabetQuizQuestions() {
    static const std::vector<TouchPromptRow> rows = [] {
        std::vector<TouchPromptRow> r;
        // The index i serves as the letter's place in the alphabet, the offset of its wrong card
        // and the offset of its question, so b is left out of its own wrong cards and gets
        // question number 1086.
        for (int i = 0; i < 26; ++i) {
            const char c = static_cast<char>('a' + i);
            r.push_back({letterQuestion(c), withLetter("snd_alphabet_", c),
                         QuizCards{letterRightCard(c), wrongsBut(kLetterWrongCardBase, 0, 25, i), alphabetQuizSlots(i)},
                         c == 'z' ? -1 : kLetterQuestionBase + i});
        }
        return r;
    }();
    return rows;
}

const std::vector<TouchPromptRow>& numberQuizQuestions() {
    static const std::vector<TouchPromptRow> rows = [] {
        std::vector<TouchPromptRow> r;
        for (int n = 1; n <= 100; ++n)
            r.push_back({numberQuestion(n), "snd_num_" + std::to_string(n),
                         QuizCards{numberRightCard(n), wrongsBut(kNumberWrongCardBase, 1, 100, n), numberQuizSlots(n)},
                         n == 100 ? -1 : kNumberQuestionBase + n});
        return r;
    }();
    return rows;
}

void registerQuizQuestions(KindRegistry& reg) {
    // Controllers go in by name alone, as their rows have no asset number; questions also need
    // theirs, because controllers create them by number.
    addMembers<QuizController>(reg, quizControllers());
    addAssetMembers<TouchPrompt>(reg, alphabetQuizQuestions());
    addAssetMembers<TouchPrompt>(reg, numberQuizQuestions());
}

}  // namespace mc::quiz
