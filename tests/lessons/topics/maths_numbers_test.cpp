// The numbers lesson and the numbers tracing screens: the layout and sound
// tables, the screen's timeline, and what the tap area and the parity label
// say and stop.
#include <gtest/gtest.h>

#include <algorithm>

#include "lessons/topics/numbers.h"
#include "tests/lessons/topics/maths_fixture.h"

namespace mc::test {

using namespace mc::topics;
namespace {

using numbers::NumberScreenLayout;
using numbers::NumberScreenSounds;
using numbers::TracingNumberSounds;

// Flattens a layout row into one string, so that a single comparison covers kinds, places and
// order. Each creation ends in a space, the last one too, which is why the expected strings do.
// Coordinates are cut to whole numbers, so a fraction would not show here.
std::string creations(const ScreenLayout& row) {
    std::string out;
    for (const auto& c : row.creations)
        out += c.kind + "@" + std::to_string(static_cast<int>(c.x)) + "," + std::to_string(static_cast<int>(c.y)) + " ";
    return out;
}

// One digit stands at 960, two stand 180 to either side of it at 780 and 1140, and the parity
// label comes last at 1600,224. The cases take both parities, a repeated digit and the ends of the
// range.
TEST(NumberTables, LayoutRowsFollowTheDigitRule) {
    struct Case {
        const char* screen;
        const char* want;
    };
    const std::vector<Case> cases = {
        {"rm_num_00", "obj_num_0@960,540 obj_numbers_even_name@1600,224 "},
        {"rm_num_07", "obj_num_7@960,540 obj_numbers_odd_name@1600,224 "},
        {"rm_num_10", "obj_num_1@780,540 obj_num_0@1140,540 obj_numbers_even_name@1600,224 "},
        {"rm_num_11", "obj_num_1@780,540 obj_num_1@1140,540 obj_numbers_odd_name@1600,224 "},
        {"rm_num_42", "obj_num_4@780,540 obj_num_2@1140,540 obj_numbers_even_name@1600,224 "},
        {"rm_num_99", "obj_num_9@780,540 obj_num_9@1140,540 obj_numbers_odd_name@1600,224 "},
        // The third digit at 1344, not at 1280.
        {"rm_num_100", "obj_num_1@640,540 obj_num_0@960,540 obj_num_0@1344,540 obj_numbers_even_name@1600,224 "},
    };
    for (const auto& c : cases) {
        const ScreenLayout* row = NumberScreenLayout().find(c.screen);
        // Must stop the test on a null row, because the next line dereferences it.
        ASSERT_NE(row, nullptr) << c.screen;
        EXPECT_EQ(creations(*row), c.want) << c.screen;
    }
    // Names just outside the pattern: a single digit without its zero, a number past 100, the
    // prefix of the tracing screens, and no number at all. Each must give null and not a near
    // match.
    for (const char* missing : {"rm_num_7", "rm_num_101", "rm_numbers_07", "rm_num_"})
        EXPECT_EQ(NumberScreenLayout().find(missing), nullptr) << missing;
}

TEST(NumberTables, EveryScreenSaysTheNumberItsDigitsShow) {
    // 0 to 100 inclusive is 101 rows. With equal sizes and a partner found below for each layout
    // row, the three tables cover the same numbers.
    ASSERT_EQ(NumberScreenLayout().size(), 101u);
    ASSERT_EQ(NumberScreenSounds().size(), 101u);
    ASSERT_EQ(TracingNumberSounds().size(), 101u);
    for (const auto& row : NumberScreenLayout().rows()) {
        // The number is read back from the digit items and not from the screen's name, so layout
        // and sound are checked against each other. For rm_num_42 the kinds obj_num_4 and
        // obj_num_2 give "42". The label's kind begins "obj_numb", so it does not pass as a digit.
        std::string digits;
        for (const auto& c : row.creations)
            if (c.kind.rfind("obj_num_", 0) == 0) digits += c.kind.substr(8);
        const ScreenSound* said = NumberScreenSounds().find(row.name);
        ASSERT_NE(said, nullptr) << row.name;
        EXPECT_EQ(said->sound, "snd_num_" + digits) << row.name;
        const int n = std::stoi(digits);
        // Relies on the label being the last creation of its row, as 42 % 2 = 0 calls for the even
        // one there.
        EXPECT_EQ(row.creations.back().kind, n % 2 ? "obj_numbers_odd_name" : "obj_numbers_even_name") << row.name;
        // The tracing screen of the same number says the same sound.
        const ScreenSound* traced = TracingNumberSounds().find("rm_numbers_" + row.name.substr(7));
        // The two screens share the padded number: cutting the seven characters of "rm_num_" from
        // "rm_num_07" leaves "07", which leads to "rm_numbers_07".
        ASSERT_NE(traced, nullptr) << row.name;
        EXPECT_EQ(traced->sound, said->sound);
    }
    EXPECT_EQ(NumberScreenSounds().find("rm_num_07")->sound, "snd_num_7") << "no leading zero in the sound";
}

TEST(NumberTables, ScreensStandInNumericOrderOneRunEach) {
    const auto& screens = content::app().screens;
    for (const char* prefix : {"rm_num_", "rm_numbers_"}) {
        auto first = std::find_if(screens.begin(), screens.end(),
                                  [&](const ScreenDef& s) { return s.name == std::string(prefix) + "00"; });
        ASSERT_NE(first, screens.end()) << prefix;
        // The loop reads first[0] to first[100], so at least 101 screens must follow or it would
        // run past the end of the vector.
        ASSERT_GE(screens.end() - first, 101);
        for (int n = 0; n <= 100; ++n) {
            // Padding is to two digits and no further: 7 gives "07", 42 stays "42" and 100 keeps
            // its three.
            const std::string want = std::string(prefix) + (n < 10 ? "0" : "") + std::to_string(n);
            EXPECT_EQ(first[n].name, want);
        }
    }
}

// What a numbers screen makes, frame by frame, from the frame it opens.
TEST(NumberScreen, TimelineMaskThenDigitsThenLabelThenTheNumber) {
    struct Case {
        const char* screen;
        std::vector<std::string> made;  // after the controller, in order
        const char* sound;
    };
    const std::vector<Case> cases = {
        {"rm_num_00", {"0 obj_num_audio_mask", "10 obj_num_0", "10 obj_numbers_even_name"}, "snd_num_0"},
        {"rm_num_07", {"0 obj_num_audio_mask", "10 obj_num_7", "10 obj_numbers_odd_name"}, "snd_num_7"},
        {"rm_num_42",
         {"0 obj_num_audio_mask", "10 obj_num_4", "10 obj_num_2", "10 obj_numbers_even_name"},
         "snd_num_42"},
        {"rm_num_100",
         {"0 obj_num_audio_mask", "10 obj_num_1", "10 obj_num_0", "10 obj_num_0", "10 obj_numbers_even_name"},
         "snd_num_100"},
    };
    for (const auto& c : cases) {
        Harness h(content::app());
        // Starts from another screen and then clears the trace, so that the events read below
        // belong to the numbers screen alone.
        h.run("goto rm_Main_Menu");
        h.clear();
        // Eighty frames go well past the layout at frame 10 and the number at frame 20, so
        // anything made or said a second time would show up in the lists.
        h.run(std::string("goto ") + c.screen + "\nframes 80");
        auto made = events(h, "create", "kind");
        // Guards the front() and erase(begin()) that follow, which are undefined on an empty
        // vector.
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made.front(), "0 spr_num_ctrl") << c.screen;
        made.erase(made.begin());
        // The screen's buttons come with the controller.
        made.erase(std::remove_if(made.begin(), made.end(),
                                  [](const std::string& m) { return m.find("button") != std::string::npos; }),
                   made.end());
        EXPECT_EQ(made, c.made) << c.screen;
        EXPECT_EQ(audioHeard(h), std::vector<std::string>{std::string("20 play ") + c.sound + " 0"}) << c.screen;
        // The mask is there from frame 0, ten frames before the digits, and sits at the centre
        // point that a single digit also uses.
        const Item* mask = h.world().first("obj_num_audio_mask");
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->x, 960);
        EXPECT_EQ(mask->y, 540);
        for (const auto& it : h.world().items())
            if (!it->persistent && it->kindName().find("button") == std::string::npos) {
                // Persistent items and buttons are skipped, as they are not part of the layout
                // being checked.
                EXPECT_EQ(it->depth, 0) << it->kindName();
            }
    }
}

