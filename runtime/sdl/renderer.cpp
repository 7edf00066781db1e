/*
 * Draws a recorded list of calls in two phases: place turns them into Placed entries with output
 * pixels, bounds and textures, and paint executes those whose bounds meet the areas to redraw.
 * draw finds these areas by comparing the last placed list with the new one, and present brings
 * the result to the window. keeps_ splits the paths: a software renderer draws straight into its
 * output and sends changed rectangles, while others draw into target_, which is copied whole. init
 * has to run before the first frame, because it settles keeps_ and the subtract mode.
 */
#include "runtime/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/sdl/colour.h"
#include "runtime/sdl/png_file.h"
#include "runtime/sdl/rects.h"
#include "runtime/world.h"

namespace mc::sdl {

namespace {

constexpr int kMaxFitSide = 4096;  // a picture shown larger is scaled as it is drawn

SDL_Rect sdlRect(const PixelRect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The value must fit an int, which is
// why the place methods reject far coordinates before they round.
int whole(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const AssetDir& assets, Logger& log, std::string fontFile)
    : FrameRecorder(log), r_(renderer), log_(log), pictures_(renderer, assets, log, std::move(fontFile)) {}

// r_ is not destroyed here, and it must still be alive at this point because the textures belong
// to it.
SdlRenderer::~SdlRenderer() {
    dropScaled();
    if (target_) SDL_DestroyTexture(target_);
}

bool SdlRenderer::init(std::string& err) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r_, &info) != 0) {
        err = std::string("cannot draw: ") + SDL_GetError();
        return false;
    }
    // A software renderer's output survives from frame to frame, so parts of it can be redrawn in
    // place. The others may lose theirs at each present and need target_ to remember the picture.
    keeps_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    pictures_.setStreaming(keeps_);
    if (keeps_) {
        // This is null for a renderer that draws into a plain surface, so present tests it before
        // updating a window.
        window_ = SDL_RenderGetWindow(r_);
    } else {
        fitOutput();
        if (!target_) {
            err = std::string("cannot make the screen texture: ") + SDL_GetError();
            return false;
        }
    }
    // Each colour channel becomes dst * (1 - src): 200 under a source of 51 (0.2) leaves 160, and
    // under white it leaves 0. Source alpha does not weaken this; it only scales the alpha left in
    // the destination.
    const auto sub =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Setting the mode is also the test for support. If the renderer refuses it, subtractMode_ is
    // not set, and place reads 0 as a sign to fall back. The next line restores ordinary blending.
    if (SDL_SetRenderDrawBlendMode(r_, sub) == 0) subtractMode_ = static_cast<int>(sub);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    if (!pictures_.hasFont()) log_.log("no Andika font found: cards show no words and text is not drawn");
    return true;
}

void SdlRenderer::warnOnce(const std::string& key, const std::string& line) {
    // insert reports true only for a new key, so a failure that returns in every frame logs a
    // single line.
    if (warned_.insert(key).second) log_.log(line);
}

// ---- frames ----------------------------------------------------------------

void SdlRenderer::endFrame() {
    const bool same = finishFrame(true);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    // Equal calls are not enough to skip drawing: a resized output or a forced redraw needs the
    // same calls drawn again.
    if (same && !force_ && w == outW_ && h == outH_) return;
    draw(lastFrame());
}

// shown_ still names the textures destroyed here. That holds only because force_ makes the next
// draw skip the comparison with shown_ and replace the list before it paints.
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
    // An unchanged size needs no work unless target_ is wanted and missing, in which case its
    // creation is tried again.
    if (w == outW_ && h == outH_ && (keeps_ || target_)) return false;
    const double scale = box_.scale;
    outW_ = w, outH_ = h;
    box_ = fitScreen(w, h);
    const int left = static_cast<int>(box_.left), top = static_cast<int>(box_.top);
    // The corner is cut to whole pixels and the size is rounded: a top of 218.75 and a height of
    // 562.5 give rows 218 to 781. The result is clipped to the output in case rounding carries it
    // past the edge.
    picture_ = meet({left, top, left + whole(box_.width), top + whole(box_.height)}, {0, 0, w, h});
    // No texture is made for an output without area. The old one stays until a usable size
    // arrives.
    if (!keeps_ && w > 0 && h > 0) {
        if (target_) SDL_DestroyTexture(target_);
        target_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target_) warnOnce("target", std::string("cannot make the screen texture: ") + SDL_GetError());
    }
    // Fitted pictures depend on the scale alone. If a resize only widens the bars, they stay valid
    // and just their positions change.
    if (box_.scale != scale) dropScaled();
    presentWhole_ = true;
    return true;
}

