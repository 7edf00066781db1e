// Frames drawn at the window's scale, only where they changed: a frame that
// changes one item draws again only that item's old and new boxes, and after
// any run of frames the picture is, pixel for pixel, the one a whole redraw
// of the last frame gives; pictures land on their box at any window size,
// including after the window is resized or made full screen.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "runtime/sdl/letterbox.h"
#include "runtime/sdl/renderer.h"
#include "tests/support/pictures.h"

namespace mc::sdl {
namespace {

// Draws frames through SdlRenderer into memory or an off-screen window and checks both the pixels
// and the areas the renderer reports as redrawn. The fixture writes small pictures to a temporary
// folder and opens an AssetDir on it; no picture is written for obj_card, so that name shows as a
// card. Output wraps one renderer around a surface the tests can read, and puts every frame
// through beginFrame, the calls, endFrame and present. Expected areas come from the sprite's
// definition and placement, mapped to the window by fitScreen. Frames build on one another within
// a renderer, so comparing two renderers needs the same calls in the same order.
class Quiet : public Logger {
public:
    void log(std::string_view) override {}
};

SpriteDef box(const std::string& name, double w, double h, double xo, double yo, int subimages = 1) {
    return SpriteDef{name, w, h, xo, yo, subimages, ""};
}

// A renderer drawing into an output picture of a given size, as the window's
// software renderer does.
struct Output {
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    Output(int w, int h, const AssetDir& assets, Logger& log) {
        out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(out);
        r = std::make_unique<SdlRenderer>(sdl, assets, log, findAndika());
        std::string err;
        EXPECT_TRUE(r->init(err)) << err;
    }
    // Each thing goes before what it uses: r was handed sdl, and sdl draws into out. The
    // unique_ptr member also keeps Output from being copied, so the two raw pointers are released
    // once.
    ~Output() {
        r.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(out);
    }
    void frame(const std::function<void(Renderer&)>& calls) {
        r->beginFrame();
        calls(*r);
        r->endFrame();
        r->present();
    }
    // Takes a pixel from ARGB8888 to the order the colour constants are compared in and drops
    // alpha: 0xFF010203 (red 1, green 2, blue 3) comes back as 0x030201. The point must lie inside
    // the picture.
    uint32_t at(int x, int y) const {  // red low
        // The pitch is in bytes and may exceed four times the width, so the row is found on a byte
        // pointer before the cast to pixels.
        const auto* row = static_cast<const uint8_t*>(out->pixels) + y * out->pitch;
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
    }
    // Counts the pixels whose colour differs; alpha plays no part, since at() drops it. The other
    // output must be at least as large as this one.
    long differences(const Output& o) const {
        long n = 0;
        for (int y = 0; y < out->h; ++y)
            for (int x = 0; x < out->w; ++x) n += at(x, y) != o.at(x, y);
        return n;
    }
    SDL_Surface* out;
    SDL_Renderer* sdl;
    std::unique_ptr<SdlRenderer> r;
};

class Redraw : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
    }
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folder.
        // Tests in one process reuse the name, each after TearDown has removed the last one's
        // folder.
        dir_ = std::filesystem::temp_directory_path() / ("mc_redraw_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_ / "pictures");
        // Fine detail with soft edges, so that resampling shows: rings of
        // colour and alpha.
        SDL_Surface* dots = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                // The distance from the picture's middle. Alpha falls from 251 at the four central
                // pixels to about 140 at distance 23 and is 0 beyond, so 255 - d * 5 never drops
                // below zero and no pixel is fully opaque.
                const double d = std::hypot(x - 31.5, y - 23.5);
                const Uint8 a = d > 23 ? 0 : static_cast<Uint8>(255 - d * 5);
                const SDL_Rect px{x, y, 1, 1};
                // SDL_FillRect stores the value as it is, alpha included, without blending. Blue
                // flips between 0 and 255 from one pixel to the next, the detail most easily
                // changed by sampling at a slightly different offset.
                SDL_FillRect(dots, &px,
                             SDL_MapRGBA(dots->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 5),
                                         static_cast<Uint8>((x + y) % 2 * 255), a));
            }
        IMG_SavePNG(dots, (dir_ / "pictures" / "spr_dots.png").c_str());
        SDL_FreeSurface(dots);
        test::writeStrip((dir_ / "pictures" / "spr_strip.png").string(), 10);
        // An opaque backdrop, copied rather than blended.
        SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 96, 54, 24, SDL_PIXELFORMAT_RGB24);
        for (int y = 0; y < 54; ++y) {
            const SDL_Rect r{0, y, 96, 1};
            // Only red changes from row to row. Green and blue stay fixed so that a test can check
            // them without knowing which row it hit.
            SDL_FillRect(back, &r, SDL_MapRGB(back->format, static_cast<Uint8>(y * 4), 200, 90));
        }
        IMG_SavePNG(back, (dir_ / "pictures" / "spr_back.png").c_str());
        SDL_FreeSurface(back);
        assets_ = std::make_unique<AssetDir>(dir_.string());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    std::unique_ptr<AssetDir> assets_;
    Quiet log_;
};

