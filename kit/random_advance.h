// The random move-on of a worksheet set: a screen of the set drawn
// uniformly, the one just solved included (RandomRoomAdvance), and the item
// that does so a fixed time after it is made (RandomPuzzleAdvance). Used by
// the number sequences, the picture quizzes and the number shadows.
#pragma once

#include <string>
#include <vector>

#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::rt {
class World;
}  // namespace mc::rt

namespace mc::kit {

using namespace mc::rt;

// Screens named prefix + 1 to prefix + count, no leading zeros.
struct RandomSet {
    std::string prefix;
    int count;
};

// Draws n from 1 to the count and opens prefix + n; a missing name logs and
// the screen stays.
void randomRoomAdvance(World& world, const RandomSet& set);

struct RandomAdvanceRow {
    std::string kind;
    RandomSet set;
    int delay;  // frames from creation to the draw
    // Played at priority 0 when created, before the reseed, for the sets
    // that cheer; "" for the silent ones.
    std::string cheer = {};
};

class RandomPuzzleAdvance : public Item {
public:
    explicit RandomPuzzleAdvance(const RandomAdvanceRow& row) : row_(row) {}
    void onCreate() override;
    void onTimer(int n) override;

private:
    const RandomAdvanceRow& row_;
};

const std::vector<RandomAdvanceRow>& randomPuzzleAdvances();
void registerRandomAdvances(KindRegistry& reg);

}  // namespace mc::kit
