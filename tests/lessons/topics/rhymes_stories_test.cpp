// The five stories: each a run of picture pages whose card tells its part by
// itself and again on a tap, paged through and left by the stories menu's
// back button.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "content/builder.h"
#include "lessons/topics/maths_rhymes.h"
#include "tests/lessons/topics/maths_fixture.h"

namespace mc::test {

using namespace mc::content;
using namespace mc::topics;
namespace {

using topics::stories;

const ScreenDef& screenDef(const std::string& name) {
    const auto& screens = content::app().screens;
    auto it = std::find_if(screens.begin(), screens.end(), [&](const ScreenDef& s) { return s.name == name; });
    if (it == screens.end()) throw std::runtime_error("no screen " + name);
    return *it;
}

TEST(Stories, EveryPageHasOneTalkingCardWithASentenceOfItsOwn) {
    std::set<std::string> said;
    for (const auto& s : stories()) {
        ASSERT_GE(s.pages.size(), 3u) << s.name;
        for (const auto& p : s.pages) {
            EXPECT_EQ(p.card.params, &talking::TalkingCard) << p.card.kind;
            std::vector<std::string> talking;
            for (const auto& placed : screenDef(p.screen).items)
                if (placed.kind.find("button") == std::string::npos && placed.kind.find("_btn") == std::string::npos)
                    talking.push_back(placed.kind);
            EXPECT_EQ(talking, std::vector<std::string>{p.card.kind}) << p.screen;
            const SoundDef* sound = content::app().sounds.find(p.card.sound);
            ASSERT_NE(sound, nullptr) << p.card.sound;
            // A sentence of the retelling, not the words the sound's name would give.
            EXPECT_NE(sound->words, content::wordsOf(p.card.sound)) << p.card.sound;
            EXPECT_GT(sound->words.size(), 40u) << p.card.sound;
            EXPECT_TRUE(said.insert(sound->words).second) << p.card.sound << " says what another page says";
        }
    }
}

// A child reads a whole story: each page tells its part 8 frames after it
// opens, leaving it cuts that part, and the last page's back button (no
// click) leads to the stories menu.
TEST(Stories, PagingThroughEachStoryAndBackToTheMenu) {
    for (const auto& s : stories()) {
        SCOPED_TRACE(s.name);
        Harness h(content::app());
        h.run("goto " + s.pages.front().screen);
        h.clear();
        std::vector<std::string> want;
        for (size_t i = 0; i < s.pages.size(); ++i) {
            const auto& p = s.pages[i];
            ASSERT_EQ(h.world().screenName(), p.screen);
            const bool last = i + 1 == s.pages.size();
            h.run(std::string("frames 20\ntap ") + (last ? "obj_back_stories_btn" : "obj_next_button") + "\nframes 19");
            want.push_back("8 play " + p.card.sound + " 1");
            if (!last) want.push_back("22 play snd_button 0");
            want.push_back("41 stop " + p.card.sound);
        }
        EXPECT_EQ(h.world().screenName(), "rm_rs_stories");
        EXPECT_EQ(audioHeard(h), want);
    }
}

TEST(Stories, ATapOnThePageTellsItsPartAgain) {
    Harness h(content::app());
    runSequence(h, "rm_hare_tortoise_03", {{30, "release obj_hare_tortoise_03"}}, 12);
    EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"8 play snd_hare_tortoise_03 1", "30 stop snd_hare_tortoise_03",
                                                       "40 play snd_hare_tortoise_03 1"}));
}

TEST(Stories, PagingStaysInsideTheStory) {
    for (const auto& s : stories()) {
        const auto& first = screenDef(s.pages.front().screen).items;
        const auto& last = screenDef(s.pages.back().screen).items;
        auto has = [](const std::vector<Placement>& items, const char* kind) {
            return std::any_of(items.begin(), items.end(), [&](const Placement& p) { return p.kind == kind; });
        };
        EXPECT_FALSE(has(first, "obj_previous_button")) << s.name;
        EXPECT_FALSE(has(last, "obj_next_button")) << s.name;
        for (const auto& p : s.pages) EXPECT_TRUE(has(screenDef(p.screen).items, "obj_back_stories_btn")) << p.screen;
    }
}

}  // namespace
}  // namespace mc::test
