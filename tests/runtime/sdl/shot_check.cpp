// Checks a window shot: the letterbox bars are bar colour, the given screen
// boxes (left top right bottom, screen pixels) hold cards, not background,
// the given strips are plain background, and a box shows at least a share
// of one colour (a picture, not a placeholder card).
//   mc_shot_check FILE [bars] [card L T R B]... [background L T R B]... [colour L T R B RRGGBB SHARE]...
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/sdl/letterbox.h"
#include "runtime/sdl/renderer.h"
#include "tests/support/args.h"

namespace {

SDL_Surface* img = nullptr;

uint32_t at(int x, int y) {
    const auto* row = static_cast<const uint8_t*>(img->pixels) + y * img->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];   // ARGB
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);  // red low
}

bool near(uint32_t a, uint32_t b) {
    for (int s = 0; s < 24; s += 8)
        if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > 6) return false;
    return true;
}

// Share of the image pixels in [x0,x1) x [y0,y1) near the colour.
double share(int x0, int y0, int x1, int y1, uint32_t colour) {
    long hit = 0, all = 0;
    for (int y = std::max(0, y0); y < std::min(img->h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img->w, x1); ++x, ++all) hit += near(at(x, y), colour);
    return all ? static_cast<double>(hit) / static_cast<double>(all) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: mc_shot_check FILE [bars] [card L T R B]... [background L T R B]... "
                     "[colour L T R B RRGGBB SHARE]...\n");
        return 2;
    }
    SDL_Surface* raw = IMG_Load(argv[1]);
    if (!raw) {
        std::fprintf(stderr, "%s: cannot read: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    const auto box = mc::sdl::fitScreen(img->w, img->h);
    auto toImage = [&](double v, double origin) { return static_cast<int>(origin + v * box.scale); };
    int failures = 0;
    auto fail = [&](const std::string& what) {
        std::fprintf(stderr, "%s: %s\n", argv[1], what.c_str());
        ++failures;
    };
    for (int i = 2; i < argc; ++i) {
        const std::string what = argv[i];
        if (what == "bars") {
            const int l = static_cast<int>(box.left), t = static_cast<int>(box.top);
            const int r = static_cast<int>(box.left + box.width), b = static_cast<int>(box.top + box.height);
            if (l < 4 && t < 4)
                fail("no letterbox bars in a " + std::to_string(img->w) + "x" + std::to_string(img->h) + " window");
            if (l >= 1 &&
                (share(0, 0, l - 1, img->h, mc::sdl::kBars) < 1 || share(r + 1, 0, img->w, img->h, mc::sdl::kBars) < 1))
                fail("the side bars are not all bar colour");
            if (t >= 1 &&
                (share(0, 0, img->w, t - 1, mc::sdl::kBars) < 1 || share(0, b + 1, img->w, img->h, mc::sdl::kBars) < 1))
                fail("the top and bottom bars are not all bar colour");
            continue;
        }
        if (what != "card" && what != "background" && what != "colour") {
            fail("unknown check " + what);
            continue;
        }
        if (i + 4 >= argc) {
            fail(what + " needs L T R B");
            break;
        }
        const auto l = mc::test::realNumber(argv[i + 1]), t = mc::test::realNumber(argv[i + 2]),
                   r = mc::test::realNumber(argv[i + 3]), b = mc::test::realNumber(argv[i + 4]);
        if (!l || !t || !r || !b) {
            fail(what + " needs the numbers L T R B");
            break;
        }
        const double L = *l, T = *t, R = *r, B = *b;
        i += 4;
        const std::string where = " [" + std::to_string(L) + " " + std::to_string(T) + " " + std::to_string(R) + " " +
                                  std::to_string(B) + "]";
        if (what == "colour") {
            if (i + 2 >= argc) {
                fail("colour needs RRGGBB SHARE");
                break;
            }
            unsigned long rgb = 0;
            const std::string_view hex = argv[i + 1];
            const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
            const auto want = mc::test::realNumber(argv[i + 2]);
            if (hex.size() != 6 || ec != std::errc() || end != hex.data() + hex.size() || !want) {
                fail("colour needs RRGGBB SHARE, not " + std::string(hex) + " " + argv[i + 2]);
                break;
            }
            i += 2;
            // The file gives RRGGBB; colours here keep red in the low byte.
            const uint32_t c = static_cast<uint32_t>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
            const double s =
                share(toImage(L, box.left), toImage(T, box.top), toImage(R, box.left), toImage(B, box.top), c);
            if (s < *want) fail("box shows " + std::to_string(s) + " of " + argv[i - 1] + where);
        } else if (what == "card") {
            // The inner part of the box: the card's face and its word.
            const double w = R - L, h = B - T;
            const double s = share(toImage(L + w * 0.2, box.left), toImage(T + h * 0.2, box.top),
                                   toImage(R - w * 0.2, box.left), toImage(B - h * 0.2, box.top), mc::sdl::kBackground);
            if (s != 0) fail("card box shows background" + where);
        } else {
            const double s = share(toImage(L, box.left), toImage(T, box.top), toImage(R, box.left), toImage(B, box.top),
                                   mc::sdl::kBackground);
            if (s < 1) fail("strip is not plain background" + where);
        }
    }
    SDL_FreeSurface(img);
    return failures ? 1 : 0;
}
