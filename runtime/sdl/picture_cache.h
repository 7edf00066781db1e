// The renderer's pictures: each decoded once (or drawn as a card when it is
// missing), and resampled to the sizes it is shown at as textures; the
// texts as textures by size. A new screen's pictures are decoded and
// resampled on a few threads. What no drawn frame used for a while goes,
// and past a byte budget what was drawn least recently goes first; memory
// let go of is given back to the system.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/frame_recorder.h"
#include "runtime/platform.h"
#include "runtime/sdl/assets.h"
#include "runtime/sdl/resample.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace mc::sdl {

using namespace mc::rt;

struct PictureFile;

// A picture's subimage resampled to one size.
struct PictureFit {
    uint64_t id = 0;         // unique for the run: a new texture never passes for an old one
    int sub = 0, parts = 1;  // the picture in parts side by side, and which
    int w = 0, h = 0;
    SDL_Texture* tex = nullptr;
    bool opaque = false;
    uint64_t used = 0;
};

// A picture (or the card drawn for a missing one) as decoded, and its
// resampled copies by subimage and size.
struct Picture {
    SDL_Surface* px = nullptr;  // ARGB8888; nullptr: cannot be drawn
    bool card = false;
    std::vector<std::unique_ptr<PictureFit>> fits;
    uint64_t used = 0;
};

struct TextTexture {
    uint64_t id = 0;
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    uint64_t used = 0;
};

class PictureCache {
public:
    static constexpr uint64_t kKeepFrames = 600;    // unused pictures and texts go after 10 s of drawn frames
    static constexpr uint64_t kKeepFitFrames = 60;  // a size unused for 1 s goes: a wiggle shows a new one each frame

    // Pixels kept, decoded and resampled: a screen's pictures and those of
    // the few screens before it.
    static constexpr size_t kBudgetBytes = size_t{48} << 20;

    PictureCache(SDL_Renderer* renderer, const AssetDir& assets, Logger& log, std::string fontFile,
                 size_t budgetBytes = kBudgetBytes);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Sizes are made as textures the renderer writes into (the software
    // renderer's), else uploaded whole.
    void setStreaming(bool streaming) { streaming_ = streaming; }
    bool hasFont() const { return !fontFile_.empty(); }
    // A new drawn frame: only drawn frames age what is kept.
    void nextFrame();
    uint64_t frame() const { return frames_; }
    // A number no texture of this run had before.
    uint64_t newId() { return nextId_++; }

    // Decodes the frame's pictures not seen before, on a few threads when
    // there are several.
    void load(const DrawList& frame);
    // The sprite's picture, used in this frame; a card when it is missing.
    Picture* picture(const SpriteDef& s);
    // The picture's subimage at a size, used in this frame; its texture is
    // made by makeFits.
    PictureFit* fit(Picture& p, int sub, int parts, int w, int h);
    // Resamples the sizes asked for since the last call into their textures.
    void makeFits();
    // A text in white at a font size, used in this frame.
    TextTexture* text(int size, const std::string& text);
    // What was made for the window's old scale; the decoded pictures stay.
    void dropScaled();
    // Lets go of what was not used for a while.
    void sweep();
    // Past the budget, lets go of what was drawn least recently, never of
    // what this frame uses.
    void trim();
    // Bytes of pixels kept, and whether a sprite's picture is among them.
    size_t bytes() const { return bytes_; }
    bool holds(const std::string& sprite) const { return pictures_.count(sprite) != 0; }

private:
    struct FitJob {
        Picture* picture;
        PictureFit* fit;
        uint32_t* out = nullptr;  // its pixels: the locked texture, or px
        int pitch = 0;
        std::vector<uint32_t> px;
        ResampleAxis xs, ys;
    };
    // The sprite's picture from its file (read here unless given), else its card.
    Picture* add(const SpriteDef& s, PictureFile* read);
    TTF_Font* font(int size);
    void drop(PictureFit& f);
    void drop(Picture& p);
    void drop(TextTexture& t);
    void warnOnce(const std::string& key, const std::string& line);

    SDL_Renderer* r_;
    const AssetDir& assets_;
    Logger& log_;
    std::string fontFile_;
    bool streaming_ = false;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frames_ = 0;
    uint64_t nextId_ = 1;
    std::vector<FitJob> jobs_;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_set<std::string> missing_;  // pictures known to be missing: warned of once
    std::unordered_map<std::string, TextTexture> texts_;
    std::vector<unsigned char> fontBytes_;  // the open fonts read from it
    bool fontRead_ = false;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_set<std::string> warned_;
};

// A sprite without a box shows nothing, so its picture is never looked for.
bool hasBox(const SpriteDef& s);

// work(0) .. work(n - 1) on a few threads.
void parallel(size_t n, const std::function<void(size_t)>& work);

}  // namespace mc::sdl
