/*
 * Gathers the registration of every quiz and tap sheet into one call, handing the same registry to
 * each sheet's own function in turn.
 */
#include "worksheets/quiz/quiz.h"

#include "worksheets/quiz/cards.h"
#include "worksheets/quiz/counting.h"
#include "worksheets/quiz/living.h"
#include "worksheets/quiz/picture_quiz.h"
#include "worksheets/quiz/questions.h"

namespace mc::quiz {

void registerQuizKinds(KindRegistry& reg) {
    registerQuizCards(reg);
    registerQuizQuestions(reg);
    registerPictureQuizzes(reg);
    registerCountingSheet(reg);
    registerLivingSheet(reg);
}

}  // namespace mc::quiz