const std::vector<Sequence>& numberSequences() {
    // The mask speaks by itself at frame 20, or 10 frames after a release if that comes first:
    // released at 5, it speaks at 15 and not again at 20. Its release stops nothing, so a release
    // at 22 adds a second play at 32. The label stops all sounds on release, not on press, and
    // speaks 10 frames later with priority 1. That stop silences voices but leaves waits alone: a
    // mask released at 25 still speaks at 35 after the label's stop at 30.
    static const std::vector<Sequence> s = {
        {"MaskReleasedBeforeFrame20SaysTheNumberOnceTenFramesLater",
         "rm_num_42",
         {{5, "release obj_num_audio_mask"}},
         40,
         {"15 play snd_num_42 0"}},
        {"ReleasesCloserThanTenFramesGiveOneUtterance",
         "rm_num_42",
         {{25, "release obj_num_audio_mask"}, {30, "release obj_num_audio_mask"}, {34, "release obj_num_audio_mask"}},
         20,
         {"20 play snd_num_42 0", "44 play snd_num_42 0"}},
        {"AReleaseWhileTheNumberSoundsAddsASecondCopy",
         "rm_num_77",
         {{22, "release obj_num_audio_mask"}},
         12,
         {"20 play snd_num_77 0", "32 play snd_num_77 0"}},
        {"ThePressOnTheLabelLetsTheNumberPlayTheReleaseStopsAll",
         "rm_num_42",
         {{22, "press obj_numbers_even_name"},
          {22, "scale obj_numbers_even_name 1.3 1.3"},
          {24, "release obj_numbers_even_name"},
          {24, "scale obj_numbers_even_name 1 1"}},
         15,
         {"20 play snd_num_42 0", "24 stop_all", "34 play snd_even_number 1"}},
        {"OddNumbersHaveTheOddLabel",
         "rm_num_07",
         {{30, "release obj_numbers_odd_name"}},
         15,
         {"20 play snd_num_7 0", "30 stop_all", "40 play snd_odd_number 1"}},
        {"LabelSlidOffRestoresAndSaysNothing",
         "rm_num_42",
         {{25, "press obj_numbers_even_name"},
          {26, "move 1700 600"},
          {26, "scale obj_numbers_even_name 1 1"},
          {27, "release 1700 600"}},
         30,
         {"20 play snd_num_42 0"}},
        {"TheLabelsStopCancelsNoTimer",
         "rm_num_42",
         {{25, "release obj_num_audio_mask"}, {30, "release obj_numbers_even_name"}},
         15,
         {"20 play snd_num_42 0", "30 stop_all", "35 play snd_num_42 0", "40 play snd_even_number 1"}},
        {"TheLabelNeverSpeaksByItself", "rm_num_42", {}, 900, {"20 play snd_num_42 0"}},
        {"LeavingStopsTheNumberThroughTheLabel",
         "rm_num_42",
         {{25, "goto rm_Main_Menu"}},
         0,
         {"20 play snd_num_42 0", "25 stop_all"}},
        // Nothing of the screen stops a sound before the label is made, and
        // the mask's pending number never comes.
        {"LeavingBeforeTheLayoutStopsNothingAndSaysNothing", "rm_num_42", {{5, "goto rm_Main_Menu"}}, 40, {}},
    };
    return s;
}

