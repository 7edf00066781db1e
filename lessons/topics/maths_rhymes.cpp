/*
 * Builds the concept, shape, colour and story rows and registers them together with the number and
 * rhyme kinds. Kind and sound names are joined from short word lists, so changing a word renames
 * both. Each table is a function-local static that is built on its first call and then returned by
 * reference, which lets one table be built from another whatever is called first: the concept
 * tables read the pairs, and the flat card list reads the stories.
 */
#include "lessons/topics/maths_rhymes.h"

#include "lessons/topics/numbers.h"
#include "lessons/topics/rhymes.h"

namespace mc::topics {

// clang-format off
const TalkingParams SelfAnnouncingPictureShape  {.type = "SelfAnnouncingPicture", .entry = 8, .replay = 10, .priority = 1,
                                                 .press = Stop::Nothing, .release = Stop::Own, .end = Stop::Own};
const TalkingParams SelfAnnouncingPictureColour {.type = "SelfAnnouncingPicture", .entry = 10, .replay = 10, .priority = 0,
                                                 .press = Stop::Nothing, .release = Stop::Own, .end = Stop::Own};
// clang-format on

namespace {

// Each row keeps the address of params, not a copy, so pass an object that outlives the table,
// never a temporary. With "obj_", "_audio_dummy" and "snd_", the word "big" gives the kind
// obj_big_audio_dummy and the sound snd_big.
std::vector<TalkingRow> byRule(const std::string& kindPrefix, const std::string& kindSuffix,
                               const std::string& soundPrefix, const std::vector<std::string>& words,
                               const TalkingParams& params) {
    std::vector<TalkingRow> rows;
    for (const auto& w : words) rows.push_back({kindPrefix + w + kindSuffix, soundPrefix + w, &params});
    return rows;
}

// Flattens the pairs to big, small, tall, short and so on. Tap areas and labels both take their
// words from here, so row i of one table matches row i of the other and names the same sound.
std::vector<std::string> conceptWords() {
    std::vector<std::string> out;
    for (const auto& [a, b] : conceptPairs()) out.insert(out.end(), {a, b});
    return out;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& conceptPairs() {
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {"big", "small"},      {"tall", "short"},  {"full", "empty"},
        {"same", "different"}, {"heavy", "light"}, {"more", "less"},
    };
    return pairs;
}

const std::vector<TalkingRow>& conceptTapAreas() {
    static const std::vector<TalkingRow> rows =
        byRule("obj_", "_audio_dummy", "snd_", conceptWords(), talking::TapSpeakPictureQuiet);
    return rows;
}

const std::vector<TalkingRow>& conceptLabels() {
    static const std::vector<TalkingRow> rows =
        byRule("obj_name_", "", "snd_", conceptWords(), talking::TalkingNameCardConcept);
    return rows;
}

const std::vector<TalkingRow>& shapes() {
    static const std::vector<TalkingRow> rows =
        byRule("obj_", "", "snd_",
               {"circle", "rectangle", "square", "triangle", "star", "heart", "arrow", "oval", "ellipse",
                "parallelogram", "rhombus", "crescent", "cross", "pentagon", "hexagon"},
               SelfAnnouncingPictureShape);
    return rows;
}

const std::vector<TalkingRow>& colours() {
    static const std::vector<TalkingRow> rows =
        byRule("obj_ga_", "", "snd_colors_",
               {"red", "orange", "yellow", "green", "blue", "purple", "pink", "brown", "grey", "black", "white"},
               SelfAnnouncingPictureColour);
    return rows;
}

const std::vector<Story>& stories() {
    static const std::vector<Story> all = [] {
        struct Plan {
            const char* name;
            bool padded;  // rm_TC_01 or rm_lion_and_mouse_1
            int pages;
        };
        const Plan plans[] = {
            {"TC", true, 5},
            {"hare_tortoise", true, 5},
            {"Ant_and_Grasshopper", false, 5},
            {"elephant_and_friends", false, 5},
            {"lion_and_mouse", false, 5},
        };
        std::vector<Story> out;
        for (const Plan& p : plans) {
            Story s{p.name, {}};
            for (int i = 1; i <= p.pages; ++i) {
                std::string n = std::to_string(i);
                // Only a single digit gets the zero: page 1 of a padded story becomes "01", while
                // a page 10 would stay "10".
                if (p.padded && n.size() < 2) n.insert(n.begin(), '0');
                // One tail serves the screen, the card and the sound, so the three names cannot
                // drift apart: page 1 of TC gives rm_TC_01, obj_TC_01 and snd_TC_01.
                const std::string tail = std::string(p.name) + "_" + n;
                s.pages.push_back({"rm_" + tail, {"obj_" + tail, "snd_" + tail, &talking::TalkingCard}});
            }
            out.push_back(std::move(s));
        }
        return out;
    }();
    return all;
}

// These are copies of the cards inside stories(), made once.
const std::vector<TalkingRow>& storyCards() {
    static const std::vector<TalkingRow> rows = [] {
        std::vector<TalkingRow> out;
        for (const Story& s : stories())
            for (const StoryPage& p : s.pages) out.push_back(p.card);
        return out;
    }();
    return rows;
}

void registerMathsRhymeKinds(KindRegistry& reg) {
    using namespace topics;
    registerNumberKinds(reg);
    for (const auto* table : {&conceptTapAreas(), &conceptLabels(), &shapes(), &colours()})
        registerTalking(reg, *table);
    registerTalking(reg, storyCards());
    registerRhymeKinds(reg);
}

}  // namespace mc::topics
