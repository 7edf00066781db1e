#include "content/builder.h"

namespace mc::content {

Section matchingWorksheets() { return {}; }

}  // namespace mc::content
