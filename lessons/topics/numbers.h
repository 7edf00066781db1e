// The numbers lesson (0 to 100, one number a screen) and the numbers tracing
// screens: a controller lays out the digits from a per-screen table, a tap
// area says the number, a parity label says odd or even on release, and the
// tracing screens announce their number once.
#pragma once

#include <string>
#include <vector>

#include "kit/talking.h"
#include "runtime/tables.h"

namespace mc::topics {

using namespace mc::kit;

// Per-screen rows: `name` is the screen the row belongs to.
struct ScreenSound {
    std::string name;
    std::string sound;
};
using ScreenSounds = Table<ScreenSound>;

struct LayoutCreation {
    std::string kind;
    double x, y;
};
struct ScreenLayout {
    std::string name;
    std::vector<LayoutCreation> creations;  // made in this order, at depth 0
};
using ScreenLayouts = Table<ScreenLayout>;

namespace numbers {
extern const TalkingParams NumberReplayMask;        // says the number at 20, again 10 after a release
extern const TalkingParams TracingNumberAnnouncer;  // says the number at 1, takes no input

constexpr double kMaskX = 960, kMaskY = 540;
constexpr double kDigitY = 540;
constexpr double kLabelX = 1600, kLabelY = 224;
constexpr int kLayoutDelay = 10;

// The digits of n, most significant first, at their x on the screen.
std::vector<LayoutCreation> digitsOf(int n);
// "rm_num_" + n with at least two digits, and likewise "rm_numbers_".
std::string lessonScreen(int n);
std::string tracingScreen(int n);
std::string numberSound(int n);

const ScreenLayouts& NumberScreenLayout();
const ScreenSounds& NumberScreenSounds();
const ScreenSounds& TracingNumberSounds();

const std::vector<std::string>& digitKinds();   // obj_num_0 to obj_num_9
const std::vector<TalkingRow>& parityLabels();  // odd, then even
}  // namespace numbers

// A talking item whose sound is the current screen's row of a per-screen
// table, looked up when it speaks; a screen without a row stays silent.
struct ScreenSoundRow {
    std::string kind;
    const TalkingParams* params;
    const ScreenSounds& (*table)();
};

class ScreenSoundSpeaker : public TalkingItem {
public:
    explicit ScreenSoundSpeaker(const ScreenSoundRow& row);
    void onTimer(int n) override;

private:
    const ScreenSoundRow& row_;
};

// Builds the rest of a numbers screen from its layout row, once, after a
// short delay; it makes the tap area at once.
struct NumberControllerRow {
    std::string kind;
    std::string mask;
    const ScreenLayouts& (*layout)();
};

class NumberScreenController : public Item {
public:
    explicit NumberScreenController(const NumberControllerRow& row) : row_(row) {}
    void onCreate() override;
    void onTimer(int n) override;

private:
    const NumberControllerRow& row_;
};

namespace numbers {
const std::vector<NumberControllerRow>& controllers();  // spr_num_ctrl
const std::vector<ScreenSoundRow>& screenSpeakers();    // the mask, the tracing announcer
}  // namespace numbers

// Kinds that are only a picture: no fields, no handlers.
void registerPlainPictures(KindRegistry& reg, const std::vector<std::string>& kinds);

void registerNumberKinds(KindRegistry& reg);

}  // namespace mc::topics
