// The Renderer on SDL_render. Screen calls are recorded during a frame
// (FrameRecorder) and carried out in order at its end into a 1920 x 1080
// screen texture, which is then shown letterboxed. A frame whose calls are
// the same as the last one's (a shown surface counts as changed when its
// pixels did) is not drawn again: an idle menu then costs almost nothing.
// Surfaces are painted in memory like in a headless run; a shown surface's
// changed pixels are copied into its texture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/frame_recorder.h"
#include "runtime/platform.h"
#include "runtime/sdl/assets.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace mc::sdl {

// The screen behind everything and the bars around it (24-bit, red low).
constexpr uint32_t kBackground = 0xE6F4FB;
constexpr uint32_t kBars = 0x000000;

class SdlRenderer final : public FrameRecorder {
public:
    SdlRenderer(SDL_Renderer* renderer, const AssetDir& assets, Logger& log, std::string fontFile);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    // The screen texture; false with a reason when it cannot be made.
    bool init(std::string& err);

    void endFrame() override;

    // Draws a frame's calls into the screen texture (the window's own frames,
    // or one recorded by another back end).
    void draw(const DrawList& frame);
    // True once after a frame that changed the screen texture.
    bool takeChanged();
    // The next frame is drawn whatever it holds (lost textures, tests).
    void invalidate();
    // Puts the screen texture, letterboxed, in the window and shows it.
    void present();
    // Writes the window as it would be shown now to a PNG file.
    bool shot(const std::string& file, std::string& err);
    // Reads the 1920 x 1080 screen texture into an ARGB8888 surface of its size.
    bool readScreen(SDL_Surface* into);

private:
    struct Tex {
        SDL_Texture* tex = nullptr;  // nullptr: known to be missing
        int w = 0, h = 0;
        bool opaque = false;  // a picture without alpha
        uint64_t used = 0;
    };
    // A surface's pixels as shown: the canvas version they were copied at.
    struct CanvasTex {
        SDL_Texture* tex = nullptr;
        uint64_t version = 0;
        bool drawn = false;  // in the frame being drawn
    };

    void execute(const DrawCmd& c);
    void drawSprite(const DrawCmd& c);
    void drawText(const DrawCmd& c);
    void drawCircle(const DrawCmd& c);
    void drawCanvas(const DrawCmd& c);
    void composite();
    void preloadPictures(const DrawList& frame);
    // The picture's texture, from a surface decoded already when given.
    Tex* picture(const SpriteDef& s, SDL_Surface* decoded = nullptr);
    Tex* card(const SpriteDef& s);
    Tex* textTexture(int size, const std::string& text);
    TTF_Font* font(int size);
    void sweep();
    void warnOnce(const std::string& key, const std::string& line);

    SDL_Renderer* r_;
    const AssetDir& assets_;
    Logger& log_;
    std::string fontFile_;
    SDL_Texture* screen_ = nullptr;
    bool force_ = true;  // draw the next frame even if it is the same
    bool changed_ = false;
    uint64_t frames_ = 0;
    // Execution state.
    Blend blend_ = Blend::Normal;
    int subtractMode_ = 0;  // SDL_BlendMode, or 0 where the renderer has none
    std::unordered_map<uint64_t, CanvasTex> canvases_;  // by canvas serial
    std::unordered_map<std::string, Tex> pictures_, cards_, texts_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_set<std::string> warned_;
};

}  // namespace mc::sdl
