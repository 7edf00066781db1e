// Off-screen drawing surfaces as pixels in memory. Both back ends paint them
// with this code, so a headless run holds exactly the pixels the window
// shows; the window only copies the changed part into a texture.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/platform.h"

namespace mc::rt {

// Pixels that go back to the system when freed: a canvas the size of the
// screen comes and goes with its screen, and the allocator would otherwise
// keep the memory of the last one.
class PixelBuffer {
public:
    explicit PixelBuffer(size_t count);  // zeros
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;
    uint32_t* data() { return data_; }
    const uint32_t* data() const { return data_; }
    size_t size() const { return count_; }
    uint32_t& operator[](size_t i) { return data_[i]; }
    uint32_t operator[](size_t i) const { return data_[i]; }

private:
    uint32_t* data_ = nullptr;
    size_t count_ = 0;
    bool mapped_ = false;
};

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// Rows and columns of pixels, right and bottom one past; empty when left >= right.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
    void add(const PixelRect& o);
    bool operator==(const PixelRect&) const = default;
};

class Canvas {
public:
    // Larger than this on a side is refused: no screen needs it.
    static constexpr int kMaxSide = 8192;

    Canvas(int width, int height);  // fully transparent
    int width() const { return w_; }
    int height() const { return h_; }

    void clear(uint32_t colour, double alpha);
    // Every pixel whose centre lies within the radius of (x, y), edges hard.
    // Normal blending lays the colour over the pixel; subtractive blending
    // takes colour and alpha down by the colour's share (white: to nothing).
    void fillCircle(double x, double y, double radius, uint32_t colour, double alpha, Blend blend);

    Rgba at(int x, int y) const;  // (0, 0, 0, 0) off the canvas
    // Rows of packed pixels, alpha in the high byte then red, green, blue
    // (SDL's ARGB8888 on every machine this runs on).
    const uint32_t* pixels() const { return px_.data(); }
    int pitchBytes() const { return w_ * 4; }

    // Counts every change; a copy of the pixels that saw this version is current.
    uint64_t version() const { return version_; }
    // What changed since the last take, and forgets it.
    PixelRect takeChanged();
    // Where a pixel may be other than transparent: what was painted since
    // the canvas was last cleared to transparent. Showing only this part
    // shows the canvas.
    PixelRect inked() const { return inked_; }
    // Unique for the run, unlike an address: tells two canvases apart.
    uint64_t serial() const { return serial_; }
    // Circles filled so far (the painting's work, for benchmarks and bounds).
    uint64_t circles() const { return circles_; }

private:
    void touched(const PixelRect& r);

    int w_, h_;
    PixelBuffer px_;
    PixelRect changed_;
    PixelRect inked_;
    uint64_t version_ = 0;
    uint64_t serial_;
    uint64_t circles_ = 0;
};

// The surfaces a renderer hands out by id, and the drawing target and
// blending the calls into them use. A freed surface's pixels go when the last
// frame that shows it is forgotten.
class Surfaces {
public:
    explicit Surfaces(Logger& log) : log_(log) {}
    // 0 and a log line when the size cannot be a surface.
    int create(int width, int height);
    bool exists(int id) const { return live_.count(id) != 0; }
    void free(int id);  // an id that is no surface is ignored
    std::shared_ptr<Canvas> get(int id) const;
    size_t count() const { return live_.size(); }

    // 0 is the screen; an id that is no surface logs once and means the screen.
    void setTarget(int id);
    int target() const { return target_; }
    void setBlend(Blend b) { blend_ = b; }
    Blend blend() const { return blend_; }
    // Into the target surface; false when the target is the screen.
    bool circle(double x, double y, double radius, uint32_t colour, double alpha);
    bool clear(uint32_t colour, double alpha);
    // For what only draws on the screen: true, with one log line, when the
    // target is a surface.
    bool refuseOffScreen(const char* what);

private:
    void warnOnce(const std::string& key, const std::string& line);

    Logger& log_;
    std::map<int, std::shared_ptr<Canvas>> live_;
    std::unordered_set<std::string> warned_;
    int next_ = 1;
    int target_ = 0;
    Blend blend_ = Blend::Normal;
};

}  // namespace mc::rt
