// The balloon sequence worksheets.
#pragma once

#include "runtime/kinds.h"

namespace mc::sequence {

using namespace mc::rt;

void registerSequenceKinds(KindRegistry& reg);

}  // namespace mc::sequence
