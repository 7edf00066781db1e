// Random touch over one screen at a time: a child who presses everything,
// drags off the edge, taps five times a second and walks away mid-sentence.
// The run checks after every frame that nothing piles up and that a screen
// change leaves nothing behind but what outlives screens.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <streambuf>
#include <string>
#include <vector>

#include "runtime/random.h"
#include "runtime/world.h"

namespace mc::robust {

using namespace mc::rt;

struct Bounds {
    // Menus hold a dozen items and the busiest lesson a few hundred; 2,000
    // live items on one screen only happens when something is made per touch
    // or per frame and never removed.
    size_t maxLiveItems = 2000;
    int maxVoices = 32;  // the mixer has 32 voices
    // A screen draws on at most a canvas and a scratch surface or two.
    size_t maxSurfaces = 8;
    // Only the ad set-up item outlives screens; one of it, and some slack.
    size_t maxPersistent = 4;
    std::vector<std::string> persistentKinds = {"Obj_AdMob"};
    // After a while with no touch every clip has ended and what still plays
    // loops. A screen's own song or two may loop; more is sound left running
    // by earlier visits. 0: as long as the longest clip in the sound table,
    // and a second more.
    int quietFrames = 0;
    int quietVoices = 4;
};

struct ScreenReport {
    std::string screen;
    uint64_t seed = 0;
    int64_t frames = 0;        // frames of random input
    int behaviourChanges = 0;  // screen changes made by the screen's items
    int sessions = 1;          // app starts: after it quit, or to see the first screen again
    size_t peakLive = 0;
    int peakVoices = 0;
    size_t peakSurfaces = 0;
    std::vector<std::string> failures;  // empty: passed
    int64_t failedAtFrame = 0;
    std::vector<std::string> recent;  // the trace's last lines at the first failure
};

// Random pointer input, one frame at a time, from a fixed seed.
class PointerMonkey {
public:
    explicit PointerMonkey(uint64_t seed) : rng_(seed) {}
    FrameInput next(const World& world);

private:
    struct Point {
        double x, y;
    };
    Point pick(const World& world);
    Point onItem(const World& world);
    Point beyondEdges();
    void plan(const World& world);
    void push(Point p, bool press, bool release, int frames = 1);

    Random rng_;
    std::deque<FrameInput> queue_;
    Point at_{960, 540};
};

// Keeps the last lines written to it: the trace of a failing run.
class RecentLines : public std::streambuf {
public:
    explicit RecentLines(size_t keep = 40) : keep_(keep) {}
    std::vector<std::string> lines() const { return {lines_.begin(), lines_.end()}; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    void put(char c);
    size_t keep_;
    std::deque<std::string> lines_;
    std::string current_;
};

// The run seed of the world and the monkey for one screen, from the base seed.
uint64_t screenSeed(uint64_t base, const std::string& screen);

// Opens the screen in a fresh world and feeds it random input for the given
// number of frames. When an item changes the screen, the run counts it and
// returns to the screen under test (to the first screen by starting the app
// again); when the app quits, it starts afresh.
ScreenReport runScreen(const Content& content, int screen, uint64_t baseSeed, int64_t frames,
                       const Bounds& bounds = {});

// Frames per screen so that the whole screen order gets at least `total`.
int64_t framesPerScreen(size_t screens, int64_t total = 1000000, int64_t least = 2000);

}  // namespace mc::robust
