// The app's content: screens in screen order with their placed items, and
// the sprite, sound and font tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/world.h"

namespace mc::content {

using namespace mc::rt;

// Everything, built once: kinds registered by every section.
const Content& app();
// A fresh copy of the same (what app() builds on first use).
Content build();

// A builder for one section's screens and the sprites its kinds show.
struct Section {
    std::vector<ScreenDef> screens;
    std::vector<SpriteDef> sprites;
    std::vector<SoundDef> sounds;
    std::vector<FontDef> fonts;
    std::vector<std::pair<std::string, std::string>> links;  // see Content::links
};

// Sections, in screen order.
Section titleAndMenus();
Section englishLessons();
Section mathsAndRhymeLessons();     // numbers, tracing, concepts, shapes, colours, rhymes, stories
Section awarenessScienceLessons();  // my self to living things
Section spellingLessons();
Section matchingWorksheets();
Section sequenceWorksheets();
Section quizWorksheets();
Section numberShadowWorksheets();
Section colouring();

// The sections by name, in screen order: what build() puts together.
struct SectionDef {
    const char* name;
    Section (*make)();
};
const std::vector<SectionDef>& sections();

// Rows that two sections gave under one name with different values (the
// later one wins); the content test wants none.
const std::vector<std::string>& conflicts();

// One menu screen, for the menus that stand in screen order beside their
// lessons rather than with the other menus.
ScreenDef menuScreen(std::string_view name);

// Layout helpers shared by the sections.
constexpr double kHomeX = 96, kHomeY = 96;
constexpr double kNextX = 1824, kNextY = 984;
constexpr double kPreviousX = 96, kPreviousY = 984;
// A sprite of the given size with its origin at its centre.
SpriteDef centred(std::string name, double w, double h, std::string label);
// Places buttons in a grid of large cells centred on the screen.
std::vector<Placement> grid(const std::vector<std::string>& kinds, double cellW, double cellH);

}  // namespace mc::content
