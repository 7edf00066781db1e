// A surface saved as a PNG file; a write that fails (a full disk, a device
// that refuses it) is reported with its reason, and no cut-off file is left.
#pragma once

#include <string>

struct SDL_Surface;

namespace mc::sdl {

bool savePng(SDL_Surface* surface, const std::string& file, std::string& err);

}  // namespace mc::sdl
