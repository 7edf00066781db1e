// Drawing on the software renderer into a 1920 x 1080 picture, read back
// pixel by pixel: cards and pictures fill exactly the sprite's box, text
// aligns, circles, surfaces and subtractive blending, and an unchanged frame
// is not drawn again.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "runtime/sdl/renderer.h"
#include "tests/support/pictures.h"

namespace mc::sdl {
namespace {

class Lines : public Logger {
public:
    // The view may point at text that ends with the call, so the line is copied.
    void log(std::string_view l) override { lines.emplace_back(l); }
    std::vector<std::string> lines;
};

struct Rect {
    int left, top, right, bottom;  // right and bottom one past
};

// Every test gets its own directory, output surface and renderer, so no texture, warning or
// earlier frame carries over from one test to the next.
class Draw : public ::testing::Test {
protected:
    // The libraries are started once for the whole suite, before the first SetUp, which already
    // needs PNG support to save its pictures.
    static void SetUpTestSuite() {
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
    }
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("mc_draw_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_ / "pictures");
        // A 4 x 2 picture, pure white.
        SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(pic, nullptr, SDL_MapRGBA(pic->format, 255, 255, 255, 255));
        IMG_SavePNG(pic, (dir_ / "pictures" / "spr_white.png").c_str());
        SDL_FreeSurface(pic);
        // Three subimages side by side, 2 x 2 each: red, green, blue.
        test::writeStrip((dir_ / "pictures" / "spr_strip.png").string(), 2);
        // An opaque picture saved without alpha, as the picture step writes flat bars.
        SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 10, 200, 30));
        IMG_SavePNG(rgb, (dir_ / "pictures" / "spr_rgb.png").c_str());
        SDL_FreeSurface(rgb);
        assets_ = std::make_unique<AssetDir>(dir_.string());
        // The output has the size of the screen the tests draw in, so a sprite's coordinates are
        // also pixel coordinates in out_.
        out_ = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(out_);
        // A fatal failure here skips the test body, which would otherwise draw through a renderer
        // that does not exist. TearDown still runs.
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        r_ = std::make_unique<SdlRenderer>(sdl_, *assets_, log_, findAndika());
        std::string err;
        ASSERT_TRUE(r_->init(err)) << err;
    }
    void TearDown() override {
        // The order matters: destroying an SDL renderer also frees its textures, so the object
        // using it goes first, and the surface goes last because the software renderer draws into
        // it.
        r_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(out_);
        std::filesystem::remove_all(dir_);
    }
    // Shows the frame drawn and reads the colour at a screen pixel (red low).
    void show() { r_->present(); }
    // ARGB8888 holds red in bits 16 to 23, while the colours passed to the renderer hold it in the
    // low byte, so red and blue are swapped and alpha is dropped. For example 0xFF0AC81E (red 10,
    // green 200, blue 30) is returned as 0x1EC80A.
    uint32_t at(int x, int y) const {
        // The pitch is in bytes and may include padding, so the row is found on a byte pointer
        // before the cast to pixels.
        const auto* row = static_cast<const uint8_t*>(out_->pixels) + y * out_->pitch;
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
    }
    // The smallest rectangle around every pixel that is not background.
    Rect drawn() const {
        // The box starts inside out, so a frame of pure background returns {1920, 1080, 0, 0}.
        // Tests use right == 0 to mean that nothing was drawn.
        Rect b{1920, 1080, 0, 0};
        for (int y = 0; y < 1080; ++y)
            for (int x = 0; x < 1920; ++x)
                if (at(x, y) != kBackground) {
                    b.left = std::min(b.left, x), b.top = std::min(b.top, y);
                    // The far edges are one past the pixel: a single pixel at (5, 7) gives {5, 7,
                    // 6, 8}.
                    b.right = std::max(b.right, x + 1), b.bottom = std::max(b.bottom, y + 1);
                }
        return b;
    }
    // Runs one whole frame and presents it, so that at() and drawn() read the finished picture
    // afterwards. Calls given here must draw something different from the previous frame if a test
    // needs them really drawn.
    void frame(const std::function<void()>& calls) {
        r_->beginFrame();
        calls();
        r_->endFrame();
        show();
    }