TEST(NumberScreen, WhatTheMaskAndTheLabelSayAndStop) {
    for (const auto& s : numberSequences()) expectHeard(content::app(), s);
}

TEST(NumberScreen, TheSecondCopyPlaysOverTheFirst) {
    Harness h(content::app());
    runSequence(h, "rm_num_77", {{22, "release obj_num_audio_mask"}}, 12);
    // The trace shows two plays, at 20 and 32, but not whether the second replaced the first. The
    // voice count settles that.
    EXPECT_EQ(h.platform().busyVoices(), 2);
}

TEST(NumberScreen, AControllerOffItsTableMakesOnlyTheSilentMask) {
    // No table has a row for this screen name, so the controller finds neither digits nor a sound.
    // The mask is made all the same, and must stay silent at its entry time and after both
    // releases.
    auto c = appWith({{"test_numbers_elsewhere", {{"spr_num_ctrl", 960, 540}}}});
    Harness h(*c);
    runSequence(h, "test_numbers_elsewhere", {{30, "release obj_num_audio_mask"}, {60, "release obj_num_audio_mask"}},
                60);
    EXPECT_EQ(audioHeard(h), std::vector<std::string>{});
    std::vector<std::string> kinds;
    for (const auto& it : h.world().items())
        if (it->alive() && !it->persistent) kinds.push_back(it->kindName());
    EXPECT_EQ(kinds, (std::vector<std::string>{"spr_num_ctrl", "obj_num_audio_mask"}));
}

