#include "worksheets/number_shadow/number_shadow.h"

namespace mc {

void registerNumberShadowKinds(KindRegistry& /*reg*/) {}

}  // namespace mc
