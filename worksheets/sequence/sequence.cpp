#include "worksheets/sequence/sequence.h"

#include "worksheets/sequence/random_advance.h"

namespace mc {

void registerSequenceKinds(KindRegistry& reg) { registerRandomAdvances(reg); }

}  // namespace mc
