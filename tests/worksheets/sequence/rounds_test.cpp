// The puzzles as shipped: every row of both sheets keeps the rules a fair
// puzzle needs, the two tables of each sheet agree, and popping each
// screen's answer fills its gap and opens a screen of its set.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "content/content.h"
#include "kit/random_advance.h"
#include "tests/support/harness.h"
#include "worksheets/sequence/puzzles.h"

namespace mc::test {

using namespace mc::sequence;

using namespace mc::content;
using namespace mc::kit;
namespace {

// Both sheets' names for a bad balloon, _dummy and _wrong, map to Wrong. Unknown is the default,
// so a kind that no pattern accepts fails the role checks in readRow instead of passing as a card
// or balloon.
enum class Role { Card, Gap, Answer, Wrong, Unknown };

// What a cell holds, read back from its kind name alone.
struct Piece {
    Role role = Role::Unknown;
    int value = 0;  // the number, or the letter's place from 0
};

// The whole name must match, so obj_work_num_seq_next_room shares the card prefix and still comes
// back Unknown. The question mark is compared first and carries value 0, which readRow never uses.
Piece numberPiece(const std::string& kind) {
    static const std::regex card("obj_work_num_seq_([1-9][0-9]?|100)");
    // Balloons are padded to two digits and cards are not: obj_work_balloon_03_dummy reads as
    // Wrong 3, while obj_work_balloon_3 is Unknown.
    static const std::regex balloon("obj_work_balloon_(0[1-9]|[1-9][0-9]|100)(_dummy)?");
    std::smatch m;
    if (kind == kNumberQuestion) return {Role::Gap};
    if (std::regex_match(kind, m, card)) return {Role::Card, std::stoi(m[1])};
    if (std::regex_match(kind, m, balloon)) return {m[2].matched ? Role::Wrong : Role::Answer, std::stoi(m[1])};
    return {};
}

// Letters become places so that readRow can do the same arithmetic on both sheets:
// obj_alpha_seq_balloon_j_wrong reads as Wrong 9.
Piece letterPiece(const std::string& kind) {
    static const std::regex card("obj_work_alpha_seq_([a-z])");
    static const std::regex balloon("obj_alpha_seq_balloon_([a-z])(_wrong)?");
    std::smatch m;
    if (kind == kLetterQuestion) return {Role::Gap};
    if (std::regex_match(kind, m, card)) return {Role::Card, m[1].str()[0] - 'a'};
    if (std::regex_match(kind, m, balloon)) return {m[2].matched ? Role::Wrong : Role::Answer, m[1].str()[0] - 'a'};
    return {};
}

// One row read back: the run it shows, its gap, its balloons.
struct Puzzle {
    int first = 0;     // the first of the three values on top
    // Stays -1 until a gap is found, as answerCell does for the answer balloon.
    int gapCell = -1;  // 0 to 2
    int missing = 0;
    std::vector<int> answers;  // values of the answer balloons
    int answerCell = -1;       // 0 to balloons - 1
    std::vector<int> wrong;    // values of the decoys or wrong balloons
};

// Cells 0 to 2 are the top row and the balloons follow. For rmsequence1 the cards 1 and 2 both
// give a first value of 1, the gap in cell 2 makes 3 the missing value, balloon 1 is the answer
// and 16, 5 and 17 are wrong. Failures are recorded with EXPECT, since ASSERT cannot be used in a
// function that returns a value.
Puzzle readRow(const RoundLayout& row, Piece (*piece)(const std::string&), size_t balloons) {
    SCOPED_TRACE(row.screen);
    Puzzle p;
    EXPECT_EQ(row.cells.size(), 3 + balloons);
    // The loops below index by position, so a short row has to stop here.
    if (row.cells.size() != 3 + balloons) return p;
    std::vector<int> shown;
    for (int c = 0; c < 3; ++c) {
        const Piece top = piece(row.cells[c]);
        if (top.role == Role::Gap) {
            EXPECT_EQ(p.gapCell, -1) << "a second gap";
            p.gapCell = c;
        } else {
            EXPECT_EQ(top.role, Role::Card) << row.cells[c] << " is no card";
            shown.push_back(top.value - c);  // the run's first value, seen from this cell
        }
    }
    EXPECT_NE(p.gapCell, -1) << "no gap";
    EXPECT_EQ(shown.size(), 2u);
    if (shown.size() == 2) {
        // Cards e and g in cells 0 and 2 both give 4 and agree; e and h would give 4 and 5.
        EXPECT_EQ(shown[0], shown[1]) << "the top three are not consecutive";
        p.first = shown[0];
    }
    // Without a gap this is one less than first, but that row has already failed above.
    p.missing = p.first + p.gapCell;
    for (size_t c = 0; c < balloons; ++c) {
        const Piece b = piece(row.cells[3 + c]);
        if (b.role == Role::Answer) {
            p.answers.push_back(b.value);
            p.answerCell = static_cast<int>(c);
        } else {
            EXPECT_EQ(b.role, Role::Wrong) << row.cells[3 + c] << " is no balloon";
            p.wrong.push_back(b.value);
        }
    }
    // Comparing whole vectors catches no answer, two answers and an answer of the wrong value in
    // one check.
    EXPECT_EQ(p.answers, std::vector<int>{p.missing}) << "one answer balloon, of the missing value";
    // All the values of a screen differ: three on top, the wrong ones below.
    std::set<int> all = {p.first, p.first + 1, p.first + 2};
    // The set starts with the missing value in it too, so a wrong balloon equal to the answer also
    // fails.
    for (int w : p.wrong) EXPECT_TRUE(all.insert(w).second) << "wrong balloon " << w << " stands twice or on top";
    return p;
}

// Reads the layout table first, then holds each answer card against the missing value worked out
// from the balloons and cards. The puzzles come back keyed by screen for the checks that span a
// whole sheet.
std::map<std::string, Puzzle> readAll(const SequenceRounds& rounds, Piece (*piece)(const std::string&), size_t balloons,
                                      const std::vector<std::string>& screens) {
    std::map<std::string, Puzzle> out;
    for (const auto& row : rounds.layout) {
        EXPECT_TRUE(out.emplace(row.screen, readRow(row, piece, balloons)).second) << row.screen << " twice";
        EXPECT_TRUE(std::count(screens.begin(), screens.end(), row.screen)) << row.screen << " is not of the set";
    }
    // With no screen twice and none from outside the set, equal counts mean that every screen has
    // its row.
    EXPECT_EQ(out.size(), screens.size());
    std::set<std::string> answered;
    for (const auto& a : rounds.answers) {
        SCOPED_TRACE(a.screen);
        EXPECT_TRUE(answered.insert(a.screen).second) << "twice in the answer table";
        const Piece card = piece(a.card);
        EXPECT_EQ(card.role, Role::Card) << a.card;
        auto p = out.find(a.screen);
        if (p == out.end())
            ADD_FAILURE() << "an answer without a layout";
        else
            EXPECT_EQ(card.value, p->second.missing) << "the tables disagree";
    }
    // Each answer was looked up among the layouts, so equal counts here mean that no screen lacks
    // an answer.
    EXPECT_EQ(answered.size(), screens.size());
    return out;
}

// Padding applies to 1 to 9 only: with twoDigits the names run _01, _09, _10 and so on.
std::vector<std::string> numbered(const std::string& prefix, int n, bool twoDigits) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back(prefix + (twoDigits && i < 10 ? "0" : "") + std::to_string(i));
    return out;
}

const std::vector<std::string> kNumberScreens = numbered("rmsequence", 70, false);
// The order matters as well as the names: the last test expects each letter screen to open the one
// after it here.
const std::vector<std::string> kLetterScreens = numbered("rm_alphabet_sequence_", 20, true);

TEST(NumberRounds, EveryScreenHasOneFairPuzzleAndTheTablesAgree) {
    const auto puzzles = readAll(numberSequenceRounds(), numberPiece, 4, kNumberScreens);
    std::set<std::pair<int, int>> questions;
    std::set<int> gapCells, answerCells;
    for (const auto& [screen, p] : puzzles) {
        SCOPED_TRACE(screen);
        EXPECT_GE(p.first, 1);
        // The patterns accept 100, so a run of 98, 99, 100 is read without complaint and is turned
        // down only here.
        EXPECT_LE(p.first + 2, 99);
        for (int w : p.wrong) {
            EXPECT_GE(w, 1);
            EXPECT_LE(w, 99);
        }
        // The same run with its gap in another cell counts as another question, so 1 2 3 may be
        // asked in three ways.
        EXPECT_TRUE(questions.insert({p.first, p.gapCell}).second) << "the same question as another screen";
        gapCells.insert(p.gapCell);
        answerCells.insert(p.answerCell);
    }
    EXPECT_EQ(gapCells.size(), 3u) << "the gap stands in every cell somewhere";
    EXPECT_EQ(answerCells.size(), 4u) << "the answer stands in every balloon somewhere";
}

// Compares the raw kind names without numberPiece, so a moved cell or a changed name shows up even
// where the patterns would accept it.
TEST(NumberRounds, TheFirstScreenIsTheWorkedExample) {
    const RoundLayout* row = roundFor(numberSequenceRounds().layout, "rmsequence1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->cells, (std::vector<std::string>{"obj_work_num_seq_1", "obj_work_num_seq_2", kNumberQuestion,
                                                    "obj_work_balloon_16_dummy", "obj_work_balloon_03",
                                                    "obj_work_balloon_05_dummy", "obj_work_balloon_17_dummy"}));
}

