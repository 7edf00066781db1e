// The English lesson screens: one table row a screen, laid out by a few
// helpers, and the sprites and sounds of every English kind.
#include <cctype>
#include <map>
#include <set>

#include "content/content.h"
#include "lessons/english/english.h"

namespace mc::content {

namespace {

using namespace mc::english;

constexpr const char* kNext = "obj_eng_next_button";
constexpr const char* kPrevious = "obj_eng_previous_button";
constexpr const char* kLetterNext = "obj_phonics_next_button";
constexpr const char* kLetterPrevious = "obj_phonics_previous_button";
constexpr double kMidY = World::kHeight / 2;

// What a sound says, and the word its placeholder card shows.
std::string wordsOf(const std::string& sound) {
    static const std::map<std::string, std::string> special = {
        {"snd_x_mass_tree", "x-mas tree"}, {"snd_un_healthy", "unhealthy"}, {"snd_Jellyfish", "jellyfish"},
        {"snd_sight_words", "sight words"},
    };
    if (auto it = special.find(sound); it != special.end()) return it->second;
    static const std::string letter = "snd_alphabet_";
    if (sound.rfind(letter, 0) == 0 && sound.size() == letter.size() + 1)
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(sound.back()))));
    std::string w = sound.rfind("snd_", 0) == 0 ? sound.substr(4) : sound;
    for (char& c : w) c = c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return w;
}

std::string cardLabel(const std::string& sound) {
    const std::string w = wordsOf(sound);
    // A letter card shows both forms.
    if (w.size() == 1 && std::isupper(static_cast<unsigned char>(w[0])))
        return w + " " + static_cast<char>(std::tolower(static_cast<unsigned char>(w[0])));
    return w;
}

// Builds the section: screens, and a sprite and a sound row for every kind.
class Builder {
public:
    Section section;

    void sprite(const std::string& kind, double w, double h, const std::string& label) {
        section.sprites.push_back(centred(kind, w, h, label));
    }
    void sound(const std::string& name, SoundKind kind = SoundKind::Speech) {
        if (seen_.insert(name).second) section.sounds.push_back({name, wordsOf(name), kind});
    }
    void talking(const TalkingRow& r, double w, double h) {
        sprite(r.kind, w, h, cardLabel(r.sound));
        sound(r.sound);
    }

    // A run of screens paged by next and previous buttons, each with its way home.
    void run(std::vector<ScreenDef> screens, const char* home, bool letterSteps = false) {
        const size_t n = screens.size();
        for (size_t i = 0; i < n; ++i) {
            auto& items = screens[i].items;
            items.push_back({home, kHomeX, kHomeY});
            if (i > 0) items.push_back({kPrevious, kPreviousX, kPreviousY});
            if (i + 1 < n) items.push_back({kNext, kNextX, kNextY});
            if (letterSteps) {
                // rm_phonics_<letter>_<n>: no step before a or after z.
                const char letter = screens[i].name[std::string("rm_phonics_").size()];
                if (letter > 'a') items.push_back({kLetterPrevious, kPreviousX, kMidY});
                if (letter < 'z') items.push_back({kLetterNext, kNextX, kMidY});
            }
            section.screens.push_back(std::move(screens[i]));
        }
    }

private:
    std::set<std::string> seen_;
};

std::string twoDigits(size_t n) {
    std::string s = std::to_string(n);
    if (s.size() < 2) s.insert(s.begin(), '0');
    return s;
}

// Items in rows of `cols` cells, centred in the band between the corners.
std::vector<Placement> rows(const std::vector<std::string>& kinds, size_t cols, double cellW, double cellH) {
    const size_t n = kinds.size();
    const size_t lines = (n + cols - 1) / cols;
    const double top = 200 + (700 - static_cast<double>(lines) * cellH) / 2 + cellH / 2;
    std::vector<Placement> out;
    for (size_t i = 0; i < n; ++i) {
        const size_t r = i / cols, c = i % cols;
        const size_t inRow = r + 1 == lines ? n - r * cols : cols;
        const double left = (World::kWidth - static_cast<double>(inRow) * cellW) / 2 + cellW / 2;
        out.push_back({kinds[i], left + static_cast<double>(c) * cellW, top + static_cast<double>(r) * cellH});
    }
    return out;
}

