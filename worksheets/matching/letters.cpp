// The two letter sheets. Capital and small letters: a capital card says its
// letter when tapped; a small letter says itself only while it is held and
// is dragged onto its shadow. Letter shadows: a letter swells and says itself
// when pressed and is dragged onto the shadow of the same letter.
#include "worksheets/matching/matching.h"

namespace mc::matching {

namespace {

const std::string kLetters = "abcdefghijklmnopqrstuvwxyz";

template <class Row, class Make>
std::vector<Row> perLetter(Make make) {
    std::vector<Row> out;
    for (char c : kLetters) out.push_back(make(std::string(1, c)));
    return out;
}

std::vector<std::string> kindsPerLetter(const std::string& prefix) {
    return perLetter<std::string>([&](const std::string& l) { return prefix + l; });
}

}  // namespace

const std::vector<DragPieceRow>& smallLetterPieces() {
    static const std::vector<DragPieceRow> rows = perLetter<DragPieceRow>([](const std::string& l) {
        return DragPieceRow{"obj_small_pencil_" + l, &smallLetterPiece(), "obj_small_shadow_" + l, "snd_alphabet_" + l};
    });
    return rows;
}

const DragType& smallLetterPiece() {
    static const DragType t{"SmallLetterPiece",
                            -2.0,
                            {DragAction::Speak},
                            {DragAction::StopAll},
                            {},
                            0,
                            kindsPerLetter("obj_small_pencil_"),
                            false,
                            "obj_capital_small_next_room"};
    return t;
}

const std::vector<TalkingRow>& capitalLetterCards() {
    static const std::vector<TalkingRow> rows = perLetter<TalkingRow>([](const std::string& l) {
        return TalkingRow{"obj_cap_pencil_" + l, "snd_alphabet_" + l, &talking::TalkingNameCardCapital};
    });
    return rows;
}

const std::vector<ShadowSlotRow>& smallLetterShadows() {
    static const std::vector<ShadowSlotRow> rows = perLetter<ShadowSlotRow>([](const std::string& l) {
        return ShadowSlotRow{"obj_small_shadow_" + l, "obj_small_pencil_dummy_" + l};
    });
    return rows;
}

// Every filled letter clicks, not the a alone: the last match of a sheet
// then always clicks, whichever letter it is.
const std::vector<FilledPieceRow>& smallLettersFilled() {
    static const std::vector<FilledPieceRow> rows = perLetter<FilledPieceRow>([](const std::string& l) {
        return FilledPieceRow{"obj_small_pencil_dummy_" + l, "snd_button"};
    });
    return rows;
}

const DragType& letterShadowPiece() {
    static const DragType t{"LetterShadowPiece",
                            {},
                            {DragAction::Swell, DragAction::StopAll, DragAction::Speak},
                            {DragAction::Unswell},
                            {},
                            0.2,
                            kindsPerLetter("obj_eng_shadow_main_"),
                            false,
                            "obj_work_alphabet_shadow_next_room"};
    return t;
}

const std::vector<DragPieceRow>& letterShadowPieces() {
    static const std::vector<DragPieceRow> rows = perLetter<DragPieceRow>([](const std::string& l) {
        return DragPieceRow{"obj_eng_shadow_main_" + l, &letterShadowPiece(), "obj_work_eng_shadow_" + l,
                            "snd_alphabet_" + l};
    });
    return rows;
}

const std::vector<ShadowSlotRow>& letterShadows() {
    static const std::vector<ShadowSlotRow> rows = perLetter<ShadowSlotRow>([](const std::string& l) {
        return ShadowSlotRow{"obj_work_eng_shadow_" + l, "obj_eng_shadow_dummy_" + l};
    });
    return rows;
}

// LetterShadowFilled: drawn at 0.6 whatever its shadow's scale, and clicks;
// b to z as the a, for the same reason as the small letters.
const std::vector<FilledPieceRow>& letterShadowFilled() {
    static const std::vector<FilledPieceRow> rows = perLetter<FilledPieceRow>([](const std::string& l) {
        return FilledPieceRow{"obj_eng_shadow_dummy_" + l, "snd_button", 0.6};
    });
    return rows;
}

}  // namespace mc::matching
