/*
 * Plays one screen with random pointer input and checks after each frame that live items, voices
 * and drawing surfaces keep within bounds. runScreen drives a Run, which opens the screen, plays
 * random frames and then a spell without touch to see that sounds end. PointerMonkey queues whole
 * gestures and gives out one frame at a time. A Session is replaced when the app quits or its
 * first screen has to be opened anew, while the monkey and the report carry on. The random choices
 * derive from screenSeed, and the first failure stops the run and keeps the recent trace lines.
 */
#include "tests/robustness/monkey.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <set>

#include "runtime/headless/headless.h"

namespace mc::robust {

using namespace mc::rt;

// ---- input -----------------------------------------------------------------

void PointerMonkey::push(Point p, bool press, bool release, int frames) {
    // Press and release are marked on the first frame only; the rest just keep the point there. A
    // press pushed with 3 frames is one press, not three.
    for (int i = 0; i < frames; ++i) queue_.push_back(FrameInput{p.x, p.y, press && i == 0, release && i == 0});
    at_ = p;
}

PointerMonkey::Point PointerMonkey::onItem(const World& world) {
    std::vector<const Item*> live;
    for (const auto& it : world.items())
        if (it->alive() && !it->box().empty()) live.push_back(it.get());
    if (live.empty()) return {rng_.unit() * World::kWidth, rng_.unit() * World::kHeight};
    const Item& it = *live[static_cast<size_t>(rng_.range(0, static_cast<int64_t>(live.size()) - 1))];
    const Box b = it.box();
    // One point in six tries an edge: for a box from 100 to 150 across, x is 99.5, 100, 100.5,
    // 149.5, 150 or 150.5 when a side edge is drawn.
    if (rng_.range(0, 5) == 0) {
        // On or just past an edge of the box.
        const double e = rng_.choose({-0.5, 0.0, 0.5});
        if (rng_.range(0, 1)) return {rng_.choose({b.left + e, b.right + e}), b.top + rng_.unit() * (b.bottom - b.top)};
        return {b.left + rng_.unit() * (b.right - b.left), rng_.choose({b.top + e, b.bottom + e})};
    }
    return {b.left + rng_.unit() * (b.right - b.left), b.top + rng_.unit() * (b.bottom - b.top)};
}

PointerMonkey::Point PointerMonkey::beyondEdges() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    switch (rng_.range(0, 9)) {
        case 0: return {rng_.choose({0.0, World::kWidth}), rng_.choose({0.0, World::kHeight})};
        case 1: return {rng_.choose({-1e9, 1e9, -inf, inf}), rng_.unit() * World::kHeight};
        // NaN compares false with everything, so a range test may take it as inside or outside
        // depending on how it is written.
        case 2: return {std::nan(""), rng_.choose({std::nan(""), 540.0})};
        default: {
            // A finger dragged off the side of the glass.
            const double x = -400 + rng_.unit() * (World::kWidth + 800);
            const double y = -400 + rng_.unit() * (World::kHeight + 800);
            return {x, y};
        }
    }
}

PointerMonkey::Point PointerMonkey::pick(const World& world) {
    const int64_t r = rng_.range(0, 99);
    if (r < 70) return onItem(world);
    if (r < 88) return {rng_.unit() * World::kWidth, rng_.unit() * World::kHeight};
    return beyondEdges();
}

