// Talking items over their life: placed scales, removal, and which sounds
// outlive a screen.
#include <gtest/gtest.h>

#include "lessons/english/english.h"
#include "tests/support/sequence.h"

namespace mc::test {

using namespace mc::english;
namespace {

// Members that other lessons add to the shared groups, as rows of their own.
const std::vector<TalkingRow>& otherLessonsRows() {
    static const std::vector<TalkingRow> rows = {
        {"test_concept_label", "snd_big", &talking::TalkingNameCardConcept},
        {"test_science_label", "snd_fish", &talking::TalkingNameCardLoud},
        {"test_capital_card", "snd_alphabet_c", &talking::TalkingNameCardCapital},
        {"test_science_picture", "snd_frog", &talking::AutoTalkingPictureSlow},
        {"test_concept_tap", "snd_small", &talking::TapSpeakPictureQuiet},
        {"test_count_prompt", "snd_for", &talking::AutoSpeakerPrompt},
    };
    return rows;
}
const std::vector<DepthRow>& otherLessonsDepths() {
    static const std::vector<DepthRow> rows = {{"test_colouring", -10}};
    return rows;
}

// The English kinds and tables with one test screen of given placements.
std::unique_ptr<Content> testContent(std::vector<Placement> items) {
    auto c = std::make_unique<Content>();
    registerEnglishKinds(c->kinds);
    registerTalking(c->kinds, otherLessonsRows());
    registerDepthSprites(c->kinds, otherLessonsDepths());
    c->kinds.link();
    content::Section s = content::englishLessons();
    for (auto& sprite : s.sprites) c->sprites.add(std::move(sprite));
    for (auto& sound : s.sounds) c->sounds.add(std::move(sound));
    for (const auto& r : otherLessonsRows()) c->sprites.add(content::centred(r.kind, 300, 300, r.kind));
    for (const auto& r : otherLessonsDepths()) c->sprites.add(content::centred(r.kind, 300, 300, r.kind));
    c->screens = {{"start", {}}, {"test", std::move(items)}, {"after", {}}};
    return c;
}

TEST(PlacedScale, SwellIsAddedAndTheExactPlacedScaleComesBack) {
    struct Case {
        const char* kind;
        double xs, ys, swollenX, swollenY;
    };
    const std::vector<Case> cases = {
        {"obj_abc_a", 0.5, 0.8, 0.8, 1.1},                   // talking card
        {"obj_articles_egg", 0.5, 0.5, 0.8, 0.8},            // article card
        {"obj_rhyming_words_name_hen", 0.7, 1.2, 1.0, 1.5},  // name card
        {"obj_phonics_name_zoo", 0.9, 0.9, 1.2, 1.2},        // phonics word card
        {"obj_rhyming_words_hen", 0.7, 0.7, 0.7, 0.7},       // tap-speak picture: keeps its size
    };
    for (const auto& c : cases) {
        auto content = testContent({{c.kind, 900, 500, 0, c.xs, c.ys}});
        Harness h(*content);
        for (int round = 0; round < 3; ++round) {
            h.run(std::string("goto test\npress ") + c.kind);
            const Item* it = h.world().first(c.kind);
            ASSERT_NE(it, nullptr);
            EXPECT_DOUBLE_EQ(it->xscale, c.swollenX) << c.kind;
            EXPECT_DOUBLE_EQ(it->yscale, c.swollenY) << c.kind;
            h.run(std::string("release ") + c.kind);
            EXPECT_EQ(it->xscale, c.xs) << c.kind << ": exactly the placed scale";
            EXPECT_EQ(it->yscale, c.ys) << c.kind;
        }
    }
}

// The mechanism on its own, as buttons that are no talking item use it.
TEST(PlacedScale, PressSwellAddsItsAmountAndRestoresTheKeptScaleExactly) {
    struct Case {
        double xs, ys, amount, swollenX, swollenY;
    };
    const std::vector<Case> cases = {
        {0.5, 0.8, 0.3, 0.8, 1.1},  // additive, not a factor
        {1, 1, -0.2, 0.8, 0.8},     // a negative amount shrinks
        {0.7, 0.7, 0.05, 0.75, 0.75},
    };
    for (const auto& c : cases) {
        Item item;
        item.xscale = c.xs;
        item.yscale = c.ys;
        PressSwell swell{c.amount};
        swell.keep(item);
        for (int round = 0; round < 3; ++round) {
            swell.press(item);
            EXPECT_DOUBLE_EQ(item.xscale, c.swollenX);
            EXPECT_DOUBLE_EQ(item.yscale, c.swollenY);
            swell.restore(item);
            EXPECT_EQ(item.xscale, c.xs);
            EXPECT_EQ(item.yscale, c.ys);
        }
    }
}

TEST(PlacedScale, SightWordCardWigglesAroundOne) {
    auto content = testContent({{"obj_sight_words_do", 900, 500, 0, 0.8, 0.8}});
    Harness h(*content);
    h.run("goto test\nrelease obj_sight_words_do\nframes 200");
    const Item* it = h.world().first("obj_sight_words_do");
    EXPECT_EQ(it->xscale, 1);
    EXPECT_EQ(it->yscale, 1);
}

TEST(Removal, ARemovedItemsPendingSpeechNeverPlays) {
    for (const char* kind : {"obj_abc_m", "obj_action_words_flying", "obj_phonics_name_net", "obj_standing_line",
                             "obj_alphabet_m", "obj_sight_words_name"}) {
        auto content = testContent({{kind, 900, 500}});
        Harness h(*content);
        h.run("goto test\nframes 2");
        h.world().destroy(*h.world().first(kind));
        h.clear();
        h.frames(150);
        EXPECT_TRUE(h.grep({"\"ev\":\"play\""}).empty()) << kind;
    }
}

TEST(SharedScreen, TwoActionPicturesSpeakTogetherAndOnePressSilencesBoth) {
    auto content = testContent({{"obj_action_words_reading", 500, 500}, {"obj_action_words_running", 1400, 500}});
    Harness h(*content);
    runSequence(h, "test", {{25, "press obj_action_words_running"}}, 0);
    EXPECT_EQ(audioHeard(h),
              (std::vector<std::string>{"20 play snd_reading 0", "20 play snd_running 0", "25 stop_all"}));
    EXPECT_EQ(h.platform().busyVoices(), 0);
}

TEST(Voices, AStopBySoundNameEndsEveryCopy) {
    // The word card says its letter in frame 8; the letter card, released in
    // frame 1, says it again in frame 11; its next release cuts both.
    Harness h(content::app());
    runSequence(h, "rm_phonics_a_2", {{1, "release obj_phonics_a"}}, 11);
    EXPECT_EQ(h.platform().busyVoices(), 2);
    h.run("release obj_phonics_a");
    EXPECT_EQ(h.platform().busyVoices(), 0);
}

TEST(Voices, ASoundNoStopReachesPlaysOnIntoTheNextScreen) {
    struct Case {
        const char* screen;
        int leaveAt;       // screen frame of the goto
        const char* kind;  // released in frame 1, or nullptr
        int playing;       // voices still busy on the next screen
    };
    const std::vector<Case> cases = {
        {"rm_standing_line", 40, nullptr, 1},              // the stroke name
        {"rm_rhyming_words_3", 20, nullptr, 0},            // nothing said yet
        {"rm_sight_words", 15, "obj_sight_words_how", 2},  // the title and the word
        {"rm_ARTICLES_A_02", 14, "obj_article_book", 2},   // "a" and "book"
        {"rm_ARTICLES_A_01", 14, "obj_article_bat", 1},    // "a"; the noun is cut
        {"rm_vowels", 5, "obj_vc_o", 1},                   // the pop
        {"rm_abc_05", 20, nullptr, 0},                     // the word pictures stop all
        {"rm_alphabet_t", 12, nullptr, 0},                 // the letter is cut
    };
    for (const auto& c : cases) {
        Harness h(content::app());
        std::vector<Step> steps;
        if (c.kind) steps.push_back({1, std::string("release ") + c.kind});
        steps.push_back({c.leaveAt, "goto rm_Main_Menu"});
        runSequence(h, c.screen, steps, 1);
        EXPECT_EQ(h.world().screenName(), "rm_Main_Menu");
        EXPECT_EQ(h.platform().busyVoices(), c.playing) << c.screen;
    }
}

}  // namespace
}  // namespace mc::test