    std::filesystem::path dir_;
    std::unique_ptr<AssetDir> assets_;
    Lines log_;
    SDL_Surface* out_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> r_;
};

// The origin (xo, yo) is the point of the sprite that lands on the drawing position: 320 x 280
// with origin (160, 140) drawn at (500, 400) covers 340 to 660 across and 260 to 540 down. The 1
// is the number of subimages.
SpriteDef box(const std::string& name, double w, double h, double xo, double yo, std::string label = "") {
    return SpriteDef{name, w, h, xo, yo, 1, std::move(label)};
}

// Compares red, green and blue one by one and ignores the top byte. The casts to int come before
// the subtraction because an unsigned difference below zero would wrap to a huge value.
bool near(uint32_t a, uint32_t b, int tolerance = 3) {
    for (int s = 0; s < 24; s += 8)
        if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > tolerance) return false;
    return true;
}

// The obj_ names have no picture on disk, so they show cards. Scaling works about the origin: 100
// x 80 with origin (50, 40) at scale 2 and 1.5 starts 100 left of and 60 above (960, 540).
// Mirroring does too: origin 20 of a width of 200 at x 600 would cover 580 to 780, and mirrored
// covers 420 to 620. A quarter turn swaps the sides, so 320 x 160 becomes 160 wide and 320 high.
TEST_F(Draw, CardsAndPicturesFillExactlyTheSpritesBox) {
    struct Case {
        const char* name;
        SpriteDef sprite;
        double x, y, xs, ys, angle;
        Rect want;
    } cases[] = {
        {"centred card", box("obj_card", 320, 280, 160, 140, "Maths"), 500, 400, 1, 1, 0, {340, 260, 660, 540}},
        {"card from its top left", box("obj_corner", 200, 100, 0, 0), 100, 50, 1, 1, 0, {100, 50, 300, 150}},
        {"scaled card", box("obj_big", 100, 80, 50, 40, "big"), 960, 540, 2, 1.5, 0, {860, 480, 1060, 600}},
        {"mirrored card keeps its box", box("obj_flip", 200, 100, 20, 10), 600, 600, -1, 1, 0, {420, 590, 620, 690}},
        {"card turned a quarter", box("obj_turn", 320, 160, 160, 80), 960, 540, 1, 1, 90, {880, 380, 1040, 700}},
        {"small picture stretched to its box",
         box("spr_white", 300, 200, 0, 0),
         1000,
         100,
         1,
         1,
         0,
         {1000, 100, 1300, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame([&] { r_->sprite(c.sprite, 0, c.x, c.y, c.xs, c.ys, c.angle, kWhite, 1); });
        const Rect got = drawn();
        EXPECT_NEAR(got.left, c.want.left, 1);
        EXPECT_NEAR(got.top, c.want.top, 1);
        EXPECT_NEAR(got.right, c.want.right, 1);
        EXPECT_NEAR(got.bottom, c.want.bottom, 1);
        // Its middle is solid: a card's face or word, or the picture.
        EXPECT_NE(at((c.want.left + c.want.right) / 2 + 3, (c.want.top + c.want.bottom) / 2 + 3), kBackground);
    }
    // This reads the frame left by the last case, whose box has its middle at (1150, 200), so the
    // white picture must stay last in the table.
    EXPECT_EQ(at(1150, 200), 0xFFFFFFu);  // the picture, not a card
}

TEST_F(Draw, ASubimageIsItsOwnPartOfThePictureStretchedToTheBox) {
    SpriteDef strip = box("spr_strip", 100, 100, 50, 50);
    // box() makes a sprite of one subimage; without this the whole strip would be squeezed into
    // the box.
    strip.subimages = 3;
    struct Case {
        int subimage;
        uint32_t colour;  // red low
    } cases[] = {{0, 0x0000FF}, {1, 0x00FF00}, {2, 0xFF0000}, {3, 0x0000FF}, {-1, 0xFF0000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subimage);
        // Subimage numbers wrap both ways: 3 shows the first again and -1 the last, which a plain
        // C++ remainder would not give, as -1 % 3 is -1.
        frame([&] { r_->sprite(strip, c.subimage, 500, 500, 1, 1, 0, kWhite, 1); });
        EXPECT_EQ(at(500, 500), c.colour) << std::hex << at(500, 500);
        // The box runs from 450 to 550. The probes 5 pixels inside opposite corners would show a
        // neighbouring subimage bleeding in, and those at 449 and 551 a box that is too wide.
        EXPECT_EQ(at(455, 455), c.colour);
        EXPECT_EQ(at(544, 544), c.colour);
        EXPECT_EQ(at(449, 500), kBackground);
        EXPECT_EQ(at(551, 500), kBackground);
    }
    // A sprite of one subimage shows the whole strip.
    const SpriteDef whole = box("spr_strip", 300, 100, 0, 0);
    // The 6 pixel strip stretched to 300 gives each colour 100 pixels, so x 50 is red and x 250 is
    // blue.
    frame([&] { r_->sprite(whole, 0, 0, 0, 1, 1, 0, kWhite, 1); });
    EXPECT_EQ(at(50, 50), 0x0000FFu);
    EXPECT_EQ(at(250, 50), 0xFF0000u);
}

TEST_F(Draw, APictureWithoutAlphaIsOpaqueAndFadesWithItsAlpha) {
    const SpriteDef rgb = box("spr_rgb", 200, 100, 0, 0);
    frame([&] { r_->sprite(rgb, 0, 100, 100, 1, 1, 0, kWhite, 1); });
    EXPECT_EQ(at(150, 150), 0x1EC80Au) << std::hex << at(150, 150);
    EXPECT_EQ(at(99, 150), kBackground);
    frame([&] { r_->sprite(rgb, 0, 100, 100, 1, 1, 0, kWhite, 0.5); });
    // Half of the picture over half of the background, whose red, green and blue are 0xFB, 0xF4
    // and 0xE6: (251 + 10) / 2 = 130, (244 + 200) / 2 = 222 and (230 + 30) / 2 = 130.
    EXPECT_TRUE(near(at(150, 150), (((0xFB + 10) / 2) | (((0xF4 + 200) / 2) << 8) | (((0xE6 + 30) / 2) << 16))))
        << std::hex << at(150, 150);
}

TEST_F(Draw, BlendColourAndAlphaTintAPicture) {
    const SpriteDef white = box("spr_white", 100, 100, 0, 0);
    // The blend colour multiplies the picture, and on pure white the product is the blend colour
    // itself.
    frame([&] { r_->sprite(white, 0, 0, 0, 1, 1, 0, 0x0000FF, 1); });  // red
    EXPECT_TRUE(near(at(50, 50), 0x0000FF)) << std::hex << at(50, 50);
    // Black at half alpha adds nothing of its own and leaves half of what lies beneath.
    frame([&] { r_->sprite(white, 0, 0, 0, 1, 1, 0, 0x000000, 0.5); });  // half black
    const uint32_t half =
        ((kBackground & 0xFF) / 2) | (((kBackground >> 8 & 0xFF) / 2) << 8) | (((kBackground >> 16 & 0xFF) / 2) << 16);
    EXPECT_TRUE(near(at(50, 50), half)) << std::hex << at(50, 50);
}

TEST_F(Draw, AMissingPictureIsOneWarningAndACard) {
    const SpriteDef s = box("obj_nothing_here", 100, 100, 0, 0, "Hi");
    // The horizontal scale grows from 1 to 3, so no frame equals the one before and gets skipped.
    // The single warning therefore comes from three frames that were drawn.
    for (int i = 0; i < 3; ++i) frame([&] { r_->sprite(s, 0, 10, 10, 1 + i, 1, 0, kWhite, 1); });
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("pictures/obj_nothing_here.png"), std::string::npos) << log_.lines[0];
    EXPECT_NE(at(60, 60), kBackground);
    // A name that is no file name is never looked up as a path.
    log_.lines.clear();
    const SpriteDef odd = box("../../etc/passwd", 50, 50, 0, 0);
    frame([&] { r_->sprite(odd, 0, 0, 0, 1, 1, 0, kWhite, 1); });
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("not a file name"), std::string::npos);
    // A sprite with no box shows nothing, so its picture is never looked for,
    // even among the pictures a new screen decodes together.
    log_.lines.clear();
    // The second sprite has a box and no picture, so the frame does have a picture to look for
    // while the boxless one must be passed over.
    const SpriteDef none = box("spr_no_box", 0, 0, 0, 0), other = box("obj_other", 50, 50, 0, 0);
    frame([&] {
        r_->sprite(none, 0, 100, 100, 1, 1, 0, kWhite, 1);
        r_->sprite(other, 0, 300, 300, 1, 1, 0, kWhite, 1);
    });
    // Only lines naming the boxless sprite are wrong here; obj_other may warn about its own
    // missing picture.
    for (const auto& l : log_.lines) EXPECT_EQ(l.find("spr_no_box"), std::string::npos) << l;
}

