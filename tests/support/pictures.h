// Small pictures written as PNG files, for the drawing tests' asset folders.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace mc::test {

// Three subimages side by side, each side x side: red, green, blue.
inline void writeStrip(const std::string& file, int side) {
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, 3 * side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int k = 0; k < 3; ++k) {
        const SDL_Rect r{side * k, 0, side, side};
        SDL_FillRect(strip, &r, SDL_MapRGBA(strip->format, k == 0 ? 255 : 0, k == 1 ? 255 : 0, k == 2 ? 255 : 0, 255));
    }
    IMG_SavePNG(strip, file.c_str());
    SDL_FreeSurface(strip);
}

}  // namespace mc::test
