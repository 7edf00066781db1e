#include "lessons/spelling/spelling.h"

#include "lessons/spelling/popin.h"

namespace mc {

void registerSpellingKinds(KindRegistry& reg) { registerPopInSequencers(reg); }

}  // namespace mc
