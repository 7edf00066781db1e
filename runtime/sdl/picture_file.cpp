/*
 * Turns PNG bytes into a 32-bit surface in two stages: the header is parsed and its dimensions are
 * checked, and only then is the pixel buffer allocated and filled. loadPicture puts a size-limited
 * file read in front of that. A failure comes back as a null surface, and one string for the
 * reason is handed to the reader and then to the decoder.
 */
#include "runtime/sdl/picture_file.h"

#include <SDL.h>
#include <png.h>

#include <cstring>

#include "runtime/sdl/assets.h"

namespace mc::sdl {

SDL_Surface* decodePng(const std::vector<unsigned char>& bytes, std::string& why) {
    // libpng's simplified reader keeps its messages to itself (no lines of
    // its own on stderr) and reads the header before any pixel.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
        why = "not a PNG file";
        return nullptr;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        why = std::string("not a readable PNG (") + image.message + ")";
        png_image_free(&image);
        return nullptr;
    }
    // A side over the limit is refused before the product is looked at, so the product that
    // decides is at most 2^28. 3000 x 1500 passes the side limit, but its 4,500,000 pixels exceed
    // 4,194,304 and it is refused.
    const size_t pixels = size_t{image.width} * size_t{image.height};
    if (image.width == 0 || image.height == 0 || image.width > kMaxPictureSide || image.height > kMaxPictureSide ||
        pixels > kMaxPicturePixels) {
        why =
            std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels, more than any screen needs";
        png_image_free(&image);
        return nullptr;
    }
    // ARGB8888: a word with alpha high, in the machine's byte order.
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height),
                                                    32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        why = std::string("no memory for it: ") + SDL_GetError();
        png_image_free(&image);
        return nullptr;
    }
    // Rows are written at the surface's own pitch, which may include padding. The format keeps
    // alpha, so no background colour is needed.
    if (!png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr)) {
        why = std::string("a damaged PNG (") + image.message + ")";
        png_image_free(&image);
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

PictureFile loadPicture(const std::string& path) {
    PictureFile f;
    std::vector<unsigned char> bytes;
    switch (readAssetFile(path, kMaxPictureFileBytes, bytes, f.why)) {
        case AssetRead::Missing: f.missing = true; return f;
        case AssetRead::Refused: return f;
        case AssetRead::Ok: break;
    }
    f.px = decodePng(bytes, f.why);
    return f;
}

}  // namespace mc::sdl