TEST(LetterRounds, EveryScreenHasOneFairPuzzleAndTheTablesAgree) {
    const auto puzzles = readAll(alphabetSequenceRounds(), letterPiece, 3, kLetterScreens);
    std::set<int> asked, cards, wrong, gapCells, answerCells;
    for (const auto& [screen, p] : puzzles) {
        SCOPED_TRACE(screen);
        EXPECT_GE(p.first, 0);
        // The last run that fits starts at x, place 23, and ends at z, place 25.
        EXPECT_LE(p.first + 2, 25) << "runs past z";
        asked.insert(p.missing);
        for (int c = 0; c < 3; ++c) cards.insert(p.first + c);
        wrong.insert(p.wrong.begin(), p.wrong.end());
        gapCells.insert(p.gapCell);
        answerCells.insert(p.answerCell);
    }
    // This count and the list of wrong letters below describe the present rows, so a change to the
    // letter tables may need both updated.
    EXPECT_EQ(asked.size(), 16u) << "letters asked";
    EXPECT_EQ(cards.size(), 26u) << "every letter card shows somewhere, shown or filled in";
    std::string wrongLetters;
    for (int w : wrong) wrongLetters += static_cast<char>('a' + w);
    // The set keeps its places sorted, so the string is alphabetical whatever order the screens
    // come in.
    EXPECT_EQ(wrongLetters, "acdefgijklmpqrstuxyz");
    EXPECT_EQ(gapCells.size(), 3u);
    EXPECT_EQ(answerCells.size(), 3u);
}

