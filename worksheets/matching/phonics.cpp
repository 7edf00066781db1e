// Phonics pictures: each letter has a talking card and two pictures of words
// that begin with it; a picture dragged into its slot leaves its filled
// picture at the place that slot kind fixes.
#include "worksheets/matching/matching.h"

namespace mc::matching {

namespace {

// The sound is written out in full and not built from the name, since the two do not always agree
// letter for letter. For b the left pair gives the kind obj_work_phonics_ball and the sound
// snd_ball.
struct PicturePair {
    char letter;
    const char* left[2];  // picture kind's name after obj_work_phonics_, and its sound
    const char* right[2];
};

// clang-format off
const PicturePair kPictures[] = {
    {'a', {"apple", "snd_apple"}, {"ant", "snd_ant"}},
    {'b', {"ball", "snd_ball"}, {"bus", "snd_bus"}},
    {'c', {"cat", "snd_cat"}, {"car", "snd_car"}},
    {'d', {"dog", "snd_dog"}, {"drum", "snd_drmu"}},
    {'e', {"elephant", "snd_elephant"}, {"egg", "snd_egg"}},
    {'f', {"fish", "snd_fish"}, {"frog", "snd_frog"}},
    {'g', {"goat", "snd_goat"}, {"grass", "snd_grass"}},
    {'h', {"hen", "snd_hen"}, {"house", "snd_house"}},
    {'i', {"ice_cream", "snd_ice_cream"}, {"igloo", "snd_igloo"}},
    {'j', {"juice", "snd_juice"}, {"jelly", "snd_jelly"}},
    {'k', {"kangaroo", "snd_kangaroo"}, {"kite", "snd_kite"}},
    {'l', {"lollipop", "snd_lollipop"}, {"lion", "snd_lion"}},
    {'m', {"mango", "snd_mango"}, {"monkey", "snd_monkey"}},
    {'n', {"nest", "snd_nest"}, {"notebook", "snd_notebook"}},
    {'o', {"orange", "snd_orange"}, {"owl", "snd_owl"}},
    {'p', {"parrot", "snd_parrot"}, {"pot", "snd_pot"}},
    {'q', {"quill", "snd_quill"}, {"queen", "snd_queen"}},
    {'r', {"rabbit", "snd_rabbit"}, {"ring", "snd_ring"}},
    {'s', {"strawberry", "snd_strawberry"}, {"sun", "snd_sun"}},
    {'t', {"tiger", "snd_tiger"}, {"train", "snd_train"}},
    {'u', {"umbrella", "snd_umbrella"}, {"utensils", "snd_utensils"}},
    {'v', {"violin", "snd_violin"}, {"van", "snd_van"}},
    {'w', {"wheel", "snd_wheel"}, {"window", "snd_window"}},
    {'x', {"xylophone", "snd_xylophone"}, {"xray", "snd_xray"}},
    {'y', {"yatch", "snd_yacht"}, {"yarn", "snd_yarn"}},
    {'z', {"zebra", "snd_zebra"}, {"zoo", "snd_zoo"}},
};
// clang-format on

const char* const kKeepsSound = "obj_work_phonics_yarn";

}  // namespace

// The piece rows keep the address of this one static object, so it has to be returned by reference
// and never as a copy. The list of four kinds is the completion list and names the same kinds as
// phonicsPictureSlots; a renamed slot must change in both.
const DragType& phonicsPicturePiece() {
    static const DragType t{"PhonicsPicturePiece",
                            -50.0,
                            {DragAction::StopAll, DragAction::Speak},
                            {},
                            {DragAction::Fill},
                            0,
                            {"obj_work_phonics_dark_bg_up_01", "obj_work_phonics_dark_bg_corner_01",
                             "obj_work_phonics_dark_bg_down_01", "obj_work_phonics_dark_bg_corner_02"},
                            false,
                            "obj_work_phonics_next_room"};
    return t;
}

// Copies the common type and changes one list, so later changes to the common type reach this one
// too.
const DragType& phonicsPictureKeepsSound() {
    static const DragType t = [] {
        DragType d = phonicsPicturePiece();
        // The assignment replaces the whole list: StopAll drops out, while Speak stays and the
        // picture still says its word.
        d.press = {DragAction::Speak};
        return d;
    }();
    return t;
}

// The order is part of the contract: phonicsPictures picks a slot by index, 0 and 1 for the top
// row, 2 and 3 for the bottom. Reordering the rows would send pictures to other slots.
const std::vector<PhonicsPictureSlot>& phonicsPictureSlots() {
    static const std::vector<PhonicsPictureSlot> rows = {
        {"obj_work_phonics_dark_bg_up_01", 529, 384},
        {"obj_work_phonics_dark_bg_corner_01", 793, 384},
        {"obj_work_phonics_dark_bg_down_01", 529, 768},
        {"obj_work_phonics_dark_bg_corner_02", 793, 768},
    };
    return rows;
}

const std::vector<TalkingRow>& phonicsSheetLetters() {
    static const std::vector<TalkingRow> rows = [] {
        std::vector<TalkingRow> out;
        for (const auto& p : kPictures) {
            // The letter becomes a string first, because adding a char to a literal would move a
            // pointer and join nothing. For a the row gets obj_work_phonics_a and snd_alphabet_a.
            const std::string l(1, p.letter);
            out.push_back({"obj_work_phonics_" + l, "snd_alphabet_" + l, &talking::TalkingNameCard});
        }
        return out;
    }();
    return rows;
}

// Gives 52 rows, two a letter. Slot kind and place come from the same slot row, so the filled
// picture appears where the slot stands and not where the piece was dropped.
const std::vector<DragPieceRow>& phonicsPictures() {
    static const std::vector<DragPieceRow> rows = [] {
        std::vector<DragPieceRow> out;
        const auto& slots = phonicsPictureSlots();
        for (const auto& p : kPictures) {
            // This is the index of the row's left slot, to which side adds 0 or 1. For d, 3 % 2 is
            // 1, so row is 2; its right picture, drum, takes slot 3 at 793, 768.
            const size_t row = (p.letter - 'a') % 2 == 0 ? 0 : 2;  // a, c, e, ... at the top
            for (size_t side = 0; side < 2; ++side) {
                const char* const* pic = side == 0 ? p.left : p.right;
                const std::string kind = std::string("obj_work_phonics_") + pic[0];
                const PhonicsPictureSlot& slot = slots[row + side];
                // One side of the comparison is a std::string, so the text is compared and not the
                // pointers. Just the yarn picture gets the type that leaves other sounds playing.
                const DragType* type = kind == kKeepsSound ? &phonicsPictureKeepsSound() : &phonicsPicturePiece();
                out.push_back({kind, type, slot.kind, pic[1], kind + "_dummy", slot.x, slot.y});
            }
        }
        return out;
    }();
    return rows;
}

// PhonicsPictureFilled: no handler of its own.
const std::vector<FilledPieceRow>& phonicsPicturesFilled() {
    static const std::vector<FilledPieceRow> rows = [] {
        std::vector<FilledPieceRow> out;
        // The names are read back from the picture rows, so a filled kind cannot differ from the
        // one its piece asks for.
        for (const auto& p : phonicsPictures()) out.push_back({p.filled, ""});
        return out;
    }();
    return rows;
}

std::string phonicsPictureShadow(const DragPieceRow& picture) { return picture.kind + "_shadow"; }

}  // namespace mc::matching
