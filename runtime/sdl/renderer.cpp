#include "runtime/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>

#include "runtime/sdl/png_file.h"
#include "runtime/world.h"

namespace mc::sdl {

namespace {

// A sprite without a box shows nothing.
bool hasBox(const SpriteDef& s) { return s.width > 0 && s.height > 0; }

constexpr uint64_t kKeepFrames = 600;     // unused pictures and texts go after 10 s of drawn frames
constexpr uint64_t kKeepFitFrames = 60;   // a size unused for 1 s goes: a wiggle shows a new one each frame
constexpr double kMaxCardSide = 1024;
constexpr int kMaxCardText = 120;  // a word on a whole-screen card needs no more
constexpr int kMaxFitSide = 4096;  // a picture shown larger is scaled as it is drawn
constexpr size_t kMaxAreas = 32;   // more changed rectangles than this are drawn as one

Uint8 red(uint32_t c) { return static_cast<Uint8>(c & 0xFF); }
Uint8 green(uint32_t c) { return static_cast<Uint8>((c >> 8) & 0xFF); }
Uint8 blue(uint32_t c) { return static_cast<Uint8>((c >> 16) & 0xFF); }
Uint8 alpha8(double a) { return static_cast<Uint8>(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

// Soft colours a card may take; none is near the background.
constexpr uint32_t kCardColours[] = {0x808AFF, 0xFAD481, 0xA7D6A5, 0x82E0FF,
                                     0xD893CE, 0x80CCFF, 0xC4CB80, 0xB18FF4};
constexpr uint32_t kCardInk = 0x402B2B;

uint32_t cardColour(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a: the same colour every run
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return kCardColours[h % std::size(kCardColours)];
}

Uint32 mapColour(const SDL_PixelFormat* f, uint32_t c, double a) {
    return SDL_MapRGBA(f, red(c), green(c), blue(c), alpha8(a));
}

// A rounded box with a darker rim, its edge smoothed over one pixel. Only
// the band along the edge needs the distance; the face is one colour.
void fillRoundedBox(SDL_Surface* s, uint32_t colour) {
    const int w = s->w, h = s->h;
    const double radius = std::min(w, h) * 0.18, rim = std::max(2.0, std::min(w, h) * 0.025);
    const uint32_t dark = (static_cast<uint32_t>(red(colour) * 0.75)) |
                          (static_cast<uint32_t>(green(colour) * 0.75) << 8) |
                          (static_cast<uint32_t>(blue(colour) * 0.75) << 16);
    const Uint32 face = mapColour(s->format, colour, 1);
    Uint32 rimAt[256];
    for (int a = 0; a < 256; ++a) rimAt[a] = mapColour(s->format, dark, a / 255.0);
    const double hw = w / 2.0, hh = h / 2.0;
    SDL_LockSurface(s);
    for (int py = 0; py < h; ++py) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + py * s->pitch);
        const double qy = std::abs(py + 0.5 - hh) - (hh - radius);
        for (int px = 0; px < w; ++px) {
            const double qx = std::abs(px + 0.5 - hw) - (hw - radius);
            if (qx < 0 && qy < 0 && std::max(qx, qy) - radius <= -rim) {
                row[px] = face;  // off the corners and inside the rim
                continue;
            }
            const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
            const double d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
            if (d <= -rim) {
                row[px] = face;
                continue;
            }
            const double cover = std::clamp(0.5 - d, 0.0, 1.0);
            row[px] = rimAt[static_cast<int>(std::lround(cover * 255))];
        }
    }
    SDL_UnlockSurface(s);
}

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
        const size_t j = std::min(word.find(' ', i), word.size());
        if (j > i) words.push_back(word.substr(i, j - i));
        i = j + 1;
    }
    for (int size = std::clamp(static_cast<int>(height * 0.3), 8, kMaxCardText); size >= 8; size = size * 85 / 100) {
        TTF_Font* f = fontAt(size);
        if (!f) break;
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


SDL_Rect sdlRect(const PixelRect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

PixelRect meet(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
bool meets(const PixelRect& a, const PixelRect& b) { return !meet(a, b).empty(); }
PixelRect shifted(const PixelRect& r, int dx, int dy) {
    return r.empty() ? PixelRect{} : PixelRect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
int whole(double v) { return static_cast<int>(std::lround(v)); }

// Overlapping and touching rectangles become one; a great many become one.
void mergeAreas(std::vector<PixelRect>& v) {
    auto touch = [](const PixelRect& a, const PixelRect& b) {
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    };
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < v.size(); ++i)
            for (size_t j = i + 1; j < v.size();) {
                if (touch(v[i], v[j])) {
                    v[i].add(v[j]);
                    v.erase(v.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                } else {
                    ++j;
                }
            }
    }
    if (v.size() > kMaxAreas) {
        PixelRect all;
        for (const auto& r : v) all.add(r);
        v.assign(1, all);
    }
}

// work(0) .. work(n - 1) on a few threads.
void parallel(size_t n, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i; (i = next++) < n;) work(i);
    };
    const size_t threads = std::min<size_t>(n, std::clamp(std::thread::hardware_concurrency(), 2u, 8u));
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back([&] {
            run();
            // A missing picture leaves SDL's error text in this thread's
            // storage, which only SDL's own threads free when they end.
            SDL_TLSCleanup();
        });
    run();
    for (auto& t : pool) t.join();
}

}  // namespace

bool SdlRenderer::Placed::same(const Placed& o) const {
    if (op != o.op || id != o.id || !(dst == o.dst) || mode != o.mode) return false;
    switch (op) {
        case DrawCmd::Op::Sprite:
            return colour == o.colour && alpha == o.alpha && angle == o.angle && flip == o.flip && x == o.x &&
                   y == o.y && stretched == o.stretched;
        case DrawCmd::Op::Circle:
            return colour == o.colour && alpha == o.alpha && x == o.x && y == o.y && radius == o.radius;
        case DrawCmd::Op::Text:
        case DrawCmd::Op::Clear: return colour == o.colour && alpha == o.alpha;
        case DrawCmd::Op::Surface: return true;  // its pixels' change is its change
        case DrawCmd::Op::Blend: return false;
    }
    return false;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const AssetDir& assets, Logger& log, std::string fontFile)
    : FrameRecorder(log), r_(renderer), assets_(assets), log_(log), fontFile_(std::move(fontFile)) {}

SdlRenderer::~SdlRenderer() {
    dropScaled();
    for (auto& [k, m] : masters_)
        if (m.px) SDL_FreeSurface(m.px);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (target_) SDL_DestroyTexture(target_);
}

bool SdlRenderer::init(std::string& err) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r_, &info) != 0) {
        err = std::string("cannot draw: ") + SDL_GetError();
        return false;
    }
    keeps_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (keeps_) {
        window_ = SDL_RenderGetWindow(r_);
    } else {
        fitOutput();
        if (!target_) {
            err = std::string("cannot make the screen texture: ") + SDL_GetError();
            return false;
        }
    }
    const auto sub = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetRenderDrawBlendMode(r_, sub) == 0) subtractMode_ = static_cast<int>(sub);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    if (fontFile_.empty()) log_.log("no Andika font found: cards show no words and text is not drawn");
    return true;
}

