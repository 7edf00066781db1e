#include "ads/ads.h"

namespace mc {

void registerAdsKinds(KindRegistry& /*reg*/) {}

}  // namespace mc
