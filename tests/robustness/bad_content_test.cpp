// Content that names what does not exist: a log line, never a crash, and no
// flood of lines when a behaviour keeps asking every frame.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/harness.h"

namespace mc::test {
namespace {

class Plain : public Item {};
// Logs when a press reaches it, so a trace without that line shows that no press did.
class Pressed : public Item {
public:
    void onPress() override { world().log("pressed " + kindName()); }
};

// The gaps are the point: ghost is placed but is no kind, hollow has no behaviour, unseen has no
// sprite. Screen one holds ghost, so opening it logs a line by itself.
Content badContent() {
    Content c;
    c.kinds.add({"plain", [] { return std::make_unique<Plain>(); }});
    c.kinds.add({"hollow", {}});                                          // no behaviour bound
    c.kinds.add({"unseen", [] { return std::make_unique<Pressed>(); }});  // no sprite
    c.kinds.link();
    c.sprites.add({"plain", 100, 100, 50, 50});
    c.screens = {{"one", {{"plain", 100, 100}, {"ghost", 200, 200}}}, {"two", {}}};
    return c;
}

// The expected counts tell two sorts of report apart: 2 for what is logged on each try, 1 for what
// is logged only the first time.
TEST(BadContent, EachMissingThingLogsAndTheAppRunsOn) {
    struct Case {
        const char* what;
        std::function<void(World&)> act;  // done twice
        const char* line;
        size_t lines;  // after two tries
    } cases[] = {
        {"unknown kind placed", [](World& w) { w.requestRestart(); }, "screen one places unknown kind ghost", 2},
        {"kind without behaviour", [](World& w) { w.create("hollow", 0, 0, 0); }, "kind hollow has no behaviour", 2},
        {"create unknown kind", [](World& w) { w.create("nothing", 0, 0, 0); }, "unknown kind nothing", 1},
        {"kind tests on unknown kind",
         [](World& w) {
             // Four calls in each of two tries ask for the same kind eight times, and one line is
             // to come of it.
             w.destroyKind("nothing");
             (void)w.count("nothing");
             (void)w.exists("nothing");
             (void)w.pointInKind("nothing", 1, 1);
         },
         "unknown kind nothing", 1},
        {"touch test with unknown kind", [](World& w) { w.first("plain")->touchKind("nothing"); },
         "touch test with unknown kind nothing", 2},
        {"create unknown asset", [](World& w) { w.createAsset(4242, 0, 0, 0); }, "no kind with asset number 4242", 2},
        {"play unknown sound", [](World& w) { w.play("snd_nothing", 1); }, "unknown sound snd_nothing", 1},
        {"stop unknown sound", [](World& w) { w.stop("snd_nothing"); }, "unknown sound snd_nothing", 1},
        {"play unknown asset", [](World& w) { w.playAsset(524, 0); }, "no sound with asset number 524", 1},
        {"open unknown screen", [](World& w) { w.requestScreen("rm", 7); }, "no screen named rm7", 2},
    };
    const Content c = badContent();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new harness per case, because some reports come only once and two cases expect the
        // same line about the kind nothing.
        Harness h(c);
        h.clear();
        for (int i = 0; i < 2; ++i) {
            k.act(h.world());
            // Restarts and screen changes are only requested, so each try gets a frame in which to
            // act.
            h.frames(1);
        }
        EXPECT_EQ(h.grep({"\"ev\":\"log\"", k.line}).size(), k.lines);
        h.frames(3);
        EXPECT_EQ(h.world().screenName(), "one");
    }
}

TEST(BadContent, AnItemWithoutASpriteIsNeverHit) {
    const Content c = badContent();
    Harness h(c);
    h.world().create("unseen", 300, 300, 0);
    // The first tap is at the item's own position, the second at the corner of the screen.
    h.run("tap 300 300\ntap 0 0");
    EXPECT_TRUE(h.grep({"pressed unseen"}).empty());
}

TEST(BadContent, AnEmptyScreenOrderRunsFramesAndSaysSo) {
    Content c;
    Harness h(c);
    h.world().requestNext();
    h.world().requestPrevious();
    h.world().requestRestart();
    h.run("frames 3\ntap 10 10");
    EXPECT_EQ(h.grep({"the screen order is empty"}).size(), 1u);
    EXPECT_EQ(h.world().screenName(), "");
    // Three frames, and two more for the tap: press and release.
    EXPECT_EQ(h.world().frameNumber(), 5);
}

}  // namespace
}  // namespace mc::test
