// A renderer that keeps what was drawn, in drawing order: sprite names, and
// texts with their font, place, alignment and colour.
#pragma once

#include <string>
#include <vector>

#include "runtime/platform.h"

namespace mc::test {

using namespace mc::rt;

// Sprites and texts go to separate lists, so the order between a sprite and a text is not kept.
// Choosing a target does nothing, so drawing meant for a surface is recorded like drawing on the
// screen.
class RecordingRenderer : public Renderer {
public:
    struct Text {
        std::string font, text;
        double x, y;
        HAlign h;
        VAlign v;
        uint32_t colour;
    };
    void sprite(const SpriteDef& s, int, double, double, double, double, double, uint32_t, double) override {
        sprites.push_back(s.name);
    }
    void text(const FontDef& f, std::string_view t, double x, double y, HAlign h, VAlign v, uint32_t colour,
              double) override {
        // The characters are copied, since a string_view may point at text that is gone when the
        // test reads the list.
        texts.push_back({f.name, std::string(t), x, y, h, v, colour});
    }
    void circle(double, double, double, uint32_t, double) override {}
    // Every surface gets the handle 1, yet surfaceExists() denies them all, so a caller that asks
    // first is told its surface is missing.
    int createSurface(int, int) override { return 1; }
    bool surfaceExists(int) const override { return false; }
    void freeSurface(int) override {}
    void setTarget(int) override {}
    void clearTarget(uint32_t, double) override {}
    void drawSurface(int, double, double) override {}
    void setBlend(Blend) override {}
    void clear() {
        sprites.clear();
        texts.clear();
    }

    std::vector<std::string> sprites;
    std::vector<Text> texts;
};

}  // namespace mc::test