// Output sizes: the usual window, one with bars, the screen's own size, and
// larger than the screen.
struct Size {
    int w, h;
};
const Size kSizes[] = {{1280, 720}, {1024, 720}, {1920, 1080}, {2560, 1440}};

std::string named(const Size& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// A window rectangle: the screen box [l, r) x [t, b) through the letterbox,
// a pixel wider on each side for rounding.
PixelRect inWindow(const Size& s, double l, double t, double r, double b) {
    const Letterbox box = fitScreen(s.w, s.h);
    // Left and top round down and right and bottom round up before the extra pixel. At scale 2/3
    // with no bars, the screen box 800 to 1000 by 650 to 850 becomes 532 to 668 by 432 to 568.
    return {static_cast<int>(std::floor(box.left + l * box.scale)) - 1,
            static_cast<int>(std::floor(box.top + t * box.scale)) - 1,
            static_cast<int>(std::ceil(box.left + r * box.scale)) + 1,
            static_cast<int>(std::ceil(box.top + b * box.scale)) + 1};
}

// Shared edges count as inside, so a rectangle is inside itself.
bool inside(const PixelRect& a, const PixelRect& in) {
    return a.left >= in.left && a.top >= in.top && a.right <= in.right && a.bottom <= in.bottom;
}
// A redrawn area may be the merger of an old and a new box that overlap, and then fits in neither.
// A card moved from 800..1000 by 650..850 to 830..1030 by 670..870 may give 800..1030 by 650..870,
// which only the rectangle around both contains.
bool within(const PixelRect& a, const std::vector<PixelRect>& any) {
    for (const auto& r : any)
        if (inside(a, r)) return true;
    // Or covered by the union of the boxes that touch it.
    PixelRect all;
    // Boxes that merely share an edge with a are left out, as they have no pixel in common with
    // it.
    for (const auto& r : any)
        if (!(r.right <= a.left || a.right <= r.left || r.bottom <= a.top || a.bottom <= r.top)) all.add(r);
    return !all.empty() && inside(a, all);
}
// Rectangles that lie apart give a result whose left reaches or passes its right, or its top its
// bottom, not a zeroed one.
PixelRect meet(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
// The empty check comes first because two negative sides would multiply to a positive area. The
// cast makes the product a long.
long area(const PixelRect& r) { return r.empty() ? 0 : static_cast<long>(r.right - r.left) * (r.bottom - r.top); }

// Each case draws the scene once, changes one item and draws again; only the second frame's areas
// are examined. They are held from both sides: nothing outside the old and new boxes, and those
// boxes not left out.
TEST_F(Redraw, AFrameThatChangesOneItemDrawsAgainOnlyItsOldAndNewBoxes) {
    // The sizes here set the box on the screen, not the files' own: spr_dots is 64 by 48 on disk
    // and 320 by 240 here, so drawing has to resample it.
    const SpriteDef card = box("obj_card", 200, 200, 100, 100), dots = box("spr_dots", 320, 240, 0, 0),
                    back = box("spr_back", 1920, 300, 0, 0), strip = box("spr_strip", 120, 120, 60, 60, 3);
    struct Item {
        const SpriteDef* sprite;
        int sub = 0;
        double x, y, xs = 1, ys = 1, alpha = 1;
        uint32_t colour = kWhite;
    };
    // Drawn in this order, the first at the bottom. The card spans 650 to 850 down the screen and
    // the backdrop starts at 780, so a change to either must also bring back the part of the other
    // that it overlaps.
    const std::vector<Item> scene = {
        {&back, 0, 0, 780}, {&dots, 0, 100, 100}, {&card, 0, 900, 750}, {&strip, 0, 1500, 300}};
    struct Case {
        const char* name;
        // An index into scene, so reordering the scene means renumbering the cases.
        size_t item;        // the one that changes
        Item now;           // as it is now
        bool gone = false;  // or it is no longer drawn
    } cases[] = {
        {"moved a little", 2, {&card, 0, 930, 770}},
        {"moved far", 2, {&card, 0, 1700, 200}},
        {"the one below moved", 0, {&back, 0, 0, 700}},
        {"grown", 2, {&card, 0, 900, 750, 1.05, 0.95}},
        {"tinted", 1, {&dots, 0, 100, 100, 1, 1, 1, 0x00FF00}},
        {"faded", 1, {&dots, 0, 100, 100, 1, 1, 0.5}},
        {"another subimage", 3, {&strip, 2, 1500, 300}},
        {"mirrored", 1, {&dots, 0, 420, 100, -1, 1}},
        {"gone", 3, {}, true},
        {"gone from the middle", 1, {}, true},
    };
    auto boxOf = [](const Size& s, const Item& i) {
        const auto& d = *i.sprite;
        // The origin scales with the sprite. The grown card, at x 900 with origin 100 and scale
        // 1.05, runs from 795 to 1005.
        const double l = i.x - d.xorigin * i.xs, r = i.x + (d.width - d.xorigin) * i.xs;
        const double t = i.y - d.yorigin * i.ys, b = i.y + (d.height - d.yorigin) * i.ys;
        // A negative scale swaps the sides. The mirrored dots at x 420 give l = 420 and r = 100,
        // which is the box 100 to 420 they had before, so only their contents change.
        return inWindow(s, std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b));
    };
    for (const auto& size : kSizes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(named(size) + ": " + c.name);
            // A fresh output for each case, so that no earlier case's frame takes part in the
            // comparison.
            Output o(size.w, size.h, *assets_, log_);
            auto draw = [&](const std::vector<Item>& items) {
                o.frame([&](Renderer& r) {
                    for (const Item& i : items) r.sprite(*i.sprite, i.sub, i.x, i.y, i.xs, i.ys, 0, i.colour, i.alpha);
                });
            };
            draw(scene);
            std::vector<Item> next = scene;
            if (c.gone)
                next.erase(next.begin() + static_cast<std::ptrdiff_t>(c.item));
            else
                next[c.item] = c.now;
            draw(next);
            // A case marked gone has a null sprite in now, so boxOf must not be called on it; an
            // empty rectangle stands in for the new box and adds no area.
            const std::vector<PixelRect> allowed = {boxOf(size, scene[c.item]),
                                                    c.gone ? PixelRect{} : boxOf(size, c.now)};
            const auto& redrawn = o.r->redrawn();
            // With an empty list the loop below would check nothing.
            ASSERT_FALSE(redrawn.empty());
            long drawn = 0;
            for (const auto& r : redrawn) {
                EXPECT_TRUE(within(r, allowed))
                    << "drew " << r.left << "," << r.top << " to " << r.right << "," << r.bottom;
                drawn += area(r);
            }
            // Both boxes are drawn again: what is there now shows.
            for (const auto& want : allowed) {
                if (want.empty()) continue;
                // inWindow widens each side by less than two pixels in all, so taking two off
                // leaves a rectangle within the exact box, which must be covered however the
                // renderer rounds.
                const PixelRect core{want.left + 2, want.top + 2, want.right - 2, want.bottom - 2};
                PixelRect covered;
                for (const auto& r : redrawn) covered.add(r);
                EXPECT_TRUE(inside(meet(core, o.r->picture()), covered));
            }
            // Drawing a place twice counts twice. The sum leaves room for a merged box when the
            // overlap is large: the card moved a little needs 230 by 220 screen units, 50600,
            // against 80000 for two boxes. A new case whose boxes overlap only at a corner could
            // exceed it once merged.
            EXPECT_LE(drawn, area(allowed[0]) + area(allowed[1]));
        }
    }
}

