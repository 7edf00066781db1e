/*
 * Describes the number and letter sheets as data and registers the kinds they need. Each
 * controller constant pairs its cell positions with a rounds function, and the matching slot
 * constant names the same function, so both work from one table. The row functions build their
 * tables on first call and keep them, and registerPuzzleKinds passes those tables to the registry.
 */
#include "worksheets/sequence/puzzles.h"

namespace mc::sequence {

using enum Opening;

// clang-format off
const ControllerParams NumberSequenceController{
    .type = "NumberSequenceController",
    .opening = {BackButton, Instruction, LayoutTimer},
    .backButton = "obj_maths_worksheets_menu",
    .instruction = "snd_complete_the_pattern", .priority = 1, .layoutDelay = 5,
    .cells = {{352, 320}, {960, 320}, {1568, 320}, {288, 768}, {736, 768}, {1184, 768}, {1632, 768}},
    .rounds = numberSequenceRounds};
// The letter sheet makes no back button of its own: its screens hold one.
const ControllerParams AlphabetSequenceController{
    .type = "AlphabetSequenceController",
    .opening = {LayoutTimer, Instruction},
    .backButton = "",
    .instruction = "snd_complete_the_pattern", .priority = 0, .layoutDelay = 10,
    .cells = {{416, 340}, {960, 340}, {1504, 340}, {416, 896}, {960, 896}, {1504, 896}},
    .rounds = alphabetSequenceRounds};

// The rounds function must be the one the sheet's controller uses, or the slot would be checked
// against another sheet's screens.
const SlotParams MissingNumberSlot{"MissingNumberSlot", "obj_work_num_seq_next_room", true, numberSequenceRounds};
const SlotParams MissingLetterSlot{"MissingLetterSlot", "obj_work_alpha_seq_next_room", false, alphabetSequenceRounds};
// clang-format on

std::string numberCardKind(int n) { return "obj_work_num_seq_" + std::to_string(n); }
// The prefix is made a std::string first: adding a char to a bare literal would move the pointer
// instead of appending the letter.
std::string letterCardKind(char letter) { return std::string("obj_work_alpha_seq_") + letter; }

const std::vector<ControllerRow>& sequenceControllers() {
    static const std::vector<ControllerRow> rows = {
        {"obj_work_seq_ctrl", &NumberSequenceController},
        {"obj_work_alphabet_seq_ctrl", &AlphabetSequenceController},
    };
    return rows;
}

const std::vector<SlotRow>& questionMarkCards() {
    static const std::vector<SlotRow> rows = {
        {kNumberQuestion, &MissingNumberSlot},
        {kLetterQuestion, &MissingLetterSlot},
    };
    return rows;
}

const std::vector<TalkingRow>& numberCards() {
    static const std::vector<TalkingRow> rows = [] {
        std::vector<TalkingRow> out;
        // The upper bound is included, so 100 gets a card too; n = 7 gives "obj_work_num_seq_7"
        // with "snd_num_7".
        for (int n = 1; n <= 100; ++n)
            out.push_back({numberCardKind(n), "snd_num_" + std::to_string(n), &talking::SpeakOnReleaseLabel});
        return out;
    }();
    return rows;
}

const std::vector<LetterCardRow>& letterCards() {
    static const std::vector<LetterCardRow> rows = [] {
        std::vector<LetterCardRow> out;
        // Relies on 'a' to 'z' having consecutive codes, as in ASCII.
        for (char c = 'a'; c <= 'z'; ++c) out.push_back({letterCardKind(c)});
        return out;
    }();
    return rows;
}

void registerPuzzleKinds(KindRegistry& reg) {
    addMembers<SequenceController>(reg, sequenceControllers());
    addMembers<QuestionMarkCard>(reg, questionMarkCards());
    addMembers<SequenceLetterCard>(reg, letterCards());
    registerTalking(reg, numberCards());
}

}  // namespace mc::sequence
