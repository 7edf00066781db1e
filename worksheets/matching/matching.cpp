#include "worksheets/matching/matching.h"

#include "worksheets/matching/advance.h"

namespace mc {

void registerMatchingKinds(KindRegistry& reg) { registerWorksheetAdvances(reg); }

}  // namespace mc
