// What a frame's calls leave on the page's canvas, in screen pixels, and
// where two frames differ: the page draws again only there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/frame_recorder.h"

namespace mc::web {

using rt::PixelRect;

constexpr PixelRect kScreen{0, 0, 1920, 1080};

// A call as the page carries it out. Two are the same when the page draws
// the same pixels for both.
struct PageCall {
    rt::DrawCmd::Op op{};
    const void* def = nullptr;
    int a = 0, b = 0;
    double x = 0, y = 0, xs = 0, ys = 0, angle = 0, alpha = 0;
    uint32_t colour = 0;
    bool subtract = false;
    std::string text;
    uint64_t serial = 0;  // surfaces
    PixelRect bounds;     // every pixel it may touch
    PixelRect change;     // surfaces: what was uploaded in this frame
    bool same(const PageCall& o) const;
};

// The call with its bounds. Text is laid out by the browser, so its bounds
// are the whole screen: a text that changes draws all again.
PageCall placeCall(const rt::DrawCmd& c, bool subtract);
// A surface's call once its upload is known: `uploaded` in the surface's
// pixels (empty when nothing changed).
void setUploaded(PageCall& call, int width, int height, const PixelRect& uploaded);

// The few rectangles of the screen where two frames' calls may differ
// (none when the pixels are the same).
std::vector<PixelRect> pageDamage(const std::vector<PageCall>& before, const std::vector<PageCall>& now);

}  // namespace mc::web
