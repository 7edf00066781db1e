/*
 * Grows the members of a family in one after another without a central controller. Every member
 * runs its own cursor over the family, waits while the member under it is still growing, and grows
 * itself only when the cursor reaches its own place. The rest scale is looked up by screen name in
 * tables built on first use.
 */
#include "kit/popin.h"

#include <utility>

#include "runtime/json.h"
#include "runtime/world.h"

namespace mc::kit {

// Pads to two digits and leaves longer numbers alone: 7 gives rm_num_spellings_07, 100 gives
// rm_num_spellings_100.
std::string numberSpellingScreen(int n) {
    std::string digits = std::to_string(n);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return "rm_num_spellings_" + digits;
}

const RoomTable<double>& tileScaleTable() {
    // The longer a number's spelling, the smaller its tiles.
    struct ScaleRow {
        double scale;
        std::vector<int> numbers;
    };
    // Numbers in no row, such as 15, rest at the fallback of 1.0 given in restScale.
    static const std::vector<ScaleRow> rows = {
        {0.9, {20}},
        {0.8, {13, 14, 18, 19, 30, 40, 50, 60, 70, 80, 90}},
        {0.7, {17, 21, 31, 41, 42, 51, 52, 54, 55, 56, 59, 61, 62, 64, 65, 66, 69, 81, 82, 85, 86, 91, 92, 95, 96, 99}},
        {0.6, {22, 23, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35, 36, 37, 38, 39, 43, 44, 45, 46, 47, 48,
               49, 53, 57, 58, 63, 67, 68, 71, 72, 76, 79, 83, 84, 87, 88, 89, 93, 94, 97, 98, 100}},
        {0.5, {73, 74, 75, 77, 78}},
    };
    static const RoomTable<double> table = [] {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& r : rows)
            for (int n : r.numbers) out.emplace_back(numberSpellingScreen(n), r.scale);
        return RoomTable<double>(std::move(out));
    }();
    return table;
}

namespace {
const RoomTable<double>& additionScales() {
    static const RoomTable<double> table({{numberSpellingScreen(13), 0.8}});
    return table;
}
}  // namespace

double PopInForm::restScale(std::string_view screen) const { return restScales().valueOr(screen, 1.0); }

namespace popin {
// Constant initialization makes the forms usable from other files' static initializers; the table
// is held as a function pointer so that it is not built until asked for.
constinit const PopInForm Buttons{"obj_buttons", 0.015, &tileScaleTable};
constinit const PopInForm Addition{"obj_adition_animation", 0.05, &additionScales};

const std::vector<const PopInForm*>& forms() {
    static const std::vector<const PopInForm*> all = {&Buttons, &Addition};
    return all;
}
}  // namespace popin

void PopInSequencer::onCreate() {
    growth = form_.growth;
    run = 1;
    v = 0;
    xscale = yscale = 0;
}

void PopInSequencer::onStep() {
    // Must come before grow(), which dereferences s. It is refreshed even after the run has ended.
    s = form_.restScale(world().screenName());
    if (run == 1) grow();
}

// One step either grows this member, waits, or moves the cursor one place. With growth 0.015 and
// rest 0.5, 33 steps reach about 0.495 and the 34th sets exactly 0.5; the cursor moves on in a
// later step.
void PopInSequencer::grow() {
    World& w = world();
    const int n = w.count(form_.kind);
    if (n <= 0) return;
    // A member removed during the reveal shifts the places: never read past
    // the last one.
    if (v >= n) v = n - 1;
    const Item* current = w.nth(form_.kind, v);
    if (!current) return;
    const double rest = *s;
    if (current->xscale < rest) {
        if (current != this) return;  // waits for the member in place v
        if (xscale + growth < rest) {
            xscale += growth;
            yscale += growth;
        } else {
            // Setting the rest value exactly avoids an overshoot and makes the comparison above
            // fail next time, which lets every cursor pass this member.
            xscale = yscale = rest;
        }
        return;
    }
    // Reached only in a step that did not grow this member, so a child that sees shown() can take
    // over its scales.
    if (current == this) shown_ = true;
    if (v + 1 < n)
        ++v;
    else
        run = 0;
}

void PopInSequencer::fields(JsonObject& out) const {
    out.num("growth", growth).num("run", run).num("v", v);
    // Written as null until the first frame step has set it.
    if (s)
        out.num("s", *s);
    else
        out.null("s");
}

void registerPopInSequencers(KindRegistry& reg) {
    for (const PopInForm* f : popin::forms()) {
        KindDef def;
        def.name = f->kind;
        // Captures a pointer to a form with static storage, so it stays valid for as long as the
        // registry may call it.
        def.make = [f] { return std::make_unique<PopInSequencer>(*f); };
        reg.add(std::move(def));
    }
}

}  // namespace mc::kit