// Queues one whole gesture, with at least one frame in every branch, which next relies on. The
// thresholds are running sums out of 100: a tap has 28, a drag 52 - 36 = 16. Gestures that press
// also end with a release, so none leaves the pointer down for the next.
void PointerMonkey::plan(const World& world) {
    const int64_t r = rng_.range(0, 99);
    if (r < 28) {  // tap, held a moment
        const Point p = pick(world);
        push(p, true, false, 1 + static_cast<int>(rng_.range(0, 8)));
        push(rng_.range(0, 3) ? p : pick(world), false, true);
    } else if (r < 36) {  // press and release in one frame
        push(pick(world), true, true);
    } else if (r < 52) {  // drag, often off the item or off the screen
        const Point a = pick(world);
        const Point b = rng_.range(0, 2) ? pick(world) : beyondEdges();
        const int steps = 2 + static_cast<int>(rng_.range(0, 60));
        push(a, true, false);
        // Starting at 1 skips the point already pressed, and the last move, at t = 1, reaches b
        // one frame before the release there. An infinite b makes the moves infinite; an infinite
        // a makes them NaN.
        for (int i = 1; i <= steps; ++i) {
            const double t = double(i) / steps;
            push({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, false, false);
        }
        push(b, false, true);
    } else if (r < 57) {  // a long hold, a little wobble
        const Point p = pick(world);
        push(p, true, false);
        const int hold = 120 + static_cast<int>(rng_.range(0, 780));
        // The hold is rounded up to whole stretches of 30 frames: 121 gives five, or 150 frames.
        // The wobble is up to 3 pixels either way from p, not from the last point, so it does not
        // drift.
        for (int i = 0; i < hold; i += 30)
            push({p.x + rng_.unit() * 6 - 3, p.y + rng_.unit() * 6 - 3}, false, false, 30);
        push(rng_.range(0, 2) ? p : pick(world), false, true);
    } else if (r < 67) {  // five taps a second
        const Point p = pick(world);
        const int taps = 3 + static_cast<int>(rng_.range(0, 12));
        for (int i = 0; i < taps; ++i) {
            const Point q = rng_.range(0, 2) ? p : pick(world);
            const int down = 1 + static_cast<int>(rng_.range(0, 2));
            push(q, true, false, down);
            // A tap takes 12 frames whatever down is, five a second at 60 Hz: with down 3, 3
            // frames pressed and 9 from the release on.
            push(q, false, true, 12 - down);
        }
    } else if (r < 72) {  // a release with nothing pressed
        push(pick(world), false, true);
    } else if (r < 76) {  // pressed again before the release reached us
        push(pick(world), true, false, 1 + static_cast<int>(rng_.range(0, 5)));
        push(pick(world), true, false, 1 + static_cast<int>(rng_.range(0, 5)));
        push(pick(world), false, true);
    } else if (r < 90) {  // nothing: the child looks, or walks away
        push(at_, false, false, 1 + static_cast<int>(rng_.range(0, rng_.range(0, 9) ? 90 : 600)));
    } else {  // hovering across items without pressing
        const int hops = 2 + static_cast<int>(rng_.range(0, 6));
        for (int i = 0; i < hops; ++i) push(pick(world), false, false, 1 + static_cast<int>(rng_.range(0, 4)));
    }
}

FrameInput PointerMonkey::next(const World& world) {
    // A gesture is aimed at the items alive when it is planned and then played to its end, even if
    // the screen changes under it.
    if (queue_.empty()) plan(world);
    FrameInput in = queue_.front();
    queue_.pop_front();
    return in;
}

// ---- recent trace ----------------------------------------------------------

void RecentLines::put(char c) {
    if (c != '\n') {
        if (current_.size() < 300) current_ += c;
        return;
    }
    lines_.push_back(std::move(current_));
    current_.clear();
    if (lines_.size() > keep_) lines_.pop_front();
}

RecentLines::int_type RecentLines::overflow(int_type c) {
    if (c != traits_type::eof()) put(traits_type::to_char_type(c));
    // Returning eof would tell the stream that the write failed, so another value is given even
    // when eof came in.
    return traits_type::not_eof(c);
}

std::streamsize RecentLines::xsputn(const char* s, std::streamsize n) {
    for (std::streamsize i = 0; i < n; ++i) put(s[i]);
    // Characters that put drops count as written too; a smaller number would put the stream in a
    // failed state.
    return n;
}

// ---- the run ---------------------------------------------------------------

uint64_t screenSeed(uint64_t base, const std::string& screen) {
    // The seed depends on the name, not the position, so reordering the screens leaves the seeds
    // alone. Bytes are taken as unsigned, which gives the same hash whether plain char is signed
    // or not.
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : screen) h = (h ^ c) * 0x100000001b3ull;
    Random mix(base ^ h);
    return mix.next();
}

int64_t framesPerScreen(size_t screens, int64_t total, int64_t least) {
    if (screens == 0) return 0;
    const auto n = static_cast<int64_t>(screens);
    // The share is rounded up, so the runs together reach the total: 100 frames over 7 screens
    // give 106 / 7 = 15 each, 105 in all. A larger least wins over the share.
    return std::max(least, (total + n - 1) / n);
}

