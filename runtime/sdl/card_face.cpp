#include "runtime/sdl/card_face.h"

#include <iterator>

namespace mc::sdl {

namespace {

// Soft colours a card may take; none is near the background.
constexpr uint32_t kCardColours[] = {0x808AFF, 0xFAD481, 0xA7D6A5, 0x82E0FF, 0xD893CE, 0x80CCFF, 0xC4CB80, 0xB18FF4};

}  // namespace

uint32_t cardColour(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a: the same colour every run
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return kCardColours[h % std::size(kCardColours)];
}

std::string cardWord(std::string_view label, std::string_view name) {
    if (!label.empty()) return std::string(label);
    for (std::string_view prefix : {"obj_", "spr_", "snd_", "rm_", "Obj_"}) {
        if (name.substr(0, prefix.size()) == prefix && name.size() > prefix.size()) {
            name.remove_prefix(prefix.size());
            break;
        }
    }
    std::string word(name);
    for (char& c : word)
        if (c == '_') c = ' ';
    return word;
}

}  // namespace mc::sdl