// Frames of moving, fading, turning, coming and going, a canvas painted and
// rubbed out under a picture: after each, the picture drawn in parts is the
// picture drawn whole.
TEST_F(Redraw, WhatIsDrawnInPartsIsWhatAWholeRedrawDraws) {
    // All but the backdrop have their origin in the middle, so turning, mirroring and scaling
    // happen about the centre.
    const SpriteDef card = box("obj_card", 200, 160, 100, 80), dots = box("spr_dots", 320, 240, 160, 120),
                    back = box("spr_back", 1920, 400, 0, 0), strip = box("spr_strip", 150, 150, 75, 75, 3);
    const FontDef font{"fnt_test", "Andika", 48};
    struct Case {
        const char* name;
        // Run twice for each frame, once on each renderer, so the calls may depend only on the
        // frame number and the surface; a case that kept its own count would give the two
        // renderers different pictures.
        std::function<void(Renderer&, int frame, int surface)> calls;
    } cases[] = {
        {"floating over others",
         [&](Renderer& r, int f, int) {
             r.sprite(back, 0, 0, 600, 1, 1, 0, kWhite, 1);
             // Each item has its own phase, so all six drift by fractions of a pixel and land on a
             // new sampling offset from frame to frame.
             for (int i = 0; i < 6; ++i)
                 r.sprite(dots, 0, 200 + 260 * i, 640 + 37 * std::sin(f * 0.3 + i), 0.6, 0.6, 0, kWhite, 1);
             r.sprite(card, 0, 960, 700 + f * 3.3, 1, 1, 0, kWhite, 1);
         }},
        {"wiggling, fading and tinting",
         [&](Renderer& r, int f, int) {
             const double w = 0.05 * std::sin(f * 0.9);
             r.sprite(card, 0, 500, 500, 1 - w, 1 + w, 0, kWhite, 1);
             // Alpha runs through 0, 1/6 and so on to 1 at frame 6 and drops back to 0 at frame 7,
             // so both the invisible and the full end are met.
             r.sprite(dots, 0, 560, 520, 1, 1, 0, kWhite, (f % 7) / 6.0);
             r.sprite(dots, 0, 1200, 300, 1, 1, 0, f % 2 ? 0x00FF00 : 0xFF00FF, 1);
             // The frame number goes up to 11 although the strip has 3 subimages, so both
             // renderers must also agree on numbers past the last.
             r.sprite(strip, f, 1500, 800, 1, 1, 0, kWhite, 1);
         }},
        {"coming and going",
         [&](Renderer& r, int f, int) {
             for (int i = 0; i < 5; ++i)
                 if ((f + i) % 3 != 0)
                     r.sprite(i % 2 ? card : dots, 0, 300 + 300 * i, 400 + 40 * i, 1, 1, 0, kWhite, 1);
             // Shown at frames 1, 5 and 9 with a new string each time, and gone again in the frame
             // after.
             if (f % 4 == 1) r.text(font, "hello " + std::to_string(f), 960, 900, HAlign::Centre, VAlign::Middle, 0, 1);
         }},
        {"turned and mirrored",
         [&](Renderer& r, int f, int) {
             r.sprite(back, 0, 0, 0, 1, 1, 0, kWhite, 1);
             // A turned card reaches outside its upright box: at frame 3 it stands at 51 degrees
             // and spans about 250 by 256 instead of 200 by 160. Redrawing only the upright box
             // would leave old corners behind.
             r.sprite(card, 0, 700, 300, 1, 1, f * 17.0, kWhite, 1);
             // Frames 0 to 3 go through all four combinations of mirroring across and down.
             r.sprite(dots, 0, 1100, 320, f % 2 ? -1 : 1, f % 3 ? 1 : -1, 0, kWhite, 1);
             r.circle(1500, 700 - f * 10, 60, 0xFF0000, 0.7);
         }},
        {"a canvas painted, rubbed out and cleared under a picture",
         [&](Renderer& r, int f, int surface) {
             // The canvas is painted before it is drawn to the screen, and it keeps its contents
             // between frames. Blending and target are put back before the screen's own calls,
             // which would otherwise subtract or land on the canvas.
             r.setTarget(surface);
             if (f == 9) r.clearTarget(kWhite, 0);
             r.setBlend(f >= 6 ? Blend::Subtract : Blend::Normal);
             // Eight circles 11 apart make one stroke. At frame 6 the wider subtracting stroke
             // starts at (740, 540) with radius 40 and bites into the end of frame 5's, at (727,
             // 500) with radius 24.
             for (int i = 0; i < 8; ++i) r.circle(200 + f * 90 + i * 11, 300 + f * 40, f >= 6 ? 40 : 24, 0x2040FF, 1);
             r.setBlend(Blend::Normal);
             r.setTarget(0);
             r.sprite(back, 0, 0, 0, 1, 1, 0, kWhite, 1);
             r.drawSurface(surface, 120, 0);
             // Lies over the canvas, so a change painted beneath it means blending these soft
             // edges again over the new canvas.
             r.sprite(dots, 0, 800, 420, 1.5, 1.5, 0, kWhite, 1);
         }},
    };
    for (const auto& size : kSizes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(named(size) + ": " + c.name);
            Output parts(size.w, size.h, *assets_, log_), whole(size.w, size.h, *assets_, log_);
            // A surface belongs to the renderer that made it, so each side paints its own.
            const int s1 = parts.r->createSurface(1700, 1080), s2 = whole.r->createSurface(1700, 1080);
            long drawn = 0, all = 0;
            for (int f = 0; f < 12; ++f) {
                parts.frame([&](Renderer& r) { c.calls(r, f, s1); });
                // Needed before each frame: without it this renderer too would draw only what
                // changed, and the comparison would have no whole picture to go by.
                whole.r->invalidate();
                whole.frame([&](Renderer& r) { c.calls(r, f, s2); });
                // Checked after every frame, since a wrong patch could be painted over later. It
                // stops at the first difference because later frames build on this one.
                ASSERT_EQ(parts.differences(whole), 0) << "frame " << f;
                for (const auto& r : parts.r->redrawn()) drawn += area(r);
                all += area(parts.r->picture());
            }
            // Over twelve frames the limit is six whole pictures. If the first frame takes one,
            // the other eleven share less than five.
            EXPECT_LT(drawn, all / 2) << "most of each frame is left as it was";
        }
    }
}

