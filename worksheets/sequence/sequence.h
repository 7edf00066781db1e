// The balloon sequence worksheets.
#pragma once

#include "runtime/kinds.h"

namespace mc {

void registerSequenceKinds(KindRegistry& reg);

}  // namespace mc
