// The spelling and pop-in tile lessons: the word spellings, the number
// spellings 1 to 100 and the add and subtract runs. Each screen places its
// pop-in family in the order it is revealed: the letters or the sum, then
// the speaker that says the word or number. Silent beats (items of the
// family's own kind, which pop in unseen and say nothing) keep each voice
// clear of the one before it.
#include <cmath>
#include <sstream>

#include "content/builder.h"
#include "lessons/spelling/spelling.h"

namespace mc::content {

namespace {

using namespace mc::spelling;

constexpr double kTile = 240;  // an add and subtract tile's box at scale 1
// A letter tile's box at scale 1: a letter wide, so that the letters of a
// word stand side by side and read as one word.
constexpr double kLetterW = 184, kLetterH = 240;
constexpr double kWordGap = 1;     // between the words of a number, as a share of a letter
constexpr double kLetterGap = 2;   // pixels: no two letters' boxes overlap, whatever the rounding
constexpr double kSpeakerY = 900;  // the pop-in speaker, under the tiles
// The number card at the top, the number's digits standing on it.
constexpr double kCardX = 960, kCardY = 240, kCardW = 560, kCardH = 300;
constexpr double kDigitW = 150, kDigitH = 240;
constexpr double kNumberLineY = 640;  // the number's words, under the card

std::string letterTile(char c) { return std::string("obj_num_spelling_") + c; }

// One line of letter tiles centred on the screen at rest scale s: the
// letters of a word side by side, the words a gap apart.
std::vector<Placement> letterLine(const std::vector<std::string>& words, double s, double y) {
    const double w = kLetterW * s, gap = kWordGap * w;
    double width = -gap;
    for (const auto& word : words) width += (w + kLetterGap) * static_cast<double>(word.size()) - kLetterGap + gap;
    double x = (World::kWidth - width) / 2 + w / 2;
    std::vector<Placement> out;
    for (const auto& word : words) {
        for (char c : word) {
            out.push_back({letterTile(c), x, y});
            x += w + kLetterGap;
        }
        x += gap - kLetterGap;
    }
    return out;
}

// The numeral's digits, side by side and centred on the number card.
std::vector<Placement> numeral(int n) {
    const std::string d = std::to_string(n);
    std::vector<Placement> out;
    for (size_t i = 0; i < d.size(); ++i)
        out.push_back({numeralDigits()[static_cast<size_t>(d[i] - '0')].kind,
                       kCardX + (static_cast<double>(i) - static_cast<double>(d.size() - 1) / 2) * kDigitW, kCardY});
    return out;
}

// The words of a spelling, without spaces or hyphens: "forty-two" -> forty, two.
std::vector<std::string> wordsOfSpelling(const std::string& spelling) {
    std::vector<std::string> out(1);
    for (char c : spelling) {
        if (c == ' ' || c == '-') {
            if (!out.back().empty()) out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

void sprites(Builder& b) {
    // A beat has no box: nothing to see or touch.
    for (const PopInForm* f : popin::forms()) b.sprite(f->kind, 0, 0, "");
    for (const auto& t : letterTiles()) {
        b.sprite(t.kind, kLetterW, kLetterH, t.kind.substr(t.kind.size() - 1));
        b.sound(t.sound);
    }
    // Without their pictures the speakers are cards that say what they do.
    for (const auto& s : popInSpeakers()) b.sprite(s.kind, kTile, kTile, "listen");
    // The number card says its number when tapped; its digits stand on it.
    for (const auto& s : numberSpeakers()) b.sprite(s.kind, kCardW, kCardH, "");
    for (size_t d = 0; d < numeralDigits().size(); ++d)
        b.sprite(numeralDigits()[d].kind, kDigitW, kDigitH, std::to_string(d));
}

void wordSpellings(Builder& b) {
    std::vector<ScreenDef> threes, fours;
    for (const auto& w : spellingWords()) {
        b.sprite(w.picture, 400, 400, w.word);
        b.sound(w.sound);
        // The picture says the word first; a beat lets it finish before
        // the first letter.
        ScreenDef s{w.screen, {{w.picture, 960, 260}, {popin::Buttons.kind, 960, 600}}};
        for (auto& p : letterLine({w.word}, 1, 600)) s.items.push_back(p);
        s.items.push_back({"obj_spelling_mask_sound", 960, kSpeakerY});
        (w.word.size() == 3 ? threes : fours).push_back(std::move(s));
    }
    b.run(std::move(threes), "obj_spellings_menu", kEnglishPaging);
    b.run(std::move(fours), "obj_spellings_menu", kEnglishPaging);
}

// The speaker says the number in frame 10 and a letter speaks in the 27th
// frame of its growth: beats go first until the first letter comes a second
// after the number (the longest, "seventy-seven", takes about that long).
int beatsBeforeLetters(const std::string& screen) {
    constexpr int kNumberSaid = 10, kLetterSaid = 27, kNumberHeard = 60;
    const int grows = static_cast<int>(std::ceil(popin::Buttons.restScale(screen) / popin::Buttons.growth - 1e-9));
    int beats = 1;
    while (beats * grows + kLetterSaid - kNumberSaid < kNumberHeard) ++beats;
    return beats;
}

void numberSpellings(Builder& b) {
    std::vector<ScreenDef> screens;
    for (int n = 1; n <= 100; ++n) {
        const std::string screen = numberSpellingScreen(n);
        b.sound(*numberSpellingSounds().find(screen));
        ScreenDef s{screen, {{numberSpeakers().front().kind, kCardX, kCardY}}};
        for (auto& p : numeral(n)) s.items.push_back(p);
        for (int k = beatsBeforeLetters(screen); k > 0; --k)
            s.items.push_back({popin::Buttons.kind, kCardX, kNumberLineY});
        for (auto& p : letterLine(wordsOfSpelling(numberWords(n)), popin::Buttons.restScale(screen), kNumberLineY))
            s.items.push_back(p);
        s.items.push_back({"obj_num_spelling_mask_sound", 960, kSpeakerY});
        screens.push_back(std::move(s));
    }
    b.run(std::move(screens), "obj_numbers_menu_button");
}

// The sign tiles, by the sign each shows.
const std::vector<std::pair<std::string, std::string>>& signTiles() {
    static const std::vector<std::pair<std::string, std::string>> signs = {{"+", "obj_add_sub_plus"},
                                                                           {"-", "obj_add_sub_minus"},
                                                                           {"=", "obj_add_sub_equel"},
                                                                           {">", "obj_add_sub_grater_than"},
                                                                           {"<", "obj_add_sub_less_than"}};
    return signs;
}

std::string tileLabel(const std::string& kind) {
    for (const auto& [sign, k] : signTiles())
        if (k == kind) return sign;
    return kind.substr(std::string("obj_add_sub_").size());
}

// A sum as it is read, "3 + 4 = 7", as its tiles.
std::vector<std::string> sumTiles(const std::string& sum) {
    std::vector<std::string> out;
    std::istringstream in(sum);
    for (std::string t; in >> t;) {
        std::string kind = "obj_add_sub_" + t;
        for (const auto& [sign, k] : signTiles())
            if (sign == t) kind = k;
        out.push_back(kind);
    }
    return out;
}

// A tile pops in every 20 frames, a third of a second: too short for most
// words. A beat after each tile doubles the gap, two after a sign of more
// than one word ("is equal to", "greater than").
int beatsAfter(const Builder& b, const std::string& tile) {
    for (const auto& t : addSubTiles())
        if (t.kind == tile) return b.wordsFor(t.sound).find(' ') == std::string::npos ? 1 : 2;
    return 1;
}

void addAndSubtract(Builder& b) {
    b.words("snd_grater_than", "greater than");
    b.words("snd_les_than", "less than");
    for (const auto& t : addSubTiles()) {
        b.sprite(t.kind, kTile, kTile, tileLabel(t.kind));
        b.sound(t.sound);
    }
    struct Run {
        const char* prefix;
        std::vector<const char*> sums;
    };
    const std::vector<Run> runs = {
        {"rm_addition_",
         {"1 + 1 = 2", "1 + 2 = 3", "2 + 2 = 4", "3 + 2 = 5", "2 + 4 = 6", "4 + 3 = 7", "5 + 3 = 8", "4 + 5 = 9",
          "6 + 4 = 10", "5 + 5 = 10"}},
        {"rm_less_grater_",
         {"2 < 5", "7 > 3", "1 < 4", "9 > 6", "3 < 8", "10 > 7", "0 < 2", "8 > 5", "4 < 6", "6 > 1"}},
        {"rm_subtraction_",
         {"2 - 1 = 1", "3 - 1 = 2", "4 - 2 = 2", "5 - 2 = 3", "6 - 3 = 3", "7 - 4 = 3", "8 - 3 = 5", "9 - 5 = 4",
          "10 - 4 = 6", "5 - 5 = 0"}},
    };
    constexpr double pitch = 280;
    for (const Run& r : runs) {
        std::vector<ScreenDef> screens;
        for (size_t i = 0; i < r.sums.size(); ++i) {
            const auto kinds = sumTiles(r.sums[i]);
            const double left = (World::kWidth - pitch * static_cast<double>(kinds.size() - 1)) / 2;
            ScreenDef s{r.prefix + twoDigits(i + 1), {}};
            for (size_t k = 0; k < kinds.size(); ++k) {
                const double x = left + pitch * static_cast<double>(k);
                s.items.push_back({kinds[k], x, World::kHeight / 2});
                if (k + 1 < kinds.size())
                    for (int n = beatsAfter(b, kinds[k]); n > 0; --n)
                        s.items.push_back({popin::Addition.kind, x, World::kHeight / 2});
            }
            screens.push_back(std::move(s));
        }
        b.run(std::move(screens), "obj_add_sub_home_button");
    }
}

}  // namespace

Section spellingLessons() {
    Builder b;
    sprites(b);
    wordSpellings(b);
    numberSpellings(b);
    addAndSubtract(b);
    return std::move(b.section);
}

}  // namespace mc::content
