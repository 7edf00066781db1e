// The quiz kinds, with their sprites and sounds, on test screens of our own
// order; and reading the trace of a quiz.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/buttons.h"
#include "content/content.h"
#include "tests/support/sequence.h"
#include "worksheets/quiz/quiz.h"
#include "worksheets/sequence/random_advance.h"

namespace mc::test {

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

// The created items of a kind prefix, in creation order, as "kind x".
inline std::vector<std::string> created(const Harness& h, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : h.grep({"\"ev\":\"create\"", "\"kind\":\"" + prefix}))
        out.push_back(traceValue(l, "kind") + " " + traceValue(l, "x"));
    return out;
}

// Runs frames until the screen frame is sf (the command after it lands on sf + 1).
inline void toScreenFrame(Harness& h, int sf) {
    ASSERT_LE(h.world().screenFrame(), sf);
    if (sf > h.world().screenFrame()) h.frames(static_cast<int>(sf - h.world().screenFrame()));
}

}  // namespace mc::test
