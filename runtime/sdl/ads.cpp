/*
 * Logs a single line per DesktopAds object, however many calls follow.
 */
#include "runtime/sdl/ads.h"

namespace mc::sdl {

void DesktopAds::note() {
    if (said_) return;
    said_ = true;
    log_.log("no ad network on the desktop: ad calls do nothing");
}

}  // namespace mc::sdl
