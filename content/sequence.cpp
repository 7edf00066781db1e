// The balloon sequence sheets: 70 number screens, each with its controller
// (which makes its own back button), and 20 letter screens in order, each
// with its controller and a home button. The puzzles themselves are the
// rounds tables the controllers read.
#include "content/builder.h"
#include "kit/random_advance.h"
#include "worksheets/sequence/balloons.h"
#include "worksheets/sequence/puzzles.h"

namespace mc::content {

using namespace mc::sequence;
using namespace mc::kit;

namespace {

// The controller is never touched; it shows a small puzzle mark above the row.
constexpr double kMarkX = 960, kMarkY = 84, kMark = 130;

constexpr size_t kLetterScreens = 20;

// A letter shows both its forms, as the other letter cards do: "C c".
std::string letterLabel(char letter) { return cardLabel(wordsOf(std::string("snd_alphabet_") + letter)); }

void sharedSounds(Builder& b) {
    b.sound("snd_complete_the_pattern");
    b.sound("snd_blast", SoundKind::Effect);
}

void numberSheets(Builder& b) {
    b.sprite("obj_work_seq_ctrl", kMark, kMark, "pattern");
    // Cards 300 across keep clear of the back button, swollen too; balloons
    // 320 across leave a gap between neighbours 448 apart, floating too.
    for (const auto& r : numberCards()) {
        b.sprite(r.kind, 300, 300, r.kind.substr(r.kind.rfind('_') + 1));
        b.sound(r.sound);
    }
    b.sprite(kNumberQuestion, 300, 300, "?");
    // The origin is the middle of the balloon's round part, where its
    // number is drawn.
    for (const auto* rows : {&numberAnswerBalloons(), &decoyBalloons()})
        for (const auto& r : *rows) b.section.sprites.push_back({r.kind, 320, 420, 200, 170, 1, "balloon"});
    b.section.fonts.push_back({kSmallNumberFont, "Andika", 150});
    b.section.fonts.push_back({kLargeNumberFont, "Andika", 110});

    const RandomAdvanceRow& advance = randomPuzzleAdvances().front();
    for (int n = 1; n <= advance.set.count; ++n) {
        const std::string name = advance.set.prefix + std::to_string(n);
        b.section.screens.push_back({name, {{"obj_work_seq_ctrl", kMarkX, kMarkY}}});
        // The back button the controller makes, and the draw after a solve.
        b.link(name, "rm_maths_worksheets_menu");
        if (n > 1) b.link(advance.set.prefix + "1", name);
    }
}

void letterSheets(Builder& b) {
    b.sprite("obj_work_alphabet_seq_ctrl", kMark, kMark, "pattern");
    // Letter balloons draw no text: their pictures show the letter.
    for (char c = 'a'; c <= 'z'; ++c) b.sprite(letterCardKind(c), 360, 360, letterLabel(c));
    b.sprite(kLetterQuestion, 360, 360, "?");
    const size_t letterAt = letterBalloonKind('a').size() - 1;
    for (const auto* rows : {&letterAnswerBalloons(), &wrongBalloons()})
        for (const auto& r : *rows) b.sprite(r.kind, 300, 320, letterLabel(r.kind[letterAt]));
    for (const auto& r : letterAnswerBalloons()) b.sound(r.sound);
    b.sound("snd_no");

    auto name = [](size_t i) { return "rm_alphabet_sequence_" + twoDigits(i); };
    for (size_t i = 1; i <= kLetterScreens; ++i) {
        b.section.screens.push_back(
            {name(i), {{"obj_work_alphabet_seq_ctrl", kMarkX, kMarkY}, {"obj_eng_work_menu", kHomeX, kHomeY}}});
        // The advance: the next screen, and the first after the last.
        b.link(name(i), name(i % kLetterScreens + 1));
    }
}

}  // namespace

Section sequenceWorksheets() {
    Builder b;
    sharedSounds(b);
    numberSheets(b);
    letterSheets(b);
    return b.section;
}

}  // namespace mc::content
