// The colouring content: every pad stands on a screen wider than its two
// bars, the settings are cleared on a screen that opens before any pad, the
// pad's sprites have the subimages it draws and sizes that keep its boxes
// large and apart, and the colouring picture lies on the canvas clear of
// the size pickers, in front of the pad and behind the home button.
#include <gtest/gtest.h>

#include "app/buttons.h"
#include "content/content.h"
#include "pad/pad.h"
#include "tests/support/harness.h"

namespace mc::test {

using namespace mc::app;
using namespace mc::content;
using namespace mc::pad;
namespace {

const Content& app() { return content::app(); }

bool places(const ScreenDef& s, const std::string& kind) {
    for (const auto& p : s.items)
        if (p.kind == kind) return true;
    return false;
}

TEST(PadContent, EveryPadScreenIsWiderThanTheTwoBarsAndOpensAfterTheSettingsAreCleared) {
    const std::string pad = drawingPads().front().kind, settings = settingsInitializers().front().kind;
    int pads = 0, firstSettings = -1;
    for (size_t i = 0; i < app().screens.size(); ++i) {
        const ScreenDef& s = app().screens[i];
        if (places(s, settings) && firstSettings < 0) firstSettings = static_cast<int>(i);
        if (!places(s, pad)) continue;
        ++pads;
        EXPECT_TRUE((PadGeometry{World::kWidth, World::kHeight, 0, 0}.fits())) << s.name << " is too narrow for a pad";
        EXPECT_GE(firstSettings, 0) << s.name << " opens before the settings are cleared";
    }
    EXPECT_GE(pads, 1);
    EXPECT_EQ(firstSettings, 0) << "the title clears them";
}

TEST(PadContent, ThePadsSpritesHoldWhatItDrawsAndKeepItsBoxesLargeAndApart) {
    const PadRow& row = drawingPads().front();
    struct Need {
        std::string sprite;
        int subimages;
    } needs[] = {{row.bars, 2},
                 {row.swatch, static_cast<int>(padPalette().size())},
                 {row.icons, 7},
                 {row.sizes, static_cast<int>(padBrushSizes().size())}};
    for (const auto& n : needs) {
        const SpriteDef* s = app().sprites.find(n.sprite);
        ASSERT_NE(s, nullptr) << n.sprite;
        EXPECT_EQ(s->subimages, n.subimages) << n.sprite;
    }
    const SpriteDef& bars = *app().sprites.find(row.bars);
    EXPECT_EQ(bars.width, PadGeometry::kSpace);
    EXPECT_GE(bars.height, World::kHeight);
    EXPECT_EQ(bars.xorigin + bars.yorigin, 0) << "placed by its top left corner";
    // A child's finger: 160 at least; icons 192 apart must not touch.
    const SpriteDef& icons = *app().sprites.find(row.icons);
    EXPECT_GE(std::min(icons.width, icons.height), 160);
    EXPECT_LT(icons.height, PadGeometry::kSpace);
    EXPECT_LE(icons.width, PadGeometry::kSpace);
    const PadGeometry g{World::kWidth, World::kHeight, icons.width, icons.height};
    EXPECT_GE(g.iconBox(3).bottom, 0);
    EXPECT_LE(g.iconBox(3).bottom, World::kHeight);
    EXPECT_LE(g.pickerBand(kBrushRow).right, g.W - PadGeometry::kSpace) << "the pickers end on the canvas";
    // Under the brush colour's larger swatch the column still shows.
    const SpriteDef& swatch = *app().sprites.find(row.swatch);
    EXPECT_LE(swatch.width * DrawingPad::kChosenSwatch, PadGeometry::kSpace);
    EXPECT_LE(swatch.height * DrawingPad::kChosenSwatch, PadGeometry::kSpace);
    // The home button sits above the tools, not on them.
    Box home;
    Harness h(app());
    h.run("goto rm_c_animals_01\nframes 1");
    ASSERT_NE(h.world().first("obj_coloring_home_button"), nullptr);
    home = h.world().first("obj_coloring_home_button")->box();
    EXPECT_LT(home.bottom, g.iconBox(0).top);
}

TEST(PadContent, TheColouringPictureLiesOnTheCanvasInFrontOfThePadBehindTheHomeButton) {
    Harness h(app());
    h.run("goto rm_c_animals_01\nframes 1");
    const Item* picture = h.world().first(colouringItems().front().kind);
    const Item* pad = h.world().first(drawingPads().front().kind);
    const Item* home = h.world().first("obj_coloring_home_button");
    ASSERT_TRUE(picture && pad && home);
    EXPECT_EQ(picture->depth, -10);
    EXPECT_LT(picture->depth, pad->depth);
    EXPECT_LT(home->depth, picture->depth);
    const Box b = picture->box();
    // Right of where the size pickers open, which it would hide.
    const SpriteDef& icons = *app().sprites.find(drawingPads().front().icons);
    EXPECT_GT(b.left, (PadGeometry{World::kWidth, World::kHeight, icons.width, icons.height}.pickerBand(0).right));
    EXPECT_LT(b.right, World::kWidth - PadGeometry::kSpace);
    EXPECT_GE(b.top, 0);
    EXPECT_LE(b.bottom, World::kHeight);
    // The main menu's button leads here; the home button back.
    for (const ButtonRow* r : allButtons()) {
        if (r->kind == "obj_coloring") {
            EXPECT_EQ(r->target, "rm_c_animals_01");
        } else if (r->kind == "obj_coloring_home_button") {
            EXPECT_EQ(r->target, "rm_Main_Menu");
        }
    }
}

}  // namespace
}  // namespace mc::test
