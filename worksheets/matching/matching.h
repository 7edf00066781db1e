// The drag-to-shadow matching worksheets.
#pragma once

#include "runtime/kinds.h"

namespace mc {

void registerMatchingKinds(KindRegistry& reg);

}  // namespace mc
