/*
 * Registers the sequence worksheets by passing one registry to the random advances, the balloons
 * and the puzzles.
 */
#include "worksheets/sequence/sequence.h"

#include "kit/random_advance.h"
#include "worksheets/sequence/balloons.h"
#include "worksheets/sequence/puzzles.h"

namespace mc::sequence {

void registerSequenceKinds(KindRegistry& reg) {
    registerRandomAdvances(reg);
    registerBalloons(reg);
    registerPuzzleKinds(reg);
}

}  // namespace mc::sequence