void SdlRenderer::warnOnce(const std::string& key, const std::string& line) {
    if (warned_.insert(key).second) log_.log(line);
}

// ---- frames ----------------------------------------------------------------

void SdlRenderer::endFrame() {
    const bool same = finishFrame(true);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    if (same && !force_ && w == outW_ && h == outH_) return;
    draw(lastFrame());
}

void SdlRenderer::invalidate() {
    force_ = true;
    // Whatever the textures of shown surfaces held may be gone with the device.
    for (auto& [k, t] : canvases_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    canvases_.clear();
}

bool SdlRenderer::fitOutput() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    if (w == outW_ && h == outH_ && (keeps_ || target_)) return false;
    const double scale = box_.scale;
    outW_ = w, outH_ = h;
    box_ = fitScreen(w, h);
    const int left = static_cast<int>(box_.left), top = static_cast<int>(box_.top);
    picture_ = meet({left, top, left + whole(box_.width), top + whole(box_.height)}, {0, 0, w, h});
    if (!keeps_ && w > 0 && h > 0) {
        if (target_) SDL_DestroyTexture(target_);
        target_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target_) warnOnce("target", std::string("cannot make the screen texture: ") + SDL_GetError());
    }
    if (box_.scale != scale) dropScaled();
    presentWhole_ = true;
    return true;
}

