// The number spelling screens as a child reads them: the numeral on the
// number's card, and its words spelled on one line that fits the screen, the
// letters of a word side by side and the words apart, alike on every screen.
#include "lessons/spelling/spelling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/builder.h"
#include "content/content.h"
#include "kit/popin.h"
#include "tests/support/harness.h"

namespace mc::test {
namespace {

bool isLetterTile(const std::string& kind) {
    static const std::string prefix = "obj_num_spelling_";
    return kind.size() == prefix.size() + 1 && kind.rfind(prefix, 0) == 0;
}

std::string digitOf(const std::string& kind) {
    static const std::string prefix = "obj_num_spelling_digit_";
    return kind.rfind(prefix, 0) == 0 ? kind.substr(prefix.size()) : "";
}

std::string withoutGaps(const std::string& words) {
    std::string out;
    for (char c : words)
        if (c != ' ' && c != '-') out += c;
    return out;
}

bool inside(const rt::Box& in, const rt::Box& out) {
    return in.left >= out.left && in.right <= out.right && in.top >= out.top && in.bottom <= out.bottom;
}

TEST(NumberSpellings, TheNumeralAndItsWordsOnOneLineThatFitsAlikeOnEveryScreen) {
    const double width = rt::World::kWidth, height = rt::World::kHeight;
    std::set<double> lineYs, wordGaps;  // the gap as a share of a letter's width
    for (int n = 1; n <= 100; ++n) {
        const std::string screen = kit::numberSpellingScreen(n);
        SCOPED_TRACE(screen);
        Harness h(content::app());
        h.run("goto " + screen + "\nframes 700");
        const double s = kit::popin::Buttons.restScale(screen);
        std::vector<const rt::Item*> letters, digits, others;
        for (const auto& it : h.world().items()) {
            if (!it->alive() || it->box().empty()) continue;
            const std::string& k = it->kindName();
            (isLetterTile(k) ? letters : !digitOf(k).empty() ? digits : others).push_back(it.get());
        }
        auto byX = [](const rt::Item* a, const rt::Item* b) { return a->x < b->x; };
        std::sort(letters.begin(), letters.end(), byX);
        std::sort(digits.begin(), digits.end(), byX);

        // The numeral, on the card that says the number when tapped.
        std::string numeral;
        const rt::Item* card = h.world().first(spelling::numberSpeakers().front().kind);
        ASSERT_NE(card, nullptr);
        for (const rt::Item* d : digits) {
            numeral += digitOf(d->kindName());
            EXPECT_TRUE(inside(d->box(), card->box())) << "a digit off its card";
            EXPECT_LT(d->depth, card->depth) << "drawn in front of its card";
        }
        EXPECT_EQ(numeral, std::to_string(n));

        // The words in reading order, all grown to the screen's rest scale.
        std::string spelled;
        for (const rt::Item* l : letters) {
            spelled += l->kindName().back();
            EXPECT_EQ(l->xscale, s) << l->kindName();
            EXPECT_EQ(l->y, letters.front()->y) << "one line";
        }
        const std::string words = content::numberWords(n);
        EXPECT_EQ(spelled, withoutGaps(words));
        ASSERT_FALSE(letters.empty());
        lineYs.insert(letters.front()->y);

        // Letters of a word stand side by side; a word's last letter and the next word's
        // first stand a gap apart, the same gap on every screen.
        size_t at = 0;
        for (size_t i = 0; i < words.size() && at + 1 < letters.size(); ++i) {
            if (words[i] == ' ' || words[i] == '-') continue;
            const bool wordEnds = i + 1 < words.size() && (words[i + 1] == ' ' || words[i + 1] == '-');
            const rt::Box a = letters[at]->box(), b = letters[at + 1]->box();
            const double tile = a.right - a.left;
            if (wordEnds)
                wordGaps.insert(std::round((b.left - a.right) / tile * 1000) / 1000);
            else
                EXPECT_TRUE(b.left > a.right && b.left < a.right + 4)
                    << "inside a word, a hair apart: " << letters[at]->kindName();
            ++at;
        }

        // Centred, well inside the screen and clear of everything else.
        const rt::Box first = letters.front()->box(), last = letters.back()->box();
        EXPECT_NEAR(first.left, width - last.right, 1e-6);
        EXPECT_GE(first.left, 200) << "fits with room to spare";
        for (const rt::Item* it : letters) {
            EXPECT_TRUE(inside(it->box(), {0, 0, width, height}));
            for (const rt::Item* o : others) EXPECT_FALSE(it->box().overlaps(o->box())) << o->kindName();
            for (const rt::Item* d : digits) EXPECT_FALSE(it->box().overlaps(d->box()));
        }
    }
    EXPECT_EQ(lineYs.size(), 1u) << "the words stand on one line on every screen";
    ASSERT_EQ(wordGaps.size(), 1u) << "one gap between words on every screen";
    EXPECT_GE(*wordGaps.begin(), 0.75) << "words clearly apart";
}

}  // namespace
}  // namespace mc::test
