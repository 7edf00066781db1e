// The words a child sees on the cards and hears from them, where a rule
// that makes words from names would get them wrong.
#include <gtest/gtest.h>

#include "content/content.h"

namespace mc::test {
namespace {

TEST(Words, CardsShowAndSayTheWordAsItIsWritten) {
    const rt::Content& c = content::app();
    const std::pair<const char*, const char*> labels[] = {
        {"obj_sight_words_i", "I"},  // the pronoun, not the small letter
        {"obj_sight_words_we", "we"},       {"obj_x_for_xray", "x-ray"},
        {"obj_phonics_name_xray", "x-ray"}, {"obj_work_phonics_xray", "x-ray"},
    };
    for (const auto& [sprite, label] : labels) {
        const rt::SpriteDef* s = c.sprites.find(sprite);
        ASSERT_NE(s, nullptr) << sprite;
        EXPECT_EQ(s->label, label) << sprite;
    }
    const rt::SoundDef* xray = c.sounds.find("snd_xray");
    ASSERT_NE(xray, nullptr);
    EXPECT_EQ(xray->words, "x-ray");
}

}  // namespace
}  // namespace mc::test
