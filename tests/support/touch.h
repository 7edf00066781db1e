// What a child touches on the current screen: each such item at least
// 160 x 160, wholly on the screen and clear of every other one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/world.h"

namespace mc::test {

template <class Touchable>
std::vector<const Item*> expectTouchedItemsLargeOnScreenAndApart(const World& w, const std::string& screen,
                                                                  Touchable touchable) {
    std::vector<const Item*> items;
    for (const auto& it : w.items())
        if (it->alive() && touchable(*it)) items.push_back(it.get());
    for (size_t i = 0; i < items.size(); ++i) {
        const Box b = items[i]->box();
        const std::string what = screen + " " + items[i]->kindName();
        EXPECT_GE(b.right - b.left, 160) << what;
        EXPECT_GE(b.bottom - b.top, 160) << what;
        EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= World::kWidth && b.bottom <= World::kHeight) << what;
        for (size_t j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(b.overlaps(items[j]->box())) << what << " overlaps " << items[j]->kindName();
    }
    return items;
}

}  // namespace mc::test
