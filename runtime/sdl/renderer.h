// The Renderer on SDL_render. Screen calls are recorded during a frame
// (FrameRecorder) and carried out at its end straight at the window's scale:
// each picture is kept resampled to the size it is shown at, so a frame
// copies it one to one, and only the rectangles where this frame's calls
// differ from those of the frame shown before are drawn again. A frame whose
// calls are the same as the last one's is not looked at again: an idle menu
// costs almost nothing. Surfaces are painted in memory like in a headless
// run; a shown surface's changed part is resampled into its texture.
//
// SDL's software renderer keeps what it drew, so it draws into its output
// and only the changed part goes to the window; other renderers draw into a
// texture of the output's size that is copied whole to the window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/frame_recorder.h"
#include "runtime/platform.h"
#include "runtime/sdl/assets.h"
#include "runtime/sdl/damage.h"
#include "runtime/sdl/letterbox.h"
#include "runtime/sdl/picture_cache.h"
#include "runtime/sdl/resample.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;

namespace mc::sdl {

using namespace mc::rt;

// The screen behind everything and the bars around it (24-bit, red low).
constexpr uint32_t kBackground = 0xE6F4FB;
constexpr uint32_t kBars = 0x000000;

class SdlRenderer final : public FrameRecorder {
public:
    SdlRenderer(SDL_Renderer* renderer, const AssetDir& assets, Logger& log, std::string fontFile);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    // False with a reason when the renderer cannot be drawn with.
    bool init(std::string& err);

    void endFrame() override;

    // Draws a frame's calls (the window's own frames, or one recorded by
    // another back end) where they differ from the frame drawn before.
    void draw(const DrawList& frame);
    // True once after a frame that changed the picture.
    bool takeChanged();
    // The next frame is drawn whole whatever it holds (lost textures, tests).
    void invalidate();
    // Shows in the window what was drawn since the last time; whole: all of
    // it (the window was exposed).
    void present(bool whole = false);
    // Writes the window as it is shown to a PNG file.
    bool shot(const std::string& file, std::string& err);
    // Reads the screen as the window shows it, its letterboxed part of the
    // output, into an ARGB8888 surface of that size.
    bool readScreen(SDL_Surface* into);
    // The output rectangles the last drawn frame drew again, and the
    // screen's place in the output.
    const std::vector<PixelRect>& redrawn() const { return redrawn_; }
    const PixelRect& picture() const { return picture_; }

private:
    // A shown surface at the window's scale.
    struct CanvasTex {
        uint64_t id = 0;
        SDL_Texture* tex = nullptr;
        ResampleAxis xs, ys;
        uint64_t version = 0;
        PixelRect change;    // texture pixels updated in the frame being drawn
        bool drawn = false;  // in the frame being drawn
    };

    bool fitOutput();
    void place(const DrawList& frame, std::vector<Placed>& out);
    void placeSprite(const DrawCmd& c, int mode, std::vector<Placed>& out);
    void placeText(const DrawCmd& c, std::vector<Placed>& out);
    void placeCircle(const DrawCmd& c, int mode, std::vector<Placed>& out);
    void placeCanvas(const DrawCmd& c, std::vector<Placed>& out);
    void paint(const std::vector<Placed>& calls, const std::vector<PixelRect>& areas, bool whole);
    void execute(const Placed& p);
    void dropScaled();
    void warnOnce(const std::string& key, const std::string& line);

    SDL_Renderer* r_;
    bool keeps_ = false;             // the software renderer: its output keeps what was drawn
    SDL_Window* window_ = nullptr;   // a software renderer's window, else nullptr
    SDL_Texture* target_ = nullptr;  // what a renderer that forgets its output draws into
    Logger& log_;
    PictureCache pictures_;
    int outW_ = 0, outH_ = 0;
    Letterbox box_;
    PixelRect picture_;
    bool force_ = true;  // draw the next frame whole
    bool changed_ = false;
    // Execution state.
    int subtractMode_ = 0;  // SDL_BlendMode, or 0 where the renderer has none
    std::vector<Placed> shown_, next_;
    std::vector<PixelRect> redrawn_, unpresented_;
    bool presentWhole_ = true;
    std::unordered_map<uint64_t, CanvasTex> canvases_;  // by canvas serial
    std::unordered_set<std::string> warned_;
};

}  // namespace mc::sdl