TEST_F(Draw, UnusedTexturesGoButAMissingPictureWarnsOnce) {
    const SpriteDef missing = box("obj_gone", 50, 50, 0, 0), moving = box("obj_moving", 50, 50, 0, 0);
    frame([&] { r_->sprite(missing, 0, 0, 0, 1, 1, 0, kWhite, 1); });
    // Long enough for textures unused meanwhile to be let go.
    for (int i = 0; i < 700; ++i) {
        // The sprite moves every frame, so none repeats the one before. Nothing is read back here,
        // so the frames are not presented.
        r_->beginFrame();
        r_->sprite(moving, 0, i % 100, 0, 1, 1, 0, kWhite, 1);
        r_->endFrame();
    }
    frame([&] { r_->sprite(missing, 0, 0, 0, 1, 1, 0, kWhite, 1); });
    EXPECT_NE(at(25, 25), kBackground);  // its card, made again
    int warnings = 0;
    // Lines are counted by name because obj_moving has no picture either and logs its own warning.
    for (const auto& l : log_.lines) warnings += l.find("obj_gone") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(Draw, TextIsAlignedOnItsPoint) {
    // Text placement is measured on real glyphs, so without the font there is nothing to measure.
    if (findAndika().empty()) GTEST_SKIP() << "no Andika font on this machine";
    const FontDef font{"fnt_test", "Andika", 60};
    struct Case {
        HAlign h;
        VAlign v;
    } cases[] = {{HAlign::Left, VAlign::Top}, {HAlign::Centre, VAlign::Middle}, {HAlign::Right, VAlign::Bottom}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h));
        // Each horizontal and each vertical alignment appears once, paired along the diagonal, so
        // three frames cover all six.
        frame([&] { r_->text(font, "12", 960, 540, c.h, c.v, 0x000000, 1); });
        const Rect g = drawn();
        // This must come before the middle is computed: an empty frame gives (1920 + 0) / 2 = 960
        // and (1080 + 0) / 2 = 540, which would pass as perfectly centred text.
        ASSERT_LT(g.left, g.right);
        const double mx = (g.left + g.right) / 2.0, my = (g.top + g.bottom) / 2.0;
        switch (c.h) {
            case HAlign::Left:
                EXPECT_GE(g.left, 960);
                // Glyphs usually have a little blank space beside their ink, so the text may begin
                // up to 20 pixels after the point but not before it.
                EXPECT_LT(g.left, 980);
                break;
            case HAlign::Centre: EXPECT_NEAR(mx, 960, 6); break;
            case HAlign::Right:
                EXPECT_LE(g.right, 960);
                EXPECT_GT(g.right, 940);
                break;
        }
        switch (c.v) {
            case VAlign::Top: EXPECT_GE(g.top, 540); break;
            // The tolerance is wider than across because a line of text also has room for accents
            // and descenders, so the ink of digits need not sit in its exact middle.
            case VAlign::Middle: EXPECT_NEAR(my, 540, 12); break;
            case VAlign::Bottom: EXPECT_LE(g.bottom, 540); break;
        }
    }
}

