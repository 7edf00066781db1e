/*
 * Carries the tool settings from one pad to the next through the world's globals, as one record or
 * as nothing.
 */
#include "pad/settings.h"

#include "runtime/world.h"

namespace mc::pad {

namespace {
double number(const World& world, const char* name) {
    // A global without a double reads as 0, not as its PadSettings default.
    const double* d = std::get_if<double>(&world.global(name));
    return d ? *d : 0;
}
}  // namespace

std::optional<PadSettings> readPadSettings(const World& world) {
    if (!std::holds_alternative<double>(world.global(kPadSettingNames[0]))) return std::nullopt;
    return PadSettings{number(world, kPadSettingNames[0]), number(world, kPadSettingNames[1]),
                       number(world, kPadSettingNames[2]), number(world, kPadSettingNames[3]),
                       number(world, kPadSettingNames[4])};
}

void writePadSettings(World& world, const std::optional<PadSettings>& s) {
    if (!s) {
        for (const char* name : kPadSettingNames) world.setGlobal(name, GlobalValue{});
        return;
    }
    // Paired with kPadSettingNames by index, so both must keep the same order.
    const double values[] = {s->brushsize, s->erasersize, s->brushcolor, s->erase, s->muted};
    for (size_t i = 0; i < kPadSettingNames.size(); ++i) world.setGlobal(kPadSettingNames[i], values[i]);
}

}  // namespace mc::pad