void SdlRenderer::draw(const DrawList& frame) {
    // Only drawn frames age textures: an idle screen keeps its own.
    if (++frames_ % kKeepFitFrames == 0) sweep();
    const bool resized = fitOutput();
    if (picture_.empty()) {
        force_ = true;  // nothing to draw into: the whole frame when there is
        return;
    }
    // Without a screen texture a renderer that forgets its output draws all.
    const bool all = force_ || resized || (!keeps_ && !target_);
    loadMasters(frame);
    for (auto& [k, t] : canvases_) t.drawn = false, t.change = {};
    next_.clear();
    place(frame, next_);
    makeFits();
    // A surface not shown in this frame lets its texture go: it is made
    // again, whole, if the surface shows up again.
    for (auto it = canvases_.begin(); it != canvases_.end();) {
        if (it->second.drawn) {
            ++it;
            continue;
        }
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = canvases_.erase(it);
    }
    std::vector<PixelRect> areas;
    if (all) {
        areas.push_back(picture_);
    } else {
        damage(shown_, next_, areas);
        for (auto& a : areas) a = meet(a, picture_);
        areas.erase(std::remove_if(areas.begin(), areas.end(), [](const PixelRect& a) { return a.empty(); }),
                    areas.end());
        mergeAreas(areas);
        // A call scaled as it is drawn is not the same drawn in parts.
        for (const Placed& p : next_)
            if (p.stretched &&
                std::any_of(areas.begin(), areas.end(), [&](const PixelRect& a) { return meets(a, p.bounds); })) {
                areas.assign(1, picture_);
                break;
            }
    }
    shown_.swap(next_);
    redrawn_ = areas;
    force_ = false;
    if (areas.empty()) return;
    paint(shown_, areas, all);
    if (all)
        presentWhole_ = true;
    else
        unpresented_.insert(unpresented_.end(), areas.begin(), areas.end());
    changed_ = true;
}

bool SdlRenderer::takeChanged() {
    const bool c = changed_;
    changed_ = false;
    return c;
}

// ---- placing calls in the output --------------------------------------------

void SdlRenderer::place(const DrawList& frame, std::vector<Placed>& out) {
    Blend blend = frame.blend;
    for (const DrawCmd& c : frame.cmds) {
        const bool sub = blend == Blend::Subtract;
        switch (c.op) {
            case DrawCmd::Op::Sprite:
                placeSprite(c, sub && subtractMode_ != 0 ? subtractMode_ : SDL_BLENDMODE_BLEND, out);
                break;
            case DrawCmd::Op::Text: placeText(c, out); break;
            case DrawCmd::Op::Circle: {
                // No custom blending here (the software renderer): rubbing
                // out with the brush is what subtracting white does, so clear.
                placeCircle(c, !sub ? SDL_BLENDMODE_BLEND : subtractMode_ != 0 ? subtractMode_ : SDL_BLENDMODE_NONE,
                            out);
                break;
            }
            case DrawCmd::Op::Clear: {
                Placed p;
                p.op = c.op;
                p.dst = p.bounds = picture_;
                p.colour = c.colour & 0xFFFFFF;
                p.alpha = alpha8(c.alpha);
                out.push_back(p);
                break;
            }
            case DrawCmd::Op::Surface: placeCanvas(c, out); break;
            case DrawCmd::Op::Blend: blend = static_cast<Blend>(c.a); break;
        }
    }
}

