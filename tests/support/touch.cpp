/*
 * Checks the layout of a running screen: items that answer a touch must be large enough, and the
 * items a caller selects must lie on the screen and clear of each other. A table of types decides
 * what answers a touch, and a table of allowances excuses known exceptions; the fault finder
 * consults both. The callers either report the faults of one moment or gather them over many
 * frames while things float. A separate routine opens a screen and runs it until its items stop
 * changing.
 */
#include "tests/support/touch.h"

#include <algorithm>
#include <set>

#include "ads/ads.h"
#include "app/buttons.h"
#include "kit/advance.h"
#include "kit/drag.h"
#include "kit/popin.h"
#include "kit/puzzle.h"
#include "kit/random_advance.h"
#include "kit/shadow.h"
#include "kit/talking.h"
#include "lessons/english/english.h"
#include "lessons/spelling/tiles.h"
#include "lessons/topics/numbers.h"
#include "lessons/topics/rhymes.h"
#include "pad/pad.h"
#include "worksheets/matching/matching.h"
#include "worksheets/quiz/cards.h"
#include "worksheets/quiz/counting.h"
#include "worksheets/quiz/living.h"
#include "worksheets/quiz/questions.h"
#include "worksheets/sequence/balloons.h"

namespace mc::test {

using namespace mc::ads;
using namespace mc::app;
using namespace mc::english;
using namespace mc::kit;
using namespace mc::spelling;
using namespace mc::topics;
using namespace mc::pad;
using namespace mc::matching;
using namespace mc::quiz;
using namespace mc::sequence;

namespace {

// True for T and for types derived from it, so in the rule table a derived type that needs its own
// answer must stand before its base.
template <class T>
bool is(const Item& it) {
    return dynamic_cast<const T*>(&it) != nullptr;
}
// typeid on a reference gives the item's real type. Item needs this exact match: with is<Item> its
// row would match every item, and a type without a rule would never be reported.
template <class T>
bool exactly(const Item& it) {
    return typeid(it) == typeid(T);
}
bool yes(const Item&) { return true; }
bool no(const Item&) { return false; }
// The static_cast is valid only because answersTouch() calls this after is<TalkingItem> has
// matched the same item.
bool talkingAnswers(const Item& it) { return static_cast<const TalkingItem&>(it).params().pointer(); }

// Which behaviour types answer a touch, the first row that matches.
struct TypeRule {
    const char* type;
    bool (*matches)(const Item&);
    bool (*answers)(const Item&);
};

const std::vector<TypeRule>& typeRules() {
    static const std::vector<TypeRule> rules = {
        // A talking type takes input when it speaks again after a release.
        {"TalkingItem", is<TalkingItem>, talkingAnswers},
        {"NavigationButton", is<NavigationButton>, yes},
        {"LetterBubble", is<LetterBubble>, yes},
        {"WiggleWordCard", is<WiggleWordCard>, yes},
        {"PopInWiggleTile", is<PopInWiggleTile>, yes},
        {"DragToMatch", is<DragToMatch>, yes},
        {"SequenceBalloon", is<SequenceBalloon>, yes},
        {"QuizRightCard", is<QuizRightCard>, yes},
        {"QuizWrongCard", is<QuizWrongCard>, yes},
        {"CountButton", is<CountButton>, yes},
        {"SortTapTarget", is<SortTapTarget>, yes},
        // It reads the pointer wherever it is.
        {"DrawingPad", is<DrawingPad>, yes},
        {"DepthSprite", is<DepthSprite>, no},
        {"PopInSequencer", is<PopInSequencer>, no},
        {"ShadowSlot", is<ShadowSlot>, no},
        {"ShapeShadowSlot", is<ShapeShadowSlot>, no},
        {"FilledPiece", is<FilledPiece>, no},
        {"WorksheetAdvanceTimer", is<WorksheetAdvanceTimer>, no},
        {"RandomPuzzleAdvance", is<RandomPuzzleAdvance>, no},
        {"SequenceController", is<SequenceController>, no},
        {"QuestionMarkCard", is<QuestionMarkCard>, no},
        {"SequenceLetterCard", is<SequenceLetterCard>, no},
        {"NumberScreenController", is<NumberScreenController>, no},
        {"CountMark", is<CountMark>, no},
        {"TouchPrompt", is<TouchPrompt>, no},
        {"QuizController", is<QuizController>, no},
        {"RhymeSongPlayer", is<RhymeSongPlayer>, no},
        {"SettingsInitializer", is<SettingsInitializer>, no},
        {"AdsController", is<AdsController>, no},
        {"AdTrigger", is<AdTrigger>, no},
        // A picture and nothing else.
        {"Item", exactly<Item>, no},
        // The title's timer, a type app/ keeps to itself.
        {"TitleScreenTimer", [](const Item& it) { return it.kindName() == "obj_title_next_room"; }, no},
    };
    return rules;
}

// An empty pattern matches any name, and a trailing '*' matches by prefix: "rm_num_spellings_*"
// compares the first 17 characters, and a shorter name fails. A '*' alone compares nothing and so
// matches everything. Elsewhere in a pattern a '*' is an ordinary character.
bool matches(const char* pattern, const std::string& name) {
    const std::string p = pattern;
    if (p.empty()) return true;
    if (p.back() == '*') return name.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0;
    return name == p;
}

// The casts cut off the fraction, so a width of 159.6 is printed as 159.
std::string sizeText(const Box& b) {
    return std::to_string(static_cast<int>(b.right - b.left)) + " x " +
           std::to_string(static_cast<int>(b.bottom - b.top));
}

}  // namespace

bool answersTouch(const Item& it) {
    if (it.box().empty()) return false;  // never hit
    for (const auto& r : typeRules())
        if (r.matches(it)) return r.answers(it);
    // A type without a rule fails the test, so a new behaviour type has to be given a row;
    // answering true keeps its size checked meanwhile.
    ADD_FAILURE() << it.kindName() << ": no rule says whether its type answers a touch (tests/support/touch.cpp)";
    return true;
}

const std::vector<TouchAllowance>& touchAllowances() {
    using W = TouchAllowance::What;
    // The first row's empty screen pattern covers every screen. The last column is the reason for
    // the reader and plays no part in matching.
    static const std::vector<TouchAllowance> rows = {
        {W::Overlap, "", "obj_notepad", "*", "the pad is the whole screen; its home button stands in front of it"},
        {W::Small, "rm_num_spellings_*", "obj_num_spelling_*", "",
         "each number spelling screen fixes its tiles' rest scale (0.5 to 1) so that the longest words fit"},
    };
    return rows;
}

bool allowed(TouchAllowance::What what, const std::string& screen, const std::string& kind, const std::string& other) {
    for (const auto& a : touchAllowances()) {
        if (a.what != what || !matches(a.screen, screen)) continue;
        if (what != TouchAllowance::What::Overlap) {
            if (matches(a.kind, kind)) return true;
            continue;
        }
        // The pair is tried both ways round, because which item is `kind` depends only on their
        // order in the world: the pad is excused whether it comes before or after its button.
        if ((matches(a.kind, kind) && matches(a.other, other)) || (matches(a.kind, other) && matches(a.other, kind)))
            return true;
    }
    return false;
}

bool drawnWithABox(const Item& it) { return it.visible && !it.box().empty(); }

std::ostream& operator<<(std::ostream& out, const TouchFault& f) {
    return out << f.screen << ": " << f.kind << " " << f.what;
}

// Size is judged only for items that answer a touch, the other two checks for everything `which`
// selects. An item may touch the screen's edge exactly. Each pair is compared once, and an overlap
// is reported under the item that comes first in the world.
std::vector<TouchFault> layoutFaults(const World& w, const std::string& screen, Which which) {
    using W = TouchAllowance::What;
    std::vector<const Item*> items;
    for (const auto& it : w.items())
        if (it->alive() && which(*it)) items.push_back(it.get());
    std::vector<TouchFault> out;
    for (size_t i = 0; i < items.size(); ++i) {
        const Box b = items[i]->box();
        const std::string& k = items[i]->kindName();
        // The size is compared first, so answersTouch(), which can itself fail the test, is asked
        // only about small items.
        if ((b.right - b.left < kFinger || b.bottom - b.top < kFinger) && answersTouch(*items[i]) &&
            !allowed(W::Small, screen, k))
            out.push_back({screen, k, "is smaller than 160 x 160: " + sizeText(b)});
        if ((b.left < 0 || b.top < 0 || b.right > World::kWidth || b.bottom > World::kHeight) &&
            !allowed(W::OffScreen, screen, k))
            out.push_back({screen, k, "is partly off the screen"});
        for (size_t j = i + 1; j < items.size(); ++j) {
            const std::string& other = items[j]->kindName();
            if (b.overlaps(items[j]->box()) && !allowed(W::Overlap, screen, k, other))
                out.push_back({screen, k, "overlaps " + other});
        }
    }
    return out;
}

// The returned items are chosen by answersTouch(), not by `which`, so the two sets can differ. The
// pointers refer to items the world owns and must not be used after it drops them.
std::vector<const Item*> expectTouchLayout(const World& w, const std::string& screen, Which which) {
    for (const auto& f : layoutFaults(w, screen, which)) ADD_FAILURE() << f;
    std::vector<const Item*> items;
    for (const auto& it : w.items())
        if (it->alive() && answersTouch(*it)) items.push_back(it.get());
    return items;
}

std::set<TouchFault> layoutFaultsThroughAFloat(Harness& h, const std::string& screen, Which which,
                                               const std::function<void(const World&)>& look) {
    // A float takes 2.5 s (BobMotion): 32 looks 5 frames apart see it whole,
    // each top and bottom within a tenth of a pixel.
    constexpr int kLooks = 32, kApart = 5;
    // A set, so a fault seen in several looks is reported once; a size fault whose printed size
    // changes still gives one entry for each size.
    std::set<TouchFault> out;
    for (int k = 0; k < kLooks && h.world().screenName() == screen; ++k) {
        // The first look is at the screen as it stands, so 32 looks advance 31 times 5, or 155
        // frames.
        if (k) {
            h.frames(kApart);
            h.clear();
        }
        // The frames just run may have left the screen, and another screen's items must not be
        // judged under this name.
        if (h.world().screenName() != screen) break;
        for (const auto& f : layoutFaults(h.world(), screen, which)) out.insert(f);
        if (look) look(h.world());
    }
    return out;
}

void expectLayoutThroughAFloat(Harness& h, const std::string& screen, Which which) {
    for (const auto& f : layoutFaultsThroughAFloat(h, screen, which)) ADD_FAILURE() << f;
}

namespace {

// What must stay the same for an item to count as settled. Position is left out, so an item that
// only moves does not hold up the wait.
struct Look {
    int64_t id;
    double xscale, yscale;
    bool visible;
    bool waiting;  // a timer is running
    bool operator==(const Look&) const = default;
};

// Dead items are skipped and the lists are compared whole, so an item appearing or dying also
// counts as a change.
std::vector<Look> looks(const World& w) {
    std::vector<Look> out;
    for (const auto& it : w.items())
        if (it->alive())
            out.push_back({it->id(), it->xscale, it->yscale, it->visible,
                           it->timer(0) > 0 || it->timer(1) > 0 || it->timer(2) > 0});
    return out;
}

}  // namespace

// Runs the screen until 60 frames in a row bring no change and no running timer, or until
// kSettleLimit, and returns how many frames it ran. A screen that is still from the start takes
// 61, if the limit allows. `movedOn` may be null.
int openSettled(Harness& h, const std::string& screen, bool* movedOn) {
    constexpr int kCalm = 60;
    if (movedOn) *movedOn = false;
    h.run("goto " + screen + "\nframes 1");
    auto before = looks(h.world());
    int frames = 1, calm = 0;
    while (frames < kSettleLimit && calm < kCalm) {
        h.frames(1);
        h.clear();
        ++frames;
        if (h.world().screenName() != screen) {
            if (movedOn) *movedOn = true;
            // The screen left by itself, so it is opened again and stopped one frame earlier: if
            // frame 200 took it away, 199 are run and 199 is returned.
            h.run("goto " + screen + "\nframes " + std::to_string(frames - 1));
            h.clear();
            return frames - 1;
        }
        auto now = looks(h.world());
        const bool waiting = std::any_of(now.begin(), now.end(), [](const Look& l) { return l.waiting; });
        // One changed frame or running timer starts the count again; a timer counts because it may
        // still change the screen when it ends.
        calm = now == before && !waiting ? calm + 1 : 0;
        before = std::move(now);
    }
    return frames;
}

}  // namespace mc::test