namespace {

// Sees which items a screen opened with: ids are handed out in order, so
// everything made since the last screen event belongs to the new screen.
class OpenWatch final : public TraceSink {
public:
    explicit OpenWatch(TraceSink& trace) : trace_(trace) {}
    void screen(std::string_view name) override {
        // The screen event has to come before the new screen's items: with 40 as the last id so
        // far, 41 and up are new.
        firstOfScreen = lastId + 1;
        trace_.screen(name);
    }
    void create(std::string_view kind, int64_t id, double x, double y, double depth, int asset) override {
        if (id > lastId) lastId = id;
        trace_.create(kind, id, x, y, depth, asset);
    }
    void destroy(std::string_view kind, int64_t id) override { trace_.destroy(kind, id); }
    int64_t lastId = 0;
    int64_t firstOfScreen = 1;

private:
    TraceSink& trace_;
};

struct Session {
    Session(const Content& content, std::ostream& trace, const std::string& os, uint64_t seed)
        : platform(trace, os), watch(platform) {
        Platform p = platform.platform();
        // The watch is put in before start, so that it sees the first screen open. It passes the
        // calls on to the platform it stands in front of.
        p.trace = &watch;
        world = std::make_unique<World>(content, p, seed);
        platform.attach(world.get());
        world->start();
    }
    HeadlessPlatform platform;
    OpenWatch watch;
    // Declared last and so destroyed first, while the platform and the watch it was given still
    // exist.
    std::unique_ptr<World> world;
};

KeyValueMap adEvent(Random& rng) {
    KeyValueMap m;
    switch (rng.range(0, 5)) {
        case 0:
            m.set("type", std::string("AdMob"));
            m.set("event", std::string("initialize"));
            break;
        case 1:
            m.set("type", std::string("AdMob"));
            m.set("event", std::string("Banner_onAdLoaded"));
            break;
        case 2:
            m.set("type", std::string("AdMob"));
            m.set("event", std::string("Interstitial_onAdLoaded"));
            break;
        case 3:
            m.set("type", std::string("AdMob"));
            m.set("event", std::string("Interstitial_onAdFailedToLoad"));
            m.set("code", 3.0);
            break;
        case 4: m.set("type", 7.0); break;
        default: break;  // an empty message
    }
    return m;
}

class Run {
public:
    Run(const Content& content, int screen, uint64_t baseSeed, const Bounds& bounds)
        : content_(content), bounds_(bounds), target_(screen), trace_(&recent_) {
        // A bound of 0 or less asks for a length taken from the content: the longest sound plus 60
        // frames, so that one started in the last random frame can still end.
        if (bounds_.quietFrames <= 0) {
            int longest = 0;
            for (const SoundDef& s : content.sounds.rows()) longest = std::max(longest, s.estimatedFrames());
            bounds_.quietFrames = longest + 60;
        }
        report.screen = content.screens[static_cast<size_t>(screen)].name;
        report.seed = baseSeed;
        const uint64_t seed = screenSeed(baseSeed, report.screen);
        monkey_ = std::make_unique<PointerMonkey>(seed);
        // A generator of its own, so that drawing ad events does not shift the pointer choices.
        events_ = Random(seed ^ 0xad);
        worldSeed_ = seed;
        // Half the runs see the system that sets up ads.
        os_ = (seed & 1) ? "android" : "linux";
        begin();
    }

    void random(int64_t frames) {
        for (int64_t i = 0; i < frames && report.failures.empty(); ++i) {
            // Taken anew each time round, since begin replaces the session and its world.
            World& w = *s_->world;
            s_->platform.setFrame(w.frameNumber() + 1);
            if (events_.range(0, 599) == 0) {
                KeyValueMap m = adEvent(events_);
                s_->platform.noteAdEvent(m);
                w.postAsync(std::move(m));
            }
            w.frame(monkey_->next(w));
            ++report.frames;
            check(true);
            if (restart_ || s_->world->quitting()) {
                // The count feeds begin's seed, so a new session gets another world seed. The
                // monkey is kept: its input goes on and does not start over.
                ++report.sessions;
                begin();
            }
        }
    }

    // No touch for a while: every clip ends, only loops may play on.
    void quiet() {
        if (!report.failures.empty()) return;
        World& w = *s_->world;
        // Lets go of a pointer still held from the random part, in the first quiet frame only.
        const FrameInput lift{w.pointer().x, w.pointer().y, false, w.pointer().held};
        for (int i = 0; i < bounds_.quietFrames && report.failures.empty(); ++i) {
            World& cur = *s_->world;
            s_->platform.setFrame(cur.frameNumber() + 1);
            cur.frame(i == 0 ? lift : FrameInput{lift.x, lift.y, false, false});
            // The app may change screens by itself now and is not brought back.
            check(false);
        }
        const int busy = s_->platform.busyVoices();
        if (report.failures.empty() && busy > bounds_.quietVoices)
            fail(std::to_string(busy) + " voices still busy after " + std::to_string(bounds_.quietFrames) +
                 " frames with no touch (bound " + std::to_string(bounds_.quietVoices) + "): sounds pile up");
    }

