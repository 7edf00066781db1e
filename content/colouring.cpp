#include "content/builder.h"

namespace mc::content {

Section colouring() { return {}; }

}  // namespace mc::content
