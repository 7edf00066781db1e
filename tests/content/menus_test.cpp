// The main menu as a child and a grown-up meet it: the lessons are the big
// cards, and the buttons that leave the app or go to a store stand apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/buttons.h"
#include "content/content.h"
#include "tests/support/harness.h"

namespace mc::test {
namespace {

// The gap between two boxes: 0 when they touch or overlap.
double gap(const rt::Box& a, const rt::Box& b) {
    const double dx = std::max({0.0, b.left - a.right, a.left - b.right});
    const double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
    return std::max(dx, dy);
}

double area(const rt::Box& b) { return (b.right - b.left) * (b.bottom - b.top); }

TEST(MainMenu, TheGrownUpsButtonsAreSmallTogetherAndApartFromTheLessons) {
    std::map<std::string, const kit::ButtonRow*> rows;
    for (const kit::ButtonRow* r : app::allButtons()) rows[r->kind] = r;
    Harness h(content::app());
    h.run("goto rm_Main_Menu\nframes 2");
    std::vector<rt::Box> lessons, grownUps;
    for (const auto& it : h.world().items()) {
        auto row = rows.find(it->kindName());
        if (!it->alive() || row == rows.end()) continue;
        const auto action = row->second->type->action;
        (action == kit::ButtonAction::OpenScreen ? lessons : grownUps).push_back(it->box());
    }
    ASSERT_EQ(lessons.size(), 6u);
    ASSERT_EQ(grownUps.size(), 3u) << "rate, share and close";
    const double smallestLesson =
        area(*std::min_element(lessons.begin(), lessons.end(), [](auto& a, auto& b) { return area(a) < area(b); }));
    for (const auto& g : grownUps) {
        EXPECT_GE(g.right - g.left, 160);
        EXPECT_GE(g.bottom - g.top, 160);
        EXPECT_LT(area(g), smallestLesson / 2) << "well smaller than a lesson";
        // In the top right corner, in one row, and clear of every lesson.
        EXPECT_GT(g.left, 1920 / 2);
        EXPECT_LT(g.bottom, 1080 / 4);
        EXPECT_EQ(g.top, grownUps.front().top);
        for (const auto& l : lessons) EXPECT_GE(gap(g, l), 100);
    }
    for (const auto& l : lessons) EXPECT_GT(l.top, grownUps.front().bottom) << "the lessons lie below the row";
}

}  // namespace
}  // namespace mc::test
