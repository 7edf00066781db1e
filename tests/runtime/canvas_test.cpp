// Drawing surfaces in memory: which pixels a circle covers, the two
// blendings, clearing, what changed since the last copy, and surfaces that
// are asked for with bad sizes, freed twice or drawn after being freed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/canvas.h"
#include "runtime/frame_recorder.h"

namespace mc::test {

using namespace mc::rt;
namespace {

// Paints on small canvases and reads single pixels back, first on Canvas itself, then through the
// ids of Surfaces and the draw list of FrameRecorder. The last two take a logger, and Lines stands
// in for it by keeping each line, so the tests can count how often a refusal was reported. Pixel
// coordinates name the top left corner, so pixel 57 has its centre at 57.5. Rectangles leave out
// their right and bottom edges. Id 0 stands for the screen as a target and for a surface that
// could not be made.
class Lines : public Logger {
public:
    void log(std::string_view l) override { lines.emplace_back(l); }
    std::vector<std::string> lines;
};

constexpr Rgba kClear{0, 0, 0, 0};
// Red sits in the lowest byte and blue in the third: 16711680 is 255 * 65536 and reads back as {0,
// 0, 255, 255}.
constexpr uint32_t kRed = 255, kBlue = 16711680;

// Pixels of the canvas that are not fully transparent.
int painted(const Canvas& c) {
    // Looks at alpha alone, so white at alpha 0 counts as not painted.
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) n += c.at(x, y).a != 0;
    return n;
}

TEST(Canvas, ACircleCoversThePixelsWhoseCentresLieWithinItsRadius) {
    struct Case {
        const char* name;
        double x, y, r;
        int px, py;
        bool covered;
    } cases[] = {
        {"centre", 50, 50, 8, 50, 50, true},
        {"just inside the radius to the right", 50, 50, 8, 57, 50, true},    // centre 57.5: 7.5 away
        {"just outside the radius to the right", 50, 50, 8, 58, 50, false},  // 8.5 away
        {"just inside to the left", 50, 50, 8, 42, 50, true},                // 42.5: 7.5 away
        {"just outside to the left", 50, 50, 8, 41, 50, false},
        {"the box's corner is outside a round circle", 50, 50, 8, 56, 56, false},
        {"half a pixel off, the edge moves with it", 50.5, 50.5, 8, 58, 50, true},
        {"radius 22 reaches 21 pixels down", 100, 60, 22, 100, 81, true},
        {"and not 22", 100, 60, 22, 100, 82, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(200, 120);
        // The rim belongs to the circle: from 50.5 to the centre of pixel 58 is exactly 8, and it
        // is covered. Pixel (56, 56) lies 6.5 away both ways, about 9.2 in all, and is not.
        canvas.fillCircle(c.x, c.y, c.r, kRed, 1, Blend::Normal);
        EXPECT_EQ(canvas.at(c.px, c.py).a != 0, c.covered);
    }
    // The painted area is the circle's: pi r^2 give or take its rim.
    Canvas canvas(200, 200);
    canvas.fillCircle(100, 100, 22, kRed, 1, Blend::Normal);
    // The area is about 1,520 pixels, and the tolerance of about 69 is a band half a pixel wide
    // along the rim.
    EXPECT_NEAR(painted(canvas), M_PI * 22 * 22, 2 * M_PI * 22 * 0.5);
}

TEST(Canvas, NormalBlendingLaysTheColourOverSubtractingWhiteLeavesNothing) {
    Canvas c(40, 40);
    c.fillCircle(20, 20, 10, kBlue, 1, Blend::Normal);
    EXPECT_EQ(c.at(20, 20), (Rgba{0, 0, 255, 255}));
    c.fillCircle(20, 20, 4, kRed, 1, Blend::Normal);
    EXPECT_EQ(c.at(20, 20), (Rgba{255, 0, 0, 255}));
    // 6.5 to the right of the centre: outside the red circle of 4, inside the blue one of 10.
    EXPECT_EQ(c.at(26, 20), (Rgba{0, 0, 255, 255}));
    // Half red over transparent is red at half alpha; over blue, a mix.
    Canvas d(40, 40);
    d.fillCircle(10, 10, 3, kRed, 0.5, Blend::Normal);
    // 0.5 * 255 is 127.5, rounded up to 128. Over a transparent pixel the colour itself stays full
    // red.
    EXPECT_EQ(d.at(10, 10), (Rgba{255, 0, 0, 128}));
    c.fillCircle(26, 20, 2, kRed, 0.5, Blend::Normal);
    // Red gets 128 parts of 255 and blue the remaining 127. Over an opaque pixel the alpha stays
    // 255.
    EXPECT_EQ(c.at(26, 20), (Rgba{128, 0, 127, 255}));
    // The eraser: white, subtracted.
    c.fillCircle(20, 20, 6, kWhite, 1, Blend::Subtract);
    // Colour goes to 0 along with alpha. This pixel was plain red, the next one the mix of red and
    // blue, and both end the same.
    EXPECT_EQ(c.at(20, 20), kClear);
    EXPECT_EQ(c.at(24, 20), kClear);
    EXPECT_EQ(c.at(28, 20), (Rgba{0, 0, 255, 255}));  // beyond the eraser
}

TEST(Canvas, ClearSetsEveryPixelAndCountsAsAChangeOfTheWhole) {
    Canvas c(30, 20);
    EXPECT_EQ(c.at(5, 5), kClear);
    // Takes what the new canvas may already report, so the next call shows the circle alone.
    c.takeChanged();
    c.fillCircle(10, 10, 3, kRed, 1, Blend::Normal);
    // 10 - 3 is 7 and 10 + 3 is 13, the first column no longer touched. Taking the change also
    // resets it, as the next line checks.
    EXPECT_EQ(c.takeChanged(), (PixelRect{7, 7, 13, 13}));
    EXPECT_TRUE(c.takeChanged().empty());
    const uint64_t v = c.version();
    c.clear(kWhite, 0);
    EXPECT_GT(c.version(), v);
    // Clearing keeps the colour it was given even at alpha 0, so this pixel differs from kClear
    // although nothing shows.
    EXPECT_EQ(c.at(10, 10), (Rgba{255, 255, 255, 0}));
    EXPECT_EQ(painted(c), 0);
    EXPECT_EQ(c.takeChanged(), (PixelRect{0, 0, 30, 20}));
}

TEST(Canvas, TheInkedPartHoldsEveryPixelThatIsNotTransparent) {
    Canvas c(100, 60);
    EXPECT_TRUE(c.inked().empty());
    c.fillCircle(20, 20, 5, kRed, 1, Blend::Normal);
    c.fillCircle(70, 40, 5, kRed, 1, Blend::Normal);
    const PixelRect r = c.inked();
    // One box around both circles: 20 - 5 on the left and top, 70 + 5 on the right, 40 + 5 at the
    // bottom. The empty space between them is part of it.
    EXPECT_EQ(r, (PixelRect{15, 15, 75, 45}));
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            // Checked in one direction only: outside the box all must be transparent, inside it
            // need not be painted.
            ASSERT_TRUE(inside || c.at(x, y).a == 0) << x << "," << y;
        }
    c.fillCircle(50, 10, 30, kWhite, 1, Blend::Subtract);  // rubbing out adds nothing
    // The box is an outer limit. Subtracting does not shrink it either; clearing to alpha 0
    // empties it.
    EXPECT_EQ(c.inked(), r);
    c.clear(kWhite, 0);
    EXPECT_TRUE(c.inked().empty());
    c.clear(kBlue, 0.2);
    EXPECT_EQ(c.inked(), (PixelRect{0, 0, 100, 60}));
}

TEST(Canvas, CirclesOffTheCanvasOrNotANumberPaintNothingAndNeverReadPastIt) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    struct Case {
        double x, y, r;
        bool lands;
    } cases[] = {
        {-30, 10, 8, false}, {10, -30, 8, false},  {1e300, 10, 8, false}, {10, -1e300, 8, false},
        {inf, 10, 8, false}, {nan, 10, 8, false},  {10, 10, nan, false},  {10, 10, -4, false},
        {10, 10, 0, false},  {10, 10, inf, false}, {-4, 10, 8, true},  // centred off the left edge: its right part
                                                                       // lands
    };
    for (const auto& c : cases) {
        Canvas canvas(40, 30);
        // Converting NaN or 1e300 to int is undefined in C++, so such values have to be dealt with
        // as doubles before they become pixel indices. The circle at -4 reaches x = 4, so columns
        // 0 to 3 get paint.
        canvas.fillCircle(c.x, c.y, c.r, kRed, 1, Blend::Normal);
        EXPECT_EQ(painted(canvas) > 0, c.lands) << c.x << " " << c.y << " " << c.r;
    }
    // A circle larger than the canvas fills all of it and no more.
    Canvas canvas(40, 30);
    canvas.fillCircle(20, 15, 1000, kRed, 1, Blend::Normal);
    EXPECT_EQ(painted(canvas), 40 * 30);
}

