// Writes the sound and sprite tables as TSV for the asset pipeline, so the
// clips and pictures always follow the C++ tables.
//   mc_export_tables DIR   -> DIR/sounds.tsv, DIR/sprites.tsv, DIR/screens.tsv
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "content/content.h"

namespace {

// A field never breaks the row: tabs and line breaks become spaces.
std::string field(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return out;
}

const char* kindName(mc::rt::SoundKind k) {
    switch (k) {
        case mc::rt::SoundKind::Effect: return "effect";
        case mc::rt::SoundKind::Song: return "song";
        case mc::rt::SoundKind::Speech: break;
    }
    return "speech";
}

std::string number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << text;
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    // A flag is not a folder: "--help" would otherwise make one.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: mc_export_tables DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const mc::rt::Content& c = mc::content::app();

    std::string sounds = "name\tkind\tasset\twords\n";
    for (const auto& s : c.sounds.rows())
        sounds += field(s.name) + '\t' + kindName(s.kind) + '\t' + std::to_string(s.asset) + '\t' + field(s.words) + '\n';

    std::string sprites = "name\twidth\theight\txorigin\tyorigin\tsubimages\tlabel\n";
    for (const auto& s : c.sprites.rows())
        sprites += field(s.name) + '\t' + number(s.width) + '\t' + number(s.height) + '\t' + number(s.xorigin) + '\t' +
                   number(s.yorigin) + '\t' + std::to_string(s.subimages) + '\t' + field(s.label) + '\n';

    // The screen order with each screen's section, for the contact sheet.
    std::string screens = "name\tsection\n";
    for (const auto& section : mc::content::sections())
        for (const auto& s : section.make().screens) screens += field(s.name) + '\t' + field(section.name) + '\n';

    if (!writeFile(dir / "sounds.tsv", sounds) || !writeFile(dir / "sprites.tsv", sprites) ||
        !writeFile(dir / "screens.tsv", screens)) {
        std::cerr << "mc_export_tables: cannot write to " << dir << "\n";
        return 1;
    }
    return 0;
}
