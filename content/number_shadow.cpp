// The number shadow sheets: forty screens, each holding only its controller,
// which makes the back button and lays the numerals out. A numeral, its
// silhouette and its filled numeral share one box with its origin at the
// middle, so a fill lands exactly where the silhouette stood.
#include "worksheets/number_shadow/number_shadow.h"
#include "content/builder.h"

namespace mc::content {

using namespace mc::number_shadow;

namespace {

// The controller is never touched; it shows a small mark above the
// silhouettes, clear of the back button.
constexpr double kMarkX = 960, kMarkY = 84, kMark = 130;

// 320 square: large to touch, clear of neighbours 479 apart and of the back
// button above the first silhouette.
constexpr double kNumeral = 320;

}  // namespace

Section numberShadowWorksheets() {
    Builder b;
    b.sprite("obj_num_shadow_ctrl", kMark, kMark, "numbers");
    for (int n = kFirstShadowNumber; n <= kLastShadowNumber; ++n) {
        const std::string label = std::to_string(n);
        for (const std::string& kind : {numberShadowPieceKind(n), numberSilhouetteKind(n), filledNumeralKind(n)})
            b.sprite(kind, kNumeral, kNumeral, label);
        b.sound(numberShadowSound(n));
    }
    const RandomAdvanceRow& advance = numberShadowAdvance().front();
    b.sound(advance.cheer);

    for (int k = 1; k <= advance.set.count; ++k) {
        const std::string name = advance.set.prefix + std::to_string(k);
        b.section.screens.push_back({name, {{"obj_num_shadow_ctrl", kMarkX, kMarkY}}});
        // The back button the controller makes, and the draw after a solve.
        b.link(name, "rm_maths_worksheets_menu");
        if (k > 1) b.link(advance.set.prefix + "1", name);
    }
    return b.section;
}

}  // namespace mc::content
