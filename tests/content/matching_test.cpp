// The matching worksheet screens as content: each can be finished from what
// it holds, each carries its home button, and everything a child touches is
// large, on screen, apart from the rest and not already on its target.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "app/buttons.h"
#include "content/content.h"
#include "tests/support/harness.h"
#include "tests/support/touch.h"
#include "worksheets/matching/matching.h"

namespace mc::test {

using namespace mc::app;
using namespace mc::content;
using namespace mc::matching;
namespace {

// What each kind of the app is, learnt by making one: a piece and its row,
// or a silhouette that brings the next shape of its chain.
struct Roles {
    std::map<std::string, const DragPieceRow*> pieces;
    std::map<std::string, std::string> brings;
};

const Roles& roles() {
    static const Roles r = [] {
        Roles out;
        for (const auto& def : content::app().kinds.all()) {
            if (!def->make) continue;
            const auto item = def->make();
            if (const auto* p = dynamic_cast<const DragToMatch*>(item.get())) out.pieces[def->name] = &p->row();
            if (const auto* s = dynamic_cast<const ShapeShadowSlot*>(item.get())) out.brings[def->name] = s->row().next;
        }
        return out;
    }();
    return r;
}

struct Outcome {
    bool finished = false;
    std::vector<std::string> open;        // kinds of the completion list never removed
    std::vector<std::string> leftBehind;  // pieces left once it is done, where targets are counted
};

// Plays a screen at the level of kinds: any piece whose target is there
// matches, removing itself and every item of its target kind (and bringing
// what a removed silhouette brings), until one finds its completion list
// empty or nothing can match.
Outcome solve(const ScreenDef& s) {
    const Roles& r = roles();
    std::vector<std::string> on;
    for (const auto& p : s.items) on.push_back(p.kind);
    auto has = [&](const std::string& k) { return std::find(on.begin(), on.end(), k) != on.end(); };
    auto piece = [&](const std::string& k) -> const DragPieceRow* {
        auto it = r.pieces.find(k);
        return it == r.pieces.end() ? nullptr : it->second;
    };
    auto listed = [](const DragPieceRow& p) {
        return p.type->completionIsOwnKind ? std::vector<std::string>{p.kind} : p.type->completion;
    };
    auto anyLeft = [&](const DragPieceRow& p) {
        const auto l = listed(p);
        return std::any_of(l.begin(), l.end(), has);
    };
    Outcome out;
    const DragPieceRow* last = nullptr;
    for (bool moved = true; moved && !out.finished;) {
        moved = false;
        for (size_t i = 0; i < on.size(); ++i) {
            const DragPieceRow* p = piece(on[i]);
            if (!p || !has(p->target)) continue;
            on.erase(on.begin() + static_cast<long>(i));
            const auto removed = std::count(on.begin(), on.end(), p->target);
            on.erase(std::remove(on.begin(), on.end(), p->target), on.end());
            if (auto b = r.brings.find(p->target); b != r.brings.end())
                for (long n = 0; n < removed; ++n) on.push_back(b->second);
            out.finished = !anyLeft(*p);
            last = p;
            moved = true;
            break;
        }
    }
    // A release with nothing to match still runs each piece's test.
    for (const auto& k : on) {
        const DragPieceRow* p = piece(k);
        if (p && !out.finished && !anyLeft(*p)) {
            out.finished = true;
            last = p;
        }
    }
    for (const auto& k : on) {
        const DragPieceRow* p = piece(k);
        if (out.finished && p && !p->type->completionIsOwnKind) {
            const auto l = listed(*p);
            if (std::find(l.begin(), l.end(), p->target) != l.end()) out.leftBehind.push_back(k);
        }
    }
    if (last && !out.finished)
        for (const auto& k : listed(*last))
            if (has(k)) out.open.push_back(k);
    return out;
}

std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : " ") + x;
    return s;
}

