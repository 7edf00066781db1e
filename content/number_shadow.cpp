#include "content/builder.h"

namespace mc::content {

Section numberShadowWorksheets() { return {}; }

}  // namespace mc::content
