/*
 * Runs the navigation buttons from release to action. A release only starts the wiggle and the
 * click sound; the frame step advances the motion and calls act() once it reports that it has
 * settled. What happens then depends on the action of the row's type, with the screen name or step
 * taken from the row. The letter step helpers parse the current screen's name, and both the
 * button's picture and its target come from that one parse, so the two agree.
 */
#include "kit/buttons.h"

#include "kit/build_settings.h"
#include "runtime/world.h"

namespace mc::kit {

//                                         name                       action                      click  depth
const ButtonType WiggleButton{"WiggleButton", ButtonAction::OpenScreen, true, {}};
const ButtonType HomeButton{"HomeButton", ButtonAction::OpenScreen, true, -50.0};
const ButtonType SilentWiggleButton{"SilentWiggleButton", ButtonAction::OpenScreen, false, {}};
const ButtonType RateButton{"RateButton", ButtonAction::StorePage, true, {}};
const ButtonType ShareButton{"ShareButton", ButtonAction::Share, true, {}};
const ButtonType QuitButton{"QuitButton", ButtonAction::End, true, {}};
const ButtonType NextRoomButton{"NextRoomButton", ButtonAction::NextScreen, true, {}};
const ButtonType PreviousRoomButton{"PreviousRoomButton", ButtonAction::PreviousScreen, true, {}};
const ButtonType PhonicsLetterStepButton{"PhonicsLetterStepButton", ButtonAction::LetterStep, true, {}};

void NavigationButton::onCreate() {
    if (row_.type->depth) depth = *row_.type->depth;
    // Applied after the type's depth, so a row's own depth wins; with neither set, the placed
    // depth stays.
    if (row_.depth) depth = *row_.depth;
    // A letter step shows the letter it leads to, so that it does not look
    // like the paging buttons: its sprite holds a picture for each letter.
    if (row_.type->action == ButtonAction::LetterStep) {
        // Worked out once, at creation, from the screen showing then. A result of -1 leaves the
        // image index as it was.
        const int to = letterStepLetter(world().screenName(), row_.step);
        if (to >= 0) imageIndex = to;
    }
}

void NavigationButton::onRelease() {
    motion_.startButton();
    if (row_.type->click) world().play("snd_button", 0, false);
}

void NavigationButton::onStep() {
    // The motion returns to rest scale 1, not to the placed scale.
    if (motion_.step(xscale, yscale, 1.0)) act();
}

void NavigationButton::act() {
    World& w = world();
    switch (row_.type->action) {
        case ButtonAction::OpenScreen: w.requestScreen(row_.target); break;
        case ButtonAction::NextScreen: w.requestNext(); break;
        case ButtonAction::PreviousScreen: w.requestPrevious(); break;
        case ButtonAction::LetterStep: {
            // Computed again at the moment of acting. At either end of the alphabet the target is
            // empty and the button wiggles without changing the screen.
            const std::string target = letterStepTarget(w.screenName(), row_.step);
            if (!target.empty()) w.requestScreen(target);
            break;
        }
        case ButtonAction::StorePage: w.openUrl(storeLink()); break;
        case ButtonAction::Share: w.shareText(shareText()); break;
        case ButtonAction::End: w.quit(); break;
    }
}

namespace {
constexpr const char* kPackageId = "com.zandrovel.mirtlecove";
std::string listing() { return std::string(MIRTLECOVE_STORE_ORIGIN) + "/store/apps/details?id=" + kPackageId; }
}  // namespace

// The listing address already carries a query, so the language is appended with an ampersand. The
// shared text leaves the language out.
std::string storeLink() { return listing() + "&hl=en"; }
std::string shareText() { return listing(); }

int letterStepLetter(const std::string& screen, int step) {
    const std::string target = letterStepTarget(screen, step);
    // Reads the letter straight after the prefix of the target: rm_phonics_d_1 gives 'd' - 'a' =
    // 3.
    return target.empty() ? -1 : target[std::string("rm_phonics_").size()] - 'a';
}

std::string letterStepTarget(const std::string& screen, int step) {
    // rm_phonics_<letter>_<1..3>
    static const std::string prefix = "rm_phonics_";
    // The exact length, 11 characters of prefix plus 3, is checked first, which keeps the fixed
    // index reads below within the string.
    if (screen.size() != prefix.size() + 3 || screen.compare(0, prefix.size(), prefix) != 0) return "";
    const char letter = screen[prefix.size()];
    const char n = screen[prefix.size() + 2];
    if (letter < 'a' || letter > 'z' || screen[prefix.size() + 1] != '_' || n < '1' || n > '3') return "";
    const int next = letter + step;
    // No wrapping: a step of +1 from z or -1 from a gives no target, and neither does a step of 0.
    if (step == 0 || next < 'a' || next > 'z') return "";
    // Lands on the neighbour's first screen whichever of the three was showing: rm_phonics_c_3
    // with step -1 gives rm_phonics_b_1.
    return prefix + static_cast<char>(next) + "_1";
}

void registerButtons(KindRegistry& reg, const std::vector<ButtonRow>& rows) { addMembers<NavigationButton>(reg, rows); }

}  // namespace mc::kit
