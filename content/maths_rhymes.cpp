#include "content/builder.h"

namespace mc::content {

Section mathsAndRhymeLessons() { return {}; }

}  // namespace mc::content
