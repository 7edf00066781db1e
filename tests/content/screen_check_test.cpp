// The layout check that every screen's test shares, on a small world whose
// faults are known: what it finds, what it lets pass, and how long it waits.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "app/buttons.h"
#include "kit/talking.h"
#include "tests/support/harness.h"
#include "tests/support/touch.h"
#include "worksheets/sequence/balloons.h"

namespace mc::test {

using namespace mc::app;
using namespace mc::kit;
using namespace mc::sequence;
namespace {

// Creates a button after 100 frames; a screen that waits for it settles late.
struct LateRow {
    std::string kind;
};
class Late : public Item {
public:
    explicit Late(const LateRow&) {}
    void onCreate() override { setTimer(0, 100); }
    // The button is missing until this runs, so finding it in the world proves that the wait
    // lasted long enough.
    void onTimer(int) override { world().create("button", 1000, 300, 0); }
};
// Opens the next screen after 150 frames, like the title.
class Leaves : public Item {
public:
    explicit Leaves(const LateRow&) {}
    void onCreate() override { setTimer(0, 150); }
    void onTimer(int) override { world().requestNext(); }
};
// A type that no rule of the check knows.
class Stranger : public Item {
public:
    explicit Stranger(const LateRow&) {}
    void onRelease() override {}
};

// Builds content whose first screen, "sheet", holds the given items and whose second, "next", is
// empty. The row tables are static, so they outlive every Content returned from here.
Content world(std::vector<Placement> items) {
    static const std::vector<ButtonRow> buttons = {{"button", &WiggleButton, "next"}, {"tiny", &WiggleButton, "next"}};
    static const std::vector<TalkingRow> talking = {{"speaker", "snd_a", &talking::AutoSpeakerTitle},
                                                    {"card", "snd_a", &talking::TalkingCard}};
    static const BalloonRow balloon{"balloon", &DecoyBalloon, "snd_a", "", "", 15};
    static const std::vector<LateRow> late = {{"late"}}, leaves = {{"leaves"}}, strangers = {{"stranger"}};
    Content c;
    registerButtons(c.kinds, buttons);
    registerTalking(c.kinds, talking);
    c.kinds.add({"balloon", [] { return std::make_unique<SequenceBalloon>(balloon); }});
    c.kinds.add({"picture", [] { return std::make_unique<Item>(); }});
    addMembers<Late>(c.kinds, late);
    addMembers<Leaves>(c.kinds, leaves);
    addMembers<Stranger>(c.kinds, strangers);
    c.kinds.link();
    // With the origin at the middle of a 200 x 200 sprite, an item placed at x = 300 covers 200 to
    // 400.
    for (const char* k : {"button", "speaker", "card", "picture", "stranger"}) c.sprites.add({k, 200, 200, 100, 100});
    c.sprites.add({"tiny", 100, 100, 50, 50});
    c.sprites.add({"balloon", 200, 300, 100, 150});
    c.sprites.add({"late", 0, 0});
    c.sprites.add({"leaves", 0, 0});
    c.sounds.add({"snd_a", "a"});
    c.sounds.add({"snd_button", "click", SoundKind::Effect});
    // The order matters: the item that asks for the next screen stands on "sheet" and must land on
    // "next".
    c.screens = {{"sheet", std::move(items)}, {"next", {}}};
    return c;
}

// Keeps the order of the set, so a case that expects several faults must list them in that order.
std::vector<std::string> faults(const std::set<TouchFault>& found) {
    std::vector<std::string> out;
    for (const auto& f : found) out.push_back(f.kind + " " + f.what);
    return out;
}

TEST(ScreenCheck, FindsWhatAChildCannotTouchWell) {
    struct Case {
        const char* name;
        std::vector<Placement> items;
        std::vector<std::string> faults;
    };
    // Edges meeting: 300 + 100 equals 500 - 100, and a shared edge is no overlap. Off the right:
    // 1850 + 100 is 1950, past 1920. Over another: the card starts at 350, before the button ends
    // at 400, and the pair is reported once. The balloon placed at 560 has its top at 410, 10
    // below the button, and at 570 there are 20 between them, so the two cases hold its rise to
    // more than 10 and no more than 20.
    const std::vector<Case> cases = {
        {"apart", {{"button", 300, 300}, {"card", 600, 300}}, {}},
        {"edges meeting", {{"button", 300, 300}, {"button", 500, 300}}, {}},
        {"too small", {{"tiny", 300, 300}}, {"tiny is smaller than 160 x 160: 100 x 100"}},
        {"placed small", {{"button", 300, 300, 0, 0.5, 1}}, {"button is smaller than 160 x 160: 100 x 200"}},
        {"off the right", {{"button", 1850, 300}}, {"button is partly off the screen"}},
        {"off the top", {{"card", 300, 50}}, {"card is partly off the screen"}},
        {"over another", {{"button", 300, 300}, {"card", 450, 300}}, {"button overlaps card"}},
        // A picture and a speaker that takes no input are not touched.
        {"under a picture", {{"button", 300, 300}, {"picture", 350, 300}}, {}},
        {"a small speaker over a button", {{"button", 300, 300}, {"speaker", 300, 300, 0, 0.2, 0.2}}, {}},
        // Only at the top of its float does the balloon reach the button.
        {"a balloon floating up into a button",
         {{"button", 300, 300}, {"balloon", 300, 560}},
         {"button overlaps balloon"}},
        {"a balloon floating clear", {{"button", 300, 300}, {"balloon", 300, 570}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Content content = world(c.items);
        Harness h(content);
        h.run("goto sheet\nframes 1");
        EXPECT_EQ(faults(layoutFaultsThroughAFloat(h, "sheet")), c.faults);
    }
}

TEST(ScreenCheck, LooksAtEverythingDrawnWhenAskedButSizesOnlyWhatIsTouched) {
    // At half scale the picture is 100 x 100, under the 160 limit, and spans 300 to 400, inside
    // the button's 200 to 400. Only the overlap is expected, because the picture is drawn but not
    // touched.
    const Content content = world({{"button", 300, 300}, {"picture", 350, 300, 0, 0.5, 0.5}});
    Harness h(content);
    h.run("goto sheet\nframes 1");
    EXPECT_EQ(faults(layoutFaultsThroughAFloat(h, "sheet", drawnWithABox)),
              std::vector<std::string>{"button overlaps picture"});
}

TEST(ScreenCheck, AnAllowanceLetsOneLayoutPass) {
    // An allowance is bound to both screen and kind: the next two lines each change one of them
    // and get no pass.
    EXPECT_TRUE(allowed(TouchAllowance::What::Small, "rm_num_spellings_42", "obj_num_spelling_f"));
    EXPECT_FALSE(allowed(TouchAllowance::What::Small, "rm_num_spellings_42", "obj_maths_home_button"));
    EXPECT_FALSE(allowed(TouchAllowance::What::Small, "rm_abc_01", "obj_num_spelling_f"));
    EXPECT_TRUE(allowed(TouchAllowance::What::Overlap, "rm_c_animals_01", "obj_coloring_home_button", "obj_notepad"));
    // A reason of 20 characters or fewer fails, so an allowance cannot be added without saying
    // why.
    for (const auto& a : touchAllowances()) EXPECT_GT(std::string(a.why).size(), 20u) << a.kind;
}

TEST(ScreenCheck, AskingAboutATypeNoRuleKnowsFails) {
    const Content content = world({{"stranger", 300, 300}});
    Harness h(content);
    h.run("goto sheet\nframes 1");
    // The macro passes only if the call adds exactly one non-fatal failure containing this text,
    // and it keeps that failure from failing the test.
    EXPECT_NONFATAL_FAILURE(answersTouch(*h.world().first("stranger")), "no rule says whether its type answers");
}

TEST(ScreenCheck, SettlingWaitsForWhatComesLateAndStopsWhereTheScreenMovesOn) {
    {
        const Content content = world({{"late", 0, 0}});
        Harness h(content);
        // Starts as the opposite of the expected answer, so the test fails unless openSettled
        // writes false.
        bool movedOn = true;
        EXPECT_GT(openSettled(h, "sheet", &movedOn), 100);
        EXPECT_FALSE(movedOn);
        EXPECT_TRUE(h.world().exists("button"));
    }
    {
        const Content content = world({{"leaves", 0, 0}, {"button", 300, 300}});
        Harness h(content);
        bool movedOn = false;
        openSettled(h, "sheet", &movedOn);
        EXPECT_TRUE(movedOn);
        EXPECT_EQ(h.world().screenName(), "sheet") << "opened again and run to just before it leaves";
        // A single frame more must change the screen, which shows that openSettled stopped at the
        // very last frame before the timer.
        h.frames(1);
        EXPECT_EQ(h.world().screenName(), "next");
    }
}

}  // namespace
}  // namespace mc::test
