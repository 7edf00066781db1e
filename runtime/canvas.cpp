/*
 * Paints circles into pixel arrays in memory and hands those canvases out by id. Surfaces keeps
 * the current target and blending, and passes each circle or clear on to the target's Canvas. The
 * Canvas writes the pixels and notes the changed area, the area that may hold ink and a new
 * version number, from which a reader can tell what to copy or show.
 */
#include "runtime/canvas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define MC_MAPPED_PIXELS 1
#endif

namespace mc::rt {

namespace {

// Atomic, so canvases made on different threads still get different serials.
std::atomic<uint64_t> nextSerial{1};

// Maps 0..1 to 0..255, rounded: 0.5 gives 128, and anything above 1 gives 255.
uint32_t alpha8(double a) {
    if (!(a > 0)) return 0;  // NaN too
    return static_cast<uint32_t>(std::lround(std::min(a, 1.0) * 255));
}

// 24-bit colour (red low) and an alpha as one packed pixel.
uint32_t pack(uint32_t colour, uint32_t a) {
    // Red and blue change places: colour 255, which is red, with alpha 255 becomes 0xFFFF0000.
    return (a << 24) | ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// c * k / 255, rounded, for bytes.
uint32_t scale(uint32_t c, uint32_t k) { return (c * k + 127) / 255; }

// Pixels hold colour not multiplied by alpha, so the weighted sum is divided by the resulting
// alpha. White at sa 128 over opaque black gives alpha 255 and 128 in each colour byte.
uint32_t over(uint32_t dst, uint32_t src, uint32_t sa) {
    const uint32_t da = dst >> 24;
    const uint32_t oa = sa + scale(da, 255 - sa);
    // Both sides are fully transparent here, and going on would divide by zero.
    if (oa == 0) return 0;
    uint32_t out = oa << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        const uint32_t c = (s * sa * 255 + d * da * (255 - sa) + oa * 255 / 2) / (oa * 255);
        out |= std::min<uint32_t>(c, 255) << shift;
    }
    return out;
}

// Each byte taken down by its share of the source: dst * (1 - src).
uint32_t subtract(uint32_t dst, uint32_t src, uint32_t sa) {
    // Only the alpha byte depends on sa; the colour bytes go down by the source's colour alone.
    uint32_t out = scale(dst >> 24, 255 - sa) << 24;
    for (int shift = 0; shift < 24; shift += 8)
        out |= scale((dst >> shift) & 0xFF, 255 - ((src >> shift) & 0xFF)) << shift;
    return out;
}

}  // namespace

PixelBuffer::PixelBuffer(size_t count) : count_(count) {
#ifdef MC_MAPPED_PIXELS
    void* p = mmap(nullptr, count * sizeof(uint32_t), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) {
        data_ = static_cast<uint32_t*>(p);  // the system's pages come zeroed
        mapped_ = true;
        return;
    }
#endif
    // Also reached when the mapping fails. mapped_ then stays false, which tells the destructor to
    // use delete[] and not munmap.
    data_ = new uint32_t[count]();
}

PixelBuffer::~PixelBuffer() {
#ifdef MC_MAPPED_PIXELS
    if (mapped_) {
        munmap(data_, count_ * sizeof(uint32_t));
        return;
    }
#endif
    delete[] data_;
}

void PixelRect::add(const PixelRect& o) {
    if (o.empty()) return;
    // An empty rectangle has to be replaced, not merged: joining {5, 5, 9, 9} to {0, 0, 0, 0}
    // would stretch it to the origin.
    if (empty()) {
        *this = o;
        return;
    }
    left = std::min(left, o.left), top = std::min(top, o.top);
    right = std::max(right, o.right), bottom = std::max(bottom, o.bottom);
}

// px_ is sized from w_ and h_, so those must stay declared before it. changed_ starts as the whole
// canvas, so the first take covers every pixel.
Canvas::Canvas(int width, int height)
    : w_(std::clamp(width, 1, kMaxSide)),
      h_(std::clamp(height, 1, kMaxSide)),
      px_(static_cast<size_t>(w_) * static_cast<size_t>(h_)),
      changed_{0, 0, w_, h_},
      serial_(nextSerial++) {}

void Canvas::touched(const PixelRect& r) {
    changed_.add(r);
    ++version_;
}

// Suits one reader per canvas, since a second would miss whatever the first had taken.
PixelRect Canvas::takeChanged() {
    const PixelRect r = changed_;
    changed_ = {};
    return r;
}

void Canvas::clear(uint32_t colour, double alpha) {
    const uint32_t a = alpha8(alpha);
    std::fill(px_.data(), px_.data() + px_.size(), pack(colour, a));
    inked_ = a == 0 ? PixelRect{} : PixelRect{0, 0, w_, h_};
    touched({0, 0, w_, h_});
}

Rgba Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
    const uint32_t p = px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
            static_cast<uint8_t>(p >> 24)};
}

