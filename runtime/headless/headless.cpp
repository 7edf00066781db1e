/*
 * Answers the runtime's platform calls without a device: sounds, ads, links, log text and item
 * events become trace lines, while drawing goes to renderer_. TraceWriter stamps a line with the
 * frame numbers of the attached world, or with zeros before one is attached. setFrame moves the
 * clock, and the same frame number decides when endFrame frees a voice. The interstitial flag is
 * raised by noteAdEvent and lowered by showInterstitial.
 */
#include "runtime/headless/headless.h"

#include "runtime/world.h"

namespace mc::rt {

JsonObject TraceWriter::begin(std::string_view ev) const {
    JsonObject o;
    o.num("f", world_ ? static_cast<double>(world_->frameNumber()) : 0);
    o.num("sf", world_ ? static_cast<double>(world_->screenFrame()) : 0);
    o.str("ev", ev);
    return o;
}

void TraceWriter::end(JsonObject&& line) { out_ << std::move(line).done() << '\n'; }

HeadlessPlatform::HeadlessPlatform(std::ostream& trace, std::string osType)
    : trace_(trace), os_(std::move(osType)), voiceEnds_(VoiceTable::kVoices, 0) {}

// The returned Platform points back into this object, which therefore has to outlive its use.
Platform HeadlessPlatform::platform() {
    Platform p;
    p.audio = this;
    p.renderer = &renderer_;
    p.os = this;
    p.ads = this;
    p.clock = this;
    p.log = this;
    p.trace = this;
    return p;
}

void HeadlessPlatform::setFrame(int64_t frame) {
    frame_ = frame;
    // Multiplying before dividing keeps the truncation from adding up: frame 1 is 16666, frame 2
    // is 33333 and frame 3 is exactly 50000.
    micros_ = frame * 1000000 / 60;
}

int HeadlessPlatform::soundId(const SoundDef& s) {
    // The map's size before the insertion is the new id, so names get 0, 1, 2 in order of first
    // use. A name already known keeps its id.
    auto [it, fresh] = soundIds_.try_emplace(s.name, static_cast<int>(soundIds_.size()));
    return it->second;
}

void HeadlessPlatform::play(const SoundDef& sound, int priority, bool loop) {
    auto start = voices_.start(soundId(sound), priority, loop);
    if (start.voice < 0) return;  // dropped: no voice for it
    // A loop gets an end that no frame reaches. Otherwise a sound started in frame 100 with an
    // estimate of 30 frames ends at 130, when endFrame frees its voice.
    voiceEnds_[static_cast<size_t>(start.voice)] = loop ? INT64_MAX : frame_ + sound.estimatedFrames();
    auto line = trace_.begin("play");
    line.str("sound", sound.name).num("prio", priority).boolean("loop", loop);
    if (sound.asset >= 0) line.num("asset", sound.asset);
    trace_.end(std::move(line));
}

void HeadlessPlatform::stop(const SoundDef& sound) {
    voices_.stopSound(soundId(sound));
    trace_.end(std::move(trace_.begin("stop").str("sound", sound.name)));
}

void HeadlessPlatform::stopAll() {
    voices_.stopAll();
    trace_.end(trace_.begin("stop_all"));
}

void HeadlessPlatform::endFrame() {
    // The busy test matters because voiceEnds_ keeps the old end frame of a voice that was stopped
    // early.
    for (int v = 0; v < voices_.size(); ++v)
        if (voices_.voice(v).busy && voiceEnds_[static_cast<size_t>(v)] <= frame_) voices_.finished(v);
}

void HeadlessPlatform::openUrl(const std::string& url) { trace_.end(std::move(trace_.begin("url").str("url", url))); }

void HeadlessPlatform::shareText(const std::string& text) {
    trace_.end(std::move(trace_.begin("share").str("text", text)));
}

void HeadlessPlatform::quit() {
    quit_ = true;
    trace_.end(trace_.begin("quit"));
}

void HeadlessPlatform::adsCall(std::string_view call, const std::string& argsJson) {
    trace_.end(std::move(trace_.begin("ads").str("call", call).raw("args", argsJson)));
}

namespace {
// Builds a JSON array. A size above 1 means that a number already follows the bracket, so a comma
// goes before the second and later ones only.
std::string args(std::initializer_list<double> nums) {
    std::string s = "[";
    for (double d : nums) {
        if (s.size() > 1) s += ',';
        appendNumber(s, d);
    }
    return s + "]";
}
std::string args(const std::string& text) {
    std::string s = "[";
    appendJsonString(s, text);
    return s + "]";
}
}  // namespace

void HeadlessPlatform::initialise() { adsCall("initialise", "[]"); }
void HeadlessPlatform::initialiseBanner(const std::string& id) { adsCall("initialise_banner", args(id)); }
void HeadlessPlatform::initialiseInterstitial(const std::string& id) { adsCall("initialise_interstitial", args(id)); }
void HeadlessPlatform::setChildDirected(int on) { adsCall("set_child_directed", args({double(on)})); }
void HeadlessPlatform::loadInterstitial() { adsCall("load_interstitial", "[]"); }
// The question is traced as well as answered. loadInterstitial does not change the answer; a
// delivered event does.
bool HeadlessPlatform::isInterstitialLoaded() {
    adsCall("is_interstitial_loaded", "[]");
    return interstitialLoaded_;
}
void HeadlessPlatform::showInterstitial() {
    adsCall("show_interstitial", "[]");
    interstitialLoaded_ = false;
}
void HeadlessPlatform::createBanner(int type, int second) {
    adsCall("create_banner", args({double(type), double(second)}));
}
void HeadlessPlatform::hideBanner() { adsCall("hide_banner", "[]"); }

void HeadlessPlatform::noteAdEvent(const KeyValueMap& m) {
    // Only the network's own messages tell what it has loaded.
    const std::string* type = m.text("type");
    const std::string* ev = m.text("event");
    // Both texts must be present and match exactly; other messages leave the flag as it was.
    if (type && *type == "AdMob" && ev && *ev == "Interstitial_onAdLoaded") interstitialLoaded_ = true;
}

void HeadlessPlatform::log(std::string_view line) { trace_.end(std::move(trace_.begin("log").str("text", line))); }

void HeadlessPlatform::screen(std::string_view name) {
    trace_.end(std::move(trace_.begin("screen").str("name", name)));
}

void HeadlessPlatform::create(std::string_view kind, int64_t id, double x, double y, double depth, int asset) {
    auto line = trace_.begin("create");
    line.str("kind", kind).num("id", static_cast<double>(id)).num("x", x).num("y", y).num("depth", depth);
    if (asset >= 0) line.num("asset", asset);
    trace_.end(std::move(line));
}

void HeadlessPlatform::destroy(std::string_view kind, int64_t id) {
    trace_.end(std::move(trace_.begin("destroy").str("kind", kind).num("id", static_cast<double>(id))));
}

}  // namespace mc::rt