TEST(Surfaces, BadSizesAreRefusedWithOneLineAndFreeingTwiceIsHarmless) {
    Lines log;
    Surfaces s(log);
    EXPECT_EQ(s.create(0, 100), 0);
    EXPECT_EQ(s.create(-384, 1080), 0);
    EXPECT_EQ(s.create(100000, 10), 0);
    EXPECT_EQ(s.create(0, 100), 0);
    // Four refusals but three lines, as 0 by 100 was asked for twice.
    EXPECT_EQ(log.lines.size(), 3u) << "one line for each size";
    EXPECT_EQ(s.count(), 0u);
    const int a = s.create(16, 8);
    ASSERT_GT(a, 0);
    EXPECT_TRUE(s.exists(a));
    s.setTarget(a);
    EXPECT_TRUE(s.circle(4, 4, 2, kRed, 1));
    s.free(a);
    s.free(a);
    EXPECT_FALSE(s.exists(a));
    EXPECT_EQ(s.target(), 0) << "freeing the target sends drawing back to the screen";
    // The target is the screen again, and circles are drawn on surfaces only.
    EXPECT_FALSE(s.circle(4, 4, 2, kRed, 1));
    s.setTarget(a);
    // A freed id does not become the target; drawing stays on the screen.
    EXPECT_EQ(s.target(), 0);
    const int b = s.create(16, 8);
    // An old id kept by an item therefore cannot reach a newer surface.
    EXPECT_NE(b, a) << "an id is never handed out twice";
}