void SdlRenderer::placeSprite(const DrawCmd& c, int mode, std::vector<Placed>& out) {
    const auto& s = *static_cast<const SpriteDef*>(c.def);
    if (!hasBox(s) || c.xs == 0 || c.ys == 0) return;
    const Uint8 alpha = alpha8(c.alpha);
    if (alpha == 0) return;
    // The sprite's box at the item's place; a negative scale mirrors it.
    const double k = box_.scale;
    const double l = c.x - s.xorigin * c.xs, r = c.x + (s.width - s.xorigin) * c.xs;
    const double tp = c.y - s.yorigin * c.ys, b = c.y + (s.height - s.yorigin) * c.ys;
    const double left = box_.left + std::min(l, r) * k, top = box_.top + std::min(tp, b) * k;
    const double w = std::abs(r - l) * k, h = std::abs(b - tp) * k;
    const double cx = box_.left + c.x * k, cy = box_.top + c.y * k;
    constexpr double kFar = 1e6;  // beyond this nothing can be on the screen
    if (!(std::abs(left) < kFar && std::abs(top) < kFar && w < kFar && h < kFar && std::abs(cx) < kFar &&
          std::abs(cy) < kFar && std::isfinite(c.angle)))
        return;
    Placed p;
    p.op = c.op;
    p.dst = {whole(left), whole(top), whole(left) + std::max(1, whole(w)), whole(top) + std::max(1, whole(h))};
    p.colour = c.colour & 0xFFFFFF;
    p.alpha = alpha;
    p.mode = mode;
    p.angle = std::fmod(c.angle, 360.0);
    p.flip = (c.xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.ys < 0 ? SDL_FLIP_VERTICAL : 0);
    p.bounds = p.dst;
    if (p.angle != 0) {
        p.x = whole(cx) - p.dst.left, p.y = whole(cy) - p.dst.top;  // the centre of turning
        // The turned box's corners, and a pixel more for the rounding.
        const double a = -p.angle * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
        const double ox = p.dst.left + p.x, oy = p.dst.top + p.y;
        double x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
        for (int corner = 0; corner < 4; ++corner) {
            const double dx = (corner & 1 ? p.dst.right : p.dst.left) - ox;
            const double dy = (corner & 2 ? p.dst.bottom : p.dst.top) - oy;
            const double x = ox + dx * cs - dy * sn, y = oy + dx * sn + dy * cs;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        p.bounds = {static_cast<int>(std::floor(x0)) - 2, static_cast<int>(std::floor(y0)) - 2,
                    static_cast<int>(std::ceil(x1)) + 2, static_cast<int>(std::ceil(y1)) + 2};
    }
    if (!meets(p.bounds, picture_)) return;
    Master* m = master(s);
    if (!m || !m->px) return;
    m->used = frames_;
    // A picture of several subimages holds them side by side; a card is one.
    int n = m->card ? 1 : std::max(1, s.subimages);
    if (m->px->w < n) n = 1;
    const int sub = ((c.a % n) + n) % n;
    const int fw = p.dst.right - p.dst.left, fh = p.dst.bottom - p.dst.top;
    if (fw > kMaxFitSide || fh > kMaxFitSide) {
        p.stretched = true;
        p.fit = fit(*m, sub, n, m->px->w / n, m->px->h);
    } else {
        p.fit = fit(*m, sub, n, fw, fh);
    }
    p.id = p.fit->id;
    out.push_back(p);
}

void SdlRenderer::placeText(const DrawCmd& c, std::vector<Placed>& out) {
    const auto& f = *static_cast<const FontDef*>(c.def);
    const Uint8 alpha = alpha8(c.alpha);
    if (c.text.empty() || alpha == 0) return;
    const double k = box_.scale;
    const double x = box_.left + c.x * k, y = box_.top + c.y * k;
    if (!(std::abs(x) < 1e6 && std::abs(y) < 1e6)) return;
    Text* t = textTexture(std::clamp(whole(std::clamp(f.size, 4, 1000) * k), 1, 1000), c.text);
    if (!t || !t->tex) return;
    t->used = frames_;
    const auto h = static_cast<HAlign>(c.a);
    const auto v = static_cast<VAlign>(c.b);
    const int left = whole(h == HAlign::Left ? x : h == HAlign::Centre ? x - t->w / 2.0 : x - t->w);
    const int top = whole(v == VAlign::Top ? y : v == VAlign::Middle ? y - t->h / 2.0 : y - t->h);
    Placed p;
    p.op = c.op;
    p.id = t->id;
    p.tex = t->tex;
    p.dst = p.bounds = {left, top, left + t->w, top + t->h};
    p.colour = c.colour & 0xFFFFFF;
    p.alpha = alpha;
    p.mode = SDL_BLENDMODE_BLEND;
    if (meets(p.bounds, picture_)) out.push_back(p);
}

void SdlRenderer::placeCircle(const DrawCmd& c, int mode, std::vector<Placed>& out) {
    const double k = box_.scale;
    Placed p;
    p.op = c.op;
    p.radius = c.xs * k;
    p.x = box_.left + c.x * k, p.y = box_.top + c.y * k;
    if (!(p.radius > 0) || !(p.radius < 1e6 && std::abs(p.x) < 1e6 && std::abs(p.y) < 1e6)) return;
    p.mode = mode;
    p.colour = c.colour & 0xFFFFFF;
    p.alpha = alpha8(c.alpha);
    if (mode == SDL_BLENDMODE_NONE) p.colour = 0, p.alpha = 0;
    p.dst = p.bounds = {static_cast<int>(std::floor(p.x - p.radius)) - 1,
                        static_cast<int>(std::floor(p.y - p.radius)) - 1,
                        static_cast<int>(std::ceil(p.x + p.radius)) + 1,
                        static_cast<int>(std::ceil(p.y + p.radius)) + 1};
    if (meets(p.bounds, picture_)) out.push_back(p);
}

void SdlRenderer::placeCanvas(const DrawCmd& c, std::vector<Placed>& out) {
    Canvas& canvas = *c.canvas;
    const double k = box_.scale;
    const double x = box_.left + c.x * k, y = box_.top + c.y * k;
    if (!(std::abs(x) < 1e6 && std::abs(y) < 1e6)) return;
    const int w = std::max(1, whole(canvas.width() * k)), h = std::max(1, whole(canvas.height() * k));
    CanvasTex& t = canvases_[canvas.serial()];
    if (!t.drawn) {  // its pixels brought up to date once a frame
        t.drawn = true;
        auto update = [&](const PixelRect& area) {
            if (area.empty()) return;
            const SDL_Rect rect = sdlRect(area);
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(t.tex, &rect, &pixels, &pitch) != 0) {
                warnOnce("surface lock", std::string("cannot update a drawing surface: ") + SDL_GetError());
                return;
            }
            resample(canvas.pixels(), canvas.width(), t.xs, t.ys, static_cast<uint32_t*>(pixels), pitch / 4, area);
            SDL_UnlockTexture(t.tex);
            t.change.add(area);
        };
        auto reach = [&](const PixelRect& r) {
            const auto [x0, x1] = t.xs.reach(r.left, r.right);
            const auto [y0, y1] = t.ys.reach(r.top, r.bottom);
            return PixelRect{x0, y0, x1, y1};
        };
        if (t.tex && (t.xs.to() != w || t.ys.to() != h)) {
            SDL_DestroyTexture(t.tex);
            t.tex = nullptr;
        }
        if (!t.tex) {
            t.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (!t.tex) {
                warnOnce("surface", std::string("cannot show a drawing surface: ") + SDL_GetError());
                return;
            }
            SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
            t.id = nextId_++;
            t.xs = ResampleAxis(canvas.width(), w);
            t.ys = ResampleAxis(canvas.height(), h);
            // Clear first: only the painted part needs resampling.
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(t.tex, nullptr, &pixels, &pitch) == 0) {
                std::memset(pixels, 0, static_cast<size_t>(pitch) * static_cast<size_t>(h));
                SDL_UnlockTexture(t.tex);
            }
            canvas.takeChanged();
            update(reach(canvas.inked()));
            t.change = {0, 0, w, h};
        } else if (t.version != canvas.version()) {
            update(reach(canvas.takeChanged()));
        }
        t.version = canvas.version();
    }
    if (!t.tex) return;
    Placed p;
    p.op = c.op;
    p.id = t.id;
    p.tex = t.tex;
    p.mode = SDL_BLENDMODE_BLEND;
    p.dst = {whole(x), whole(y), whole(x) + w, whole(y) + h};
    // Only where there is paint: the rest is transparent and blending it
    // would change nothing (and cost the most of the frame).
    const PixelRect ink = canvas.inked();
    if (!ink.empty()) {
        const auto [x0, x1] = t.xs.reach(ink.left, ink.right);
        const auto [y0, y1] = t.ys.reach(ink.top, ink.bottom);
        p.src = {x0, y0, x1, y1};
    }
    p.bounds = shifted(p.src, p.dst.left, p.dst.top);
    p.change = shifted(t.change, p.dst.left, p.dst.top);
    if (meets(p.dst, picture_)) out.push_back(p);
}

