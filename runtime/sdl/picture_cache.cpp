/*
 * Turns sprites and texts into textures at the sizes drawn, and counts the bytes of pixels held.
 * In a frame nextFrame() comes first, as it may sweep, then load() decodes new pictures. picture()
 * and fit() hand out entries stamped with the frame, and fit() queues a job for each new size.
 * makeFits() must run before those sizes are drawn, since until then a fit has no texture; a fit
 * must not be dropped while its job still points at it. Worker threads decode and resample, while
 * the maps, the log and the SDL renderer stay on the calling thread.
 */
#include "runtime/sdl/picture_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "runtime/sdl/card.h"
#include "runtime/sdl/memory.h"
#include "runtime/sdl/picture_file.h"
#include "runtime/tables.h"

namespace mc::sdl {

namespace {

constexpr double kMaxCardSide = 1024;
constexpr size_t kMaxFontFileBytes = size_t{32} << 20;

int whole(double v) { return static_cast<int>(std::lround(v)); }
size_t pixelBytes(int w, int h) {
    return static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)) * 4;
}

}  // namespace

bool hasBox(const SpriteDef& s) { return s.width > 0 && s.height > 0; }

// The shared counter hands each index to one thread, so uneven work evens itself out. The caller
// works too: with n = 3 on eight cores, two threads are started. A core count reported as 0 is
// raised to 2. It returns when all work is done, so work may refer to the caller's locals.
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

PictureCache::PictureCache(SDL_Renderer* renderer, const AssetDir& assets, Logger& log, std::string fontFile,
                           size_t budgetBytes)
    : r_(renderer), assets_(assets), log_(log), fontFile_(std::move(fontFile)), budget_(budgetBytes) {}

