// The deterministic back end: a virtual clock, no window and no sound, and
// every call that reaches the outside world written to the trace as one JSON
// object a line.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/frame_recorder.h"
#include "runtime/json.h"
#include "runtime/platform.h"
#include "runtime/voices.h"

namespace mc::rt {

class World;

class TraceWriter {
public:
    explicit TraceWriter(std::ostream& out) : out_(out) {}
    void attach(const World* world) { world_ = world; }
    // Starts a line with f, sf and ev; the caller adds keys and ends it.
    JsonObject begin(std::string_view ev) const;
    void end(JsonObject&& line);

private:
    std::ostream& out_;
    const World* world_ = nullptr;
};

class HeadlessPlatform final : public Audio,
                               public Os,
                               public AdsClient,
                               public Clock,
                               public Logger,
                               public TraceSink {
public:
    HeadlessPlatform(std::ostream& trace, std::string osType);
    Platform platform();
    void attach(const World* world) { trace_.attach(world); }
    TraceWriter& trace() { return trace_; }

    // Virtual time: frame n starts at n/60 s.
    void setFrame(int64_t frame);
    bool quitRequested() const { return quit_; }
    // Lets the fake ad client follow delivered events (loaded or not).
    void noteAdEvent(const KeyValueMap& message);
    int busyVoices() const { return voices_.busy(); }

    // Audio
    void play(const SoundDef& sound, int priority, bool loop) override;
    void stop(const SoundDef& sound) override;
    void stopAll() override;
    void endFrame() override;
    // Drawing: surfaces are real pixels; the screen is the last frame's list
    // of calls, which a shot draws the way the window does.
    FrameRecorder& renderer() { return renderer_; }
    const FrameRecorder& renderer() const { return renderer_; }
    size_t surfaceCount() const { return renderer_.surfaces().count(); }
    // Os
    void openUrl(const std::string& url) override;
    void shareText(const std::string& text) override;
    void quit() override;
    std::string type() const override { return os_; }
    // Ads
    void initialise() override;
    void initialiseBanner(const std::string& unitId) override;
    void initialiseInterstitial(const std::string& unitId) override;
    void setChildDirected(int on) override;
    void loadInterstitial() override;
    bool isInterstitialLoaded() override;
    void showInterstitial() override;
    void createBanner(int type, int second) override;
    void hideBanner() override;
    // Clock
    int64_t micros() const override { return micros_; }
    // Logger
    void log(std::string_view line) override;
    // TraceSink
    void screen(std::string_view name) override;
    void create(std::string_view kind, int64_t id, double x, double y, double depth, int asset) override;
    void destroy(std::string_view kind, int64_t id) override;

private:
    void adsCall(std::string_view call, const std::string& argsJson);
    int soundId(const SoundDef& s);

    TraceWriter trace_;
    FrameRecorder renderer_{*this};
    std::string os_;
    VoiceTable voices_;
    std::vector<int64_t> voiceEnds_;  // frame at which each voice falls silent
    std::unordered_map<std::string, int> soundIds_;
    int64_t frame_ = 0;
    int64_t micros_ = 0;
    bool quit_ = false;
    bool interstitialLoaded_ = false;
};

}  // namespace mc::rt