void SdlRenderer::draw(const DrawList& frame) {
    // Only drawn frames age textures: an idle screen keeps its own.
    pictures_.nextFrame();
    // This comes before force_ is read and before anything is placed: it may set force_ through
    // dropScaled, and place works from the box_ and picture_ it computes.
    const bool resized = fitOutput();
    if (picture_.empty()) {
        force_ = true;  // nothing to draw into: the whole frame when there is
        return;
    }
    // Without a screen texture a renderer that forgets its output draws all.
    const bool all = force_ || resized || (!keeps_ && !target_);
    pictures_.load(frame);
    // Clears last frame's marks. placeCanvas sets drawn again and collects the changed part, and
    // an entry that is still unmarked afterwards loses its texture below.
    for (auto& [k, t] : canvases_) t.drawn = false, t.change = {};
    next_.clear();
    place(frame, next_);
    // placeSprite does not look at a fit's opaque flag; the pass below reads it and has to stay
    // after this call.
    pictures_.makeFits();
    pictures_.trim();
    // Opaque pictures are copied, not blended: blending is the software
    // renderer's slow path.
    for (Placed& p : next_)
        if (p.op == DrawCmd::Op::Sprite && p.fit->opaque && p.mode == SDL_BLENDMODE_BLEND && p.alpha == 255 &&
            p.angle == 0)
            p.mode = SDL_BLENDMODE_NONE;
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
        // shown_ must still hold the last drawn frame here, which is why the swap comes after the
        // comparison.
        damage(shown_, next_, areas);
        // Bounds may reach beyond the picture. Clipping them keeps a partial redraw out of the
        // bars, which are painted only when everything is.
        for (auto& a : areas) a = meet(a, picture_);
        areas.erase(std::remove_if(areas.begin(), areas.end(), [](const PixelRect& a) { return a.empty(); }),
                    areas.end());
        // Without merging, pixels shared by two areas would be painted twice.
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
    // Stored before the early return, so it is empty after a frame that changed nothing instead of
    // naming older areas.
    redrawn_ = areas;
    force_ = false;
    if (areas.empty()) return;
    paint(shown_, areas, all);
    // Several draws may happen before one present, so areas pile up in unpresented_, and one full
    // draw marks the whole window.
    if (all)
        presentWhole_ = true;
    else
        unpresented_.insert(unpresented_.end(), areas.begin(), areas.end());
    changed_ = true;
}

// Reading clears the flag, so a change is reported once, however many draws led to it.
bool SdlRenderer::takeChanged() {
    const bool c = changed_;
    changed_ = false;
    return c;
}

// ---- placing calls in the output --------------------------------------------

