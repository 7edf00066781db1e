// The words the voice clips say by rule, and the card labels.
#include <gtest/gtest.h>

#include "content/builder.h"

namespace mc::test {

using namespace mc::content;
namespace {

// A number or single letter is read as such only when the whole rest of the name fits: snd_num_07x
// and snd_number fall back to the plain rule, which drops the prefix, turns underscores into
// spaces and lowers capitals. The x-ray is an exception to that rule.
TEST(Words, NumbersLettersAndWordsByRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"snd_num_0", "zero"},          {"snd_num_7", "seven"},      {"snd_num_13", "thirteen"},
        {"snd_num_20", "twenty"},       {"snd_num_42", "forty-two"}, {"snd_num_99", "ninety-nine"},
        {"snd_num_100", "one hundred"}, {"snd_alphabet_q", "Q"},     {"snd_ice_cream", "ice cream"},
        {"snd_Jellyfish", "jellyfish"}, {"snd_num_07x", "num 07x"},  {"snd_number", "number"},
        {"snd_xray", "x-ray"},
    };
    for (const auto& [sound, words] : cases) EXPECT_EQ(content::wordsOf(sound), words) << sound;
    EXPECT_EQ(content::numberWords(101), "one hundred and one");
}

// The wording is given before the sound is added, and adding the same sound twice leaves one row.
TEST(Words, AGivenWordingWinsAndLabelsShowBothLetterForms) {
    content::Builder b;
    b.words("snd_x_mass_tree", "x-mas tree");
    b.sound("snd_x_mass_tree");
    b.sound("snd_x_mass_tree");
    ASSERT_EQ(b.section.sounds.size(), 1u);
    EXPECT_EQ(b.section.sounds[0].words, "x-mas tree");
    EXPECT_EQ(content::cardLabel("A"), "A a");
    EXPECT_EQ(content::cardLabel("apple"), "apple");
    EXPECT_EQ(content::twoDigits(7), "07");
    // Two digits are a minimum: 7 is padded, 100 is not cut.
    EXPECT_EQ(content::twoDigits(100), "100");
}

}  // namespace
}  // namespace mc::test
