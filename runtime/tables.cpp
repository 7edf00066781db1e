#include "runtime/tables.h"

namespace mc::rt {

int SoundDef::estimatedFrames() const {
    switch (kind) {
        case SoundKind::Effect: return 30;
        case SoundKind::Song: return 60 * 30;
        case SoundKind::Speech: break;
    }
    // A slow, clear voice: about 12 characters a second, plus a short tail.
    return 20 + static_cast<int>(words.size()) * 5;
}

const SoundDef* SoundTable::byAsset(int asset) const {
    if (asset < 0) return nullptr;
    for (const auto& s : rows())
        if (s.asset == asset) return &s;
    return nullptr;
}

}  // namespace mc::rt
