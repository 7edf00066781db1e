// The English lessons: their talking types beyond the shared ones, and the
// member tables of every lesson, which the screens are laid out from.
#pragma once

#include <string>
#include <vector>

#include "kit/bob.h"
#include "kit/talking.h"
#include "kit/wiggle.h"

namespace mc::english {

using namespace mc::kit;

// The talking types' rows, apart from the classes of the same names.
namespace params {
extern const TalkingParams WordPicture;
extern const TalkingParams LetterAnnouncerFirst;  // the letter a
extern const TalkingParams LetterAnnouncer;
extern const TalkingParams PhonicsLetterCard;
extern const TalkingParams PhonicsWordCard;
extern const TalkingParams InstantWordPicture;
extern const TalkingParams InstantWordPictureStopsAll;
extern const TalkingParams FloatingLetter;
extern const TalkingParams ArticleCardA;
extern const TalkingParams ArticleCardAn;
extern const TalkingParams ArticleCardThe;
extern const TalkingParams ArticleCardKeepsNoun;  // its noun plays on past the screen end
}  // namespace params

// A phonics word card narrates its letter, "for" and its word.
struct PhonicsWordRow {
    std::string kind;
    std::string letterSound;
    std::string wordSound;
};

class PhonicsWordCard : public TalkingItem {
public:
    static constexpr int kForDelay = 30;   // from the letter to "for"
    static constexpr int kWordDelay = 50;  // from "for" to the word
    explicit PhonicsWordCard(const PhonicsWordRow& row);
    void onTimer(int n) override;

private:
    const PhonicsWordRow& row_;
};

// An article card says its article at once on release and its noun later.
struct ArticleRow {
    std::string kind;
    std::string article;
    std::string noun;
    const TalkingParams* params;  // noun delay and end stop by article
};

class ArticleCard : public TalkingItem {
public:
    explicit ArticleCard(const ArticleRow& row) : TalkingItem(*row.params, row.noun), row_(row) {}
    void onRelease() override;

private:
    const ArticleRow& row_;
};

// A letter that a popped bubble leaves: fixed scale, floats, speaks.
class FloatingLetter : public TalkingItem {
public:
    static constexpr double kScale = 0.6;
    static constexpr BobMotion kBob{15};
    explicit FloatingLetter(const TalkingRow& row) : TalkingItem(row) {}
    void onCreate() override;
    void onStep() override;
};

struct BubbleRow {
    std::string kind;
    std::string letterKind;  // the FloatingLetter it leaves
};

class LetterBubble : public Item {
public:
    explicit LetterBubble(const BubbleRow& row) : row_(row) {}
    void onRelease() override;

private:
    const BubbleRow& row_;
};

// A sight-word card: released at rest, it says its word and wiggles twice.
struct WiggleWordRow {
    std::string kind;
    std::string sound;
};

class WiggleWordCard : public Item {
public:
    static constexpr double kSpeed = 0.007;
    static constexpr int kPriority = 1;
    explicit WiggleWordCard(const WiggleWordRow& row) : row_(row) {}
    void onRelease() override;
    void onStep() override;
    void fields(JsonObject& out) const override { motion_.fields(out); }
    const WiggleMotion& motion() const { return motion_; }

private:
    const WiggleWordRow& row_;
    WiggleMotion motion_ = WiggleMotion::countingForm(kSpeed);
};

// Member tables, one a lesson.
const std::vector<TalkingRow>& preWritingStrokes();
const std::vector<DepthRow>& preWritingLabels();
const std::vector<TalkingRow>& abcLetterCards();   // a to z
const std::vector<TalkingRow>& abcWordPictures();  // three a letter, a to z
const std::vector<TalkingRow>& actionWordPictures();
const std::vector<TalkingRow>& letterAnnouncers();      // a to z
const std::vector<TalkingRow>& phonicsLetterCards();    // a to z
const std::vector<PhonicsWordRow>& phonicsWordCards();  // three a letter, a to z
const std::vector<BubbleRow>& letterBubbles();          // a to z
const std::vector<TalkingRow>& floatingLetters();       // a to z
const std::vector<ArticleRow>& articleCards();          // a, then an, then the
const std::vector<TalkingRow>& oppositePictures();      // in pairs
const std::vector<TalkingRow>& oppositeWordCards();     // in the same order
const std::vector<TalkingRow>& rhymingPictures();       // in pairs
const std::vector<TalkingRow>& rhymingWordCards();      // in the same order
const std::vector<TalkingRow>& sightWordsTitle();
const std::vector<WiggleWordRow>& sightWordCards();

void registerEnglishKinds(KindRegistry& reg);

}  // namespace mc::english
