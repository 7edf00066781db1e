// The app's own button members and the title timer.
#pragma once

#include <vector>

#include "kit/buttons.h"
#include "runtime/kinds.h"

namespace mc::app {

using namespace mc::kit;

// Every button member, by the table that holds it.
const std::vector<ButtonRow>& mainMenuButtons();
const std::vector<ButtonRow>& homeBackPagingButtons();
const std::vector<ButtonRow>& englishMenuButtons();
const std::vector<ButtonRow>& rhymesMenuButtons();
const std::vector<ButtonRow>& mathsMenuButtons();
const std::vector<ButtonRow>& mathsWorksheetsMenuButtons();
const std::vector<ButtonRow>& awarenessMenuButtons();
const std::vector<ButtonRow>& scienceMenuButtons();
std::vector<const ButtonRow*> allButtons();

// Registers subsystem 1's kinds: every button and the title timer.
void registerAppKinds(KindRegistry& reg);

}  // namespace mc::app
