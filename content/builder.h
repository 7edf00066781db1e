// What every section's content is built with: the words a sound says, the
// label of a card without a picture, layout helpers and the Builder that
// collects a section's screens, sprites, sounds and links.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/content.h"
#include "kit/talking.h"

namespace mc::content {

using namespace mc::kit;

// Number words as a child hears them: 42 -> "forty-two", 100 -> "one hundred".
std::string numberWords(int n);
// The words of a sound by rule: snd_num_N says the number, snd_alphabet_x the
// letter's name, any other snd_some_words "some words".
std::string wordsOf(const std::string& sound);
// A letter card shows both forms ("A a"); any other card its words.
std::string cardLabel(const std::string& words);
// n with at least two digits: 7 -> "07", 100 -> "100".
std::string twoDigits(size_t n);

// Items in rows of `cols` cells, centred in the band between the corners.
std::vector<Placement> rows(const std::vector<std::string>& kinds, size_t cols, double cellW, double cellH);

// The paging buttons a run of screens carries.
struct Paging {
    const char* next;
    const char* previous;
};
inline constexpr Paging kEnglishPaging{"obj_eng_next_button", "obj_eng_previous_button"};
inline constexpr Paging kPaging{"obj_next_button", "obj_previous_button"};

class Builder {
public:
    Section section;

    // What a sound says where the rule is wrong for it; call before sound().
    void words(const std::string& sound, std::string words) { words_[sound] = std::move(words); }
    std::string wordsFor(const std::string& sound) const;

    void sprite(const std::string& kind, double w, double h, const std::string& label);
    // A sound row, once: the words by rule or as given to words().
    void sound(const std::string& name, SoundKind kind = SoundKind::Speech);
    // A talking member: its sprite, labelled with its words, and its sound.
    void talking(const TalkingRow& r, double w, double h);

    // A run of screens paged by next and previous buttons, each with its way
    // home; no previous button on the first, no next button on the last.
    // letterSteps adds the phonics letter-step buttons.
    void run(std::vector<ScreenDef> screens, const char* home, Paging paging = kPaging, bool letterSteps = false);
    // A way from one screen to another that no placed button shows: an
    // advance, or a button that an item creates.
    void link(const std::string& from, const std::string& to) { section.links.push_back({from, to}); }

private:
    std::set<std::string> seen_;
    std::map<std::string, std::string> words_;
};

}  // namespace mc::content
