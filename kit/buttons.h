// The navigation buttons: released, a button clicks, wiggles once and, in the
// step in which the wiggle settles, performs its ButtonAction. The nine types
// differ only by that action, by the click and by a depth set at creation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/wiggle.h"
#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::kit {

using namespace mc::rt;

enum class ButtonAction { OpenScreen, NextScreen, PreviousScreen, LetterStep, StorePage, Share, End };

struct ButtonType {
    const char* name;
    ButtonAction action;
    bool click;                   // plays snd_button on each release
    std::optional<double> depth;  // depth the type sets when created
};

extern const ButtonType WiggleButton;
extern const ButtonType HomeButton;
extern const ButtonType SilentWiggleButton;
extern const ButtonType RateButton;
extern const ButtonType ShareButton;
extern const ButtonType QuitButton;
extern const ButtonType NextRoomButton;
extern const ButtonType PreviousRoomButton;
extern const ButtonType PhonicsLetterStepButton;

// One member: its kind, its type and its data.
struct ButtonRow {
    std::string kind;
    const ButtonType* type;
    std::string target;           // screen, for the types that open one
    std::optional<double> depth;  // a member's own depth (the English pagers)
    int step = 0;                 // letter step: +1 forward, -1 back
};

class NavigationButton : public Item {
public:
    explicit NavigationButton(const ButtonRow& row) : row_(row) {}
    void onCreate() override;
    void onRelease() override;
    void onStep() override;
    void fields(JsonObject& out) const override { motion_.fields(out); }
    const WiggleMotion& motion() const { return motion_; }

private:
    void act();
    const ButtonRow& row_;
    WiggleMotion motion_ = WiggleMotion::button();
};

// The store listing link and the share text.
std::string storeLink();
std::string shareText();
// The phonics letter step: the first screen of the neighbouring letter, or
// "" where the rule lists no target.
std::string letterStepTarget(const std::string& screen, int step);
// The letter that step leads to, 0 for a to 25 for z, or -1 where it leads
// nowhere; a letter step shows that subimage of its sprite.
int letterStepLetter(const std::string& screen, int step);
inline constexpr int kLetterStepPictures = 26;

// Registers button members held in a subsystem's own table.
void registerButtons(KindRegistry& reg, const std::vector<ButtonRow>& rows);

}  // namespace mc::kit
