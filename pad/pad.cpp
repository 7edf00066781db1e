#include "pad/pad.h"

namespace mc {

void registerPadKinds(KindRegistry& /*reg*/) {}

}  // namespace mc
