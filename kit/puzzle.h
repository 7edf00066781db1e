// A sequence sheet: the controller that speaks the instruction and lays out
// the screen's row from its rounds table, the question-mark card whose
// removal fills the gap and starts the advance, and the cards of the row.
// The number and the letter sheets share these types and differ by data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/talking.h"
#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::kit {

using namespace mc::rt;

// One row a screen, no default: a screen with no row gets nothing.
struct RoundLayout {
    std::string screen;
    std::vector<std::string> cells;  // item kinds, in cell order
};

struct RoundAnswer {
    std::string screen;
    std::string card;  // the card of the missing letter or number
};

// Two tables that must agree: the layout the controller reads and the
// answer the question-mark card reads.
struct SequenceRounds {
    std::vector<RoundLayout> layout;
    std::vector<RoundAnswer> answers;
};

template <class Row>
const Row* roundFor(const std::vector<Row>& rows, std::string_view screen) {
    for (const Row& r : rows)
        if (r.screen == screen) return &r;
    return nullptr;
}

struct Cell {
    double x, y;
};

enum class Opening { BackButton, Instruction, LayoutTimer };

// The number shadow sheets lay out with it too, with no instruction.
struct ControllerParams {
    const char* type;
    std::vector<Opening> opening;  // the created handler, in order
    const char* backButton;        // created at (96, 96)
    const char* instruction;
    int priority;
    int layoutDelay;          // frames from creation to the layout
    std::vector<Cell> cells;  // created at depth 0
    const SequenceRounds& (*rounds)();
};

struct ControllerRow {
    std::string kind;
    const ControllerParams* params;
};

class SequenceController : public Item {
public:
    explicit SequenceController(const ControllerRow& row) : p_(*row.params) {}
    void onCreate() override;
    void onTimer(int n) override;

private:
    const ControllerParams& p_;
};

struct SlotParams {
    const char* type;
    const char* advance;
    bool advanceFirst;  // the advance before the answer card, or after it
    const SequenceRounds& (*rounds)();
};

struct SlotRow {
    std::string kind;
    const SlotParams* params;
};

// No input, never moves; only a removal during its screen fills the gap.
class QuestionMarkCard : public Item {
public:
    explicit QuestionMarkCard(const SlotRow& row) : p_(*row.params) {}
    void onDestroy() override;

private:
    const SlotParams& p_;
};

// A letter's picture: no speech, no touch.
struct LetterCardRow {
    std::string kind;
};

class SequenceLetterCard : public Item {
public:
    explicit SequenceLetterCard(const LetterCardRow&) {}
};

}  // namespace mc::kit