void SdlRenderer::place(const DrawList& frame, std::vector<Placed>& out) {
    // Blend commands take effect in list order. Each sprite and circle stores the mode valid at
    // its place, so paint can later skip calls without losing the state. Text and surfaces ignore
    // subtraction.
    Blend blend = frame.blend;
    for (const DrawCmd& c : frame.cmds) {
        const bool sub = blend == Blend::Subtract;
        switch (c.op) {
            case DrawCmd::Op::Sprite:
                // Without a subtract mode a sprite falls back to ordinary blending, whereas a
                // circle below falls back to overwriting.
                placeSprite(c, sub && subtractMode_ != 0 ? subtractMode_ : SDL_BLENDMODE_BLEND, out);
                break;
            case DrawCmd::Op::Text: placeText(c, out); break;
            case DrawCmd::Op::Circle: {
                // No custom blending here (the software renderer): rubbing
                // out with the brush is what subtracting white does, so clear.
                placeCircle(c,
                            !sub                 ? SDL_BLENDMODE_BLEND
                            : subtractMode_ != 0 ? subtractMode_
                                                 : SDL_BLENDMODE_NONE,
                            out);
                break;
            }
            case DrawCmd::Op::Clear: {
                Placed p;
                p.op = c.op;
                // Covers the letterboxed picture only; the bars keep their colour.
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
    // The edges are measured from the origin. With x 100, origin 10, width 40 and a scale of -2, l
    // is 120 and r is 40; the smaller one is the left side and the width is 80.
    const double l = c.x - s.xorigin * c.xs, r = c.x + (s.width - s.xorigin) * c.xs;
    const double tp = c.y - s.yorigin * c.ys, b = c.y + (s.height - s.yorigin) * c.ys;
    const double left = box_.left + std::min(l, r) * k, top = box_.top + std::min(tp, b) * k;
    const double w = std::abs(r - l) * k, h = std::abs(b - tp) * k;
    const double cx = box_.left + c.x * k, cy = box_.top + c.y * k;
    constexpr double kFar = 1e6;  // beyond this nothing can be on the screen
    // Written as a negated "all in range" so that a NaN, which fails every comparison, is rejected
    // as well. It also keeps the roundings below within int.
    if (!(std::abs(left) < kFar && std::abs(top) < kFar && w < kFar && h < kFar && std::abs(cx) < kFar &&
          std::abs(cy) < kFar && std::isfinite(c.angle)))
        return;
    Placed p;
    p.op = c.op;
    // The width is rounded apart from the left edge, so a sprite keeps one pixel size, and can
    // keep one fitted texture, as it moves by fractions. A very thin one still gets one pixel.
    p.dst = {whole(left), whole(top), whole(left) + std::max(1, whole(w)), whole(top) + std::max(1, whole(h))};
    p.colour = c.colour & 0xFFFFFF;
    p.alpha = alpha;
    p.mode = mode;
    // Full turns drop out: 360 becomes 0 and takes the plain path, and 450 becomes 90. The sign is
    // kept.
    p.angle = std::fmod(c.angle, 360.0);
    p.flip = (c.xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.ys < 0 ? SDL_FLIP_VERTICAL : 0);
    p.bounds = p.dst;
    if (p.angle != 0) {
        // Relative to the corner of dst, as SDL_RenderCopyEx expects. For circles the same fields
        // hold output coordinates.
        p.x = whole(cx) - p.dst.left, p.y = whole(cy) - p.dst.top;  // the centre of turning
        // The turned box's corners, and a pixel more for the rounding.
        const double a = -p.angle * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
        const double ox = p.dst.left + p.x, oy = p.dst.top + p.y;
        double x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
        for (int corner = 0; corner < 4; ++corner) {
            // The two bits of corner pick the side: 0 is top left, 1 top right, 2 bottom left and
            // 3 bottom right. A 100 x 20 box at 0, 0 turned by 90 degrees about its middle spans
            // about 40 to 60 across and -40 to 60 down, before the margin is added.
            const double dx = (corner & 1 ? p.dst.right : p.dst.left) - ox;
            const double dy = (corner & 2 ? p.dst.bottom : p.dst.top) - oy;
            const double x = ox + dx * cs - dy * sn, y = oy + dx * sn + dy * cs;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        p.bounds = {static_cast<int>(std::floor(x0)) - 2, static_cast<int>(std::floor(y0)) - 2,
                    static_cast<int>(std::ceil(x1)) + 2, static_cast<int>(std::ceil(y1)) + 2};
    }
    // Tested before the picture is asked for, so a sprite outside the view costs no lookup or fit.
    if (!meets(p.bounds, picture_)) return;
    Picture* m = pictures_.picture(s);
    if (!m || !m->px) return;
    // A picture of several subimages holds them side by side; a card is one.
    int n = m->card ? 1 : std::max(1, s.subimages);
    // Fewer columns than subimages would make the width of one zero in the division below, so the
    // whole picture counts as one.
    if (m->px->w < n) n = 1;
    // Wraps in both directions: with n of 4, subimage 5 becomes 1 and -1 becomes 3. A plain
    // remainder would leave -1 negative.
    const int sub = ((c.a % n) + n) % n;
    const int fw = p.dst.right - p.dst.left, fh = p.dst.bottom - p.dst.top;
    // Past this size the fit is requested at the picture's own size, and the renderer stretches it
    // while copying. The stretched flag makes draw repaint the whole picture when a changed area
    // meets such a sprite.
    if (fw > kMaxFitSide || fh > kMaxFitSide) {
        p.stretched = true;
        p.fit = pictures_.fit(*m, sub, n, m->px->w / n, m->px->h);
    } else {
        p.fit = pictures_.fit(*m, sub, n, fw, fh);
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
    // The font size is bounded before scaling, so the product can be rounded, and again
    // afterwards, so a small window still gets at least 1. Size 20 at a scale of 1.5 asks for 30.
    TextTexture* t = pictures_.text(std::clamp(whole(std::clamp(f.size, 4, 1000) * k), 1, 1000), c.text);
    if (!t || !t->tex) return;
    const auto h = static_cast<HAlign>(c.a);
    const auto v = static_cast<VAlign>(c.b);
    // x is the anchor, not the left edge. Centred text 51 wide at 100 starts at 74.5, which rounds
    // to 75.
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
    // The negated tests also turn away a NaN radius or position.
    if (!(p.radius > 0) || !(p.radius < 1e6 && std::abs(p.x) < 1e6 && std::abs(p.y) < 1e6)) return;
    p.mode = mode;
    p.colour = c.colour & 0xFFFFFF;
    p.alpha = alpha8(c.alpha);
    // This mode overwrites, so the circle writes fully transparent black whatever its own colour
    // and alpha are.
    if (mode == SDL_BLENDMODE_NONE) p.colour = 0, p.alpha = 0;
    p.dst =
        p.bounds = {static_cast<int>(std::floor(p.x - p.radius)) - 1, static_cast<int>(std::floor(p.y - p.radius)) - 1,
                    static_cast<int>(std::ceil(p.x + p.radius)) + 1, static_cast<int>(std::ceil(p.y + p.radius)) + 1};
    if (meets(p.bounds, picture_)) out.push_back(p);
}

void SdlRenderer::placeCanvas(const DrawCmd& c, std::vector<Placed>& out) {
    Canvas& canvas = *c.canvas;
    const double k = box_.scale;
    const double x = box_.left + c.x * k, y = box_.top + c.y * k;
    if (!(std::abs(x) < 1e6 && std::abs(y) < 1e6)) return;
    const int w = std::max(1, whole(canvas.width() * k)), h = std::max(1, whole(canvas.height() * k));
    // Keyed by the canvas's serial, so a canvas shown several times in a frame shares one texture.
    // A new key starts without a texture, and one whose creation failed is tried again in the next
    // frame it is shown.
    CanvasTex& t = canvases_[canvas.serial()];
    if (!t.drawn) {  // its pixels brought up to date once a frame
        t.drawn = true;
        auto update = [&](const PixelRect& area) {
            if (area.empty()) return;
            const SDL_Rect rect = sdlRect(area);
            void* pixels = nullptr;
            int pitch = 0;
            // A locked area is write-only and its old contents are not to be relied on, so
            // resample has to fill all of it. The pitch comes in bytes and is divided by 4 to
            // count 32-bit pixels.
            if (SDL_LockTexture(t.tex, &rect, &pixels, &pitch) != 0) {
                warnOnce("surface lock", std::string("cannot update a drawing surface: ") + SDL_GetError());
                return;
            }
            resample(canvas.pixels(), canvas.width(), t.xs, t.ys, static_cast<uint32_t*>(pixels), pitch / 4, area);
            SDL_UnlockTexture(t.tex);
            t.change.add(area);
        };
        // Translates a rectangle of canvas pixels into the texture pixels that depend on it. It
        // uses the two axes, so they must be built for the current size before it is called.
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
            t.id = pictures_.newId();
            t.xs = ResampleAxis(canvas.width(), w);
            t.ys = ResampleAxis(canvas.height(), h);
            // Clear first: only the painted part needs resampling.
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(t.tex, nullptr, &pixels, &pitch) == 0) {
                // Fresh texture memory is undefined, while all zero bytes are transparent pixels.
                std::memset(pixels, 0, static_cast<size_t>(pitch) * static_cast<size_t>(h));
                SDL_UnlockTexture(t.tex);
            }
            // The result is dropped on purpose: everything inked is resampled next, so the pending
            // changes are covered, and left in place they would be done again at the next update.
            canvas.takeChanged();
            update(reach(canvas.inked()));
            // Replaces the smaller area that update recorded, because a new texture counts as
            // changed all over.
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
    // Without ink src stays empty, so bounds is empty too and execute copies nothing.
    if (!ink.empty()) {
        const auto [x0, x1] = t.xs.reach(ink.left, ink.right);
        const auto [y0, y1] = t.ys.reach(ink.top, ink.bottom);
        p.src = {x0, y0, x1, y1};
    }
    p.bounds = shifted(p.src, p.dst.left, p.dst.top);
    p.change = shifted(t.change, p.dst.left, p.dst.top);
    if (meets(p.dst, picture_)) out.push_back(p);
}

// ---- drawing ---------------------------------------------------------------

void SdlRenderer::paint(const std::vector<Placed>& calls, const std::vector<PixelRect>& areas, bool all) {
    SDL_SetRenderTarget(r_, target_);  // nullptr: the output itself
    // The clip is lifted first so that the clear reaches the bars. The picture is then filled with
    // the background by the loop below.
    if (all) {
        SDL_RenderSetClipRect(r_, nullptr);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, red(kBars), green(kBars), blue(kBars), 255);
        SDL_RenderClear(r_);
    }
    // Each area starts from plain background and gets its calls again in list order. Blending onto
    // the old pixels would darken or thicken whatever is translucent. The clip keeps calls that
    // stick out from touching pixels outside the area.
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
            // The modifiers stay with the texture, and several calls may share one, so they are
            // set anew for each copy.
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
            // One segment per pixel of radius, within limits: a radius of 5 uses 12 segments, 40
            // uses 40 and 300 uses 128.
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
                // A fan around vertex 0, the centre. The remainder closes the ring: with n of 12
                // the last triangle is 0, 12, 1.
                idx.insert(idx.end(), {0, i + 1, (i + 1) % n + 1});
            }
            // Geometry without a texture takes the renderer's draw blend mode, so this is what
            // makes a circle subtract or erase.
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
            // The texture is already at output size, so the inked part is copied pixel for pixel,
            // moved by the corner of dst.
            const SDL_Rect to{p.dst.left + src.x, p.dst.top + src.y, src.w, src.h};
            SDL_RenderCopy(r_, p.tex, &src, &to);
            break;
        }
        case DrawCmd::Op::Blend: break;
    }
}

// What was made for the window's old scale; the decoded pictures stay.
void SdlRenderer::dropScaled() {
    pictures_.dropScaled();
    for (auto& [k, t] : canvases_)
        if (t.tex) SDL_DestroyTexture(t.tex);
    canvases_.clear();
    shown_.clear();
    force_ = true;
}

// ---- the window ------------------------------------------------------------

void SdlRenderer::present(bool all) {
    if (keeps_) {
        // SDL may still be holding queued drawing commands; they must reach the window's surface
        // before that surface is shown.
        SDL_RenderFlush(r_);
        if (window_) {
            // Only the changed part travels to the window.
            if (all || presentWhole_) {
                SDL_UpdateWindowSurface(window_);
            } else if (!unpresented_.empty()) {
                // The list may span several draws, so areas that overlap across them are joined
                // before they are sent.
                mergeAreas(unpresented_);
                std::vector<SDL_Rect> rects;
                for (const auto& a : unpresented_) rects.push_back(sdlRect(a));
                SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
            }
        }
    } else {
        SDL_SetRenderTarget(r_, nullptr);
        if (target_) {
            // The copy replaces the back buffer, whose contents are undefined after a present.
            // Blending would let the texture's alpha mix in what was there.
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
    // Reads target_ where there is one, since the back buffer may not hold the last frame; a null
    // target reads the output itself. The bars are part of the shot.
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
    // Pixels are copied without scaling, so the surface must have exactly the size of the visible
    // picture, bars excluded. After a resize the caller needs a new one, or this returns false.
    if (!into || picture_.empty() || into->w != area.w || into->h != area.h) return false;
    SDL_SetRenderTarget(r_, target_);
    const bool ok = SDL_RenderReadPixels(r_, &area, SDL_PIXELFORMAT_ARGB8888, into->pixels, into->pitch) == 0;
    SDL_SetRenderTarget(r_, nullptr);
    return ok;
}

}  // namespace mc::sdl
