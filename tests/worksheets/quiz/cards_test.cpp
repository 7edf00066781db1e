// The cards all quizzes share: the right card's eased half turn, its praise
// and its move 60 frames after the last press; the wrong card's shake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/worksheets/quiz/fixture.h"
#include "worksheets/quiz/cards.h"

namespace mc::test {

using namespace mc::quiz;
namespace {

// One row of the turn's table: the angle in degrees at which a card stands after this many steps,
// counted from a single press at angle 0.
struct AngleRow {
    int step;
    double angle;
};
// The turn from rest, to two decimals.
const AngleRow kTurn[] = {
    {1, 0.35},    {2, 0.82},    {3, 1.46},    {5, 3.47},    {8, 9.95},    {10, 18.84},  {12, 34.59},
    {14, 60.92},  {15, 78.56},  {16, 98.23},  {17, 117.97}, {18, 135.47}, {19, 149.25}, {20, 159.17},
    {22, 170.47}, {25, 176.64}, {30, 178.72}, {35, 178.97}, {40, 179.00},
};

// The rows fit a step that adds 20 times the sine of the angle still to go. The first adds 20 *
// sin(179) = 0.35, the largest comes with about 90 degrees to go, and after that the steps shrink.
// With a full 180 to go the sine would be all but zero and the card would hardly start.
TEST(QuizFlip, TurnsByTheTableEasingInAndOutAndNeverPasses179) {
    Item card;
    QuizFlip flip;
    flip.press(card);
    EXPECT_EQ(flip.Point_dir, 179);
    EXPECT_EQ(flip.Is_Rotating, 1);
    double last = 0, biggest = 0;
    int biggestAt = 0;
    size_t row = 0;
    for (int k = 1; k <= 60; ++k) {
        flip.step(card);
        const double inc = card.angle - last;
        if (inc > biggest) biggest = inc, biggestAt = k;
        // Close to the aim a step covers about 0.35 of what is left, so the increments die away
        // quickly and from step 42 on are under a thousandth of a degree.
        if (k >= 42) {
            EXPECT_LT(inc, 0.001) << "step " << k;
        }
        last = card.angle;
        EXPECT_LT(card.angle, 179) << "step " << k;
        // The row moves on only when its step is reached, so the table must stay in rising step
        // order and end by step 60. A row out of place stops the walk there, and the count after
        // the loop fails.
        if (row < std::size(kTurn) && kTurn[row].step == k) {
            EXPECT_NEAR(card.angle, kTurn[row++].angle, 0.005) << "step " << k;
        }
    }
    EXPECT_EQ(row, std::size(kTurn));
    EXPECT_NEAR(card.angle, 179, 1e-6) << "settled when the timer fires";
    // Step 17 goes from 98.23 to 117.97, which is the 19.74 below.
    EXPECT_EQ(biggestAt, 17);
    EXPECT_NEAR(biggest, 19.74, 0.005);
}

TEST(QuizFlip, APressReAimsFromWhereTheCardStands) {
    struct Case {
        const char* name;
        int firstSteps;  // steps between the two presses
        double before;   // the angle at the second press
    };
    // The last two angles are the table's rows for 10 and 30 steps; after 200 steps nothing
    // visible is left of the turn.
    const Case cases[] = {{"settled", 200, 179}, {"mid-turn", 10, 18.84}, {"thirty frames on", 30, 178.72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Item card;
        QuizFlip flip;
        flip.press(card);
        for (int k = 0; k < c.firstSteps; ++k) flip.step(card);
        EXPECT_NEAR(card.angle, c.before, 0.005);
        const double at = card.angle;
        flip.press(card);
        // The new aim counts from the card's present angle, not from the old aim: pressed at 18.84
        // it becomes 197.84, and what was left of the first turn is dropped.
        EXPECT_DOUBLE_EQ(flip.Point_dir, at + 179);
        // The same table again, shifted by where it stood: a small first step.
        flip.step(card);
        EXPECT_NEAR(card.angle - at, 0.35, 0.005);
        // Starts at 1 because one step was already taken above, which makes 60 in all.
        for (int k = 1; k < 60; ++k) flip.step(card);
        EXPECT_NEAR(card.angle, at + 179, 1e-5);
    }
}

// Both cards start 179 short of their own aims, 209 and 929, so they step alike and stay two whole
// turns apart.
TEST(QuizFlip, OnlyTheSineOfTheDifferenceCountsSoTheAngleNeedNotWrap) {
    Item a, b;
    a.angle = 30;
    b.angle = 30 + 720;
    QuizFlip fa, fb;
    fa.press(a);
    fb.press(b);
    for (int k = 0; k < 25; ++k) fa.step(a), fb.step(b);
    EXPECT_NEAR(std::fmod(b.angle, 360), a.angle, 1e-9);
}

// One card on a test screen, between two other screens.
std::unique_ptr<Content> oneCard(const std::string& kind, bool last = false) {
    std::vector<ScreenDef> screens = {
        {"start", {}}, {"test", {{kind, 700, 700}}}, {"after", {}}, {kAlphabetQuizScreen, {}}, {kNumberQuizScreen, {}}};
    // Moves "test" behind all the others, so that no screen follows it; otherwise "after" is the
    // one that does.
    if (last) std::rotate(screens.begin() + 1, screens.begin() + 2, screens.end());
    return quizFixture(std::move(screens));
}

// The letter a opens the next screen in the content's order, while the other cards here go to
// their quiz's own screen. In the rows with two presses the first press's 60 frames run out before
// the move is allowed, so a second press has to restart the wait.
TEST(QuizRightCard, TurnsFromThePressFrameAndMovesSixtyFramesAfterTheLastPress) {
    struct Case {
        const char* kind;
        std::vector<int> presses;  // screen frames
        const char* opens;         // at the end of 60 frames after the last press
    };
    const Case cases[] = {
        {"obj_alphabet_quiz_main_a", {1}, "after"},
        {"obj_alphabet_quiz_main_b", {3}, kAlphabetQuizScreen},
        {"obj_alphabet_quiz_main_y", {2, 32}, kAlphabetQuizScreen},
        {"obj_alphabet_quiz_main_z", {1}, kAlphabetQuizScreen},
        {"obj_work_num_quiz_main_1", {5}, kNumberQuizScreen},
        {"obj_work_num_quiz_main_99", {1, 50}, kNumberQuizScreen},
        {"obj_work_num_quiz_main_100", {1}, kNumberQuizScreen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto content = oneCard(c.kind);
        Harness h(*content);
        h.run("goto test");
        h.clear();
        for (int p : c.presses) {
            // Stops one frame short, because the press itself takes a frame and must land in frame
            // p.
            toScreenFrame(h, p - 1);
            h.run(std::string("press ") + c.kind);
            EXPECT_GT(h.world().first(c.kind)->angle, 0) << "turned in the press frame";
            h.run("release 1900 1060");
        }
        EXPECT_EQ(h.grep({"\"ev\":\"play\"", "\"prio\":1"}).size(), c.presses.size()) << "one praise a press";
        // With presses in frames 1 and 50 the screen must still be there in frame 109 and change
        // in the one after.
        toScreenFrame(h, c.presses.back() + 59);
        EXPECT_EQ(h.world().screenName(), "test");
        h.frames(1);
        EXPECT_EQ(h.world().screenName(), c.opens);
    }
}

TEST(QuizRightCard, TwoPressesThirtyFramesApartTurnOnTowardTwiceTheTurn) {
    auto content = oneCard("obj_alphabet_quiz_main_d");
    Harness h(*content);
    // The press frame already turns the card, so with 29 more it has taken 30 steps.
    h.run("goto test\npress obj_alphabet_quiz_main_d\nframes 29");
    const Item* card = h.world().first("obj_alphabet_quiz_main_d");
    EXPECT_NEAR(card->angle, 178.72, 0.005);
    h.run("press obj_alphabet_quiz_main_d\nframes 59");
    EXPECT_NEAR(card->angle, 178.72 + 179, 0.005);
    EXPECT_EQ(h.world().screenName(), "test");
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), kAlphabetQuizScreen) << "90 frames after the first press";
}

TEST(QuizRightCard, ActsOnThePressEvenWhenThePointerSlidesOff) {
    auto content = oneCard("obj_work_num_quiz_main_7");
    Harness h(*content);
    h.run("goto test\npress obj_work_num_quiz_main_7\nmove 1900 100\nrelease 1900 100");
    EXPECT_GT(h.world().first("obj_work_num_quiz_main_7")->angle, 1);
    EXPECT_EQ(h.grep({"\"ev\":\"play\""}).size(), 1u);
    // Press, move and release took frames 1 to 3, so this reaches frame 60. The wait runs from the
    // press, not from the release.
    h.frames(57);
    EXPECT_EQ(h.world().screenName(), "test");
    h.frames(1);
    EXPECT_EQ(h.world().screenName(), kNumberQuizScreen);
}

TEST(QuizRightCard, TheNextScreenPastTheEndOfTheOrderLogsAndStays) {
    auto content = oneCard("obj_alphabet_quiz_main_a", true);
    ASSERT_EQ(content->screens.back().name, "test");
    Harness h(*content);
    h.run("goto test\npress obj_alphabet_quiz_main_a\nframes 70");
    EXPECT_EQ(h.world().screenName(), "test");
    // Exactly one line although frames go on after the wait ends: the move is tried once and not
    // again in later frames.
    EXPECT_EQ(h.grep({"no screen after test"}).size(), 1u);
    // The card still answers.
    h.run("press obj_alphabet_quiz_main_a");
    // The trace was not cleared, so this counts the praise of both presses.
    EXPECT_EQ(h.grep({"\"ev\":\"play\""}).size(), 2u);
}

// The order is compared too, since a praise is picked by its place in the list. Only the quiz list
// has 530.
TEST(PraiseSounds, TheListsAndTheirOrder) {
    EXPECT_EQ((std::vector<int>(PraiseSounds::quiz.begin(), PraiseSounds::quiz.end())),
              (std::vector<int>{525, 527, 526, 524, 530}));
    EXPECT_EQ((std::vector<int>(PraiseSounds::counting.begin(), PraiseSounds::counting.end())),
              (std::vector<int>{524, 525, 526, 527}));
    // Each is one sound of the app, known by its number and by no other.
    for (int asset : {524, 525, 526, 527, 530}) {
        const SoundDef* s = content::app().sounds.byAsset(asset);
        ASSERT_NE(s, nullptr) << asset;
        EXPECT_FALSE(s->words.empty());
        // Counts the rows with this number, because a lookup by number returns a single sound and
        // would not show a second row sharing it.
        int named = 0;
        for (const auto& row : content::app().sounds.rows()) named += row.asset == asset;
        EXPECT_EQ(named, 1) << asset;
    }
}

TEST(PraiseSounds, ARightCardPicksTheListEntryTheGeneratorGives) {
    auto content = oneCard("obj_alphabet_quiz_main_m");
    Harness h(*content, "linux", 7);
    h.run("goto test");
    const std::set<int> heard =
        praiseDraws(h, "press obj_alphabet_quiz_main_m\nrelease 1900 1060", PraiseSounds::quiz, 60);
    // A set drops repeats, so five means as many different praises as the list holds.
    EXPECT_EQ(heard.size(), 5u);
}

TEST(QuizWrongCard, ShakesAboutItsStartXAndSaysNoOnEachRelease) {
    // Offsets from the start x, frame by frame, beginning with the release frame itself. They end
    // on 0, so the card is back in place.
    const int offsets[] = {-2, -4, -5, -3, -1, 1, 3, 5, 4, 2, 0, 0};
    auto content = quizFixture({{"test", {{"obj_alphabet_quiz_dump_q", 1540, 700}}}});
    Harness h(*content);
    h.frames(1);
    const Item* card = h.world().first("obj_alphabet_quiz_dump_q");
    // The second round shows that a finished shake leaves no drift and that the card answers
    // again.
    for (int round = 0; round < 2; ++round) {
        h.clear();
        h.run("press obj_alphabet_quiz_dump_q");
        EXPECT_EQ(card->x, 1540) << "no answer to a press";
        h.run("release 1540 700");
        for (int f = 0; f < 12; ++f) {
            if (f) h.frames(1);
            EXPECT_EQ(card->x, 1540 + offsets[f]) << "frame " << f + 1;
        }
        h.frames(5);
        EXPECT_EQ(card->x, 1540);
        EXPECT_EQ(h.grep({"\"ev\":\"play\"", q("snd_no"), "\"prio\":1", "\"loop\":false"}).size(), 1u);
        // Press and release together make just this one sound.
        EXPECT_EQ(h.grep({"\"ev\":\"play\""}).size(), 1u);
    }
}

TEST(QuizWrongCard, AReleaseMidShakeStartsItOverAndAPressReleasedElsewhereDoesNothing) {
    auto content = quizFixture({{"test", {{"obj_work_num_quiz_dump_40", 380, 700}}}});
    Harness h(*content);
    h.run("frames 1\nrelease 380 700\nframes 3");
    const Item* card = h.world().first("obj_work_num_quiz_dump_40");
    // The release frame and three more reach the fourth offset, -3; the next release goes back to
    // the first, -2.
    EXPECT_EQ(card->x, 380 - 3);
    h.run("release 380 700");
    EXPECT_EQ(card->x, 380 - 2);
    h.run("frames 20\npress 380 700\nmove 1000 100\nrelease 1000 100\nframes 3");
    EXPECT_EQ(card->x, 380);
    // Two for the two releases on the card; the press that was let go elsewhere adds none.
    EXPECT_EQ(h.grep({"\"ev\":\"play\"", q("snd_no")}).size(), 2u);
}

}  // namespace
}  // namespace mc::test
