// The living and non-living tap sheet: targets that go when tapped on the
// screen that asks for their side, the advance the last one makes, the
// instruction banners, and targets shrunk to nothing and past it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "runtime/sdl/renderer.h"
#include "tests/worksheets/quiz/fixture.h"
#include "worksheets/quiz/living.h"

namespace mc::test {

using namespace mc::sdl;
using namespace mc::quiz;
namespace {

// The names of the two screens, one for each side of the sort. Tests compare the world's screen
// name against them, and the tap targets react differently depending on which of the two is open.
const char* const kLiving = "rm_click_living";
const char* const kNonLiving = "rm_click_nonliving";

// Each row taps one target twice on one screen. A tap is a press in one frame and a release in the
// next, so the releases fall in frames 2 and 4. On its own screen each release takes 0.1 off the
// scale, 1 to 0.8, and the target goes four frames after the second, in frame 8, with the cheer.
TEST(SortTapTarget, ATapOnItsOwnScreenShrinksClicksAndGoesOnTheOtherSaysNo) {
    struct Case {
        const char* kind;
        const char* screen;
        double scale;  // after two taps
        std::vector<std::string> heard;
        bool goes;
    };
    const Case cases[] = {
        {"obj_work_LN_THINGS_tiger",
         kLiving,
         0.8,
         {"2 play snd_button 0", "4 play snd_button 0", "8 play snd_yeah 0"},
         true},
        {"obj_work_non_living_house",
         kNonLiving,
         0.8,
         {"2 play snd_button 0", "4 play snd_button 0", "8 play snd_yeah 0"},
         true},
        {"obj_work_non_living_house", kLiving, 1, {"2 play snd_no 0", "4 play snd_no 0"}, false},
        {"obj_work_LN_THINGS_dolphine", kNonLiving, 1, {"2 play snd_no 0", "4 play snd_no 0"}, false},
        {"obj_work_LN_THINGS_dog", "elsewhere", 1, {}, false},
    };
    // The third screen belongs to neither side: there a tap makes no sound, changes no scale and
    // removes nothing.
    auto content = quizFixture({{kLiving, {}}, {kNonLiving, {}}, {"elsewhere", {}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " on " + c.screen);
        Harness h(*content);
        h.run(std::string("goto ") + c.screen);
        // The target is created by hand after the goto, so one content serves every row. The clear
        // that follows drops the events logged so far, leaving only what the taps cause.
        Item* t = h.world().create(c.kind, 600, 500, 0);
        h.clear();
        h.run("tap 600 500\ntap 600 500");
        EXPECT_DOUBLE_EQ(t->xscale, c.scale);
        EXPECT_DOUBLE_EQ(t->yscale, c.scale);
        h.frames(3);
        // The id is read while the target still stands. After the next frame the pointer may be
        // stale, so from here the target is only looked up by id.
        const int64_t id = t->id();
        EXPECT_NE(h.world().findId(id), nullptr) << "3 frames after the last tap";
        h.frames(1);
        EXPECT_EQ(h.world().findId(id) != nullptr, !c.goes) << "4 frames after it";
        EXPECT_EQ(audioHeard(h), c.heard);
        // Only the last of the side goes on; a target of the other side
        // never holds the screen back.
        EXPECT_EQ(h.grep({"\"ev\":\"create\"", q("obj_LN_next_room")}).size(), c.goes ? 1u : 0u);
    }
}

// Every target of a side is tapped in list order. The total of 74 frames is the 4 from the last
// release until the target goes, plus the 70 the advance then waits.
TEST(SortTapTarget, ClearingASideCheersAndOpensTheOtherScreen74FramesAfterTheLastTap) {
    struct Case {
        const char* screen;
        const std::vector<std::string>* side;
        const char* opens;
    };
    const Case cases[] = {{kLiving, &livingSide().kinds, kNonLiving}, {kNonLiving, &nonLivingSide().kinds, kLiving}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Harness h(content::app());
        h.run(std::string("goto ") + c.screen);
        // The last kind in the list is also the last one tapped, so the advance must appear where
        // it stood. Its position is copied now because the item is gone by the time it is
        // compared.
        const Item* last = h.world().first(c.side->back());
        const double lx = last->x, ly = last->y;
        h.clear();
        // Five frames after each tap let the target go, in the fourth, before the next one is
        // tapped. No two go together, and the cheer and advance can come only from the last.
        for (const auto& k : *c.side) h.run("tap " + k + "\nframes 5");
        const auto done = h.grep({"\"ev\":\"create\"", q("obj_LN_next_room")});
        ASSERT_EQ(done.size(), 1u);
        EXPECT_EQ(std::stod(traceValue(done[0], "x")), lx);
        EXPECT_EQ(std::stod(traceValue(done[0], "y")), ly);
        EXPECT_EQ(traceValue(done[0], "depth"), "0");
        EXPECT_EQ(h.grep({"\"ev\":\"play\"", q("snd_yeah"), "\"prio\":0"}).size(), 1u);
        // The last release was 5 frames ago: 69 more and the screen changes.
        h.frames(68);
        // 5 + 68 = 73 frames after the last release the old screen still stands; the next frame
        // changes it.
        EXPECT_EQ(h.world().screenName(), c.screen);
        h.frames(1);
        EXPECT_EQ(h.world().screenName(), c.opens);
    }
}

// The tap at 550 lies between the targets at 500 and 600 and reaches both, so they shrink together
// and go in the same frame. The car belongs to the other side and must outlast them without
// holding back the advance.
TEST(SortTapTarget, TwoLastTargetsGoingInOneFrameMakeOneAdvanceWhereTheSecondStood) {
    auto content = quizFixture({{kLiving,
                                 {{"obj_work_LN_THINGS_boy", 500, 500},
                                  {"obj_work_LN_THINGS_dog", 600, 500},
                                  {"obj_work_non_living_car", 1500, 500}}},
                                {kNonLiving, {}}});
    Harness h(*content);
    h.run("frames 1\ntap 550 500\nframes 4");
    const auto done = h.grep({"\"ev\":\"create\"", q("obj_LN_next_room")});
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(traceValue(done[0], "x"), "600");
    EXPECT_EQ(h.grep({"\"ev\":\"destroy\""}).size(), 2u);
    EXPECT_TRUE(h.world().exists("obj_work_non_living_car"));
}

// The extra release has no press before it and still counts as a tap, one frame after the first
// release. It also restarts the wait: counted from the first release the target would be gone
// after three more frames, yet it is still there.
TEST(SortTapTarget, TheLastTargetTappedTwiceGoesFourFramesAfterTheSecondTap) {
    auto content = quizFixture({{kLiving, {{"obj_work_LN_THINGS_butterfly", 700, 500}}}, {kNonLiving, {}}});
    Harness h(*content);
    h.run("frames 1\ntap 700 500\nrelease 700 500");
    const Item* t = h.world().first("obj_work_LN_THINGS_butterfly");
    EXPECT_DOUBLE_EQ(t->xscale, 0.8);
    const int64_t id = t->id();
    h.run("frames 3");
    EXPECT_NE(h.world().findId(id), nullptr);
    h.run("frames 1");
    EXPECT_EQ(h.world().findId(id), nullptr);
    // 74 frames from the second release to the change.
    h.frames(69);
    // 4 + 69 = 73 frames after the second release, one short of the change.
    EXPECT_EQ(h.world().screenName(), kLiving);
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), kNonLiving);
}

// The advance is created directly, with no targets involved. From the living screen it follows the
// screen order; from the non-living one it goes back to the living screen even though another
// screen comes next.
TEST(SheetDoneJump, OnTheNonLivingScreenItOpensTheLivingOneAndAtTheEndOfTheOrderItStays) {
    struct Case {
        std::vector<std::string> order;
        const char* from;
        const char* opens;
    };
    const Case cases[] = {
        {{kLiving, kNonLiving, "after"}, kLiving, kNonLiving},
        {{kLiving, kNonLiving, "after"}, kNonLiving, kLiving},
        {{"before", kLiving}, kLiving, kLiving},  // no screen after it: logs and stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        std::vector<ScreenDef> screens;
        for (const auto& n : c.order) screens.push_back({n, {}});
        auto content = quizFixture(std::move(screens));
        Harness h(*content);
        h.run(std::string("goto ") + c.from);
        h.world().create("obj_LN_next_room", 100, 100, 0);
        h.frames(70);
        EXPECT_EQ(h.world().screenName(), c.opens);
        // Only the row that stays where it started expects the log line; the others must not write
        // it.
        EXPECT_EQ(h.grep({"no screen after"}).size(), std::string(c.opens) == c.from ? 1u : 0u);
    }
}

// A release before frame 8 replaces the entry speech: released in frame 4, the banner speaks in 14
// and not in 8. A press alone does not cancel it: held from frame 5, it still speaks in 8, and
// again in 30, ten frames after the release in 20. Leaving the banner while pressed brings no
// second speech.
TEST(InstructionBanner, SpeaksAfterEightFramesAgainTenAfterAReleaseAndCutsEverythingOnPressAndAtTheEnd) {
    const std::vector<Sequence> cases = {
        {"untouched", kLiving, {}, 20, {"8 play snd_lets_tap_the_living_things 1"}},
        {"released before its entry speech",
         kLiving,
         {{3, "tap obj_living_things_banner"}},
         20,
         {"3 stop_all", "14 play snd_lets_tap_the_living_things 1"}},
        {"held past its eighth frame",
         kNonLiving,
         {{5, "press obj_non_living_things_banner"},
          {5, "scale obj_non_living_things_banner 1.3 1.3"},
          {20, "release obj_non_living_things_banner"},
          {20, "scale obj_non_living_things_banner 1 1"}},
         20,
         {"5 stop_all", "8 play snd_lets_tap_the_non_living_things 1", "30 play snd_lets_tap_the_non_living_things 1"}},
        {"pressed and left",
         kLiving,
         {{12, "press obj_living_things_banner"}, {13, "move 1900 1060"}, {13, "scale obj_living_things_banner 1 1"}},
         30,
         {"8 play snd_lets_tap_the_living_things 1", "12 stop_all"}},
        {"screen end",
         kLiving,
         {{20, "goto rm_gs_worksheets_menu"}},
         0,
         {"8 play snd_lets_tap_the_living_things 1", "20 stop_all"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(content::app());
        runSequence(h, c.screen, c.steps, c.after);
        EXPECT_EQ(audioHeard(h), c.heard);
    }
}

TEST(InstructionBanner, APressDuringTheCheerCutsItButNotTheMoveOn) {
    Harness h(content::app());
    // Ten frames let the entry speech of frame 8 pass before the targets are tapped.
    h.run(std::string("goto ") + kLiving + "\nframes 10");
    for (const auto& k : livingSide().kinds) h.run("tap " + k);
    h.frames(10);
    ASSERT_TRUE(h.world().exists("obj_LN_next_room"));
    // Clearing here means the single speech counted below is the one the banner's own release
    // brings.
    h.clear();
    h.run("tap obj_living_things_banner\nframes 30");
    EXPECT_EQ(h.grep({"stop_all"}).size(), 1u);
    EXPECT_EQ(h.grep({"\"ev\":\"play\"", q("snd_lets_tap_the_living_things")}).size(), 1u);
    // The advance came 4 frames after the last tap, 6 frames before the
    // banner's tap: 70 frames from it, whatever the banner did.
    h.frames(31);
    // 6 frames before the banner's tap, 2 for the tap, 30 and 31 after it make 69, one short of
    // the advance's 70.
    EXPECT_EQ(h.world().screenName(), kLiving);
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), kNonLiving);
}

// A target tapped faster than it goes keeps shrinking, with no floor: past
// zero its box is mirrored and still touched, and it is drawn mirrored or,
// at zero, not at all; it never crashes a hit test or a draw.
TEST(SortTapTarget, AScaleAtOrBelowZeroNeitherBreaksAHitTestNorADraw) {
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("mc_quiz_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "pictures");
    sdl::AssetDir assets(dir.string());
    // Drawing goes to a surface in memory through the software renderer, so the test needs no
    // window.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdlr = SDL_CreateSoftwareRenderer(out);
    ASSERT_NE(sdlr, nullptr) << SDL_GetError();
    {
        // The inner scope destroys the world and the SdlRenderer before the SDL renderer they draw
        // with is destroyed below.
        std::ostringstream trace;
        HeadlessPlatform hp(trace, "linux");
        sdl::SdlRenderer renderer(sdlr, assets, hp, sdl::findAndika());
        std::string err;
        ASSERT_TRUE(renderer.init(err)) << err;
        // The headless platform is kept for everything except drawing, which goes to the real
        // renderer so that mirrored and zero scales reach SDL.
        Platform p = hp.platform();
        p.renderer = &renderer;
        auto content =
            quizFixture({{kLiving, {{"obj_work_LN_THINGS_tiger", 800, 500, 0, 0.95, 0.95}}}, {kNonLiving, {}}});
        World w(*content, p);
        hp.attach(&w);
        w.start();
        // The platform is given the number of the coming frame before the world runs it; present
        // then finishes the drawing.
        auto frame = [&](FrameInput in) {
            hp.setFrame(w.frameNumber() + 1);
            w.frame(in);
            renderer.present();
        };
        Item* t = w.first("obj_work_LN_THINGS_tiger");
        const int64_t id = t->id();
        // Releases come two frames apart, inside the four-frame wait, so the target never gets to
        // go. Starting at 0.95, the scale steps from 0.05 to -0.05 and on to -0.55, passing zero
        // without landing on it.
        for (int i = 0; i < 15; ++i) {
            frame({800, 500, true, false});
            frame({800, 500, false, true});
        }
        ASSERT_EQ(w.findId(id), t);
        EXPECT_NEAR(t->xscale, 0.95 - 1.5, 1e-9) << "every tap reached it, mirrored too";
        // Zero and -0.3 are set by hand, each followed by a press and release within a single
        // frame. The second is hit through its mirrored box: -0.3 less 0.1 gives -0.4.
        for (double s : {0.0, -0.3}) {
            t->xscale = t->yscale = s;
            frame({800, 500, true, true});
            ASSERT_EQ(w.findId(id), t);
        }
        EXPECT_NEAR(t->xscale, -0.4, 1e-12) << "a box of zero area is never hit";
        // With no more taps the wait runs out in the fourth of these frames, and the target goes
        // even with a negative scale.
        for (int i = 0; i < 5; ++i) frame({});
        EXPECT_EQ(w.findId(id), nullptr);
        EXPECT_EQ(w.count("obj_LN_next_room"), 1);
    }
    // The renderer goes first, since it draws on the surface freed after it.
    SDL_DestroyRenderer(sdlr);
    SDL_FreeSurface(out);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mc::test
