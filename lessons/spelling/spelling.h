// The spelling and pop-in tile lessons.
#pragma once

#include "runtime/kinds.h"

namespace mc {

void registerSpellingKinds(KindRegistry& reg);

}  // namespace mc
