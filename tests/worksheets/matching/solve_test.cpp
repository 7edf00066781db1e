// Every matching worksheet screen solved as a child would: each piece whose
// target is on the screen pressed, dragged onto it and let go. The fill
// lands exactly on the target it replaces, and the screen moves on to the
// next one of its run, or from the last to the first, after its delay.
#include <gtest/gtest.h>

#include "content/builder.h"
#include "kit/drag.h"
#include "tests/support/harness.h"
#include "tests/support/sequence.h"

namespace mc::test {

using namespace mc::content;
using namespace mc::kit;
namespace {

struct SheetRun {
    const char* prefix;
    size_t screens;
    const char* advance;
    int delay;
    const char* lastSound;  // heard last at the last match, if the sheet has one
};

const SheetRun kRuns[] = {
    // Whichever letter is matched last, its fill clicks.
    {"rm_capital_small_", 11, "obj_capital_small_next_room", 80, "play snd_button 0"},
    {"rm_work_phonics_", 13, "obj_work_phonics_next_room", 80, nullptr},
    {"rm_add_sub_", 10, "obj_work_add_sub_next_room", 80, "play snd_button 0"},
    {"rm_add_sub_sbutraction_", 9, "obj_work_add_sub_next_room", 80, "play snd_button 0"},
    {"rm_add_sub_G_L_", 8, "obj_work_add_sub_next_room", 80, "play snd_button 0"},
    {"rm_eng_shadow_match_", 7, "obj_work_alphabet_shadow_next_room", 80, "play snd_button 0"},
    {"rm_shapes_shadow_", 4, "obj_shapes_shadow_nex_troom", 100, "play snd_yeah 0"},
};

std::string at(double x, double y) { return std::to_string(x) + " " + std::to_string(y); }

bool sameBox(const Box& a, const Box& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The first piece, in creation order, whose target stands on the screen.
const DragToMatch* nextMove(World& w) {
    for (const auto& it : w.items()) {
        const auto* p = dynamic_cast<const DragToMatch*>(it.get());
        if (p && p->alive() && w.exists(p->row().target)) return p;
    }
    return nullptr;
}

TEST(MatchingSheets, EveryScreenSolvedByDraggingEachPieceToItsTargetMovesOn) {
    for (const SheetRun& run : kRuns) {
        for (size_t i = 1; i <= run.screens; ++i) {
            const std::string screen = run.prefix + content::twoDigits(i);
            const std::string next = run.prefix + content::twoDigits(i == run.screens ? 1 : i + 1);
            SCOPED_TRACE(screen);
            Harness h(content::app());
            // Shapes grow in: give them time to be a good size to press.
            h.run("goto " + screen + "\nframes 30");
            ASSERT_EQ(h.world().screenName(), screen);
            int matches = 0;
            for (const DragToMatch* p = nextMove(h.world()); p && matches < 40; p = nextMove(h.world())) {
                const Item* target = h.world().first(p->row().target);
                std::vector<Box> targets;
                for (int n = 0; const Item* t = h.world().nth(p->row().target, n); ++n) targets.push_back(t->box());
                const int64_t lastId = h.world().items().back()->id(), id = p->id();
                const std::string kind = p->kindName();
                EXPECT_FALSE(h.world().exists(run.advance)) << "done before the last match";
                h.run("press " + at(p->x, p->y) + "\nmove " + at(target->x, target->y));
                h.clear();
                h.run("release " + at(target->x, target->y));
                ++matches;
                ASSERT_EQ(h.world().findId(id), nullptr) << kind << " did not match";
                // What the match left, other than pieces and the advance, covers
                // a removed target exactly.
                for (const auto& it : h.world().items()) {
                    if (it->id() <= lastId || !it->alive() || dynamic_cast<const DragToMatch*>(it.get()) ||
                        it->kindName() == run.advance)
                        continue;
                    bool covers = false;
                    for (const Box& b : targets) covers = covers || sameBox(b, it->box());
                    EXPECT_TRUE(covers) << it->kindName() << " does not land on what " << kind << " matched";
                }
            }
            ASSERT_GT(matches, 0);
            EXPECT_EQ(h.world().count(run.advance), 1);
            if (run.lastSound) {
                const auto heard = audioHeard(h);
                ASSERT_FALSE(heard.empty());
                EXPECT_NE(heard.back().find(run.lastSound), std::string::npos) << heard.back();
            }
            h.frames(run.delay - 1);
            EXPECT_EQ(h.world().screenName(), screen);
            h.frames(1);
            EXPECT_EQ(h.world().screenName(), next);
        }
    }
}

}  // namespace
}  // namespace mc::test
