// The floating balloons of the sequence sheets. One behaviour: every balloon
// floats by BobMotion and, released, runs its type's steps in order; number
// balloons also draw their number over their picture. The types differ only
// by those steps, and the 247 members by their letter or number.
#pragma once

#include <string>
#include <vector>

#include "kit/bob.h"
#include "runtime/item.h"
#include "runtime/kinds.h"

namespace mc::rt {
struct FontDef;
}  // namespace mc::rt

namespace mc::sequence {

using namespace mc::kit;

enum class BalloonStep {
    Blast,   // snd_blast at priority 0
    SayOwn,  // the member's letter or number at priority 0
    No,      // snd_no at priority 10
    RemoveSelf,
    RemoveQuestion,  // every question-mark card of the type's sheet
};

struct BalloonType {
    const char* name;
    std::vector<BalloonStep> release;  // in order
    const char* question;              // the question-mark kind it removes, or ""
};

// The letter form says its letter before the question mark goes; the number
// form says its number after, once the answer card stands in the gap.
extern const BalloonType AnswerBalloonLetter;
extern const BalloonType AnswerBalloonNumber;
extern const BalloonType DecoyBalloon;
extern const BalloonType WrongBalloon;

inline constexpr const char* kSmallNumberFont = "fnt_balloon_numbers";     // 1 to 9
inline constexpr const char* kLargeNumberFont = "fnt_balloon_numbers_02";  // 10 to 100

struct BalloonRow {
    std::string kind;
    const BalloonType* type;
    std::string sound;  // SayOwn's sound
    std::string label;  // drawn in white over the picture; "" draws none
    std::string font;
    double amplitude;  // of the float, in pixels
};

class SequenceBalloon : public Item {
public:
    explicit SequenceBalloon(const BalloonRow& row) : row_(row), bob_{row.amplitude} {}
    void onStep() override;
    void onRelease() override;
    void onDraw() override;

private:
    const BalloonRow& row_;
    BobMotion bob_;
    const FontDef* font_ = nullptr;
    bool fontLooked_ = false;
};

// Kind names by rule: two digits below 10 for the number balloons.
std::string letterBalloonKind(char letter);  // obj_alpha_seq_balloon_c
std::string wrongBalloonKind(char letter);   // obj_alpha_seq_balloon_c_wrong
std::string numberBalloonKind(int n);        // obj_work_balloon_07
std::string decoyBalloonKind(int n);         // obj_work_balloon_07_dummy

// The families by rule: letter answers a to z, number answers 1 to 100
// (obj_work_balloon_01 to _100), their decoys, and the wrong letters.
const std::vector<BalloonRow>& letterAnswerBalloons();
const std::vector<BalloonRow>& numberAnswerBalloons();
const std::vector<BalloonRow>& decoyBalloons();
const std::vector<BalloonRow>& wrongBalloons();

void registerBalloons(KindRegistry& reg);

}  // namespace mc::sequence
