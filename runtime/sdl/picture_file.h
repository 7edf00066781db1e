// A picture file read as the renderer takes it: the file through
// readAssetFile, its PNG header looked at before anything is decoded, and a
// picture larger than any screen needs refused.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct SDL_Surface;

namespace mc::sdl {

// No picture is drawn larger than twice the screen's 1920 x 1080 pixels,
// and a strip of subimages is at most this wide.
constexpr size_t kMaxPicturePixels = size_t{4} << 20;
constexpr int kMaxPictureSide = 16384;
constexpr size_t kMaxPictureFileBytes = size_t{16} << 20;

struct PictureFile {
    SDL_Surface* px = nullptr;  // ARGB8888, the caller's to free; nullptr: none
    bool missing = false;       // no such file (else why says what is wrong)
    std::string why;
};

// Decodes PNG bytes into an ARGB8888 surface; nullptr with the reason.
SDL_Surface* decodePng(const std::vector<unsigned char>& bytes, std::string& why);
// Reads and decodes a picture file.
PictureFile loadPicture(const std::string& path);

}  // namespace mc::sdl