void Canvas::fillCircle(double x, double y, double radius, uint32_t colour, double alpha, Blend blend) {
    if (!(radius > 0) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius)) return;
    ++circles_;
    // Pixel (i, j) is covered when its centre (i + 0.5, j + 0.5) is within the radius.
    const double top = y - radius - 0.5, bottom = y + radius - 0.5;
    const double left = x - radius - 0.5, right = x + radius - 0.5;
    // Compared as doubles, and clamped below before the casts, because a far-off position might
    // not fit an int.
    if (bottom < 0 || right < 0 || top > h_ - 1 || left > w_ - 1) return;
    const uint32_t sa = alpha8(alpha);
    const uint32_t src = pack(colour, sa);
    // Subtracting goes on even at alpha 0, as it still lowers the colour bytes.
    if (sa == 0 && blend == Blend::Normal) return;
    // Opaque normal paint replaces the pixel outright, the same result over() would give, so whole
    // spans can be filled.
    const bool store = blend == Blend::Normal && sa == 255;
    const int row0 = static_cast<int>(std::ceil(std::max(top, 0.0)));
    const int row1 = static_cast<int>(std::floor(std::min(bottom, h_ - 1.0)));
    const double r2 = radius * radius;
    PixelRect area;
    for (int j = row0; j <= row1; ++j) {
        const double dy = j + 0.5 - y;
        const double rest = r2 - dy * dy;
        // Rounding can put an edge row just outside the circle, and the square root needs a value
        // of at least 0.
        if (rest < 0) continue;
        const double half = std::sqrt(rest);
        // For radius 1 at (10, 10), row 9 has half about 0.87, so lo is 9 and hi is 10; with row
        // 10 the circle covers four pixels.
        const double lo = std::ceil(x - half - 0.5), hi = std::floor(x + half - 0.5);
        if (hi < 0 || lo > w_ - 1 || lo > hi) continue;
        const int i0 = static_cast<int>(std::max(lo, 0.0)), i1 = static_cast<int>(std::min(hi, w_ - 1.0));
        uint32_t* row = px_.data() + static_cast<size_t>(j) * static_cast<size_t>(w_);
        if (store) {
            std::fill(row + i0, row + i1 + 1, src);
        } else if (blend == Blend::Normal) {
            for (int i = i0; i <= i1; ++i) row[i] = over(row[i], src, sa);
        } else {
            for (int i = i0; i <= i1; ++i) row[i] = subtract(row[i], src, sa);
        }
        area.add({i0, j, i1 + 1, j + 1});
    }
    // A small circle can fall between pixel centres, such as radius 0.3 at (10, 10); the version
    // then stays as it was.
    if (area.empty()) return;
    if (blend == Blend::Normal) inked_.add(area);  // rubbing out only ever takes away
    touched(area);
}

// ---- surfaces --------------------------------------------------------------

void Surfaces::warnOnce(const std::string& key, const std::string& line) {
    // One line per key: bad sizes each have their own, while all bad targets share one.
    if (warned_.insert(key).second) log_.log(line);
}

int Surfaces::create(int width, int height) {
    if (width < 1 || height < 1 || width > Canvas::kMaxSide || height > Canvas::kMaxSide) {
        warnOnce(
            "size " + std::to_string(width) + "x" + std::to_string(height),
            "cannot make a drawing surface of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
        return 0;
    }
    // Ids start at 1 and are not reused, so 0 can mean none and an old id never reaches a newer
    // canvas.
    const int id = next_++;
    live_.emplace(id, std::make_shared<Canvas>(width, height));
    return id;
}

void Surfaces::free(int id) {
    // target_ must be 0 or a live id, because circle() and clear() look it up with at(), which
    // throws on a missing one.
    if (live_.erase(id) && target_ == id) target_ = 0;
}

std::shared_ptr<Canvas> Surfaces::get(int id) const {
    auto it = live_.find(id);
    return it == live_.end() ? nullptr : it->second;
}

void Surfaces::setTarget(int id) {
    if (id != 0 && !exists(id)) {
        warnOnce("target", "drawing target " + std::to_string(id) + " is no surface: drawing to the screen");
        id = 0;
    }
    target_ = id;
}

bool Surfaces::circle(double x, double y, double radius, uint32_t colour, double alpha) {
    if (target_ == 0) return false;
    live_.at(target_)->fillCircle(x, y, radius, colour, alpha, blend_);
    return true;
}

bool Surfaces::clear(uint32_t colour, double alpha) {
    if (target_ == 0) return false;
    live_.at(target_)->clear(colour, alpha);
    return true;
}

bool Surfaces::refuseOffScreen(const char* what) {
    if (target_ == 0) return false;
    warnOnce(std::string("offscreen ") + what,
             std::string("drawing ") + what + " into a surface is not supported: left out");
    return true;
}

}  // namespace mc::rt