TEST(FrameRecorder, TheLastFrameKeepsTheSurfaceItShowsAndAnUnchangedCanvasIsAnUnchangedFrame) {
    Lines log;
    FrameRecorder r(log);
    const int s = r.createSurface(20, 20);
    auto frame = [&](bool paint) {
        r.beginFrame();
        if (paint) {
            r.setTarget(s);
            r.circle(10, 10, 3, kRed, 1);
            // Back to the screen, or the surface would be drawn while it is itself the target.
            r.setTarget(0);
        }
        r.drawSurface(s, 192, 0);
        r.endFrame();
    };
    frame(true);
    // The circle went into the surface, so showing the surface is the one command of the frame.
    ASSERT_EQ(r.lastFrame().cmds.size(), 1u);
    const DrawList painted = r.lastFrame();
    frame(false);
    EXPECT_EQ(r.lastFrame(), painted) << "nothing new on the canvas";
    frame(true);
    // The same opaque circle over itself leaves every pixel as it was, so it is the painting that
    // makes the frame differ, not the pixel values.
    EXPECT_NE(r.lastFrame(), painted);
    // Freed at screen end, after the frame that showed it: a shot of that
    // frame still has its pixels.
    r.freeSurface(s);
    EXPECT_FALSE(r.surfaceExists(s));
    const auto& shown = r.lastFrame().cmds.front();
    // The command keeps hold of the pixels itself, although the id is already gone.
    ASSERT_NE(shown.canvas, nullptr);
    EXPECT_EQ(shown.canvas->at(10, 10).a, 255);
    r.beginFrame();
    r.drawSurface(s, 0, 0);  // gone: nothing to show
    r.endFrame();
    EXPECT_TRUE(r.lastFrame().cmds.empty());
}

TEST(FrameRecorder, PicturesAndTextGoOnlyOnTheScreen) {
    Lines log;
    FrameRecorder r(log);
    const SpriteDef sprite{"spr_x", 10, 10, 0, 0, 1, ""};
    const FontDef font{"fnt_x", "Andika", 20};
    const int s = r.createSurface(20, 20);
    r.beginFrame();
    r.setTarget(s);
    r.sprite(sprite, 0, 0, 0, 1, 1, 0, kWhite, 1);
    r.text(font, "hi", 0, 0, HAlign::Left, VAlign::Top, 0, 1);
    r.sprite(sprite, 0, 0, 0, 1, 1, 0, kWhite, 1);
    r.setTarget(0);
    r.sprite(sprite, 0, 5, 5, 1, 1, 0, kWhite, 1);
    r.endFrame();
    ASSERT_EQ(r.lastFrame().cmds.size(), 1u);
    EXPECT_EQ(r.lastFrame().cmds[0].x, 5);
    // Three calls were turned away, two pictures and one text; the second picture adds no line.
    EXPECT_EQ(log.lines.size(), 2u) << "one line for pictures, one for text";
}

}  // namespace
}  // namespace mc::test
