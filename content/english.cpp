// The English lesson screens: one table row a screen, laid out by a few
// helpers, and the sprites and sounds of every English kind.
#include <map>

#include "content/builder.h"
#include "lessons/english/english.h"

namespace mc::content {

namespace {

using namespace mc::english;

// Middle height of the screen, shared by the layouts below.
constexpr double kMidY = World::kHeight / 2;

void preWriting(Builder& b) {
    std::vector<ScreenDef> screens;
    for (const auto& r : preWritingStrokes()) {
        b.talking(r, 800, 500);
        // The screen's name is the kind's with its first four characters replaced by "rm_", so
        // renaming a stroke's kind renames its screen too.
        screens.push_back({"rm_" + r.kind.substr(4), {{r.kind, 960, 500}}});
    }
    // The standing line's name label, in front of the stroke.
    for (const auto& l : preWritingLabels()) b.sprite(l.kind, 640, 140, "standing line");
    // Only the first screen gets the label, so the standing line must stay the first row of
    // preWritingStrokes(). This has to happen before run() takes the screens. The stroke ends at y
    // 750 and the label begins at 790.
    screens.front().items.push_back({preWritingLabels().front().kind, 960, 860});
    b.run(std::move(screens), "obj_english_home_button", kEnglishPaging);
}

void abc(Builder& b) {
    // One letter a screen: its card on the left, its three pictures in a column.
    std::vector<ScreenDef> screens;
    const auto& cards = abcLetterCards();
    const auto& pictures = abcWordPictures();
    // The picture table holds three rows a letter in the order of the cards: card 2 takes pictures
    // 6, 7 and 8. A row added or lost there would shift the pictures of all later letters.
    for (size_t i = 0; i < cards.size(); ++i) {
        b.talking(cards[i], 480, 480);
        ScreenDef s{"rm_abc_" + twoDigits(i + 1), {{cards[i].kind, 560, kMidY}}};
        for (size_t k = 0; k < 3; ++k) {
            const auto& p = pictures[3 * i + k];
            b.talking(p, 280, 280);
            // Gives y 230, 540 and 850; pictures 280 high leave 30 between them.
            s.items.push_back({p.kind, 1240, 230 + 310 * static_cast<double>(k)});
        }
        screens.push_back(std::move(s));
    }
    b.run(std::move(screens), "obj_alphabet_home_button", kEnglishPaging);
}

// Screens are numbered by the table's order, from rm_action_words_01.
void actionWords(Builder& b) {
    std::vector<ScreenDef> screens;
    const auto& pictures = actionWordPictures();
    for (size_t i = 0; i < pictures.size(); ++i) {
        b.talking(pictures[i], 640, 640);
        screens.push_back({"rm_action_words_" + twoDigits(i + 1), {{pictures[i].kind, 960, kMidY}}});
    }
    b.run(std::move(screens), "obj_english_home_button", kEnglishPaging);
}

void tracing(Builder& b) {
    std::vector<ScreenDef> screens;
    for (const auto& r : letterAnnouncers()) {
        b.talking(r, 700, 700);
        // The last character of the kind is the letter, so a kind ending in "b" gives
        // rm_alphabet_b.
        screens.push_back({"rm_alphabet_" + r.kind.substr(r.kind.size() - 1), {{r.kind, 960, kMidY}}});
    }
    b.run(std::move(screens), "obj_alphabet_home_button", kEnglishPaging);
}

void phonics(Builder& b) {
    // Three screens a letter, one word card each, beside the letter card.
    std::vector<ScreenDef> screens;
    const auto& letters = phonicsLetterCards();
    const auto& words = phonicsWordCards();
    // Registered by itself, as no row of the two card tables is asked for it here.
    b.sound("snd_for");
    for (size_t i = 0; i < letters.size(); ++i) {
        // Registered once a letter, though the card stands on three screens.
        b.talking(letters[i], 440, 440);
        const char letter = letters[i].kind.back();
        for (size_t k = 0; k < 3; ++k) {
            const auto& w = words[3 * i + k];
            // A word card has two sounds, its letter's and its word's, so talking(), which takes
            // one, does not fit. The label comes from the word alone.
            b.sprite(w.kind, 560, 440, b.wordsFor(w.wordSound));
            b.sound(w.letterSound);
            b.sound(w.wordSound);
            screens.push_back({std::string("rm_phonics_") + letter + "_" + std::to_string(k + 1),
                               {{letters[i].kind, 580, kMidY}, {w.kind, 1300, kMidY}}});
        }
    }
    // The last argument asks for the letter-step buttons. run() reads the letter out of the screen
    // name, so the rm_phonics_ form above must stay as it is.
    b.run(std::move(screens), "obj_alphabet_home_button", kEnglishPaging, true);
}

void vowelsAndConsonants(Builder& b) {
    // An effect rather than speech, so the kind is given instead of the default.
    b.sound("snd_blast", SoundKind::Effect);
    std::vector<std::string> vowels, consonants;
    const auto& letters = floatingLetters();
    // letterBubbles() and floatingLetters() are walked with one index and must list the letters in
    // the same order. Only the bubbles are placed on the screens; the floating letters get just
    // their sprite and sound.
    for (size_t i = 0; i < letterBubbles().size(); ++i) {
        const auto& bubble = letterBubbles()[i];
        const char c = bubble.kind.back();
        b.sprite(bubble.kind, 200, 200, std::string(1, c));
        // Floating letters are shown at 0.6: a 300 box touches as 180.
        b.talking(letters[i], 300, 300);
        (std::string("aeiou").find(c) != std::string::npos ? vowels : consonants).push_back(bubble.kind);
    }
    // Both screens form one run, so next leads from the vowels to the consonants. Five cells of
    // 300 take 1500 of the width and seven of 220 take 1540.
    b.run({{"rm_vowels", rows(vowels, 5, 300, 300)}, {"rm_consonants", rows(consonants, 7, 220, 220)}},
          "obj_vowels_home_button", kEnglishPaging);
}

void articles(Builder& b) {
    std::map<std::string, const ArticleRow*> byKind;
    for (const auto& r : articleCards()) {
        // Joins the words of both sounds, so an article "a" with a noun "house" reads "a house".
        // All cards are registered here, so the screens below need only name their kinds.
        b.sprite(r.kind, 400, 400, b.wordsFor(r.article) + " " + b.wordsFor(r.noun));
        b.sound(r.article);
        b.sound(r.noun);
        byKind[r.kind] = &r;
    }
    // Three cells of 480 put the cards at x 480, 960 and 1440, all at y 550.
    auto cardsRow = [](std::vector<std::string> kinds) { return rows(kinds, 3, 480, 480); };
    // The introduction shows one card of each article; its next button
    // pages on into the articles menu, which follows it in screen order.
    b.section.screens.push_back(
        {"rm_articles_intro", cardsRow({"obj_article_house", "obj_articles_apple", "obj_articles_sun"})});
    // The buttons are placed by hand because run() gives a lone screen no next button.
    b.section.screens.back().items.push_back({"obj_english_home_button", kHomeX, kHomeY});
    b.section.screens.back().items.push_back({kEnglishPaging.next, kNextX, kNextY});
    // Must be pushed straight after the introduction, whose next button relies on the screen
    // order.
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
    // Each article pages by itself and starts again at 01, with its own first and last screen.
    for (const auto& r : runs) {
        std::vector<ScreenDef> screens;
        for (size_t i = 0; i < r.screens.size(); ++i)
            screens.push_back({r.prefix + twoDigits(i + 1), cardsRow(r.screens[i])});
        b.run(std::move(screens), "obj_articles_home_button", kEnglishPaging);
    }
}

// Word pairs: the two pictures above their word cards.
void pairs(Builder& b, const std::vector<TalkingRow>& pictures, const std::vector<TalkingRow>& cards,
           const std::string& prefix, bool padded) {
    std::vector<ScreenDef> screens;
    // Steps by two and stops when no full pair is left, so an odd last picture gets no screen.
    // Card i must belong to picture i.
    for (size_t i = 0; i + 1 < pictures.size(); i += 2) {
        // For i = 4 this is the third pair: rm_opposites_03 when padded, rm_rhyming_words_3 when
        // not.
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
    b.run(std::move(screens), "obj_english_home_button", kEnglishPaging);
}

void sightWords(Builder& b) {
    const auto& title = sightWordsTitle().front();
    b.talking(title, 640, 140);
    std::vector<std::string> kinds;
    for (const auto& c : sightWordCards()) {
        // The word i is the pronoun, written I.
        const std::string word = c.kind.substr(std::string("obj_sight_words_").size());
        // The label comes from the kind's ending, not from the sound's words, so the spelling in
        // the kind is what is shown.
        b.sprite(c.kind, 280, 180, word == "i" ? "I" : word);
        b.sound(c.sound);
        kinds.push_back(c.kind);
    }
    ScreenDef s{"rm_sight_words", rows(kinds, 5, 320, 220)};
    // Put in front of the cards, so the title is the screen's first item.
    s.items.insert(s.items.begin(), {title.kind, 960, 110});
    // A run of one screen gets a home button and no paging.
    b.run({std::move(s)}, "obj_english_home_button", kEnglishPaging);
}

}  // namespace

// The calls set the screen order, which matters most for articles(), whose introduction and menu
// must stay neighbours.
Section englishLessons() {
    Builder b;
    // By rule these two would read "x mass tree" and "un healthy". They are set before any card is
    // registered, as labels are fixed at that moment.
    b.words("snd_x_mass_tree", "x-mas tree");
    b.words("snd_un_healthy", "unhealthy");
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
