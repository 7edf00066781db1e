// Rectangle algebra for the parts of the output a frame draws again.
#pragma once

#include <cstddef>
#include <vector>

#include "runtime/canvas.h"

namespace mc::sdl {

using namespace mc::rt;

// The part both cover (empty when they do not meet).
PixelRect meet(const PixelRect& a, const PixelRect& b);
bool meets(const PixelRect& a, const PixelRect& b);
// Moved by (dx, dy); an empty one stays empty.
PixelRect shifted(const PixelRect& r, int dx, int dy);
// Overlapping and touching rectangles become one; more than `most` left
// become the one around them all.
void mergeAreas(std::vector<PixelRect>& v, size_t most = 32);

}  // namespace mc::sdl