// Where the pictures of two frames may differ. Calls are paired in order:
// a pixel that no unpaired call and no pair that differs touches is drawn
// by the same calls in the same order in both. Pairs are the common start
// and end, and the middle call by call where it kept its length.
void SdlRenderer::damage(const std::vector<Placed>& a, const std::vector<Placed>& b,
                         std::vector<PixelRect>& out) const {
    auto pair = [&](const Placed& x, const Placed& y) {
        if (!x.same(y)) return false;
        if (!y.change.empty()) out.push_back(y.change);
        return true;
    };
    const size_t n = a.size(), m = b.size();
    size_t head = 0, tail = 0;
    while (head < n && head < m && pair(a[head], b[head])) ++head;
    while (tail < n - head && tail < m - head && pair(a[n - 1 - tail], b[m - 1 - tail])) ++tail;
    if (n == m) {
        for (size_t i = head; i < n - tail; ++i)
            if (!pair(a[i], b[i])) out.push_back(a[i].bounds), out.push_back(b[i].bounds);
        return;
    }
    for (size_t i = head; i < n - tail; ++i) out.push_back(a[i].bounds);
    for (size_t j = head; j < m - tail; ++j) out.push_back(b[j].bounds);
}

// ---- drawing ---------------------------------------------------------------

void SdlRenderer::paint(const std::vector<Placed>& calls, const std::vector<PixelRect>& areas, bool all) {
    SDL_SetRenderTarget(r_, target_);  // nullptr: the output itself
    if (all) {
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, red(kBars), green(kBars), blue(kBars), 255);
        SDL_RenderClear(r_);
    }
    for (const PixelRect& area : areas) {
        const SDL_Rect clip = sdlRect(area);
        SDL_RenderSetClipRect(r_, &clip);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, red(kBackground), green(kBackground), blue(kBackground), 255);
        SDL_RenderFillRect(r_, &clip);
        for (const Placed& p : calls)
            if (meets(p.bounds, area)) execute(p);
    }
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderTarget(r_, nullptr);
}