TEST_F(Draw, CirclesSurfacesAndSubtractiveBlending) {
    frame([&] { r_->circle(300, 300, 50, 0xFF0000, 1); });  // blue
    EXPECT_TRUE(near(at(300, 300), 0xFF0000));
    const Rect c = drawn();
    EXPECT_NEAR(c.left, 250, 1);
    EXPECT_NEAR(c.right, 350, 1);
    EXPECT_NEAR(c.top, 250, 1);
    EXPECT_NEAR(c.bottom, 350, 1);

    // A surface painted white with a hole rubbed out of its middle.
    const int s = r_->createSurface(200, 200);
    EXPECT_TRUE(r_->surfaceExists(s));
    frame([&] {
        // From here the calls draw into the surface in its own coordinates, until target 0 puts
        // the screen back.
        r_->setTarget(s);
        r_->clearTarget(kWhite, 1);
        // Subtracting white must also take away the surface's coverage, as the screen's background
        // has to show through the hole and not black.
        r_->setBlend(Blend::Subtract);
        r_->circle(100, 100, 40, kWhite, 1);
        // Blend and target are both put back before the surface is shown; otherwise it would be
        // drawn subtractively, or not onto the screen.
        r_->setBlend(Blend::Normal);
        r_->setTarget(0);
        r_->drawSurface(s, 1000, 500);
    });
    EXPECT_TRUE(near(at(1010, 510), 0xFFFFFF));
    // The hole's centre (100, 100) lands at (1100, 600) once the surface is drawn at (1000, 500).
    // The probe at (1010, 510) is 10 pixels in from the corner, well outside the radius of 40.
    EXPECT_TRUE(near(at(1100, 600), kBackground)) << std::hex << at(1100, 600);
    // A new surface is clear: it shows nothing.
    const int t = r_->createSurface(50, 50);
    frame([&] { r_->drawSurface(t, 0, 0); });
    EXPECT_EQ(drawn().right, 0);
    r_->freeSurface(s);
    EXPECT_FALSE(r_->surfaceExists(s));
    // Drawing a freed surface must be ignored. The frame before drew another surface at another
    // place, so this one is not skipped as unchanged.
    frame([&] { r_->drawSurface(s, 1000, 500); });
    EXPECT_EQ(drawn().right, 0);
}

