#include "content/content.h"

namespace mc::content {

// Lesson and worksheet screens that menu buttons open but that are not in
// the screen order yet. A button whose target is missing clicks, wiggles,
// logs one line and stays.
const std::vector<std::string>& notYetBuilt() {
    static const std::vector<std::string> names = {};
    return names;
}

}  // namespace mc::content
