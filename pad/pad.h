// The drawing pad and its settings.
#pragma once

#include "runtime/kinds.h"

namespace mc {

void registerPadKinds(KindRegistry& reg);

}  // namespace mc
