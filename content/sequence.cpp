#include "content/builder.h"

namespace mc::content {

Section sequenceWorksheets() { return {}; }

}  // namespace mc::content