bool placesAPiece(const ScreenDef& s) {
    return std::any_of(s.items.begin(), s.items.end(), [](const Placement& p) { return roles().pieces.count(p.kind); });
}

TEST(MatchingContent, EveryWorksheetScreenCanBeFinishedFromWhatItHolds) {
    int sheets = 0;
    for (const auto& s : content::app().screens) {
        if (!placesAPiece(s)) continue;
        ++sheets;
        const Outcome o = solve(s);
        EXPECT_TRUE(o.finished) << s.name << " can never finish; open: " << join(o.open);
        EXPECT_TRUE(o.leftBehind.empty()) << s.name << " finishes with pieces left: " << join(o.leftBehind);
    }
    EXPECT_GE(sheets, 62) << "every matching sheet places its pieces";
}

// The check itself, on screens with the faults it is there to find.
TEST(MatchingContent, TheFinishCheckFindsSheetsThatCanNeverFinish) {
    struct Case {
        const char* fault;
        std::vector<const char*> kinds;
        bool finished;
        bool leavesAPiece;
    };
    const Case cases[] = {
        {"a sound sheet",
         {"obj_small_pencil_a", "obj_small_shadow_a", "obj_small_pencil_b", "obj_small_shadow_b"},
         true,
         false},
        {"a piece whose target is missing",
         {"obj_small_pencil_a", "obj_small_shadow_a", "obj_small_pencil_b"},
         false,
         false},
        {"two pieces of one matched kind",
         {"obj_small_pencil_a", "obj_small_pencil_a", "obj_small_shadow_a"},
         false,
         false},
        {"two tiles of the right answer",
         {"obj_work_add_sub_box_3", "obj_work_add_sub_box_3", "obj_work_add_sub_question_box_3"},
         false,
         false},
        {"a wrong tile beside the right one",
         {"obj_work_add_sub_box_3", "obj_work_add_sub_box_4", "obj_work_add_sub_question_box_3"},
         true,
         false},
        {"a chain silhouette whose shape never comes",
         {"obj_SM_square", "obj_shadow_square", "obj_shadow_star", "obj_shadow_tringle", "obj_shadow_heart"},
         false,
         false},
        {"a chain silhouette missing before another",
         {"obj_SM_square", "obj_shadow_square", "obj_shadow_tringle"},
         false,
         false},
        {"a chain's last silhouette missing", {"obj_SM_square", "obj_shadow_square", "obj_shadow_star"}, true, true},
        {"a whole chain", {"obj_SM_square", "obj_shadow_square", "obj_shadow_star", "obj_shadow_tringle"}, true, false},
        {"a picture whose slot is missing",
         {"obj_work_phonics_apple", "obj_work_phonics_ant", "obj_work_phonics_dark_bg_corner_01"},
         true,
         true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.fault);
        ScreenDef s{"test", {}};
        for (const char* kind : k.kinds) s.items.push_back({kind, 0, 0});
        const Outcome o = solve(s);
        EXPECT_EQ(o.finished, k.finished) << join(o.open);
        EXPECT_EQ(!o.leftBehind.empty(), k.leavesAPiece) << join(o.leftBehind);
    }
}

const std::vector<ScreenDef>& sheets() {
    static const std::vector<ScreenDef> s = content::matchingWorksheets().screens;
    return s;
}

TEST(MatchingContent, EverySheetCarriesItsHomeButtonAtTheTopLeft) {
    std::map<std::string, const ButtonRow*> buttons;
    for (const ButtonRow* r : allButtons()) buttons[r->kind] = r;
    const std::set<std::string> menus = {"rm_eng_work_menu", "rm_maths_worksheets_menu", "rm_maths_add_sub_menu"};
    for (const auto& s : sheets()) {
        const auto home = std::find_if(s.items.begin(), s.items.end(), [&](const Placement& p) {
            return buttons.count(p.kind) && buttons[p.kind]->type == &HomeButton;
        });
        ASSERT_NE(home, s.items.end()) << s.name;
        EXPECT_EQ(home->x, content::kHomeX) << s.name;
        EXPECT_EQ(home->y, content::kHomeY) << s.name;
        EXPECT_TRUE(menus.count(buttons[home->kind]->target)) << s.name << " -> " << buttons[home->kind]->target;
    }
}