void preWriting(Builder& b) {
    std::vector<ScreenDef> screens;
    for (const auto& r : preWritingStrokes()) {
        b.talking(r, 800, 500);
        screens.push_back({"rm_" + r.kind.substr(4), {{r.kind, 960, 500}}});
    }
    // The standing line's name label, in front of the stroke.
    for (const auto& l : preWritingLabels()) b.sprite(l.kind, 640, 140, "standing line");
    screens.front().items.push_back({preWritingLabels().front().kind, 960, 860});
    b.run(std::move(screens), "obj_english_home_button");
}

void abc(Builder& b) {
    // One letter a screen: its card on the left, its three pictures in a column.
    std::vector<ScreenDef> screens;
    const auto& cards = abcLetterCards();
    const auto& pictures = abcWordPictures();
    for (size_t i = 0; i < cards.size(); ++i) {
        b.talking(cards[i], 480, 480);
        ScreenDef s{"rm_abc_" + twoDigits(i + 1), {{cards[i].kind, 560, kMidY}}};
        for (size_t k = 0; k < 3; ++k) {
            const auto& p = pictures[3 * i + k];
            b.talking(p, 280, 280);
            s.items.push_back({p.kind, 1240, 230 + 310 * static_cast<double>(k)});
        }
        screens.push_back(std::move(s));
    }
    b.run(std::move(screens), "obj_alphabet_home_button");
}

void actionWords(Builder& b) {
    std::vector<ScreenDef> screens;
    const auto& pictures = actionWordPictures();
    for (size_t i = 0; i < pictures.size(); ++i) {
        b.talking(pictures[i], 640, 640);
        screens.push_back({"rm_action_words_" + twoDigits(i + 1), {{pictures[i].kind, 960, kMidY}}});
    }
    b.run(std::move(screens), "obj_english_home_button");
}

void tracing(Builder& b) {
    std::vector<ScreenDef> screens;
    for (const auto& r : letterAnnouncers()) {
        b.talking(r, 700, 700);
        screens.push_back({"rm_alphabet_" + r.kind.substr(r.kind.size() - 1), {{r.kind, 960, kMidY}}});
    }
    b.run(std::move(screens), "obj_alphabet_home_button");
}

void phonics(Builder& b) {
    // Three screens a letter, one word card each, beside the letter card.
    std::vector<ScreenDef> screens;
    const auto& letters = phonicsLetterCards();
    const auto& words = phonicsWordCards();
    b.sound("snd_for");
    for (size_t i = 0; i < letters.size(); ++i) {
        b.talking(letters[i], 440, 440);
        const char letter = letters[i].kind.back();
        for (size_t k = 0; k < 3; ++k) {
            const auto& w = words[3 * i + k];
            b.sprite(w.kind, 560, 440, wordsOf(w.wordSound));
            b.sound(w.letterSound);
            b.sound(w.wordSound);
            screens.push_back({std::string("rm_phonics_") + letter + "_" + std::to_string(k + 1),
                               {{letters[i].kind, 580, kMidY}, {w.kind, 1300, kMidY}}});
        }
    }
    b.run(std::move(screens), "obj_alphabet_home_button", true);
}

void vowelsAndConsonants(Builder& b) {
    b.sound("snd_blast", SoundKind::Effect);
    std::vector<std::string> vowels, consonants;
    const auto& letters = floatingLetters();
    for (size_t i = 0; i < letterBubbles().size(); ++i) {
        const auto& bubble = letterBubbles()[i];
        const char c = bubble.kind.back();
        b.sprite(bubble.kind, 200, 200, std::string(1, c));
        // Floating letters are shown at 0.6: a 300 box touches as 180.
        b.talking(letters[i], 300, 300);
        (std::string("aeiou").find(c) != std::string::npos ? vowels : consonants).push_back(bubble.kind);
    }
    b.run({{"rm_vowels", rows(vowels, 5, 300, 300)}, {"rm_consonants", rows(consonants, 7, 220, 220)}},
          "obj_vowels_home_button");
}

