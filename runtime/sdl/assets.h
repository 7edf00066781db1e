// Where the desktop app finds its pictures, voice clips and font.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/platform.h"

namespace mc::sdl {

using namespace mc::rt;

// A table name is safe as a file name: letters, digits, '_' and '-' only.
bool safeAssetName(std::string_view name);

class AssetDir {
public:
    explicit AssetDir(std::string root);
    const std::string& root() const { return root_; }
    // DIR/pictures/NAME.png, or nothing when the name is unsafe.
    std::optional<std::string> picture(std::string_view sprite) const;
    // DIR/voice/NAME.wav, else DIR/voice/NAME.ogg if that one exists; nothing
    // when the name is unsafe.
    std::optional<std::string> voice(std::string_view sound) const;
    // DIR/fonts/Andika-Regular.ttf, the face the assets ship.
    std::string font() const;
    bool hasPictures() const { return pictures_; }
    bool hasVoice() const { return voice_; }

private:
    std::string root_;
    bool pictures_ = false, voice_ = false;
};

// Reads a whole asset file into out: a regular file only, opened without
// blocking (a FIFO, a device or a folder is no asset), and no larger than
// maxBytes. Missing: there is no such file; Refused: why says why not.
enum class AssetRead { Ok, Missing, Refused };
AssetRead readAssetFile(const std::string& path, size_t maxBytes, std::vector<unsigned char>& out, std::string& why);

// The Andika regular face: the Debian path, else what fc-match names (when
// it really is Andika); "" when there is none.
std::string findAndika();

// The font for cards and text: the one the assets ship, else the system's
// Andika with a log line; "" when there is neither.
std::string chooseFont(const AssetDir& assets, Logger& log);

}  // namespace mc::sdl
