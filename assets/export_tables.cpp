// Writes the content's tables as TSV: for the asset pipeline, so the clips
// and pictures always follow the C++ tables, and for review (content/tables/,
// made by scripts/export-tables), so every name made by a rule can be found.
//   mc_export_tables DIR   -> DIR/sounds.tsv, sprites.tsv, screens.tsv, items.tsv, kinds.tsv
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "content/content.h"
#include "runtime/json.h"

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
        sounds +=
            field(s.name) + '\t' + kindName(s.kind) + '\t' + std::to_string(s.asset) + '\t' + field(s.words) + '\n';

    const auto number = [](double v) { return mc::rt::formatNumber(v); };
    std::string sprites = "name\twidth\theight\txorigin\tyorigin\tsubimages\tlabel\n";
    for (const auto& s : c.sprites.rows())
        sprites += field(s.name) + '\t' + number(s.width) + '\t' + number(s.height) + '\t' + number(s.xorigin) + '\t' +
                   number(s.yorigin) + '\t' + std::to_string(s.subimages) + '\t' + field(s.label) + '\n';

    // The screen order with each screen's section, for the contact sheet.
    std::map<std::string, std::string> sectionOf;
    for (const auto& section : mc::content::sections())
        for (const auto& s : section.make().screens) sectionOf.emplace(s.name, section.name);
    std::string screens = "name\tsection\n";
    for (const auto& s : c.screens) screens += field(s.name) + '\t' + field(sectionOf[s.name]) + '\n';

    // Every screen's placed items, in screen order and placement order.
    std::string items = "screen\tkind\tx\ty\tdepth\txscale\tyscale\n";
    for (const auto& s : c.screens)
        for (const auto& p : s.items)
            items += field(s.name) + '\t' + field(p.kind) + '\t' + number(p.x) + '\t' + number(p.y) + '\t' +
                     number(p.depth) + '\t' + number(p.xscale) + '\t' + number(p.yscale) + '\n';

    // Every registered kind with the sprite it shows, in registration order.
    std::string kinds = "name\tparent\tsprite\tasset\n";
    for (const auto& k : c.kinds.all())
        kinds += field(k->name) + '\t' + field(k->parent) + '\t' + field(k->sprite.empty() ? k->name : k->sprite) +
                 '\t' + std::to_string(k->asset) + '\n';

    for (const auto& [name, text] :
         {std::pair{"sounds.tsv", &sounds}, std::pair{"sprites.tsv", &sprites}, std::pair{"screens.tsv", &screens},
          std::pair{"items.tsv", &items}, std::pair{"kinds.tsv", &kinds}}) {
        if (!writeFile(dir / name, *text)) {
            std::cerr << "mc_export_tables: cannot write " << (dir / name).string() << "\n";
            return 1;
        }
    }
    return 0;
}
