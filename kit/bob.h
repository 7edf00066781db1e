// The app's one floating motion: the item's y follows a sine of the shared
// clock around its start y, so every floating item keeps one phase and never
// drifts.
#pragma once

#include <cmath>
#include <cstdint>

#include "runtime/item.h"

namespace mc::kit {

using namespace mc::rt;

struct BobMotion {
    static constexpr double kMicrosPerRadian = 400000;
    double amplitude;  // pixels

    double offset(int64_t micros) const { return amplitude * std::sin(static_cast<double>(micros) / kMicrosPerRadian); }
    void step(Item& item, int64_t micros) const { item.y = item.ystart + offset(micros); }
};

}  // namespace mc::kit
