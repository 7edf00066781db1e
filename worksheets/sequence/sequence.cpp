#include "worksheets/sequence/sequence.h"

#include "worksheets/sequence/balloons.h"
#include "worksheets/sequence/puzzles.h"
#include "kit/random_advance.h"

namespace mc::sequence {

void registerSequenceKinds(KindRegistry& reg) {
    registerRandomAdvances(reg);
    registerBalloons(reg);
    registerPuzzleKinds(reg);
}

}  // namespace mc::sequence
