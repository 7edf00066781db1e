/*
 * Sends a solved puzzle to a randomly numbered screen of its set, once the row's delay has run out
 * on a timer started at creation.
 */
#include "kit/random_advance.h"

#include "runtime/world.h"

namespace mc::kit {

void randomRoomAdvance(World& world, const RandomSet& set) {
    // The draw ignores the screen now showing, so the same puzzle can come up again.
    world.requestScreen(set.prefix, world.random().range(1, set.count));
}

void RandomPuzzleAdvance::onCreate() {
    if (!row_.cheer.empty()) world().play(row_.cheer, 0, false);
    // Reseeds the world's shared generator before the draw, which happens only when the timer
    // fires.
    world().reseedFromClock();
    setTimer(0, row_.delay);
}

void RandomPuzzleAdvance::onTimer(int n) {
    if (n == 0) randomRoomAdvance(world(), row_.set);
}

const std::vector<RandomAdvanceRow>& randomPuzzleAdvances() {
    // Each set gives its screen prefix and the upper bound of the draw, followed by the delay;
    // items refer to these rows, so they stay static.
    static const std::vector<RandomAdvanceRow> rows = {
        {"obj_work_num_seq_next_room", {"rmsequence", 70}, 65},
        {"obj_fruis_quiz_next_room", {"rmgsfruitsquiz", 21}, 30},
        {"obj_veg_quiz_next_room", {"rmgsvegquiz", 25}, 30},
        {"obj_animal_quiz_next_room", {"rmanimalquiz", 31}, 30},
    };
    return rows;
}

void registerRandomAdvances(KindRegistry& reg) { addMembers<RandomPuzzleAdvance>(reg, randomPuzzleAdvances()); }

}  // namespace mc::kit
