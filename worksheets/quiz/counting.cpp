/*
 * Runs the counting sheet, where a child counts pictures and presses a number. Releasing a button
 * puts a right or wrong mark at its place; the mark makes the sound, and a button whose row has a
 * move then opens the next screen after a delay. Removal works through touch: buttons and numerals
 * can name a kind that destroys them, which is how a wrong mark clears what it lands on.
 */
#include "worksheets/quiz/counting.h"

#include <span>

#include "runtime/json.h"
#include "runtime/world.h"
#include "worksheets/quiz/cards.h"

namespace mc::quiz {

// The size is kept first, since onRelease restores from it. Only a button whose row names a
// remover listens for touches.
void CountButton::onCreate() {
    swell_.keep(*this);
    if (!row_.removedBy.empty()) touchKind(row_.removedBy);
}

void CountButton::onRelease() {
    swell_.restore(*this);
    // The mark appears at the button's own place, so a wrong button, whose row names that same
    // mark as its remover, is touched by it and goes.
    world().create(row_.mark, x, y, 0);
    // Tests whether a move is present, not whether it has wrap pairs: an empty list still starts
    // the timer, while nullopt leaves the child on the question.
    if (row_.move) setTimer(0, kMoveDelay);
}

void CountButton::onTimer(int n) {
    // Past the last screen of the order this logs and stays.
    if (n == 0 && row_.move) wrapAdvance(world(), *row_.move);
}

void CountButton::onTouch(Item& /*other*/) { world().destroy(*this); }

void CountButton::fields(JsonObject& out) const { out.num("dx", swell_.dx).num("dy", swell_.dy); }

// A row with praise clips plays one drawn at random; otherwise its single named sound is played,
// so sound matters only when the list is empty.
void CountMark::onCreate() {
    depth = kDepth;
    // The praise continues the generator's sequence: no reseed here.
    if (!row_.praise.empty())
        world().playAsset(world().random().choose(std::span<const int>(row_.praise)), row_.priority);
    else
        world().play(row_.sound, row_.priority);
}

void ClickPopItem::onCreate() {
    PopInSequencer::onCreate();
    // Comes after the base handler and clears the spoken state, so each picture that appears
    // starts unspoken.
    speech_.reset();
}

void ClickPopItem::onStep() {
    // The pop-in moves first, so that due judges the item as it stands after this step.
    PopInSequencer::onStep();
    if (speech_.due(*this)) world().play(row_.sound, row_.priority);
}

void ClickPopItem::fields(JsonObject& out) const {
    PopInSequencer::fields(out);
    out.num("sound_played", speech_.sound_played);
}

// Pads to two digits: 7 gives rm_count_object_07 and 10 gives rm_count_object_10. The brackets are
// needed because + binds tighter than the conditional.
std::string countScreen(int n) { return std::string("rm_count_object_") + (n < 10 ? "0" : "") + std::to_string(n); }

const std::vector<CountButtonRow>& countAnswerButtons() {
    // The empty lists are written with their type on purpose: a bare {} would make an empty
    // optional and the button would never move on. Only num_11 has a wrap pair, from the last
    // screen back to the first.
    static const std::vector<CountButtonRow> rows = {
        {"obj_count_objects_num_01", "obj_count_obj_right_mark", std::vector<WrapPair>{}, ""},
        {"obj_count_objects_num_11", "obj_count_obj_right_mark",
         std::vector<WrapPair>{{countScreen(kCountScreens), countScreen(1)}}, ""},
        {"obj_count_objects_num_12", "obj_count_obj_right_mark", std::vector<WrapPair>{}, ""},
        {"obj_count_objects_num_14", "obj_count_obj_right_mark", std::vector<WrapPair>{}, ""},
    };
    return rows;
}

const std::vector<CountButtonRow>& countWrongButtons() {
    static const std::vector<CountButtonRow> rows = {
        {"obj_count_obj_wrong_num_01", "obj_count_obj_wrong_mark", std::nullopt, "obj_count_obj_wrong_mark"},
        {"obj_count_obj_wrong_num_02", "obj_count_obj_wrong_mark", std::nullopt, "obj_count_obj_wrong_mark"},
    };
    return rows;
}

const std::vector<CountMarkRow>& countMarks() {
    // The praise clips are a std::array and the row holds its own list, so they are passed as a
    // begin and end pair.
    static const std::vector<CountMarkRow> rows = {
        {"obj_count_obj_right_mark", {PraiseSounds::counting.begin(), PraiseSounds::counting.end()}, "", 1},
        {"obj_count_obj_wrong_mark", {}, "snd_wrong", 0},
    };
    return rows;
}

const std::vector<ClickPopRow>& countPictures() {
    // The faster form: a picture every 20 frames keeps the pace of counting.
    static const std::vector<ClickPopRow> rows = {{"obj_work_count_1", &popin::Addition, "snd_button", 1, 0.5}};
    return rows;
}

const std::vector<TalkingRow>& countPrompt() {
    static const std::vector<TalkingRow> rows = {
        {"obj_lets_count_it_audio", "snd_lets_count_it", &talking::AutoSpeakerPrompt}};
    return rows;
}

std::string countNumeral(int n) { return "obj_count_numeral_" + std::to_string(n); }

// The base handler runs first; the numeral then listens for its remover without a test, so every
// row must name one.
void CountNumeral::onCreate() {
    DepthSprite::onCreate();
    touchKind(row_.removedBy);
}

void CountNumeral::onTouch(Item& /*other*/) { world().destroy(*this); }

const std::vector<CountNumeralRow>& countNumerals() {
    static const std::vector<CountNumeralRow> rows = [] {
        std::vector<CountNumeralRow> r;
        // All ten numerals name the wrong mark as their remover, so a numeral that the mark
        // touches disappears.
        for (int n = 1; n <= 10; ++n) r.push_back({countNumeral(n), "obj_count_obj_wrong_mark"});
        return r;
    }();
    return rows;
}

// Both button lists share one row type but are registered under two classes, so a row must stand
// in the list of the class it needs.
void registerCountingSheet(KindRegistry& reg) {
    addMembers<CountAnswerButton>(reg, countAnswerButtons());
    addMembers<CountWrongButton>(reg, countWrongButtons());
    addMembers<CountMark>(reg, countMarks());
    addPopInMembers<ClickPopItem>(reg, countPictures());
    registerTalking(reg, countPrompt());
    addMembers<CountNumeral>(reg, countNumerals());
}

}  // namespace mc::quiz
