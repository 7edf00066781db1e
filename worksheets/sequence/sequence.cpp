/*
 * Gathers the worksheet's registrations, the move-on items, the balloons and the puzzle kinds,
 * into a single call.
 */
#include "worksheets/sequence/sequence.h"

#include "worksheets/sequence/balloons.h"
#include "worksheets/sequence/puzzle.h"
#include "worksheets/sequence/random_advance.h"

namespace mc {

void registerSequenceKinds(KindRegistry& reg) {
    registerRandomAdvances(reg);
    registerBalloons(reg);
    registerPuzzleKinds(reg);
}

}  // namespace mc