// The textures belong to r_, so the cache must be destroyed before the SDL renderer is. Fonts are
// closed here, while fontBytes_, which they read from, still exists.
PictureCache::~PictureCache() {
    for (auto& [k, p] : pictures_) drop(p);
    for (auto& [k, t] : texts_) drop(t);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

// Subtracts what fit() added, by size and not by texture: a fit whose texture could not be made
// was counted too.
void PictureCache::drop(PictureFit& f) {
    if (f.tex) SDL_DestroyTexture(f.tex);
    f.tex = nullptr;
    bytes_ -= pixelBytes(f.w, f.h);
}

void PictureCache::drop(Picture& p) {
    for (auto& f : p.fits) drop(*f);
    p.fits.clear();
    if (p.px) {
        bytes_ -= pixelBytes(p.px->w, p.px->h);
        SDL_FreeSurface(p.px);
    }
    p.px = nullptr;
}

void PictureCache::drop(TextTexture& t) {
    if (t.tex) SDL_DestroyTexture(t.tex);
    t.tex = nullptr;
    bytes_ -= pixelBytes(t.w, t.h);
}

void PictureCache::warnOnce(const std::string& key, const std::string& line) {
    if (warned_.insert(key).second) log_.log(line);
}

void PictureCache::nextFrame() {
    // Sweeping each 60 drawn frames means a size goes after 61 to 120 idle ones: last used in
    // frame 59 it goes at 120 (59 + 60 < 120), last used in frame 60 it stays until 180.
    if (++frames_ % kKeepFitFrames == 0) sweep();
}

// A new screen brings many pictures at once: decode this frame's new ones on
// a few threads (decoding is most of the cost).
void PictureCache::load(const DrawList& frame) {
    std::vector<const SpriteDef*> fresh;
    for (const DrawCmd& c : frame.cmds) {
        if (c.op != DrawCmd::Op::Sprite) continue;
        const auto* s = static_cast<const SpriteDef*>(c.def);
        if (!hasBox(*s)) continue;  // never shown, so never looked for
        if (pictures_.count(s->name) || missing_.count(s->name) ||
            std::find_if(fresh.begin(), fresh.end(), [&](const SpriteDef* f) { return f->name == s->name; }) !=
                fresh.end())
            continue;
        fresh.push_back(s);
    }
    // A single new picture gains nothing from threads; picture() will read it through add().
    if (fresh.size() < 2) return;
    std::vector<PictureFile> read(fresh.size());
    // Each thread writes its own slot of read. Warnings and map changes wait for add() below, on
    // this thread.
    parallel(fresh.size(), [&](size_t i) {
        if (const auto path = assets_.picture(fresh[i]->name)) read[i] = loadPicture(*path);
    });
    for (size_t i = 0; i < fresh.size(); ++i) add(*fresh[i], &read[i]);
}

// The pointer outlives later additions, as unordered_map does not move its elements, but not a
// sweep or trim that erases the picture.
Picture* PictureCache::picture(const SpriteDef& s) {
    auto it = pictures_.find(s.name);
    Picture* p = it != pictures_.end() ? &it->second : add(s, nullptr);
    p->used = frames_;
    return p;
}

// Takes over the surface in read: it ends in the Picture, or is freed when the name is already
// there. A name in missing_ goes straight to its card, so a picture swept and asked for again is
// neither looked for nor warned of twice.
Picture* PictureCache::add(const SpriteDef& s, PictureFile* read) {
    auto it = pictures_.find(s.name);
    if (it != pictures_.end()) {
        if (read && read->px) SDL_FreeSurface(read->px);
        return &it->second;
    }
    Picture m;
    SDL_Surface* img = nullptr;
    if (!missing_.count(s.name)) {
        const auto path = assets_.picture(s.name);
        if (!path) {
            log_.log("sprite name " + s.name + " is not a file name: drawn as a card");
        } else {
            PictureFile here;
            if (!read) here = loadPicture(*path), read = &here;
            img = read->px;
            if (read->missing)
                log_.log("no picture " + *path + ": drawn as a card");
            else if (!img)
                log_.log("cannot use picture " + *path + ": " + read->why + ": drawn as a card");
        }
        if (!img) missing_.insert(s.name);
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
    if (m.px) bytes_ += pixelBytes(m.px->w, m.px->h);
    return &(pictures_[s.name] = std::move(m));
}

// The picture must have pixels, since makeFits reads px without a check. Sizes match exactly, so a
// sprite that grows by a pixel gets a new fit. Fits are held by pointer, so the job and the caller
// keep a valid address when the vector grows.
PictureFit* PictureCache::fit(Picture& m, int sub, int parts, int w, int h) {
    for (auto& f : m.fits)
        if (f->sub == sub && f->parts == parts && f->w == w && f->h == h) {
            f->used = frames_;
            return f.get();
        }
    auto f = std::make_unique<PictureFit>();
    f->id = nextId_++;
    f->sub = sub, f->parts = parts, f->w = w, f->h = h;
    f->used = frames_;
    bytes_ += pixelBytes(w, h);
    jobs_.push_back({&m, f.get()});
    m.fits.push_back(std::move(f));
    return m.fits.back().get();
}

// The frame's new sizes, resampled on a few threads when there are many
// pixels, in bands of rows so that one large picture is shared out too.
// Streaming textures are resampled into in place.
void PictureCache::makeFits() {
    struct Band {
        FitJob* job;
        int top, bottom;
        bool opaque = true;
    };
    // Bands point into jobs_, which must not grow until they are done.
    std::vector<Band> bands;
    size_t pixels = 0;
    for (FitJob& j : jobs_) {
        PictureFit& f = *j.fit;
        f.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888,
                                  streaming_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, f.w, f.h);
        if (!f.tex) {
            warnOnce("fit", std::string("cannot make a picture's texture: ") + SDL_GetError());
            continue;
        }
        void* locked = nullptr;
        int pitch = 0;
        if (streaming_ && SDL_LockTexture(f.tex, nullptr, &locked, &pitch) == 0) {
            j.out = static_cast<uint32_t*>(locked), j.pitch = pitch / 4;
        } else {
            j.px.resize(static_cast<size_t>(f.w) * static_cast<size_t>(f.h));
            j.out = j.px.data(), j.pitch = f.w;
        }
        // Whole columns for each part: a picture 100 wide in 3 parts gives 33 each, part 2 starts
        // at column 66, and the last column is unused.
        const int sw = j.picture->px->w / f.parts;
        j.xs = ResampleAxis(sw, f.w);
        j.ys = ResampleAxis(j.picture->px->h, f.h);
        // About 65536 pixels a band: a fit 1920 wide gets 34 rows, so 1080 rows make 32 bands.
        const int rows = std::max(16, 65536 / f.w);
        for (int y = 0; y < f.h; y += rows) bands.push_back({&j, y, std::min(f.h, y + rows)});
        pixels += static_cast<size_t>(f.w) * static_cast<size_t>(f.h);
    }
    auto work = [&](size_t i) {
        Band& b = bands[i];
        const FitJob& j = *b.job;
        const SDL_Surface* px = j.picture->px;
        const int x = j.fit->sub * (px->w / j.fit->parts);
        uint32_t* out = j.out + static_cast<size_t>(b.top) * static_cast<size_t>(j.pitch);
        resample(static_cast<const uint32_t*>(px->pixels) + x, px->pitch / 4, j.xs, j.ys, out, j.pitch,
                 {0, b.top, j.fit->w, b.bottom});
        // Each band keeps its own flag, so threads never write the same one; the flags are joined
        // after the work. The scan stops at the first row with a pixel that is not fully opaque.
        for (int y = b.top; y < b.bottom && b.opaque; ++y, out += j.pitch)
            b.opaque = std::all_of(out, out + j.fit->w, [](uint32_t p) { return (p >> 24) == 0xFF; });
    };
    if (bands.size() > 1 && pixels > 100000)
        parallel(bands.size(), work);
    else
        for (size_t i = 0; i < bands.size(); ++i) work(i);
    // A fit without a texture has no out and stays not opaque.
    for (FitJob& j : jobs_) j.fit->opaque = j.out != nullptr;
    for (const Band& b : bands) b.job->fit->opaque = b.job->fit->opaque && b.opaque;
    for (FitJob& j : jobs_) {
        if (!j.out) continue;
        // An empty px means the pixels were written into the locked texture, which must be
        // unlocked before it is drawn.
        if (j.px.empty())
            SDL_UnlockTexture(j.fit->tex);
        else
            SDL_UpdateTexture(j.fit->tex, nullptr, j.px.data(), j.fit->w * 4);
    }
    jobs_.clear();
}

TextTexture* PictureCache::text(int size, const std::string& text) {
    // The newline ends the number, so size 1 with "2a" and size 12 with "a" get different keys.
    const std::string key = std::to_string(size) + '\n' + text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.used = frames_;
        return &it->second;
    }
    TextTexture t;
    t.id = nextId_++;
    if (TTF_Font* f = font(size)) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            t.tex = SDL_CreateTextureFromSurface(r_, s);
            if (t.tex) t.w = s->w, t.h = s->h;
            SDL_FreeSurface(s);
        }
    }
    // A text that could not be drawn is kept too, with no texture and 0 bytes, so it is not tried
    // again each frame.
    t.used = frames_;
    bytes_ += pixelBytes(t.w, t.h);
    return &(texts_[key] = t);
}

