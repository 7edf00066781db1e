// Add and subtract answers: the tile with the right answer is dragged onto
// the question box, which clicks and leaves the answer in its place.
#include "worksheets/matching/matching.h"

#include "runtime/world.h"

namespace mc::matching {

// The click hangs on the slot's destruction, not on the drag. The override replaces the base
// handler, so ShadowSlot's own work happens only through the call below.
void AnswerSlot::onDestroy() {
    world().play("snd_button", 0, false);
    ShadowSlot::onDestroy();
}

namespace {

// One answer under its four names; the tile, slot and filled tables below are all cut from these
// rows, so a new answer is added once.
struct Answer {
    std::string tile, sound, box, filled;
};

// The sign rows do not follow the number rows' names.
const std::vector<Answer>& answers() {
    static const std::vector<Answer> rows = [] {
        std::vector<Answer> out;
        // For n = 3 the tile obj_work_add_sub_box_3 says snd_num_3, goes to
        // obj_work_add_sub_question_box_3 and leaves obj_work_add_sub_3.
        for (int n = 1; n <= 10; ++n) {
            const std::string s = std::to_string(n);
            out.push_back({"obj_work_add_sub_box_" + s, "snd_num_" + s, "obj_work_add_sub_question_box_" + s,
                           "obj_work_add_sub_" + s});
        }
        // The equal tile has box in its name and the other two sign tiles do not, so no common
        // prefix could build all three.
        out.push_back({"obj_work_add_sub_box_is_equal", "snd_is_equal_to", "obj_work_add_sub_is_equal_box",
                       "obj_work_add_sub_is_equal"});
        out.push_back({"obj_work_add_sub_grater_than", "snd_grater_than", "obj_work_add_sub_grater_than_box",
                       "obj_work_add_sub_graterthan"});
        out.push_back({"obj_work_add_sub_less_than", "snd_les_than", "obj_work_add_sub_less_than_box",
                       "obj_work_add_sub_lessthan"});
        return out;
    }();
    return rows;
}

// Row appears only in the return type, so callers must name it. Rows keep the order of answers().
template <class Row, class Make>
std::vector<Row> perAnswer(Make make) {
    std::vector<Row> out;
    for (const Answer& a : answers()) out.push_back(make(a));
    return out;
}

}  // namespace

// The tile rows store this object's address, so it has to be a static that outlives them.
const DragType& draggableAnswerTile() {
    static const DragType t{
        "DraggableAnswerTile",       -50.0, {DragAction::StopAll, DragAction::Speak}, {}, {}, 0, {}, true,
        "obj_work_add_sub_next_room"};
    return t;
}

const std::vector<DragPieceRow>& answerTiles() {
    static const std::vector<DragPieceRow> rows = perAnswer<DragPieceRow>([](const Answer& a) {
        return DragPieceRow{a.tile, &draggableAnswerTile(), a.box, a.sound};
    });
    return rows;
}

const std::vector<ShadowSlotRow>& answerSlots() {
    static const std::vector<ShadowSlotRow> rows = perAnswer<ShadowSlotRow>([](const Answer& a) {
        return ShadowSlotRow{a.box, a.filled};
    });
    return rows;
}

// FilledAnswer: no handler of its own.
const std::vector<FilledPieceRow>& filledAnswers() {
    static const std::vector<FilledPieceRow> rows = perAnswer<FilledPieceRow>([](const Answer& a) {
        return FilledPieceRow{a.filled, ""};
    });
    return rows;
}

const std::vector<DepthRow>& questionSigns() {
    static const std::vector<DepthRow> rows = {{"obj_work_add_sub_plus", 0}, {"obj_work_add_sub_minus", 0}};
    return rows;
}

}  // namespace mc::matching
