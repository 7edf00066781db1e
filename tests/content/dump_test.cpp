// What `dump` shows of the items a child meets: the named state that their
// behaviour keeps, with its values, and nothing made up for items that keep none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "tests/support/harness.h"

namespace mc::test {
namespace {

// Pieces are compared as literal text, so the order of the fields and the way numbers are written
// count as much as the values.
TEST(Dump, ShowsTheNamedStateOfEachBehaviour) {
    struct Case {
        const char* what;
        // Each script runs in a new harness and must leave one matching item line in the trace.
        const char* script;  // ends in one dump
        const char* kind;
        std::vector<std::string> pieces;  // of the dumped item's line
    };
    // The first two cases show the same button before and after a tap: at rest wiggle is 0 with no
    // next direction, and five frames after the tap it is 1, with dir n and x to follow. The
    // swollen card is dumped while still pressed, so its scale reads 1.3 while dx and dy keep the
    // placed 1.
    const Case cases[] = {
        {"a home button's wiggle",
         "goto rm_English_Menu\nframes 2\ndump obj_back_menu",
         "obj_back_menu",
         {R"("wiggle":0,"wiggles":1,"dir":"y","spd":0.01,"range":0.05,"dir_next":null)"}},
        {"a wiggle between its phases",
         "goto rm_English_Menu\nframes 2\ntap obj_back_menu\nframes 5\ndump obj_back_menu",
         "obj_back_menu",
         {R"("wiggle":1,"wiggles":1,"dir":"n","spd":0.01,"range":0.05,"dir_next":"x")"}},
        {"a sight word card's slower wiggle",
         "goto rm_sight_words\nframes 2\ndump obj_sight_words_these",
         "obj_sight_words_these",
         {R"("spd":0.007,"range":0.05)"}},
        {"a swelling name card keeps its placed scale",
         "goto rm_work_phonics_01\nframes 2\ndump obj_work_phonics_a",
         "obj_work_phonics_a",
         {R"("dx":1,"dy":1)"}},
        {"and keeps it while it is swollen",
         "goto rm_work_phonics_01\nframes 2\npress obj_work_phonics_a\ndump obj_work_phonics_a",
         "obj_work_phonics_a",
         {R"("xscale":1.3,"yscale":1.3,)", R"("fields":{"dx":1,"dy":1})"}},
        {"a banner",
         "goto rm_click_living\nframes 2\ndump obj_living_things_banner",
         "obj_living_things_banner",
         {R"("fields":{"dx":1,"dy":1})"}},
        {"a shape piece growing in",
         "goto rm_shapes_shadow_01\nframes 1\ndump",
         "obj_SM_",
         {R"("grab":0,"scale":0.05,"scaleTarget":1,"spd":0.05)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(content::app());
        h.run(c.script);
        // The kind is left without its closing quote, so it matches as a prefix. That lets obj_SM_
        // find the shape piece without its full name.
        const auto items = h.grep({R"("ev":"item")", std::string(R"("kind":")") + c.kind});
        // A prefix that fits two items fails here, before the line is read.
        ASSERT_EQ(items.size(), 1u) << h.trace();
        for (const auto& piece : c.pieces) EXPECT_NE(items[0].find(piece), std::string::npos) << items[0];
    }
}

// An item without named state must leave out the fields key altogether, not show an empty one.
TEST(Dump, ItemsThatNeitherSwellNorMoveShowNoFields) {
    Harness h(content::app());
    // A title that speaks by itself and takes no touch.
    h.run("goto rm_sight_words\nframes 2\ndump obj_sight_words_name");
    const auto title = h.grep({R"("ev":"item")", R"("kind":"obj_sight_words_name")"});
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].find("fields"), std::string::npos) << title[0];
}

}  // namespace
}  // namespace mc::test
