// What the awareness and science screens say and stop, frame by frame, for
// pointer scripts on real screens. Screen frames count from 1 after the
// screen opens.
#include <gtest/gtest.h>

#include "tests/support/sequence.h"

namespace mc::test {
namespace {

// A row holds the test's name, the screen, the steps as frame and command, the frames to run after
// the last step, and the sounds expected as frame, event, sound and priority. The numbers in a row
// depend on each other: when a release moves, its speech moves by the same amount, and the
// trailing frames must still reach it. In FruitNameCardIsSilentUntilReleased the release in frame
// 26 gives the speech in 36, and 12 more frames carry the run to 38.
const std::vector<Sequence>& sequences() {
    // Many rows rest on a card having one pending speech, which a release pushes back instead of
    // adding another. The ship released in frames 25 and 40 speaks only in 60, because the speech
    // due in 45 gave way to 40 + 20. The banana picture released in frame 5 speaks in 25 and no
    // longer in 20. A press leaves the pending speech alone: the beetroot pressed in frame 10 and
    // held still speaks in 20. The delay after a release depends on the kind: 20 frames for
    // vehicle pictures, 10 for name cards and tip cards.
    static const std::vector<Sequence> s = {
        // My self: a picture card beside the sentence card that says the same
        {"PictureCardIsSilentTheSentenceSpeaksAt8", "rm_my_self_08", {}, 40, {"8 play snd_i_like_to_draw 1"}},
        {"SentenceCardCutsThePictureSayingTheSameSentence", "rm_my_self_08",
         {{1, "release obj_myself_boy_draw"}, {15, "release obj_myself_name_03"}}, 12,
         {"1 stop snd_i_like_to_draw", "8 play snd_i_like_to_draw 1", "11 play snd_i_like_to_draw 1",
          "15 stop snd_i_like_to_draw", "25 play snd_i_like_to_draw 1"}},
        {"PictureCardReleasedTwiceSpeaksOnceOverTheSentence", "rm_my_self_07",
         {{20, "release obj_myself_dog"}, {25, "release obj_myself_dog"}}, 12,
         {"8 play snd_i_have_a_pet_dog 1", "20 stop snd_dog", "25 stop snd_dog", "35 play snd_dog 1"}},
        {"PictureCardSwellsAndSlidOffSaysNothing", "rm_my_self_07",
         {{20, "press obj_myself_dog"}, {20, "scale obj_myself_dog 1.3 1.3"}, {21, "move 960 60"},
          {21, "scale obj_myself_dog 1 1"}, {22, "release 960 60"}},
         30, {"8 play snd_i_have_a_pet_dog 1"}},
        {"SentenceCardSwellsAndSaysItAgain", "rm_my_self_07",
         {{30, "press obj_myself_name_02"}, {30, "scale obj_myself_name_02 1.3 1.3"}, {34, "release obj_myself_name_02"},
          {34, "scale obj_myself_name_02 1 1"}},
         12, {"8 play snd_i_have_a_pet_dog 1", "34 stop snd_i_have_a_pet_dog", "44 play snd_i_have_a_pet_dog 1"}},
        {"MySelfScreenEndStopsOnlyItsOwnSounds", "rm_my_self_03", {{1, "release obj_myself_boy"}, {20, "goto rm_Main_Menu"}},
         0,
         {"1 stop snd_my_name_is_rovin", "8 play snd_i_am_3_years_old 1", "11 play snd_my_name_is_rovin 1",
          "20 stop snd_my_name_is_rovin", "20 stop snd_i_am_3_years_old"}},
        // Seasons: a picture with no press feedback beside its name card
        {"SeasonPictureKeepsItsSizeAndSpeaksTenFramesAfterARelease", "rm_seasons_01",
         {{20, "press obj_spring"}, {20, "scale obj_spring 1 1"}, {21, "release obj_spring"}, {21, "scale obj_spring 1 1"}},
         12, {"8 play snd_spring_season 1", "21 stop snd_spring_season", "31 play snd_spring_season 1"}},
        {"SeasonPicturePendingAtScreenEndNeverSpeaks", "rm_seasons_04",
         {{20, "release obj_winter"}, {25, "goto rm_Main_Menu"}}, 20,
         {"8 play snd_winter_season 1", "20 stop snd_winter_season", "25 stop snd_winter_season",
          "25 stop snd_winter_season"}},
        // Transport: vehicle pictures and their name cards
        {"VehiclePictureSpeaksAt20NameCardOnlyAfterARelease", "rm_transport_water_01",
         {{25, "press obj_ga_trans_boat_name"}, {25, "scale obj_ga_trans_boat_name 1.3 1.3"},
          {26, "release obj_ga_trans_boat_name"}, {26, "scale obj_ga_trans_boat_name 1 1"}},
         15, {"20 play snd_boat 0", "25 stop_all", "36 play snd_boat 1"}},
        {"VehiclePictureReleasedTwiceFifteenFramesApartSpeaksOnce", "rm_transport_water_02",
         {{25, "release obj_ga_trans_ship"}, {40, "release obj_ga_trans_ship"}}, 25,
         {"20 play snd_ship 0", "60 play snd_ship 0"}},
        {"VehiclePicturePressStopsAllReleaseSpeaks20Later", "rm_transport_air_02",
         {{30, "press obj_ga_trans_helicopter"}, {30, "scale obj_ga_trans_helicopter 1 1"},
          {31, "release obj_ga_trans_helicopter"}},
         25, {"20 play snd_helicopter 0", "30 stop_all", "51 play snd_helicopter 0"}},
        {"LeavingATransportScreenStopsTheVehicleSound", "rm_transport_road_03", {{22, "goto rm_Main_Menu"}}, 0,
         {"20 play snd_bus 0", "22 stop snd_bus", "22 stop_all"}},
        // Good manners and good habits: tip cards
        {"TipCardHeldFromFrame5StillSpeaksAt10AndNoMore", "rm_good_manners_01",
         {{5, "press obj_ga_gm_cover_cloth"}, {5, "scale obj_ga_gm_cover_cloth 1 1"}, {12, "release 960 60"}}, 40,
         {"5 stop_all", "10 play snd_cover_your_mouth_while 1"}},
        {"TipCardReleasesPushItsSpeechBack", "rm_good_habits_01",
         {{20, "press obj_ga_gh_bath"}, {21, "release obj_ga_gh_bath"}, {25, "release obj_ga_gh_bath"}}, 12,
         {"10 play snd_have_bath_regularly 1", "20 stop_all", "35 play snd_have_bath_regularly 1"}},
        {"TipCardScreenEndStopsAll", "rm_good_habits_04", {{12, "goto rm_Main_Menu"}}, 10,
         {"10 play snd_go_to_bed_early 1", "12 stop_all"}},
        {"TipCardLeftBeforeFrame10IsSilent", "rm_good_manners_08", {{9, "goto rm_Main_Menu"}}, 20, {"9 stop_all"}},
        // Expressions
        {"ExpressionCardSpeaksAt20", "rm_expressions_01", {}, 30, {"20 play snd_ailing 0"}},
        {"ExpressionCardTappedSpeaks20FramesAfterTheRelease", "rm_expressions_01",
         {{30, "press obj_exp_ailing"}, {31, "release obj_exp_ailing"}}, 25,
         {"20 play snd_ailing 0", "30 stop_all", "51 play snd_ailing 0"}},
        {"ExpressionCardPressedAndSlidOffKeepsItsEntrySpeech", "rm_expressions_01",
         {{5, "press obj_exp_ailing"}, {6, "move 960 60"}, {7, "release 960 60"}}, 30,
         {"5 stop_all", "20 play snd_ailing 0"}},
        {"FeelingNameCardSwellsAndSpeaksOnlyAfterARelease", "rm_expressions_02",
         {{25, "press obj_exp_name_angry"}, {25, "scale obj_exp_name_angry 1.3 1.3"}, {26, "release obj_exp_name_angry"},
          {26, "scale obj_exp_name_angry 1 1"}},
         12, {"20 play snd_angry 0", "25 stop_all", "36 play snd_angry 1"}},
        {"FightenedNameCardSaysFrightened", "rm_expressions_07", {{1, "release obj_exp_name_fightened"}}, 20,
         {"11 play snd_frightened 1", "20 play snd_frightened 0"}},
        {"EnamoredSaysEnamoured", "rm_expressions_06", {{1, "release obj_exp_name_enamored"}}, 20,
         {"11 play snd_enamoured 1", "20 play snd_enamoured 0"}},
        {"ExpressionScreenEndStopsAll", "rm_expressions_16", {{21, "goto rm_Main_Menu"}}, 0,
         {"20 play snd_thoughtful 0", "21 stop_all", "21 stop_all"}},
        // Five senses
        {"NarrationSpeaksOnceAndStopsNothing", "rm_five_senses_main", {{40, "goto rm_Main_Menu"}}, 20,
         {"10 play snd_five_sense_organs 1"}},
        {"SenseIconReleaseClicksAndStopsNothing", "rm_five_senses_main", {{12, "release obj_senses_eyes_icon"}}, 5,
         {"10 play snd_five_sense_organs 1", "12 play snd_button 0"}},
        {"SensePageCardsSpeakAtTheirOwnDelayAndPriority", "rm_five_senses_ear",
         {{25, "press obj_senses_ear"}, {26, "release obj_senses_ear"}, {50, "press obj_senses_name_ears"},
          {50, "scale obj_senses_name_ears 1.3 1.3"}, {51, "release obj_senses_name_ears"},
          {51, "scale obj_senses_name_ears 1 1"}},
         12,
         {"20 play snd_ears_to_hear 0", "25 stop_all", "46 play snd_ears_to_hear 0", "50 stop_all",
          "61 play snd_ears_to_hear 1"}},
        {"SensePictureKeepsItsSize", "rm_five_senses_tongue",
         {{5, "press obj_senses_tongue"}, {5, "scale obj_senses_tongue 1 1"}, {6, "move 960 60"}, {7, "release 960 60"}},
         20, {"5 stop_all", "20 play snd_tongue_to_taste 0"}},
        {"SensePageEndStopsAll", "rm_five_senses_skin", {{22, "goto rm_Main_Menu"}}, 0,
         {"20 play snd_skin_to_feel 0", "22 stop_all", "22 stop_all"}},
        // Body parts
        {"BodyPartPictureSpeaksAt20AndTheScreenEndStopsAll", "rm_body_parts_internal_1",
         {{25, "goto rm_Main_Menu"}}, 0, {"20 play snd_brain 0", "25 stop_all", "25 stop_all"}},
        {"LegsCardSaysLeg", "rm_body_parts_external_7", {{1, "release obj_body_parts_name_legs"}}, 25,
         {"11 play snd_leg 1", "20 play snd_leg 0"}},
        {"AReleasePostponesTheKnee", "rm_body_parts_external_8", {{3, "release obj_body_parts_knees"}}, 25,
         {"23 play snd_knee 0"}},
        // Fruits and vegetables
        {"FruitNameCardIsSilentUntilReleased", "rm_gs_fruits_01",
         {{25, "press obj_fruits_name_banana"}, {26, "release obj_fruits_name_banana"}}, 12,
         {"20 play snd_banana 0", "25 stop_all", "36 play snd_banana 1"}},
        {"FruitPictureReleasedBeforeFrame20SpeaksOnceLater", "rm_gs_fruits_01", {{5, "release obj_fruits_banana"}}, 30,
         {"25 play snd_banana 0"}},
        {"PomogranateCardSaysPomegranate", "rm_gs_fruits_18", {{1, "release obj_fruits_name_pomogranate"}}, 20,
         {"11 play snd_pomegranate 1", "20 play snd_pomegranate 0"}},
        {"KeeraReleasedTwiceFiveFramesApartSaysCucumberOnce", "rm_gs_veg_11",
         {{30, "release obj_veg_keera"}, {35, "release obj_veg_keera"}}, 22,
         {"20 play snd_cucumber 0", "55 play snd_cucumber 0"}},
        {"VegetablePictureHeldSpeaksOnFrame20", "rm_gs_veg_01", {{10, "press obj_veg_beetroot"}}, 15,
         {"10 stop_all", "20 play snd_beetroot 0"}},
        {"PepperSaysCapsicum", "rm_gs_veg_05", {{1, "release obj_veg_names_caupsicum"}}, 20,
         {"11 play snd_capsicum 1", "20 play snd_capsicum 0"}},
        {"NameCardPressCutsThePictureOfItsScreen", "rm_gs_veg_20",
         {{21, "press obj_veg_names_mushroom"}, {22, "release obj_veg_names_mushroom"}}, 12,
         {"20 play snd_mushroom 0", "21 stop_all", "32 play snd_mushroom 1"}},
        // Animals
        {"TortoiseSaysTurtle", "rm_sea_12", {{1, "release obj_animal_names_tortoise"}}, 20,
         {"11 play snd_turtle 1", "20 play snd_turtle 0"}},
        {"GiraffeSaysGiraffee", "rm_wild_04", {{1, "release obj_animal_names_giraffe"}}, 20,
         {"11 play snd_giraffee 1", "20 play snd_giraffee 0"}},
        {"JellyfishSaysJellyfish", "rm_sea_06", {{1, "release obj_animal_names_jellyfish"}}, 20,
         {"11 play snd_Jellyfish 1", "20 play snd_Jellyfish 0"}},
        {"DogWithTheLivingThingsCard", "rm_pets_01", {{1, "release obj_ln_dog"}}, 20,
         {"11 play snd_dog 1", "20 play snd_dog 0"}},
        {"InsectPictureAndTheMusquitoCard", "rm_insects_08",
         {{1, "release obj_animal_names_musquito"}, {2, "release obj_mosquito"}}, 20,
         {"11 play snd_mosquito 1", "22 play snd_mosquito 0"}},
        {"AnimalScreenEndStopsAll", "rm_birds_05", {{21, "goto rm_Main_Menu"}}, 0,
         {"20 play snd_dove 0", "21 stop snd_dove", "21 stop_all"}},
        // Living and non-living things
        {"BallPictureBehavesLikeTheOthers", "rm_non_living_things_01",
         {{25, "press spr_non_living_ball"}, {25, "scale spr_non_living_ball 1 1"}, {26, "release spr_non_living_ball"}},
         22, {"20 play snd_ball 0", "25 stop_all", "46 play snd_ball 0"}},
        {"ButterflyCardUnderTheAnimalPicture", "rm_living_things_03", {{1, "release obj_ln_butterfly"}}, 20,
         {"11 play snd_butterfly 1", "20 play snd_butterfly 0"}},
        {"DolphinCardUnderTheAnimalPicture", "rm_living_things_04", {{2, "release obj_ln_dolphin"}}, 20,
         {"12 play snd_dolphin 1", "20 play snd_dolphin 0"}},
    };
    // The table is a local static, built on the first call and kept until the program ends, so the
    // reference stays valid for callers.
    return s;
}

// Holds no state. It sets Sequence as the parameter type and ties the test body to the
// instantiation below, which must both use this name.
class ScienceHeard : public ::testing::TestWithParam<Sequence> {};

// Two ways of silencing show up in the rows and must stay apart. My self and season cards stop
// their own sound by name, on a release and at the screen end, while a press on a vehicle, tip or
// expression card stops everything. Several cards on a screen can each add their own line at the
// end: leaving rm_seasons_04 gives stop snd_winter_season twice, and leaving
// rm_body_parts_internal_1 gives stop_all twice.
TEST_P(ScienceHeard, AsScripted) {
    const Sequence& s = GetParam();
    // Each row gets a new harness, so no sound, timer or trace line carries over and rows can run
    // alone or in any order. The content is shared between them, so rows can use only screens that
    // the app itself has.
    Harness h(content::app());
    // The trailing frames are what makes silence testable.
    // SeasonPicturePendingAtScreenEndNeverSpeaks releases in frame 20, which would speak in 30,
    // leaves in 25 and then runs 20 frames more; with 0 it would pass even if the speech came.
    // Rows that look only at the screen end can use 0, because its stops fall in the frame of the
    // goto.
    runSequence(h, s.screen, s.steps, s.after);
    // The whole list must match, so an extra sound fails just as a missing one does:
    // TipCardLeftBeforeFrame10IsSilent expects nothing but the stop_all of frame 9. Order within a
    // frame counts too, as in rm_birds_05, where the stop of snd_dove comes before the stop_all.
    // The priority can tell which card spoke: on rm_five_senses_ear the picture and the name card
    // play the same sound, the picture with 0 and the name card with 1.
    EXPECT_EQ(audioHeard(h), s.heard);
}

// GoogleTest builds each test's name from what this function returns, so a row's name must be
// unique and use only letters, digits and underscores. A space or a repeated name makes the
// registration fail.
INSTANTIATE_TEST_SUITE_P(AwarenessScienceScreens, ScienceHeard, ::testing::ValuesIn(sequences()),
                         [](const ::testing::TestParamInfo<Sequence>& p) { return p.param.name; });

// Our screens hold one self-speaking picture each; the types still let two
// on one screen start in the same frame, and the screen end stop them all.
TEST(ScienceHeardTogether, PicturesOnOneScreenSpeakInTheSameFrame) {
    // The order of kinds matters: it is the order of placement, and heard lists events that share
    // a frame in that same order.
    struct Case {
        const char* name;
        std::vector<std::string> kinds;
        std::vector<std::string> heard;
    };
    // Both cases speak in frame 20 and leave in 31 but end differently. Each expression card stops
    // all sounds, so stop_all appears twice although the first has already silenced both. Each
    // animal picture stops only its own sound, so the two stops carry different names.
    const std::vector<Case> cases = {
        {"expression cards", {"obj_exp_ailing", "obj_exp_angry"},
         {"20 play snd_ailing 0", "20 play snd_angry 0", "31 stop_all", "31 stop_all"}},
        {"animal pictures", {"obj_lion", "obj_tiger"},
         {"20 play snd_lion 0", "20 play snd_tiger 0", "31 stop snd_lion", "31 stop snd_tiger"}},
    };
    for (const auto& c : cases) {
        // A separate build, because a screen is added to it; added to the shared content, that
        // screen would reach other tests as well. It is declared before the harness and so
        // outlives it.
        Content app = content::build();
        ScreenDef two{"rm_two_together", {}};
        // Puts the first kind at x = 540 and the second at 540 + 840 = 1380, both at y = 420, so
        // the two cards have places of their own.
        for (size_t i = 0; i < c.kinds.size(); ++i) two.items.push_back({c.kinds[i], 540 + 840.0 * static_cast<double>(i), 420});
        // Comes after the loop, since two is moved from here, and before the harness is made from
        // app.
        app.screens.push_back(std::move(two));
        Harness h(app);
        // The screen is left 11 frames after both speeches start, and no frames follow, so the
        // list closes with the stops of the screen end.
        runSequence(h, "rm_two_together", {{31, "goto rm_Main_Menu"}}, 0);
        // A mismatch is reported with the case's name and the loop still goes on to the next case.
        EXPECT_EQ(audioHeard(h), c.heard) << c.name;
    }
}

}  // namespace
}  // namespace mc::test
