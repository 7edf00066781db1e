// The title screen, the main menu and every section menu: which buttons
// stand on each, the button that leads up, and the words on the buttons.
#include <string_view>

#include "app/buttons.h"
#include "content/content.h"

namespace mc::content {

using namespace mc::app;

namespace {

struct MenuButton {
    const char* kind;
    const char* label;
};

struct Menu {
    const char* screen;
    const char* up;  // the home or back button at the top left, or nullptr
    std::vector<MenuButton> buttons;
    const char* next = nullptr;      // a paging button at the bottom right, or nullptr
    const char* previous = nullptr;  // a paging button at the bottom left, or nullptr
    bool withLessons = false;        // placed in screen order by its lesson section
};

// The main menu's buttons for grown-ups (rate, share, close): small, quiet
// and in a row at the top right, the lessons moved down to leave a clear band.
constexpr std::string_view kGrownUpsMenu = "rm_Main_Menu";
const std::vector<MenuButton>& grownUps() {
    static const std::vector<MenuButton> b = {
        {"obj_rating_button", "Rate"}, {"obj_share_button", "Share"}, {"obj_close_button", "Close"}};
    return b;
}

constexpr double kGrownUpSize = 160;   // the least a finger needs
constexpr double kGrownUpPitch = 200;  // centre to centre along the row
constexpr double kClearBand = 60;      // how far the lessons move down

const std::vector<Menu>& menus() {
    static const std::vector<Menu> m = {
        {"rm_Main_Menu",
         nullptr,
         {{"obj_english", "English"},
          {"obj_maths_button", "Maths"},
          {"obj_general_awareness", "Awareness"},
          {"obj_general_science", "Science"},
          {"obj_rhymes_and_stories", "Rhymes and stories"},
          {"obj_coloring", "Colouring"}}},
        // English
        {"rm_English_Menu",
         "obj_back_menu",
         {{"obj_pre_writing_skills", "Lines"},
          {"obj_alphabet", "Alphabet"},
          {"obj_action_words", "Action words"},
          {"obj_articles", "a an the"},
          {"obj_oposites", "Opposites"},
          {"obj_spellings_btn", "Spellings"},
          {"obj_sight_words_btn", "Sight words"},
          {"obj_rhyming_words_btn", "Rhyming words"},
          {"obj_eng_worksheets", "Worksheets"}}},
        // The alphabet menu pages on to the vowels and consonants menu, no
        // button of which opens it; the articles menu follows the articles
        // introduction, which pages into it.
        {"rm_alphabet_menu",
         "obj_english_home_button",
         {{"obj_abc_btn", "ABC"}, {"obj_phonics_btn", "Phonics"}, {"obj_alphabet_tracing_btn", "Tracing"}},
         "obj_eng_next_button"},
        {"rm_vc_menu",
         "obj_english_home_button",
         {{"obj_vc_vowels_btn", "Vowels"}, {"obj_vc_consonents_btn", "Consonants"}},
         nullptr,
         "obj_eng_previous_button"},
        {"rm_articles_menu",
         "obj_english_home_button",
         {{"obj_articles_a_button", "a"}, {"obj_articles_an_button", "an"}, {"obj_articles_the_button", "the"}},
         nullptr,
         "obj_eng_previous_button",
         true},
        {"rm_spellings_menu",
         "obj_english_home_button",
         {{"obj_3_letters_btn", "3 letters"}, {"obj_4_letters_btn", "4 letters"}}},
        {"rm_eng_work_menu",
         "obj_english_home_button",
         {{"obj_work_alpha_shadow", "Letter shadows"},
          {"obj_work_alpha_capital_small", "A and a"},
          {"obj_work_alpha_phonics", "Phonics"},
          {"obj_work_alpha_sequence", "ABC order"},
          {"obj_work_alpha_quiz", "Letter quiz"}}},
        // Rhymes and stories
        {"rm_rs_menu", "obj_back_menu", {{"obj_rs_rhymes_buttons", "Rhymes"}, {"obj_rs_stories_buttons", "Stories"}}},
        {"rm_rs_rhymes",
         "obj_back_rs_btn",
         {{"obj_rs_baa_baa_black_sheep", "Baa baa black sheep"},
          {"obj_rs_twinkle_twinkle", "Twinkle twinkle"},
          {"obj_rs_abcd", "ABC song"},
          {"obj_rs_finger_family", "Finger family"},
          {"obj_rs_jack_and_jill", "Jack and Jill"}}},
        {"rm_rs_stories",
         "obj_back_rs_btn",
         {{"obj_rs_thirsty_crow", "Thirsty crow"},
          {"obj_rs_hare_and_the_tortoise", "Hare and tortoise"},
          {"obj_rs_ant_and_grasshopper", "Ant and grasshopper"},
          {"obj_rs_elephant_and_friends", "Elephant and friends"},
          {"obj_rs_lion_and_mouse", "Lion and mouse"}}},
        // Maths
        {"rm_maths_menu",
         "obj_back_menu",
         {{"obj_pre_math_concepts_btn", "Big and small"},
          {"obj_numbers_btn", "Numbers"},
          {"obj_shapes_btn", "Shapes"},
          {"obj_addition_subtraction_btn", "+ and -"},
          {"obj_maths_worksheets", "Worksheets"}}},
        {"spr_MATH_CONCEPTS_MENU",
         "obj_maths_home_button",
         {{"obj_big_small_btn", "Big small"},
          {"obj_tall_short", "Tall short"},
          {"obj_full_empty_btn", "Full empty"},
          {"obj_same_different_btn", "Same different"},
          {"obj_heavy_light_btn", "Heavy light"},
          {"obj_more_less_btn", "More less"}}},
        {"rm_numbers_menu",
         "obj_maths_home_button",
         {{"obj_123", "1 2 3"}, {"obj_number_spellings", "one two three"}, {"obj_numbers_tracing_btn", "Tracing"}}},
        {"spr_add_sub_menu",
         "obj_maths_home_button",
         {{"obj_addition_btn", "+"}, {"obj_less_grater_btn", "< >"}, {"obj_subtraction_btn", "-"}}},
        {"rm_maths_worksheets_menu",
         "obj_maths_home_button",
         {{"obj_maths_work_add_sub", "+ and -"},
          {"obj_maths_work_count", "Count"},
          {"obj_maths_work_sequence", "What comes next"},
          {"obj_maths_work_shapes_shadow", "Shape shadows"},
          {"obj_maths_num_shadow_match", "Number shadows"},
          {"obj_maths_num_quiz", "Number quiz"}}},
        {"rm_maths_add_sub_menu",
         "obj_maths_worksheets_menu",
         {{"obj_maths_work_plus", "+"}, {"obj_maths_work_munus", "-"}, {"obj_maths_work_equal", "< = >"}}},
        // General awareness
        {"rm_general_awareness_menu",
         "obj_back_menu",
         {{"obj_ga_my_self", "My self"},
          {"obj_ga_seasons", "Seasons"},
          {"obj_ga_transport", "Transport"},
          {"obj_ga_colors", "Colours"},
          {"obj_ga_good_manners", "Good manners"},
          {"obj_ga_good_habits", "Good habits"}}},
        {"rm_transport_menu",
         "obj_GA_home_button",
         {{"obj_ga_air", "Air"}, {"obj_ga_road", "Road"}, {"obj_ga_water", "Water"}}},
        // General science
        {"rm_gs_menu",
         "obj_back_menu",
         {{"obj_gs_animals_btn", "Animals"},
          {"obj_gs_fruits_btn", "Fruits"},
          {"obj_gs_living_non_living_btn", "Living things"},
          {"obj_gs_vegetables_btn", "Vegetables"},
          {"obj_gs_5_senses", "Five senses"},
          {"obj_gs_body_parts", "Body parts"},
          {"obj_gs_expressions", "Feelings"},
          {"obj_gs_worksheets", "Worksheets"}}},
        {"rm_animals_menu",
         "obj_GS_home_button",
         {{"obj_gs_pets_btn", "Pets"},
          {"obj_gs_sea_btn", "Sea animals"},
          {"obj_gs_wild_btn", "Wild animals"},
          {"obj_gs_birds_btn", "Birds"},
          {"obj_gs_farm_btn", "Farm animals"},
          {"obj_gs_insects_btn", "Insects"}}},
        {"rm_LN_THINGS_menu",
         "obj_GS_home_button",
         {{"obj_gs_living_btn", "Living"}, {"obj_gs_non_living_btn", "Non-living"}}},
        {"rm_body_parts_menu",
         "obj_GS_home_button",
         {{"obj_gs_internal_btn", "Inside"}, {"obj_gs_external_btn", "Outside"}}},
        {"rm_gs_worksheets_menu",
         "obj_GS_home_button",
         {{"obj_gs_worksheet_animals_btn", "Animal quiz"},
          {"obj_gs_worksheet_fruits_btn", "Fruit quiz"},
          {"obj_gs_worksheet_vegetables_btn", "Vegetable quiz"},
          {"obj_gs_worksheet_living_non_living_btn", "Living or not"}}},
    };
    return m;
}

// Home, back and paging buttons: the sprites every section shares.
const std::vector<std::pair<const char*, const char*>>& smallButtons() {
    static const std::vector<std::pair<const char*, const char*>> b = {
        {"obj_back_menu", "Back"},
        {"obj_back_articles", "Back"},
        {"obj_back_v_and_c", "Back"},
        {"obj_english_home_button", "Home"},
        {"obj_maths_home_button", "Home"},
        {"obj_coloring_home_button", "Home"},
        {"obj_alphabet_home_button", "Home"},
        {"obj_vowels_home_button", "Home"},
        {"obj_articles_home_button", "Home"},
        {"obj_pre_maths_home_button", "Home"},
        {"obj_numbers_menu_button", "Home"},
        {"obj_add_sub_home_button", "Home"},
        {"obj_GA_home_button", "Home"},
        {"obj_transport_home_button", "Home"},
        {"obj_GS_home_button", "Home"},
        {"obj_animals_home_button", "Home"},
        {"obj_LN_Things_button", "Home"},
        {"obj_rhymes_button", "Home"},
        {"obj_stories_button", "Home"},
        {"obj_eng_work_menu", "Home"},
        {"obj_spellings_menu", "Home"},
        {"obj_maths_worksheets_menu", "Home"},
        {"obj_work_maths_add_sub_menu", "Home"},
        {"obj_work_body_parts_menu", "Home"},
        {"obj_gs_worksheet_menu", "Home"},
        {"obj_back_rs_btn", "Back"},
        {"obj_back_rhymes_btn", "Back"},
        {"obj_back_stories_btn", "Back"},
        {"obj_next_button", "Next"},
        {"obj_previous_button", "Back"},
        {"obj_eng_next_button", "Next"},
        {"obj_eng_previous_button", "Back"},
        {"obj_phonics_next_button", "Next"},
        {"obj_phonics_previous_button", "Back"},
    };
    return b;
}

// Ads: one a screen at most, and only on menus, never at start-up. The
// interstitial comes at a section menu, a break between two activities. The
// banner stays up until hidden, so it stands on the one menu whose every way
// out leads to a menu that hides it: it is never up in a lesson.
const std::vector<std::pair<const char*, const char*>>& adTriggerPlacements() {
    static const std::vector<std::pair<const char*, const char*>> a = {
        {"rm_English_Menu", "obj_show_int_ad"},
        {"rm_maths_menu", "obj_show_int_ad"},
        {"rm_general_awareness_menu", "obj_show_int_ad"},
        {"rm_gs_menu", "obj_show_int_ad"},
        {"rm_rs_menu", "obj_load_banner"},
        {"rm_rs_rhymes", "obj_hide_banner"},
        {"rm_rs_stories", "obj_hide_banner"},
        {"rm_Main_Menu", "obj_hide_banner"},
    };
    return a;
}
// Never drawn or touched: an empty box, which nothing hits.
const char* const kAdKinds[] = {"Obj_AdMob", "obj_show_int_ad", "obj_load_banner", "obj_hide_banner"};

ScreenDef build(const Menu& m) {
    std::vector<std::string> kinds;
    for (const auto& b : m.buttons) kinds.emplace_back(b.kind);
    ScreenDef screen{m.screen, grid(kinds, 360, 330)};
    if (m.screen == kGrownUpsMenu) {
        for (auto& p : screen.items) p.y += kClearBand;
        const auto& g = grownUps();
        for (size_t i = 0; i < g.size(); ++i)
            screen.items.push_back({g[i].kind, kNextX - kGrownUpPitch * static_cast<double>(g.size() - 1 - i), kHomeY});
    }
    if (m.up) screen.items.push_back({m.up, kHomeX, kHomeY});
    if (m.next) screen.items.push_back({m.next, kNextX, kNextY});
    if (m.previous) screen.items.push_back({m.previous, kPreviousX, kPreviousY});
    for (const auto& [at, trigger] : adTriggerPlacements())
        if (std::string_view(at) == m.screen) screen.items.push_back({trigger, 0, 0});
    return screen;
}

}  // namespace

ScreenDef menuScreen(std::string_view name) {
    for (const Menu& m : menus())
        if (name == m.screen) return build(m);
    return {std::string(name), {}};
}

Section titleAndMenus() {
    Section s;
    // The title: its timer item shows the title picture; the pad settings
    // are cleared and the ad set-up starts here, and the ad set-up outlives it.
    s.screens.push_back({"rm_title",
                         {{"obj_title_next_room", World::kWidth / 2, World::kHeight / 2},
                          {"obj_settings", 0, 0},
                          {"Obj_AdMob", 0, 0}}});
    s.sprites.push_back(centred("obj_title_next_room", World::kWidth, World::kHeight, "Mirtle Cove"));
    for (const char* k : kAdKinds) s.sprites.push_back(centred(k, 0, 0, ""));

    for (const Menu& m : menus()) {
        for (const auto& b : m.buttons) s.sprites.push_back(centred(b.kind, 320, 280, b.label));
        if (!m.withLessons) s.screens.push_back(build(m));
    }
    for (const auto& b : grownUps()) s.sprites.push_back(centred(b.kind, kGrownUpSize, kGrownUpSize, b.label));
    for (const auto& [kind, label] : smallButtons()) {
        s.sprites.push_back(centred(kind, 160, 160, label));
        // A letter step shows the letter it leads to: a picture a letter.
        for (const ButtonRow& b : homeBackPagingButtons())
            if (b.kind == kind && b.type == &PhonicsLetterStepButton) s.sprites.back().subimages = kLetterStepPictures;
    }
    s.sounds.push_back({"snd_button", "a short soft click", SoundKind::Effect});
    return s;
}

}  // namespace mc::content
