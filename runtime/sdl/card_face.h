// What a card for a missing picture shows, apart from how it is drawn: its
// colour and its word. The window and the page both draw cards from these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mc::sdl {

// The ink of a card's word (24-bit, red low).
constexpr uint32_t kCardInk = 0x402B2B;

// The card's face colour for a sprite name (24-bit, red low), the same every run.
uint32_t cardColour(std::string_view name);

// The word on a card: the sprite's label, else its name without the kind
// prefix and with spaces for underscores ("obj_big_cat" -> "big cat").
std::string cardWord(std::string_view label, std::string_view name);

}  // namespace mc::sdl
