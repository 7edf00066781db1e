// The number shadow worksheets: forty screens, each laying out four numeral
// silhouettes over the four coloured numerals that fit them, drawn from the
// numbers 1 to 99. Nothing here is a type of its own: the controller is a
// worksheet controller with its own values, the numerals are one drag type,
// the silhouettes and filled numerals are rows of the shared slot and filled
// types, and the advance is a row of the random advance that cheers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/drag.h"
#include "kit/puzzle.h"
#include "kit/random_advance.h"
#include "kit/shadow.h"
#include "runtime/kinds.h"

namespace mc::number_shadow {

using namespace mc::kit;

// Every number from 1 to 99 has a numeral, a silhouette and a filled
// numeral, also the ones no screen shows.
inline constexpr int kFirstShadowNumber = 1;
inline constexpr int kLastShadowNumber = 99;

std::string numberShadowPieceKind(int n);  // obj_num_shadow_color_7
std::string numberSilhouetteKind(int n);   // obj_num_shadow_7
std::string filledNumeralKind(int n);      // obj_num_shadow_dummy_7
std::string numberShadowSound(int n);      // snd_num_7

// One row a screen, rmnumshadow<screen>: the numbers of the silhouettes and
// of the pieces, columns left to right.
struct NumberShadowLayout {
    int screen;
    std::array<int, 4> silhouettes;
    std::array<int, 4> pieces;
};
const std::vector<NumberShadowLayout>& numberShadowLayouts();

// Lays the screen out 15 frames after it opens, silhouettes first.
extern const ControllerParams NumberShadowController;
const std::vector<ControllerRow>& numberShadowControllers();

const DragType& numberShadowPiece();
const std::vector<DragPieceRow>& numberShadowPieces();  // 1 to 99
const std::vector<ShadowSlotRow>& numberSilhouettes();  // 1 to 99
const std::vector<FilledPieceRow>& filledNumerals();    // 1 to 99, each saying its number
// NumberShadowAdvance: cheers, reseeds and 100 frames later opens a screen
// of the set at random, the one just solved included.
const std::vector<RandomAdvanceRow>& numberShadowAdvance();

void registerNumberShadowKinds(KindRegistry& reg);

}  // namespace mc::number_shadow