void articles(Builder& b) {
    std::map<std::string, const ArticleRow*> byKind;
    for (const auto& r : articleCards()) {
        b.sprite(r.kind, 400, 400, wordsOf(r.article) + " " + wordsOf(r.noun));
        b.sound(r.article);
        b.sound(r.noun);
        byKind[r.kind] = &r;
    }
    auto cardsRow = [](std::vector<std::string> kinds) { return rows(kinds, 3, 480, 480); };
    // The introduction shows one card of each article; its next button
    // pages on into the articles menu, which follows it in screen order.
    b.section.screens.push_back({"rm_articles_intro",
                                 cardsRow({"obj_article_house", "obj_articles_apple", "obj_articles_sun"})});
    b.section.screens.back().items.push_back({"obj_english_home_button", kHomeX, kHomeY});
    b.section.screens.back().items.push_back({kNext, kNextX, kNextY});
    b.section.screens.push_back(menuScreen("rm_articles_menu"));

    struct ArticleRun {
        const char* prefix;
        std::vector<std::vector<std::string>> screens;
    };
    const std::vector<ArticleRun> runs = {
        {"rm_ARTICLES_A_",
         {{"obj_article_house", "obj_article_truck", "obj_article_bat"},
          {"obj_article_book", "obj_article_car", "obj_article_chair"},
          {"obj_article_clock", "obj_article_dog", "obj_article_frog"}}},
        {"rm_ARTICLES_AN_",
         {{"obj_articles_apple", "obj_articles_eagle", "obj_articles_egg"},
          {"obj_articles_elephant", "obj_articles_eraser", "obj_articles_ice_cream"},
          {"obj_articles_orange", "obj_articles_ostrich", "obj_articles_umbrella"}}},
        {"rm_ARTICLES_THE_",
         {{"obj_articles_king", "obj_articles_moon", "obj_articles_rain"},
          {"obj_articles_sky", "obj_articles_sun", "obj_articles_water"}}},
    };
    for (const auto& r : runs) {
        std::vector<ScreenDef> screens;
        for (size_t i = 0; i < r.screens.size(); ++i)
            screens.push_back({r.prefix + twoDigits(i + 1), cardsRow(r.screens[i])});
        b.run(std::move(screens), "obj_articles_home_button");
    }
}

// Word pairs: the two pictures above their word cards.
void pairs(Builder& b, const std::vector<TalkingRow>& pictures, const std::vector<TalkingRow>& cards,
           const std::string& prefix, bool padded) {
    std::vector<ScreenDef> screens;
    for (size_t i = 0; i + 1 < pictures.size(); i += 2) {
        ScreenDef s{prefix + (padded ? twoDigits(i / 2 + 1) : std::to_string(i / 2 + 1)), {}};
        for (size_t k = 0; k < 2; ++k) {
            const double x = k == 0 ? 560 : 1360;
            b.talking(pictures[i + k], 440, 400);
            b.talking(cards[i + k], 440, 180);
            s.items.push_back({pictures[i + k].kind, x, 430});
            s.items.push_back({cards[i + k].kind, x, 790});
        }
        screens.push_back(std::move(s));
    }
    b.run(std::move(screens), "obj_english_home_button");
}

void sightWords(Builder& b) {
    const auto& title = sightWordsTitle().front();
    b.talking(title, 640, 140);
    std::vector<std::string> kinds;
    for (const auto& c : sightWordCards()) {
        b.sprite(c.kind, 280, 180, c.kind.substr(std::string("obj_sight_words_").size()));
        b.sound(c.sound);
        kinds.push_back(c.kind);
    }
    ScreenDef s{"rm_sight_words", rows(kinds, 5, 320, 220)};
    s.items.insert(s.items.begin(), {title.kind, 960, 110});
    b.run({std::move(s)}, "obj_english_home_button");
}

}  // namespace

Section englishLessons() {
    Builder b;
    preWriting(b);
    abc(b);
    actionWords(b);
    tracing(b);
    phonics(b);
    vowelsAndConsonants(b);
    articles(b);
    pairs(b, oppositePictures(), oppositeWordCards(), "rm_opposites_", true);
    pairs(b, rhymingPictures(), rhymingWordCards(), "rm_rhyming_words_", false);
    sightWords(b);
    return std::move(b.section);
}

}  // namespace mc::content
