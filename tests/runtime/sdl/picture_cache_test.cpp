// The picture cache's byte budget: past it the picture drawn least recently
// goes first, never one the frame being drawn uses, and a missing picture
// let go of and drawn again is not warned of again.
#include "runtime/sdl/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/tables.h"
#include "tests/support/log_lines.h"

namespace mc::sdl {
namespace {

using Lines = test::LogLines;

// Runs a PictureCache on a software renderer with a budget of a little over three pictures, and
// checks what is still held after each frame. The fixture writes six equal PNG files, so the bytes
// held can be worked out exactly. Each drawn frame goes through the same steps: start the frame,
// ask for pictures and sizes, make the sizes, then trim to the budget. The tests differ in which
// sprites they draw and in what order.
constexpr size_t kOne = 100 * 100 * 4 + 50 * 50 * 4;  // a 100 x 100 picture and its 50 x 50 size

class Budget : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("mc_budget_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_ / "pictures");
        for (const char* n : {"spr_a", "spr_b", "spr_c", "spr_d", "spr_e", "spr_f"}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
            IMG_SavePNG(s, (dir_ / "pictures" / (std::string(n) + ".png")).c_str());
            SDL_FreeSurface(s);
        }
        assets_ = std::make_unique<AssetDir>(dir_.string());
        out_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(out_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        // One picture with its size is 40000 + 10000 = 50000 bytes, so the budget is 160000: three
        // fit with 10000 to spare, and a fourth makes 200000 and forces something out.
        cache_ = std::make_unique<PictureCache>(sdl_, *assets_, log_, "", 3 * kOne + kOne / 5);
    }
    void TearDown() override {
        // The cache goes before the renderer it was given, and the renderer before the surface it
        // draws into.
        cache_.reset();
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(out_);
        std::filesystem::remove_all(dir_);
    }
    // One drawn frame showing these sprites at 50 x 50.
    void frame(std::initializer_list<const char*> names) {
        // Starting a new frame is what makes the pictures of the last one free to go; without it
        // they would all still count as in use.
        cache_->nextFrame();
        for (const char* n : names) {
            const SpriteDef def{n, 100, 100, 0, 0, 1, ""};
            Picture* p = cache_->picture(def);
            ASSERT_NE(p, nullptr);
            cache_->fit(*p, 0, 1, 50, 50);
        }
        cache_->makeFits();
        cache_->trim();
    }
    std::string held() const {
        std::string s;
        // The order is that of this list, not of age, and n + 4 skips "spr_", so a result reads
        // like "a c d ".
        for (const char* n : {"spr_a", "spr_b", "spr_c", "spr_d", "spr_e", "spr_f", "spr_gone"})
            if (cache_->holds(n)) s += std::string(n + 4) + " ";
        return s;
    }

    std::filesystem::path dir_;
    std::unique_ptr<AssetDir> assets_;
    Lines log_;
    SDL_Surface* out_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<PictureCache> cache_;
};

TEST_F(Budget, TheLeastRecentlyDrawnGoesFirst) {
    frame({"spr_a"});
    frame({"spr_b"});
    frame({"spr_c"});
    EXPECT_EQ(held(), "a b c ");
    EXPECT_EQ(cache_->bytes(), 3 * kOne);
    frame({"spr_a"});
    frame({"spr_d"});
    EXPECT_EQ(held(), "a c d ") << "b was drawn longest ago";
    // Five pictures make 250000 bytes. c was last drawn in the third frame and a in the fourth, so
    // those two go and 150000 remain.
    frame({"spr_e", "spr_f"});
    EXPECT_EQ(held(), "d e f ");
    EXPECT_EQ(cache_->bytes(), 3 * kOne);
}

TEST_F(Budget, NothingTheFrameUsesGoesEvenPastTheBudget) {
    frame({"spr_a", "spr_b", "spr_c", "spr_d", "spr_e"});
    EXPECT_EQ(held(), "a b c d e ");
    EXPECT_EQ(cache_->bytes(), 5 * kOne);
    frame({"spr_e"});
    EXPECT_LE(cache_->bytes(), 3 * kOne + kOne / 5);
    EXPECT_TRUE(cache_->holds("spr_e"));
    // A size the frame does not use goes before the picture it is of.
    cache_->nextFrame();
    const SpriteDef e{"spr_e", 100, 100, 0, 0, 1, ""};
    Picture* p = cache_->picture(e);
    // Sizes 60, 70, 80 and 90 add 92000 bytes. With the picture and its earlier 50 x 50 size,
    // spr_e takes 142000, still under the budget, which is why five sizes are expected and not
    // four.
    for (int w = 60; w < 100; w += 10) cache_->fit(*p, 0, 1, w, w);
    cache_->makeFits();
    cache_->trim();
    EXPECT_TRUE(cache_->holds("spr_e"));
    EXPECT_EQ(p->fits.size(), 5u) << "this frame's sizes all stay";
    // Both pictures and their 50 x 50 sizes are in use now, 100000 bytes in all, so the room has
    // to come from the larger sizes of spr_e.
    frame({"spr_e", "spr_a"});
    EXPECT_TRUE(cache_->holds("spr_e"));
    EXPECT_LE(cache_->bytes(), 3 * kOne + kOne / 5);
}

TEST_F(Budget, AMissingPictureLetGoOfIsNotWarnedOfAgain) {
    frame({"spr_gone"});
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("spr_gone"), std::string::npos);
    // These four are over the budget by themselves and all in use, so whatever the missing picture
    // holds must go.
    frame({"spr_a", "spr_b", "spr_c", "spr_d"});
    EXPECT_FALSE(cache_->holds("spr_gone"));
    frame({"spr_gone"});
    EXPECT_TRUE(cache_->holds("spr_gone")) << "drawn again as its card";
    EXPECT_EQ(log_.lines.size(), 1u);
}

}  // namespace
}  // namespace mc::sdl
