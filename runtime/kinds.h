// Item kinds: a name bound to a behaviour type and its member data.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mc::rt {

class Item;

struct KindDef {
    std::string name;
    std::function<std::unique_ptr<Item>()> make;
    std::string parent;   // a parent kind whose family this kind joins, or ""
    std::string sprite;   // sprite name; empty means the kind's own name
    int asset = -1;       // asset number, where items are chosen by number
    const KindDef* parentDef = nullptr;  // resolved by KindRegistry::link()
};

class KindRegistry {
public:
    // Adds or replaces a kind.
    void add(KindDef def);
    const KindDef* find(std::string_view name) const;
    const KindDef* byAsset(int asset) const;
    // Resolves parent names; returns the names that could not be resolved.
    std::vector<std::string> link();
    const std::vector<std::unique_ptr<KindDef>>& all() const { return kinds_; }

private:
    std::vector<std::unique_ptr<KindDef>> kinds_;
    std::unordered_map<std::string, KindDef*> byName_;
    std::unordered_map<int, KindDef*> byAsset_;
};

// Convenience for behaviour types whose members are rows of a table: binds
// each row's kind name to a factory that hands the row to the type.
template <class Type, class Row>
void addMembers(KindRegistry& reg, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        KindDef def;
        def.name = row.kind;
        def.make = [&row] { return std::make_unique<Type>(row); };
        reg.add(std::move(def));
    }
}

}  // namespace mc::rt
