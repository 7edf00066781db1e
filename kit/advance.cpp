/*
 * Moves a finished worksheet on: a timer item plays its row's cheer if it has one, waits the row's
 * delay, then lets wrapAdvance choose the next screen from the one showing at that moment, not at
 * creation.
 */
#include "kit/advance.h"

#include "runtime/world.h"

namespace mc::kit {

void wrapAdvance(World& world, const std::vector<WrapPair>& pairs) {
    // With the add and subtract row, rm_add_sub_10 matches the first pair and requests
    // rm_add_sub_01, while rm_add_sub_04 matches none and falls through to requestNext.
    for (const WrapPair& p : pairs)
        if (world.screenName() == p.last) {
            world.requestScreen(p.first);
            return;
        }
    // Past the end of the screen order this logs and stays.
    world.requestNext();
}

void WorksheetAdvanceTimer::onCreate() {
    if (!row_.cheer.empty()) world().play(row_.cheer, 0, false);
    setTimer(0, row_.delay);
}

void WorksheetAdvanceTimer::onTimer(int n) {
    if (n == 0) wrapAdvance(world(), row_.wraps);
}

const std::vector<AdvanceTimerRow>& worksheetAdvanceTimers() {
    // Static because timer items keep a reference to their row, so the rows must outlive them.
    static const std::vector<AdvanceTimerRow> rows = {
        {"obj_capital_small_next_room", 80, {{"rm_capital_small_11", "rm_capital_small_01"}}},
        {"obj_work_phonics_next_room", 80, {{"rm_work_phonics_13", "rm_work_phonics_01"}}},
        {"obj_work_alphabet_shadow_next_room", 80, {{"rm_eng_shadow_match_07", "rm_eng_shadow_match_01"}}},
        {"obj_work_add_sub_next_room",
         80,
         {{"rm_add_sub_10", "rm_add_sub_01"},
          {"rm_add_sub_sbutraction_09", "rm_add_sub_sbutraction_01"},
          {"rm_add_sub_G_L_08", "rm_add_sub_G_L_01"}}},
        {"obj_work_alpha_seq_next_room", 100, {{"rm_alphabet_sequence_20", "rm_alphabet_sequence_01"}}},
    };
    return rows;
}

void registerWorksheetAdvances(KindRegistry& reg) { addMembers<WorksheetAdvanceTimer>(reg, worksheetAdvanceTimers()); }

}  // namespace mc::kit