TEST_F(Redraw, PicturesLandOnTheirBoxAtAnyWindowSizeWithBarsAround) {
    const SpriteDef card = box("obj_card", 320, 280, 160, 140), back = box("spr_back", 400, 200, 0, 0);
    // 1366 by 768 is slightly wider than 16 by 9, leaving less than a pixel over, while 3000 by
    // 1080 leaves wide bars at the sides and 800 by 600 above and below.
    const Size sizes[] = {{1280, 720}, {1024, 720}, {800, 600}, {1366, 768}, {1920, 1080}, {2560, 1440}, {3000, 1080}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(named(size));
        Output o(size.w, size.h, *assets_, log_);
        o.frame([&](Renderer& r) {
            r.sprite(card, 0, 500, 400, 1, 1, 0, kWhite, 1);
            r.sprite(back, 0, 1200, 700, 1, 1, 0, kWhite, 1);
        });
        const Letterbox lb = fitScreen(size.w, size.h);
        auto expectBox = [&](double l, double t, double r, double b, const char* what) {
            SCOPED_TRACE(what);
            // The cast cuts to a whole pixel. At 1280 by 720 the card's left edge, 340, maps to
            // 226.67 and then 226, so pixel 224 must be background and 228 must not.
            const int x0 = static_cast<int>(lb.left + l * lb.scale), x1 = static_cast<int>(lb.left + r * lb.scale);
            const int y0 = static_cast<int>(lb.top + t * lb.scale), y1 = static_cast<int>(lb.top + b * lb.scale);
            // Edges are sampled at their middles, away from the card's rounded corners.
            const int my = (y0 + y1) / 2, mx = (x0 + x1) / 2;
            // Its edges are within a pixel of the box's, on the box's side.
            EXPECT_EQ(o.at(x0 - 2, my), kBackground);
            EXPECT_NE(o.at(x0 + 2, my), kBackground);
            EXPECT_NE(o.at(x1 - 2, my), kBackground);
            EXPECT_EQ(o.at(x1 + 2, my), kBackground);
            EXPECT_EQ(o.at(mx, y0 - 2), kBackground);
            EXPECT_NE(o.at(mx, y0 + 2), kBackground);
            EXPECT_NE(o.at(mx, y1 - 2), kBackground);
            EXPECT_EQ(o.at(mx, y1 + 2), kBackground);
        };
        // The card's origin is its middle: 500 less 160 is 340 and 400 less 140 is 260. The
        // picture's origin is its corner, so its box starts right at (1200, 700).
        expectBox(340, 260, 660, 540, "the card");
        expectBox(1200, 700, 1600, 900, "the picture");
        // The opaque picture shows its own colours (green 200, blue 90 on every row).
        const uint32_t pictured =
            o.at(static_cast<int>(lb.left + 1400 * lb.scale), static_cast<int>(lb.top + 800 * lb.scale));
        // Red is in the low byte, so the shift drops the one channel that varies by row and leaves
        // blue 0x5A above green 0xC8.
        EXPECT_EQ(pictured >> 8, 0x5AC8u) << std::hex << pictured;
        // Bars beyond the screen, the screen's background at its corners.
        const PixelRect pic = o.r->picture();
        EXPECT_EQ(o.at(pic.left + 1, pic.top + 1), kBackground);
        EXPECT_EQ(o.at(pic.right - 2, pic.bottom - 2), kBackground);
        // Each side is tested by itself, and only when it has a bar; without one the pixel read
        // would lie outside the output. right and bottom are exclusive, so they already name the
        // first bar pixel.
        if (pic.left > 0) {
            EXPECT_EQ(o.at(pic.left - 1, size.h / 2), kBars);
        }
        if (pic.top > 0) {
            EXPECT_EQ(o.at(size.w / 2, pic.top - 1), kBars);
        }
        if (pic.right < size.w) {
            EXPECT_EQ(o.at(pic.right, size.h / 2), kBars);
        }
        if (pic.bottom < size.h) {
            EXPECT_EQ(o.at(size.w / 2, pic.bottom), kBars);
        }
    }
}

