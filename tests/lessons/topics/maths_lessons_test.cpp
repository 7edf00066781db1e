// The pre-maths concepts, shapes and colours: their member tables as the
// lessons list them, and what each screen says and stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "lessons/topics/maths_rhymes.h"
#include "tests/lessons/topics/maths_fixture.h"

namespace mc::test {
namespace {

using namespace mc::topics;

// The values one set of talking params should hold. Groups are filled by position, so the field
// order matters: in {&talking::TapSpeakPictureQuiet, 0, 10, 0, 0, A, N, N} the entry delay is 0,
// the replay delay 10, priority and swell 0, the press stops all sounds, and release and screen
// end stop nothing.
struct Group {
    const TalkingParams* params;
    int entry, replay, priority;
    double swell;
    Stop press, release, end;
};

// Compares the address of the row's params as well as their values, so rows of one group must
// share a single object and an equal copy would fail. The instant and depth checks are not part of
// Group because both are expected to be unset here whatever the group. The checks are EXPECTs, so
// one bad row reports all its differences, each with its kind.
void expectGroup(const TalkingRow& row, const Group& g) {
    const TalkingParams& p = *row.params;
    EXPECT_EQ(&p, g.params) << row.kind;
    EXPECT_EQ(p.entry, g.entry) << row.kind << ": entry delay";
    EXPECT_EQ(p.replay, g.replay) << row.kind << ": replay delay";
    EXPECT_FALSE(p.instant) << row.kind;
    EXPECT_EQ(p.priority, g.priority) << row.kind << ": priority";
    EXPECT_EQ(p.swell, g.swell) << row.kind << ": swell";
    EXPECT_EQ(p.press, g.press) << row.kind << ": press stop";
    EXPECT_EQ(p.release, g.release) << row.kind << ": release stop";
    EXPECT_EQ(p.end, g.end) << row.kind << ": end stop";
    EXPECT_FALSE(p.depth) << row.kind;
}

// "kind sound" pairs, one a word of the list.
std::vector<std::string> pairsOf(const std::vector<TalkingRow>& rows) {
    // Table order and duplicates are kept, so comparing this list with a written one also checks
    // the order of the rows and that none is repeated.
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.kind + " " + r.sound);
    return out;
}

// Builds the pairs a naming pattern predicts, to set against pairsOf. With "obj_", "_audio_dummy"
// and "snd_" the word "big" gives "obj_big_audio_dummy snd_big".
std::vector<std::string> rule(const std::string& kindPrefix, const std::string& kindSuffix,
                              const std::string& soundPrefix, const char* words) {
    // Words are split at white space, so a list written as two adjacent literals needs a space at
    // the join, or the last word of one and the first of the next would become a single word.
    std::istringstream in(words);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(kindPrefix + w + kindSuffix + " " + soundPrefix + w);
    return out;
}

constexpr Stop N = Stop::Nothing, O = Stop::Own, A = Stop::All;
constexpr const char* kConceptWords = "big small tall short full empty same different heavy light more less";

// Twelve words, each with a tap area and a label, make the twenty-four. Both items of a word name
// the same sound.
TEST(MathsMembers, TheTwentyFourConceptItems) {
    EXPECT_EQ(pairsOf(conceptTapAreas()), rule("obj_", "_audio_dummy", "snd_", kConceptWords));
    EXPECT_EQ(pairsOf(conceptLabels()), rule("obj_name_", "", "snd_", kConceptWords));
    // The tap area waits 10 frames after a release and the label below waits 4. Both silence
    // everything on a press, but only the label swells and stops all sounds at the end of the
    // screen.
    const Group tap{&talking::TapSpeakPictureQuiet, 0, 10, 0, 0, A, N, N};
    const Group label{&talking::TalkingNameCardConcept, 0, 4, 0, 0.05, A, N, A};
    for (const auto& r : conceptTapAreas()) expectGroup(r, tap);
    for (const auto& r : conceptLabels()) expectGroup(r, label);
}

TEST(MathsMembers, FifteenShapesAndElevenColours) {
    // The order of these words matters beyond the table: the screens are numbered by row, so
    // "triangle" in fourth place belongs to rm_shapes_04 and "yellow" in third to rm_ga_colors_03.
    EXPECT_EQ(pairsOf(shapes()),
              rule("obj_", "", "snd_",
                   "circle rectangle square triangle star heart arrow oval ellipse parallelogram rhombus crescent "
                   "cross pentagon hexagon"));
    EXPECT_EQ(pairsOf(colours()),
              rule("obj_ga_", "", "snd_colors_", "red orange yellow green blue purple pink brown grey black white"));
    // Shapes and colours differ in entry delay, 8 against 10 frames, and in priority, 1 against 0.
    // On release and at screen end both stop their own sound and leave others alone.
    const Group shape{&SelfAnnouncingPictureShape, 8, 10, 1, 0, N, O, O};
    const Group colour{&SelfAnnouncingPictureColour, 10, 10, 0, 0, N, O, O};
    for (const auto& r : shapes()) expectGroup(r, shape);
    for (const auto& r : colours()) expectGroup(r, colour);
}

TEST(MathsScreens, EachConceptPairHasItsRunWithItsFourItems) {
    const auto& screens = content::app().screens;
    for (const auto& [a, b] : conceptPairs()) {
        const std::string first = "rm_" + a + "_" + b + "_01";
        auto it = std::find_if(screens.begin(), screens.end(), [&](const ScreenDef& s) { return s.name == first; });
        // This has to be an ASSERT, since the iterator is dereferenced just below.
        ASSERT_NE(it, screens.end()) << first;
        std::vector<std::string> kinds;
        for (const auto& p : it->items)
            if (p.kind.find("button") == std::string::npos) kinds.push_back(p.kind);
        // Both lists are sorted so that the order of placement does not matter, while a missing,
        // extra or doubled item still fails. Buttons were left out above because their number is
        // not this test's concern.
        std::sort(kinds.begin(), kinds.end());
        std::vector<std::string> want = {"obj_" + a + "_audio_dummy", "obj_" + b + "_audio_dummy", "obj_name_" + a,
                                         "obj_name_" + b};
        std::sort(want.begin(), want.end());
        EXPECT_EQ(kinds, want) << first;
    }
}

const std::vector<Sequence>& conceptSequences() {
    // Each entry gives a name, a screen, the steps with their frames, the frames to run afterwards
    // and the full list of audio lines expected. A word comes at the frame of the release plus the
    // item's replay delay: label 5 + 4 = 9, tap area 20 + 10 = 30. A further release restarts the
    // wait, so label releases at 5, 7 and 8 give one word at 8 + 4 = 12.
    static const std::vector<Sequence> s = {
        {"NoWordUntilARelease", "rm_tall_short_01", {}, 900, {}},
        {"ALabelSaysItsWordFourFramesAfterItsReleaseTheTapAreaTen",
         "rm_big_small_01",
         {{5, "release obj_name_big"}, {20, "release obj_big_audio_dummy"}},
         15,
         {"9 play snd_big 0", "30 play snd_big 0"}},
        {"TapAreaPressedAndSlidOffLeavesSilence",
         "rm_full_empty_01",
         {{5, "press obj_full_audio_dummy"},
          {5, "scale obj_full_audio_dummy 1 1"},
          {6, "move 960 160"},
          {7, "release 960 160"}},
         30,
         {"5 stop_all"}},
        {"LabelPressedSwellsAndSlidOffRestoresInSilence",
         "rm_same_different_01",
         {{5, "press obj_name_same"},
          {5, "scale obj_name_same 1.05 1.05"},
          {6, "move 960 160"},
          {6, "scale obj_name_same 1 1"},
          {7, "release 960 160"}},
         30,
         {"5 stop_all"}},
        {"LabelReleasesCloserThanItsDelayGiveOneWord",
         "rm_heavy_light_01",
         {{5, "release obj_name_light"}, {7, "release obj_name_light"}, {8, "release obj_name_light"}},
         10,
         {"12 play snd_light 0"}},
        {"TapAreaReleasesCloserThanTenFramesGiveOneWord",
         "rm_more_less_01",
         {{5, "release obj_more_audio_dummy"}, {10, "release obj_more_audio_dummy"}},
         15,
         {"20 play snd_more 0"}},
        {"ALabelPressedCutsTheOtherWordOfItsPair",
         "rm_big_small_01",
         {{1, "release obj_small_audio_dummy"}, {15, "press obj_name_big"}, {16, "release obj_name_big"}},
         10,
         {"11 play snd_small 0", "15 stop_all", "20 play snd_big 0"}},
        // Each of the two labels stops all sounds when the screen ends.
        {"LeavingStopsAllThroughTheLabels",
         "rm_big_small_01",
         {{1, "release obj_small_audio_dummy"}, {20, "goto rm_Main_Menu"}},
         0,
         {"11 play snd_small 0", "20 stop_all", "20 stop_all"}},
    };
    return s;
}

TEST(MathsScreens, WhatTheConceptItemsSayAndStop) {
    // Each sequence gets its own Harness inside expectHeard, so no sound or timer carries over,
    // and a failure is reported under the name of the sequence while the others still run.
    for (const auto& s : conceptSequences()) expectHeard(content::app(), s);
}

TEST(MathsScreens, TapAreasStopNothingAtScreenEnd) {
    // On the app's own concept screens the labels stop all sounds on leaving, which would hide
    // what the tap areas do. This screen has tap areas alone.
    auto c = appWith({{"test_taps", {{"obj_big_audio_dummy", 500, 500}, {"obj_small_audio_dummy", 1400, 500}}}});
    Harness h(*c);
    runSequence(h, "test_taps", {{1, "release obj_big_audio_dummy"}, {20, "goto rm_Main_Menu"}}, 10);
    EXPECT_EQ(audioHeard(h), std::vector<std::string>{"11 play snd_big 0"});
    EXPECT_EQ(h.platform().busyVoices(), 1) << "the word plays on into the menu";
}

// ---- shapes and colours --------------------------------------------------------

TEST(MathsScreens, EveryShapeAndColourScreenSaysItsOnePictureByItself) {
    struct Run {
        const std::vector<TalkingRow>* rows;
        const char* prefix;
        int at;
        int priority;
    };
    // The numbers are the entry delay and priority of each group, as in the member tables: a shape
    // speaks at frame 8 with priority 1, a colour at frame 10 with priority 0.
    for (const Run& run : {Run{&shapes(), "rm_shapes_", 8, 1}, Run{&colours(), "rm_ga_colors_", 10, 0}}) {
        for (size_t i = 0; i < run.rows->size(); ++i) {
            // Screens count from 1 and are padded to two digits: i = 8 gives "09" and i = 9 gives
            // "10".
            const std::string screen = run.prefix + std::string(i < 9 ? "0" : "") + std::to_string(i + 1);
            Harness h(content::app());
            runSequence(h, screen, {}, 60);
            // The whole list is compared, so a second utterance within the 60 frames would fail
            // too.
            EXPECT_EQ(audioHeard(h), std::vector<std::string>{std::to_string(run.at) + " play " + (*run.rows)[i].sound +
                                                              " " + std::to_string(run.priority)})
                << screen;
        }
    }
}

const std::vector<Sequence>& pictureSequences() {
    // A release takes the place of a pending entry speech: let go at frame 3, the circle speaks at
    // 13 and not also at 8. The stop of its own sound comes at once on each release, even when
    // nothing has played yet, while the speech waits for the last one: releases at 20, 25 and 29
    // give three stops and one play at 39.
    static const std::vector<Sequence> s = {
        {"AReleaseBeforeTheEntrySpeechSaysTheNameOnceTenFramesLater",
         "rm_shapes_01",
         {{3, "release obj_circle"}},
         30,
         {"3 stop snd_circle", "13 play snd_circle 1"}},
        {"ColourReleasedBeforeItsEntrySpeech",
         "rm_ga_colors_03",
         {{9, "release obj_ga_yellow"}},
         30,
         {"9 stop snd_colors_yellow", "19 play snd_colors_yellow 0"}},
        {"ReleasesCloserThanTenFramesGiveOneUtterance",
         "rm_shapes_04",
         {{20, "release obj_triangle"}, {25, "release obj_triangle"}, {29, "release obj_triangle"}},
         15,
         {"8 play snd_triangle 1", "20 stop snd_triangle", "25 stop snd_triangle", "29 stop snd_triangle",
          "39 play snd_triangle 1"}},
        {"APressStopsNothingAndDoesNotSwell",
         "rm_shapes_02",
         {{10, "press obj_rectangle"}, {10, "scale obj_rectangle 1 1"}, {11, "move 960 100"}},
         20,
         {"8 play snd_rectangle 1"}},
        // The click of the home button is no picture's: it plays on.
        {"LeavingStopsEachPicturesOwnNameOnly",
         "rm_shapes_01",
         {{20, "tap obj_maths_home_button"}},
         19,
         {"8 play snd_circle 1", "21 play snd_button 0", "40 stop snd_circle"}},
    };
    return s;
}

TEST(MathsScreens, WhatTheSelfAnnouncingPicturesSayAndStop) {
    for (const auto& s : pictureSequences()) expectHeard(content::app(), s);
}

TEST(MathsScreens, TwoPicturesOfAGroupSpeakTogetherAndAReleaseCutsOnlyItsOwn) {
    // Both pictures share one params object, so this shows that stopping its "own" sound goes by
    // the sound and not by the group: the square is cut and the circle is left.
    auto c = appWith({{"test_shapes", {{"obj_circle", 500, 500}, {"obj_square", 1400, 500}}}});
    Harness h(*c);
    runSequence(h, "test_shapes", {{20, "release obj_square"}}, 15);
    EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"8 play snd_circle 1", "8 play snd_square 1",
                                                       "20 stop snd_square", "30 play snd_square 1"}));
    EXPECT_EQ(h.platform().busyVoices(), 2) << "the circle's name plays on";
}

TEST(MathsScreens, AReleaseCutsEveryCopyOfItsSoundWhoeverStartedIt) {
    // Two circles say one name twice; a release on either cuts both copies.
    auto c = appWith({{"test_circles", {{"obj_circle", 500, 500}, {"obj_circle", 1400, 500}}}});
    Harness h(*c);
    // Frame 9 is just past the entry delay of 8, so both copies have begun.
    runSequence(h, "test_circles", {{9, "frames 1"}}, 0);
    EXPECT_EQ(h.platform().busyVoices(), 2);
    h.run("release obj_circle#2");
    EXPECT_EQ(h.platform().busyVoices(), 0);
    // Ten frames is the replay delay of a shape. The stop reached both voices, but the wait
    // belongs to the released item alone, so one voice comes back and not two.
    h.frames(10);
    EXPECT_EQ(h.platform().busyVoices(), 1) << "the released one says it again";
}

}  // namespace
}  // namespace mc::test
