// A release anywhere goes to every item in turn while handlers remove items,
// remove whole kinds and create many more (a match does all three).
#include <gtest/gtest.h>

#include <map>

#include "tests/support/harness.h"

namespace mc::test {
namespace {

std::map<int64_t, int>& heard() {
    static std::map<int64_t, int> h;
    return h;
}

class Listener : public Item {
public:
    void onGlobalRelease() override { ++heard()[id()]; }
};

// Removes itself, the victim after it and every item of a kind, then makes
// enough new items to move the item list, and goes on to its handler's end.
class Wrecker : public Item {
public:
    void onGlobalRelease() override {
        ++heard()[id()];
        World& w = world();
        w.destroy(*this);
        w.destroy(*w.first("victim"));
        w.destroyKind("crowd");
        for (int i = 0; i < 400; ++i) w.create("newcomer", i, 10, 0);
        w.log("wrecker ran to its end at " + std::to_string(x));
    }
};

Content content() {
    Content c;
    for (const char* k : {"listener", "victim", "crowd", "newcomer"})
        c.kinds.add({k, [] { return std::make_unique<Listener>(); }});
    c.kinds.add({"wrecker", [] { return std::make_unique<Wrecker>(); }});
    c.kinds.link();
    c.screens = {{"one",
                  {{"listener", 1, 1},
                   {"crowd", 2, 2},
                   {"wrecker", 3, 3},
                   {"victim", 4, 4},
                   {"crowd", 5, 5},
                   {"listener", 6, 6}}}};
    return c;
}

TEST(ReleaseDelivery, EveryItemPresentAtTheStartAndStillThereHearsItOnceAndNewItemsFromTheNextRelease) {
    heard().clear();
    Content c = content();
    Harness h(c);
    std::map<std::string, std::vector<int64_t>> ids;
    for (const auto& it : h.world().items()) ids[it->kindName()].push_back(it->id());
    h.run("frames 1\nrelease 900 900");
    EXPECT_EQ(h.grep({"wrecker ran to its end at 3"}).size(), 1u);
    EXPECT_EQ(heard()[ids["listener"][0]], 1);
    EXPECT_EQ(heard()[ids["crowd"][0]], 1) << "heard it before the wrecker ran";
    EXPECT_EQ(heard()[ids["wrecker"][0]], 1);
    EXPECT_EQ(heard()[ids["victim"][0]], 0) << "removed before its turn";
    EXPECT_EQ(heard()[ids["crowd"][1]], 0) << "removed before its turn";
    EXPECT_EQ(heard()[ids["listener"][1]], 1);
    EXPECT_EQ(h.world().count("newcomer"), 400);
    for (const auto& it : h.world().items())
        if (it->kindName() == "newcomer") {
            EXPECT_EQ(heard()[it->id()], 0) << "made during the delivery";
        }

    h.run("release 900 900");
    EXPECT_EQ(heard()[ids["listener"][0]], 2);
    EXPECT_EQ(heard()[ids["listener"][1]], 2);
    EXPECT_EQ(heard()[ids["wrecker"][0]], 1) << "removed: never again";
    for (const auto& it : h.world().items())
        if (it->kindName() == "newcomer") {
            EXPECT_EQ(heard()[it->id()], 1);
        }
}

}  // namespace
}  // namespace mc::test
