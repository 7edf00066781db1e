// What the runtime needs from a back end: sound, drawing, OS services, the ad
// network, a clock and a log. The headless back end traces every call; the
// desktop back end does the real thing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/tables.h"

namespace mc::rt {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(const SoundDef& sound, int priority, bool loop) = 0;
    virtual void stop(const SoundDef& sound) = 0;  // every playing copy
    virtual void stopAll() = 0;
    virtual void endFrame() {}  // once a frame, after drawing
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };
enum class Blend { Normal, Subtract };

// Colours are 24-bit, red in the low byte.
constexpr uint32_t kWhite = 0xFFFFFF;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() {}
    virtual void endFrame() {}
    virtual void sprite(const SpriteDef& sprite, int subimage, double x, double y, double xscale, double yscale,
                        double angle, uint32_t colour, double alpha) = 0;
    virtual void text(const FontDef& font, std::string_view text, double x, double y, HAlign h, VAlign v,
                      uint32_t colour, double alpha) = 0;
    virtual void circle(double x, double y, double radius, uint32_t colour, double alpha) = 0;
    // Off-screen surfaces; ids are positive, 0 means none.
    virtual int createSurface(int width, int height) = 0;
    virtual bool surfaceExists(int surface) const = 0;
    virtual void freeSurface(int surface) = 0;
    virtual void setTarget(int surface) = 0;  // 0: the screen
    virtual void clearTarget(uint32_t colour, double alpha) = 0;
    virtual void drawSurface(int surface, double x, double y) = 0;
    virtual void setBlend(Blend blend) = 0;
};

class Os {
public:
    virtual ~Os() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual void shareText(const std::string& text) = 0;
    virtual void quit() = 0;
    virtual std::string type() const = 0;  // "linux", "android", ...
};

// The mobile ad network client. Calls only start work; results come back as
// asynchronous messages and through isInterstitialLoaded().
class AdsClient {
public:
    virtual ~AdsClient() = default;
    virtual void initialise() = 0;
    virtual void initialiseBanner(const std::string& unitId) = 0;
    virtual void initialiseInterstitial(const std::string& unitId) = 0;
    virtual void setChildDirected(int on) = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialLoaded() = 0;
    virtual void showInterstitial() = 0;
    virtual void createBanner(int type, int second) = 0;
    virtual void hideBanner() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t micros() const = 0;  // since start
};

class Logger {
public:
    virtual ~Logger() = default;
    virtual void log(std::string_view line) = 0;
};

// Runtime events for the headless trace; back ends that do not trace ignore them.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void screen(std::string_view name) = 0;
    virtual void create(std::string_view kind, int64_t id, double x, double y, double depth, int asset) = 0;
    virtual void destroy(std::string_view kind, int64_t id) = 0;
};

struct Platform {
    Audio* audio = nullptr;
    Renderer* renderer = nullptr;
    Os* os = nullptr;
    AdsClient* ads = nullptr;
    Clock* clock = nullptr;
    Logger* log = nullptr;
    TraceSink* trace = nullptr;  // may stay null
};

}  // namespace mc::rt
