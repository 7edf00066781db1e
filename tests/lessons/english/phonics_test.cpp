// The phonics word card's narration in three timed parts: letter, "for",
// word; a release restarts it while parts of the earlier one run on.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/sequence.h"

namespace mc::test {
namespace {

// One part of a narration, offset in frames from the release; `minusRelease`
// parts are the earlier narration's, due at a fixed screen frame.
struct Part {
    const char* sound;
    int offset;
    bool minusRelease = false;
};

struct TapRow {
    // Both ends are included, as the loop below runs while r <= row.to. Frames 28 and 48 belong to
    // no row, so a release in either is not run.
    int from, to;  // release frames of the screen
    std::vector<Part> parts;
};

// On rm_phonics_a_3 the word card is apple: L = snd_alphabet_a, W = snd_apple.
const std::vector<TapRow>& oneTap() {
    // An earlier part is listed only where it still falls after the release. The earlier word is
    // due at screen frame 88, so a release in frame 49 hears it at 88 - 49 = 39, one frame before
    // the new "for", and a release in frame 78 hears it at 10, together with the new letter. From
    // 88 on nothing of the earlier narration is left to come.
    static const std::vector<TapRow> rows = {
        {1, 27, {{"L", 10}, {"F", 40}, {"W", 90}}},
        {29, 37, {{"F", 38, true}, {"L", 10}, {"F", 40}, {"W", 90}}},
        {38, 47, {{"L", 10}, {"F", 40}, {"W", 90}}},
        {49, 77, {{"L", 10}, {"W", 88, true}, {"F", 40}, {"W", 90}}},
        {78, 78, {{"L", 10}, {"W", 10}, {"F", 40}, {"W", 90}}},
        {79, 87, {{"W", 88, true}, {"L", 10}, {"F", 40}, {"W", 90}}},
        {88, 130, {{"L", 10}, {"F", 40}, {"W", 90}}},
    };
    return rows;
}

std::string soundOf(const std::string& part) {
    if (part == "L") return "snd_alphabet_a";
    if (part == "F") return "snd_for";
    // Any part other than L or F ends up here, so a mistyped part name in the table would be
    // expected as the word.
    return "snd_apple";
}

TEST(PhonicsNarration, OneTapOnAnUntouchedCard) {
    for (const auto& row : oneTap()) {
        for (int r = row.from; r <= row.to; ++r) {
            // A new harness for each release frame keeps parts still due in one run out of the
            // next.
            Harness h(content::app());
            // The 100 frames after the release reach past the last part, at offset 90.
            runSequence(h, "rm_phonics_a_3", {{r, "release obj_phonics_name_apple"}}, 100);
            std::vector<std::pair<int, std::string>> heard, want;
            for (const auto& line : audioHeard(h)) {
                std::istringstream in(line);
                int sf = 0;
                std::string ev, sound;
                in >> sf >> ev >> sound;
                // Sounds in the release frame itself are dropped: with r = 38 the earlier "for"
                // plays in that same frame and is not counted, which is why the row from 38 does
                // not list it.
                if (ev == "play" && sf > r) heard.emplace_back(sf - r, sound);
            }
            for (const auto& p : row.parts)
                want.emplace_back(p.minusRelease ? p.offset - r : p.offset, soundOf(p.sound));
            // Pairs sort by offset, then by sound name, so a row may list its parts in any order
            // and two sounds in one frame still compare equal.
            std::sort(heard.begin(), heard.end());
            std::sort(want.begin(), want.end());
            EXPECT_EQ(heard, want) << "release in frame " << r;
        }
    }
}

TEST(PhonicsNarration, UntouchedCardAndTheEdgeCases) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int after;
        std::vector<std::string> heard;
    };
    // A press silences what is playing but leaves the timed parts due: after the slide off at 10,
    // the parts at 38 and 88 still come. A release on the card starts a new set 10, 40 and 90
    // frames later, so frame 33 gives 43, 73 and 123, with the earlier "for" at 38 in between.
    const std::vector<Case> cases = {
        {"untouched", {}, 100, {"8 play snd_alphabet_a 0", "38 play snd_for 0", "88 play snd_apple 0"}},
        {"tap in frame 20",
         {{19, "press obj_phonics_name_apple"}, {20, "release obj_phonics_name_apple"}},
         100,
         {"8 play snd_alphabet_a 0", "19 stop_all", "30 play snd_alphabet_a 0", "60 play snd_for 0",
          "110 play snd_apple 0"}},
        {"release in frame 33",
         {{33, "release obj_phonics_name_apple"}},
         100,
         {"8 play snd_alphabet_a 0", "38 play snd_for 0", "43 play snd_alphabet_a 0", "73 play snd_for 0",
          "123 play snd_apple 0"}},
        {"slid off and lifted elsewhere",
         {{10, "press obj_phonics_name_apple"},
          {10, "scale obj_phonics_name_apple 1.3 1.3"},
          {11, "move 960 60"},
          {11, "scale obj_phonics_name_apple 1 1"},
          {12, "release 960 60"}},
         100,
         {"8 play snd_alphabet_a 0", "10 stop_all", "38 play snd_for 0", "88 play snd_apple 0"}},
        {"letter card tapped during the narration",
         {{40, "press obj_phonics_a"}, {41, "release obj_phonics_a"}},
         60,
         {"8 play snd_alphabet_a 0", "38 play snd_for 0", "40 stop_all", "41 stop snd_alphabet_a",
          "51 play snd_alphabet_a 1", "88 play snd_apple 0"}},
    };
    for (const auto& c : cases) {
        Harness h(content::app());
        runSequence(h, "rm_phonics_a_3", c.steps, c.after);
        EXPECT_EQ(audioHeard(h), c.heard) << c.name;
    }
}

TEST(PhonicsNarration, WordSoundsThatDifferFromTheKindName) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"rm_phonics_a_1", "snd_alarm"}, {"rm_phonics_j_2", "snd_Jellyfish"}, {"rm_phonics_k_3", "snd_kettle"},
        {"rm_phonics_o_2", "snd_oven"},  {"rm_phonics_u_3", "snd_utensils"},  {"rm_phonics_x_2", "snd_x_mass_tree"},
    };
    for (const auto& [screen, sound] : cases) {
        Harness h(content::app());
        runSequence(h, screen, {}, 88);
        const auto heard = audioHeard(h);
        // Calling back() on an empty vector is undefined, so an empty trace ends the whole test
        // here and the later screens are not run.
        ASSERT_FALSE(heard.empty()) << screen;
        EXPECT_EQ(heard.back(), std::string("88 play ") + sound + " 0") << screen;
    }
}

}  // namespace
}  // namespace mc::test