// Spells each name as prefix plus number, from 1 to count inclusive and without padding, and looks
// it up among the app's screens. A gap in the numbering of any set fails here.
TEST(RandomAdvanceSets, EveryNameTheDrawCanMakeIsAScreen) {
    const Content& app = content::app();
    for (const auto& row : randomPuzzleAdvances()) {
        SCOPED_TRACE(row.kind);
        for (int n = 1; n <= row.set.count; ++n)
            EXPECT_TRUE(std::any_of(app.screens.begin(), app.screens.end(),
                                    [&](const ScreenDef& s) { return s.name == row.set.prefix + std::to_string(n); }))
                << row.set.prefix << n;
    }
}

// What differs between the sheets, so that one test body serves both. layoutFrame is how long
// after the goto the question mark is looked for, moveOn how many frames after the pop the next
// screen opens, and random whether that screen is drawn or simply the next in order.
struct SetCase {
    const char* name;
    const std::vector<std::string>* screens;
    const SequenceRounds& (*rounds)();
    Piece (*piece)(const std::string&);
    const char* question;
    const char* advance;
    int layoutFrame;
    int moveOn;
    bool random;
};

// Pops each screen's answer balloon, as a child would, and waits.
TEST(SequenceScreens, PoppingEachAnswerFillsTheGapAndOpensAScreenOfTheSet) {
    const SetCase sets[] = {
        {"numbers", &kNumberScreens, numberSequenceRounds, numberPiece, kNumberQuestion, "obj_work_num_seq_next_room",
         5, 65, true},
        {"letters", &kLetterScreens, alphabetSequenceRounds, letterPiece, kLetterQuestion,
         "obj_work_alpha_seq_next_room", 10, 100, false},
    };
    for (const auto& set : sets) {
        const auto& screens = *set.screens;
        for (size_t i = 0; i < screens.size(); ++i) {
            const std::string& screen = screens[i];
            SCOPED_TRACE(screen);
            const RoundLayout* layout = roundFor(set.rounds().layout, screen);
            const RoundAnswer* answer = roundFor(set.rounds().answers, screen);
            // Both pointers are dereferenced below, so a screen missing from either table ends the
            // test here.
            ASSERT_TRUE(layout && answer);
            auto balloon = std::find_if(layout->cells.begin(), layout->cells.end(),
                                        [&](const std::string& k) { return set.piece(k).role == Role::Answer; });
            ASSERT_NE(balloon, layout->cells.end());

            // A new harness for each screen keeps anything from the previous one out, and the seed
            // i + 1 makes each draw differ yet repeat from run to run.
            Harness h(content::app(), "linux", i + 1);
            h.run("goto " + screen);
            h.frames(set.layoutFrame);
            const Item* gap = h.world().first(set.question);
            ASSERT_NE(gap, nullptr) << "no question mark by frame " << set.layoutFrame;
            // Copied before the tap, because the question mark is gone afterwards and the card
            // must stand at exactly this spot.
            const double gx = gap->x, gy = gap->y;
            h.run("tap " + *balloon);
            EXPECT_FALSE(h.world().exists(set.question));
            EXPECT_TRUE(std::any_of(h.world().items().begin(), h.world().items().end(),
                                    [&](const auto& it) {
                                        return it->alive() && it->kindName() == answer->card && it->x == gx &&
                                               it->y == gy;
                                    }))
                << "the gap is not filled with " << answer->card;
            EXPECT_EQ(h.world().count(set.advance), 1);

            // Stops one frame short to pin the moment: for the numbers the screen must still be
            // there after 64 frames and be replaced on the 65th.
            h.frames(set.moveOn - 1);
            EXPECT_EQ(h.world().screenName(), screen);
            // The draw may name the screen just solved, so the name alone cannot show whether it
            // was opened again; the frame count going back to 0 does.
            EXPECT_GT(h.world().screenFrame(), 0);
            h.frames(1);
            EXPECT_EQ(h.world().screenFrame(), 0) << "no screen opened " << set.moveOn << " frames after the pop";
            const std::string& next = h.world().screenName();
            // A drawn screen need only belong to the set. The letters go in order and wrap, so
            // screen 20 leads back to 01.
            if (set.random)
                EXPECT_TRUE(std::count(screens.begin(), screens.end(), next)) << next;
            else
                EXPECT_EQ(next, screens[(i + 1) % screens.size()]);
        }
    }
}

}  // namespace
}  // namespace mc::test
