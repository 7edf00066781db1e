// The quiz and tap sheet screens as shipped: each one can be completed and
// moves on, each is entered from its menu button and has a way back, what a
// child touches is large and apart, and the numbered kinds and sounds are
// each known by one number.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/support/touch.h"
#include "tests/worksheets/quiz/fixture.h"
#include "worksheets/quiz/cards.h"
#include "worksheets/quiz/counting.h"
#include "worksheets/quiz/living.h"
#include "worksheets/quiz/picture_quiz.h"
#include "worksheets/quiz/questions.h"

namespace mc::test {

using namespace mc::quiz;
namespace {

const std::vector<ScreenDef>& quizScreens() {
    static const std::vector<ScreenDef> s = content::quizWorksheets().screens;
    return s;
}

std::set<std::string> rightCards() {
    std::set<std::string> out;
    for (const auto& r : quizRightCards()) out.insert(r.kind);
    for (const auto& r : quizAnswerCards()) out.insert(r.kind);
    return out;
}

// Does what completes the screen: presses the right card once it is there,
// taps the right number, or taps every target of the side the screen asks
// for. False when the screen offers nothing that completes it.
bool complete(Harness& h, const std::string& screen) {
    static const std::set<std::string> right = rightCards();
    for (int f = 0; f < 40; ++f) {
        for (const auto& b : countAnswerButtons())
            if (h.world().exists(b.kind)) {
                h.run("tap " + b.kind);
                return true;
            }
        for (const auto& it : h.world().items())
            if (it->alive() && right.count(it->kindName())) {
                h.run("press " + it->kindName() + "\nrelease 1900 1060");
                return true;
            }
        std::vector<std::string> own;
        for (const auto& t : sortTapTargets())
            if (t.side->own == screen && h.world().exists(t.kind)) own.push_back(t.kind);
        if (!own.empty()) {
            for (const auto& k : own)
                while (h.world().firstExact(k)) h.run("tap " + k + "\nframes 4");
            return true;
        }
        h.frames(1);
    }
    return false;
}

TEST(QuizContent, EveryScreenCanBeCompletedAndThenMovesOn) {
    for (const auto& s : quizScreens()) {
        SCOPED_TRACE(s.name);
        Harness h(content::app(), "linux", 2);
        h.run("goto " + s.name);
        ASSERT_TRUE(complete(h, s.name)) << "nothing on the screen completes it";
        for (int f = 0; f < 200 && h.world().screenFrame() != 0; ++f) h.frames(1);
        EXPECT_EQ(h.world().screenFrame(), 0) << "it did not move on";
        for (const std::string& line : h.grep({"\"ev\":\"log\""})) ADD_FAILURE() << line;
    }
}

// What the content must hold for that: one question or controller on a
// letter or number quiz screen; a voice and its own answer picture on a
// picture quiz screen; a target of its side on a tap sheet screen.
TEST(QuizContent, EachScreenHoldsWhatCompletesIt) {
    std::map<std::string, const PictureQuizSet*> sets;
    for (const auto* set : pictureQuizzes())
        for (int n = 1; n <= set->screens.count; ++n) sets[set->screen(n)] = set;
    std::set<std::string> askers = {"obj_alphabet_quiz_ctrl", "obj_numbers_quiz_ctrl"};
    for (const auto& q : alphabetQuizQuestions()) askers.insert(q.kind);
    for (const auto& q : numberQuizQuestions()) askers.insert(q.kind);
    int sheets = 0, counting = 0;
    for (const auto& s : quizScreens()) {
        SCOPED_TRACE(s.name);
        std::multiset<std::string> placed;
        for (const auto& p : s.items) placed.insert(p.kind);
        if (auto it = sets.find(s.name); it != sets.end()) {
            const PictureQuizSet& set = *it->second;
            const std::string word =
                set.words[static_cast<size_t>(std::stoi(s.name.substr(set.screens.prefix.size())) - 1)];
            EXPECT_EQ(placed.count(set.voice(word)), 1u);
            EXPECT_EQ(placed.count(set.answer(word)), 1u) << "the picture of what the voice asks for";
            int voices = 0, answers = 0;
            for (const auto& k : placed) {
                voices += k.rfind(set.voicePrefix, 0) == 0;
                answers += k.rfind(set.answerPrefix, 0) == 0 && k.rfind(set.voicePrefix, 0) != 0 &&
                           k.rfind(set.decoyPrefix, 0) != 0;
            }
            EXPECT_EQ(voices, 1);
            EXPECT_EQ(answers, 1);
            EXPECT_EQ(placed.count(set.decoy(word)), 0u) << "no decoy of the answer";
        } else if (s.name.rfind("rm_count_object_", 0) == 0) {
            ++counting;
            // One right number, showing how many pictures there are; the
            // numbers on the wrong ones are not that.
            const int count = static_cast<int>(placed.count(countPictures().front().kind));
            std::map<std::pair<double, double>, int> numeral;
            for (const auto& p : s.items)
                for (int n = 1; n <= 10; ++n)
                    if (p.kind == countNumeral(n)) numeral[{p.x, p.y}] = n;
            int right = 0, wrong = 0;
            for (const auto& p : s.items) {
                const int shown = numeral[{p.x, p.y}];
                for (const auto& b : countAnswerButtons()) {
                    if (p.kind != b.kind) continue;
                    ++right;
                    EXPECT_EQ(shown, count);
                }
                for (const auto& b : countWrongButtons()) {
                    if (p.kind != b.kind) continue;
                    ++wrong;
                    EXPECT_NE(shown, 0);
                    EXPECT_NE(shown, count);
                }
            }
            EXPECT_EQ(right, 1);
            EXPECT_EQ(wrong, 2);
            EXPECT_GT(count, 0);
            EXPECT_EQ(placed.count("obj_lets_count_it_audio"), 1u);
        } else if (s.name == livingSide().own || s.name == nonLivingSide().own) {
            ++sheets;
            const TapSide& side = s.name == livingSide().own ? livingSide() : nonLivingSide();
            int own = 0;
            for (const auto& k : side.kinds) own += static_cast<int>(placed.count(k));
            EXPECT_GT(own, 0);
        } else {
            int n = 0;
            for (const auto& k : placed) n += static_cast<int>(askers.count(k));
            EXPECT_EQ(n, 1) << "one question a screen";
        }
    }
    EXPECT_EQ(sheets, 2);
    EXPECT_EQ(counting, kCountScreens);
    // The counting screens follow each other from 01 to 23, and the last
    // one wraps.
    const auto& all = content::app().screens;
    const auto first =
        std::find_if(all.begin(), all.end(), [](const ScreenDef& s) { return s.name == countScreen(1); });
    ASSERT_LE(first + kCountScreens, all.end());
    for (int n = 1; n <= kCountScreens; ++n) EXPECT_EQ(first[n - 1].name, countScreen(n));
    bool wraps = false;
    for (const auto& p : first[kCountScreens - 1].items) wraps = wraps || p.kind == "obj_count_objects_num_11";
    EXPECT_TRUE(wraps);
    // The two tap sheet screens take turns: the second follows the first.
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].name != livingSide().own) continue;
        ASSERT_LT(i + 1, all.size());
        EXPECT_EQ(all[i + 1].name, nonLivingSide().own);
    }
}

