/*
 * Enters the matching sheets' kinds in the registry by walking the row tables that the sheets
 * provide. Tables whose behaviour is all in their rows go through shared register functions, while
 * addMembers ties a table to a class of its own, such as AnswerSlot with its click. Kinds that
 * only need to exist become plain Items.
 */
#include "worksheets/matching/matching.h"

namespace mc::matching {

void registerMatchingKinds(KindRegistry& reg) {
    using namespace matching;
    registerWorksheetAdvances(reg);
    addMembers<WorksheetAdvanceTimer>(reg, shapeShadowAdvance());

    for (const auto* rows : {&smallLetterPieces(), &phonicsPictures(), &answerTiles(), &letterShadowPieces()})
        registerDragPieces(reg, *rows);
    addMembers<ShapeShadowPiece>(reg, shapeShadowPieces());

    registerTalking(reg, capitalLetterCards());
    registerTalking(reg, phonicsSheetLetters());

    for (const auto* rows : {&smallLetterShadows(), &letterShadows(), &shapeChainEnds()})
        registerShadowSlots(reg, *rows);
    addMembers<ShapeShadowSlot>(reg, shapeShadowSlots());
    addMembers<AnswerSlot>(reg, answerSlots());
    // The phonics slots are only targets: no handler.
    for (const auto& s : phonicsPictureSlots()) reg.add({s.kind, [] { return std::make_unique<Item>(); }});
    // These kinds have no table; each name is derived from its picture's row.
    for (const auto& p : phonicsPictures()) reg.add({phonicsPictureShadow(p), [] { return std::make_unique<Item>(); }});

    for (const auto* rows : {&smallLettersFilled(), &phonicsPicturesFilled(), &filledAnswers(), &letterShadowFilled(),
                             &shapeShadowFilled()})
        registerFilledPieces(reg, *rows);
    registerDepthSprites(reg, questionSigns());
}

}  // namespace mc::matching
