// The pop-in reveal on a small world: the two sequencer kinds, and speaking
// children of each, on screens that the rest-scale tables name or do not.
#include <gtest/gtest.h>

#include <map>

#include "kit/popin.h"
#include "tests/support/harness.h"

namespace mc::test {

using namespace mc::kit;
namespace {

// A child that logs the frame of its pop-in speech.
struct SpeakerRow {
    std::string kind;
    const PopInForm* form;
    double threshold;
};

// A sequencer that also speaks. It takes its turn in the reveal like the plain kind of its form,
// and the log line it writes carries the frame that the speech tests read.
class Speaker : public PopInSequencer {
public:
    explicit Speaker(const SpeakerRow& row) : PopInSequencer(*row.form), speech_{row.threshold} {}
    void onCreate() override {
        PopInSequencer::onCreate();
        speech_.reset();
    }
    void onStep() override {
        PopInSequencer::onStep();
        // Asked after the base step, so the test sees the scale that the item has grown to in the
        // current frame. Asked before it, the speech would come a frame late.
        if (speech_.due(*this)) world().log(kindName() + " speaks");
    }

private:
    PopInSpeech speech_;
};

const std::vector<SpeakerRow>& speakerRows() {
    static const std::vector<SpeakerRow> rows = {
        {"speaker_buttons_04", &popin::Buttons, 0.4},
        {"speaker_buttons_05", &popin::Buttons, 0.5},
        {"speaker_addition_04", &popin::Addition, 0.4},
        {"speaker_addition_05", &popin::Addition, 0.5},
    };
    return rows;
}

// The test world: the two sequencer kinds and the speakers, and screens
// that the rest-scale tables name or do not; `screen` holds the family,
// placed 120 px apart at a placed scale of 3 (which the creation step
// overrides).
Content popinContent(const std::string& screen, const std::vector<std::string>& kinds) {
    Content c;
    registerPopInSequencers(c.kinds);
    addPopInMembers<Speaker>(c.kinds, speakerRows());
    c.kinds.link();
    // Every registered kind gets a sprite under its own name, so the speakers and both sequencer
    // kinds are covered without a list to keep in step.
    for (const auto& k : c.kinds.all()) c.sprites.add({k->name, 100, 100, 50, 50});
    // The world opens on the first screen, so rm_start is kept empty of items. The reveal then
    // begins with the goto to the screen under test.
    c.screens.push_back({"rm_start", {}});
    c.screens.push_back({"rm_plain", {}});
    for (int n : {13, 15, 16, 17, 20, 22, 73}) c.screens.push_back({numberSpellingScreen(n), {}});
    // A name that matches none of the screens above places nothing and gives no error here, so a
    // new number must also go into the list above.
    for (auto& s : c.screens)
        if (s.name == screen)
            for (size_t i = 0; i < kinds.size(); ++i)
                s.items.push_back({kinds[i], 100 + 120 * static_cast<double>(i), 500, 0, 3, 3});
    return c;
}

// Holds a world that stands on the given screen, with pointers to its members in creation order.
// The pointers are taken once, so they serve for that visit alone and not after a member is
// destroyed or the screen is left.
class PopIn {
public:
    PopIn(const std::string& screen, const std::vector<std::string>& kinds)
        : content_(popinContent(screen, kinds)), h_(content_) {
        h_.run("goto " + screen);
        for (const auto& it : h_.world().items()) members_.push_back(dynamic_cast<PopInSequencer*>(it.get()));
    }
    Harness& h() { return h_; }
    PopInSequencer& at(size_t k) { return *members_.at(k); }
    size_t size() const { return members_.size(); }

private:
    // Declared before the harness because members are built in order of declaration and the
    // harness is made from this content.
    Content content_;
    Harness h_;
    std::vector<PopInSequencer*> members_;
};

// What each member did, by screen frame: when it first grew, when it first
// stood at its rest scale, when its run ended.
struct Seen {
    // Frames are counted from 1, so 0 can stand for something that has not happened.
    long start = 0, rest = 0, end = 0;
};

// Runs the screen one frame at a time and notes the first frame of each event for every member.
// The first sighting wins, so a later change does not move it.
std::vector<Seen> watch(PopIn& p, int frames, double rest) {
    std::vector<Seen> seen(p.size());
    for (int f = 1; f <= frames; ++f) {
        p.h().frames(1);
        for (size_t k = 0; k < p.size(); ++k) {
            const PopInSequencer& m = p.at(k);
            EXPECT_EQ(m.xscale, m.yscale) << "member " << k << " frame " << f;
            if (!seen[k].start && m.xscale > 0) seen[k].start = f;
            // An exact comparison is enough because the clamp stores the rest scale itself, not a
            // sum of steps that could end beside it.
            if (!seen[k].rest && m.xscale == rest) seen[k].rest = f;
            if (!seen[k].end && m.run == 0) seen[k].end = f;
        }
    }
    return seen;
}

struct Timeline {
    std::string name;
    std::string screen;
    std::string kind;
    int items;
    double rest;
    // The rest scale over the growth a frame, rounded up: 1 / 0.015 is 66.7 and gives 67, 0.8 /
    // 0.015 is 53.3 and gives 54, and 0.8 / 0.05 gives 16.
    int frames;  // an item takes, from 0 to its rest scale
};

class RevealTimeline : public ::testing::TestWithParam<Timeline> {};

// Item k grows in frames kF+1 to kF+F; every run ends in frame nF+1.
TEST_P(RevealTimeline, OneAtATimeInCreationOrder) {
    const Timeline& t = GetParam();
    PopIn p(t.screen, std::vector<std::string>(static_cast<size_t>(t.items), t.kind));
    for (size_t k = 0; k < p.size(); ++k) {
        EXPECT_EQ(p.at(k).xscale, 0) << "created at scale 0, whatever the placed scale";
        EXPECT_EQ(p.at(k).growth, t.kind == "obj_buttons" ? 0.015 : 0.05);
    }
    // Five frames more than the whole reveal takes, so the end of the runs, one frame after the
    // last growth, is still seen.
    const auto seen = watch(p, t.items * t.frames + 5, t.rest);
    // With three buttons at 67 frames, growth starts in frames 1, 68 and 135 and is complete in
    // 67, 134 and 201. All three runs end together in frame 202.
    for (size_t k = 0; k < seen.size(); ++k) {
        const long kF = static_cast<long>(k) * t.frames;
        EXPECT_EQ(seen[k].start, kF + 1) << "member " << k;
        EXPECT_EQ(seen[k].rest, kF + t.frames) << "member " << k;
        EXPECT_EQ(seen[k].end, t.items * t.frames + 1) << "member " << k;
        EXPECT_EQ(p.at(k).xscale, t.rest) << "the clamp stores the rest scale itself";
        EXPECT_EQ(p.at(k).s, t.rest);
    }
}

// The lambda names each case by its first field, so the names must be unique and hold only
// characters that a test name may have.
INSTANTIATE_TEST_SUITE_P(
    Forms, RevealTimeline,
    ::testing::Values(Timeline{"ButtonsUnlistedScreen", "rm_plain", "obj_buttons", 3, 1, 67},
                      Timeline{"ButtonsOneItem", "rm_plain", "obj_buttons", 1, 1, 67},
                      Timeline{"Buttons09", "rm_num_spellings_20", "obj_buttons", 2, 0.9, 60},
                      Timeline{"Buttons08", "rm_num_spellings_13", "obj_buttons", 2, 0.8, 54},
                      Timeline{"Buttons07", "rm_num_spellings_17", "obj_buttons", 2, 0.7, 47},
                      Timeline{"Buttons06TenItemsShownAt400", "rm_num_spellings_22", "obj_buttons", 10, 0.6, 40},
                      Timeline{"Buttons05", "rm_num_spellings_73", "obj_buttons", 3, 0.5, 34},
                      Timeline{"Buttons15Unlisted", "rm_num_spellings_15", "obj_buttons", 2, 1, 67},
                      Timeline{"Buttons16Unlisted", "rm_num_spellings_16", "obj_buttons", 2, 1, 67},
                      Timeline{"AdditionUnlistedScreen", "rm_plain", "obj_adition_animation", 4, 1, 20},
                      Timeline{"AdditionOn13", "rm_num_spellings_13", "obj_adition_animation", 3, 0.8, 16},
                      Timeline{"AdditionIgnoresTileScales", "rm_num_spellings_73", "obj_adition_animation", 2, 1, 20}),
    [](const ::testing::TestParamInfo<Timeline>& p) { return p.param.name; });

TEST(TileScaleTable, SixScalesOverTheNumberSpellingScreens) {
    const auto& t = tileScaleTable();
    // These 86 entries and the 14 screens that fall back to scale 1 below make up the 100 screens
    // of the loop.
    EXPECT_EQ(t.size(), 86u);
    std::map<double, int> byScale;
    for (int n = 1; n <= 100; ++n) ++byScale[popin::Buttons.restScale(numberSpellingScreen(n))];
    EXPECT_EQ(byScale, (std::map<double, int>{{0.5, 5}, {0.6, 43}, {0.7, 26}, {0.8, 11}, {0.9, 1}, {1, 14}}));
    const std::vector<std::pair<int, double>> samples = {
        {1, 1},    {7, 1},    {12, 1},   {13, 0.8}, {15, 1},   {16, 1},   {17, 0.7}, {20, 0.9}, {21, 0.7},
        {42, 0.7}, {53, 0.6}, {54, 0.7}, {70, 0.8}, {73, 0.5}, {76, 0.6}, {78, 0.5}, {99, 0.7}, {100, 0.6}};
    for (auto [n, scale] : samples) EXPECT_EQ(popin::Buttons.restScale(numberSpellingScreen(n)), scale) << n;
    // The lookup goes by the exact screen name. A 7 without its leading zero, a number past 100
    // and an empty name are not listed, so they rest at 1.
    for (const char* other : {"rm_3_words_spellings_01", "rm_num_spellings_7", "rm_num_spellings_101", ""})
        EXPECT_EQ(popin::Buttons.restScale(other), 1) << other;
    // The addition form has its own scales: screen 73 rests at 0.5 for buttons but at 1 for this
    // form, while 13 gives 0.8 for both.
    EXPECT_EQ(popin::Addition.restScale("rm_num_spellings_13"), 0.8);
    EXPECT_EQ(popin::Addition.restScale("rm_num_spellings_73"), 1);
    EXPECT_EQ(numberSpellingScreen(7), "rm_num_spellings_07");
    EXPECT_EQ(numberSpellingScreen(100), "rm_num_spellings_100");
}

struct Speech {
    std::string name;
    std::string screen;
    std::string speaker;
    // The first frame whose scale is greater than the threshold. For buttons, 0.4 / 0.015 is 26.7
    // and gives 27. For additions, eight steps of 0.05 come to 0.4 without passing it, so the
    // ninth speaks.
    int frame;   // of the speaker's growth, 0: never
    int frames;  // the growth of the one item before it
};

class SpeechFrame : public ::testing::TestWithParam<Speech> {};

// The speaker stands second: it speaks in frame F + its growth frame.
TEST_P(SpeechFrame, InTheStepThatTakesItPastItsThreshold) {
    const Speech& s = GetParam();
    // The item in front must be of the speaker's family, since the two families reveal
    // independently and one of the other kind would not make the speaker wait.
    const std::string first = s.speaker.find("addition") != std::string::npos ? "obj_adition_animation" : "obj_buttons";
    PopIn p(s.screen, {first, s.speaker});
    // Time for both items to grow in full and 80 frames more, so a second or a late speech would
    // show in the trace.
    p.h().frames(s.frames * 2 + 80);
    const auto said = p.h().grep({s.speaker + " speaks"});
    if (s.frame == 0) {
        EXPECT_TRUE(said.empty());
        // The clamp stops the item at exactly 0.5, which equals the threshold and never passes it;
        // the growth itself is complete.
        EXPECT_EQ(p.at(1).xscale, 0.5) << "grown in full all the same";
        return;
    }
    ASSERT_EQ(said.size(), 1u);
    // On an unlisted screen the item in front takes 67 frames, so a speaker that is due in its
    // 27th frame of growth is heard in frame 94.
    EXPECT_EQ(Harness::screenFrameOf(said[0]), s.frames + s.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, SpeechFrame,
    ::testing::Values(Speech{"Buttons04", "rm_plain", "speaker_buttons_04", 27, 67},
                      Speech{"Buttons04AtHalf", "rm_num_spellings_73", "speaker_buttons_04", 27, 34},
                      Speech{"Buttons05", "rm_plain", "speaker_buttons_05", 34, 67},
                      Speech{"Buttons05AtRestHalfNever", "rm_num_spellings_73", "speaker_buttons_05", 0, 34},
                      Speech{"Addition04", "rm_plain", "speaker_addition_04", 9, 20},
                      Speech{"Addition05", "rm_plain", "speaker_addition_05", 11, 20}),
    [](const ::testing::TestParamInfo<Speech>& p) { return p.param.name; });

TEST(Reveal, TwoFamiliesOnOneScreenRevealTogether) {
    // The families are mixed in creation order, so the timings below show that an item waits for
    // its own family alone: the second addition starts in frame 21, while the first button is
    // still growing.
    PopIn p("rm_plain", {"obj_buttons", "obj_adition_animation", "obj_buttons", "obj_adition_animation"});
    std::vector<Seen> seen(4);
    for (int f = 1; f <= 140; ++f) {
        p.h().frames(1);
        for (size_t k = 0; k < 4; ++k) {
            if (!seen[k].start && p.at(k).xscale > 0) seen[k].start = f;
            if (!seen[k].rest && p.at(k).xscale == 1) seen[k].rest = f;
        }
    }
    EXPECT_EQ(seen[0].start, 1);
    EXPECT_EQ(seen[0].rest, 67);
    EXPECT_EQ(seen[2].start, 68);
    EXPECT_EQ(seen[2].rest, 134);
    EXPECT_EQ(seen[1].start, 1);
    EXPECT_EQ(seen[1].rest, 20);
    EXPECT_EQ(seen[3].start, 21);
    EXPECT_EQ(seen[3].rest, 40);
}

TEST(Reveal, AMemberMadeLaterJoinsTheEnd) {
    struct Case {
        int madeAfter;  // frames of the screen
        long start, rest;
        long firstRunEnds;
    };
    // During the reveal it waits its turn with the others; after it, its
    // cursor walks the grown members one place a frame.
    for (const Case& c : {Case{100, 135, 201, 202}, Case{300, 303, 369, 135}}) {
        SCOPED_TRACE(c.madeAfter);
        PopIn p("rm_plain", {"obj_buttons", "obj_buttons"});
        p.h().frames(c.madeAfter);
        auto* late = dynamic_cast<PopInSequencer*>(p.h().world().create("obj_buttons", 900, 500, 0));
        ASSERT_NE(late, nullptr);
        // The first two are grown in frame 134 and their runs end in 135. A member made later than
        // that finds the event already past, so it is filled in and not watched for.
        long start = 0, rest = 0, firstEnds = c.madeAfter > 134 ? 135 : 0;
        for (long f = c.madeAfter + 1; f <= 400; ++f) {
            p.h().frames(1);
            if (!start && late->xscale > 0) start = f;
            if (!rest && late->xscale == 1) rest = f;
            if (!firstEnds && p.at(0).run == 0) firstEnds = f;
        }
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(rest, c.rest);
        EXPECT_EQ(firstEnds, c.firstRunEnds);
        EXPECT_EQ(late->run, 0);
    }
}

TEST(Reveal, NeverShrinksAnItemAndNeverGrowsOneAgain) {
    PopIn p("rm_plain", {"obj_buttons", "obj_buttons", "obj_buttons"});
    p.h().frames(10);
    // Already past the rest scale when the cursors reach it: passed at once.
    p.at(1).xscale = p.at(1).yscale = 1.5;
    p.h().frames(57);  // frame 67: the first reaches 1
    EXPECT_EQ(p.at(0).xscale, 1);
    p.h().frames(1);  // 68: cursors move onto the second
    EXPECT_EQ(p.at(2).xscale, 0);
    p.h().frames(1);  // 69: the third begins
    EXPECT_EQ(p.at(2).xscale, 0.015);
    EXPECT_EQ(p.at(1).xscale, 1.5);
    // The third started in frame 69 and is grown in 135, so by frame 169 the reveal is over and
    // the run of the first has ended.
    p.h().frames(100);
    ASSERT_EQ(p.at(0).run, 0);
    // Shrinks a grown item by hand. A run that was still going would bring it back up to 1 within
    // the next 100 frames.
    p.at(0).xscale = p.at(0).yscale = 0.3;
    p.h().frames(100);
    EXPECT_EQ(p.at(0).xscale, 0.3) << "a finished reveal grows nothing";
}

// A member removed during the reveal shifts the places; a cursor left past
// the last member is brought back onto it and the reveal still ends, with
// every survivor at its rest scale.
TEST(Reveal, AMemberRemovedDuringTheRevealLeavesNoCursorOutOfRange) {
    struct Case {
        size_t removed;
        long runsEnd;
    };
    // After 150 frames the third has grown for 16. Removing one of the others does not delay it,
    // so it is grown in 201 and the runs end in 202. Removing the third itself leaves two grown
    // members, and the runs end in the next frame.
    for (const Case& c : {Case{0, 202}, Case{1, 202}, Case{2, 151}}) {
        SCOPED_TRACE(c.removed);
        PopIn p("rm_plain", {"obj_buttons", "obj_buttons", "obj_buttons"});
        p.h().frames(150);  // the third grows
        std::vector<PopInSequencer*> survivors;
        // Collected before the removal, because the pointer to the removed member must not be used
        // after it.
        for (size_t k = 0; k < 3; ++k)
            if (k != c.removed) survivors.push_back(&p.at(k));
        p.h().world().destroy(p.at(c.removed));
        long ends = 0;
        // Stops at the first frame in which no survivor is running. If the reveal never ended, the
        // result would stay 0 and fail the comparison below.
        for (long f = 151; f <= 300 && !ends; ++f) {
            p.h().frames(1);
            bool all = true;
            for (auto* m : survivors) all = all && m->run == 0;
            if (all) ends = f;
        }
        EXPECT_EQ(ends, c.runsEnd);
        for (auto* m : survivors) {
            EXPECT_EQ(m->xscale, 1);
            EXPECT_LT(m->v, 2);
        }
    }
}

TEST(Reveal, AVisitStartsTheRevealAgain) {
    PopIn p("rm_plain", {"obj_buttons", "obj_buttons"});
    p.h().frames(80);
    p.h().run("goto rm_start\ngoto rm_plain");
    // Looked up again in the world because the pointers that PopIn took belong to the items of the
    // first visit.
    const Item* first = p.h().world().first("obj_buttons");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->xscale, 0);
    p.h().frames(1);
    EXPECT_EQ(first->xscale, 0.015);
    // After 80 frames of the first visit this place was already growing. Back at 0, it waits for
    // its turn again.
    EXPECT_EQ(p.h().world().nth("obj_buttons", 1)->xscale, 0);
}

TEST(Reveal, DumpShowsTheGrowthState) {
    PopIn p("rm_num_spellings_22", {"obj_buttons", "speaker_buttons_04"});
    p.h().clear();
    p.h().run("dump");
    // Read before any frame of the screen has run, so both members show the same starting state
    // and the line is found twice.
    EXPECT_EQ(p.h().grep({"\"fields\":{\"growth\":0.015,\"run\":1,\"v\":0,\"s\":null}"}).size(), 2u) << p.h().trace();
    // At rest scale 0.6 the first button takes 40 frames, so frame 41 is the first in which the
    // speaker's own growth is under way.
    p.h().frames(41);
    p.h().clear();
    p.h().run("dump speaker_buttons_04");
    EXPECT_EQ(p.h().grep({"\"fields\":{\"growth\":0.015,\"run\":1,\"v\":1,\"s\":0.6}"}).size(), 1u) << p.h().trace();
}

}  // namespace
}  // namespace mc::test
