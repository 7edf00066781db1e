// The maths lessons (numbers, tracing, concepts, shapes and colours) and the
// rhyme and story pages.
#pragma once

#include <string>
#include <vector>

#include "kit/talking.h"
#include "runtime/kinds.h"

namespace mc::topics {

using namespace mc::kit;

// A picture that says its name by itself soon after its screen opens and
// again after each release on it; a release cuts its own sound first.
extern const TalkingParams SelfAnnouncingPictureShape;
extern const TalkingParams SelfAnnouncingPictureColour;

// The six pairs of opposite concepts, in the order of their menu.
const std::vector<std::pair<std::string, std::string>>& conceptPairs();
const std::vector<TalkingRow>& conceptTapAreas();  // big, small, tall, ... in pair order
const std::vector<TalkingRow>& conceptLabels();    // in the same order
const std::vector<TalkingRow>& shapes();
const std::vector<TalkingRow>& colours();

// A story page: its screen, and the card on it that tells that part.
struct StoryPage {
    std::string screen;
    TalkingRow card;
};
struct Story {
    std::string name;  // as the screens spell it: TC, hare_tortoise, ...
    std::vector<StoryPage> pages;
};
// Each page's card speaks its part 8 frames after the page opens and again
// after a release (a talking card); leaving the page cuts it.
const std::vector<Story>& stories();
const std::vector<TalkingRow>& storyCards();  // every page's card, story by story

void registerMathsRhymeKinds(KindRegistry& reg);

}  // namespace mc::topics
