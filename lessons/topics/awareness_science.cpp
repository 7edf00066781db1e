#include "lessons/topics/awareness_science.h"

namespace mc {

void registerAwarenessScienceKinds(KindRegistry& /*reg*/) {}

}  // namespace mc
