// The app in a browser page: the world driven by the page's frame loop,
// pointer events folded into the one pointer, the page's canvas, Web Audio
// and services. With a script it plays the script instead, the way a
// headless run does, and keeps the same trace.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/headless/headless.h"
#include "runtime/headless/script.h"
#include "runtime/pointer_queue.h"
#include "runtime/sdl/mixer.h"
#include "runtime/web/page_renderer.h"
#include "runtime/world.h"

namespace mc::web {

using rt::Audio;
using rt::Content;
using rt::SoundDef;

class PageChannels final : public sdl::Channels {
public:
    bool play(int channel, void* clip, bool loop) override;
    void halt(int channel) override;
    void haltAll() override;
    bool playing(int channel) const override;
};

class PageClips final : public sdl::Clips {
public:
    void* clip(const SoundDef& sound) override;
};

class PageServices final : public rt::Os, public rt::AdsClient, public rt::Clock, public rt::Logger {
public:
    explicit PageServices(std::string os) : os_(std::move(os)) {}
    void openUrl(const std::string& url) override;
    void shareText(const std::string& text) override;
    void quit() override;
    std::string type() const override { return os_; }
    // No ads on the web: the set-up runs only on Android, and nothing answers.
    void initialise() override {}
    void initialiseBanner(const std::string&) override {}
    void initialiseInterstitial(const std::string&) override {}
    void setChildDirected(int) override {}
    void loadInterstitial() override {}
    bool isInterstitialLoaded() override { return false; }
    void showInterstitial() override {}
    void createBanner(int, int) override {}
    void hideBanner() override {}
    int64_t micros() const override;
    void log(std::string_view line) override;

private:
    std::string os_;
    double startMs_ = -1;
};

// Pointer kinds as the page reports them.
enum class PagePointer { Down = 0, Move = 1, Up = 2 };

class WebApp {
public:
    struct Options {
        uint64_t seed = 0;
        std::string os = "web";
        bool script = false;  // plays a script given by setScript()
    };
    WebApp(const Content& content, const Options& options);

    // A pointer event at (x, y) in a page area of w x h, where the screen is
    // shown scaled to fit; a press in the bars touches nothing.
    void pointer(PagePointer kind, double x, double y, double w, double h);
    void invalidate() { renderer_.invalidate(); }
    void setDrawing(bool on) { renderer_.setDrawing(on); }
    void show() { renderer_.show(); }

    // Runs up to n frames of the app; false once it has quit.
    bool frames(int n);

    // Scripts: the text, then steps of at most n frames each.
    enum class ScriptState { Running = 0, Done = 1, Failed = 2 };
    void setScript(const std::string& text);
    ScriptState scriptStep(int n);
    const std::string& scriptError() const { return error_; }
    // The trace written since the last take.
    std::string takeTrace();

    const rt::World& world() const { return *world_; }
    const PageRenderer& renderer() const { return renderer_; }

private:
    bool runCommand(const rt::Command& c);

    PageServices services_;
    std::ostringstream trace_;
    std::unique_ptr<rt::HeadlessPlatform> headless_;  // scripts only: the trace and the virtual clock
    PageRenderer renderer_;
    PageChannels channels_;
    PageClips clips_;
    sdl::Mixer mixer_{channels_, clips_};
    class TeeAudio;
    std::unique_ptr<Audio> tee_;
    std::unique_ptr<rt::World> world_;
    rt::PointerQueue pointer_;
    bool held_ = false;
    // The script being played.
    std::unique_ptr<rt::ScriptRunner> runner_;
    rt::ScriptHooks hooks_;
    std::vector<std::string> lines_;
    size_t next_ = 0;
    int64_t framesLeft_ = 0;    // of a frames command
    bool releaseOwed_ = false;  // the second frame of a tap
    double releaseX_ = 0, releaseY_ = 0;
    std::string error_;
};

}  // namespace mc::web
