/*
 * Checks how long table rows live and which of two kinds with one name wins in a KindRegistry.
 * addMembers gets a temporary table, and the items that make builds hold only a reference to their
 * row, so the rows must outlive that table. A second add under a known name returns false, leaves
 * the first kind's sprite and asset lookup as they were, and is noted in duplicates().
 */
#include "runtime/kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/item.h"

namespace mc::test {
using namespace mc::rt;
namespace {

struct WordRow {
    std::string kind;
    std::string word;
};

// Keeps a reference to its row, as the behaviour types do.
class Speaks : public Item {
public:
    explicit Speaks(const WordRow& row) : row_(row) {}
    const WordRow& row_;
};

// Words of 40 letters are too long for the usual in-string buffer, so they sit in heap memory,
// which the x strings below can take over once it is freed.
std::vector<WordRow> rowsMadeOnTheFly() {
    return {{"obj_cat", std::string(40, 'c')}, {"obj_dog", std::string(40, 'd')}};
}

TEST(KindRegistry, MembersOfATemporaryTableKeepTheirRows) {
    KindRegistry reg;
    addMembers<Speaks>(reg, rowsMadeOnTheFly());
    // Memory the temporary rows used is taken by something else.
    std::vector<std::string> reuse(16, std::string(40, 'x'));
    for (const auto& [kind, letter] : {std::pair{"obj_cat", 'c'}, std::pair{"obj_dog", 'd'}}) {
        const KindDef* def = reg.find(kind);
        ASSERT_NE(def, nullptr) << kind;
        auto item = def->make();
        auto* speaks = dynamic_cast<Speaks*>(item.get());
        ASSERT_NE(speaks, nullptr);
        EXPECT_EQ(speaks->row_.kind, kind);
        EXPECT_EQ(speaks->row_.word, std::string(40, letter));
    }
}

TEST(KindRegistry, ASecondKindOfTheSameNameIsRefused) {
    KindRegistry reg;
    EXPECT_TRUE(reg.add({"obj_card", [] { return std::make_unique<Item>(); }, "", "spr_first", 1059}));
    EXPECT_FALSE(reg.add({"obj_card", [] { return std::make_unique<Item>(); }, "", "spr_second", 1060}));
    EXPECT_TRUE(reg.add({"obj_other", [] { return std::make_unique<Item>(); }}));

    const KindDef* kept = reg.find("obj_card");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->sprite, "spr_first");
    EXPECT_EQ(reg.byAsset(1059), kept);
    EXPECT_EQ(reg.byAsset(1060), nullptr);
    EXPECT_EQ(reg.all().size(), 2u);
    EXPECT_EQ(reg.duplicates(), std::vector<std::string>{"obj_card"});
}

}  // namespace
}  // namespace mc::test
