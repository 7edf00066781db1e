// The pad's step: tool presses, swatch picks, size choices, picker
// dismissal and palette dragging, as pointer cases on the colouring screen,
// the odd-looking ones that the rules keep included. Points are screen
// pixels: icons at x 96 on rows 296 (brush), 488 (eraser), 680 (mute) and
// 872 (clear), 176 pixels a side; options at x 272, 448 and 624; swatches
// at x 1824, y 96 + 192 k, the palette column from x 1728.
#include <map>

#include "tests/pad/pad_support.h"

namespace mc::test {
namespace {

struct PointerCase {
    const char* name;
    std::vector<std::string> steps;  // script commands; "click X Y" presses and releases in one frame
    // A field left out is not checked, so a case lists just those its rule is about.
    std::map<std::string, double> want;
    int clicks;
};

// Only click is handled here; other commands go to the rig unchanged. A click is more than a short
// tap: a press held for a frame off an open picker's band closes it, so a later release finds no
// options, while a click brings both at once and its release still counts.
void play(PadRig& rig, const std::vector<std::string>& steps) {
    for (const auto& s : steps) {
        if (s.rfind("click ", 0) == 0) {
            std::istringstream in(s.substr(6));
            double x = 0, y = 0;
            in >> x >> y;
            rig.frame({x, y, true, true});
        } else {
            rig.run(s);
        }
    }
}

// The pad's fields as `dump` prints them.
std::string dumped(PadRig& rig) {
    // Older lines go first, so the search finds this dump and not an earlier one.
    rig.h().clear();
    rig.run("dump obj_notepad");
    auto lines = rig.h().grep({"\"ev\":\"item\"", "obj_notepad"});
    return lines.empty() ? "" : lines.back();
}

// Runs each case on a new rig, so none depends on its neighbours. A wrong value lets the list go
// on; a missing field ends it.
void check(const std::vector<PointerCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PadRig rig;
        rig.h().clear();
        play(rig, c.steps);
        const int clicks = rig.clicks();
        EXPECT_EQ(clicks, c.clicks);
        // The trace has to be read before dumped, which clears it. With no sounds at all this loop
        // passes, so it is the count above that catches a missing click.
        for (const auto& play : rig.h().grep({"snd_button"})) EXPECT_NE(play.find("\"prio\":1"), std::string::npos);
        const std::string line = dumped(rig);
        for (const auto& [field, value] : c.want) {
            const std::string got = traceValue(line, field);
            // std::stod throws on an empty string, so a missing field must stop here. The ASSERT
            // returns from check, and the cases after this one do not run.
            ASSERT_FALSE(got.empty()) << "no field " << field;
            EXPECT_DOUBLE_EQ(std::stod(got), value) << field;
        }
    }
}

// A press on the other tool's icon only changes the mode; on the current tool's icon it opens or
// closes the picker. The sound follows the mute state after the press: two presses on mute give 1
// click, from the second.
TEST(PadTools, APressOnAToolIconActsByTheModeAndClicksUnlessMuted) {
    // With boxes 176 a side the brush icon reaches from 8 to 184 across and from 208 to 384 down,
    // edges included. The eraser's box begins at 400, which leaves y 392 between the two.
    check({
        {"the brush icon in brush mode opens the brush picker",
         {"tap 96 296"},
         {{"size_open_brush", 1}, {"size_open_eraser", 0}, {"erase", 0}},
         1},
        {"twice: opens, then closes, a click each", {"tap 96 296", "tap 96 296"}, {{"size_open_brush", 0}}, 2},
        {"the eraser icon in brush mode only chooses the eraser",
         {"tap 96 488"},
         {{"erase", 1}, {"size_open_eraser", 0}, {"size_open_brush", 0}},
         1},
        {"the eraser icon in eraser mode opens its picker",
         {"tap 96 488", "tap 96 488"},
         {{"erase", 1}, {"size_open_eraser", 1}},
         2},
        {"the brush icon with the eraser picker open: brush mode, no picker",
         {"tap 96 488", "tap 96 488", "tap 96 296"},
         {{"erase", 0}, {"size_open_eraser", 0}, {"size_open_brush", 0}},
         3},
        {"the eraser icon with the brush picker open: eraser mode, no picker",
         {"tap 96 296", "tap 96 488"},
         {{"erase", 1}, {"size_open_brush", 0}, {"size_open_eraser", 0}},
         2},
        {"the icon box's right edge is the icon", {"tap 184 296"}, {{"size_open_brush", 1}}, 1},
        {"just past it is no icon", {"tap 184.5 296"}, {{"size_open_brush", 0}}, 0},
        {"the icon box's top edge is the icon", {"tap 96 208"}, {{"size_open_brush", 1}}, 1},
        {"between two icons is none", {"tap 96 392"}, {{"size_open_brush", 0}, {"erase", 0}}, 0},
        {"the left bar below the icons does nothing", {"tap 96 1000"}, {{"muted", 0}, {"erase", 0}}, 0},
        {"muting is silent", {"tap 96 680"}, {{"muted", 1}}, 0},
        {"unmuting clicks", {"tap 96 680", "tap 96 680"}, {{"muted", 0}}, 1},
        {"muted, no tool clicks",
         {"tap 96 680", "tap 96 296", "tap 96 488", "tap 96 872", "tap 1824 480"},
         {{"muted", 1}, {"brushcolor", 65535}, {"erase", 0}},
         0},
        {"clear keeps the mode", {"tap 96 488", "tap 96 872"}, {{"erase", 1}, {"size_open_eraser", 0}}, 2},
        {"clear with the brush picker open: the held press closes it",
         {"tap 96 296", "tap 96 872"},
         {{"size_open_brush", 0}, {"erase", 0}},
         2},
        {"mute with the brush picker open closes it",
         {"tap 96 296", "tap 96 680"},
         {{"muted", 1}, {"size_open_brush", 0}},
         1},
    });
}

// A swatch is picked on release, and only right of x 1728 at the very height kept in mouse_start.
// A hold sets that anchor where it first enters the column, 1728 included, and the height stays
// after the release. A later release can therefore match an old anchor, or the 0 it starts with.
TEST(PadTools, AReleaseAtTheAnchorsHeightPicksTheSwatchUnderIt) {
    // The swatch under a point is (y - scroll) / 192, rounded down: 191 gives 0, 192 gives 1, 480
    // gives 2. With scroll -648 a release at y 1000 gives 1648 / 192, swatch 8, and a tap at y 100
    // gives 748 / 192, swatch 3.
    check({
        {"a tap on a swatch: its colour, brush mode, a click",
         {"tap 1824 480"},
         {{"brushcolor", 65535}, {"erase", 0}, {"mouse_start", 480}},
         1},
        {"the swatch of the brush colour, from eraser mode, still clicks",
         {"tap 96 488", "tap 1824 96"},
         {{"brushcolor", 255}, {"erase", 0}},
         2},
        {"the column's left edge takes the anchor and picks nothing",
         {"tap 1728 480"},
         {{"brushcolor", 255}, {"mouse_start", 480}},
         0},
        {"just right of it picks", {"tap 1728.5 480"}, {{"brushcolor", 65535}}, 1},
        {"a swatch's last row of pixels is its own", {"tap 1824 191"}, {{"brushcolor", 255}}, 1},
        {"and the next row the next swatch's", {"tap 1824 192"}, {{"brushcolor", 32768}}, 1},
        {"a drag that scrolls picks nothing",
         {"press 1824 500", "move 1824 400", "release 1824 400"},
         {{"scroll", -100}, {"brushcolor", 255}},
         0},
        {"a drag back to the anchor's height picks with the scroll it has then",
         {"press 1824 1000", "move 1824 0", "move 1000 1000", "release 1824 1000"},
         {{"brushcolor", 0}, {"scroll", -648}},
         1},
        {"a hold from the canvas anchors where it entered the column",
         {"press 1000 500", "move 1800 600", "release 1800 600"},
         {{"brushcolor", 16711935}, {"mouse_start", 600}},
         1},
        {"and a release at another height picks nothing",
         {"press 1000 500", "move 1800 600", "release 1800 650"},
         {{"brushcolor", 255}, {"scroll", 0}},
         0},
        {"a release after a hold elsewhere meets the last hold's anchor",
         {"tap 1824 480", "tap 96 488", "press 1000 700", "release 1824 480"},
         {{"brushcolor", 65535}, {"erase", 0}},
         3},
        {"before any hold reached the column the anchor is 0",
         {"tap 96 488", "press 1000 700", "release 1824 0"},
         {{"brushcolor", 255}, {"erase", 0}},
         2},
        {"after scrolling, the swatch under the point now",
         {"press 1824 1000", "move 1824 0", "release 1824 0", "tap 1824 100"},
         {{"brushcolor", 16711935}, {"scroll", -648}},
         1},
    });
}

// Choosing a size makes no click; the counts here come from the icons alone.
TEST(PadTools, AReleaseOnAnOptionOfAnOpenPickerChoosesItsSize) {
    // Neighbouring options share an edge: 272 + 88 and 448 - 88 are both 360, which goes to size
    // 8, not 16. The first option's left edge, 184, is also the icon's right edge, and there the
    // icon column wins: the picker stays open and no size is chosen.
    check({
        {"an option of the brush picker sets the brush size and closes it",
         {"tap 96 296", "tap 624 296"},
         {{"brushsize", 22}, {"erasersize", 16}, {"size_open_brush", 0}},
         1},
        {"the shared edge of two options is the smaller size", {"tap 96 296", "tap 360 296"}, {{"brushsize", 8}}, 1},
        {"the eraser picker sets the eraser size and keeps eraser mode",
         {"tap 96 488", "tap 96 488", "tap 272 488"},
         {{"erasersize", 8}, {"brushsize", 16}, {"size_open_eraser", 0}, {"erase", 1}},
         2},
        {"sliding within the band chooses under the release",
         {"tap 96 296", "press 272 296", "move 600 300", "release 600 300"},
         {{"brushsize", 22}},
         1},
        {"a release over the icon column keeps the picker open, chooses nothing",
         {"tap 96 296", "press 272 296", "move 100 296", "release 100 296"},
         {{"size_open_brush", 1}, {"brushsize", 16}},
         1},
        {"on the icon boxes' right edge still chooses nothing",
         {"tap 96 296", "press 272 296", "release 184 296"},
         {{"size_open_brush", 1}, {"brushsize", 16}},
         1},
        {"both rows are tried whichever picker is open",
         {"tap 96 296", "click 272 488"},
         {{"erasersize", 8}, {"brushsize", 16}, {"size_open_brush", 0}},
         1},
        {"a release off the options closes the picker, chooses nothing",
         {"tap 96 296", "click 1000 700"},
         {{"size_open_brush", 0}, {"brushsize", 16}},
         1},
    });
}

// The hold alone closes the picker, before any release. The band takes in the icon and its three
// options, so the brush's ends at 624 + 88 = 712 across and 296 + 88 = 384 down, short of the
// eraser's row. A press acts once: 30 held frames on the icon do not toggle the picker again.
TEST(PadTools, AHeldPointOutsideTheOpenPickersBandClosesIt) {
    check({
        {"a press on the canvas", {"tap 96 296", "press 1000 700"}, {{"size_open_brush", 0}}, 1},
        {"sliding off the options; the release then chooses nothing",
         {"tap 96 296", "press 448 296", "move 448 600", "release 448 600"},
         {{"size_open_brush", 0}, {"brushsize", 16}},
         1},
        {"the other picker's row", {"tap 96 296", "press 272 488"}, {{"size_open_brush", 0}}, 1},
        {"the band's far edge is inside", {"tap 96 296", "press 712 296"}, {{"size_open_brush", 1}}, 1},
        {"and just past it is outside", {"tap 96 296", "press 712.5 296"}, {{"size_open_brush", 0}}, 1},
        {"a hold on the icon that opened it keeps it open", {"press 96 296", "frames 30"}, {{"size_open_brush", 1}}, 1},
    });
}

// Scroll is scroll_start + y - mouse_start, kept between the lowest scroll and 0. It is worked out
// from the anchor, not from the last move, so travel past a limit is not owed back: from 1000 to 0
// gives -1000, held at -648, and moving on to 500 gives -500 at once.
TEST(PadTools, ThePaletteFollowsTheDragOneToOneWithinItsLimits) {
    check({
        {"up to its lowest scroll",
         {"press 1824 1000", "move 1824 0"},
         {{"scroll", -648}, {"mouse_set", 1}, {"mouse_start", 1000}, {"scroll_start", 0}},
         0},
        {"back within the limits at once", {"press 1824 1000", "move 1824 0", "move 1824 500"}, {{"scroll", -500}}, 0},
        {"never below its top", {"press 1824 100", "move 1824 600"}, {{"scroll", 0}}, 0},
        {"off the column nothing changes; back in, the same anchor",
         {"press 1824 800", "move 1000 300", "move 1824 700"},
         {{"scroll", -100}, {"mouse_start", 800}},
         0},
        {"a new hold anchors on the scroll it finds",
         {"press 1824 800", "move 1824 700", "release 1824 700", "press 1824 500", "move 1824 450"},
         {{"scroll", -150}, {"scroll_start", -100}, {"mouse_start", 500}},
         0},
        {"the release lets the anchor go and keeps its height",
         {"press 1824 800", "release 1824 800"},
         {{"mouse_set", 0}, {"mouse_start", 800}, {"brushcolor", 16776960}},
         1},
    });
}

// The palette is nine swatches of 192 high, 1728 in all, so the lowest scroll is the screen height
// less 1728, but at most 0.
TEST(PadGeometry, ThePaletteScrollsOnlyOnAScreenLowerThanItIs) {
    struct Case {
        double H, lowest;
    } cases[] = {{1080, -648}, {1727, -1}, {1728, 0}, {2400, 0}};
    // The extra parentheses are needed: commas inside braces would otherwise split the macro's
    // arguments.
    for (const auto& c : cases) EXPECT_EQ((PadGeometry{1920, c.H, 176, 176}.lowestScroll()), c.lowest) << c.H;
    // Boxes hold their edges; swatches are 192 rows apart and share none.
    const PadGeometry g{1920, 1080, 175, 161};
    // Odd sizes put the edges on half pixels: 175 / 2 = 87.5 across and 161 / 2 = 80.5 down.
    EXPECT_TRUE(g.iconBox(0).holds(96 + 87.5, 296 - 80.5));
    EXPECT_FALSE(g.iconBox(0).holds(96 + 87.6, 296));
    EXPECT_TRUE(g.optionBox(0, 0).holds(96 + 87.5, 296));
    // Scrolled by -10, swatch 1 starts at 192 - 10 = 182 and swatch 0 ends at 181, so row 182 has
    // one owner.
    EXPECT_TRUE(g.swatchBox(1, -10).holds(1920, 182));
    EXPECT_FALSE(g.swatchBox(0, -10).holds(1900, 182));
    // The width must be greater than 384; exactly 384 does not fit.
    EXPECT_FALSE((PadGeometry{384, 1080, 176, 176}.fits()));
    EXPECT_TRUE((PadGeometry{385, 1080, 176, 176}.fits()));
}

}  // namespace
}  // namespace mc::test
