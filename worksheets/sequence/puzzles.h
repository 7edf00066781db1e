// The sequence sheets' puzzles: the number and letter controllers, their
// question-mark cards and the cards the rounds lay out.
#pragma once

#include <string>
#include <vector>

#include "kit/puzzle.h"
#include "kit/talking.h"
#include "runtime/kinds.h"

namespace mc::sequence {

using namespace mc::kit;

extern const ControllerParams NumberSequenceController;
extern const ControllerParams AlphabetSequenceController;

extern const SlotParams MissingNumberSlot;
extern const SlotParams MissingLetterSlot;

std::string numberCardKind(int n);        // obj_work_num_seq_42
std::string letterCardKind(char letter);  // obj_work_alpha_seq_c
inline constexpr const char* kNumberQuestion = "obj_work_num_seq_Questionmark";
inline constexpr const char* kLetterQuestion = "obj_work_alpha_seq_Questionmark";

const std::vector<ControllerRow>& sequenceControllers();
const std::vector<SlotRow>& questionMarkCards();
const std::vector<TalkingRow>& numberCards();     // 1 to 100, as SpeakOnReleaseLabel
const std::vector<LetterCardRow>& letterCards();  // a to z

// The puzzles: 70 number screens drawn at random, 20 letter screens in order.
const SequenceRounds& numberSequenceRounds();
const SequenceRounds& alphabetSequenceRounds();

void registerPuzzleKinds(KindRegistry& reg);

}  // namespace mc::sequence
