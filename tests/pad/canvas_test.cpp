// The pad's draw: what a stroke paints on the canvas (circles of the size
// and colour chosen, with no gap however fast, never on the release frame),
// what the eraser and clear leave, where an open picker keeps paint off, and
// what the pad shows in which order. Points are screen pixels; the canvas
// starts at x 192.
#include <cmath>
#include <limits>

#include "tests/pad/pad_support.h"

namespace mc::test {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBlank{255, 255, 255, 0};  // never painted: cleared to white at alpha 0
constexpr Rgba kErased{0, 0, 0, 0};

uint64_t circles(PadRig& rig) { return rig.canvas() ? rig.canvas()->circles() : 0; }

TEST(PadCanvas, APressPaintsOneCircleOfTheToolsSizeOnThePressPoint) {
    struct Case {
        const char* name;
        std::string setup;
        double radius;
    } cases[] = {
        {"the default brush", "", 16},
        {"the smallest", "tap 96 296\ntap 272 296", 8},
        {"the largest", "tap 96 296\ntap 624 296", 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PadRig rig;
        rig.run(c.setup);
        const uint64_t before = circles(rig);
        rig.run("press 700 500");
        EXPECT_EQ(circles(rig) - before, 1u);
        for (double d : {0.0, c.radius - 1}) {
            EXPECT_EQ(rig.at(700 + d, 500), kRed) << d;
            EXPECT_EQ(rig.at(700 - d - 1, 500), kRed) << d;
            EXPECT_EQ(rig.at(700, 500 + d), kRed) << d;
        }
        EXPECT_EQ(rig.at(700 + c.radius + 1, 500), kBlank);
        EXPECT_EQ(rig.at(700, 500 - c.radius - 2), kBlank);
        EXPECT_NEAR(rig.painted(), M_PI * c.radius * c.radius, 2 * M_PI * c.radius * 0.6);
    }
}

TEST(PadCanvas, AFastStrokeLeavesNoGapAndOnePixelMoreIsOneCircleMore) {
    PadRig rig;
    rig.run("tap 96 296\ntap 624 296\npress 300 300");  // the largest brush
    uint64_t before = circles(rig);
    rig.run("move 1500 300");
    EXPECT_EQ(circles(rig) - before, 1201u) << "floor(1200) + 1";
    for (int x = 300; x <= 1500; ++x) {
        ASSERT_EQ(rig.at(x, 300), kRed) << x;
        ASSERT_EQ(rig.at(x, 300 - 21), kRed) << x;
        ASSERT_EQ(rig.at(x, 300 + 21), kRed) << x;
        ASSERT_EQ(rig.at(x, 300 + 23), kBlank) << x;
    }
    // Down and back across: no point of the straight line is missed.
    rig.run("move 700 1000");
    for (int i = 0; i <= 100; ++i) {
        const double t = i / 100.0;
        ASSERT_EQ(rig.at(1500 + (700 - 1500) * t, 300 + (1000 - 300) * t), kRed) << t;
    }
    before = circles(rig);
    rig.run("move 701 1001");
    EXPECT_EQ(circles(rig) - before, 2u) << "one on the point, one 0.41 from the last";
}

TEST(PadCanvas, TheReleaseFrameNeverPaintsAndAPressNeverJoinsTheLastStroke) {
    PadRig rig;
    rig.run("press 400 300\nrelease 1400 900");
    EXPECT_EQ(rig.at(400, 300), kRed);
    EXPECT_EQ(rig.at(900, 600), kBlank);
    EXPECT_EQ(rig.at(1400, 900), kBlank);
    rig.run("press 1400 300\nmove 1410 300");
    EXPECT_EQ(rig.at(1400, 600), kBlank);
    EXPECT_EQ(rig.at(1405, 300), kRed);
}

TEST(PadCanvas, TheBrushPaintsItsColourTheEraserLeavesNothingAndClearEmptiesTheCanvas) {
    PadRig rig;
    // Blue: the palette scrolled up to show it at y 792.
    rig.run("press 1824 1000\nmove 1824 352\nrelease 1824 352\ntap 1824 792");
    rig.run("press 400 500\nmove 1400 500\nrelease 1400 500");
    EXPECT_EQ(rig.at(900, 500), kBlue);
    // Erased across the middle of the line only.
    rig.run("tap 96 488\npress 800 300\nmove 1000 700\nrelease 1000 700");
    EXPECT_EQ(rig.at(900, 500), kErased);
    EXPECT_EQ(rig.at(900, 510), kErased);
    EXPECT_EQ(rig.at(500, 500), kBlue);
    EXPECT_EQ(rig.at(1300, 500), kBlue);
    const int before = rig.painted();
    EXPECT_GT(before, 0);
    rig.run("tap 96 872");
    EXPECT_EQ(rig.painted(), 0);
    EXPECT_EQ(rig.at(500, 500), kBlank);
    EXPECT_EQ(rig.at(900, 500), kBlank);
    EXPECT_EQ(rig.f().erase, 1) << "clear changes no tool";
}

TEST(PadCanvas, AnOpenBrushPickerKeepsPaintOffTheLeftBarAnOpenEraserPickerDoesNot) {
    struct Case {
        const char* name;
        std::string setup;  // the largest sizes, and red paint just right of the left bar on both rows
        std::string press;
        double row;
        Rgba atEdge;  // the canvas's first pixels on that row, within 22 of the press point
    };
    const std::string paint =
        "tap 96 296\ntap 624 296\n"                                        // brush 22
        "press 200 296\nrelease 200 296\n"                                 // red on the brush row
        "press 200 488\nrelease 200 488\n";                                // and on the eraser row
    const std::string eraser22 = "tap 96 488\ntap 96 488\ntap 624 488\n";  // eraser mode, size 22, picker closed
    // x 183 is the icon, not its options (which start at 184, edge included).
    const Case cases[] = {
        {"the press that opens the brush picker paints nothing", "tap 96 296\ntap 624 296\n", "press 183 296", 296,
         kBlank},
        {"the press that closes it paints its circle, whose edge reaches the canvas",
         "tap 96 296\ntap 624 296\ntap 96 296\n", "press 183 296", 296, kRed},
        {"the press that opens the eraser picker erases where its circle reaches", paint + eraser22, "press 183 488",
         488, kErased},
        {"a hold on the eraser icon with its picker open erases too", paint + eraser22, "press 96 488\nmove 180 488",
         488, kErased},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PadRig rig;
        rig.run(c.setup);
        const Rgba edgeBefore = rig.at(195, c.row);
        rig.run(c.press);
        EXPECT_EQ(rig.at(195, c.row), c.atEdge);
        if (c.atEdge == kErased) {
            EXPECT_EQ(edgeBefore, kRed);
            EXPECT_EQ(rig.at(215, c.row), kRed) << "beyond the circle";
        }
    }
}

TEST(PadCanvas, AStrokeBegunOnAnOptionPaintsFromTheLastPointInTheBandAndPicksNoSize) {
    PadRig rig;
    rig.run("tap 96 296\npress 448 296");
    EXPECT_EQ(rig.painted(), 0);
    rig.run("move 448 600");
    EXPECT_EQ(rig.f().size_open_brush, 0);
    EXPECT_EQ(rig.f().brushsize, 16);
    EXPECT_EQ(rig.at(448, 300), kRed) << "under where the option was";
    EXPECT_EQ(rig.at(448, 276), kBlank);
    // A press on the canvas with the picker open closes it and paints at once.
    PadRig other;
    other.run("tap 96 296\npress 1000 700");
    EXPECT_EQ(other.f().size_open_brush, 0);
    EXPECT_EQ(other.at(1000, 700), kRed);
}

TEST(PadCanvas, AStrokeOverTheLeftBarStopsAtTheCanvasEdgeAndGoesOnWithoutAGap) {
    PadRig rig;
    rig.run("press 400 600\nmove 100 600\nmove 400 700");
    EXPECT_EQ(rig.at(192, 600), kRed);
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0, x = 100 + 300 * t, y = 600 + 100 * t;
        if (x > 192) {
            EXPECT_EQ(rig.at(x, y), kRed) << x;
        }
    }
    EXPECT_EQ(rig.f().erase, 0) << "a stroke over the icons changes no tool";
}

TEST(PadCanvas, APointerFarOffTheScreenOrNotANumberPaintsAtMostACanvasAFrame) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    // A canvas's diagonal with the largest circle's rim all round, and one.
    const double bound = std::ceil(std::hypot(1536 + 44, 1080 + 44)) + 1;
    PadRig rig;
    rig.run("tap 96 296\ntap 624 296\npress 700 500");
    const FrameInput held[] = {{1e9, 540},  {-inf, 540}, {nan, nan}, {-1e300, 1e300},
                               {inf, -inf}, {1e9, 1e9},  {nan, 500}, {960, 540}};
    for (const FrameInput& in : held) {
        const uint64_t before = circles(rig);
        rig.frame(in);
        EXPECT_LE(static_cast<double>(circles(rig) - before), bound) << in.x << " " << in.y;
    }
    EXPECT_EQ(rig.at(1000, 540), kRed) << "and what reaches the canvas is painted";
}

