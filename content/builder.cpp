/*
 * Turns sound names into words and labels, works out grid positions, and collects finished rows
 * and screens in a Section. A talking card goes through wordsFor, which prefers words given
 * beforehand to the rule in wordsOf, then through cardLabel for its sprite, and its sound is added
 * once by name. Given words must therefore be set before the cards that use them. Screens come in
 * with their items only; run() adds the buttons and moves them into the section.
 */
#include "content/builder.h"

#include <cctype>
#include <map>

namespace mc::content {

// Works down by recursion: 342 gives "three hundred", then " and " with the words for 42,
// "forty-two". A remainder of zero adds nothing, and from 1000 up the digits are returned.
std::string numberWords(int n) {
    static const char* const ones[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                                       "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                       "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                                       "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 0) return "minus " + numberWords(-n);
    if (n < 20) return ones[n];
    if (n < 100) return std::string(tens[n / 10]) + (n % 10 ? std::string("-") + ones[n % 10] : "");
    if (n < 1000) return std::string(ones[n / 100]) + " hundred" + (n % 100 ? " and " + numberWords(n % 100) : "");
    return std::to_string(n);
}

// Tries the narrow rules first, because the last one accepts any name and would turn snd_num_12
// into "num 12" instead of "twelve".
std::string wordsOf(const std::string& sound) {
    // Words that a sound's name runs together or spells short.
    static const std::map<std::string, std::string> spelled = {{"snd_xray", "x-ray"}};
    if (auto it = spelled.find(sound); it != spelled.end()) return it->second;
    static const std::string letter = "snd_alphabet_";
    if (sound.rfind(letter, 0) == 0 && sound.size() == letter.size() + 1)
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(sound.back()))));
    static const std::string number = "snd_num_";
    // One to three characters, all digits, keep std::stoi within range. A name such as
    // snd_num_1000 falls through to the general rule.
    if (sound.rfind(number, 0) == 0 && sound.size() > number.size() && sound.size() <= number.size() + 3 &&
        sound.find_first_not_of("0123456789", number.size()) == std::string::npos)
        return numberWords(std::stoi(sound.substr(number.size())));
    std::string w = sound.rfind("snd_", 0) == 0 ? sound.substr(4) : sound;
    for (char& c : w) c = c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return w;
}

std::string cardLabel(const std::string& w) {
    if (w.size() == 1 && std::isupper(static_cast<unsigned char>(w[0])))
        return w + " " + static_cast<char>(std::tolower(static_cast<unsigned char>(w[0])));
    return w;
}

std::string twoDigits(size_t n) {
    std::string s = std::to_string(n);
    if (s.size() < 2) s.insert(s.begin(), '0');
    return s;
}

// For 7 kinds in 5 columns of 300 by 300 cells there are 2 lines, at y 400 and 700 in the band
// from 200 to 900. cols must be above zero.
std::vector<Placement> rows(const std::vector<std::string>& kinds, size_t cols, double cellW, double cellH) {
    const size_t n = kinds.size();
    const size_t lines = (n + cols - 1) / cols;
    const double top = 200 + (700 - static_cast<double>(lines) * cellH) / 2 + cellH / 2;
    std::vector<Placement> out;
    for (size_t i = 0; i < n; ++i) {
        const size_t r = i / cols, c = i % cols;
        // The last line may be short and is centred by its own count: in that example its 2 items
        // stand at x 810 and 1110.
        const size_t inRow = r + 1 == lines ? n - r * cols : cols;
        const double left = (World::kWidth - static_cast<double>(inRow) * cellW) / 2 + cellW / 2;
        out.push_back({kinds[i], left + static_cast<double>(c) * cellW, top + static_cast<double>(r) * cellH});
    }
    return out;
}

std::string Builder::wordsFor(const std::string& sound) const {
    auto it = words_.find(sound);
    return it != words_.end() ? it->second : wordsOf(sound);
}

void Builder::sprite(const std::string& kind, double w, double h, const std::string& label) {
    section.sprites.push_back(centred(kind, w, h, label));
}

// The first call for a name fixes its words and kind; later calls change nothing.
void Builder::sound(const std::string& name, SoundKind kind) {
    if (seen_.insert(name).second) section.sounds.push_back({name, wordsFor(name), kind});
}

void Builder::talking(const TalkingRow& r, double w, double h) {
    sprite(r.kind, w, h, cardLabel(wordsFor(r.sound)));
    sound(r.sound);
}

// An empty list adds nothing, and a single screen gets only its home button.
void Builder::run(std::vector<ScreenDef> screens, const char* home, Paging paging, bool letterSteps) {
    constexpr double kMidY = World::kHeight / 2;
    const size_t n = screens.size();
    for (size_t i = 0; i < n; ++i) {
        auto& items = screens[i].items;
        items.push_back({home, kHomeX, kHomeY});
        if (i > 0) items.push_back({paging.previous, kPreviousX, kPreviousY});
        if (i + 1 < n) items.push_back({paging.next, kNextX, kNextY});
        if (letterSteps) {
            // rm_phonics_<letter>_<n>: no step before a or after z.
            const char letter = screens[i].name[std::string("rm_phonics_").size()];
            if (letter > 'a') items.push_back({"obj_phonics_previous_button", kPreviousX, kMidY});
            if (letter < 'z') items.push_back({"obj_phonics_next_button", kNextX, kMidY});
        }
        section.screens.push_back(std::move(screens[i]));
    }
}

}  // namespace mc::content
