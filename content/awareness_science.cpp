#include "content/builder.h"

namespace mc::content {

Section awarenessScienceLessons() { return {}; }

}  // namespace mc::content
