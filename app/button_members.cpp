// Every navigation button of the app: kind, type and target. Data only.
#include "app/buttons.h"

namespace mc::app {

// The first call builds the vector and later calls return that same one by reference.
// registerAppKinds passes the rows to registerButtons, and allButtons hands out pointers to them.
// Colouring has no menu screen in these tables: obj_coloring opens rm_c_animals_01 directly, and
// obj_coloring_home_button leads back to rm_Main_Menu.
const std::vector<ButtonRow>& mainMenuButtons() {
    // Static storage keeps the row addresses from allButtons valid after this function returns,
    // and const rules out an insertion that could move the rows. With a plain local vector those
    // pointers would dangle.
    static const std::vector<ButtonRow> rows = {
        {"obj_english", &WiggleButton, "rm_English_Menu"},
        {"obj_maths_button", &WiggleButton, "rm_maths_menu"},
        {"obj_general_awareness", &WiggleButton, "rm_general_awareness_menu"},
        {"obj_general_science", &WiggleButton, "rm_gs_menu"},
        {"obj_rhymes_and_stories", &WiggleButton, "rm_rs_menu"},
        {"obj_coloring", &WiggleButton, "rm_c_animals_01"},
        {"obj_rating_button", &RateButton, ""},
        {"obj_share_button", &ShareButton, ""},
        {"obj_close_button", &QuitButton, ""},
    };
    return rows;
}

// Rows are filled by position, so a later field can't be given without the ones before it. The
// plain paging rows stop after the target and take the defaults, while the two obj_eng_ paging
// rows give -10.0 in the fourth place. The phonics rows need the fifth, so {} holds the fourth
// place and +1 or -1 lands behind it. Without the {} the step would go into the fourth field.
const std::vector<ButtonRow>& homeBackPagingButtons() {
    // A target is used as written, whatever its prefix: spr_MATH_CONCEPTS_MENU and
    // spr_add_sub_menu stand where other rows have an rm_ name. mathsMenuButtons gives the same
    // two targets, so a rename in one table alone would split the way in from the way back.
    static const std::vector<ButtonRow> rows = {
        // back buttons
        {"obj_back_menu", &WiggleButton, "rm_Main_Menu"},
        {"obj_back_articles", &WiggleButton, "rm_articles_menu"},
        {"obj_back_v_and_c", &WiggleButton, "rm_vc_menu"},
        // home buttons
        {"obj_english_home_button", &HomeButton, "rm_English_Menu"},
        {"obj_maths_home_button", &HomeButton, "rm_maths_menu"},
        {"obj_coloring_home_button", &HomeButton, "rm_Main_Menu"},
        {"obj_alphabet_home_button", &HomeButton, "rm_alphabet_menu"},
        {"obj_vowels_home_button", &HomeButton, "rm_vc_menu"},
        {"obj_articles_home_button", &HomeButton, "rm_articles_menu"},
        {"obj_pre_maths_home_button", &HomeButton, "spr_MATH_CONCEPTS_MENU"},
        {"obj_numbers_menu_button", &HomeButton, "rm_numbers_menu"},
        {"obj_add_sub_home_button", &HomeButton, "spr_add_sub_menu"},
        {"obj_GA_home_button", &HomeButton, "rm_general_awareness_menu"},
        {"obj_transport_home_button", &HomeButton, "rm_transport_menu"},
        {"obj_GS_home_button", &HomeButton, "rm_gs_menu"},
        {"obj_animals_home_button", &HomeButton, "rm_animals_menu"},
        {"obj_LN_Things_button", &HomeButton, "rm_LN_THINGS_menu"},
        {"obj_rhymes_button", &HomeButton, "rm_rs_rhymes"},
        {"obj_stories_button", &HomeButton, "rm_rs_stories"},
        {"obj_eng_work_menu", &HomeButton, "rm_eng_work_menu"},
        {"obj_spellings_menu", &HomeButton, "rm_spellings_menu"},
        {"obj_maths_worksheets_menu", &HomeButton, "rm_maths_worksheets_menu"},
        {"obj_work_maths_add_sub_menu", &HomeButton, "rm_maths_add_sub_menu"},
        {"obj_work_body_parts_menu", &HomeButton, "rm_body_parts_menu"},
        {"obj_gs_worksheet_menu", &HomeButton, "rm_gs_worksheets_menu"},
        // paging
        {"obj_next_button", &NextRoomButton, ""},
        {"obj_previous_button", &PreviousRoomButton, ""},
        {"obj_eng_next_button", &NextRoomButton, "", -10.0},
        {"obj_eng_previous_button", &PreviousRoomButton, "", -10.0},
        // letter steps through the phonics lesson
        {"obj_phonics_next_button", &PhonicsLetterStepButton, "", {}, +1},
        {"obj_phonics_previous_button", &PhonicsLetterStepButton, "", {}, -1},
    };
    return rows;
}

// A row says where a button leads, not where it stands: screens list their placed items
// separately, by kind. A new row therefore registers a kind but puts no button on a screen by
// itself. A renamed kind has to be renamed in those items too.
const std::vector<ButtonRow>& englishMenuButtons() {
    // The way into a topic and the way back can differ. obj_articles opens rm_articles_intro, but
    // obj_back_articles and obj_articles_home_button both lead to rm_articles_menu, so going back
    // skips the intro.
    static const std::vector<ButtonRow> rows = {
        {"obj_pre_writing_skills", &WiggleButton, "rm_standing_line"},
        {"obj_alphabet", &WiggleButton, "rm_alphabet_menu"},
        {"obj_action_words", &WiggleButton, "rm_action_words_01"},
        {"obj_articles", &WiggleButton, "rm_articles_intro"},
        {"obj_oposites", &WiggleButton, "rm_opposites_01"},
        {"obj_eng_worksheets", &WiggleButton, "rm_eng_work_menu"},
        {"obj_spellings_btn", &WiggleButton, "rm_spellings_menu"},
        {"obj_sight_words_btn", &WiggleButton, "rm_sight_words"},
        {"obj_rhyming_words_btn", &WiggleButton, "rm_rhyming_words_1"},
        {"obj_abc_btn", &WiggleButton, "rm_abc_01"},
        {"obj_phonics_btn", &WiggleButton, "rm_phonics_a_1"},
        {"obj_alphabet_tracing_btn", &WiggleButton, "rm_alphabet_a"},
        {"obj_articles_a_button", &WiggleButton, "rm_ARTICLES_A_01"},
        {"obj_articles_an_button", &WiggleButton, "rm_ARTICLES_AN_01"},
        {"obj_articles_the_button", &WiggleButton, "rm_ARTICLES_THE_01"},
        {"obj_vc_vowels_btn", &WiggleButton, "rm_vowels"},
        {"obj_vc_consonents_btn", &WiggleButton, "rm_consonants"},
        {"obj_3_letters_btn", &WiggleButton, "rm_3_words_spellings_01"},
        {"obj_4_letters_btn", &WiggleButton, "rm_4_words_spellings_1"},
        {"obj_work_alpha_shadow", &WiggleButton, "rm_eng_shadow_match_01"},
        {"obj_work_alpha_capital_small", &WiggleButton, "rm_capital_small_01"},
        {"obj_work_alpha_phonics", &WiggleButton, "rm_work_phonics_01"},
        {"obj_work_alpha_sequence", &WiggleButton, "rm_alphabet_sequence_01"},
        {"obj_work_alpha_quiz", &WiggleButton, "rm_alphabet_quiz_1"},
    };
    return rows;
}

// The type belongs to the kind, not to the target. rm_rs_rhymes is reached by
// obj_rs_rhymes_buttons as a WiggleButton, by obj_rhymes_button as a HomeButton and by
// obj_back_rhymes_btn as a SilentWiggleButton. A change of type in one row leaves the other two
// ways in as they are.
const std::vector<ButtonRow>& rhymesMenuButtons() {
    // The three back rows at the end step up to different levels: obj_back_rhymes_btn and
    // obj_back_stories_btn return to a list, obj_back_rs_btn to rm_rs_menu above both.
    static const std::vector<ButtonRow> rows = {
        {"obj_rs_rhymes_buttons", &WiggleButton, "rm_rs_rhymes"},
        {"obj_rs_stories_buttons", &WiggleButton, "rm_rs_stories"},
        {"obj_rs_baa_baa_black_sheep", &WiggleButton, "rm_baa_baa"},
        {"obj_rs_twinkle_twinkle", &WiggleButton, "rm_twinkle_twinkle"},
        {"obj_rs_abcd", &WiggleButton, "rm_rhymes_abc"},
        {"obj_rs_finger_family", &WiggleButton, "rm_rhymes_finger_family"},
        {"obj_rs_jack_and_jill", &WiggleButton, "rm_rhymes_jack_and_jill"},
        {"obj_rs_thirsty_crow", &WiggleButton, "rm_TC_01"},
        {"obj_rs_hare_and_the_tortoise", &WiggleButton, "rm_hare_tortoise_01"},
        {"obj_rs_ant_and_grasshopper", &WiggleButton, "rm_Ant_and_Grasshopper_1"},
        {"obj_rs_elephant_and_friends", &WiggleButton, "rm_elephant_and_friends_1"},
        {"obj_rs_lion_and_mouse", &WiggleButton, "rm_lion_and_mouse_1"},
        {"obj_back_rs_btn", &SilentWiggleButton, "rm_rs_menu"},
        {"obj_back_rhymes_btn", &SilentWiggleButton, "rm_rs_rhymes"},
        {"obj_back_stories_btn", &SilentWiggleButton, "rm_rs_stories"},
    };
    return rows;
}

// Some targets look alike but are separate screens, so copy them with care:
// obj_numbers_tracing_btn opens rm_numbers_00, while obj_123 opens rm_num_00. In the same way
// obj_addition_subtraction_btn opens a menu and obj_addition_btn goes to rm_addition_01.
const std::vector<ButtonRow>& mathsMenuButtons() {
    static const std::vector<ButtonRow> rows = {
        {"obj_pre_math_concepts_btn", &WiggleButton, "spr_MATH_CONCEPTS_MENU"},
        {"obj_numbers_btn", &WiggleButton, "rm_numbers_menu"},
        {"obj_shapes_btn", &WiggleButton, "rm_shapes_01"},
        {"obj_addition_subtraction_btn", &WiggleButton, "spr_add_sub_menu"},
        {"obj_numbers_tracing_btn", &WiggleButton, "rm_numbers_00"},
        {"obj_maths_worksheets", &WiggleButton, "rm_maths_worksheets_menu"},
        {"obj_big_small_btn", &WiggleButton, "rm_big_small_01"},
        {"obj_tall_short", &WiggleButton, "rm_tall_short_01"},
        {"obj_full_empty_btn", &WiggleButton, "rm_full_empty_01"},
        {"obj_same_different_btn", &WiggleButton, "rm_same_different_01"},
        {"obj_heavy_light_btn", &WiggleButton, "rm_heavy_light_01"},
        {"obj_more_less_btn", &WiggleButton, "rm_more_less_01"},
        {"obj_123", &WiggleButton, "rm_num_00"},
        {"obj_number_spellings", &WiggleButton, "rm_num_spellings_01"},
        {"obj_addition_btn", &WiggleButton, "rm_addition_01"},
        {"obj_less_grater_btn", &WiggleButton, "rm_less_grater_01"},
        {"obj_subtraction_btn", &WiggleButton, "rm_subtraction_01"},
    };
    return rows;
}

// Targets are plain text, so the compiler can't catch a misspelt one. They follow no single
// pattern either: rmsequence1 and rmnumshadow1 have no underscores, rm_num_quiz_1 does. Take the
// name from the screen itself rather than build it by rule.
const std::vector<ButtonRow>& mathsWorksheetsMenuButtons() {
    // obj_maths_work_add_sub shares its target with obj_work_maths_add_sub_menu, the home button
    // in homeBackPagingButtons. Its plus, minus and equal rows open rm_add_sub_ screens, not the
    // rm_addition_01 and rm_subtraction_01 of mathsMenuButtons.
    static const std::vector<ButtonRow> rows = {
        {"obj_maths_work_add_sub", &WiggleButton, "rm_maths_add_sub_menu"},
        {"obj_maths_work_count", &WiggleButton, "rm_count_object_01"},
        {"obj_maths_work_sequence", &WiggleButton, "rmsequence1"},
        {"obj_maths_work_shapes_shadow", &WiggleButton, "rm_shapes_shadow_01"},
        {"obj_maths_num_shadow_match", &WiggleButton, "rmnumshadow1"},
        {"obj_maths_num_quiz", &WiggleButton, "rm_num_quiz_1"},
        {"obj_maths_work_plus", &WiggleButton, "rm_add_sub_01"},
        {"obj_maths_work_munus", &WiggleButton, "rm_add_sub_sbutraction_01"},
        {"obj_maths_work_equal", &WiggleButton, "rm_add_sub_G_L_01"},
    };
    return rows;
}

// Transport takes two steps where the other topics take one: obj_ga_transport opens
// rm_transport_menu, and the air, road and water rows then open the first screen of each group.
// obj_transport_home_button leads back to that menu.
const std::vector<ButtonRow>& awarenessMenuButtons() {
    // Each row points at a shared type object instead of holding a copy, so editing WiggleButton
    // changes its buttons in all the tables at once. For one button to differ, its row needs
    // another type.
    static const std::vector<ButtonRow> rows = {
        {"obj_ga_my_self", &WiggleButton, "rm_my_self_01"},
        {"obj_ga_seasons", &WiggleButton, "rm_seasons_01"},
        {"obj_ga_transport", &WiggleButton, "rm_transport_menu"},
        {"obj_ga_colors", &WiggleButton, "rm_ga_colors_01"},
        {"obj_ga_good_manners", &WiggleButton, "rm_good_manners_01"},
        {"obj_ga_good_habits", &WiggleButton, "rm_good_habits_01"},
        {"obj_ga_air", &WiggleButton, "rm_transport_air_01"},
        {"obj_ga_road", &WiggleButton, "rm_transport_road_01"},
        {"obj_ga_water", &WiggleButton, "rm_transport_water_01"},
    };
    return rows;
}

// A subject can have both a lesson and a worksheet, under separate kinds: obj_gs_fruits_btn opens
// rm_gs_fruits_01, and obj_gs_worksheet_fruits_btn opens rmgsfruitsquiz1. Animals have a menu
// between, with pets, sea, wild, birds, farm and insects as rows of their own.
const std::vector<ButtonRow>& scienceMenuButtons() {
    static const std::vector<ButtonRow> rows = {
        {"obj_gs_animals_btn", &WiggleButton, "rm_animals_menu"},
        {"obj_gs_fruits_btn", &WiggleButton, "rm_gs_fruits_01"},
        {"obj_gs_living_non_living_btn", &WiggleButton, "rm_LN_THINGS_menu"},
        {"obj_gs_vegetables_btn", &WiggleButton, "rm_gs_veg_01"},
        {"obj_gs_5_senses", &WiggleButton, "rm_five_senses_main"},
        {"obj_gs_body_parts", &WiggleButton, "rm_body_parts_menu"},
        {"obj_gs_expressions", &WiggleButton, "rm_expressions_01"},
        {"obj_gs_worksheets", &WiggleButton, "rm_gs_worksheets_menu"},
        {"obj_gs_pets_btn", &WiggleButton, "rm_pets_01"},
        {"obj_gs_sea_btn", &WiggleButton, "rm_sea_01"},
        {"obj_gs_wild_btn", &WiggleButton, "rm_wild_01"},
        {"obj_gs_birds_btn", &WiggleButton, "rm_birds_01"},
        {"obj_gs_farm_btn", &WiggleButton, "rm_farm_01"},
        {"obj_gs_insects_btn", &WiggleButton, "rm_insects_01"},
        {"obj_gs_living_btn", &WiggleButton, "rm_living_things_01"},
        {"obj_gs_non_living_btn", &WiggleButton, "rm_non_living_things_01"},
        {"obj_gs_internal_btn", &WiggleButton, "rm_body_parts_internal_1"},
        {"obj_gs_external_btn", &WiggleButton, "rm_body_parts_external_1"},
        {"obj_gs_worksheet_animals_btn", &WiggleButton, "rmanimalquiz1"},
        {"obj_gs_worksheet_fruits_btn", &WiggleButton, "rmgsfruitsquiz1"},
        {"obj_gs_worksheet_vegetables_btn", &WiggleButton, "rmgsvegquiz1"},
        {"obj_gs_worksheet_living_non_living_btn", &WiggleButton, "rm_click_living"},
    };
    return rows;
}

}  // namespace mc::app