TEST(NumberScreen, TheLayoutIsBuiltOncePerVisit) {
    Harness h(content::app());
    // Screen 42 has two different digits, so a count of one per kind is exact. Two hundred frames
    // would give a repeating layout timer time to build again.
    h.run("goto rm_num_42\nframes 200");
    EXPECT_EQ(h.world().count("obj_num_4"), 1);
    EXPECT_EQ(h.world().count("obj_numbers_even_name"), 1);
    // Going to the screen already open counts as a new visit: the old digits are gone at frame 5
    // and new ones stand at frame 10.
    h.run("goto rm_num_42\nframes 5");
    EXPECT_EQ(h.world().count("obj_num_4"), 0) << "a new visit lays out again, after 10 frames";
    h.frames(5);
    EXPECT_EQ(h.world().count("obj_num_4"), 1);
}

// ---- tracing -----------------------------------------------------------------

TEST(TracingScreen, SaysItsNumberOneFrameAfterItOpens) {
    for (auto [screen, sound] : std::vector<std::pair<std::string, std::string>>{
             {"rm_numbers_00", "snd_num_0"}, {"rm_numbers_07", "snd_num_7"}, {"rm_numbers_100", "snd_num_100"}}) {
        Harness h(content::app());
        // The long run of 300 frames shows that the number is said once and not at intervals.
        runSequence(h, screen, {}, 300);
        EXPECT_EQ(audioHeard(h), std::vector<std::string>{"1 play " + sound + " 0"}) << screen;
    }
}

TEST(TracingScreen, ShowsItsNumbersDigits) {
    Harness h(content::app());
    // One frame is enough here: the digits of a tracing screen are there at once, without the
    // 10-frame wait of the lesson. Their places match the lesson's, with the third at 1344.
    h.run("goto rm_numbers_100\nframes 1");
    std::vector<std::pair<std::string, double>> digits;
    for (const auto& it : h.world().items())
        if (it->kindName().rfind("obj_num_", 0) == 0) digits.emplace_back(it->kindName(), it->x);
    EXPECT_EQ(digits, (std::vector<std::pair<std::string, double>>{
                          {"obj_num_1", 640}, {"obj_num_0", 960}, {"obj_num_0", 1344}}));
}

TEST(TracingScreen, TappingAnythingNeverRepeatsTheNumber) {
    Harness h(content::app());
    // The taps take in the announcer itself, both digits and the centre of the screen, each well
    // after the speech at frame 1.
    runSequence(h, "rm_numbers_42",
                {{10, "tap obj_numbers_ctrl"}, {20, "tap obj_num_4"}, {30, "tap obj_num_2"}, {40, "tap 960 540"}}, 60);
    EXPECT_EQ(audioHeard(h), std::vector<std::string>{"1 play snd_num_42 0"});
}

TEST(TracingScreen, PagingLetsTheOldNumberPlayOnUnderTheNewOne) {
    Harness h(content::app());
    runSequence(h, "rm_numbers_77", {{10, "tap obj_next_button"}}, 20);
    // The sounds expected below depend on the page having turned, so the test stops here if it has
    // not.
    ASSERT_EQ(h.world().screenName(), "rm_numbers_78");
    EXPECT_EQ(audioHeard(h),
              (std::vector<std::string>{"1 play snd_num_77 0", "11 play snd_button 0", "1 play snd_num_78 0"}));
    // Frame numbers in the trace start again with each screen, hence "1 play" after "11 play". No
    // stop line stands between them, so all three voices are still busy.
    EXPECT_EQ(h.platform().busyVoices(), 3) << "the old number, the click and the new number";
}

TEST(TracingScreen, ReturningSaysTheNumberAgain) {
    Harness h(content::app());
    runSequence(h, "rm_numbers_05", {{20, "goto rm_numbers_06"}}, 20);
    // The announcement belongs to the visit: nothing remembers that the number was already said,
    // and the same line comes a second time.
    h.run("goto rm_numbers_05\nframes 3");
    EXPECT_EQ(audioHeard(h),
              (std::vector<std::string>{"1 play snd_num_5 0", "1 play snd_num_6 0", "1 play snd_num_5 0"}));
}

TEST(TracingScreen, AnAnnouncerOffItsTableStaysSilent) {
    // As with the lesson's controller, a screen name without a table row means no sound, neither
    // on opening nor on a tap.
    auto c = appWith({{"test_tracing_elsewhere", {{"obj_numbers_ctrl", 960, 540}}}});
    Harness h(*c);
    runSequence(h, "test_tracing_elsewhere", {{5, "tap obj_numbers_ctrl"}}, 60);
    EXPECT_EQ(audioHeard(h), std::vector<std::string>{});
}

}  // namespace
}  // namespace mc::test
