// What a frame draws on the screen, as a list of calls, and the Renderer
// both back ends build on: screen calls are recorded, calls into a surface
// paint its pixels at once (runtime/canvas.h). The window carries out the
// list at the frame's end; a headless run keeps the last one so that a shot
// can draw it the way the window does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/platform.h"

namespace mc::rt {

struct DrawCmd {
    enum class Op { Sprite, Text, Circle, Clear, Surface, Blend };
    Op op{};
    const void* def = nullptr;  // SpriteDef or FontDef: table rows, which live as long as the content
    int a = 0, b = 0;           // subimage; text alignment; blend
    double x = 0, y = 0, xs = 0, ys = 0, angle = 0, alpha = 0;
    uint32_t colour = 0;
    std::string text;
    // A surface is shown as it stands when the frame is drawn: its pixels
    // and the version they had, so that an unchanged canvas is an unchanged call.
    std::shared_ptr<Canvas> canvas;
    uint64_t version = 0;
    bool operator==(const DrawCmd&) const = default;
};

struct DrawList {
    Blend blend = Blend::Normal;  // in force when the frame began
    std::vector<DrawCmd> cmds;
    bool operator==(const DrawList&) const = default;
};

class FrameRecorder : public Renderer {
public:
    explicit FrameRecorder(Logger& log) : surfaces_(log) {}

    void beginFrame() override;
    // The frame becomes the last frame.
    void endFrame() override { finishFrame(false); }
    void sprite(const SpriteDef& sprite, int subimage, double x, double y, double xscale, double yscale, double angle,
                uint32_t colour, double alpha) override;
    void text(const FontDef& font, std::string_view text, double x, double y, HAlign h, VAlign v, uint32_t colour,
              double alpha) override;
    void circle(double x, double y, double radius, uint32_t colour, double alpha) override;
    int createSurface(int width, int height) override { return surfaces_.create(width, height); }
    bool surfaceExists(int surface) const override { return surfaces_.exists(surface); }
    void freeSurface(int surface) override { surfaces_.free(surface); }
    void setTarget(int surface) override { surfaces_.setTarget(surface); }
    void clearTarget(uint32_t colour, double alpha) override;
    void drawSurface(int surface, double x, double y) override;
    void setBlend(Blend blend) override;

    // What the last finished frame drew on the screen.
    const DrawList& lastFrame() const { return last_; }
    Surfaces& surfaces() { return surfaces_; }
    const Surfaces& surfaces() const { return surfaces_; }

protected:
    // Ends the frame: it becomes lastFrame(). With compare, true when it
    // draws exactly what the frame before it drew.
    bool finishFrame(bool compare);

private:
    void record(DrawCmd c);

    Surfaces surfaces_;
    DrawList now_, last_;
};

}  // namespace mc::rt