namespace mc::test {
namespace {

TEST(DepthSprite, TheStrokeNameIsDrawnInFrontAndIgnoresThePointer) {
    Harness h(content::app());
    runSequence(h, "rm_standing_line", {{5, "press obj_standing_line_name"}, {6, "release obj_standing_line_name"}}, 0);
    EXPECT_EQ(h.world().first("obj_standing_line_name")->depth, -50);
    EXPECT_LT(h.world().first("obj_standing_line_name")->depth, h.world().first("obj_standing_line")->depth);
    EXPECT_TRUE(audioHeard(h).empty());
}

}  // namespace
}  // namespace mc::test

namespace mc::test {
namespace {

// Other lessons' members of the shared groups behave as their group says.
TEST(OtherLessonsGroups, MembersAddedAsRowsSpeakSwellAndStopAsTheirGroup) {
    struct Case {
        const char* kind;
        std::vector<Step> steps;
        int after;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"test_concept_label",
         {{3, "press test_concept_label"},
          {3, "scale test_concept_label 1.05 1.05"},
          {4, "release test_concept_label"},
          {4, "scale test_concept_label 1 1"}},
         10,
         {"3 stop_all", "8 play snd_big 0"}},
        {"test_science_label",
         {{3, "press test_science_label"}, {4, "release test_science_label"}},
         20,
         {"3 stop_all", "14 play snd_fish 1"}},
        {"test_capital_card",
         {{3, "press test_capital_card"},
          {3, "scale test_capital_card 1.3 1.3"},
          {4, "release test_capital_card"},
          {20, "goto after"}},
         0,
         {"3 stop_all", "14 play snd_alphabet_c 0", "20 stop_all"}},
        {"test_science_picture",
         {{25, "press test_science_picture"}, {26, "release test_science_picture"}},
         25,
         {"20 play snd_frog 0", "25 stop_all", "46 play snd_frog 0"}},
        {"test_concept_tap",
         {{3, "press test_concept_tap"},
          {3, "scale test_concept_tap 1 1"},
          {4, "release test_concept_tap"},
          {20, "goto after"}},
         0,
         {"3 stop_all", "14 play snd_small 0"}},
        {"test_count_prompt",
         {{3, "press test_count_prompt"}, {4, "release test_count_prompt"}, {20, "goto after"}},
         0,
         {"10 play snd_for 0"}},
        {"test_colouring", {{3, "press test_colouring"}, {4, "release test_colouring"}, {20, "goto after"}}, 0, {}},
    };
    for (const auto& c : cases) {
        auto content = testContent({{c.kind, 900, 500}});
        Harness h(*content);
        runSequence(h, "test", c.steps, c.after);
        EXPECT_EQ(audioHeard(h), c.heard) << c.kind;
    }
}

TEST(OtherLessonsGroups, CapitalCardsAndTheColouringItemTakeTheirDepthWhenCreated) {
    auto content =
        testContent({{"test_capital_card", 500, 500}, {"test_colouring", 1400, 500}, {"obj_abc_a", 900, 900, -3}});
    Harness h(*content);
    h.run("goto test");
    EXPECT_EQ(h.world().first("test_capital_card")->depth, -1);
    EXPECT_EQ(h.world().first("test_colouring")->depth, -10);
    EXPECT_EQ(h.world().first("obj_abc_a")->depth, -3) << "the other groups keep their placed depth";
}

}  // namespace
}  // namespace mc::test

