// The spelling and pop-in tile lessons: the sprites of their kinds.
#include "content/builder.h"
#include "lessons/spelling/popin.h"

namespace mc::content {

Section spellingLessons() {
    Builder b;
    // The sequencer kinds, placed, pop in like their children.
    for (const PopInForm* f : popin::forms()) b.sprite(f->kind, 200, 200, "");
    return std::move(b.section);
}

}  // namespace mc::content
