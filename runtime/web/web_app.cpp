/*
 * Joins the runtime to the browser page. Small adapters pass sound, clock, log and outside
 * services on to the page's functions, and WebApp builds a World on top of them. Without a script,
 * pointer() queues input and frames() feeds it to the world one frame at a time. With one, a
 * headless platform supplies the clock and trace, and setScript() followed by repeated
 * scriptStep() calls plays the lines in slices.
 */
#include "runtime/web/web_app.h"

#include "runtime/sdl/letterbox.h"
#include "runtime/web/page.h"

namespace mc::web {

using namespace mc::rt;

bool PageChannels::play(int channel, void* clip, bool loop) {
    // The clip is the SoundDef that PageClips::clip returned, so only its name crosses to the page
    // and no sound data is held here.
    const auto& sound = *static_cast<const SoundDef*>(clip);
    return mcjs_audio_play(channel, sound.name.data(), static_cast<int>(sound.name.size()), loop ? 1 : 0) != 0;
}
void PageChannels::halt(int channel) { mcjs_audio_halt(channel); }
void PageChannels::haltAll() { mcjs_audio_halt_all(); }
bool PageChannels::playing(int channel) const { return mcjs_audio_playing(channel) != 0; }

void* PageClips::clip(const SoundDef& sound) {
    // The page fetches and decodes a clip once; the sound row names it.
    if (!mcjs_audio_has(sound.name.data(), static_cast<int>(sound.name.size()))) return nullptr;
    // The const is dropped only to fit the void* interface; PageChannels::play casts it back to
    // const and just reads it.
    return const_cast<SoundDef*>(&sound);
}

void PageServices::openUrl(const std::string& url) { mcjs_open_url(url.data(), static_cast<int>(url.size())); }
void PageServices::shareText(const std::string& text) { mcjs_share(text.data(), static_cast<int>(text.size())); }
void PageServices::quit() { mcjs_quit(); }
int64_t PageServices::micros() const {
    const double now = mcjs_now_ms();
    auto* self = const_cast<PageServices*>(this);
    // The first reading becomes time zero, with -1 meaning not yet started. If the first call sees
    // 5000 ms it returns 0, and a call at 5016.5 ms returns 16500.
    if (self->startMs_ < 0) self->startMs_ = now;
    return static_cast<int64_t>((now - startMs_) * 1000.0);
}
void PageServices::log(std::string_view line) { mcjs_log(line.data(), static_cast<int>(line.size())); }

// A script's sounds are traced as a headless run traces them, and heard.
class WebApp::TeeAudio final : public Audio {
public:
    // Holds references only, so both targets must outlive it; WebApp declares headless_ and mixer_
    // before tee_ for that.
    TeeAudio(Audio& trace, Audio& heard) : trace_(trace), heard_(heard) {}
    void play(const SoundDef& s, int priority, bool loop) override {
        trace_.play(s, priority, loop);
        heard_.play(s, priority, loop);
    }
    void stop(const SoundDef& s) override {
        trace_.stop(s);
        heard_.stop(s);
    }
    void stopAll() override {
        trace_.stopAll();
        heard_.stopAll();
    }
    void endFrame() override {
        trace_.endFrame();
        heard_.endFrame();
    }

private:
    Audio& trace_;
    Audio& heard_;
};

namespace {
// Called while the members are being initialised. It relies on services_ and headless_ being
// declared before renderer_, since members are built in that order.
Logger& logFor(HeadlessPlatform* headless, PageServices& services) {
    return headless ? static_cast<Logger&>(*headless) : services;
}
}  // namespace

WebApp::WebApp(const Content& content, const Options& options)
    : services_(options.os),
      headless_(options.script ? std::make_unique<HeadlessPlatform>(trace_, options.os) : nullptr),
      renderer_(logFor(headless_.get(), services_)) {
    Platform p;
    if (headless_) {
        // The headless platform keeps the trace, the clock and the outside
        // world as a headless run does; the page only shows and sounds it.
        p = headless_->platform();
        tee_ = std::make_unique<TeeAudio>(*headless_, mixer_);
        p.audio = tee_.get();
    } else {
        p.audio = &mixer_;
        p.os = &services_;
        p.ads = &services_;
        p.clock = &services_;
        p.log = &services_;
    }
    p.renderer = &renderer_;
    world_ = std::make_unique<World>(content, p, options.seed);
    if (headless_) {
        headless_->attach(world_.get());
        runner_ = std::make_unique<ScriptRunner>(*world_, headless_.get(), trace_);
        hooks_.shot = [this](const std::string& file, std::string&) {
            // show() draws the last frame even while drawing is switched off, so the canvas holds
            // that frame when the page keeps the picture.
            renderer_.show();
            mcjs_shot(file.data(), static_cast<int>(file.size()));
            return true;
        };
    }
    // Starting comes last because it opens the first screen, whose items' handlers may already use
    // the platform.
    world_->start();
}

void WebApp::pointer(PagePointer kind, double x, double y, double w, double h) {
    const sdl::ScreenPoint p = sdl::windowToScreen(sdl::fitScreen(w, h), x, y);
    switch (kind) {
        case PagePointer::Down:
            // held_ pairs presses with releases: a second press while one is held is dropped, and
            // so is a release whose press was dropped in the bars. A release in the bars still
            // goes through, so that a held pointer does not stay down.
            if (held_) return;
            if (!p.inside) {  // in the bars: on nothing
                pointer_.move(p.x, p.y);
                return;
            }
            held_ = true;
            pointer_.press(p.x, p.y);
            break;
        case PagePointer::Up:
            if (!held_) return;
            held_ = false;
            pointer_.release(p.x, p.y);
            break;
        case PagePointer::Move: pointer_.move(p.x, p.y); break;
    }
}

bool WebApp::frames(int n) {
    for (int i = 0; i < n && !world_->quitting(); ++i) world_->frame(pointer_.take());
    return !world_->quitting();
}

void WebApp::setScript(const std::string& text) {
    lines_.clear();
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
    next_ = 0;
}

bool WebApp::runCommand(const Command& c) { return runner_->execute(c, &hooks_); }

// Work left from an earlier line goes before the next line is read. With n = 2, a command for 3
// frames runs two and returns Running; the next call runs the third.
WebApp::ScriptState WebApp::scriptStep(int n) {
    if (!runner_) return ScriptState::Failed;
    if (!error_.empty()) return ScriptState::Failed;
    // The commands one frame at a time, so that the page can show each; a
    // command runs the frames a headless run gives it, in the same order.
    int ran = 0;
    while (ran < n && !world_->quitting()) {
        if (framesLeft_ > 0) {
            --framesLeft_;
            runCommand(Command{Command::Op::Frames, 1, {}, {}});
            ++ran;
            continue;
        }
        if (releaseOwed_) {
            releaseOwed_ = false;
            Command r{Command::Op::Release, 0, {}, {}};
            r.target.isPoint = true;
            r.target.x = releaseX_, r.target.y = releaseY_;
            runCommand(r);
            ++ran;
            continue;
        }
        if (next_ >= lines_.size()) return ScriptState::Done;
        const size_t number = ++next_;
        try {
            auto cmd = parseCommand(lines_[number - 1]);
            // A line that parses to no command costs no frame but still counts in the line number
            // that errors report.
            if (!cmd) continue;
            switch (cmd->op) {
                case Command::Op::Frames: framesLeft_ = cmd->count; break;
                case Command::Op::Tap: {
                    // The target is resolved once, at the press. The release in the next frame
                    // uses the same point even if the item has moved by then.
                    resolveTarget(*world_, cmd->target, releaseX_, releaseY_);
                    Command press{Command::Op::Press, 0, {}, {}};
                    press.target.isPoint = true;
                    press.target.x = releaseX_, press.target.y = releaseY_;
                    releaseOwed_ = runCommand(press);
                    ++ran;
                    break;
                }
                case Command::Op::Dump:
                case Command::Op::Shot: runCommand(*cmd); break;
                default:
                    runCommand(*cmd);
                    ++ran;
                    break;
            }
        } catch (const ScriptError& e) {
            // error_ stays set, so later steps return Failed at once.
            error_ = "script:" + std::to_string(number) + ": " + e.reason;
            return ScriptState::Failed;
        }
    }
    return world_->quitting() || (next_ >= lines_.size() && framesLeft_ == 0 && !releaseOwed_) ? ScriptState::Done
                                                                                               : ScriptState::Running;
}

std::string WebApp::takeTrace() {
    std::string s = trace_.str();
    // str({}) empties the text and clear() resets the stream's state flags; neither does the
    // other's work.
    trace_.str({});
    trace_.clear();
    return s;
}

}  // namespace mc::web
