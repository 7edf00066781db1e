// The general awareness and general science lessons: my self, seasons, transport, manners, habits, expressions, senses, body parts, fruits, vegetables, animals, living things.
#pragma once

#include "runtime/kinds.h"

namespace mc {

void registerAwarenessScienceKinds(KindRegistry& reg);

}  // namespace mc
