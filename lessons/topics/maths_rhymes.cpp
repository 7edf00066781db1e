#include "lessons/topics/maths_rhymes.h"

namespace mc {

void registerMathsRhymeKinds(KindRegistry& /*reg*/) {}

}  // namespace mc