// A real window (SDL's off-screen video driver) on the software renderer,
// which draws straight into it: resized and made full screen, an unchanged
// frame is drawn whole again at the new scale and shown.
TEST_F(Redraw, AResizedOrFullScreenWindowIsDrawnAgainAtItsNewScale) {
    // Hints are set before the video subsystem starts, because SDL picks its driver then.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the desktop has it: no GL behind the window
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no off-screen video driver: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        // The inner block ends r's life before SDL_DestroyRenderer takes away the renderer it was
        // given.
        SdlRenderer r(sdl, *assets_, log_, findAndika());
        std::string err;
        ASSERT_TRUE(r.init(err)) << err;
        const SpriteDef card = box("obj_card", 320, 280, 160, 140);
        auto frame = [&](double x) {
            r.beginFrame();
            r.sprite(card, 0, x, 400, 1, 1, 0, kWhite, 1);
            r.endFrame();
            r.present();
        };
        // Takes in the window events a size change leaves behind and empties the queue, so the
        // next frame starts from the new size. The events themselves are not looked at.
        auto settle = [] {
            SDL_PumpEvents();
            for (SDL_Event e; SDL_PollEvent(&e);) {
            }
        };
        // Steps run in order on the same window, each starting from the state the last one left.
        struct Step {
            const char* name;
            std::function<void()> change;
        } steps[] = {
            {"as opened", [] {}},
            {"made wider", [&] { SDL_SetWindowSize(window, 1600, 600); }},
            {"made small", [&] { SDL_SetWindowSize(window, 480, 400); }},
            {"full screen", [&] { SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP); }},
            {"back from full screen",
             [&] {
                 SDL_SetWindowFullscreen(window, 0);
                 SDL_SetWindowSize(window, 1280, 720);
             }},
        };
        // Drawn once before the loop so that each step repeats the previous frame's calls exactly;
        // only the change of size can make the renderer draw again.
        frame(500);
        for (const auto& step : steps) {
            SCOPED_TRACE(step.name);
            step.change();
            settle();
            frame(500);  // the same frame as before
            int w = 0, h = 0;
            // Asked of the renderer rather than taken from the step, since the full-screen size is
            // the driver's choice.
            SDL_GetRendererOutputSize(sdl, &w, &h);
            const Letterbox lb = fitScreen(w, h);
            EXPECT_EQ(r.picture().right - r.picture().left, static_cast<int>(std::lround(lb.width)));
            // Fetched again at each step, because resizing a window makes its earlier surface
            // invalid.
            SDL_Surface* s = SDL_GetWindowSurface(window);
            ASSERT_EQ(s->w, w);
            // Reads the window's pixel under a point given in screen coordinates and returns it
            // red low, like Output::at. It copies four bytes, so it relies on a 32-bit surface,
            // but leaves the channel order to the surface's format.
            auto px = [&](double sx, double sy) {
                const int x = static_cast<int>(lb.left + sx * lb.scale), y = static_cast<int>(lb.top + sy * lb.scale);
                uint32_t p = 0;
                SDL_LockSurface(s);
                std::memcpy(&p, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
                SDL_UnlockSurface(s);
                Uint8 rr, gg, bb;
                SDL_GetRGB(p, s->format, &rr, &gg, &bb);
                return static_cast<uint32_t>(rr | gg << 8 | bb << 16);
            };
            EXPECT_NE(px(500, 400), kBackground) << "the card, at the new scale";
            // The card covers 340 to 660, so both side points are 40 units clear of it. Even at
            // 480 by 400, where the scale is 1/4, that is 10 pixels.
            EXPECT_EQ(px(300, 400), kBackground) << "left of it";
            EXPECT_EQ(px(700, 400), kBackground) << "right of it";
            EXPECT_EQ(px(1800, 1000), kBackground) << "the screen's far corner";
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace mc::sdl