    ScreenReport report;

private:
    void begin() {
        restart_ = false;
        s_ = std::make_unique<Session>(content_, trace_, os_, worldSeed_ + static_cast<uint64_t>(report.sessions - 1));
        World& w = *s_->world;
        returning_ = true;  // the first opening is ours, not a behaviour's
        if (w.screenIndex() == target_) {
            opened(true);
            return;
        }
        w.requestScreenAtFrameEnd(report.screen);
        s_->platform.setFrame(w.frameNumber() + 1);
        w.frame(FrameInput{960, 540, false, false});
        check(true);
    }

    void fail(const std::string& what) {
        // Frame and trace stay those of the first failure; later ones add only their text.
        if (report.failures.empty()) {
            report.failedAtFrame = s_->world->frameNumber();
            report.recent = recent_.lines();
        }
        report.failures.push_back(what);
    }

    void check(bool stayOnTarget) {
        World& w = *s_->world;
        const size_t live = w.liveCount();
        const int voices = s_->platform.busyVoices();
        const size_t surfaces = s_->platform.surfaceCount();
        report.peakLive = std::max(report.peakLive, live);
        report.peakVoices = std::max(report.peakVoices, voices);
        report.peakSurfaces = std::max(report.peakSurfaces, surfaces);
        if (live > bounds_.maxLiveItems)
            fail(std::to_string(live) + " live items on " + w.screenName() + " (bound " +
                 std::to_string(bounds_.maxLiveItems) + ")");
        if (voices > bounds_.maxVoices) fail(std::to_string(voices) + " busy voices");
        if (surfaces > bounds_.maxSurfaces)
            fail(std::to_string(surfaces) + " drawing surfaces (bound " + std::to_string(bounds_.maxSurfaces) + ")");
        if (w.screenFrame() == 0 && w.screenIndex() >= 0) opened(stayOnTarget);
    }

    // A screen opened at the end of this frame.
    void opened(bool stayOnTarget) {
        World& w = *s_->world;
        size_t persistent = 0;
        for (const auto& it : w.items()) {
            if (!it->alive()) continue;
            if (it->persistent) {
                ++persistent;
                bool allowed = false;
                for (const auto& k : bounds_.persistentKinds) allowed = allowed || it->kindName() == k;
                if (!allowed) fail(it->kindName() + " outlives screens");
            } else if (it->id() < s_->watch.firstOfScreen) {
                fail(it->kindName() + " #" + std::to_string(it->id()) + " of the previous screen is still alive on " +
                     w.screenName());
            }
        }
        if (persistent > bounds_.maxPersistent)
            fail(std::to_string(persistent) + " items outlive screens (bound " + std::to_string(bounds_.maxPersistent) +
                 ")");
        // Surfaces a screen opens with may not grow from visit to visit.
        const size_t surfaces = s_->platform.surfaceCount();
        // try_emplace stores only the first visit's count, so slow growth is caught too: 1, then
        // 1, then 2 fails against 1. The map belongs to the run, so visits in later sessions are
        // compared as well.
        auto [first, fresh] = surfacesAtOpen_.try_emplace(w.screenIndex(), surfaces);
        if (!fresh && surfaces > first->second)
            fail(w.screenName() + " opened with " + std::to_string(surfaces) + " drawing surfaces, " +
                 std::to_string(first->second) + " the first time: surfaces pile up");

        if (!stayOnTarget) return;
        if (w.screenIndex() != target_) {
            // Leaving the target counts once: other screens met on the way back find returning_
            // already set.
            if (!returning_) ++report.behaviourChanges;
            returning_ = true;
            // Only starting the app opens the first screen; anything else
            // would keep what outlives screens and make it twice.
            if (target_ == 0)
                restart_ = true;
            else
                w.requestScreenAtFrameEnd(report.screen);
        } else if (returning_) {
            returning_ = false;
        } else {
            ++report.behaviourChanges;  // the screen restarted itself
        }
    }

    const Content& content_;
    Bounds bounds_;
    int target_;
    RecentLines recent_;
    std::ostream trace_;
    std::string os_;
    uint64_t worldSeed_ = 0;
    std::unique_ptr<PointerMonkey> monkey_;
    Random events_;
    std::unique_ptr<Session> s_;
    std::map<int, size_t> surfacesAtOpen_;
    bool returning_ = false;
    // Set in opened but acted on in random, since replacing the session at once would destroy the
    // world that opened and check are still using.
    bool restart_ = false;
};

}  // namespace

ScreenReport runScreen(const Content& content, int screen, uint64_t baseSeed, int64_t frames, const Bounds& bounds) {
    Run run(content, screen, baseSeed, bounds);
    run.random(frames);
    run.quiet();
    return run.report;
}

}  // namespace mc::robust
