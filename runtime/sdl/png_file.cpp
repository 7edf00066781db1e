/*
 * Encodes a surface into a growing memory buffer through a custom SDL_RWops, then hands the
 * finished bytes to writeWholeFile. The stream callbacks all work on one Bytes that lives in
 * savePng's frame and so outlasts the stream. If encoding fails, the output file is not touched.
 */
#include "runtime/sdl/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "runtime/file_out.h"

namespace mc::sdl {

namespace {

// The encoder writes into memory: SDL's own file writes do not report a
// full disk, and the file is then written in one go that does.
struct Bytes {
    std::vector<unsigned char> data;
    size_t pos = 0;
};

Bytes& bytesOf(SDL_RWops* rw) { return *static_cast<Bytes*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL bytesSize(SDL_RWops* rw) { return static_cast<Sint64>(bytesOf(rw).data.size()); }

Sint64 SDLCALL bytesSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    Bytes& b = bytesOf(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(b.pos)
                                                : static_cast<Sint64>(b.data.size());
    // SDL_SetError returns -1, the failure value of a seek. Seeking past the end is allowed: a
    // later write fills the gap with zeros.
    if (base + offset < 0) return SDL_SetError("seek before the start");
    b.pos = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(b.pos);
}

size_t SDLCALL bytesRead(SDL_RWops* rw, void* to, size_t size, size_t count) {
    Bytes& b = bytesOf(rw);
    if (size == 0 || b.pos >= b.data.size()) return 0;
    // Only whole items are read: with 10 bytes left and a size of 4, two items are copied and two
    // bytes stay.
    const size_t n = std::min(count, (b.data.size() - b.pos) / size);
    std::memcpy(to, b.data.data() + b.pos, n * size);
    b.pos += n * size;
    return n;
}

size_t SDLCALL bytesWrite(SDL_RWops* rw, const void* from, size_t size, size_t count) {
    Bytes& b = bytesOf(rw);
    const size_t n = size * count;
    if (b.data.size() < b.pos + n) b.data.resize(b.pos + n);
    std::memcpy(b.data.data() + b.pos, from, n);
    b.pos += n;
    return count;
}

int SDLCALL bytesClose(SDL_RWops* rw) {
    // Frees the stream alone, since savePng still needs the bytes after the close.
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool savePng(SDL_Surface* surface, const std::string& file, std::string& err) {
    if (!surface) {
        err = "cannot write " + file + ": nothing drawn";
        return false;
    }
    Bytes png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        err = "cannot write " + file + ": " + SDL_GetError();
        return false;
    }
    rw->size = bytesSize;
    rw->seek = bytesSeek;
    rw->read = bytesRead;
    rw->write = bytesWrite;
    rw->close = bytesClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    // The 1 lets SDL_image close rw through bytesClose, so closing it here too would free it
    // twice.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        err = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return rt::writeWholeFile(file, png.data.data(), png.data.size(), err);
}

}  // namespace mc::sdl
