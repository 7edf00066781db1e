// The counting sheet: pictures pop in one at a time with a click, and the
// child taps the number button that matches the count. The right button
// marks and praises and, 80 frames after its last release, moves on; a
// wrong button leaves a wrong mark in its place, which removes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/advance.h"
#include "kit/popin.h"
#include "kit/talking.h"
#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::quiz {

using namespace mc::kit;

struct CountButtonRow {
    std::string kind;
    std::string mark;  // made at the button's place on each release
    // Right buttons: how they move on 80 frames after the last release (no
    // pairs: the next screen in order). Wrong buttons: none.
    std::optional<std::vector<WrapPair>> move;
    // Wrong buttons: the mark whose touch removes them.
    std::string removedBy;
};

class CountButton : public Item {
public:
    static constexpr double kSwell = -0.2;  // smaller while pressed
    static constexpr int kMoveDelay = 80;
    explicit CountButton(const CountButtonRow& row) : row_(row) {}
    void onCreate() override;
    void onPress() override { swell_.press(*this); }
    void onPointerLeave() override { swell_.restore(*this); }
    void onRelease() override;
    void onTimer(int n) override;
    void onTouch(Item& other) override;
    void fields(JsonObject& out) const override;

private:
    const CountButtonRow& row_;
    PressSwell swell_{kSwell};
};
using CountAnswerButton = CountButton;
using CountWrongButton = CountButton;

// A mark that says something once, when it is made, in front of its button.
struct CountMarkRow {
    std::string kind;
    std::vector<int> praise;  // a uniform choice among these asset numbers,
    std::string sound;        // or this sound
    int priority;
};

class CountMark : public Item {
public:
    static constexpr double kDepth = -2;
    explicit CountMark(const CountMarkRow& row) : row_(row) {}
    void onCreate() override;

private:
    const CountMarkRow& row_;
};
using CountRightMark = CountMark;
using CountWrongMark = CountMark;

// A picture to count: a pop-in child that clicks once as it grows past half.
struct ClickPopRow {
    std::string kind;
    const PopInForm* form;
    std::string sound;
    int priority;
    double threshold;
};

class ClickPopItem : public PopInSequencer {
public:
    explicit ClickPopItem(const ClickPopRow& row) : PopInSequencer(*row.form), row_(row) {}
    void onCreate() override;
    void onStep() override;
    void fields(JsonObject& out) const override;

private:
    const ClickPopRow& row_;
    PopInSpeech speech_{row_.threshold};
};

// The set of counting screens, in screen order.
inline constexpr int kCountScreens = 23;
std::string countScreen(int n);  // rm_count_object_01 to _23

const std::vector<CountButtonRow>& countAnswerButtons();
const std::vector<CountButtonRow>& countWrongButtons();
const std::vector<CountMarkRow>& countMarks();
const std::vector<ClickPopRow>& countPictures();
const std::vector<TalkingRow>& countPrompt();
// The number a button shows, drawn in front of it and behind a mark; the
// wrong mark that removes a button removes its number with it.
struct CountNumeralRow {
    std::string kind;
    std::string removedBy;
};

class CountNumeral : public DepthSprite {
public:
    static constexpr double kDepth = -1;
    explicit CountNumeral(const CountNumeralRow& row) : DepthSprite({row.kind, kDepth}), row_(row) {}
    void onCreate() override;
    void onTouch(Item& other) override;

private:
    const CountNumeralRow& row_;
};

std::string countNumeral(int n);
const std::vector<CountNumeralRow>& countNumerals();

void registerCountingSheet(KindRegistry& reg);

}  // namespace mc::quiz
