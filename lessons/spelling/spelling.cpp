#include "lessons/spelling/spelling.h"

namespace mc {

void registerSpellingKinds(KindRegistry& /*reg*/) {}

}  // namespace mc
