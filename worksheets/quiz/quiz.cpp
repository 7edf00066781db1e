#include "worksheets/quiz/quiz.h"

namespace mc {

void registerQuizKinds(KindRegistry& /*reg*/) {}

}  // namespace mc
