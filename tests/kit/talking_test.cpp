// What the English lesson screens say and stop, frame by frame, for pointer
// scripts on real screens. Screen frames count from 1 after the screen opens.
#include <gtest/gtest.h>

#include "tests/support/sequence.h"

namespace mc::test {
namespace {

// Builds the table of scripted cases, each giving a test name, an opening screen, the steps by
// screen frame, the number of frames to run on after the last step, and the exact audio log
// expected. The rows pin fixed delays. Letter cards speak unprompted in frame 8, tracing letters
// in frame 10, action pictures in frame 20 and strokes in frame 30. A release usually brings the
// word 10 frames later, so a release in frame 34 plays in frame 44. Opposite pictures and sight
// words instead speak in the frame of the release.
const std::vector<Sequence>& sequences() {
    // A function-local static is built on the first call, which matters because the suite
    // instantiation below calls this function while the program's globals are still being
    // initialised. The run-on count has to carry a case past its last expected sound. In the first
    // row the last step is in frame 34 and 16 more frames reach frame 50, beyond the play in frame
    // 44. In cases that expect silence it has to outlast the delay that was cancelled, as with 20
    // frames after leaving in frame 5, when the letter was due in frame 8.
    static const std::vector<Sequence> s = {
        // Talking card (ABC letter card)
        {"TalkingCardWorkedSequence", "rm_abc_01",
         {{30, "press obj_abc_a"}, {30, "scale obj_abc_a 1.3 1.3"}, {34, "release obj_abc_a"},
          {34, "scale obj_abc_a 1 1"}},
         16,
         {"8 play snd_alphabet_a 1", "34 stop snd_alphabet_a", "44 play snd_alphabet_a 1"}},
        {"TalkingCardReleaseDuringEntryDelay", "rm_abc_01", {{3, "release obj_abc_a"}}, 20,
         {"3 stop snd_alphabet_a", "13 play snd_alphabet_a 1"}},
        {"TalkingCardHeldKeepsSpeaking", "rm_abc_02", {{5, "press obj_abc_b"}, {40, "release obj_abc_b"}}, 12,
         {"8 play snd_alphabet_b 1", "40 stop snd_alphabet_b", "50 play snd_alphabet_b 1"}},
        {"TalkingCardReleaseStopsOnlyItsOwn", "rm_abc_01",
         {{1, "release obj_a_for_apple"}, {12, "release obj_abc_a"}}, 12,
         {"8 play snd_alphabet_a 1", "11 play snd_apple 0", "12 stop snd_alphabet_a", "22 play snd_alphabet_a 1"}},
        // Word pictures
        {"WordPicturePressCutsTheLetter", "rm_abc_01", {{10, "press obj_a_for_apple"}, {12, "release obj_a_for_apple"}},
         15, {"8 play snd_alphabet_a 1", "10 stop_all", "22 play snd_apple 0"}},
        {"PressInTheFrameOfASpeechCutsItAtOnce", "rm_abc_01", {{8, "press obj_a_for_apple"}}, 5,
         {"8 play snd_alphabet_a 1", "8 stop_all"}},
        {"WordPicturesEachKeepTheirTimer", "rm_abc_01",
         {{20, "press obj_a_for_apple"}, {21, "release obj_a_for_apple"}, {25, "press obj_a_for_ant"},
          {26, "release obj_a_for_ant"}},
         12, {"8 play snd_alphabet_a 1", "20 stop_all", "25 stop_all", "31 play snd_apple 0", "36 play snd_ant 0"}},
        {"WordPictureHeldStillGetsItsPendingWord", "rm_abc_01",
         {{10, "release obj_a_for_ant"}, {15, "press obj_a_for_ant"}, {40, "release obj_a_for_ant"}}, 12,
         {"8 play snd_alphabet_a 1", "15 stop_all", "20 play snd_ant 0", "50 play snd_ant 0"}},
        {"KettleSound", "rm_abc_11", {{1, "release obj_k_for_kittle"}}, 12,
         {"8 play snd_alphabet_k 1", "11 play snd_kettle 0"}},
        {"XmasTreeSound", "rm_abc_24", {{1, "release obj_x_for_xmas_tree"}}, 12,
         {"8 play snd_alphabet_x 1", "11 play snd_x_mass_tree 0"}},
        {"JellyfishSound", "rm_abc_10", {{1, "release obj_j_for_jelly_fish"}}, 12,
         {"8 play snd_alphabet_j 1", "11 play snd_Jellyfish 0"}},
        {"UtensilsSound", "rm_abc_21", {{1, "release obj_u_for_utensil"}}, 12,
         {"8 play snd_alphabet_u 1", "11 play snd_utensils 0"}},
        {"AbcScreenEndCutsEverything", "rm_abc_01", {{20, "goto rm_Main_Menu"}}, 0,
         {"8 play snd_alphabet_a 1", "20 stop snd_alphabet_a", "20 stop_all", "20 stop_all", "20 stop_all"}},
        {"AbcLeftBeforeFrame8SaysNothing", "rm_abc_01", {{5, "goto rm_Main_Menu"}}, 20,
         {"5 stop snd_alphabet_a", "5 stop_all", "5 stop_all", "5 stop_all"}},
        // Talking name card (opposites word label)
        {"TalkingNameCardWorkedSequence", "rm_opposites_01",
         {{30, "press obj_oppo_name_BACK"}, {30, "scale obj_oppo_name_BACK 1.3 1.3"}, {34, "release obj_oppo_name_BACK"},
          {34, "scale obj_oppo_name_BACK 1 1"}, {40, "press obj_oppo_name_BACK"}, {50, "release obj_oppo_name_BACK"}},
         15, {"30 stop_all", "40 stop_all", "44 play snd_back 0", "60 play snd_back 0"}},
        {"PointerLeavingRestoresAndNothingFollows", "rm_opposites_01",
         {{5, "press obj_oppo_name_BACK"}, {5, "scale obj_oppo_name_BACK 1.3 1.3"}, {6, "move 960 60"},
          {6, "scale obj_oppo_name_BACK 1 1"}, {7, "release 960 60"}},
         30, {"5 stop_all"}},
        // Instant word pictures
        {"OppositePictureSpeaksAtOnceItsCardLater", "rm_opposites_01",
         {{5, "press obj_oppo_fornt"}, {6, "release obj_oppo_fornt"}, {8, "release obj_oppo_name_FRONT"}}, 12,
         {"5 stop_all", "6 play snd_front 0", "18 play snd_front 0"}},
        {"OppositePictureSlidOffSaysNothing", "rm_opposites_02",
         {{5, "press obj_oppo_balance"}, {5, "scale obj_oppo_balance 1 1"}, {6, "move 960 60"}, {7, "release 960 60"}},
         20, {"5 stop_all"}},
        {"LongSaysTallAndStopsAllAtTheEnd", "rm_opposites_16",
         {{3, "release obj_oppo_long"}, {4, "release obj_oppo_name_TALL"}, {20, "goto rm_Main_Menu"}}, 0,
         {"3 play snd_tall 0", "14 play snd_tall 0", "20 stop_all", "20 stop_all", "20 stop snd_short", "20 stop_all"}},
        {"OppositesOpenSilently", "rm_opposites_07", {}, 60, {}},
        {"OppositePressKeepsAWordCardsPendingWord", "rm_opposites_01",
         {{3, "release obj_oppo_name_BACK"}, {5, "press obj_oppo_fornt"}, {6, "release obj_oppo_fornt"}}, 10,
         {"5 stop_all", "6 play snd_front 0", "13 play snd_back 0"}},
        {"UnhealthySound", "rm_opposites_15",
         {{3, "release obj_oppo_unhealthy"}, {4, "release obj_oppo_name_UNHEALTHY"}}, 12,
         {"3 play snd_un_healthy 0", "14 play snd_un_healthy 0"}},
        // Tap-speak pictures and word cards (rhyming words)
        {"TapSpeakPictureQuickTapsSpeakOnce", "rm_rhyming_words_1",
         {{1, "press obj_rhyming_words_nose"}, {2, "release obj_rhyming_words_nose"}, {5, "press obj_rhyming_words_nose"},
          {6, "release obj_rhyming_words_nose"}, {9, "press obj_rhyming_words_nose"},
          {10, "release obj_rhyming_words_nose"}},
         12, {"1 stop_all", "5 stop_all", "9 stop_all", "20 play snd_nose 1"}},
        {"RhymingCardsShareTheSoundAtTwoPriorities", "rm_rhyming_words_1",
         {{4, "release obj_rhyming_words_nose"}, {5, "release obj_rhyming_words_name_nose"}, {20, "goto rm_Main_Menu"}},
         0, {"14 play snd_nose 1", "15 play snd_nose 0", "20 stop_all", "20 stop_all"}},
        {"RhymingScreensOpenSilently", "rm_rhyming_words_5", {}, 60, {}},
        {"RhymingPressKeepsAnotherCardsPendingWord", "rm_rhyming_words_1",
         {{3, "press obj_rhyming_words_nose"}, {4, "release obj_rhyming_words_nose"}, {7, "press obj_rhyming_words_rose"},
          {8, "release obj_rhyming_words_rose"}, {20, "press obj_rhyming_words_name_nose"}},
         0, {"3 stop_all", "7 stop_all", "14 play snd_nose 1", "18 play snd_rose 1", "20 stop_all"}},
        {"RhymingWordPendingAtScreenEndIsNeverSaid", "rm_rhyming_words_2",
         {{4, "release obj_rhyming_words_red"}, {8, "goto rm_Main_Menu"}}, 20, {"8 stop_all", "8 stop_all"}},
        // Action pictures
        {"ActionPictureReleasedEarlySpeaksOnce", "rm_action_words_01", {{5, "release obj_action_words_clapping"}}, 20,
         {"15 play snd_clapping 0"}},
        {"ActionPictureHeldGetsItsPendingWord", "rm_action_words_03",
         {{19, "press obj_action_words_cycling"}, {30, "release obj_action_words_cycling"}}, 12,
         {"19 stop_all", "20 play snd_cycling 0", "40 play snd_cycling 0"}},
        {"ActionPictureEndStopsItsOwnWord", "rm_action_words_09", {{25, "goto rm_Main_Menu"}}, 0,
         {"20 play snd_walking 0", "25 stop snd_walking"}},
        // Pre-writing strokes
        {"StrokeSpeaksAtFrame30AndIgnoresThePointer", "rm_standing_line",
         {{35, "press obj_standing_line"}, {36, "release obj_standing_line"}, {37, "press obj_standing_line_name"},
          {38, "release obj_standing_line_name"}, {40, "goto rm_sleeping_line"}},
         0, {"30 play snd_standing_line 0"}},
        {"StrokeScreenLeftBeforeFrame30IsSilent", "rm_up_curve", {{29, "goto rm_Main_Menu"}}, 40, {}},
        {"StrokeSpokenAgainOnEveryVisit", "rm_standing_line", {{35, "goto rm_standing_line"}}, 35,
         {"30 play snd_standing_line 0", "30 play snd_standing_line 0"}},
        // Letter announcers (tracing)
        {"AnnouncerOfAIsLoudAndCutAtTheEnd", "rm_alphabet_a",
         {{12, "press obj_alphabet_a"}, {13, "release obj_alphabet_a"}, {20, "goto rm_Main_Menu"}}, 0,
         {"10 play snd_alphabet_a 1", "20 stop snd_alphabet_a"}},
        {"AnnouncerOfQ", "rm_alphabet_q", {}, 12, {"10 play snd_alphabet_q 0"}},
        {"TracingLeftBeforeFrame10IsSilent", "rm_alphabet_c", {{9, "goto rm_Main_Menu"}}, 20,
         {"9 stop snd_alphabet_c"}},
        {"TracingLetterCutWhenItsNextButtonEndsTheScreen", "rm_alphabet_b",
         {{12, "press obj_eng_next_button"}, {13, "release obj_eng_next_button"}}, 30,
         {"10 play snd_alphabet_b 0", "13 play snd_button 0", "32 stop snd_alphabet_b", "10 play snd_alphabet_c 0"}},
        // Article cards
        {"TheSun", "rm_ARTICLES_THE_02",
         {{4, "press obj_articles_sun"}, {4, "scale obj_articles_sun 1.3 1.3"}, {5, "release obj_articles_sun"},
          {5, "scale obj_articles_sun 1 1"}},
         25, {"4 stop_all", "5 play snd_the 0", "25 play snd_sun 0"}},
        {"AnEgg", "rm_ARTICLES_AN_01", {{5, "release obj_articles_egg"}}, 20, {"5 play snd_an 0", "21 play snd_egg 0"}},
        {"ADogTappedTwice", "rm_ARTICLES_A_03",
         {{1, "press obj_article_dog"}, {2, "release obj_article_dog"}, {6, "press obj_article_dog"},
          {7, "release obj_article_dog"}},
         15, {"1 stop_all", "2 play snd_a 0", "6 stop_all", "7 play snd_a 0", "17 play snd_dog 0"}},
        {"ArticleNounPendingAtScreenEndIsNeverSaid", "rm_ARTICLES_A_01",
         {{2, "release obj_article_house"}, {7, "goto rm_Main_Menu"}}, 20,
         {"2 play snd_a 0", "7 stop snd_house", "7 stop snd_truck", "7 stop snd_bat"}},
        {"BookNounPlaysOnPastTheScreenEnd", "rm_ARTICLES_A_02",
         {{2, "release obj_article_book"}, {20, "goto rm_Main_Menu"}}, 0,
         {"2 play snd_a 0", "12 play snd_book 0", "20 stop snd_car", "20 stop snd_chair"}},
        {"ArticlesOpenSilently", "rm_articles_intro", {}, 60, {}},
        {"ArticleHeldPastItsNounDelay", "rm_ARTICLES_A_03",
         {{1, "release obj_article_dog"}, {4, "press obj_article_dog"}, {12, "scale obj_article_dog 1.3 1.3"},
          {20, "release obj_article_dog"}, {20, "scale obj_article_dog 1 1"}},
         12, {"1 play snd_a 0", "4 stop_all", "11 play snd_dog 0", "20 play snd_a 0", "30 play snd_dog 0"}},
        {"ArticlePressKeepsAnotherCardsNoun", "rm_ARTICLES_A_01",
         {{2, "release obj_article_house"}, {5, "press obj_article_truck"}, {6, "release obj_article_truck"}}, 12,
         {"2 play snd_a 0", "5 stop_all", "6 play snd_a 0", "12 play snd_house 0", "16 play snd_truck 0"}},
        {"ArticlePressedAndSlidOffSaysNothing", "rm_ARTICLES_THE_01",
         {{3, "press obj_articles_king"}, {3, "scale obj_articles_king 1.3 1.3"}, {4, "move 960 60"},
          {4, "scale obj_articles_king 1 1"}, {5, "release 960 60"}},
         30, {"3 stop_all"}},
        {"ArticleScreensOpenSilently", "rm_ARTICLES_AN_02", {}, 60, {}},
        // Phonics letter card beside the word card's narration
        {"PhonicsLetterCardTappedDuringEntry", "rm_phonics_b_1", {{3, "press obj_phonics_b"}, {4, "release obj_phonics_b"}},
         96,
         {"3 stop_all", "4 stop snd_alphabet_b", "8 play snd_alphabet_b 0", "14 play snd_alphabet_b 1",
          "38 play snd_for 0", "88 play snd_bat 0"}},
        {"PhonicsCardsReleasedWithoutAPress", "rm_phonics_b_1",
         {{5, "press 960 60"}, {6, "release obj_phonics_b"}, {6, "scale obj_phonics_b 1 1"}, {19, "press 960 60"},
          {20, "release obj_phonics_name_bat"}, {20, "scale obj_phonics_name_bat 1 1"}},
         95,
         {"6 stop snd_alphabet_b", "8 play snd_alphabet_b 0", "16 play snd_alphabet_b 1", "30 play snd_alphabet_b 0",
          "60 play snd_for 0", "110 play snd_bat 0"}},
        {"PhonicsPressInTheFrameOfAPartCutsIt", "rm_phonics_b_1",
         {{38, "press obj_phonics_name_bat"}, {39, "release 960 60"}}, 55,
         {"8 play snd_alphabet_b 0", "38 play snd_for 0", "38 stop_all", "88 play snd_bat 0"}},
        {"PhonicsScreenEndCutsTheNarration", "rm_phonics_b_1", {{20, "goto rm_Main_Menu"}}, 100,
         {"8 play snd_alphabet_b 0", "20 stop snd_alphabet_b", "20 stop_all"}},
        // Sight words: the title, and words that nothing stops
        {"SightWordsTitleAndWords", "rm_sight_words",
         {{5, "release obj_sight_words_i"}, {12, "release obj_sight_words_many"}, {14, "goto rm_Main_Menu"}}, 0,
         {"5 play snd_alphabet_i 1", "10 play snd_sight_words 1", "12 play snd_many 1"}},
    };
    // Article and phonics rows chain several delays from one release. The article is said at once
    // and the noun follows after a gap that differs by card: 10 frames for the dog (7 to 17), 16
    // for the egg (5 to 21) and 20 for the sun (5 to 25). The phonics word card, released in frame
    // 20, says its letter in frame 30, "for" in frame 60 and the word in frame 110. A change to
    // one of these gaps shifts the later frame numbers in its rows.
    return s;
}

// The fixture holds no state of its own. It only carries one table row as the test parameter, so
// each row is reported as a separate test and a failure names the script that broke.
class Heard : public ::testing::TestWithParam<Sequence> {};

// Together the rows fix how presses, releases and pending speech interact. A press that stops all
// sound leaves a pending word alone: the BACK label released in frame 34 and pressed again in
// frame 40 still speaks in frame 44. A new release of the same item restarts its delay, so the
// nose picture released in frames 2, 6 and 10 speaks once, in frame 20. Timers belong to single
// items, so tapping one picture does not delay or drop the word of another. Leaving the screen
// drops whatever is still pending.
TEST_P(Heard, AsScripted) {
    const Sequence& s = GetParam();
    // The harness is created inside the test body, so voices, timers and the log of one case
    // cannot leak into the next and the rows may run in any order or alone.
    Harness h(content::app());
    // Frame numbers in the log start again whenever a screen opens. That is why the stroke visited
    // twice expects frame 30 twice, and why the tracing case lists a stop in frame 32 before a
    // play in frame 10. When a timed sound and a press fall in the same frame, the sound is logged
    // first and then cut, as in frame 8 of the apple case, where the play comes before the stop.
    runSequence(h, s.screen, s.steps, s.after);
    // The whole lists are compared, so order, repeats and the number after each sound name all
    // count. Leaving the first ABC screen logs three separate stop_all entries, and dropping one
    // would fail the case. A stop is logged even when its sound never played, as for the house,
    // truck and bat on the article screen left in frame 7. An empty list asserts complete silence,
    // including no stops.
    EXPECT_EQ(audioHeard(h), s.heard);
}

// The row's name becomes the test name, so it has to be unique within the table and made only of
// letters, digits and underscores, as GoogleTest requires for parameter names. Adding a row to the
// table is enough to add a test.
INSTANTIATE_TEST_SUITE_P(EnglishScreens, Heard, ::testing::ValuesIn(sequences()),
                         [](const ::testing::TestParamInfo<Sequence>& p) { return p.param.name; });

}  // namespace
}  // namespace mc::test
