// The five tool settings that pass from a pad whose screen ends to the next
// pad: kept as five global values, read and written only as one record, so
// that they are all set or none is.
#pragma once

#include <array>
#include <optional>

namespace mc::rt {
class World;
}  // namespace mc::rt

namespace mc::pad {

using namespace mc::rt;

struct PadSettings {
    double brushsize = 16;
    double erasersize = 16;
    double brushcolor = 255;  // red
    double erase = 0;         // brush mode
    double muted = 0;         // clicks on
    bool operator==(const PadSettings&) const = default;
};

// The global values, in the order they are cleared.
inline constexpr std::array<const char*, 5> kPadSettingNames = {"s_brushsize", "s_erasersize", "s_brushcolor",
                                                                "s_erase", "s_muted"};

// Nothing when s_brushsize is not set; else all five, the other four untested.
std::optional<PadSettings> readPadSettings(const World& world);
// All five, or with nothing, all five not set.
void writePadSettings(World& world, const std::optional<PadSettings>& settings);

}  // namespace mc::pad
