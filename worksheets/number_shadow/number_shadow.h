// The number shadow matching worksheets.
#pragma once

#include "runtime/kinds.h"

namespace mc {

void registerNumberShadowKinds(KindRegistry& reg);

}  // namespace mc
