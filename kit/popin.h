// Pop-in families: items that are created at scale 0 and grow in one at a
// time, in creation order, each up to the screen's rest scale.
//
// A family is a sequencer kind (obj_buttons or obj_adition_animation) and
// every kind whose KindDef::parent is that kind. A child kind derives from
// PopInSequencer, passes its family's form, and starts its own created and
// step handlers with PopInSequencer::onCreate() and PopInSequencer::onStep():
//
//     class Clicker : public PopInSequencer {
//     public:
//         explicit Clicker(const Row& row) : PopInSequencer(*row.form) {}
//         void onCreate() override { PopInSequencer::onCreate(); speech_.reset(); }
//         void onStep() override {
//             PopInSequencer::onStep();  // s set, this frame's growth done
//             if (speech_.due(*this)) world().play("snd_click", 1);
//         }
//     private:
//         PopInSpeech speech_{0.5};
//     };
//
// and registers its rows with addPopInMembers<Clicker>(reg, rows), each row
// naming its kind and its form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/room_table.h"
#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::kit {

using namespace mc::rt;

// One sequencer kind: the family it heads, its growth a frame and its rest
// scale by screen (1 where the table has no row).
struct PopInForm {
    const char* kind;
    double growth;
    const RoomTable<double>& (*restScales)();

    double restScale(std::string_view screen) const;
};

namespace popin {
// obj_buttons: 0.015 a frame, to the TileScaleTable value of the screen.
extern const PopInForm Buttons;
// obj_adition_animation: 0.05 a frame, to 1 (0.8 on rm_num_spellings_13).
extern const PopInForm Addition;
const std::vector<const PopInForm*>& forms();
}  // namespace popin

// The rest scale of the obj_buttons family on the number spelling screens.
const RoomTable<double>& tileScaleTable();
// rm_num_spellings_ followed by n with at least two digits.
std::string numberSpellingScreen(int n);

class PopInSequencer : public Item {
public:
    explicit PopInSequencer(const PopInForm& form) : form_(form) {}

    // The creation step: growth by form, run on, cursor 0, both scales 0.
    void onCreate() override;
    // The frame step: s for the current screen, then one growth step while
    // the run is on.
    void onStep() override;
    void fields(JsonObject& out) const override;

    const PopInForm& form() const { return form_; }
    // The rest scale the last frame step set (1 before the first).
    double restScale() const { return s.value_or(1.0); }
    // True once this member's own cursor has passed it at its rest scale:
    // the family no longer grows it, so it may change its own scales.
    bool shown() const { return shown_; }

    double growth = 0;        // added to both scales a frame while growing
    int run = 1;              // 1 while the member follows the reveal
    int v = 0;                // the cursor: the family place it looks at
    std::optional<double> s;  // rest scale, set at every frame step

private:
    void grow();

    const PopInForm& form_;
    bool shown_ = false;
};

// The speech of a speaking child: once per visit, in the first frame step
// whose growth takes the x scale above the threshold.
struct PopInSpeech {
    double threshold;
    int sound_played = 0;

    void reset() { sound_played = 0; }
    // True in the one step that should speak; marks the speech as done.
    bool due(const Item& item) {
        if (sound_played || !(item.xscale > threshold)) return false;
        sound_played = 1;
        return true;
    }
};

// Binds each row's kind to Type as a child of the row's form; a row has
// `kind` and `form` (a const PopInForm*).
template <class Type, class Row>
void addPopInMembers(KindRegistry& reg, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        KindDef def;
        def.name = row.kind;
        def.parent = row.form->kind;
        def.make = [&row] { return std::make_unique<Type>(row); };
        reg.add(std::move(def));
    }
}

// The two sequencer kinds themselves, which pop in and do nothing else.
void registerPopInSequencers(KindRegistry& reg);

}  // namespace mc::kit
