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
    std::string parent;                  // a parent kind whose family this kind joins, or ""
    std::string sprite;                  // sprite name; empty means the kind's own name
    int asset = -1;                      // asset number, where items are chosen by number
    const KindDef* parentDef = nullptr;  // resolved by KindRegistry::link()
};

class KindRegistry {
public:
    // Adds a kind. A second kind of a name already taken is refused: the
    // first stays, the name is kept in duplicates() and false is returned.
    bool add(KindDef def);
    // Names that were added more than once, in the order they were refused.
    const std::vector<std::string>& duplicates() const { return duplicates_; }
    const KindDef* find(std::string_view name) const;
    const KindDef* byAsset(int asset) const;
    // Resolves parent names; returns the names that could not be resolved.
    std::vector<std::string> link();
    const std::vector<std::unique_ptr<KindDef>>& all() const { return kinds_; }

private:
    std::vector<std::unique_ptr<KindDef>> kinds_;
    std::unordered_map<std::string, KindDef*> byName_;
    std::unordered_map<int, KindDef*> byAsset_;
    std::vector<std::string> duplicates_;
};

// Convenience for behaviour types whose members are rows of a table: binds
// each row's kind name to a factory that hands the row to the type. Items
// keep a reference to their row, so the factory holds its own copy: the
// table given may be a temporary.
template <class Type, class Row>
void addMembers(KindRegistry& reg, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        KindDef def;
        def.name = row.kind;
        def.make = [kept = std::make_shared<const Row>(row)] { return std::make_unique<Type>(*kept); };
        reg.add(std::move(def));
    }
}

}  // namespace mc::rt
