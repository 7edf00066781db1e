// The sequence balloons on the shipped screens: what each kind draws, how
// they float together, and what a release does, step by step in its frame.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "content/content.h"
#include "runtime/headless/headless.h"
#include "tests/support/harness.h"
#include "tests/support/recorder.h"
#include "tests/support/sequence.h"
#include "worksheets/sequence/balloons.h"

namespace mc::test {

using namespace mc::content;
using namespace mc::rt;
using namespace mc::sequence;
namespace {

// The world's events in one frame, as "play SOUND PRIO", "stop_all",
// "create KIND", "destroy KIND".
std::vector<std::string> eventsInFrame(const Harness& h, long frame) {
    // The events keep the order of the trace, so comparing the result with a list checks the order
    // of the steps as well as their presence. Events of other kinds are dropped.
    std::vector<std::string> out;
    for (const auto& l : h.lines()) {
        if (Harness::frameOf(l) != frame) continue;
        const std::string ev = traceValue(l, "ev");
        // The priority is part of the text, so a right sound played at a wrong priority fails too.
        if (ev == "play")
            out.push_back("play " + traceValue(l, "sound") + " " + traceValue(l, "prio"));
        else if (ev == "create" || ev == "destroy")
            out.push_back(ev + " " + traceValue(l, "kind"));
        else if (ev == "stop" || ev == "stop_all" || ev == "screen")
            out.push_back(ev);
    }
    return out;
}

// One balloon and what its release must do. The release list is expected afresh for each of the
// releases, and stays tells whether the balloon is still there after the last one.
struct ReleaseCase {
    const char* name;
    const char* screen;
    int layout;  // the frame the row stands from
    std::string balloon;
    int releases;
    std::vector<std::string> release;  // each release's frame
    bool stays;
};

TEST(SequenceBalloons, EachReleaseRunsItsStepsInOrderInItsFrame) {
    const ReleaseCase cases[] = {
        // The number is said once the answer card stands in the gap.
        {"NumberAnswer",
         "rmsequence1",
         5,
         "obj_work_balloon_03",
         1,
         {"play snd_blast 0", "destroy obj_work_balloon_03", "destroy obj_work_num_seq_Questionmark",
          "create obj_work_num_seq_next_room", "create obj_work_num_seq_3", "play snd_num_3 0"},
         false},
        // The letter is said before the question mark goes; the card comes
        // before the advance.
        {"LetterAnswer",
         "rm_alphabet_sequence_01",
         10,
         "obj_alpha_seq_balloon_c",
         1,
         {"play snd_blast 0", "play snd_alphabet_c 0", "destroy obj_alpha_seq_balloon_c",
          "destroy obj_work_alpha_seq_Questionmark", "create obj_work_alpha_seq_c",
          "create obj_work_alpha_seq_next_room"},
         false},
        {"Decoy",
         "rmsequence1",
         5,
         "obj_work_balloon_16_dummy",
         1,
         {"play snd_blast 0", "destroy obj_work_balloon_16_dummy"},
         false},
        {"WrongThreeTimes",
         "rm_alphabet_sequence_01",
         10,
         "obj_alpha_seq_balloon_y_wrong",
         3,
         {"play snd_no 10"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(content::app());
        h.run(std::string("goto ") + c.screen);
        // The balloons are laid out some frames after the screen opens, 5 for the numbers and 10
        // for the letters; a press before that would have no balloon to find.
        h.frames(c.layout);
        h.clear();
        for (int i = 0; i < c.releases; ++i) {
            h.run("press " + c.balloon + "\nrelease " + c.balloon);
            // The release is the last command run, so the current frame is the release's own and
            // whatever the press did earlier stays out of the list.
            EXPECT_EQ(eventsInFrame(h, static_cast<long>(h.world().frameNumber())), c.release) << "release " << i + 1;
        }
        EXPECT_EQ(h.world().exists(c.balloon), c.stays);
        // Nothing follows later: the answer is not said again, a decoy
        // leaves the puzzle open.
        const size_t heard = audioHeard(h).size();
        h.frames(60);
        EXPECT_EQ(audioHeard(h).size(), heard);
    }
}

TEST(SequenceBalloons, ADecoyLeavesThePuzzleOpenEvenWithAllThreePopped) {
    Harness h(content::app());
    h.run("goto rmsequence1\nframes 5");
    for (const char* d : {"obj_work_balloon_16_dummy", "obj_work_balloon_05_dummy", "obj_work_balloon_17_dummy"})
        h.run(std::string("tap ") + d);
    // Leaves time for an advance that would come late, after the last decoy has gone.
    h.frames(120);
    EXPECT_EQ(h.world().screenName(), "rmsequence1");
    EXPECT_TRUE(h.world().exists("obj_work_num_seq_Questionmark"));
    EXPECT_TRUE(h.world().exists("obj_work_balloon_03"));
    EXPECT_FALSE(h.world().exists("obj_work_num_seq_next_room"));
}

// The two scripts mirror each other: one presses on the balloon and lifts at 960 60, the other
// presses there and lifts on the balloon. Code that remembered the pressed balloon would fail
// both.
TEST(SequenceBalloons, ALiftCountsWhereItEndsNotWhereThePressBegan) {
    struct Case {
        const char* name;
        const char* script;
        bool pops;
    } cases[] = {
        {"SlidOff", "press obj_work_balloon_03\nmove 960 60\nrelease 960 60", false},
        {"SlidOn", "press 960 60\nmove obj_work_balloon_03\nrelease obj_work_balloon_03", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(content::app());
        h.run("goto rmsequence1\nframes 5");
        h.run(c.script);
        EXPECT_EQ(h.world().exists("obj_work_balloon_03"), !c.pops);
        // The advance is made in the frame of the lift, so no further frames are run before
        // looking for it.
        EXPECT_EQ(h.world().exists("obj_work_num_seq_next_room"), c.pops);
    }
}

// A finger on an answer and a decoy at once pops both, each in full.
TEST(SequenceBalloons, OneLiftOnTwoBalloonsPopsBoth) {
    Harness h(content::app());
    h.run("goto rmsequence1\nframes 5");
    const Item* answer = h.world().first("obj_work_balloon_03");
    // The decoy goes exactly where the answer floats, so one point lies on both.
    h.world().create("obj_work_balloon_40_dummy", answer->x, answer->y, 0);
    h.clear();
    // No press comes first: the lift alone is enough to pop.
    h.run("release obj_work_balloon_03");
    const auto events = eventsInFrame(h, static_cast<long>(h.world().frameNumber()));
    // Each balloon plays its own blast, but only the answer makes an advance, hence two sounds and
    // one advance.
    EXPECT_EQ(std::count(events.begin(), events.end(), "play snd_blast 0"), 2);
    EXPECT_EQ(h.world().count("obj_work_num_seq_next_room"), 1);
    EXPECT_TRUE(h.world().exists("obj_work_num_seq_3"));
    EXPECT_FALSE(h.world().exists("obj_work_balloon_40_dummy"));
}

// The app on the headless clock, drawing into a recorder.
class DrawnWorld {
public:
    // Works on a copy of the headless platform's handles and swaps only the renderer, so the rest
    // still goes to the headless platform. The first step runs here, before a test asks for a
    // screen.
    explicit DrawnWorld(const Content& c) : platform_(out_, "linux") {
        Platform p = platform_.platform();
        p.renderer = &rec;
        world_ = std::make_unique<World>(c, p);
        platform_.attach(world_.get());
        world_->start();
        step();
    }
    void step() {
        // The clock must be moved on before the frame runs. Clearing the recorder first means that
        // rec holds the drawing of the latest step only.
        platform_.setFrame(world_->frameNumber() + 1);
        rec.clear();
        world_->frame({});
    }
    World& world() { return *world_; }
    // Unlike rec, this is not cleared between steps: it holds the trace since the start.
    std::string trace() const { return out_.str(); }
    RecordingRenderer rec;

private:
    // The order of these members matters. The platform writes to out_, so the stream must be built
    // before it, and the world is declared last so that it is destroyed first, while the platform
    // and the recorder still exist.
    std::ostringstream out_;
    HeadlessPlatform platform_;
    std::unique_ptr<World> world_;
};

// The font follows the number of digits: 9 uses fnt_balloon_numbers, 10 and 100 use
// fnt_balloon_numbers_02. The leading zero of the kind's name is not drawn, so obj_work_balloon_09
// shows 9. The cases stand on both sides of that step, for answers and decoys alike; letter
// balloons draw no text.
TEST(SequenceBalloons, NumberBalloonsDrawTheirNumberCentredInWhiteWhereTheyFloat) {
    struct Case {
        const char* kind;
        const char* text;  // "" for none
        const char* font;
    } cases[] = {
        {"obj_work_balloon_09", "9", "fnt_balloon_numbers"},
        {"obj_work_balloon_10", "10", "fnt_balloon_numbers_02"},
        {"obj_work_balloon_100", "100", "fnt_balloon_numbers_02"},
        {"obj_work_balloon_07_dummy", "7", "fnt_balloon_numbers"},
        {"obj_work_balloon_09_dummy", "9", "fnt_balloon_numbers"},
        {"obj_work_balloon_10_dummy", "10", "fnt_balloon_numbers_02"},
        {"obj_work_balloon_100_dummy", "100", "fnt_balloon_numbers_02"},
        {"obj_alpha_seq_balloon_c", "", ""},
        {"obj_alpha_seq_balloon_a_wrong", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        DrawnWorld d(content::app());
        d.world().requestScreen("rm_alphabet_sequence_01");
        d.step();
        Item* b = d.world().create(c.kind, 700, 500, 0);
        ASSERT_NE(b, nullptr);
        bool moved = false;
        for (int f = 0; f < 40; ++f) {
            d.step();
            std::vector<RecordingRenderer::Text> own;
            // Balloons float up and down only, so x alone tells this balloon's text from the
            // others whatever its height.
            for (const auto& t : d.rec.texts)
                if (t.x == 700) own.push_back(t);
            // The continue also keeps the reads of own[0] below away from an empty list.
            if (!*c.text) {
                EXPECT_TRUE(own.empty());
                continue;
            }
            ASSERT_EQ(own.size(), 1u);
            EXPECT_EQ(own[0].text, c.text);
            EXPECT_EQ(own[0].font, c.font);
            // 16777215 is 0xFFFFFF, all three colour channels full.
            EXPECT_EQ(own[0].colour, 16777215u);
            EXPECT_EQ(own[0].h, HAlign::Centre);
            EXPECT_EQ(own[0].v, VAlign::Middle);
            // Compared exactly and in the same frame, so a number drawn at the height of the frame
            // before would fail.
            EXPECT_EQ(own[0].y, b->y) << "the number moves with its balloon";
            moved = moved || own[0].y != 500;
        }
        if (*c.text) {
            // A balloon that never moved would pass the height check in every frame; this rules
            // that out.
            EXPECT_TRUE(moved);
        }
    }
}

TEST(SequenceBalloons, AllFloatInOnePhaseAndTheBWrongBalloonByFourteen) {
    DrawnWorld d(content::app());
    d.world().requestScreen("rm_alphabet_sequence_01");
    d.step();
    // Placed at other x positions and made at another time than the screen's own row, so a phase
    // that depended on place or age would show.
    d.world().create("obj_alpha_seq_balloon_b_wrong", 960, 600, 0);
    d.world().create("obj_work_balloon_42", 300, 600, 0);
    d.world().create("obj_work_balloon_42_dummy", 1500, 600, 0);
    double widest = 0;
    for (int f = 0; f < 170; ++f) {  // longer than one period
        d.step();
        std::vector<const Item*> fifteen;
        const Item* b = nullptr;
        for (const auto& it : d.world().items()) {
            if (!it->alive()) continue;
            if (it->kindName() == "obj_alpha_seq_balloon_b_wrong")
                b = it.get();
            else if (it->kindName().find("balloon") != std::string::npos)
                fifteen.push_back(it.get());
        }
        if (f < 10) continue;  // the row stands from the 10th frame
        // The two number balloons made above and three from the screen's own row; the b wrong
        // balloon is kept apart.
        ASSERT_EQ(fifteen.size(), 5u);
        ASSERT_NE(b, nullptr);
        // Measured from each balloon's own starting height, so that balloons from different rows
        // can be compared.
        const double offset = fifteen[0]->y - fifteen[0]->ystart;
        for (const Item* it : fifteen) {
            EXPECT_DOUBLE_EQ(it->y - it->ystart, offset) << it->kindName();
            EXPECT_EQ(it->x, it->xstart);
        }
        EXPECT_LE(std::abs(offset), 15);
        // Multiplied crosswise instead of divided, because the offset passes through zero. At the
        // top of the swing 14 * 15 equals 15 * 14, both 210.
        EXPECT_NEAR((b->y - b->ystart) * 15, offset * 14, 1e-9);
        widest = std::max(widest, std::abs(offset));
    }
    // Shows that the swing nearly reaches its full 15; balloons standing still would satisfy all
    // the checks inside the loop.
    EXPECT_GT(widest, 14.9);
}

TEST(SequenceBalloons, AMissingFontLogsAndTheBalloonStillShowsAndPops) {
    // A content of its own, so that emptying the fonts does not touch the one other tests get from
    // content::app(). It is declared before the world that uses it and so outlives it.
    Content c = content::build();
    c.fonts = FontTable{};
    DrawnWorld d(c);
    d.world().requestScreen("rmsequence1");
    for (int f = 0; f < 10; ++f) d.step();
    EXPECT_TRUE(d.rec.texts.empty());
    EXPECT_NE(d.trace().find("no font fnt_balloon_numbers for obj_work_balloon_03"), std::string::npos);
    // Destroying the question mark is by itself enough to bring the answer card; no press or
    // release is run here.
    d.world().destroy(*d.world().first("obj_work_num_seq_Questionmark"));
    EXPECT_TRUE(d.world().exists("obj_work_num_seq_3"));
}

TEST(SequenceBalloons, EveryKindOfTheFourFamiliesExistsAndNoOther) {
    const Content& app = content::app();
    int kinds = 0;
    for (const auto& k : app.kinds.all()) {
        const std::string& n = k->name;
        // Two prefixes cover all four families, because the _dummy and _wrong kinds begin like the
        // answers they go with.
        if (n.rfind("obj_work_balloon_", 0) == 0 || n.rfind("obj_alpha_seq_balloon_", 0) == 0) {
            ++kinds;
            // The sprite is looked up under the kind's own name.
            EXPECT_TRUE(app.sprites.find(n)) << n << " has no sprite";
        }
    }
    // Letters, numbers, number decoys and wrong letters. Only 21 of the 26 letters have a wrong
    // balloon.
    EXPECT_EQ(kinds, 26 + 100 + 100 + 21);
    for (const char* n : {"obj_work_balloon_01", "obj_work_balloon_100", "obj_work_balloon_01_dummy",
                          "obj_work_balloon_100_dummy", "obj_alpha_seq_balloon_a", "obj_alpha_seq_balloon_z",
                          "obj_alpha_seq_balloon_b_wrong", "obj_alpha_seq_balloon_z_wrong"})
        EXPECT_TRUE(app.kinds.find(n)) << n;
    // Numbers are padded to two digits, so 1 is no name while 01 is; 00 and 101 lie just outside
    // the range, and h and w are among the five letters without a wrong balloon.
    for (const char* n : {"obj_work_balloon_1", "obj_work_balloon_00", "obj_work_balloon_101",
                          "obj_alpha_seq_balloon_h_wrong", "obj_alpha_seq_balloon_w_wrong"})
        EXPECT_FALSE(app.kinds.find(n)) << n;
}

}  // namespace
}  // namespace mc::test
