#include "content/builder.h"

namespace mc::content {

Section spellingLessons() { return {}; }

}  // namespace mc::content
