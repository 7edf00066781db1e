/*
 * Gathers the eight button tables into one list, from which the kinds are registered and the flat
 * row list is built, and adds a title item that asks for the next screen when its timer fires.
 */
#include "app/buttons.h"

#include <array>

#include "runtime/world.h"

namespace mc::app {

namespace {

class TitleScreenTimer : public Item {
public:
    void onCreate() override { setTimer(0, 200); }
    void onTimer(int n) override {
        if (n == 0) world().requestNext();
    }
};

// A new table needs an entry and a larger size here. A size of 9 with eight entries compiles, but
// leaves a null pointer that both loops would dereference.
std::array<const std::vector<ButtonRow>*, 8> buttonTables() {
    return {&mainMenuButtons(),  &homeBackPagingButtons(),      &englishMenuButtons(),   &rhymesMenuButtons(),
            &mathsMenuButtons(), &mathsWorksheetsMenuButtons(), &awarenessMenuButtons(), &scienceMenuButtons()};
}
}  // namespace

void registerAppKinds(KindRegistry& reg) {
    for (const auto* table : buttonTables()) registerButtons(reg, *table);
    reg.add({"obj_title_next_room", [] { return std::make_unique<TitleScreenTimer>(); }});
}

std::vector<const ButtonRow*> allButtons() {
    std::vector<const ButtonRow*> out;
    for (const auto* table : buttonTables())
        for (const auto& r : *table) out.push_back(&r);
    return out;
}

}  // namespace mc::app
