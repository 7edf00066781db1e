// The cards every quiz shares. A right card (and a picture quiz's answer
// picture) acts on the press: it turns half round with an eased step, says
// one of the praise sounds and, 60 frames after the last press, moves the
// quiz on. A wrong card shakes and says no when released.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kit/shake.h"
#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::quiz {

using namespace mc::kit;

// The five praise clips are known by asset number only.
struct PraiseSounds {
    // The right cards choose among all five, listed in this order.
    static constexpr std::array<int, 5> quiz = {525, 527, 526, 524, 530};
    // The counting sheet's right mark never says the fifth.
    static constexpr std::array<int, 4> counting = {524, 525, 526, 527};
};

// The half turn: each step adds rspeed times the sine of what is left to
// turn, so it eases in and out; the target is 179 degrees on, as 180 would
// leave a sine of zero and no turn at all.
struct QuizFlip {
    static constexpr double kTurn = 179;
    double rspeed = 20;
    double Point_dir = 0;
    int Is_Rotating = 0;  // never cleared: the step runs until the card goes

    // Aims from where the card stands now, also in mid-turn.
    void press(const Item& item) {
        Point_dir = item.angle + kTurn;
        Is_Rotating = 1;
    }
    void step(Item& item) const;
    void fields(JsonObject& out) const;
};

// What a right card does 60 frames after its last press.
enum class QuizMove {
    NextScreen,  // the next screen in screen order
    OpenScreen,  // the named screen
    CreateItem,  // the named kind at the card's own place (a picture quiz's advance)
};

struct QuizRightCardRow {
    std::string kind;
    QuizMove move;
    std::string target;  // screen or kind, by move
};

class QuizRightCard : public Item {
public:
    static constexpr int kMoveDelay = 60;
    static constexpr int kPriority = 1;
    explicit QuizRightCard(const QuizRightCardRow& row) : row_(row) {}
    void onCreate() override;
    void onPress() override;
    void onStep() override { flip_.step(*this); }
    void onTimer(int n) override;
    void fields(JsonObject& out) const override { flip_.fields(out); }
    const QuizFlip& flip() const { return flip_; }

private:
    const QuizRightCardRow& row_;
    QuizFlip flip_;
};
// A picture quiz's answer picture is the same card with another move.
using QuizAnswerCard = QuizRightCard;

struct QuizWrongCardRow {
    std::string kind;
    int asset;  // the questions choose their wrong cards by number
};

class QuizWrongCard : public Item {
public:
    static constexpr int kPriority = 1;
    explicit QuizWrongCard(const QuizWrongCardRow&) {}
    void onStep() override { shake_.step(*this); }
    void onRelease() override;
    void fields(JsonObject& out) const override { shake_.fields(out); }

private:
    ShakeMotion shake_;
};

// The two quiz screens that the right cards reopen.
inline constexpr const char* kAlphabetQuizScreen = "rm_alphabet_quiz_1";
inline constexpr const char* kNumberQuizScreen = "rm_num_quiz_1";
// The right card of this number opens the next screen in order, as the card
// of a does: the screen that asks for 100, which no draw asks.
inline constexpr int kNumberBeforeTheHundredScreen = 10;

// A name made of a prefix and a letter.
std::string withLetter(std::string_view prefix, char letter);
// Card kinds by letter (a to z) and by number (1 to 100).
std::string letterRightCard(char letter);
std::string letterWrongCard(char letter);
std::string numberRightCard(int n);
std::string numberWrongCard(int n);
inline constexpr int kLetterWrongCardBase = 1059;  // + letter index (a = 0)
inline constexpr int kNumberWrongCardBase = 1901;  // + number

// The right cards of the letters a to z and of the numbers 1 to 100.
const std::vector<QuizRightCardRow>& quizRightCards();
// The wrong cards of the letters (1059 + letter index) and of the numbers
// (1901 + number).
const std::vector<QuizWrongCardRow>& quizWrongCards();

// Binds rows that carry an asset number to a type, with that number.
template <class Type, class Row>
void addAssetMembers(KindRegistry& reg, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        KindDef def;
        def.name = row.kind;
        def.asset = row.asset;
        def.make = [&row] { return std::make_unique<Type>(row); };
        reg.add(std::move(def));
    }
}

void registerQuizCards(KindRegistry& reg);

}  // namespace mc::quiz