// The letter a opens the screen after the quiz's, which asks for z, the
// one letter no draw asks; z comes back to the quiz.
TEST(QuizContent, TheLetterQuizAsksForZAfterA) {
    Harness h(content::app(), "linux", 6);
    h.run(std::string("goto ") + kAlphabetQuizScreen + "\nframes 1");
    h.world().create(letterRightCard('a'), 960, 700, 0);
    h.run("press " + letterRightCard('a') + "\nframes 60");
    ASSERT_EQ(h.world().screenName(), "rm_alphabet_quiz_2");
    h.clear();
    h.frames(30);
    EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"5 play snd_touch 1", "30 play snd_alphabet_z 1"}));
    ASSERT_TRUE(h.world().exists(letterRightCard('z')));
    EXPECT_EQ(h.world().first(letterRightCard('z'))->x, 380);
    h.run("press " + letterRightCard('z') + "\nframes 60");
    EXPECT_EQ(h.world().screenName(), kAlphabetQuizScreen);
    EXPECT_EQ(h.world().screenFrame(), 0);
}

// Likewise 10 opens the screen after the number quiz's, whose card of 100
// no draw shows; 100 comes back to the quiz, which draws again.
TEST(QuizContent, TheNumberQuizAsksForAHundredAfterTen) {
    Harness h(content::app(), "linux", 6);
    h.run(std::string("goto ") + kNumberQuizScreen + "\nframes 1");
    h.world().create(numberRightCard(10), 960, 700, 0);
    h.run("press " + numberRightCard(10) + "\nframes 60");
    ASSERT_EQ(h.world().screenName(), "rm_num_quiz_2");
    h.clear();
    h.frames(35);
    EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"5 play snd_touch 1", "30 play snd_num_100 1"}));
    ASSERT_TRUE(h.world().exists(numberRightCard(100)));
    EXPECT_EQ(h.world().first(numberRightCard(100))->x, 960);
    EXPECT_EQ(h.world().count("obj_numbers_quiz_ctrl"), 0) << "nothing draws another question here";
    h.run("press " + numberRightCard(100) + "\nframes 60");
    EXPECT_EQ(h.world().screenName(), kNumberQuizScreen);
    h.frames(6);
    EXPECT_EQ(h.world().count("obj_numbers_quiz_ctrl"), 1);
    // Every other card but 100 draws a new question on the quiz's screen.
    for (int n : {9, 11, 50}) {
        h.run(std::string("goto ") + kNumberQuizScreen + "\nframes 1");
        h.world().create(numberRightCard(n), 960, 700, 0);
        h.run("press " + numberRightCard(n) + "\nframes 60");
        EXPECT_EQ(h.world().screenName(), kNumberQuizScreen) << n;
    }
}

