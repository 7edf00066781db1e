#include "runtime/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

#include "runtime/world.h"
#include "runtime/sdl/letterbox.h"

namespace mc::sdl {

namespace {

constexpr uint64_t kKeepFrames = 600;  // unused textures go after 10 s
constexpr double kMaxCardSide = 1024;
constexpr int kMaxCardText = 120;  // a word on a whole-screen card needs no more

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

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const AssetDir& assets, Logger& log, std::string fontFile)
    : FrameRecorder(log), r_(renderer), assets_(assets), log_(log), fontFile_(std::move(fontFile)) {}

SdlRenderer::~SdlRenderer() {
    for (auto* m : {&pictures_, &cards_, &texts_})
        for (auto& [k, t] : *m)
            if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : canvases_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (screen_) SDL_DestroyTexture(screen_);
}

bool SdlRenderer::init(std::string& err) {
    screen_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                static_cast<int>(World::kWidth), static_cast<int>(World::kHeight));
    if (!screen_) {
        err = std::string("cannot make the screen texture: ") + SDL_GetError();
        return false;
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
    if (same && !force_) return;
    force_ = false;
    draw(lastFrame());
}

void SdlRenderer::invalidate() {
    force_ = true;
    // Whatever the textures of shown surfaces held may be gone with the device.
    for (auto& [k, t] : canvases_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    canvases_.clear();
}

void SdlRenderer::draw(const DrawList& frame) {
    // Only drawn frames age textures: an idle screen keeps its own.
    if (++frames_ % 60 == 0) sweep();
    preloadPictures(frame);
    SDL_SetRenderTarget(r_, screen_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, red(kBackground), green(kBackground), blue(kBackground), 255);
    SDL_RenderClear(r_);
    blend_ = frame.blend;
    for (auto& [k, t] : canvases_) t.drawn = false;
    for (const DrawCmd& c : frame.cmds) execute(c);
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
    SDL_SetRenderTarget(r_, nullptr);
    changed_ = true;
}

bool SdlRenderer::takeChanged() {
    const bool c = changed_;
    changed_ = false;
    return c;
}

// ---- execution ------------------------------------------------------------

void SdlRenderer::execute(const DrawCmd& c) {
    switch (c.op) {
        case DrawCmd::Op::Sprite: drawSprite(c); break;
        case DrawCmd::Op::Text: drawText(c); break;
        case DrawCmd::Op::Circle: drawCircle(c); break;
        case DrawCmd::Op::Clear:
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, red(c.colour), green(c.colour), blue(c.colour), alpha8(c.alpha));
            SDL_RenderClear(r_);
            break;
        case DrawCmd::Op::Surface: drawCanvas(c); break;
        case DrawCmd::Op::Blend: blend_ = static_cast<Blend>(c.a); break;
    }
}

void SdlRenderer::drawCanvas(const DrawCmd& c) {
    Canvas& canvas = *c.canvas;
    CanvasTex& t = canvases_[canvas.serial()];
    t.drawn = true;
    if (!t.tex) {
        t.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, canvas.width(),
                                  canvas.height());
        if (!t.tex) {
            warnOnce("surface", std::string("cannot show a drawing surface: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(t.tex, nullptr, canvas.pixels(), canvas.pitchBytes());
        canvas.takeChanged();
        t.version = canvas.version();
    } else if (t.version != canvas.version()) {
        // Only the changed rows and columns travel.
        const PixelRect r = canvas.takeChanged();
        if (!r.empty()) {
            const SDL_Rect rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
            const uint32_t* from = canvas.pixels() + static_cast<size_t>(r.top) * static_cast<size_t>(canvas.width()) +
                                   static_cast<size_t>(r.left);
            SDL_UpdateTexture(t.tex, &rect, from, canvas.pitchBytes());
        }
        t.version = canvas.version();
    }
    // Only where there is paint: the rest is transparent and blending it
    // would change nothing (and cost the most of the frame).
    const PixelRect ink = canvas.inked();
    if (ink.empty()) return;
    const SDL_Rect src{ink.left, ink.top, ink.right - ink.left, ink.bottom - ink.top};
    const SDL_FRect dst{static_cast<float>(c.x + ink.left), static_cast<float>(c.y + ink.top),
                        static_cast<float>(src.w), static_cast<float>(src.h)};
    SDL_RenderCopyF(r_, t.tex, &src, &dst);
}

void SdlRenderer::drawSprite(const DrawCmd& c) {
    const auto& s = *static_cast<const SpriteDef*>(c.def);
    if (!(s.width > 0 && s.height > 0) || c.xs == 0 || c.ys == 0) return;
    Tex* t = picture(s);
    const bool fromPicture = t != nullptr;
    if (!t) t = card(s);
    if (!t || !t->tex) return;
    t->used = frames_;
    // A picture of several subimages holds them side by side; a card is one.
    SDL_Rect src{0, 0, t->w, t->h};
    if (fromPicture && s.subimages > 1 && t->w >= s.subimages) {
        const int n = s.subimages;
        src.w = t->w / n;
        src.x = ((c.a % n) + n) % n * src.w;
    }
    // The sprite's box at the item's place; a negative scale mirrors it.
    const double l = c.x - s.xorigin * c.xs, r = c.x + (s.width - s.xorigin) * c.xs;
    const double tp = c.y - s.yorigin * c.ys, b = c.y + (s.height - s.yorigin) * c.ys;
    const double left = std::min(l, r), top = std::min(tp, b);
    const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(std::abs(r - l)),
                        static_cast<float>(std::abs(b - tp))};
    const SDL_FPoint centre{static_cast<float>(c.x - left), static_cast<float>(c.y - top)};
    const int flip = (c.xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.ys < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(t->tex, red(c.colour), green(c.colour), blue(c.colour));
    SDL_SetTextureAlphaMod(t->tex, alpha8(c.alpha));
    const bool sub = blend_ == Blend::Subtract && subtractMode_ != 0;
    const bool copy = t->opaque && !sub && c.alpha >= 1 && c.angle == 0;
    SDL_SetTextureBlendMode(t->tex, sub    ? static_cast<SDL_BlendMode>(subtractMode_)
                                    : copy ? SDL_BLENDMODE_NONE
                                           : SDL_BLENDMODE_BLEND);
    // Angles turn anticlockwise on screen; SDL's turn clockwise.
    SDL_RenderCopyExF(r_, t->tex, &src, &dst, -c.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::drawText(const DrawCmd& c) {
    const auto& f = *static_cast<const FontDef*>(c.def);
    if (c.text.empty()) return;
    Tex* t = textTexture(std::clamp(f.size, 4, 1000), c.text);
    if (!t || !t->tex) return;
    t->used = frames_;
    const auto h = static_cast<HAlign>(c.a);
    const auto v = static_cast<VAlign>(c.b);
    const double x = h == HAlign::Left ? c.x : h == HAlign::Centre ? c.x - t->w / 2.0 : c.x - t->w;
    const double y = v == VAlign::Top ? c.y : v == VAlign::Middle ? c.y - t->h / 2.0 : c.y - t->h;
    const SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(t->w),
                        static_cast<float>(t->h)};
    SDL_SetTextureColorMod(t->tex, red(c.colour), green(c.colour), blue(c.colour));
    SDL_SetTextureAlphaMod(t->tex, alpha8(c.alpha));
    SDL_RenderCopyF(r_, t->tex, nullptr, &dst);
}

void SdlRenderer::drawCircle(const DrawCmd& c) {
    const double radius = c.xs;
    if (!(radius > 0) || !std::isfinite(radius)) return;
    const int n = std::clamp(static_cast<int>(radius), 12, 128);
    std::vector<SDL_Vertex> v(static_cast<size_t>(n) + 1);
    std::vector<int> idx;
    idx.reserve(static_cast<size_t>(n) * 3);
    SDL_Color col{red(c.colour), green(c.colour), blue(c.colour), alpha8(c.alpha)};
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (blend_ == Blend::Subtract) {
        if (subtractMode_ != 0) {
            mode = static_cast<SDL_BlendMode>(subtractMode_);
        } else {
            // No custom blending here (the software renderer): rubbing out
            // with the brush is what subtracting white does, so clear.
            mode = SDL_BLENDMODE_NONE;
            col = SDL_Color{0, 0, 0, 0};
        }
    }
    v[0] = SDL_Vertex{{static_cast<float>(c.x), static_cast<float>(c.y)}, col, {0, 0}};
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        v[static_cast<size_t>(i) + 1] = SDL_Vertex{
            {static_cast<float>(c.x + radius * std::cos(a)), static_cast<float>(c.y + radius * std::sin(a))},
            col,
            {0, 0}};
        idx.insert(idx.end(), {0, i + 1, (i + 1) % n + 1});
    }
    SDL_SetRenderDrawBlendMode(r_, mode);
    SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// ---- textures ------------------------------------------------------------

// A new screen brings many pictures at once: decode this frame's new ones on
// a few threads (decoding is most of the cost), then make the textures here,
// on the renderer's thread.
void SdlRenderer::preloadPictures(const DrawList& frame) {
    std::vector<const SpriteDef*> fresh;
    for (const DrawCmd& c : frame.cmds) {
        if (c.op != DrawCmd::Op::Sprite) continue;
        const auto* s = static_cast<const SpriteDef*>(c.def);
        if (pictures_.count(s->name) || std::find(fresh.begin(), fresh.end(), s) != fresh.end()) continue;
        fresh.push_back(s);
    }
    if (fresh.size() < 2) return;
    std::vector<SDL_Surface*> decoded(fresh.size(), nullptr);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < fresh.size();)
            if (const auto path = assets_.picture(fresh[i]->name)) decoded[i] = IMG_Load(path->c_str());
    };
    const size_t threads = std::min<size_t>(fresh.size(), std::clamp(std::thread::hardware_concurrency(), 2u, 8u));
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back([&] {
            work();
            // A missing picture leaves SDL's error text in this thread's
            // storage, which only SDL's own threads free when they end.
            SDL_TLSCleanup();
        });
    work();
    for (auto& t : pool) t.join();
    for (size_t i = 0; i < fresh.size(); ++i) picture(*fresh[i], decoded[i]);
}

SdlRenderer::Tex* SdlRenderer::picture(const SpriteDef& s, SDL_Surface* decoded) {
    auto it = pictures_.find(s.name);
    if (it != pictures_.end()) {
        if (decoded) SDL_FreeSurface(decoded);
        return it->second.tex ? &it->second : nullptr;
    }
    Tex t;
    const auto path = assets_.picture(s.name);
    if (!path) {
        log_.log("sprite name " + s.name + " is not a file name: drawn as a card");
    } else if (SDL_Surface* img = decoded ? decoded : IMG_Load(path->c_str())) {
        // A picture with no alpha (a flat bar) is copied, not blended, and
        // gets an alpha for when it fades: blending from RGB takes the
        // software renderer's slow path, ten times the cost.
        if (!img->format->Amask) {
            t.opaque = true;
            if (SDL_Surface* withAlpha = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0)) {
                SDL_FreeSurface(img);
                img = withAlpha;
            }
        }
        t.tex = SDL_CreateTextureFromSurface(r_, img);
        t.w = img->w;
        t.h = img->h;
        SDL_FreeSurface(img);
        if (!t.tex) log_.log("cannot use picture " + *path + ": " + SDL_GetError());
    } else {
        log_.log("no picture " + *path + ": drawn as a card");
    }
    t.used = frames_;
    auto& slot = pictures_[s.name] = t;
    return slot.tex ? &slot : nullptr;
}

SdlRenderer::Tex* SdlRenderer::card(const SpriteDef& s) {
    auto it = cards_.find(s.name);
    if (it != cards_.end()) return &it->second;
    Tex t;
    // Big cards are made smaller and drawn stretched to their box: a card
    // the size of the screen would cost start-up time and 8 MB for a word.
    const double k = std::min(1.0, kMaxCardSide / std::max(s.width, s.height));
    const int w = std::max(1, static_cast<int>(std::lround(s.width * k)));
    const int h = std::max(1, static_cast<int>(std::lround(s.height * k)));
    SDL_Surface* surf = makeCard(w, h, s.name, fontFile_.empty() ? std::string() : cardWord(s.label, s.name),
                                 [this](int size) { return font(size); });
    if (surf) {
        t.tex = SDL_CreateTextureFromSurface(r_, surf);
        t.w = w;
        t.h = h;
        SDL_FreeSurface(surf);
    }
    if (!t.tex) warnOnce("card", std::string("cannot draw a card: ") + SDL_GetError());
    t.used = frames_;
    return &(cards_[s.name] = t);
}

SdlRenderer::Tex* SdlRenderer::textTexture(int size, const std::string& text) {
    const std::string key = std::to_string(size) + '\n' + text;
    auto it = texts_.find(key);
    if (it != texts_.end()) return &it->second;
    Tex t;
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

void SdlRenderer::sweep() {
    if (frames_ < kKeepFrames) return;
    const uint64_t cutoff = frames_ - kKeepFrames;
    for (auto* m : {&pictures_, &cards_, &texts_}) {
        for (auto it = m->begin(); it != m->end();) {
            // What is known to be missing stays known: it holds no texture,
            // and looking again would warn again.
            if (it->second.tex && it->second.used < cutoff) {
                SDL_DestroyTexture(it->second.tex);
                it = m->erase(it);
            } else {
                ++it;
            }
        }
    }
}

// ---- the window ------------------------------------------------------------

void SdlRenderer::composite() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    const Letterbox box = fitScreen(w, h);
    SDL_SetRenderTarget(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, red(kBars), green(kBars), blue(kBars), 255);
    SDL_RenderClear(r_);
    const SDL_FRect dst{static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.width),
                        static_cast<float>(box.height)};
    SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(r_, screen_, nullptr, &dst);
}

void SdlRenderer::present() {
    composite();
    SDL_RenderPresent(r_);
}

bool SdlRenderer::shot(const std::string& file, std::string& err) {
    composite();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        err = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (ok) ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) err = "cannot write " + file + ": " + SDL_GetError();
    SDL_FreeSurface(s);
    return ok;
}

bool SdlRenderer::readScreen(SDL_Surface* into) {
    if (!into || into->w != static_cast<int>(World::kWidth) || into->h != static_cast<int>(World::kHeight)) return false;
    SDL_SetRenderTarget(r_, screen_);
    const bool ok = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, into->pixels, into->pitch) == 0;
    SDL_SetRenderTarget(r_, nullptr);
    return ok;
}

}  // namespace mc::sdl
