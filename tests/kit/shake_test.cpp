// The sideways shake of wrong cards and expression cards.
#include <gtest/gtest.h>

#include "kit/shake.h"
#include "runtime/item.h"

namespace mc::test {

using namespace mc::kit;
using namespace mc::rt;
namespace {

TEST(ShakeMotion, OffsetsOverTwelveFramesCountingTheReleaseFrame) {
    Item it;
    it.x = it.xstart = 400;
    ShakeMotion m;
    m.start();
    const int want[] = {-2, -4, -5, -3, -1, 1, 3, 5, 4, 2, 0, 0};
    for (int f = 0; f < 12; ++f) {
        m.step(it);
        EXPECT_EQ(m.anim_v, want[f]) << "frame " << f + 1;
        EXPECT_EQ(it.x, 400 + want[f]) << "frame " << f + 1;
        EXPECT_EQ(m.anim_run, f < 11 ? 1 : 0) << "frame " << f + 1;
    }
    // At rest the item stays on its start x, wherever it was put.
    it.x = 999;
    m.step(it);
    EXPECT_EQ(it.x, 400);
}

TEST(ShakeMotion, ASecondReleaseStartsTheShakeOver) {
    Item it;
    it.x = it.xstart = 100;
    ShakeMotion m;
    m.start();
    for (int f = 0; f < 7; ++f) m.step(it);
    EXPECT_EQ(m.anim_v, 3);
    m.start();
    m.step(it);
    EXPECT_EQ(m.anim_v, -2);
    EXPECT_EQ(m.anim_state, 0);
}

}  // namespace
}  // namespace mc::test