void SdlRenderer::execute(const Placed& p) {
    const SDL_Rect dst = sdlRect(p.dst);
    switch (p.op) {
        case DrawCmd::Op::Sprite: {
            SDL_Texture* tex = p.fit ? p.fit->tex : nullptr;
            if (!tex) return;
            SDL_SetTextureColorMod(tex, red(p.colour), green(p.colour), blue(p.colour));
            SDL_SetTextureAlphaMod(tex, p.alpha);
            SDL_SetTextureBlendMode(tex, static_cast<SDL_BlendMode>(p.mode));
            if (p.angle == 0 && p.flip == 0) {
                SDL_RenderCopy(r_, tex, nullptr, &dst);
            } else {
                // Angles turn anticlockwise on screen; SDL's turn clockwise.
                const SDL_Point centre{static_cast<int>(p.x), static_cast<int>(p.y)};
                SDL_RenderCopyEx(r_, tex, nullptr, &dst, -p.angle, &centre, static_cast<SDL_RendererFlip>(p.flip));
            }
            break;
        }
        case DrawCmd::Op::Text:
            SDL_SetTextureColorMod(p.tex, red(p.colour), green(p.colour), blue(p.colour));
            SDL_SetTextureAlphaMod(p.tex, p.alpha);
            SDL_SetTextureBlendMode(p.tex, SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(r_, p.tex, nullptr, &dst);
            break;
        case DrawCmd::Op::Circle: {
            const int n = std::clamp(static_cast<int>(p.radius), 12, 128);
            std::vector<SDL_Vertex> v(static_cast<size_t>(n) + 1);
            std::vector<int> idx;
            idx.reserve(static_cast<size_t>(n) * 3);
            const SDL_Color col{red(p.colour), green(p.colour), blue(p.colour), p.alpha};
            v[0] = SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, col, {0, 0}};
            for (int i = 0; i < n; ++i) {
                const double a = 2 * M_PI * i / n;
                const SDL_FPoint at{static_cast<float>(p.x + p.radius * std::cos(a)),
                                    static_cast<float>(p.y + p.radius * std::sin(a))};
                v[static_cast<size_t>(i) + 1] = SDL_Vertex{at, col, {0, 0}};
                idx.insert(idx.end(), {0, i + 1, (i + 1) % n + 1});
            }
            SDL_SetRenderDrawBlendMode(r_, static_cast<SDL_BlendMode>(p.mode));
            SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                               static_cast<int>(idx.size()));
            break;
        }
        case DrawCmd::Op::Clear:
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, red(p.colour), green(p.colour), blue(p.colour), p.alpha);
            SDL_RenderFillRect(r_, &dst);
            break;
        case DrawCmd::Op::Surface: {
            if (p.src.empty()) return;
            const SDL_Rect src = sdlRect(p.src);
            const SDL_Rect to{p.dst.left + src.x, p.dst.top + src.y, src.w, src.h};
            SDL_RenderCopy(r_, p.tex, &src, &to);
            break;
        }
        case DrawCmd::Op::Blend: break;
    }
}

// ---- pictures ----------------------------------------------------------------

// A new screen brings many pictures at once: decode this frame's new ones on
// a few threads (decoding is most of the cost).
void SdlRenderer::loadMasters(const DrawList& frame) {
    std::vector<const SpriteDef*> fresh;
    for (const DrawCmd& c : frame.cmds) {
        if (c.op != DrawCmd::Op::Sprite) continue;
        const auto* s = static_cast<const SpriteDef*>(c.def);
        if (!hasBox(*s)) continue;  // never shown, so never looked for
        if (masters_.count(s->name) || missing_.count(s->name) ||
            std::find_if(fresh.begin(), fresh.end(), [&](const SpriteDef* f) { return f->name == s->name; }) !=
                fresh.end())
            continue;
        fresh.push_back(s);
    }
    if (fresh.size() < 2) return;
    std::vector<SDL_Surface*> decoded(fresh.size(), nullptr);
    parallel(fresh.size(), [&](size_t i) {
        if (const auto path = assets_.picture(fresh[i]->name)) decoded[i] = IMG_Load(path->c_str());
    });
    for (size_t i = 0; i < fresh.size(); ++i) master(*fresh[i], decoded[i], true);
}

