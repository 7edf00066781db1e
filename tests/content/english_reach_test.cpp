// The English screens as the child meets them: every one is reached from the
// main menu by tapping buttons, paging stays inside the English screens, each
// leads back to the English menu, and everything a child touches is large,
// on screen and apart from the rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "app/buttons.h"
#include "content/content.h"
#include "lessons/english/english.h"
#include "tests/support/harness.h"
#include "tests/support/touch.h"
#include "tests/support/ways.h"

namespace mc::test {

using namespace mc::app;
using namespace mc::content;
using namespace mc::english;
namespace {

// Taken from the English lessons' own content, so a screen added there is covered by the tests
// below without further work.
std::set<std::string> englishScreens() {
    std::set<std::string> out;
    for (const auto& s : content::englishLessons().screens) out.insert(s.name);
    return out;
}

// Listed by hand beside the lesson screens. The walk goes on through both sets, so a new English
// menu has to be added here or the screens behind it may go unreached.
const std::set<std::string>& englishMenus() {
    static const std::set<std::string> m = {"rm_English_Menu", "rm_alphabet_menu",  "rm_articles_menu",
                                            "rm_vc_menu",      "rm_spellings_menu", "rm_eng_work_menu"};
    return m;
}

// The name must be that of a screen in the content, as the result refers into its list.
const ScreenDef& screenDef(const std::string& name) {
    const auto& screens = content::app().screens;
    auto it = std::find_if(screens.begin(), screens.end(), [&](const ScreenDef& s) { return s.name == name; });
    EXPECT_NE(it, screens.end()) << name;
    return *it;
}

// Gives null for an item that is not a button, which the walk uses to pass over pictures and
// cards.
const ButtonRow* buttonRow(const std::string& kind) {
    for (const ButtonRow* r : allButtons())
        if (r->kind == kind) return r;
    return nullptr;
}

// Where each button of each screen leads, found by tapping it.
struct Map {
    std::map<std::string, std::set<std::string>> edges;
    // A subset of the edges above: those made by next and previous screen buttons. Letter steps
    // are not counted as paging.
    std::map<std::string, std::set<std::string>> pagingEdges;
};

// Breadth-first search that finds the edges by really tapping, so it tests the running buttons and
// not just their tables. It starts at the main menu and takes each screen once.
Map walk() {
    Map m;
    const auto english = englishScreens();
    std::deque<std::string> todo = {"rm_Main_Menu"};
    std::set<std::string> seen = {"rm_Main_Menu"};
    // One harness serves the whole walk, as every tap is preceded by a goto that puts the wanted
    // screen back.
    Harness h(content::app());
    while (!todo.empty()) {
        const std::string screen = todo.front();
        todo.pop_front();
        // Counts the items of the same kind on this screen. The second one is tapped as kind#2, so
        // two like buttons are both tried.
        std::map<std::string, int> nth;
        for (const auto& p : screenDef(screen).items) {
            const ButtonRow* row = buttonRow(p.kind);
            if (!row || row->type->action == ButtonAction::End) continue;  // quitting ends the walk
            const int n = ++nth[p.kind];
            // 19 frames after the tap is when a button's screen opens, so the name read below is
            // already the new one.
            h.run("goto " + screen + "\nframes 1\ntap " + p.kind + "#" + std::to_string(n) + "\nframes 19");
            // Only the screen name is needed, so the trace is emptied to keep it from growing over
            // the walk.
            h.clear();
            const std::string reached = h.world().screenName();
            if (reached == screen) continue;  // not built yet, or an action
            m.edges[screen].insert(reached);
            const auto action = row->type->action;
            if (action == ButtonAction::NextScreen || action == ButtonAction::PreviousScreen)
                m.pagingEdges[screen].insert(reached);
            // Go on from the English part of the map only.
            const bool inEnglish = english.count(reached) || englishMenus().count(reached);
            // An edge leaving the English part is recorded above but not followed. The insert
            // succeeds once for each screen, which is what ends the loop on a map full of circles.
            if (inEnglish && seen.insert(reached).second) todo.push_back(reached);
        }
    }
    return m;
}

// The walk is slow, so it is made once, on first use, and the tests share its result without
// changing it.
const Map& theMap() {
    static const Map m = walk();
    return m;
}

// The walk only leaves from screens it has already reached, so the target of any edge can be
// reached from the main menu.
TEST(EnglishReach, EveryEnglishScreenIsReachedFromTheMainMenu) {
    std::set<std::string> reached = {"rm_Main_Menu"};
    for (const auto& [from, tos] : theMap().edges) reached.insert(tos.begin(), tos.end());
    for (const auto& s : englishScreens()) EXPECT_TRUE(reached.count(s)) << s << " is not reached";
    for (const auto& s : englishMenus()) EXPECT_TRUE(reached.count(s)) << s << " is not reached";
}

// Only pages that start on an English lesson screen are judged. Paging from a menu is not.
TEST(EnglishReach, PagingStaysInsideTheEnglishScreens) {
    const auto english = englishScreens();
    for (const auto& [from, tos] : theMap().pagingEdges)
        for (const auto& to : tos)
            if (english.count(from)) {
                EXPECT_TRUE(english.count(to)) << from << " pages out to " << to;
            }
    // The runs that the lead-in buttons open start their paging at their first screen.
    for (const char* first :
         {"rm_standing_line", "rm_abc_01", "rm_action_words_01", "rm_alphabet_a", "rm_phonics_a_1", "rm_opposites_01",
          "rm_rhyming_words_1", "rm_ARTICLES_A_01", "rm_ARTICLES_AN_01", "rm_ARTICLES_THE_01", "rm_sight_words"})
        for (const auto& p : screenDef(first).items)
            EXPECT_NE(p.kind, "obj_eng_previous_button") << first << " is the first of its run";
}

// Only screens the walk passed through have outgoing edges, so a way back has to run over those. A
// screen from which a child could merely wander off elsewhere fails.
TEST(EnglishReach, EveryEnglishScreenLeadsBackToTheEnglishMenu) {
    // Backwards over the tapped edges from the English menu.
    const auto back = leadingTo(theMap().edges, "rm_English_Menu");
    for (const auto& s : englishScreens()) EXPECT_TRUE(back.count(s)) << s << " has no way back";
}

// The middle screen of a letter has all four ways: m_2 leads to n_1 and l_1 by letter and to m_3
// and m_1 by page. The last screen of z has neither a next letter nor a next page, which leaves
// three targets.
TEST(EnglishReach, PhonicsLetterStepsLeadToTheFirstScreenOfTheNeighbouringLetter) {
    const auto& e = theMap().edges;
    EXPECT_TRUE(e.at("rm_phonics_m_2").count("rm_phonics_n_1"));
    EXPECT_TRUE(e.at("rm_phonics_m_2").count("rm_phonics_l_1"));
    EXPECT_TRUE(e.at("rm_phonics_m_2").count("rm_phonics_m_3"));
    EXPECT_TRUE(e.at("rm_phonics_m_2").count("rm_phonics_m_1"));
    EXPECT_EQ(e.at("rm_phonics_z_3").size(), 3u) << "home, back a screen, back a letter";
}

// The layout is checked one frame after opening, and for the two floating letter screens again
// once the bubbles are gone, since popping changes what can be touched.
TEST(EnglishScreens, TouchedItemsAreLargeOnScreenAndApart) {
    Harness h(content::app());
    auto check = [&](const std::string& screen) { expectTouchLayout(h.world(), screen); };
    for (const auto& s : englishScreens()) {
        h.run("goto " + s + "\nframes 1");
        check(s);
    }
    // Floating letters, every bubble popped.
    for (const char* s : {"rm_vowels", "rm_consonants"}) {
        h.run(std::string("goto ") + s + "\nframes 1");
        // The places are copied before the first release, because each release changes the items
        // being looped over.
        std::vector<std::pair<double, double>> at;
        for (const auto& it : h.world().items())
            if (it->kindName().rfind("obj_vc_", 0) == 0) at.emplace_back(it->x, it->y);
        for (auto [x, y] : at) h.run("release " + std::to_string(x) + " " + std::to_string(y));
        // One bubble stands for the rest: a on the vowel screen, b on the consonant screen. If it
        // were still there, the check below would not be looking at a popped screen.
        EXPECT_EQ(h.world().count("obj_vc_" + std::string(s == std::string("rm_vowels") ? "a" : "b")), 0);
        check(std::string(s) + " popped");
    }
}

// A kind needs a row in the kinds and a sprite under its own name. Sounds are gathered from the
// lesson tables and not from the screens.
TEST(EnglishScreens, EveryKindIsRegisteredWithASpriteAndEverySoundIsInTheTable) {
    const Content& c = content::app();
    for (const auto& s : content::englishLessons().screens)
        for (const auto& p : s.items) {
            const KindDef* k = c.kinds.find(p.kind);
            ASSERT_NE(k, nullptr) << p.kind << " on " << s.name;
            EXPECT_NE(c.sprites.find(p.kind), nullptr) << p.kind;
        }
    for (const auto* k : {"obj_v_c_alpha_a", "obj_v_c_alpha_z"}) EXPECT_NE(c.sprites.find(k), nullptr) << k;
    // These two are named by hand; the rest are added from the tables below.
    std::vector<std::string> sounds = {"snd_for", "snd_blast"};
    using namespace english;
    for (const auto* t : {&preWritingStrokes(), &abcLetterCards(), &abcWordPictures(), &actionWordPictures(),
                          &letterAnnouncers(), &phonicsLetterCards(), &floatingLetters(), &oppositePictures(),
                          &oppositeWordCards(), &rhymingPictures(), &rhymingWordCards(), &sightWordsTitle()})
        for (const auto& r : *t) sounds.push_back(r.sound);
    // Phonics and article cards speak two sounds each, so both columns are taken.
    for (const auto& r : phonicsWordCards()) sounds.insert(sounds.end(), {r.letterSound, r.wordSound});
    for (const auto& r : articleCards()) sounds.insert(sounds.end(), {r.article, r.noun});
    for (const auto& r : sightWordCards()) sounds.push_back(r.sound);
    for (const auto& s : sounds) {
        const SoundDef* d = c.sounds.find(s);
        ASSERT_NE(d, nullptr) << s;
        // A sound in the table without words for its clip fails as well.
        EXPECT_FALSE(d->words.empty()) << s;
    }
}

}  // namespace
}  // namespace mc::test
