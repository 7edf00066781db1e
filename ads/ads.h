// The ad network set-up and the items that show and hide ads.
#pragma once

#include "runtime/kinds.h"

namespace mc {

void registerAdsKinds(KindRegistry& reg);

}  // namespace mc
