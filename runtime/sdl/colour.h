// Colours as the app's tables give them: 24-bit, red in the low byte.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mc::sdl {

constexpr uint8_t red(uint32_t c) { return static_cast<uint8_t>(c & 0xFF); }
constexpr uint8_t green(uint32_t c) { return static_cast<uint8_t>((c >> 8) & 0xFF); }
constexpr uint8_t blue(uint32_t c) { return static_cast<uint8_t>((c >> 16) & 0xFF); }
inline uint8_t alpha8(double a) { return static_cast<uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

}  // namespace mc::sdl
