// The quizzes and tap worksheets.
#pragma once

#include "runtime/kinds.h"

namespace mc {

void registerQuizKinds(KindRegistry& reg);

}  // namespace mc
