// Memory let go of in large blocks (pictures, clips) given back to the
// system: freed, they leave holes of many sizes that the allocator keeps.
#pragma once

#include <cstddef>

namespace mc::sdl {

// Gives freed memory back once `freed` bytes or more were let go of.
void giveBackMemory(size_t freed);

}  // namespace mc::sdl
