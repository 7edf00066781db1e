// The Renderer on SDL_render. Draw calls are recorded during a frame and
// carried out in order at its end into a 1920 x 1080 screen texture, which
// is then shown letterboxed. A frame whose calls are the same as the last
// one's, and that draws into no surface, is not drawn again: an idle menu
// then costs almost nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

class SdlRenderer final : public Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, const AssetDir& assets, Logger& log, std::string fontFile);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    // The screen texture; false with a reason when it cannot be made.
    bool init(std::string& err);

    void beginFrame() override;
    void endFrame() override;
    void sprite(const SpriteDef& sprite, int subimage, double x, double y, double xscale, double yscale,
                double angle, uint32_t colour, double alpha) override;
    void text(const FontDef& font, std::string_view text, double x, double y, HAlign h, VAlign v,
              uint32_t colour, double alpha) override;
    void circle(double x, double y, double radius, uint32_t colour, double alpha) override;
    int createSurface(int width, int height) override;
    bool surfaceExists(int surface) const override { return live_.count(surface) != 0; }
    void freeSurface(int surface) override;
    void setTarget(int surface) override;
    void clearTarget(uint32_t colour, double alpha) override;
    void drawSurface(int surface, double x, double y) override;
    void setBlend(Blend blend) override;

    // True once after a frame that changed the screen texture.
    bool takeChanged();
    // The next frame is drawn whatever it holds (lost textures, tests).
    void invalidate() { last_.clear(); }
    // Puts the screen texture, letterboxed, in the window and shows it.
    void present();
    // Writes the window as it would be shown now to a PNG file.
    bool shot(const std::string& file, std::string& err);

private:
    // Sprite and font rows are kept by address until the frame's end: they
    // are table rows, which live as long as the content.
    enum class Op { Begin, Sprite, Text, Circle, Create, Free, Target, Clear, DrawSurface, Blend };
    struct Cmd {
        Op op{};
        const void* def = nullptr;  // SpriteDef or FontDef
        int a = 0, b = 0, c = 0;
        double x = 0, y = 0, xs = 0, ys = 0, angle = 0, alpha = 0;
        uint32_t colour = 0;
        std::string text;
        bool operator==(const Cmd&) const = default;
    };
    struct Tex {
        SDL_Texture* tex = nullptr;  // nullptr: known to be missing
        int w = 0, h = 0;
        uint64_t used = 0;
    };

    void record(Cmd c);
    void execute(const Cmd& c);
    void drawSprite(const Cmd& c);
    void drawText(const Cmd& c);
    void drawCircle(const Cmd& c);
    void useTarget(int surface);
    void applyBlend(Blend b);
    void composite();
    void preloadPictures();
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
    std::vector<Cmd> now_, last_;
    bool drawsOffScreen_ = false;  // this frame touches a surface
    int recTarget_ = 0;
    Blend recBlend_ = Blend::Normal;
    bool changed_ = false;
    uint64_t frames_ = 0;
    // Execution state.
    int target_ = 0;
    Blend blend_ = Blend::Normal;
    int subtractMode_ = 0;  // SDL_BlendMode, or 0 where the renderer has none
    std::unordered_map<int, Tex> surfaces_;
    std::unordered_set<int> live_;
    int nextSurface_ = 1;
    std::unordered_map<std::string, Tex> pictures_, cards_, texts_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_set<std::string> warned_;
};

}  // namespace mc::sdl
