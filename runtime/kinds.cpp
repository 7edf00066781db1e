/*
 * Keeps the item kinds and finds them by name or asset number. add() files a kind, and link() then
 * turns parent names into the pointers that Item::isKindOf follows. link() has to run after the
 * last add(), or a new kind's parent stays unresolved.
 */
#include "runtime/kinds.h"

namespace mc::rt {

bool KindRegistry::add(KindDef def) {
    if (byName_.count(def.name)) {
        duplicates_.push_back(std::move(def.name));
        return false;
    }
    kinds_.push_back(std::make_unique<KindDef>(std::move(def)));
    KindDef* k = kinds_.back().get();
    byName_[k->name] = k;
    if (k->asset >= 0) byAsset_[k->asset] = k;
    return true;
}

const KindDef* KindRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const KindDef* KindRegistry::byAsset(int asset) const {
    auto it = byAsset_.find(asset);
    return it == byAsset_.end() ? nullptr : it->second;
}

std::vector<std::string> KindRegistry::link() {
    std::vector<std::string> missing;
    for (auto& k : kinds_) {
        k->parentDef = nullptr;
        if (k->parent.empty()) continue;
        k->parentDef = find(k->parent);
        if (!k->parentDef) missing.push_back(k->name + " -> " + k->parent);
    }
    // A parent chain that loops would hang kind tests: cut it.
    for (auto& k : kinds_) {
        const KindDef* slow = k.get();
        const KindDef* fast = k.get();
        while (fast && fast->parentDef) {
            // slow moves one parent and fast two, so they can only meet inside a loop. With a -> b
            // -> a they meet at a on the second round; a loses its parent and b keeps a.
            slow = slow->parentDef;
            fast = fast->parentDef->parentDef;
            if (slow == fast) {
                missing.push_back(k->name + " has a parent loop");
                k->parentDef = nullptr;
                break;
            }
        }
    }
    return missing;
}

}  // namespace mc::rt
