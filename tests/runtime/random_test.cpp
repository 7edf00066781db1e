// The app's random generator: fixed algorithm, inclusive ranges, uniform.
#include <gtest/gtest.h>

#include <map>

#include "runtime/random.h"

namespace mc::test {

using namespace mc::rt;
namespace {

TEST(Random, SameSeedSameSequenceOnEveryLibrary) {
    Random a(42), b(42), c(43);
    // A fixed value pins the algorithm (xoshiro256** seeded by splitmix64).
    Random pin(0);
    // Comparing two generators alone would pass with another algorithm too; only a fixed first
    // value shows that it changed.
    EXPECT_EQ(pin.next(), 0x99EC5F36CB75F2B4ull);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
    EXPECT_NE(Random(42).next(), c.next());
}

TEST(Random, RangeIsInclusiveAndUniform) {
    Random r(7);
    std::map<int64_t, int> seen;
    for (int i = 0; i < 70000; ++i) {
        const int64_t v = r.range(1, 70);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 70);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 70u);
    // 70,000 draws over 70 values make about 1,000 each, with a standard deviation of about 31, so
    // 150 leaves ample room while a value that is clearly favoured still shows.
    for (const auto& [v, n] : seen) EXPECT_NEAR(n, 1000, 150) << v;
    EXPECT_EQ(r.range(5, 5), 5);
    // Bounds given in the wrong order still stand for the range 3 to 9.
    const int64_t back = r.range(9, 3);
    EXPECT_TRUE(back >= 3 && back <= 9);
}

TEST(Random, ChooseTakesEveryListedValue) {
    Random r(1);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[r.choose({16, 3, 5, 17})];
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(r.choose(std::span<const int>()), 0) << "an empty list gives a value, not a read past it";
}

}  // namespace
}  // namespace mc::test
