// The pad's state at creation and the five tool settings that pass from a
// pad whose screen ends to the next one, and the canvas that does not.
#include "tests/pad/pad_support.h"

namespace mc::test {
namespace {

// The pad's globals as dump prints them.
std::string globalsLine(PadRig& rig) {
    rig.h().clear();
    rig.run("dump obj_notepad");
    auto lines = rig.h().grep({"\"ev\":\"globals\""});
    return lines.empty() ? "" : lines.back();
}

TEST(PadSettings, TheFirstPadOfARunStartsFromTheDefaults) {
    PadRig rig;
    const PadFields& f = rig.f();
    EXPECT_EQ(f.brushsize, 16);
    EXPECT_EQ(f.erasersize, 16);
    EXPECT_EQ(f.brushcolor, 255u);
    EXPECT_EQ(f.erase, 0);
    EXPECT_EQ(f.muted, 0);
    EXPECT_EQ(f.size_open_brush + f.size_open_eraser, 0);
    EXPECT_EQ(f.scroll, 0);
    EXPECT_EQ(f.mouse_set, 0);
    EXPECT_EQ(f.sw, 176);
    EXPECT_EQ(f.sh, 176);
    EXPECT_EQ(rig.pad().depth, -5);
    ASSERT_NE(rig.canvas(), nullptr) << "made by the first draw";
    EXPECT_EQ(rig.canvas()->width(), 1536);
    EXPECT_EQ(rig.canvas()->height(), 1080);
    EXPECT_EQ(rig.painted(), 0);
    EXPECT_NE(globalsLine(rig).find(R"("ev":"globals","s_brushsize":null,"s_erasersize":null,"s_brushcolor":null,)"
                                    R"("s_erase":null,"s_muted":null})"),
              std::string::npos);
}

TEST(PadSettings, APadTakesThePointerAsItsPreviousPointAndHasNoSurfaceBeforeItsFirstDraw) {
    Harness h(content::app());
    h.run(std::string("move 640 400\ngoto ") + kPadScreen);
    h.clear();
    h.run("dump obj_notepad");
    const auto line = h.grep({"obj_notepad"}).at(0);
    EXPECT_EQ(traceValue(line, "mouse_xprev"), "640");
    EXPECT_EQ(traceValue(line, "mouse_yprev"), "400");
    EXPECT_EQ(traceValue(line, "srf"), "null");
}

// Eraser mode, muted, eraser size 8 and blue (the palette scrolled to reach it).
const char* kLeftInEraserModeMutedBlue =
    "press 1824 1000\nmove 1824 352\nrelease 1824 352\n"  // scroll -648: blue is at y 792
    "tap 1824 792\n"
    "press 900 500\nmove 1200 600\nrelease 1200 600\n"  // a stroke that will be lost
    "tap 96 488\ntap 96 488\ntap 272 488\n"             // eraser mode, its picker, size 8
    "tap 96 680\n";                                     // muted

TEST(PadSettings, TheFiveSettingsPassToTheNextPadAndTheDrawingDoesNot) {
    struct Case {
        const char* name;
        std::string between;  // script from the pad screen's end to the next pad's first frame
        bool kept;            // the next pad has the five settings, else the defaults
    } cases[] = {
        {"by the main menu", std::string("goto rm_Main_Menu\nframes 30\ngoto ") + kPadScreen + "\nframes 1", true},
        {"the pad screen opened afresh", std::string("goto ") + kPadScreen + "\nframes 1", true},
        {"home by the button", std::string("tap obj_coloring_home_button\nframes 25\ntap obj_coloring\nframes 25"),
         true},
        {"the title between two visits clears them",
         std::string("goto rm_title\nframes 1\ngoto ") + kPadScreen + "\nframes 1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PadRig rig;
        rig.run(kLeftInEraserModeMutedBlue);
        ASSERT_EQ(rig.f().brushcolor, 16711680u);
        ASSERT_GT(rig.painted(), 0);
        const int64_t first = rig.pad().id();
        rig.run(c.between);
        ASSERT_EQ(rig.world().screenName(), kPadScreen);
        ASSERT_NE(rig.pad().id(), first) << "a new pad";
        const PadFields& f = rig.f();
        if (c.kept) {
            EXPECT_EQ(f.erase, 1);
            EXPECT_EQ(f.muted, 1);
            EXPECT_EQ(f.erasersize, 8);
            EXPECT_EQ(f.brushcolor, 16711680u);
        } else {
            EXPECT_EQ(f.erase, 0);
            EXPECT_EQ(f.muted, 0);
            EXPECT_EQ(f.erasersize, 16);
            EXPECT_EQ(f.brushcolor, 255u);
        }
        EXPECT_EQ(f.brushsize, 16);
        // Not carried: pickers, scroll and drawing.
        EXPECT_EQ(f.size_open_brush + f.size_open_eraser, 0);
        EXPECT_EQ(f.scroll, 0);
        EXPECT_EQ(rig.painted(), 0);
        EXPECT_EQ(rig.h().platform().surfaceCount(), 1u);
    }
}

TEST(PadSettings, AtScreenEndAllFiveAreWrittenAndTheSurfaceIsFreedOnce) {
    PadRig rig;
    rig.run(kLeftInEraserModeMutedBlue);
    EXPECT_EQ(rig.h().platform().surfaceCount(), 1u);
    rig.run("goto rm_Main_Menu\nframes 1");
    EXPECT_EQ(rig.h().platform().surfaceCount(), 0u);
    EXPECT_NE(globalsLine(rig).find(R"("ev":"globals","s_brushsize":16,"s_erasersize":8,)"
                                    R"("s_brushcolor":16711680,"s_erase":1,"s_muted":1})"),
              std::string::npos);
    // The title clears them again, in one go.
    rig.run("goto rm_title\nframes 1");
    EXPECT_NE(globalsLine(rig).find(R"("s_brushsize":null,"s_erasersize":null,"s_brushcolor":null,)"
                                    R"("s_erase":null,"s_muted":null})"),
              std::string::npos);
}

TEST(PadSettings, ALostSurfaceIsMadeAgainEmptyAndAScreenEndWithoutOneStillWritesTheSettings) {
    PadRig rig;
    rig.run("press 700 500\nrelease 700 500\ntap 96 680");
    const int lost = rig.f().srf;
    rig.h().platform().renderer().freeSurface(lost);  // the runtime lost it
    rig.run("frames 1");
    EXPECT_NE(rig.f().srf, lost);
    ASSERT_NE(rig.canvas(), nullptr);
    EXPECT_EQ(rig.painted(), 0);
    // Lost again, and the screen ends before a draw could make it again.
    rig.h().platform().renderer().freeSurface(rig.f().srf);
    rig.run("goto rm_Main_Menu");
    EXPECT_EQ(rig.h().platform().surfaceCount(), 0u);
    EXPECT_NE(globalsLine(rig).find(R"("s_muted":1})"), std::string::npos);
}

}  // namespace
}  // namespace mc::test
