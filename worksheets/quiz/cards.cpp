/*
 * Runs the right and wrong cards of the letter and number quizzes. A press on a right card aims
 * its turn, starts a timer and plays praise; the step then turns the card until the timer carries
 * out the move its row names. A wrong card only shakes and says no. The tables at the end give
 * each letter and number one card of each sort, under names built by the small helpers.
 */
#include "worksheets/quiz/cards.h"

#include <cmath>
#include <numbers>
#include <span>

#include "runtime/json.h"
#include "runtime/world.h"

namespace mc::quiz {

void QuizFlip::step(Item& item) const {
    if (!Is_Rotating) return;
    // The step is largest, 20 degrees, with a quarter turn left, and small at both ends: from 0
    // towards 179 the first step is about 0.35. Sine repeats every 360 degrees, so the angle need
    // not be brought back into range after several presses.
    item.angle += rspeed * std::sin((Point_dir - item.angle) * std::numbers::pi / 180);
}

void QuizFlip::fields(JsonObject& out) const {
    out.num("rspeed", rspeed).num("Point_dir", Point_dir).num("Is_Rotating", Is_Rotating);
}

void QuizRightCard::onCreate() { world().reseedFromClock(); }

void QuizRightCard::onPress() {
    // Setting timer 0 again on a further press starts the wait over, so the card does not move on
    // in the middle of a new turn.
    setTimer(0, kMoveDelay);
    flip_.press(*this);
    world().playAsset(world().random().choose(std::span<const int>(PraiseSounds::quiz)), kPriority);
}

void QuizRightCard::onTimer(int n) {
    if (n != 0) return;
    // The target is read as a screen or as a kind, depending on the move; NextScreen does not read
    // it.
    switch (row_.move) {
        case QuizMove::NextScreen: world().requestNext(); break;  // past the last screen: logs and stays
        case QuizMove::OpenScreen: world().requestScreen(row_.target); break;
        case QuizMove::CreateItem: world().create(row_.target, x, y, 0); break;
    }
}

void QuizWrongCard::onRelease() {
    shake_.start();
    world().play("snd_no", kPriority);
}

std::string withLetter(std::string_view prefix, char letter) {
    std::string s(prefix);
    s.push_back(letter);
    return s;
}

std::string letterRightCard(char letter) { return withLetter("obj_alphabet_quiz_main_", letter); }
std::string letterWrongCard(char letter) { return withLetter("obj_alphabet_quiz_dump_", letter); }
std::string numberRightCard(int n) { return "obj_work_num_quiz_main_" + std::to_string(n); }
std::string numberWrongCard(int n) { return "obj_work_num_quiz_dump_" + std::to_string(n); }

const std::vector<QuizRightCardRow>& quizRightCards() {
    static const std::vector<QuizRightCardRow> rows = [] {
        std::vector<QuizRightCardRow> r;
        // a and 10 open the next screen in order, which asks for z or 100,
        // the questions no draw asks. Every other letter and number opens
        // its quiz again, so that a new question is drawn: no card leaves
        // the child on an answered question.
        r.push_back({letterRightCard('a'), QuizMove::NextScreen, ""});
        // Starts at b because a has its own row above; a second row for a would register the same
        // kind twice.
        for (char c = 'b'; c <= 'z'; ++c) r.push_back({letterRightCard(c), QuizMove::OpenScreen, kAlphabetQuizScreen});
        for (int n = 1; n <= 100; ++n) {
            if (n == kNumberBeforeTheHundredScreen)
                r.push_back({numberRightCard(n), QuizMove::NextScreen, ""});
            else
                r.push_back({numberRightCard(n), QuizMove::OpenScreen, kNumberQuizScreen});
        }
        return r;
    }();
    return rows;
}

const std::vector<QuizWrongCardRow>& quizWrongCards() {
    static const std::vector<QuizWrongCardRow> rows = [] {
        std::vector<QuizWrongCardRow> r;
        // The letter index starts at 0 and the number at 1, so c has asset 1061, 1 has 1902 and
        // 100 has 2001. Questions pick wrong cards by these numbers, so the bases cannot move
        // alone.
        for (char c = 'a'; c <= 'z'; ++c) r.push_back({letterWrongCard(c), kLetterWrongCardBase + (c - 'a')});
        for (int n = 1; n <= 100; ++n) r.push_back({numberWrongCard(n), kNumberWrongCardBase + n});
        return r;
    }();
    return rows;
}

void registerQuizCards(KindRegistry& reg) {
    addMembers<QuizRightCard>(reg, quizRightCards());
    // The makers registered here keep references to the rows, so the table must stay alive and
    // unchanged; the static vector sees to that.
    addAssetMembers<QuizWrongCard>(reg, quizWrongCards());
}

}  // namespace mc::quiz
