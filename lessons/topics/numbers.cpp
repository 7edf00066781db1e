/*
 * Derives the screen names, digit layouts and sounds for 0 to 100, and runs the items that use
 * them. The controller creates the tap area at once; when its timer fires it finds the current
 * screen's row and creates the digits and the parity label. The speakers look up their sound by
 * screen name in the same way. Screen names are therefore the keys that join the tables to the
 * running items, and one with no row adds nothing.
 */
#include "lessons/topics/numbers.h"

#include <memory>

#include "runtime/world.h"

namespace mc::topics {

namespace numbers {

// clang-format off
const TalkingParams NumberReplayMask       {.type = "NumberReplayMask", .entry = 20, .replay = 10, .priority = 0,
                                            .press = Stop::Nothing, .release = Stop::Nothing, .end = Stop::Nothing};
const TalkingParams TracingNumberAnnouncer {.type = "TracingNumberAnnouncer", .entry = 1, .priority = 0};
// clang-format on

namespace {

constexpr int kLast = 100;

// Pads for screen names: 7 gives "07", 42 and 100 stay as they are. Sound names do not use it, so
// screen rm_num_07 goes with snd_num_7.
std::string atLeastTwoDigits(int n) {
    std::string s = std::to_string(n);
    if (s.size() < 2) s.insert(s.begin(), '0');
    return s;
}

}  // namespace

std::string lessonScreen(int n) { return "rm_num_" + atLeastTwoDigits(n); }
std::string tracingScreen(int n) { return "rm_numbers_" + atLeastTwoDigits(n); }
std::string numberSound(int n) { return "snd_num_" + std::to_string(n); }

// The count of digits picks the row of x positions: 42 has two, so obj_num_4 stands at 780 and
// obj_num_2 at 1140.
std::vector<LayoutCreation> digitsOf(int n) {
    const std::string d = std::to_string(n);
    // 100's third digit stands at 1344, not at 1280.
    static const std::vector<std::vector<double>> xs = {{960}, {780, 1140}, {640, 960, 1344}};
    // A minus sign would give a bad digit index below, and a fourth digit has no position, so both
    // cases return an empty list. Zero still yields one character, so d.size() - 1 never wraps.
    if (n < 0 || d.size() > xs.size()) return {};
    std::vector<LayoutCreation> out;
    for (size_t i = 0; i < d.size(); ++i)
        out.push_back({digitKinds()[static_cast<size_t>(d[i] - '0')], xs[d.size() - 1][i], kDigitY});
    return out;
}

const ScreenLayouts& NumberScreenLayout() {
    static const ScreenLayouts table = [] {
        ScreenLayouts t;
        for (int n = 0; n <= kLast; ++n) {
            ScreenLayout row{lessonScreen(n), digitsOf(n)};
            // The labels are stored odd first, so an even number takes index 1; 0 counts as even.
            // Reordering parityLabels() would swap the labels on the screens.
            row.creations.push_back({parityLabels()[n % 2 == 0 ? 1 : 0].kind, kLabelX, kLabelY});
            t.add(std::move(row));
        }
        return t;
    }();
    return table;
}

namespace {
// The screen of number n says n.
ScreenSounds sayTheNumber(std::string (*screen)(int)) {
    // The naming function is the only difference between the two tables: rm_num_07 and
    // rm_numbers_07 both map to snd_num_7.
    ScreenSounds t;
    for (int n = 0; n <= kLast; ++n) t.add({screen(n), numberSound(n)});
    return t;
}
}  // namespace

const ScreenSounds& NumberScreenSounds() {
    static const ScreenSounds table = sayTheNumber(&lessonScreen);
    return table;
}

const ScreenSounds& TracingNumberSounds() {
    static const ScreenSounds table = sayTheNumber(&tracingScreen);
    return table;
}

// The index is the digit itself, and digitsOf relies on that order.
const std::vector<std::string>& digitKinds() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> out;
        for (int d = 0; d <= 9; ++d) out.push_back("obj_num_" + std::to_string(d));
        return out;
    }();
    return kinds;
}

const std::vector<TalkingRow>& parityLabels() {
    static const std::vector<TalkingRow> rows = {
        {"obj_numbers_odd_name", "snd_odd_number", &talking::SpeakOnReleaseLabel},
        {"obj_numbers_even_name", "snd_even_number", &talking::SpeakOnReleaseLabel},
    };
    return rows;
}

const std::vector<NumberControllerRow>& controllers() {
    static const std::vector<NumberControllerRow> rows = {{"spr_num_ctrl", "obj_num_audio_mask", &NumberScreenLayout}};
    return rows;
}

const std::vector<ScreenSoundRow>& screenSpeakers() {
    static const std::vector<ScreenSoundRow> rows = {
        {"obj_num_audio_mask", &NumberReplayMask, &NumberScreenSounds},
        {"obj_numbers_ctrl", &TracingNumberAnnouncer, &TracingNumberSounds},
    };
    return rows;
}

}  // namespace numbers

namespace {
// The table names the sound; the item has none of its own to stop.
const std::string kNoSound;
}  // namespace

// row_ is a reference, so the row must outlive the item; the rows in screenSpeakers() are static
// and do.
ScreenSoundSpeaker::ScreenSoundSpeaker(const ScreenSoundRow& row) : TalkingItem(*row.params, kNoSound), row_(row) {}

void ScreenSoundSpeaker::onTimer(int n) {
    if (n != 0) return;
    if (const ScreenSound* r = row_.table().find(world().screenName())) world().play(r->sound, p_.priority, false);
}

void NumberScreenController::onCreate() {
    // The mask waits 20 before it first speaks and this timer runs 10, so the digits are up before
    // the number is heard.
    setTimer(0, numbers::kLayoutDelay);
    world().create(row_.mask, numbers::kMaskX, numbers::kMaskY, 0);
}

// Nothing here sets the timer again, so the layout is made once per controller.
void NumberScreenController::onTimer(int n) {
    if (n != 0) return;
    World& w = world();
    if (const ScreenLayout* row = row_.layout().find(w.screenName()))
        for (const LayoutCreation& c : row->creations) w.create(c.kind, c.x, c.y, 0);
}

void registerPlainPictures(KindRegistry& reg, const std::vector<std::string>& kinds) {
    for (const auto& k : kinds) reg.add({k, [] { return std::make_unique<Item>(); }});
}

// The layout table and the controller create items by kind name, so the mask, labels and digits
// they name are all registered here.
void registerNumberKinds(KindRegistry& reg) {
    using namespace numbers;
    addMembers<NumberScreenController>(reg, controllers());
    addMembers<ScreenSoundSpeaker>(reg, screenSpeakers());
    registerTalking(reg, parityLabels());
    registerPlainPictures(reg, digitKinds());
}

}  // namespace mc::topics
