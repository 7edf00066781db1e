/*
 * Drives all sequence balloons with one class and four lists of release steps. A balloon's row
 * names its type, sound, label, font and float height; onRelease walks the type's steps, while
 * onStep and onDraw handle the floating and the number. The tables are built on first use and hold
 * pointers to the types defined here, and each balloon keeps a reference to its row, so neither
 * may change or move once balloons exist.
 */
#include "worksheets/sequence/balloons.h"

#include "runtime/world.h"

namespace mc::sequence {

using enum BalloonStep;

const BalloonType AnswerBalloonLetter{
    "AnswerBalloon", {Blast, SayOwn, RemoveSelf, RemoveQuestion}, "obj_work_alpha_seq_Questionmark"};
const BalloonType AnswerBalloonNumber{
    "AnswerBalloon", {Blast, RemoveSelf, RemoveQuestion, SayOwn}, "obj_work_num_seq_Questionmark"};
// A decoy bursts like an answer but leaves the question mark standing, so the gap stays open. A
// wrong balloon only says no and remains, ready to be tapped again.
const BalloonType DecoyBalloon{"DecoyBalloon", {Blast, RemoveSelf}, ""};
const BalloonType WrongBalloon{"WrongBalloon", {No}, ""};

void SequenceBalloon::onStep() { bob_.step(*this, world().micros()); }

void SequenceBalloon::onRelease() {
    World& w = world();
    // Removing the balloon does not end the loop. The number answer destroys itself second and
    // then still reads its row for the question kind and the sound, so the object must outlive
    // destroy until this handler returns.
    for (BalloonStep s : row_.type->release) {
        switch (s) {
            case Blast: w.play("snd_blast", 0, false); break;
            case SayOwn: w.play(row_.sound, 0, false); break;
            case No: w.play("snd_no", 10, false); break;
            case RemoveSelf: w.destroy(*this); break;
            // Runs each card's destroyed handler now, inside this step.
            case RemoveQuestion: w.destroyKind(row_.type->question); break;
        }
    }
}

void SequenceBalloon::onDraw() {
    // The picture is drawn first so that the number lies on top of it.
    Item::onDraw();
    if (row_.label.empty()) return;
    // A separate flag records the search because a null font_ is also a valid result. Without it a
    // missing font would be looked up and logged on every draw; with it the message comes once and
    // the balloon keeps its picture without a number.
    if (!fontLooked_) {
        fontLooked_ = true;
        font_ = world().content().fonts.find(row_.font);
        if (!font_) world().log("no font " + row_.font + " for " + kindName() + ": its number is not drawn");
    }
    // Font, colour and alignment are set here every time: nothing is left
    // over from another item's drawing.
    if (font_) world().renderer().text(*font_, row_.label, x, y, HAlign::Centre, VAlign::Middle, kWhite, 1);
}

std::string letterBalloonKind(char letter) { return std::string("obj_alpha_seq_balloon_") + letter; }
std::string wrongBalloonKind(char letter) { return letterBalloonKind(letter) + "_wrong"; }
// Only one zero is ever added, so 7 gives obj_work_balloon_07, 42 gives obj_work_balloon_42 and
// 100 keeps its three digits.
std::string numberBalloonKind(int n) {
    return (n < 10 ? "obj_work_balloon_0" : "obj_work_balloon_") + std::to_string(n);
}
std::string decoyBalloonKind(int n) { return numberBalloonKind(n) + "_dummy"; }

namespace {

constexpr double kFloat = 15;

// Answers and decoys share label, font and float, so they look alike in these respects and differ
// in name, type and sound. Decoys get an empty sound, which is never played because their type has
// no SayOwn step. The font changes between 9 and 10, where the label grows to two digits.
std::vector<BalloonRow> numberFamily(const BalloonType& type, std::string (*kind)(int), bool speaks) {
    std::vector<BalloonRow> rows;
    for (int n = 1; n <= 100; ++n)
        rows.push_back({kind(n), &type, speaks ? "snd_num_" + std::to_string(n) : "", std::to_string(n),
                        n < 10 ? kSmallNumberFont : kLargeNumberFont, kFloat});
    return rows;
}

}  // namespace

const std::vector<BalloonRow>& letterAnswerBalloons() {
    static const std::vector<BalloonRow> rows = [] {
        std::vector<BalloonRow> out;
        for (char c = 'a'; c <= 'z'; ++c)
            out.push_back(
                {letterBalloonKind(c), &AnswerBalloonLetter, std::string("snd_alphabet_") + c, "", "", kFloat});
        return out;
    }();
    return rows;
}

const std::vector<BalloonRow>& numberAnswerBalloons() {
    static const std::vector<BalloonRow> rows = numberFamily(AnswerBalloonNumber, numberBalloonKind, true);
    return rows;
}

const std::vector<BalloonRow>& decoyBalloons() {
    static const std::vector<BalloonRow> rows = numberFamily(DecoyBalloon, decoyBalloonKind, false);
    return rows;
}

const std::vector<BalloonRow>& wrongBalloons() {
    // No wrong balloon of h, n, o, v or w; b's floats a pixel less.
    static const std::vector<BalloonRow> rows = [] {
        std::vector<BalloonRow> out;
        // The listed letters are the complete set, 21 in all; a letter missing here has no
        // registered wrong kind, although wrongBalloonKind would still build a name for it.
        for (char c : std::string("abcdefgijklmpqrstuxyz"))
            out.push_back({wrongBalloonKind(c), &WrongBalloon, "", "", "", c == 'b' ? 14.0 : kFloat});
        return out;
    }();
    return rows;
}

void registerBalloons(KindRegistry& reg) {
    // Passes 26 + 100 + 100 + 21 rows to the registry, all for the same class.
    for (const auto* rows : {&letterAnswerBalloons(), &numberAnswerBalloons(), &decoyBalloons(), &wrongBalloons()})
        addMembers<SequenceBalloon>(reg, *rows);
}

}  // namespace mc::sequence
