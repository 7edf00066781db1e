/*
 * Draws the box straight into a new surface's pixels, then blits the word over it, trying font
 * sizes from large to small until the wrapped text fits. The name decides only the colour, and the
 * word only the text. The caller owns the returned surface and frees it; the fonts from fontAt are
 * not closed here.
 */
#include "runtime/sdl/card.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/sdl/colour.h"

namespace mc::sdl {

namespace {

constexpr int kMaxCardText = 120;  // a word on a whole-screen card needs no more

Uint32 mapColour(const SDL_PixelFormat* f, uint32_t c, double a) {
    return SDL_MapRGBA(f, red(c), green(c), blue(c), alpha8(a));
}

// A rounded box with a darker rim, its edge smoothed over one pixel. Only
// the band along the edge needs the distance; the face is one colour.
void fillRoundedBox(SDL_Surface* s, uint32_t colour) {
    const int w = s->w, h = s->h;
    // A 200 x 100 card gets a corner radius of 18 and a rim of 2.5 pixels; on small cards the rim
    // stays at least 2.
    const double radius = std::min(w, h) * 0.18, rim = std::max(2.0, std::min(w, h) * 0.025);
    const uint32_t dark = (static_cast<uint32_t>(red(colour) * 0.75)) |
                          (static_cast<uint32_t>(green(colour) * 0.75) << 8) |
                          (static_cast<uint32_t>(blue(colour) * 0.75) << 16);
    const Uint32 face = mapColour(s->format, colour, 1);
    // The rim colour at each of the 256 alphas is mapped beforehand, so the pixel loop only looks
    // it up.
    Uint32 rimAt[256];
    for (int a = 0; a < 256; ++a) rimAt[a] = mapColour(s->format, dark, a / 255.0);
    const double hw = w / 2.0, hh = h / 2.0;
    SDL_LockSurface(s);
    for (int py = 0; py < h; ++py) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + py * s->pitch);
        // Measured from the pixel's centre to the box shrunk by the radius; qx and qy are both
        // positive only in the corner areas, where the edge is round.
        const double qy = std::abs(py + 0.5 - hh) - (hh - radius);
        for (int px = 0; px < w; ++px) {
            const double qx = std::abs(px + 0.5 - hw) - (hw - radius);
            if (qx < 0 && qy < 0 && std::max(qx, qy) - radius <= -rim) {
                row[px] = face;  // off the corners and inside the rim
                continue;
            }
            const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
            // Signed distance to the rounded edge: negative inside, 0 on the edge, positive
            // outside.
            const double d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
            if (d <= -rim) {
                row[px] = face;
                continue;
            }
            // Fully covered from half a pixel inside, clear from half a pixel outside; on the edge
            // itself cover is 0.5, which picks entry 128.
            const double cover = std::clamp(0.5 - d, 0.0, 1.0);
            row[px] = rimAt[static_cast<int>(std::lround(cover * 255))];
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace

SDL_Surface* makeCard(int width, int height, std::string_view name, const std::string& word,
                      const std::function<TTF_Font*(int)>& fontAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    fillRoundedBox(s, cardColour(name));
    if (word.empty()) return s;
    // The largest size at which the wrapped word fits inside the rim.
    const int maxW = static_cast<int>(width * 0.84), maxH = static_cast<int>(height * 0.8);
    const SDL_Color ink{red(kCardInk), green(kCardInk), blue(kCardInk), 255};
    // Words are never broken: the longest one must fit on its own line.
    std::vector<std::string> words;
    for (size_t i = 0; i < word.size();) {
        // After the last space find gives npos, which min turns into the end of the text. Repeated
        // spaces add no empty words.
        const size_t j = std::min(word.find(' ', i), word.size());
        if (j > i) words.push_back(word.substr(i, j - i));
        i = j + 1;
    }
    // Whole-number steps of 85 percent: a card 300 high tries 90, 76, 64, 54 and so on.
    for (int size = std::clamp(static_cast<int>(height * 0.3), 8, kMaxCardText); size >= 8; size = size * 85 / 100) {
        TTF_Font* f = fontAt(size);
        if (!f) break;
        // True when the next step would fall below 8, as from 9 to 7. This size is drawn even if
        // it does not fit, and the blit clips what hangs over the card.
        const bool last = size * 85 / 100 < 8;
        int widest = 0;
        for (const auto& w : words) {
            int ww = 0, wh = 0;
            if (TTF_SizeUTF8(f, w.c_str(), &ww, &wh) == 0) widest = std::max(widest, ww);
        }
        if (widest > maxW && !last) continue;
        TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
        SDL_Surface* t = TTF_RenderUTF8_Blended_Wrapped(f, word.c_str(), ink, static_cast<Uint32>(maxW));
        if (!t) break;
        if ((t->w <= maxW && t->h <= maxH) || last) {
            SDL_Rect at{(width - t->w) / 2, (height - t->h) / 2, t->w, t->h};
            SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(t, nullptr, s, &at);
            SDL_FreeSurface(t);
            break;
        }
        SDL_FreeSurface(t);
    }
    return s;
}

}  // namespace mc::sdl
