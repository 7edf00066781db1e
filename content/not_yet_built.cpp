#include "content/content.h"

namespace mc::content {

// Lesson and worksheet screens that menu buttons open but that are not in
// the screen order yet. A button whose target is missing clicks, wiggles,
// logs one line and stays.
const std::vector<std::string>& notYetBuilt() {
    static const std::vector<std::string> names = {
        // English
        "rm_alphabet_quiz_1",
        // Maths
        "rm_count_object_01", "rm_num_quiz_1",
        // General science
        "rmanimalquiz1", "rmgsfruitsquiz1", "rmgsvegquiz1", "rm_click_living",
    };
    return names;
}

}  // namespace mc::content
