#include "content/content.h"

namespace mc::content {

// Lesson and worksheet screens that menu buttons open but that are not in
// the screen order yet. A button whose target is missing clicks, wiggles,
// logs one line and stays.
const std::vector<std::string>& notYetBuilt() {
    static const std::vector<std::string> names = {
        // English
        "rm_alphabet_quiz_1",
        // Rhymes and stories
        "rm_baa_baa", "rm_twinkle_twinkle", "rm_rhymes_abc", "rm_rhymes_finger_family", "rm_rhymes_jack_and_jill",
        "rm_TC_01", "rm_hare_tortoise_01", "rm_Ant_and_Grasshopper_1", "rm_elephant_and_friends_1",
        "rm_lion_and_mouse_1",
        // Maths
        "rm_shapes_01", "rm_numbers_00", "rm_big_small_01", "rm_tall_short_01", "rm_full_empty_01",
        "rm_same_different_01", "rm_heavy_light_01", "rm_more_less_01", "rm_num_00",
        "rm_count_object_01", "rm_num_quiz_1",
        // General awareness
        "rm_ga_colors_01",
        // General science
        "rmanimalquiz1", "rmgsfruitsquiz1", "rmgsvegquiz1", "rm_click_living",
        // Drawing pad
        "rm_c_animals_01",
    };
    return names;
}

}  // namespace mc::content
