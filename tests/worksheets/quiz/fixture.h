// The quiz kinds, with their sprites and sounds, on test screens of our own
// order, and the steps the quiz tests share.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/buttons.h"
#include "content/content.h"
#include "kit/random_advance.h"
#include "tests/support/sequence.h"
#include "worksheets/quiz/quiz.h"

namespace mc::test {

using namespace mc::app;
using namespace mc::content;
using namespace mc::quiz;
using namespace mc::kit;

inline std::unique_ptr<Content> quizFixture(std::vector<ScreenDef> screens) {
    auto c = std::make_unique<Content>();
    registerAppKinds(c->kinds);
    registerRandomAdvances(c->kinds);
    registerQuizKinds(c->kinds);
    c->kinds.link();
    for (content::Section s : {content::titleAndMenus(), content::quizWorksheets()}) {
        for (auto& sprite : s.sprites) c->sprites.add(std::move(sprite));
        for (auto& sound : s.sounds) c->sounds.add(std::move(sound));
    }
    c->screens = std::move(screens);
    return c;
}

// Runs frames until the screen frame is sf (the command after it lands on sf + 1).
inline void toScreenFrame(Harness& h, int sf) {
    ASSERT_LE(h.world().screenFrame(), sf);
    if (sf > h.world().screenFrame()) h.frames(static_cast<int>(sf - h.world().screenFrame()));
}

// Runs the commands `times` times; each time exactly one sound must start,
// at priority 1 and not looping: the entry of `list` that the generator as
// it stands picks. Returns the asset numbers heard.
inline std::set<int> praiseDraws(Harness& h, const std::string& commands, std::span<const int> list, int times) {
    std::set<int> heard;
    for (int i = 0; i < times; ++i) {
        Random copy = h.world().random();
        const int want = list[static_cast<size_t>(copy.range(0, static_cast<int64_t>(list.size()) - 1))];
        h.clear();
        h.run(commands);
        const auto plays = h.grep({"\"ev\":\"play\""});
        EXPECT_EQ(plays.size(), 1u);
        if (plays.size() != 1) break;
        EXPECT_EQ(traceValue(plays[0], "asset"), std::to_string(want));
        EXPECT_EQ(traceValue(plays[0], "prio"), "1");
        EXPECT_EQ(traceValue(plays[0], "loop"), "false");
        heard.insert(want);
    }
    return heard;
}

}  // namespace mc::test
