// What a child touches on the current screen: each item large enough, on the
// screen and clear of the others.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/english/talking.h"
#include "runtime/world.h"

namespace mc::test {

// Everything but the items that take no input: depth sprites, talking
// items with no pointer handlers and what is never shown (the ad items).
inline bool touchable(const Item& it) {
    if (!it.visible) return false;
    if (dynamic_cast<const DepthSprite*>(&it)) return false;
    if (const auto* t = dynamic_cast<const TalkingItem*>(&it)) return t->params().pointer();
    return true;
}

// `margin` keeps room at the left and right edges for items that move
// sideways by that much.
inline void expectTouchLayout(const World& world, const std::string& screen, double margin = 0) {
    std::vector<const Item*> items;
    for (const auto& it : world.items())
        if (it->alive() && touchable(*it)) items.push_back(it.get());
    for (size_t i = 0; i < items.size(); ++i) {
        const Box b = items[i]->box();
        const std::string what = screen + " " + items[i]->kindName();
        EXPECT_GE(b.right - b.left, 160) << what;
        EXPECT_GE(b.bottom - b.top, 160) << what;
        EXPECT_TRUE(b.left >= margin && b.top >= 0 && b.right <= World::kWidth - margin && b.bottom <= World::kHeight)
            << what;
        for (size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(b.overlaps(items[j]->box())) << what << " overlaps " << items[j]->kindName();
    }
}

}  // namespace mc::test
