// The letter and number quizzes: where each question lays out its cards,
// which wrong cards it may show, its timeline, and that the draws are fair.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "tests/worksheets/quiz/fixture.h"
#include "worksheets/quiz/cards.h"
#include "worksheets/quiz/questions.h"

namespace mc::test {

using namespace mc::quiz;
namespace {

// The x of a slot by letter: L, M or R.
double slotX(char s) { return s == 'L' ? 380 : s == 'M' ? 960 : 1540; }

// Where question i lays its three cards, in creation order (first wrong,
// right, second wrong), by i mod 3.
const char* const kLetterSlots[3] = {"LMR", "RLM", "MRL"};
const char kLetterRows[] = "abcabcabcabcabcabcabcabcab";  // a d g ... row 0, b e h ... row 1

// The right card's slot for the numbers 1 to 100, ten a line.
const char kNumberRight[] =
    "MLRMLRMLRM"
    "LRMLRMLRML"
    "RMLRMLRMLR"
    "MLRMLRMLRM"
    "LRMLRMLRML"
    "RMLRMLRMLR"
    "LMRLRMLRML"  // 61 and 62 swapped; from 64 the rule of the next number
    "RMLRMLRMLR"
    "MLRRMLRMLR"  // 83 and 84 both on the right
    "MLRMLRMLRM";
// The wrong cards before and after the right card, round left, middle, right.
const std::map<char, std::pair<char, char>> kWrongAround = {{'M', {'L', 'R'}}, {'L', {'R', 'M'}}, {'R', {'M', 'L'}}};

struct Made {
    std::string kind;
    double x;
    int asset;  // -1: none
};

// A question on a test screen of its own: the cards it makes, in order.
std::vector<Made> layout(const Content& c, const std::string& question) {
    Harness h(c);
    h.world().create(question, kQuestionX, kQuestionY, 0);
    h.frames(5);
    std::vector<Made> out;
    for (const auto& l : h.grep({"\"ev\":\"create\"", "\"y\":700", "\"depth\":0"})) {
        const std::string asset = traceValue(l, "asset");
        out.push_back({traceValue(l, "kind"), std::stod(traceValue(l, "x")), asset.empty() ? -1 : std::stoi(asset)});
    }
    return out;
}

std::unique_ptr<Content> emptyScreen() { return quizFixture({{"test", {}}}); }

TEST(AlphabetQuizSlots, EveryLetterLaysOutItsRightCardBetweenTwoOthersWhereItsRowSays) {
    auto c = emptyScreen();
    for (int i = 0; i < 26; ++i) {
        const char letter = static_cast<char>('a' + i);
        SCOPED_TRACE(std::string(1, letter));
        const char* slots = kLetterSlots[kLetterRows[i] - 'a'];
        const QuizSlots x = alphabetQuizSlots(i);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(x[static_cast<size_t>(k)], slotX(slots[k]));
        const auto made = layout(*c, letterQuestion(letter));
        ASSERT_EQ(made.size(), 3u);
        EXPECT_EQ(made[1].kind, letterRightCard(letter));
        EXPECT_EQ(made[1].x, slotX(slots[1]));
        for (size_t k : {0u, 2u}) {
            const Made& m = made[k];
            EXPECT_EQ(m.kind.rfind("obj_alphabet_quiz_dump_", 0), 0u) << m.kind;
            EXPECT_NE(m.kind, letterWrongCard(letter)) << "never its own letter";
            EXPECT_EQ(m.asset, kLetterWrongCardBase + (m.kind.back() - 'a'));
            EXPECT_EQ(m.x, slotX(slots[k]));
        }
    }
    EXPECT_EQ(alphabetQuizSlots(1)[1], 380) << "b on the left";
    EXPECT_EQ(alphabetQuizSlots(25)[1], 380) << "z on the left";
}

TEST(NumberQuizSlots, EveryNumberLaysOutItsRightCardWhereTheRuleAndItsExceptionsSay) {
    std::map<char, int> perSlot;
    for (char s : std::string(kNumberRight)) ++perSlot[s];
    EXPECT_EQ(perSlot['M'], 33);
    EXPECT_EQ(perSlot['L'], 33);
    EXPECT_EQ(perSlot['R'], 34);
    auto c = emptyScreen();
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(n);
        const char right = kNumberRight[n - 1];
        const auto [first, second] = kWrongAround.at(right);
        const QuizSlots x = numberQuizSlots(n);
        EXPECT_EQ(x[0], slotX(first));
        EXPECT_EQ(x[1], slotX(right));
        EXPECT_EQ(x[2], slotX(second));
        const auto made = layout(*c, numberQuestion(n));
        ASSERT_EQ(made.size(), 3u);
        EXPECT_EQ(made[1].kind, numberRightCard(n));
        EXPECT_EQ(made[1].x, slotX(right));
        for (size_t k : {0u, 2u}) {
            EXPECT_EQ(made[k].kind.rfind("obj_work_num_quiz_dump_", 0), 0u);
            EXPECT_NE(made[k].kind, numberWrongCard(n)) << "never its own number";
            EXPECT_EQ(made[k].x, x[k]);
        }
    }
}

TEST(QuizQuestions, EachListHoldsEveryOtherWrongCardInOrder) {
    struct Case {
        const std::vector<TouchPromptRow>* rows;
        int first, last;  // the wrong-card numbers of the whole set
    };
    const Case cases[] = {{&alphabetQuizQuestions(), 1059, 1084}, {&numberQuizQuestions(), 1902, 2001}};
    for (const auto& c : cases) {
        for (size_t i = 0; i < c.rows->size(); ++i) {
            const TouchPromptRow& r = (*c.rows)[i];
            SCOPED_TRACE(r.kind);
            ASSERT_TRUE(r.cards);
            const int own = c.first + static_cast<int>(i);
            std::vector<int> want;
            for (int a = c.first; a <= c.last; ++a)
                if (a != own) want.push_back(a);
            EXPECT_EQ(r.cards->wrongs, want);
            // The number names the wrong card of that letter or number.
            const KindDef* k = content::app().kinds.byAsset(own);
            ASSERT_NE(k, nullptr);
            const std::string tail = r.cards->right.substr(r.cards->right.rfind('_'));
            EXPECT_EQ(k->name.substr(k->name.rfind('_')), tail);
            EXPECT_NE(k->name, r.cards->right);
        }
    }
    EXPECT_EQ(numberQuizQuestions()[6].cards->wrongs.size(), 99u);
}

TEST(QuizQuestions, TheControllersDrawAmongQuestionKindsByNumber) {
    // a to y from 1085, 1 to 99 from 2002; z and 100 have no number.
    for (int i = 0; i < 25; ++i) {
        const KindDef* k = content::app().kinds.byAsset(1085 + i);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->name, letterQuestion(static_cast<char>('a' + i)));
    }
    for (int n = 1; n <= 99; ++n) {
        const KindDef* k = content::app().kinds.byAsset(2001 + n);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->name, numberQuestion(n));
    }
    EXPECT_EQ(content::app().kinds.find(letterQuestion('z'))->asset, -1);
    EXPECT_EQ(content::app().kinds.find(numberQuestion(100))->asset, -1);
    ASSERT_EQ(quizControllers().size(), 2u);
    EXPECT_EQ(quizControllers()[0].kind, "obj_alphabet_quiz_ctrl");
    EXPECT_EQ(quizControllers()[0].first, 1085);
    EXPECT_EQ(quizControllers()[0].count, 25);
    EXPECT_EQ(quizControllers()[1].kind, "obj_numbers_quiz_ctrl");
    EXPECT_EQ(quizControllers()[1].first, 2002);
    EXPECT_EQ(quizControllers()[1].count, 99);
}

