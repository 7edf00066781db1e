/*
 * Turns a table of forty screens into the rows that run them. Each layout's numbers become kind
 * names, and the controller sets these on a grid of eight cells, silhouettes above pieces. A
 * piece, its silhouette, its filled numeral and its sound are tied together only by names built
 * from the same number, so those name functions are the link between the tables. The shared tables
 * are built on first use and then stay in place, as rows point into them.
 */
#include "worksheets/number_shadow/number_shadow.h"

namespace mc::number_shadow {

namespace {

// Shared by the layouts and the random advance, so that the screens drawn are the screens laid
// out.
constexpr const char* kPrefix = "rmnumshadow";
// The drag type names this kind as its advance and numberShadowAdvance defines it; both read this
// constant.
constexpr const char* kAdvance = "obj_num_shadow_Next_Room";

// The columns are not evenly spaced; each piece stands under its column's
// silhouette, far enough below that no piece starts inside one.
constexpr double kColumns[] = {237, 716, 1202, 1682};
constexpr double kSilhouetteY = 352, kPieceY = 843;

// Rows outside, columns inside: cells 0 to 3 are the silhouettes and 4 to 7 the pieces, so cell 5
// is at 716, 843. It uses nothing but constants, so it can run while the controller below is set
// up at program start.
std::vector<Cell> grid() {
    std::vector<Cell> cells;
    for (double y : {kSilhouetteY, kPieceY})
        for (double x : kColumns) cells.push_back({x, y});
    return cells;
}

// The kinds are pushed in the order of grid(), silhouettes then pieces; swapping the two loops
// would put pieces in the upper row. On screen 1 the piece 1 is the sixth kind and stands at x
// 716, while its silhouette stands at 237.
const SequenceRounds& numberShadowRounds() {
    static const SequenceRounds rounds = [] {
        SequenceRounds r;
        for (const NumberShadowLayout& row : numberShadowLayouts()) {
            // The number is not padded: screen 1 is rmnumshadow1. The second operand is a
            // std::string, so this joins text.
            RoundLayout l{kPrefix + std::to_string(row.screen), {}};
            for (int n : row.silhouettes) l.cells.push_back(numberSilhouetteKind(n));
            for (int n : row.pieces) l.cells.push_back(numberShadowPieceKind(n));
            r.layout.push_back(std::move(l));
        }
        return r;
    }();
    return rounds;
}

template <class Row, class Make>
std::vector<Row> everyNumber(Make make) {
    // Both ends are included, which gives 99 rows; the row for n sits at index n - 1.
    std::vector<Row> out;
    for (int n = kFirstShadowNumber; n <= kLastShadowNumber; ++n) out.push_back(make(n));
    return out;
}

}  // namespace

std::string numberShadowPieceKind(int n) { return "obj_num_shadow_color_" + std::to_string(n); }
std::string numberSilhouetteKind(int n) { return "obj_num_shadow_" + std::to_string(n); }
std::string filledNumeralKind(int n) { return "obj_num_shadow_dummy_" + std::to_string(n); }
std::string numberShadowSound(int n) { return "snd_num_" + std::to_string(n); }

// clang-format off
const std::vector<NumberShadowLayout>& numberShadowLayouts() {
    // Both lists of a row must hold the same four numbers, as a piece fits only the silhouette of
    // its own number: a number missing above would leave a piece that cannot be placed. The order
    // is free, and on screen 17 each piece stands straight under its match. Every screen from 1 to
    // 40 needs a row, since the advance can draw any of them.
    static const std::vector<NumberShadowLayout> rows = {
        {1, {1, 2, 3, 4}, {4, 1, 2, 3}},
        {2, {7, 8, 9, 3}, {8, 7, 3, 9}},
        {3, {11, 10, 13, 17}, {10, 11, 17, 13}},
        {4, {15, 19, 18, 12}, {19, 15, 18, 12}},
        {5, {23, 19, 25, 30}, {30, 19, 23, 25}},
        {6, {17, 13, 26, 29}, {17, 13, 29, 26}},
        {7, {36, 26, 16, 25}, {25, 26, 16, 36}},
        {8, {36, 15, 19, 18}, {18, 36, 15, 19}},
        {9, {31, 20, 29, 39}, {39, 20, 29, 31}},
        {10, {40, 30, 20, 10}, {10, 30, 20, 40}},
        {11, {41, 55, 56, 46}, {46, 41, 56, 55}},
        {12, {52, 31, 47, 45}, {45, 47, 31, 52}},
        {13, {41, 51, 32, 42}, {41, 51, 42, 32}},
        {14, {39, 49, 38, 48}, {48, 38, 49, 39}},
        {15, {60, 50, 41, 21}, {21, 60, 50, 41}},
        {16, {27, 37, 47, 57}, {57, 27, 47, 37}},
        {17, {19, 29, 38, 48}, {19, 29, 38, 48}},
        {18, {63, 65, 66, 69}, {65, 66, 69, 63}},
        {19, {75, 76, 77, 78}, {78, 76, 75, 77}},
        {20, {80, 82, 87, 96}, {96, 87, 82, 80}},
        {21, {99, 98, 97, 96}, {96, 97, 98, 99}},
        {22, {83, 85, 93, 95}, {83, 85, 95, 93}},
        {23, {75, 85, 76, 87}, {85, 75, 76, 87}},
        {24, {16, 27, 38, 49}, {49, 27, 16, 38}},
        {25, {14, 24, 34, 44}, {14, 24, 44, 34}},
        {26, {86, 76, 34, 44}, {86, 34, 76, 44}},
        {27, {91, 92, 81, 82}, {92, 81, 91, 82}},
        {28, {70, 71, 79, 78}, {70, 71, 79, 78}},
        {29, {81, 61, 45, 55}, {55, 45, 61, 81}},
        {30, {41, 42, 43, 44}, {42, 43, 44, 41}},
        {31, {51, 55, 57, 59}, {51, 57, 55, 59}},
        {32, {21, 23, 25, 29}, {25, 23, 29, 21}},
        {33, {64, 69, 74, 79}, {79, 69, 74, 64}},
        {34, {60, 40, 20, 10}, {10, 20, 60, 40}},
        {35, {88, 86, 75, 76}, {76, 86, 75, 88}},
        {36, {41, 44, 47, 50}, {50, 41, 47, 44}},
        {37, {64, 65, 68, 69}, {64, 68, 69, 65}},
        {38, {11, 41, 32, 45}, {32, 45, 11, 41}},
        {39, {19, 29, 38, 48}, {48, 29, 38, 19}},
        {40, {16, 17, 18, 29}, {29, 17, 16, 18}},
    };
    return rows;
}

// The back button's own created handler puts it in front, at -50.
const ControllerParams NumberShadowController{
    .type = "NumberShadowController",
    .opening = {Opening::BackButton, Opening::LayoutTimer},
    .backButton = "obj_maths_worksheets_menu",
    .instruction = "", .priority = 0, .layoutDelay = 15,
    .cells = grid(),
    .rounds = numberShadowRounds};
// clang-format on

const std::vector<ControllerRow>& numberShadowControllers() {
    static const std::vector<ControllerRow> rows = {{"obj_num_shadow_ctrl", &NumberShadowController}};
    return rows;
}

// Press, release and match add nothing to the rule, and nothing stops a
// sound: every number plays to its end.
const DragType& numberShadowPiece() {
    static const DragType t = [] {
        DragType d{"NumberShadowPiece", -2.0, {}, {}, {}, 0, {}, false, kAdvance};
        // The completion list takes all 99 silhouettes, though a screen shows four, so one type
        // serves every screen.
        for (int n = kFirstShadowNumber; n <= kLastShadowNumber; ++n) d.completion.push_back(numberSilhouetteKind(n));
        return d;
    }();
    return t;
}

const std::vector<DragPieceRow>& numberShadowPieces() {
    // Row 7 ties obj_num_shadow_color_7 to obj_num_shadow_7, both from the same n.
    static const std::vector<DragPieceRow> rows = everyNumber<DragPieceRow>([](int n) {
        return DragPieceRow{numberShadowPieceKind(n), &numberShadowPiece(), numberSilhouetteKind(n), ""};
    });
    return rows;
}

const std::vector<ShadowSlotRow>& numberSilhouettes() {
    // Filling goes on by name: obj_num_shadow_7 leaves obj_num_shadow_dummy_7, whose own row
    // carries snd_num_7. The number is therefore spoken by the filled numeral, not by the piece.
    static const std::vector<ShadowSlotRow> rows = everyNumber<ShadowSlotRow>([](int n) {
        return ShadowSlotRow{numberSilhouetteKind(n), filledNumeralKind(n)};
    });
    return rows;
}

const std::vector<FilledPieceRow>& filledNumerals() {
    static const std::vector<FilledPieceRow> rows = everyNumber<FilledPieceRow>([](int n) {
        return FilledPieceRow{filledNumeralKind(n), numberShadowSound(n)};
    });
    return rows;
}

const std::vector<RandomAdvanceRow>& numberShadowAdvance() {
    // The 40 is the count of screens and must follow numberShadowLayouts: a larger value could
    // open a screen without a layout, a smaller one would leave the last screens undrawn.
    static const std::vector<RandomAdvanceRow> rows = {{kAdvance, {kPrefix, 40}, 100, "snd_yeah"}};
    return rows;
}

// The rows refer to one another by kind name alone, so the five lists belong together; without one
// of them, names used in the others would have nothing registered here behind them.
void registerNumberShadowKinds(KindRegistry& reg) {
    addMembers<SequenceController>(reg, numberShadowControllers());
    registerDragPieces(reg, numberShadowPieces());
    registerShadowSlots(reg, numberSilhouettes());
    registerFilledPieces(reg, filledNumerals());
    addMembers<RandomPuzzleAdvance>(reg, numberShadowAdvance());
}

}  // namespace mc::number_shadow
