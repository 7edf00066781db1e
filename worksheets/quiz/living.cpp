/*
 * Runs the two tap screens from two TapSide records, each naming the screen that asks for it, the
 * opposite screen and its five kinds. A released target compares the current screen's name with
 * its side to choose between leaving and refusing. Leaving goes through timer 0, where the last
 * target of a side creates the SheetDoneJump that changes the screen. Items keep references and
 * pointers into function-local static tables, so those tables must stay unchanged while the
 * program runs.
 */
#include "worksheets/quiz/living.h"

#include "runtime/world.h"

namespace mc::quiz {

// clang-format off
const TalkingParams InstructionBanner{.type = "InstructionBanner", .entry = 8, .replay = 10, .priority = 1,
                                      .swell = 0.3, .press = Stop::All, .release = Stop::Nothing, .end = Stop::All};
// clang-format on

void SortTapTarget::onRelease() {
    // On a screen that is neither of the side's two, a tap does nothing. On the asked screen
    // repeated taps add up: from a scale of 1, three quick taps leave 0.7, and each sets the delay
    // again.
    const std::string& screen = world().screenName();
    if (screen == row_.side->own) {
        xscale -= kShrink;
        yscale -= kShrink;
        setTimer(0, kGoDelay);
        world().play("snd_button", kPriority);
    } else if (screen == row_.side->other) {
        world().play("snd_no", kPriority);
    }
}

void SortTapTarget::onTimer(int n) {
    if (n != 0) return;
    // Removed first, so that only the last of its side finds the side empty.
    world().destroy(*this);
    // One surviving item of any listed kind holds the advance back. After destroy the code still
    // reads row_, x and y, so the object has to outlive that call until the handler ends.
    for (const auto& k : row_.side->kinds)
        if (world().exists(k)) return;
    world().create(sheetDoneJump().kind(), x, y, 0);
}

void SheetDoneJump::onCreate() {
    // The base handler must still run, as the timed move belongs to WorksheetAdvanceTimer and this
    // class adds just the sound.
    WorksheetAdvanceTimer::onCreate();
    world().play(row_.sound, row_.priority);
}

const TapSide& livingSide() {
    static const TapSide s{"rm_click_living",
                           "rm_click_nonliving",
                           {"obj_work_LN_THINGS_boy", "obj_work_LN_THINGS_tiger", "obj_work_LN_THINGS_butterfly",
                            "obj_work_LN_THINGS_dog", "obj_work_LN_THINGS_dolphine"}};
    return s;
}

const TapSide& nonLivingSide() {
    static const TapSide s{"rm_click_nonliving",
                           "rm_click_living",
                           {"obj_work_non_living_car", "obj_work_non_living_house", "obj_work_non_living_toy",
                            "obj_work_non_living_bycycle", "obj_work_non_living_ball"}};
    return s;
}

const std::vector<SortTapTargetRow>& sortTapTargets() {
    static const std::vector<SortTapTargetRow> rows = [] {
        std::vector<SortTapTargetRow> r;
        // Both sides share one table, and each row points back to its side, which is how a target
        // reaches its screens and its siblings.
        for (const TapSide* side : {&livingSide(), &nonLivingSide()})
            for (const auto& k : side->kinds) r.push_back({k, side});
        return r;
    }();
    return rows;
}

const SheetDoneRow& sheetDoneJump() {
    static const SheetDoneRow row{{"obj_LN_next_room", 70, {{"rm_click_nonliving", "rm_click_living"}}}, "snd_yeah", 0};
    return row;
}

const std::vector<TalkingRow>& instructionBanners() {
    static const std::vector<TalkingRow> rows = {
        {"obj_living_things_banner", "snd_lets_tap_the_living_things", &InstructionBanner},
        {"obj_non_living_things_banner", "snd_lets_tap_the_non_living_things", &InstructionBanner},
    };
    return rows;
}

void registerLivingSheet(KindRegistry& reg) {
    addMembers<SortTapTarget>(reg, sortTapTargets());
    const SheetDoneRow& done = sheetDoneJump();
    KindDef def;
    def.name = done.kind();
    def.make = [&done] { return std::make_unique<SheetDoneJump>(done); };
    reg.add(std::move(def));
    registerTalking(reg, instructionBanners());
}

}  // namespace mc::quiz