// What one opening of a quiz screen does, by screen frame.
TEST(QuizTimeline, ControllerAtZeroQuestionAtFiveCardsAtTenNameAtThirtyFive) {
    struct Case {
        const char* screen;
        const char* controller;
        const char* questionPrefix;
        const char* soundPrefix;
    };
    const Case cases[] = {{kAlphabetQuizScreen, "obj_alphabet_quiz_ctrl", "obj_alpha_touch_", "snd_alphabet_"},
                          {kNumberQuizScreen, "obj_numbers_quiz_ctrl", "obj_num_touch_name_", "snd_num_"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Harness h(content::app(), "linux", 3);
        h.run(std::string("goto ") + c.screen);
        // Nothing to touch before the cards: the question takes no input.
        h.run("frames 4\ntap 960 256\ntap 960 700\nframes 40");
        const auto ctrl = h.grep({"\"ev\":\"create\"", q(c.controller)});
        ASSERT_EQ(ctrl.size(), 1u);
        EXPECT_EQ(Harness::screenFrameOf(ctrl[0]), 0);
        const auto question = h.grep({"\"ev\":\"create\"", std::string("\"kind\":\"") + c.questionPrefix});
        ASSERT_EQ(question.size(), 1u);
        EXPECT_EQ(Harness::screenFrameOf(question[0]), 5);
        EXPECT_EQ(traceValue(question[0], "x"), "960");
        EXPECT_EQ(traceValue(question[0], "y"), "256");
        const auto cards = h.grep({"\"ev\":\"create\"", "\"y\":700"});
        ASSERT_EQ(cards.size(), 3u);
        for (const auto& l : cards) EXPECT_EQ(Harness::screenFrameOf(l), 10);
        const std::string kind = traceValue(question[0], "kind");
        const std::string sound = c.soundPrefix + kind.substr(std::string(c.questionPrefix).size());
        EXPECT_EQ(audioHeard(h), (std::vector<std::string>{"10 play snd_touch 1", "35 play " + sound + " 1"}));
    }
}

TEST(QuizTimeline, APressBeforeTheNameTurnsAndPraisesAndTheNameStillComes) {
    Harness h(content::app(), "linux", 9);
    h.run(std::string("goto ") + kNumberQuizScreen + "\nframes 11");
    const Item* right = nullptr;
    for (const auto& it : h.world().items())
        if (it->alive() && it->kindName().rfind("obj_work_num_quiz_main_", 0) == 0) right = it.get();
    ASSERT_NE(right, nullptr);
    h.run("press " + right->kindName() + "\nrelease 1900 1060\nframes 30");
    const auto heard = audioHeard(h);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], "10 play snd_touch 1");
    EXPECT_EQ(heard[1].rfind("12 play snd_", 0), 0u) << "a praise clip";
    EXPECT_EQ(heard[2].rfind("35 play snd_num_", 0), 0u);
    EXPECT_GT(right->angle, 170);
}

