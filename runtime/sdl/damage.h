// Damage tracking: a frame's calls as carried out in output pixels, and
// where two frames' pictures may differ, so only that part is drawn again.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/frame_recorder.h"
#include "runtime/sdl/frame_damage.h"

struct SDL_Texture;

namespace mc::sdl {

using namespace mc::rt;

struct PictureFit;

// A call as carried out in output pixels. Two are the same when they leave
// the same pixels: then neither needs drawing again.
struct Placed {
    DrawCmd::Op op{};
    uint64_t id = 0;  // texture or canvas
    SDL_Texture* tex = nullptr;
    PixelRect dst, src;  // src: part of the texture (surfaces: the painted part)
    PixelRect bounds;    // every pixel it may touch
    PixelRect change;    // surfaces: what changed in this frame
    uint32_t colour = 0;
    uint8_t alpha = 0;
    int mode = 0;  // SDL_BlendMode
    int flip = 0;
    bool stretched = false;     // too large to fit: scaled while drawn
    PictureFit* fit = nullptr;  // sprites: their picture at this size
    double angle = 0, x = 0, y = 0, radius = 0;
    bool same(const Placed& o) const;
};

// The damage between two frames' placed calls (pairedDamage).
void damage(const std::vector<Placed>& before, const std::vector<Placed>& now, std::vector<PixelRect>& out);

}  // namespace mc::sdl
