#include "kit/puzzle.h"

#include "kit/shadow.h"
#include "runtime/world.h"

namespace mc::kit {

void SequenceController::onCreate() {
    for (Opening step : p_.opening) {
        switch (step) {
            using enum Opening;
            // The button's own created handler puts it in front, at -50.
            case BackButton: world().create(p_.backButton, 96, 96, 0); break;
            case Instruction: world().play(p_.instruction, p_.priority, false); break;
            case LayoutTimer: setTimer(0, p_.layoutDelay); break;
        }
    }
}

void SequenceController::onTimer(int n) {
    if (n != 0) return;
    const RoundLayout* row = roundFor(p_.rounds().layout, world().screenName());
    if (!row) return;
    for (size_t i = 0; i < row->cells.size() && i < p_.cells.size(); ++i)
        world().create(row->cells[i], p_.cells[i].x, p_.cells[i].y, 0);
}

void QuestionMarkCard::onDestroy() {
    const RoundAnswer* answer = roundFor(p_.rounds().answers, world().screenName());
    // Both go where the card stood, at depth 0; the advance comes whatever
    // the screen, the card only where the table lists one.
    if (p_.advanceFirst) fillOnDestroy(*this, p_.advance);
    if (answer) fillOnDestroy(*this, answer->card);
    if (!p_.advanceFirst) fillOnDestroy(*this, p_.advance);
}

}  // namespace mc::kit