TTF_Font* PictureCache::font(int size) {
    if (fontFile_.empty()) return nullptr;
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    // Read once, as any asset file is; each size opens the bytes in memory.
    if (!fontRead_) {
        fontRead_ = true;
        std::string why;
        switch (readAssetFile(fontFile_, kMaxFontFileBytes, fontBytes_, why)) {
            case AssetRead::Ok: break;
            case AssetRead::Missing: warnOnce("font", "no font " + fontFile_ + ": text is not drawn"); break;
            case AssetRead::Refused: warnOnce("font", "cannot use font " + fontFile_ + ": " + why); break;
        }
    }
    TTF_Font* f = nullptr;
    if (!fontBytes_.empty()) {
        // SDL reads these bytes in place, so fontBytes_ must not change while a font is open. The
        // 1 passed below lets SDL_ttf close rw itself.
        SDL_RWops* rw = SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()));
        f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
        if (!f) warnOnce("font", "cannot open font " + fontFile_ + ": " + TTF_GetError());
    }
    // A failure is stored as nullptr, so a size is tried once.
    return fonts_[size] = f;
}

// Pointers got from fit() and text() are dead after this, and no job may be waiting for makeFits.
void PictureCache::dropScaled() {
    for (auto& [k, m] : pictures_) {
        for (auto& f : m.fits) drop(*f);
        m.fits.clear();
    }
    for (auto& [k, t] : texts_) drop(t);
    texts_.clear();
}

void PictureCache::sweep() {
    const size_t before = bytes_;
    // Added rather than subtracted: frames_ - keep would wrap round in the first frames and make
    // everything look old.
    auto old = [&](uint64_t used, uint64_t keep) { return used + keep < frames_; };
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        Picture& m = it->second;
        for (auto f = m.fits.begin(); f != m.fits.end();) {
            if (old((*f)->used, kKeepFitFrames) || old(m.used, kKeepFrames)) {
                drop(**f);
                f = m.fits.erase(f);
            } else {
                ++f;
            }
        }
        // What is known to be missing stays known (missing_): looking
        // again would warn again.
        if (old(m.used, kKeepFrames)) {
            drop(m);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (old(it->second.used, kKeepFrames)) {
            drop(it->second);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    giveBackMemory(before - bytes_);
}

void PictureCache::trim() {
    if (bytes_ <= budget_) return;
    // Least recently drawn first: whole pictures, sizes of pictures still
    // drawn, and texts; nothing this frame uses.
    struct Old {
        uint64_t used;
        int what;  // 0 picture, 1 size, 2 text
        std::string key;
        PictureFit* fit;
    };
    std::vector<Old> old;
    for (auto& [k, p] : pictures_) {
        // A picture is listed either whole or by its sizes, never both, so erasing one entry
        // cannot leave another's fit pointer dangling.
        if (p.used < frames_) {
            old.push_back({p.used, 0, k, nullptr});
            continue;
        }
        for (auto& f : p.fits)
            if (f->used < frames_) old.push_back({f->used, 1, k, f.get()});
    }
    for (auto& [k, t] : texts_)
        if (t.used < frames_) old.push_back({t.used, 2, k, nullptr});
    std::sort(old.begin(), old.end(), [](const Old& a, const Old& b) { return a.used < b.used; });
    const size_t before = bytes_;
    for (const Old& o : old) {
        // Stops as soon as the budget is met. If this frame's own pictures exceed it, the list
        // runs out and bytes_ stays above.
        if (bytes_ <= budget_) break;
        if (o.what == 0) {
            auto it = pictures_.find(o.key);
            drop(it->second);
            pictures_.erase(it);
        } else if (o.what == 1) {
            auto& fits = pictures_.at(o.key).fits;
            drop(*o.fit);
            fits.erase(std::find_if(fits.begin(), fits.end(), [&](const auto& f) { return f.get() == o.fit; }));
        } else {
            auto it = texts_.find(o.key);
            drop(it->second);
            texts_.erase(it);
        }
    }
    giveBackMemory(before - bytes_);
}

}  // namespace mc::sdl
