// The renderer's parts on their own: rectangle algebra, the damage between
// two frames' calls, and the card drawn for a missing picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/sdl/card.h"
#include "runtime/sdl/colour.h"
#include "runtime/sdl/damage.h"
#include "runtime/sdl/rects.h"

namespace mc::sdl {
namespace {

// Checks rectangle helpers, frame comparison and card drawing directly, with inputs small enough
// to work out by hand and no window or renderer. Rectangles are left, top, right, bottom with the
// far edges exclusive. The tables compare whole vectors, so the order and repetition of the areas
// count as well as their values. damage lists areas without joining them; mergeAreas joins a list
// in place.
TEST(Rects, MeetShiftAndMerge) {
    EXPECT_EQ(meet({0, 0, 10, 10}, {5, 5, 20, 20}), (PixelRect{5, 5, 10, 10}));
    EXPECT_TRUE(meet({0, 0, 10, 10}, {10, 0, 20, 10}).empty()) << "edges that touch share no pixel";
    // Touching edges do not meet here, yet mergeAreas joins such rectangles into one, as the table
    // below shows.
    EXPECT_FALSE(meets({0, 0, 10, 10}, {10, 0, 20, 10}));
    EXPECT_TRUE(meets({0, 0, 10, 10}, {9, 9, 20, 20}));
    EXPECT_EQ(shifted({1, 2, 3, 4}, 10, 20), (PixelRect{11, 22, 13, 24}));
    EXPECT_TRUE(shifted({}, 10, 20).empty());

    // In the case that merges again, the second and third join as {30, 0, 40 or 45, 40} widened to
    // {30, 0, 45, 40}, and the fourth joins the first as {0, 0, 36, 10}. Only then do these two
    // overlap, giving {0, 0, 45, 40}, so one pass over the input would not do.
    struct Case {
        const char* name;
        std::vector<PixelRect> in, want;
        // The longest list allowed: three separate areas with a limit of 2 collapse into the one
        // rectangle around them.
        size_t most = 32;
    } cases[] = {
        {"apart stay apart", {{0, 0, 10, 10}, {20, 20, 30, 30}}, {{0, 0, 10, 10}, {20, 20, 30, 30}}},
        {"touching become one", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"a chain merges through a later one", {{0, 0, 10, 10}, {40, 0, 50, 10}, {9, 0, 41, 5}}, {{0, 0, 50, 10}}},
        {"a merge that reaches an earlier one merges again",
         {{0, 0, 10, 10}, {30, 30, 40, 40}, {35, 0, 45, 31}, {5, 5, 36, 6}},
         {{0, 0, 45, 40}}},
        {"too many become the one around them all",
         {{0, 0, 1, 1}, {10, 10, 11, 11}, {20, 20, 21, 21}},
         {{0, 0, 21, 21}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = c.in;
        mergeAreas(v, c.most);
        EXPECT_EQ(v, c.want);
    }
}

// An upright, opaque sprite call: its bounds equal its destination, and the fields not set here
// keep their defaults, so two such calls differ only in id and place.
Placed sprite(uint64_t id, PixelRect at) {
    Placed p;
    p.op = DrawCmd::Op::Sprite;
    p.id = id;
    p.dst = p.bounds = at;
    p.alpha = 255;
    return p;
}

TEST(Damage, OnlyWhatDiffersBetweenTwoFramesIsDrawnAgain) {
    // The three lie 10 pixels apart, so an expected area points to exactly one call.
    const Placed a = sprite(1, {0, 0, 10, 10}), b = sprite(2, {20, 0, 30, 10}), c = sprite(3, {40, 0, 50, 10});
    Placed moved = b;
    // Overlaps b's old place by five pixels, yet both areas are expected, unjoined.
    moved.dst = moved.bounds = {25, 0, 35, 10};
    Placed faded = b;
    faded.alpha = 128;
    const Placed x = sprite(9, {60, 60, 70, 70});
    Placed surface;
    surface.op = DrawCmd::Op::Surface;
    surface.id = 5;
    surface.dst = surface.bounds = {0, 0, 100, 100};
    Placed painted = surface;
    // Placement is the same as before, so only this small area is expected and not the surface's
    // full 100 by 100.
    painted.change = {10, 10, 12, 12};
    struct Case {
        const char* name;
        std::vector<Placed> before, now;
        // In the order damage gives them, repeats kept: a faded call yields its place twice,
        // before and now. Putting x between a and b shifts b and c along the list, and they must
        // still be matched with their earlier selves.
        std::vector<PixelRect> want;
    } cases[] = {
        {"the same calls: nothing", {a, b, c}, {a, b, c}, {}},
        {"a moved call: its old and new places", {a, b, c}, {a, moved, c}, {b.bounds, moved.bounds}},
        {"a faded call: its place", {a, b, c}, {a, faded, c}, {b.bounds, faded.bounds}},
        {"a call put in: its place only", {a, b, c}, {a, x, b, c}, {x.bounds}},
        {"a call taken out: its place only", {a, b, c}, {a, c}, {b.bounds}},
        {"two swapped: both", {a, b}, {b, a}, {a.bounds, b.bounds, b.bounds, a.bounds}},
        {"a painted surface: what was painted", {surface}, {painted}, {painted.change}},
        {"from nothing: all", {}, {a, c}, {a.bounds, c.bounds}},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.name);
        std::vector<PixelRect> out;
        damage(cs.before, cs.now, out);
        EXPECT_EQ(out, cs.want);
    }
    Placed blend;
    blend.op = DrawCmd::Op::Blend;
    EXPECT_FALSE(blend.same(blend)) << "a change of blending is never taken as the same";
}

uint32_t pixel(SDL_Surface* s, int x, int y) {  // ARGB
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

TEST(Card, ARoundedBoxInTheNamesOwnColour) {
    EXPECT_EQ(cardColour("spr_cat"), cardColour("spr_cat"));
    bool differ = false;
    // One different colour is enough, since two names may share one.
    for (const char* n : {"spr_dog", "spr_hen", "spr_cow", "spr_pig"}) differ |= cardColour(n) != cardColour("spr_cat");
    EXPECT_TRUE(differ) << "names spread over the colours";

    // The surface is the caller's to free.
    SDL_Surface* s = makeCard(200, 100, "spr_cat", "", [](int) { return nullptr; });
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 200);
    EXPECT_EQ(s->h, 100);
    EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
    const uint32_t c = cardColour("spr_cat");
    // Built through red, green and blue, so the check does not depend on how cardColour packs its
    // channels, only on the surface being ARGB8888.
    const uint32_t face = 0xFF000000u | (uint32_t{red(c)} << 16) | (uint32_t{green(c)} << 8) | blue(c);
    EXPECT_EQ(pixel(s, 100, 50), face) << "the face";
    // Twenty pixels in from the side is already face, so the rim is narrower than that.
    EXPECT_EQ(pixel(s, 20, 50), face);
    EXPECT_EQ(pixel(s, 0, 0) >> 24, 0u) << "a rounded corner leaves the corner clear";
    EXPECT_EQ(pixel(s, 199, 99) >> 24, 0u);
    EXPECT_EQ(pixel(s, 100, 0) >> 24, 0xFFu) << "the rim along the edge";
    const uint32_t rim = pixel(s, 100, 0);
    // Only the blue byte is compared, which works as long as this name's colour has some blue in
    // it.
    EXPECT_LT(rim & 0xFF, face & 0xFF) << "the rim is darker";
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace mc::sdl
