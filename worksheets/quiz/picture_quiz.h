// The fruit, vegetable and animal picture quizzes: on each question screen a
// voice (a TouchPrompt without cards) says "touch" and a word, and the
// child presses its picture among others. The answer picture is a right
// card whose move makes its set's random advance; the other pictures do
// nothing.
#pragma once

#include <string>
#include <vector>

#include "kit/random_advance.h"
#include "worksheets/quiz/cards.h"
#include "worksheets/quiz/questions.h"

namespace mc::quiz {

using namespace mc::kit;

struct PictureQuizSet {
    std::string voicePrefix;   // + word: the voice that asks for it
    std::string answerPrefix;  // + word: its answer picture
    std::string decoyPrefix;   // + word: the same picture, with no behaviour
    std::string advance;       // the RandomPuzzleAdvance kind its answers make
    RandomSet screens;         // its question screens
    // In screen order: screen n asks for words[n - 1]. A word past the
    // screen count has a voice and stands on no screen.
    std::vector<std::string> words;

    std::string voice(const std::string& word) const { return voicePrefix + word; }
    std::string answer(const std::string& word) const { return answerPrefix + word; }
    std::string decoy(const std::string& word) const { return decoyPrefix + word; }
    std::string screen(int n) const { return screens.prefix + std::to_string(n); }
};

const PictureQuizSet& fruitQuiz();
const PictureQuizSet& vegetableQuiz();
const PictureQuizSet& animalQuiz();
const std::vector<const PictureQuizSet*>& pictureQuizzes();

// The voice's sound: snd_ + its word, but for a few that say another name.
std::string pictureQuizSound(const std::string& voiceKind, const std::string& word);

// Every voice (78), every answer picture (one a screen) and every decoy.
const std::vector<TouchPromptRow>& quizQuestionVoices();
const std::vector<QuizRightCardRow>& quizAnswerCards();
// A decoy shows its word's answer picture.
struct QuizDecoyRow {
    std::string kind;
    std::string sprite;
};
const std::vector<QuizDecoyRow>& quizDecoys();

void registerPictureQuizzes(KindRegistry& reg);

}  // namespace mc::quiz