// What the pad draws, in order: bars, swatches, canvas, icons, open picker.
struct Drawn {
    std::string what;
    int subimage;
    double x, y, scale;
};

std::vector<Drawn> drawn(PadRig& rig) {
    std::vector<Drawn> out;
    for (const DrawCmd& c : rig.lastFrame().cmds) {
        if (c.op == DrawCmd::Op::Surface) out.push_back({"canvas", 0, c.x, c.y, 1});
        if (c.op != DrawCmd::Op::Sprite) continue;
        const auto* s = static_cast<const SpriteDef*>(c.def);
        out.push_back({s->name, c.a, c.x, c.y, c.xs});
    }
    return out;
}

TEST(PadCanvas, ThePadDrawsBarsSwatchesCanvasIconsAndPickerInThatOrder) {
    PadRig rig;
    rig.run("tap 96 680\ntap 96 488\ntap 96 488\nframes 1");  // muted, eraser, its picker
    const auto d = drawn(rig);
    std::vector<std::string> order;
    for (const auto& x : d) order.push_back(x.what);
    std::vector<std::string> want = {"spr_sidebars", "spr_sidebars"};
    for (int k = 0; k < 9; ++k) want.push_back("spr_colours");
    want.push_back("canvas");
    for (int k = 0; k < 4; ++k) want.push_back("spr_iconsleft");
    for (int k = 0; k < 3; ++k) want.push_back("spr_brushsizes");
    want.push_back("obj_coloring_items_1");  // in front of the pad
    want.push_back("obj_coloring_home_button");
    EXPECT_EQ(order, want);
    EXPECT_EQ(d[0].x, 0);
    EXPECT_EQ(d[1].subimage, 1);
    EXPECT_EQ(d[1].x, 1728);
    EXPECT_EQ(d[11].x, 192);
    EXPECT_EQ(d[11].y, 0);
    // Icons by mode: the eraser chosen, muted, clear.
    const int icons[] = {0, 3, 5, 6};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d[12 + k].subimage, icons[k]);
        EXPECT_EQ(d[12 + k].y, 296 + 192 * k);
    }
    // The eraser picker on the eraser's row.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(d[16 + c].subimage, c);
        EXPECT_EQ(d[16 + c].x, 96 + 176 * (c + 1));
        EXPECT_EQ(d[16 + c].y, 488);
    }
}

TEST(PadCanvas, OnlyTheBrushColoursSwatchIsLargerInEitherModeAndAllMoveWithTheScroll) {
    PadRig rig;
    rig.run("tap 1824 672");                                         // fuchsia: swatch 3 holds rows 576 to 767
    rig.run("tap 96 488\npress 1824 900\nmove 1824 800\nframes 1");  // eraser mode, scrolled by -100
    const auto d = drawn(rig);
    for (int k = 0; k < 9; ++k) {
        const Drawn& s = d[2 + static_cast<size_t>(k)];
        EXPECT_EQ(s.subimage, k);
        EXPECT_EQ(s.x, 1824);
        EXPECT_EQ(s.y, 96 + 192 * k - 100);
        EXPECT_EQ(s.scale, k == 3 ? 1.2 : 1) << k;
    }
    const int icons[] = {0, 3, 4, 6};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d[12 + static_cast<size_t>(k)].subimage, icons[k]);
}

}  // namespace
}  // namespace mc::test
