// Where the page draws a frame again: the bounds of each call as the page
// carries it out, and the damage between two frames' calls.
#include "runtime/web/page_damage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "runtime/tables.h"

namespace mc::test {

using namespace mc::rt;
using web::kScreen;
using web::PageCall;
using web::pageDamage;
using web::placeCall;

namespace {

// The two sprites differ only in their origin, top left here and the centre below, so the cases
// can tell scaling and turning about the origin from doing so about a corner.
const SpriteDef kBox{"spr_box", 100, 50, 0, 0, 1, ""};
const SpriteDef kCentred{"spr_centred", 100, 50, 50, 25, 1, ""};
const FontDef kFont{"fnt", "Andika", 48};

// The call keeps a pointer to the sprite definition, so the definition must outlive it; the
// constants above do.
DrawCmd sprite(const SpriteDef& s, double x, double y, double xs = 1, double ys = 1, double angle = 0,
               double alpha = 1) {
    DrawCmd c;
    c.op = DrawCmd::Op::Sprite;
    c.def = &s;
    c.x = x, c.y = y, c.xs = xs, c.ys = ys, c.angle = angle, c.alpha = alpha;
    c.colour = 0xFFFFFF;
    return c;
}

// Bounds are rounded outwards to whole pixels and then widened by one on each side. A box from
// 10.5 to 110.5 becomes 10 to 111, then 9 to 112. Turned by 45 degrees, the centred sprite reaches
// (50 + 25) x 0.7071 = 53.03 from its origin, so 446.97 to 553.03 becomes 445 to 555.
TEST(PageDamage, ACallsBoundsHoldEveryPixelThePageDraws) {
    DrawCmd circle;
    circle.op = DrawCmd::Op::Circle;
    // A circle carries its radius in xs: 200 - 10.5 = 189.5, rounded down to 189 and widened to
    // 188.
    circle.x = 200, circle.y = 300, circle.xs = 10.5, circle.alpha = 1;
    DrawCmd text;
    text.op = DrawCmd::Op::Text;
    text.def = &kFont;
    text.text = "cat";
    text.alpha = 1;
    DrawCmd clear;
    clear.op = DrawCmd::Op::Clear;
    struct Case {
        const char* what;
        DrawCmd call;
        PixelRect want;
    } cases[] = {
        {"a sprite: its box and a pixel around", sprite(kBox, 10, 20), {9, 19, 111, 71}},
        {"a part pixel counts whole", sprite(kBox, 10.5, 20.25), {9, 19, 112, 72}},
        {"mirrored about its origin", sprite(kBox, 200, 100, -1, -2), {99, -1, 201, 101}},
        {"scaled about its origin", sprite(kCentred, 500, 500, 2, 2), {399, 449, 601, 551}},
        {"turned a quarter about its origin", sprite(kCentred, 500, 500, 1, 1, 90), {474, 449, 526, 551}},
        {"turned an eighth: the turned corners", sprite(kCentred, 500, 500, 1, 1, 45), {445, 445, 555, 555}},
        {"not drawn: faded out", sprite(kBox, 10, 20, 1, 1, 0, 0), {}},
        {"not drawn: no width", sprite(kBox, 10, 20, 0, 1), {}},
        {"a place not finite may be anywhere", sprite(kBox, NAN, 20), kScreen},
        {"far off stays far off", sprite(kBox, 1e300, 20), {1000000 - 1, 19, 1000000 + 1, 71}},
        {"a circle", circle, {188, 288, 212, 312}},
        {"text: laid out by the browser, anywhere", text, kScreen},
        {"a clear: all", clear, kScreen},
    };
    // The huge x of 1e300 is expected at 1000000, give or take the margin, so the bounds stay
    // within what an int holds.
    for (const Case& c : cases) EXPECT_EQ(placeCall(c.call, false).bounds, c.want) << c.what;
}

// Each case gives two frames' calls and the exact list of areas to draw again. An empty list means
// the page can keep what it shows.
TEST(PageDamage, OnlyWhereTwoFramesDifferIsDrawnAgain) {
    // The flag is false for ordinary drawing; the rubbing-out case passes true for the same
    // sprite, and that alone must count as a change.
    auto calls = [](std::vector<DrawCmd> cmds) {
        std::vector<PageCall> v;
        for (const auto& c : cmds) v.push_back(placeCall(c, false));
        return v;
    };
    const DrawCmd a = sprite(kBox, 10, 10), b = sprite(kBox, 300, 10), c = sprite(kBox, 600, 600);
    DrawCmd tinted = b;
    tinted.colour = 0xFF0000;
    DrawCmd other = b;
    other.a = 1;  // another subimage
    DrawCmd word;
    word.op = DrawCmd::Op::Text;
    word.def = &kFont;
    word.text = "cat";
    word.alpha = 1;
    DrawCmd otherWord = word;
    otherWord.text = "dog";
    // At x 300 the box spans 299 to 401, and two pixels further right 301 to 403. The case that
    // moves it joins the old left edge to the new right edge: 299 to 403.
    const PixelRect ab = placeCall(b, false).bounds;
    const PixelRect moved = placeCall(sprite(kBox, 302, 10), false).bounds;
    struct Case {
        const char* what;
        std::vector<PageCall> before, now;
        std::vector<PixelRect> want;
    } cases[] = {
        {"the same: nothing", calls({a, b, c}), calls({a, b, c}), {}},
        {"moved a little: old and new places as one",
         calls({a, b, c}),
         calls({a, sprite(kBox, 302, 10), c}),
         {{ab.left, ab.top, moved.right, moved.bottom}}},
        {"tinted: its place", calls({a, b, c}), calls({a, tinted, c}), {ab}},
        {"another subimage: its place", calls({a, b, c}), calls({a, other, c}), {ab}},
        {"rubbing out with it: its place",
         calls({a, b, c}),
         std::vector<PageCall>{placeCall(a, false), placeCall(b, true), placeCall(c, false)},
         {ab}},
        {"one gone: its place", calls({a, b, c}), calls({a, c}), {ab}},
        {"a text that stays: nothing", calls({a, word}), calls({a, word}), {}},
        {"a text that changes: all", calls({a, word}), calls({a, otherWord}), {kScreen}},
        {"off the screen: nothing", calls({a}), calls({a, sprite(kBox, -500, -500)}), {}},
    };
    // With b gone, c moves from third to second place in the list, yet only b's area is wanted:
    // calls that merely shift along the list are not damage.
    for (const Case& cs : cases) EXPECT_EQ(pageDamage(cs.before, cs.now), cs.want) << cs.what;
}

TEST(PageDamage, ASurfaceIsDrawnAgainWhereItsPixelsWentUp) {
    auto canvas = std::make_shared<Canvas>(400, 300);
    DrawCmd show;
    show.op = DrawCmd::Op::Surface;
    show.canvas = canvas;
    show.x = 100, show.y = 50;
    PageCall before = placeCall(show, false), now = placeCall(show, false);
    // The empty area says that no pixels of the canvas changed. The size gives the bounds: 100 to
    // 500 across and 50 to 350 down, with a pixel around.
    web::setUploaded(before, 400, 300, {});
    EXPECT_EQ(before.bounds, (PixelRect{99, 49, 501, 351}));
    EXPECT_TRUE(pageDamage({before}, {before}).empty()) << "nothing went up";
    web::setUploaded(now, 400, 300, {10, 20, 30, 40});
    // The changed area is in canvas pixels, so it is shifted by the surface's place: 10 to 30
    // becomes 110 to 130, then 109 to 131 with the margin.
    EXPECT_EQ(pageDamage({before}, {now}), (std::vector<PixelRect>{{109, 69, 131, 91}}));
    DrawCmd moved = show;
    moved.x = 0;
    // The new bounds start at -1, which is cut to 0 at the screen's edge, and the old ones end at
    // 501.
    EXPECT_EQ(pageDamage({before}, {placeCall(moved, false)}), (std::vector<PixelRect>{{0, 49, 501, 351}}))
        << "moved: where it was and is, on the screen";
}

}  // namespace
}  // namespace mc::test