namespace mc::test {
namespace {

// What still plays on the next screen, by what stood on the old one.
TEST(ScreenEnd, EachTypeCutsWhatItsEndStopSays) {
    struct Case {
        const char* name;
        std::vector<Placement> items;
        std::vector<Step> steps;  // the last one leaves the screen
        int playing;              // voices still busy on the next screen
    };
    const std::vector<Case> cases = {
        {"a tap-speak picture alone lets its word play on",
         {{"obj_rhyming_words_nose", 900, 500}},
         {{1, "release obj_rhyming_words_nose"}, {20, "goto after"}},
         1},
        {"its word card beside it stops every sound",
         {{"obj_rhyming_words_nose", 500, 500}, {"obj_rhyming_words_name_nose", 1400, 500}},
         {{1, "release obj_rhyming_words_nose"}, {20, "goto after"}},
         0},
        {"pictures alone stop only their own words",
         {{"obj_standing_line", 960, 200}, {"obj_oppo_big", 500, 700}, {"obj_oppo_small", 1400, 700}},
         {{35, "release obj_oppo_big"}, {40, "goto after"}},
         1},
        {"the long picture stops every sound",
         {{"obj_standing_line", 960, 200}, {"obj_oppo_long", 500, 700}},
         {{35, "release obj_oppo_long"}, {40, "goto after"}},
         0},
        {"a talking card cuts its own speech only",
         {{"obj_standing_line", 960, 200}, {"obj_abc_a", 960, 700}},
         {{35, "goto after"}},
         1},
        {"an action picture cuts its own word only",
         {{"obj_action_words_jumping", 500, 500}, {"obj_rhyming_words_hen", 1400, 500}},
         {{1, "release obj_rhyming_words_hen"}, {25, "goto after"}},
         1},
    };
    for (const auto& c : cases) {
        auto content = testContent(c.items);
        Harness h(*content);
        runSequence(h, "test", c.steps, 1);
        EXPECT_EQ(h.world().screenName(), "after") << c.name;
        EXPECT_EQ(h.platform().busyVoices(), c.playing) << c.name;
    }
}

// A stroke name still plays when the next screen opens; a press there cuts
// it if the pressed item's press stops every sound.
TEST(Voices, APressSilencesASoundFromThePreviousScreen) {
    struct Case {
        const char* screen;
        const char* kind;
        int playing;  // after the press in frame 2 of the screen
    };
    const std::vector<Case> cases = {
        {"rm_rhyming_words_1", "obj_rhyming_words_name_nose", 0},  // name card
        {"rm_rhyming_words_1", "obj_rhyming_words_nose", 0},       // tap-speak picture
        {"rm_action_words_01", "obj_action_words_clapping", 0},    // auto-talking picture
        {"rm_abc_01", "obj_a_for_apple", 0},                       // word picture
        {"rm_opposites_01", "obj_oppo_back", 0},                   // instant picture
        {"rm_ARTICLES_A_01", "obj_article_house", 0},              // article card
        {"rm_phonics_c_1", "obj_phonics_c", 0},                    // phonics letter card
        {"rm_abc_01", "obj_abc_a", 1},                             // a talking card's press cuts nothing
        {"rm_sight_words", "obj_sight_words_do", 1},               // nor does a sight-word card
    };
    for (const auto& c : cases) {
        Harness h(content::app());
        runSequence(h, "rm_standing_line", {{35, std::string("goto ") + c.screen}}, 0);
        ASSERT_EQ(h.platform().busyVoices(), 1) << "the stroke name plays on";
        h.run(std::string("press ") + c.kind);
        EXPECT_EQ(h.platform().busyVoices(), c.playing) << c.kind;
    }
}

// A release with no press before it: no swell, and a new speech that plays
// over the copy still sounding unless the release stops it.
TEST(Voices, AReleaseWithoutAPressSpeaksAgainOverItsCopy) {
    struct Case {
        const char* screen;
        const char* kind;
        int first;    // screen frame of its first speech
        int playing;  // copies of its sound after the second
    };
    const std::vector<Case> cases = {
        {"rm_rhyming_words_1", "obj_rhyming_words_name_rose", 11, 2},
        {"rm_rhyming_words_1", "obj_rhyming_words_rose", 11, 2},
        {"rm_action_words_02", "obj_action_words_climbing", 20, 2},
        {"rm_abc_02", "obj_abc_b", 8, 1},  // its release cuts the first copy
    };
    for (const auto& c : cases) {
        Harness h(content::app());
        std::vector<Step> steps;
        if (c.first == 11) steps.push_back({1, std::string("release ") + c.kind});
        steps.push_back({c.first + 2, std::string("release ") + c.kind});
        runSequence(h, c.screen, steps, 10);
        const Item* it = h.world().first(c.kind);
        EXPECT_EQ(it->xscale, 1) << c.kind;
        EXPECT_EQ(it->yscale, 1) << c.kind;
        EXPECT_TRUE(h.grep({"\"ev\":\"stop_all\""}).empty()) << c.kind << ": no press stop";
        EXPECT_EQ(h.grep({"\"ev\":\"play\""}).size(), 2u) << c.kind;
        EXPECT_EQ(h.platform().busyVoices(), c.playing) << c.kind;
    }
}

}  // namespace
}  // namespace mc::test