struct Road {
    std::vector<std::pair<std::string, std::string>> taps;  // (screen, button)
    const char* reaches;
};

TEST(QuizContent, EveryEntryButtonReachesItsQuiz) {
    const Road roads[] = {
        {{{"rm_eng_work_menu", "obj_work_alpha_quiz"}}, kAlphabetQuizScreen},
        {{{"rm_maths_worksheets_menu", "obj_maths_num_quiz"}}, kNumberQuizScreen},
        {{{"rm_maths_worksheets_menu", "obj_maths_work_count"}}, "rm_count_object_01"},
        {{{"rm_gs_worksheets_menu", "obj_gs_worksheet_fruits_btn"}}, "rmgsfruitsquiz1"},
        {{{"rm_gs_worksheets_menu", "obj_gs_worksheet_vegetables_btn"}}, "rmgsvegquiz1"},
        {{{"rm_gs_worksheets_menu", "obj_gs_worksheet_animals_btn"}}, "rmanimalquiz1"},
        {{{"rm_Main_Menu", "obj_general_science"},
          {"rm_gs_menu", "obj_gs_worksheets"},
          {"rm_gs_worksheets_menu", "obj_gs_worksheet_living_non_living_btn"}},
         livingSide().own.c_str()},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.reaches);
        Harness h(content::app());
        h.run("goto " + r.taps.front().first);
        for (const auto& [screen, button] : r.taps) {
            ASSERT_EQ(h.world().screenName(), screen);
            h.run("frames 1\ntap " + button + "\nframes 19");
        }
        EXPECT_EQ(h.world().screenName(), r.reaches);
    }
}