SdlRenderer::Master* SdlRenderer::master(const SpriteDef& s, SDL_Surface* decoded, bool tried) {
    auto it = masters_.find(s.name);
    if (it != masters_.end()) {
        if (decoded) SDL_FreeSurface(decoded);
        return &it->second;
    }
    Master m;
    SDL_Surface* img = decoded;
    if (!img && !missing_.count(s.name)) {
        const auto path = assets_.picture(s.name);
        if (!path) {
            log_.log("sprite name " + s.name + " is not a file name: drawn as a card");
        } else {
            if (!tried) img = IMG_Load(path->c_str());
            if (!img) log_.log("no picture " + *path + ": drawn as a card");
        }
        if (!img) missing_.insert(s.name);
    }
    if (img && img->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) log_.log("cannot use picture " + s.name + ": " + SDL_GetError() + ": drawn as a card");
        SDL_FreeSurface(img);
        img = argb;
    }
    if (img) {
        m.px = img;
    } else {
        // Big cards are made smaller and resampled to their box: a card the
        // size of the screen would cost start-up time and 8 MB for a word.
        const double k = std::min(1.0, kMaxCardSide / std::max(s.width, s.height));
        const int w = std::max(1, whole(s.width * k)), h = std::max(1, whole(s.height * k));
        m.card = true;
        m.px = makeCard(w, h, s.name, fontFile_.empty() ? std::string() : cardWord(s.label, s.name),
                        [this](int size) { return font(size); });
        if (!m.px) warnOnce("card", std::string("cannot draw a card: ") + SDL_GetError());
    }
    m.used = frames_;
    return &(masters_[s.name] = std::move(m));
}

SdlRenderer::Fit* SdlRenderer::fit(Master& m, int sub, int parts, int w, int h) {
    for (auto& f : m.fits)
        if (f->sub == sub && f->parts == parts && f->w == w && f->h == h) {
            f->used = frames_;
            return f.get();
        }
    auto f = std::make_unique<Fit>();
    f->id = nextId_++;
    f->sub = sub, f->parts = parts, f->w = w, f->h = h;
    f->used = frames_;
    jobs_.push_back({&m, f.get()});
    m.fits.push_back(std::move(f));
    return m.fits.back().get();
}

// The frame's new sizes, resampled on a few threads when there are many
// pixels, in bands of rows so that one large picture is shared out too.
// The software renderer's textures are resampled into in place.
void SdlRenderer::makeFits() {
    struct Band {
        FitJob* job;
        int top, bottom;
        bool opaque = true;
    };
    std::vector<Band> bands;
    size_t pixels = 0;
    for (FitJob& j : jobs_) {
        Fit& f = *j.fit;
        f.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888,
                                  keeps_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, f.w, f.h);
        if (!f.tex) {
            warnOnce("fit", std::string("cannot make a picture's texture: ") + SDL_GetError());
            continue;
        }
        void* locked = nullptr;
        int pitch = 0;
        if (keeps_ && SDL_LockTexture(f.tex, nullptr, &locked, &pitch) == 0) {
            j.out = static_cast<uint32_t*>(locked), j.pitch = pitch / 4;
        } else {
            j.px.resize(static_cast<size_t>(f.w) * static_cast<size_t>(f.h));
            j.out = j.px.data(), j.pitch = f.w;
        }
        const int sw = j.master->px->w / f.parts;
        j.xs = ResampleAxis(sw, f.w);
        j.ys = ResampleAxis(j.master->px->h, f.h);
        const int rows = std::max(16, 65536 / f.w);
        for (int y = 0; y < f.h; y += rows) bands.push_back({&j, y, std::min(f.h, y + rows)});
        pixels += static_cast<size_t>(f.w) * static_cast<size_t>(f.h);
    }
    auto work = [&](size_t i) {
        Band& b = bands[i];
        const FitJob& j = *b.job;
        const SDL_Surface* px = j.master->px;
        const int x = j.fit->sub * (px->w / j.fit->parts);
        uint32_t* out = j.out + static_cast<size_t>(b.top) * static_cast<size_t>(j.pitch);
        resample(static_cast<const uint32_t*>(px->pixels) + x, px->pitch / 4, j.xs, j.ys, out, j.pitch,
                 {0, b.top, j.fit->w, b.bottom});
        for (int y = b.top; y < b.bottom && b.opaque; ++y, out += j.pitch)
            b.opaque = std::all_of(out, out + j.fit->w, [](uint32_t p) { return (p >> 24) == 0xFF; });
    };
    if (bands.size() > 1 && pixels > 100000)
        parallel(bands.size(), work);
    else
        for (size_t i = 0; i < bands.size(); ++i) work(i);
    for (FitJob& j : jobs_) j.fit->opaque = j.out != nullptr;
    for (const Band& b : bands) b.job->fit->opaque = b.job->fit->opaque && b.opaque;
    for (FitJob& j : jobs_) {
        if (!j.out) continue;
        if (j.px.empty())
            SDL_UnlockTexture(j.fit->tex);
        else
            SDL_UpdateTexture(j.fit->tex, nullptr, j.px.data(), j.fit->w * 4);
    }
    jobs_.clear();
    // Opaque pictures are copied, not blended: blending is the software
    // renderer's slow path.
    for (Placed& p : next_)
        if (p.op == DrawCmd::Op::Sprite && p.fit->opaque && p.mode == SDL_BLENDMODE_BLEND && p.alpha == 255 &&
            p.angle == 0)
            p.mode = SDL_BLENDMODE_NONE;
}

