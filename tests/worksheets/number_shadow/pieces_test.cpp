// Dragging the numerals of rmnumshadow1 (silhouettes 1 2 3 4 over numerals
// 4 1 2 3): a held numeral's origin is on the finger, a drop tests where the
// last step put it, a hit leaves the filled numeral exactly in the
// silhouette's place saying its number, and anything else goes home silently.
#include <gtest/gtest.h>

#include <functional>

#include "tests/worksheets/number_shadow/fixture.h"

namespace mc::test {
namespace {

using namespace shadows;

struct Point {
    double x, y;
};

bool held(World& w, int n) { return dynamic_cast<const DragToMatch&>(*w.first(numberShadowPieceKind(n))).grabbed(); }

TEST(NumberShadowPiece, AHeldNumeralHasItsOriginOnTheFingerAndTheOthersStayHome) {
    Harness h(content::app());
    openLaidOut(h, 1);
    // Pressed off its middle, numeral 1 jumps under the finger at once.
    h.run("press " + at(kX[1] + 100, kPieceY - 60));
    const Item& one = *h.world().first(numberShadowPieceKind(1));
    EXPECT_EQ(one.x, kX[1] + 100);
    EXPECT_EQ(one.y, kPieceY - 60);
    EXPECT_TRUE(held(h.world(), 1));
    h.run("move 1500 200\nmove 1919 5");
    EXPECT_EQ(one.x, 1919);
    EXPECT_EQ(one.y, 5);
    for (int c : {0, 2, 3}) {
        const Item& other = *h.world().first(numberShadowPieceKind(layoutOf(1).pieces[c]));
        EXPECT_EQ(other.x, kX[c]);
        EXPECT_EQ(other.y, kPieceY);
        EXPECT_FALSE(held(h.world(), layoutOf(1).pieces[c]));
    }
    h.run("release 1919 5");
    EXPECT_FALSE(held(h.world(), 1));
    EXPECT_EQ(one.x, kX[1]) << "home in the frame of the release";
    EXPECT_EQ(one.y, kPieceY);
}

TEST(NumberShadowPiece, ADropTestsWhereTheLastStepPutTheNumeral) {
    using Where = std::function<Point(const Box& own)>;
    struct Case {
        const char* name;
        Where moveTo, releaseAt;
        bool hit;
        std::vector<std::string> heard;  // in the release frame, besides a hit's number
    };
    const Where middle = [](const Box&) { return Point{kX[0], kSilhouetteY}; };
    const Where away = [](const Box&) { return Point{960, 600}; };
    const Case cases[] = {
        {"on its silhouette's middle", middle, middle, true, {}},
        {"just inside the top left of its box",
         [](const Box& b) {
             return Point{b.left + 1, b.top + 1};
         },
         [](const Box& b) {
             return Point{b.left + 1, b.top + 1};
         },
         true,
         {}},
        {"just inside the bottom right of its box",
         [](const Box& b) {
             return Point{b.right - 1, b.bottom - 1};
         },
         [](const Box& b) {
             return Point{b.right - 1, b.bottom - 1};
         },
         true,
         {}},
        {"just past the right of its box",
         [](const Box& b) {
             return Point{b.right + 1, kSilhouetteY};
         },
         [](const Box& b) {
             return Point{b.right + 1, kSilhouetteY};
         },
         false,
         {}},
        {"moved onto it, released away", middle, away, true, {}},
        {"moved away, released onto it", away, middle, false, {}},
        {"on another number's silhouette",
         [](const Box&) {
             return Point{kX[1], kSilhouetteY};
         },
         [](const Box&) {
             return Point{kX[1], kSilhouetteY};
         },
         false,
         {}},
        {"over the back button, which clicks",
         [](const Box&) {
             return Point{kBackX, kBackY};
         },
         [](const Box&) {
             return Point{kBackX, kBackY};
         },
         false,
         {"play snd_button 0 false"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(content::app());
        openLaidOut(h, 1);
        const Box own = h.world().first(numberSilhouetteKind(1))->box();
        const Point to = c.moveTo(own), off = c.releaseAt(own);
        h.run("press " + at(kX[1], kPieceY) + "\nmove " + at(to.x, to.y));
        h.clear();
        h.run("release " + at(off.x, off.y));
        std::vector<std::string> want;
        for (const auto& e : c.heard) want.push_back("18 " + e);
        if (c.hit)
            want.insert(want.end(), {"18 destroy obj_num_shadow_color_1", "18 destroy obj_num_shadow_1",
                                     "18 create obj_num_shadow_dummy_1 237 352 0", "18 play snd_num_1 0 false"});
        EXPECT_EQ(events(h), want);
        std::vector<std::string> items = {"obj_num_shadow_1 237 352",        "obj_num_shadow_2 716 352",
                                          "obj_num_shadow_3 1202 352",       "obj_num_shadow_4 1682 352",
                                          "obj_num_shadow_color_4 237 843",  "obj_num_shadow_color_1 716 843",
                                          "obj_num_shadow_color_2 1202 843", "obj_num_shadow_color_3 1682 843"};
        if (c.hit) {
            std::erase(items, "obj_num_shadow_1 237 352");
            std::erase(items, "obj_num_shadow_color_1 716 843");
            items.push_back("obj_num_shadow_dummy_1 237 352");
        }
        EXPECT_EQ(sheetItems(h.world()), items);
    }
}

// A filled numeral is no silhouette: a numeral dropped on it goes home silently.
TEST(NumberShadowPiece, ADropOnAFilledNumeralIsAMiss) {
    Harness h(content::app());
    openLaidOut(h, 1);
    drag(h, 1, kX[0], kSilhouetteY);
    ASSERT_TRUE(h.world().exists(filledNumeralKind(1)));
    h.clear();
    drag(h, 2, kX[0], kSilhouetteY);
    EXPECT_TRUE(events(h).empty());
    EXPECT_EQ(h.world().first(numberShadowPieceKind(2))->x, kX[2]);
    EXPECT_TRUE(h.world().exists(numberSilhouetteKind(2)));
}

// Only a press that begins on a numeral grabs it: a finger already down when
// the numerals appear, or one that slides onto a numeral, moves nothing.
TEST(NumberShadowPiece, AFingerDownBeforeTheLayoutGrabsNothing) {
    Harness h(content::app());
    h.run("goto rmnumshadow1\nframes 9\npress " + at(kX[1], kPieceY) + "\nframes 6");
    ASSERT_TRUE(h.world().exists(numberShadowPieceKind(1)));
    h.clear();
    h.run("move " + at(kX[0], kSilhouetteY) + "\nmove " + at(kX[2], kPieceY) + "\nmove " + at(kX[0], kSilhouetteY) +
          "\nrelease " + at(kX[0], kSilhouetteY));
    EXPECT_TRUE(events(h).empty());
    EXPECT_EQ(h.world().first(numberShadowPieceKind(1))->x, kX[1]);
    EXPECT_EQ(h.world().first(numberShadowPieceKind(2))->x, kX[2]);
    drag(h, 1, kX[0], kSilhouetteY);
    EXPECT_TRUE(h.world().exists(filledNumeralKind(1))) << "a fresh press grabs";
}

// Every number, the ones no screen shows too: its numeral matches its own
// silhouette only, which leaves its own filled numeral in one shared box,
// saying its own number.
TEST(NumberShadowPiece, EveryNumberFillsAndSaysItselfAndNoOther) {
    Content c = content::build();
    c.screens.push_back({"rm_blank", {}});
    Harness h(c);
    for (int n = kFirstShadowNumber; n <= kLastShadowNumber; ++n) {
        SCOPED_TRACE(n);
        const int other = n == kLastShadowNumber ? 1 : n + 1;
        h.run("goto rm_blank\nframes 1");
        World& w = h.world();
        // A numeral whose home is in its silhouette matches at any release.
        w.create(numberSilhouetteKind(n), 500, 300, 0);
        w.create(numberSilhouetteKind(other), 1200, 300, 0);
        w.create(numberShadowPieceKind(other), 500, 300, 0);
        const Item* piece = w.create(numberShadowPieceKind(n), 500, 300, 0);
        const Box box = piece->box();
        h.clear();
        h.run("release 960 900");
        const std::vector<std::string> want = {
            "2 destroy " + numberShadowPieceKind(n), "2 destroy " + numberSilhouetteKind(n),
            "2 create " + filledNumeralKind(n) + " 500 300 0", "2 play snd_num_" + std::to_string(n) + " 0 false"};
        EXPECT_EQ(events(h), want);
        const Item* filled = w.first(filledNumeralKind(n));
        ASSERT_NE(filled, nullptr);
        EXPECT_TRUE(box.left == filled->box().left && box.top == filled->box().top &&
                    box.right == filled->box().right && box.bottom == filled->box().bottom);
        EXPECT_TRUE(w.exists(numberSilhouetteKind(other)));
        EXPECT_TRUE(w.exists(numberShadowPieceKind(other)));
    }
}

}  // namespace
}  // namespace mc::test
