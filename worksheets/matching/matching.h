// The drag-to-shadow matching worksheets: capital and small letters, phonics
// pictures, add and subtract answers, letter shadows and shape shadows. Each
// sheet is one DragType with its member rows; the slots, filled items and
// advances are rows of the shared types, and the shape sheet adds its pop-in
// pieces and the silhouettes that bring the next shape of a chain.
#pragma once

#include <string>
#include <vector>

#include "kit/advance.h"
#include "kit/drag.h"
#include "kit/shadow.h"
#include "kit/talking.h"
#include "runtime/kinds.h"

namespace mc::matching {

using namespace mc::kit;

// A shape piece grows in from nothing, a twentieth of the way to 1 at each
// step, for as long as it lives (held or not), and says so when it appears.
class ShapeShadowPiece : public DragToMatch {
public:
    static constexpr double kGrowth = 0.05;
    static constexpr const char* kOpenSound = "snd_work_open_shape";
    using DragToMatch::DragToMatch;
    void onCreate() override;
    void onStep() override;
    void fields(JsonObject& out) const override;

private:
    double scale_ = 0;
    double scaleTarget_ = 1;  // what scale_ approaches
    double spd_ = kGrowth;    // the share of the way it covers a step
};

// A silhouette inside a chain of shapes: its removal fills it and brings the
// chain's next shape to the point where every shape comes.
struct ShapeShadowSlotRow {
    std::string kind;
    std::string filled;
    std::string next;
};

class ShapeShadowSlot : public Item {
public:
    static constexpr double kNextX = 960, kNextY = 544;
    explicit ShapeShadowSlot(const ShapeShadowSlotRow& row) : row_(row) {}
    void onDestroy() override;
    const ShapeShadowSlotRow& row() const { return row_; }

private:
    const ShapeShadowSlotRow& row_;
};

// A question box: its removal clicks, then leaves the answer in its place.
class AnswerSlot : public ShadowSlot {
public:
    using ShadowSlot::ShadowSlot;
    void onDestroy() override;
};

// A phonics picture slot has no handler; its kind fixes where the filled
// picture of every picture that fits it appears.
struct PhonicsPictureSlot {
    std::string kind;
    double x, y;
};

// Capital and small letters, a to z.
const DragType& smallLetterPiece();
const std::vector<TalkingRow>& capitalLetterCards();
const std::vector<DragPieceRow>& smallLetterPieces();
const std::vector<ShadowSlotRow>& smallLetterShadows();
const std::vector<FilledPieceRow>& smallLettersFilled();

// Phonics pictures: two a letter, a to z; the letters at odd places of the
// alphabet take the top slots, the others the bottom ones.
const DragType& phonicsPicturePiece();
const DragType& phonicsPictureKeepsSound();  // the one that stops nothing
const std::vector<TalkingRow>& phonicsSheetLetters();
const std::vector<PhonicsPictureSlot>& phonicsPictureSlots();  // top left, top right, bottom left, bottom right
const std::vector<DragPieceRow>& phonicsPictures();            // left, then right, for a to z
const std::vector<FilledPieceRow>& phonicsPicturesFilled();
// The shadow of a phonics picture, drawn on the slot it fits: no handler.
std::string phonicsPictureShadow(const DragPieceRow& picture);

// Add and subtract answers: 1 to 10, then is equal to, greater than, less than.
const DragType& draggableAnswerTile();
const std::vector<DragPieceRow>& answerTiles();
const std::vector<ShadowSlotRow>& answerSlots();
const std::vector<FilledPieceRow>& filledAnswers();
// The plus and minus signs that the questions show.
const std::vector<DepthRow>& questionSigns();

// Letter shadows, a to z.
const DragType& letterShadowPiece();
const std::vector<DragPieceRow>& letterShadowPieces();
const std::vector<ShadowSlotRow>& letterShadows();
const std::vector<FilledPieceRow>& letterShadowFilled();

// Shape shadows: four chains, each shape brought by the match of the one
// before it.
const DragType& shapeShadowPiece();
const std::vector<std::vector<std::string>>& shapeShadowChains();
const std::vector<DragPieceRow>& shapeShadowPieces();       // in chain order
const std::vector<ShapeShadowSlotRow>& shapeShadowSlots();  // the 11 with a next shape
const std::vector<ShadowSlotRow>& shapeChainEnds();         // the 4 that end a chain
const std::vector<FilledPieceRow>& shapeShadowFilled();
const std::vector<AdvanceTimerRow>& shapeShadowAdvance();  // one row

void registerMatchingKinds(KindRegistry& reg);

}  // namespace mc::matching
