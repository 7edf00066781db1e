// The quizzes and tap worksheets: the letter, number and picture quizzes
// (cards.h, questions.h, picture_quiz.h), the counting sheet (counting.h)
// and the living and non-living tap sheet (living.h).
#pragma once

#include "runtime/kinds.h"

namespace mc::quiz {

using namespace mc::rt;

void registerQuizKinds(KindRegistry& reg);

}  // namespace mc::quiz
