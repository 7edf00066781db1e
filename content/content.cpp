/*
 * Joins the sections into one Content and notes where they disagree. build() registers the kinds,
 * links them, then runs each section's maker in turn and merges the result: screens and links are
 * appended, while sprites, sounds and fonts go into tables keyed by name. app() keeps one such
 * build for the whole run, and conflicts() reports names that were given twice with different
 * rows. The conflict list is shared by all builds and describes the latest one.
 */
#include "content/content.h"

#include "ads/ads.h"
#include "app/buttons.h"
#include "lessons/english/english.h"
#include "lessons/spelling/spelling.h"
#include "lessons/topics/awareness_science.h"
#include "lessons/topics/maths_rhymes.h"
#include "pad/pad.h"
#include "worksheets/matching/matching.h"
#include "worksheets/number_shadow/number_shadow.h"
#include "worksheets/quiz/quiz.h"
#include "worksheets/sequence/sequence.h"

namespace mc::content {

using namespace mc::ads;
using namespace mc::app;
using namespace mc::english;
using namespace mc::spelling;
using namespace mc::topics;
using namespace mc::pad;
using namespace mc::matching;
using namespace mc::number_shadow;
using namespace mc::quiz;
using namespace mc::sequence;

namespace {

std::vector<std::string>& conflictList() {
    static std::vector<std::string> list;
    return list;
}

// The name is left out because the rows compared were found under the same name.
bool same(const SpriteDef& a, const SpriteDef& b) {
    return a.width == b.width && a.height == b.height && a.xorigin == b.xorigin && a.yorigin == b.yorigin &&
           a.subimages == b.subimages && a.label == b.label;
}
bool same(const SoundDef& a, const SoundDef& b) { return a.words == b.words && a.kind == b.kind && a.asset == b.asset; }
bool same(const FontDef& a, const FontDef& b) { return a.family == b.family && a.size == b.size; }

// Sections share rows by name (a number's sound, a button's sprite); the
// same row twice is fine, two different rows under one name are not.
template <class TableT, class Row>
void addRow(TableT& table, Row row, const char* what) {
    // The lookup must come before add(), after which the earlier row could no longer be compared.
    if (const Row* had = table.find(row.name); had && !same(*had, row))
        conflictList().push_back(std::string(what) + " " + row.name);
    table.add(std::move(row));
}

void add(Content& c, Section s) {
    for (auto& screen : s.screens) c.screens.push_back(std::move(screen));
    for (auto& sprite : s.sprites) addRow(c.sprites, std::move(sprite), "sprite");
    for (auto& sound : s.sounds) addRow(c.sounds, std::move(sound), "sound");
    for (auto& font : s.fonts) addRow(c.fonts, std::move(font), "font");
    for (auto& link : s.links) c.links.push_back(std::move(link));
}

}  // namespace

// This order decides the screen order, and with it which screen comes first.
const std::vector<SectionDef>& sections() {
    static const std::vector<SectionDef> all = {
        {"Title and menus", titleAndMenus},
        {"English", englishLessons},
        {"Maths and rhymes", mathsAndRhymeLessons},
        {"Awareness and science", awarenessScienceLessons},
        {"Spelling", spellingLessons},
        {"Matching worksheets", matchingWorksheets},
        {"Sequence worksheets", sequenceWorksheets},
        {"Quizzes and tap sheets", quizWorksheets},
        {"Number shadows", numberShadowWorksheets},
        {"Colouring", colouring},
    };
    return all;
}

Content build() {
    // The list outlives a build, so without this a second build would report the first one's
    // conflicts again.
    conflictList().clear();
    Content c;
    registerAppKinds(c.kinds);
    registerEnglishKinds(c.kinds);
    registerMathsRhymeKinds(c.kinds);
    registerAwarenessScienceKinds(c.kinds);
    registerSpellingKinds(c.kinds);
    registerMatchingKinds(c.kinds);
    registerSequenceKinds(c.kinds);
    registerQuizKinds(c.kinds);
    registerNumberShadowKinds(c.kinds);
    registerPadKinds(c.kinds);
    registerAdsKinds(c.kinds);
    // Comes after all the register calls, so that kinds from every module are present when they
    // are linked.
    c.kinds.link();
    for (const std::string& name : c.kinds.duplicates())
        conflictList().push_back("kind " + name + " (registered twice)");
    c.globals.insert(c.globals.end(), kPadSettingNames.begin(), kPadSettingNames.end());
    // The screen order: the title first, the main menu right after it, then
    // each section's runs, every run together and in order.
    for (const auto& s : sections()) add(c, s.make());
    return c;
}

// The static is built on the first call, and later calls return the same object.
const Content& app() {
    static const Content c = build();
    return c;
}

const std::vector<std::string>& conflicts() {
    // Makes sure a build has happened; otherwise the list would be empty for want of a check.
    app();
    return conflictList();
}

}  // namespace mc::content