TEST(QuizContent, EveryScreenHasAWayBackToItsWorksheetMenu) {
    std::map<std::string, std::string> target;
    for (const ButtonRow* b : allButtons())
        if (b->type->action == ButtonAction::OpenScreen) target[b->kind] = b->target;
    auto menuOf = [](const std::string& s) -> std::string {
        if (s.rfind("rm_alphabet_quiz_", 0) == 0) return "rm_eng_work_menu";
        if (s.rfind("rm_num_quiz_", 0) == 0 || s.rfind("rm_count_object_", 0) == 0) return "rm_maths_worksheets_menu";
        return "rm_gs_worksheets_menu";
    };
    for (const auto& s : quizScreens()) {
        SCOPED_TRACE(s.name);
        std::string back;
        for (const auto& p : s.items)
            if (target.count(p.kind)) {
                EXPECT_TRUE(back.empty()) << "one way back";
                back = p.kind;
                EXPECT_EQ(p.x, content::kHomeX);
                EXPECT_EQ(p.y, content::kHomeY);
            }
        ASSERT_FALSE(back.empty());
        Harness h(content::app());
        h.run("goto " + s.name + "\nframes 1\ntap " + back + "\nframes 19");
        EXPECT_EQ(h.world().screenName(), menuOf(s.name));
    }
}

// Every box a child sees on these screens, placed or laid out by a
// question, is on the screen and apart from the others, and what the child
// touches is at least 160 pixels a side. A counting button's numeral stands
// on it, exactly.
TEST(QuizContent, BoxesAreOnTheScreenLargeAndApart) {
    std::set<std::string> numerals;
    for (const auto& r : countNumerals()) numerals.insert(r.kind);
    for (const auto& s : quizScreens()) {
        SCOPED_TRACE(s.name);
        Harness h(content::app(), "linux", 1);
        // Long enough for every counted picture to have popped in.
        h.run("goto " + s.name + "\nframes 250");
        std::vector<const Item*> items;
        std::vector<Box> numeralBoxes;
        for (const auto& it : h.world().items()) {
            if (!it->alive() || it->box().empty()) continue;
            if (numerals.count(it->kindName()))
                numeralBoxes.push_back(it->box());
            else
                items.push_back(it.get());
        }
        for (const Box& n : numeralBoxes) {
            bool onButton = false;
            for (const Item* it : items) {
                const Box b = it->box();
                onButton =
                    onButton || (b.left == n.left && b.top == n.top && b.right == n.right && b.bottom == n.bottom);
            }
            EXPECT_TRUE(onButton) << "a numeral off its button";
        }
        // Everything else on the screen and apart; even what is not touched
        // is large enough to see.
        expectTouchLayout(h.world(), s.name,
                          [&](const Item& it) { return !it.box().empty() && !numerals.count(it.kindName()); });
        for (const Item* it : items) {
            EXPECT_GE(it->box().right - it->box().left, 160) << it->kindName();
            EXPECT_GE(it->box().bottom - it->box().top, 160) << it->kindName();
        }
    }
}

TEST(QuizContent, EachNumberedKindAndSoundHasItsOwnNumber) {
    std::map<int, std::vector<std::string>> kinds, sounds;
    for (const auto& k : content::app().kinds.all())
        if (k->asset >= 0) kinds[k->asset].push_back(k->name);
    for (const auto& s : content::app().sounds.rows())
        if (s.asset >= 0) sounds[s.asset].push_back(s.name);
    for (const auto& [asset, names] : kinds)
        EXPECT_EQ(names.size(), 1u) << asset << " names " << names.front() << "...";
    for (const auto& [asset, names] : sounds) EXPECT_EQ(names.size(), 1u) << asset;
    // The quizzes draw by number from exactly these.
    std::set<int> want;
    for (int a = 1059; a <= 1109; ++a) want.insert(a);
    for (int a = 1902; a <= 2100; ++a) want.insert(a);
    std::set<int> have;
    for (const auto& [asset, names] : kinds) have.insert(asset);
    EXPECT_EQ(have, want);
    EXPECT_EQ(sounds.size(), 5u);
}

}  // namespace
}  // namespace mc::test