SdlRenderer::Text* SdlRenderer::textTexture(int size, const std::string& text) {
    const std::string key = std::to_string(size) + '\n' + text;
    auto it = texts_.find(key);
    if (it != texts_.end()) return &it->second;
    Text t;
    t.id = nextId_++;
    if (TTF_Font* f = font(size)) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            t.tex = SDL_CreateTextureFromSurface(r_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
    }
    t.used = frames_;
    return &(texts_[key] = t);
}

TTF_Font* SdlRenderer::font(int size) {
    if (fontFile_.empty()) return nullptr;
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), size);
    if (!f) warnOnce("font", "cannot open font " + fontFile_ + ": " + TTF_GetError());
    return fonts_[size] = f;
}

// What was made for the window's old scale; the decoded pictures stay.
void SdlRenderer::dropScaled() {
    for (auto& [k, m] : masters_) {
        for (auto& f : m.fits)
            if (f->tex) SDL_DestroyTexture(f->tex);
        m.fits.clear();
    }
    for (auto& [k, t] : texts_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    texts_.clear();
    for (auto& [k, t] : canvases_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    canvases_.clear();
    shown_.clear();
    force_ = true;
}

void SdlRenderer::sweep() {
    auto old = [&](uint64_t used, uint64_t keep) { return used + keep < frames_; };
    for (auto it = masters_.begin(); it != masters_.end();) {
        Master& m = it->second;
        for (auto f = m.fits.begin(); f != m.fits.end();) {
            if (old((*f)->used, kKeepFitFrames) || old(m.used, kKeepFrames)) {
                if ((*f)->tex) SDL_DestroyTexture((*f)->tex);
                f = m.fits.erase(f);
            } else {
                ++f;
            }
        }
        // What is known to be missing stays known (missing_): looking
        // again would warn again.
        if (old(m.used, kKeepFrames)) {
            if (m.px) SDL_FreeSurface(m.px);
            it = masters_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (old(it->second.used, kKeepFrames)) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- the window ------------------------------------------------------------

void SdlRenderer::present(bool all) {
    if (keeps_) {
        SDL_RenderFlush(r_);
        if (window_) {
            // Only the changed part travels to the window.
            if (all || presentWhole_) {
                SDL_UpdateWindowSurface(window_);
            } else if (!unpresented_.empty()) {
                mergeAreas(unpresented_);
                std::vector<SDL_Rect> rects;
                for (const auto& a : unpresented_) rects.push_back(sdlRect(a));
                SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
            }
        }
    } else {
        SDL_SetRenderTarget(r_, nullptr);
        if (target_) {
            SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(r_, target_, nullptr, nullptr);
        }
        SDL_RenderPresent(r_);
    }
    unpresented_.clear();
    presentWhole_ = false;
}

bool SdlRenderer::shot(const std::string& file, std::string& err) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        err = SDL_GetError();
        return false;
    }
    SDL_SetRenderTarget(r_, target_);
    bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    SDL_SetRenderTarget(r_, nullptr);
    if (!ok) err = "cannot write " + file + ": " + SDL_GetError();
    if (ok) ok = savePng(s, file, err);
    SDL_FreeSurface(s);
    return ok;
}

bool SdlRenderer::readScreen(SDL_Surface* into) {
    const SDL_Rect area = sdlRect(picture_);
    if (!into || picture_.empty() || into->w != area.w || into->h != area.h) return false;
    SDL_SetRenderTarget(r_, target_);
    const bool ok = SDL_RenderReadPixels(r_, &area, SDL_PIXELFORMAT_ARGB8888, into->pixels, into->pitch) == 0;
    SDL_SetRenderTarget(r_, nullptr);
    return ok;
}

}  // namespace mc::sdl