TEST_F(Draw, AnUnchangedFrameIsNotDrawnAgain) {
    const SpriteDef s = box("obj_a", 100, 100, 50, 50);
    // The inner lambda outlives this call, so x is captured by value; a reference to the parameter
    // would dangle by the time frame() runs it.
    auto calls = [&](double x) { return [&, x] { r_->sprite(s, 0, x, 100, 1, 1, 0, kWhite, 1); }; };
    frame(calls(100));
    EXPECT_TRUE(r_->takeChanged());
    frame(calls(100));
    EXPECT_FALSE(r_->takeChanged());
    // One pixel of movement is enough to count as a change.
    frame(calls(101));
    EXPECT_TRUE(r_->takeChanged());
    // Drawing into a surface is never skipped, as it adds up.
    const int surf = r_->createSurface(10, 10);
    // With ordinary alpha blending a half transparent circle covers 0.5 after one frame and 0.75
    // after two, so skipping the second identical frame would leave a different surface.
    auto paint = [&] {
        r_->setTarget(surf);
        r_->circle(5, 5, 2, kWhite, 0.5);
        r_->setTarget(0);
        r_->drawSurface(surf, 0, 0);
    };
    frame(paint);
    EXPECT_TRUE(r_->takeChanged());
    frame(paint);
    EXPECT_TRUE(r_->takeChanged());
    r_->invalidate();
    frame(paint);
    EXPECT_TRUE(r_->takeChanged());
}

}  // namespace
}  // namespace mc::sdl
