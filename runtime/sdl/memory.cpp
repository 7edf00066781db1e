/*
 * Trims glibc's heap after a release of 1 MiB or more; elsewhere it does nothing.
 */
#include "runtime/sdl/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mc::sdl {

namespace {
constexpr size_t kWorthIt = size_t{1} << 20;
}  // namespace

void giveBackMemory(size_t freed) {
#if defined(__GLIBC__)
    if (freed >= kWorthIt) malloc_trim(0);
#else
    (void)freed;
#endif
}

}  // namespace mc::sdl
