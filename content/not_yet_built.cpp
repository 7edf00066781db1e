#include "content/content.h"

namespace mc::content {

// Lesson and worksheet screens that menu buttons open but that are not in
// the screen order yet. A button whose target is missing clicks, wiggles,
// logs one line and stays.
const std::vector<std::string>& notYetBuilt() {
    static const std::vector<std::string> names = {
        // General awareness
        "rm_my_self_01", "rm_seasons_01", "rm_good_manners_01", "rm_good_habits_01",
        "rm_transport_air_01", "rm_transport_road_01", "rm_transport_water_01",
        // General science
        "rm_gs_fruits_01", "rm_gs_veg_01", "rm_five_senses_main", "rm_expressions_01", "rm_pets_01", "rm_sea_01",
        "rm_wild_01", "rm_birds_01", "rm_farm_01", "rm_insects_01", "rm_living_things_01",
        "rm_non_living_things_01", "rm_body_parts_internal_1", "rm_body_parts_external_1",
    };
    return names;
}

}  // namespace mc::content
