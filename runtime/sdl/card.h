// The card drawn where a picture is missing: a rounded box in a colour of
// its own (the same for a name every run) with the word on it, as large as
// fits without breaking a word.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/sdl/card_face.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace mc::sdl {

// An ARGB8888 card of the given size, the word in the font fontAt gives at
// a size (nullptr: no words); nullptr when SDL has no memory for it.
SDL_Surface* makeCard(int width, int height, std::string_view name, const std::string& word,
                      const std::function<TTF_Font*(int)>& fontAt);

}  // namespace mc::sdl