TEST(MatchingContent, TouchedItemsAreLargeOnScreenApartAndAwayFromTheirTargets) {
    Harness h(content::app());
    for (const auto& s : sheets()) {
        // Long enough for a shape to have grown in.
        h.run("goto " + s.name + "\nframes 100");
        for (const Item* it : expectTouchLayout(h.world(), s.name)) {
            // A piece at home on its target would match without being dragged.
            if (const auto* p = dynamic_cast<const DragToMatch*>(it)) {
                EXPECT_FALSE(h.world().pointInKind(p->row().target, p->homeX(), p->homeY()))
                    << s.name << " " << it->kindName();
            }
        }
    }
}

// A phonics slot takes one picture alone, so each shows the shadow of that
// picture, on its whole box, in front of the slot and behind every piece;
// the picture, once it fits, covers its shadow exactly.
TEST(MatchingContent, EachPhonicsSlotShowsTheShadowOfThePictureItTakes) {
    std::map<std::string, std::string> shadowOf;  // shadow kind -> picture kind
    for (const auto& p : phonicsPictures()) shadowOf[phonicsPictureShadow(p)] = p.kind;
    int screens = 0;
    for (const auto& s : sheets()) {
        if (s.name.rfind("rm_work_phonics_", 0) != 0) continue;
        SCOPED_TRACE(s.name);
        ++screens;
        Harness h(content::app());
        h.run("goto " + s.name + "\nframes 1");
        std::map<std::string, const Item*> shadows;  // by the picture they show
        for (const auto& it : h.world().items())
            if (it->alive() && shadowOf.count(it->kindName())) shadows[shadowOf[it->kindName()]] = it.get();
        int pieces = 0;
        for (const auto& it : h.world().items()) {
            const auto* piece = it->alive() ? dynamic_cast<const DragToMatch*>(it.get()) : nullptr;
            if (!piece) continue;
            ++pieces;
            ASSERT_TRUE(shadows.count(piece->kindName())) << piece->kindName() << " has no shadow";
            const Item* shadow = shadows[piece->kindName()];
            const Item* slot = h.world().first(piece->row().target);
            ASSERT_NE(slot, nullptr);
            const Box a = shadow->box(), b = slot->box();
            EXPECT_EQ(std::tie(a.left, a.top, a.right, a.bottom), std::tie(b.left, b.top, b.right, b.bottom))
                << piece->kindName() << ": its shadow lies on its own slot";
            EXPECT_LE(shadow->depth, slot->depth);
            EXPECT_GT(shadow->id(), slot->id()) << "drawn after the slot";
            EXPECT_GT(shadow->depth, piece->depth) << "drawn behind the pieces";
        }
        EXPECT_EQ(pieces, 4);
        EXPECT_EQ(shadows.size(), 4u);
        // The first picture dropped on its slot: its filled picture takes the
        // shadow's place, in front of it.
        const auto& first = *shadows.begin();
        const auto* piece = dynamic_cast<const DragToMatch*>(h.world().first(first.first));
        ASSERT_NE(piece, nullptr);
        const std::string target = piece->row().target, filledKind = piece->row().filled;
        const Box was = first.second->box();
        h.run("press " + first.first + "\nmove " + target + "\nrelease " + target);
        const Item* filled = h.world().first(filledKind);
        ASSERT_NE(filled, nullptr);
        const Box now = filled->box();
        EXPECT_EQ(std::tie(now.left, now.top, now.right, now.bottom),
                  std::tie(was.left, was.top, was.right, was.bottom));
        EXPECT_LE(filled->depth, first.second->depth);
    }
    EXPECT_EQ(screens, 13);
}

}  // namespace
}  // namespace mc::test
