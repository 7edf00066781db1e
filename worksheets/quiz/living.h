// The living and non-living tap sheet: two screens that take turns, each
// asking for one side. A target of the asked side clicks, shrinks and goes
// 4 frames after its last tap; the one that goes last makes the advance,
// which cheers and 70 frames later opens the other screen. A target of the
// other side says no and stays.
#pragma once

#include <string>
#include <vector>

#include "kit/advance.h"
#include "kit/talking.h"
#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::quiz {

using namespace mc::kit;

struct TapSide {
    std::string own;    // the screen that asks for this side
    std::string other;  // the screen where this side says no
    std::vector<std::string> kinds;
};

struct SortTapTargetRow {
    std::string kind;
    const TapSide* side;
};

class SortTapTarget : public Item {
public:
    static constexpr double kShrink = 0.1;  // a tap; no floor, never undone
    static constexpr int kGoDelay = 4;
    static constexpr int kPriority = 0;
    explicit SortTapTarget(const SortTapTargetRow& row) : row_(row) {}
    void onRelease() override;
    void onTimer(int n) override;

private:
    const SortTapTargetRow& row_;
};

// A WorksheetAdvanceTimer that cheers when it is made.
struct SheetDoneRow {
    AdvanceTimerRow advance;
    std::string sound;
    int priority;
    const std::string& kind() const { return advance.kind; }
};

class SheetDoneJump : public WorksheetAdvanceTimer {
public:
    explicit SheetDoneJump(const SheetDoneRow& row) : WorksheetAdvanceTimer(row.advance), row_(row) {}
    void onCreate() override;

private:
    const SheetDoneRow& row_;
};

extern const TalkingParams InstructionBanner;

const TapSide& livingSide();
const TapSide& nonLivingSide();
const std::vector<SortTapTargetRow>& sortTapTargets();
const SheetDoneRow& sheetDoneJump();
const std::vector<TalkingRow>& instructionBanners();

void registerLivingSheet(KindRegistry& reg);

}  // namespace mc::quiz
