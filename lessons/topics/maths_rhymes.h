// The maths lessons (numbers, tracing, concepts, shapes and colours) and the rhyme and story pages.
#pragma once

#include "runtime/kinds.h"

namespace mc {

void registerMathsRhymeKinds(KindRegistry& reg);

}  // namespace mc
