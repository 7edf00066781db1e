#include "content/builder.h"

namespace mc::content {

Section quizWorksheets() { return {}; }

}  // namespace mc::content