// The question and wrong cards of many openings of a quiz screen.
struct Openings {
    std::map<std::string, int> questions;
    int pairs = 0, equalPairs = 0;
};

Openings open(const std::string& screen, int times, World& w, const std::function<void()>& frame) {
    Openings o;
    for (int i = 0; i < times; ++i) {
        w.requestScreen(screen);
        for (int f = 0; f < 11; ++f) frame();
        std::string question, wrong[2];
        int wrongs = 0;
        for (const auto& it : w.items()) {
            if (!it->alive()) continue;
            const std::string& k = it->kindName();
            if (it->y == kQuestionY && k != "obj_alphabet_quiz_ctrl") question = k;
            if (k.find("_dump_") != std::string::npos && wrongs < 2) wrong[wrongs++] = k;
        }
        ++o.questions[question];
        if (wrongs == 2) {
            ++o.pairs;
            o.equalPairs += wrong[0] == wrong[1];
        }
    }
    return o;
}

// Over many openings every question is asked about equally often, and the
// two wrong cards of a question show one letter or number about as often as
// chance says (1 in 25, 1 in 99): they are drawn independently even though
// the right card reseeds between the two draws.
TEST(QuizDraws, EveryQuestionIsAskedAndTheTwoWrongCardsAreIndependent) {
    struct Case {
        const char* screen;
        int kinds, times;
    };
    const Case cases[] = {{kAlphabetQuizScreen, 25, 2500}, {kNumberQuizScreen, 99, 9900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        std::ostringstream trace;
        HeadlessPlatform p(trace, "linux");
        World w(content::app(), p.platform(), 17);
        p.attach(&w);
        w.start();
        const Openings o = open(c.screen, c.times, w, [&] {
            p.setFrame(w.frameNumber() + 1);
            trace.str("");
            w.frame({});
        });
        EXPECT_EQ(static_cast<int>(o.questions.size()), c.kinds);
        // 100 each expected; five standard deviations either side.
        for (const auto& [kind, n] : o.questions) {
            EXPECT_GT(n, 50) << kind;
            EXPECT_LT(n, 150) << kind;
        }
        EXPECT_EQ(o.pairs, c.times);
        EXPECT_GT(o.equalPairs, 50);
        EXPECT_LT(o.equalPairs, 150);
    }
}

// A clock that stands still (one reading for every reseed) still asks
// different questions and draws the two wrong cards apart.
TEST(QuizDraws, AClockThatStandsStillStillDrawsApart) {
    std::ostringstream trace;
    HeadlessPlatform p(trace, "linux");
    World w(content::app(), p.platform(), 5);
    p.attach(&w);
    w.start();
    const Openings o = open(kAlphabetQuizScreen, 500, w, [&] {
        trace.str("");
        w.frame({});
    });
    EXPECT_GT(o.questions.size(), 20u);
    EXPECT_LT(o.equalPairs, 60) << "20 expected by chance; all 500 if both draws restarted one sequence";
}

}  // namespace
}  // namespace mc::test
