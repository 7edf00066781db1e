#include "content/content.h"

namespace mc::content {

// Lesson and worksheet screens that menu buttons open but that are not in
// the screen order yet. A button whose target is missing clicks, wiggles,
// logs one line and stays.
const std::vector<std::string>& notYetBuilt() {
    static const std::vector<std::string> names = {
        // English
        "rm_eng_shadow_match_01", "rm_capital_small_01", "rm_work_phonics_01",
        // Rhymes and stories
        "rm_baa_baa", "rm_twinkle_twinkle", "rm_rhymes_abc", "rm_rhymes_finger_family", "rm_rhymes_jack_and_jill",
        "rm_TC_01", "rm_hare_tortoise_01", "rm_Ant_and_Grasshopper_1", "rm_elephant_and_friends_1",
        "rm_lion_and_mouse_1",
        // Maths
        "rm_shapes_01", "rm_numbers_00", "rm_big_small_01", "rm_tall_short_01", "rm_full_empty_01",
        "rm_same_different_01", "rm_heavy_light_01", "rm_more_less_01", "rm_num_00",
        "rm_shapes_shadow_01", "rm_add_sub_01", "rm_add_sub_sbutraction_01",
        "rm_add_sub_G_L_01",
        // General awareness
        "rm_my_self_01", "rm_seasons_01", "rm_ga_colors_01", "rm_good_manners_01", "rm_good_habits_01",
        "rm_transport_air_01", "rm_transport_road_01", "rm_transport_water_01",
        // General science
        "rm_gs_fruits_01", "rm_gs_veg_01", "rm_five_senses_main", "rm_expressions_01", "rm_pets_01", "rm_sea_01",
        "rm_wild_01", "rm_birds_01", "rm_farm_01", "rm_insects_01", "rm_living_things_01",
        "rm_non_living_things_01", "rm_body_parts_internal_1", "rm_body_parts_external_1",
        // Drawing pad
        "rm_c_animals_01",
    };
    return names;
}

}  // namespace mc::content
