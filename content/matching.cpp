// The drag-to-shadow worksheets: which letters, pictures, questions and
// shapes each screen holds and where. A silhouette, its piece and its filled
// item share one box, so a fill lands exactly on the shadow it replaces.
#include <array>
#include <cctype>

#include "content/builder.h"
#include "worksheets/matching/matching.h"

namespace mc::content {

namespace {

using namespace mc::matching;

constexpr const char* kEnglishHome = "obj_eng_work_menu";
constexpr const char* kAddSubHome = "obj_work_maths_add_sub_menu";
constexpr const char* kMathsHome = "obj_maths_worksheets_menu";

std::string upper(char c) { return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c)))); }

// Centres of n cells of the given width across the screen.
std::vector<double> across(size_t n, double cell) {
    std::vector<double> xs;
    const double left = (World::kWidth - static_cast<double>(n) * cell) / 2 + cell / 2;
    for (size_t i = 0; i < n; ++i) xs.push_back(left + static_cast<double>(i) * cell);
    return xs;
}

// A run of worksheet screens: each carries its home button and moves on by
// itself, the last to the first.
void sheetRun(Builder& b, std::vector<ScreenDef> screens, const char* home) {
    for (size_t i = 0; i < screens.size(); ++i) {
        screens[i].items.push_back({home, kHomeX, kHomeY});
        b.link(screens[i].name, screens[(i + 1) % screens.size()].name);
    }
    for (auto& s : screens) b.section.screens.push_back(std::move(s));
}

// Letters a screen: the runs share the alphabet in order.
std::vector<std::string> groups(const std::vector<size_t>& sizes) {
    std::vector<std::string> out;
    char c = 'a';
    for (size_t n : sizes) {
        out.emplace_back();
        for (size_t i = 0; i < n; ++i) out.back() += c++;
    }
    return out;
}

void capitalAndSmall(Builder& b) {
    constexpr double kCard = 240, kLetter = 220;
    for (const auto& r : capitalLetterCards()) {
        b.sprite(r.kind, kCard, kCard, upper(r.kind.back()));
        b.sound(r.sound);
    }
    for (const auto& r : smallLetterPieces()) {
        const std::string l(1, r.kind.back());
        for (const std::string& k : {r.kind, r.target, "obj_small_pencil_dummy_" + l}) b.sprite(k, kLetter, kLetter, l);
    }
    std::vector<ScreenDef> screens;
    const auto letters = groups({3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2});
    for (size_t i = 0; i < letters.size(); ++i) {
        ScreenDef s{"rm_capital_small_" + twoDigits(i + 1), {}};
        const std::string& ls = letters[i];
        const auto xs = across(ls.size(), 440);
        // Each capital above the shadow of its small letter; the small
        // letters below, one place along.
        for (size_t k = 0; k < ls.size(); ++k) {
            s.items.push_back({std::string("obj_cap_pencil_") + ls[k], xs[k], 270});
            s.items.push_back({std::string("obj_small_shadow_") + ls[k], xs[k], 560});
        }
        for (size_t k = 0; k < ls.size(); ++k)
            s.items.push_back({std::string("obj_small_pencil_") + ls[k], xs[(k + 1) % ls.size()], 870});
        screens.push_back(std::move(s));
    }
    sheetRun(b, std::move(screens), kEnglishHome);
}

void phonicsPictureSheets(Builder& b) {
    constexpr double kPicture = 240, kCard = 200;
    b.words("snd_drmu", "drum");
    for (const auto& r : phonicsSheetLetters()) b.talking(r, kCard, kCard);
    for (const auto& s : phonicsPictureSlots()) b.sprite(s.kind, kPicture, kPicture, "");
    for (const auto& p : phonicsPictures()) {
        const std::string word = b.wordsFor(p.sound);
        b.sprite(p.kind, kPicture, kPicture, word);
        b.sprite(p.filled, kPicture, kPicture, word);
        b.sprite(phonicsPictureShadow(p), kPicture, kPicture, word);
        b.sound(p.sound);
    }
    // A screen a pair of letters: the first beside the top slots, the second
    // beside the bottom ones; on each slot the shadow of the picture it
    // takes; the four pictures to the right, mixed.
    const auto& slots = phonicsPictureSlots();
    const auto& pictures = phonicsPictures();
    const std::array<std::pair<double, double>, 4> homes = {{{1600, 768}, {1280, 384}, {1600, 384}, {1280, 768}}};
    std::vector<ScreenDef> screens;
    for (size_t i = 0; i < 13; ++i) {
        ScreenDef s{"rm_work_phonics_" + twoDigits(i + 1), {}};
        s.items.push_back({phonicsSheetLetters()[2 * i].kind, 230, slots[0].y});
        s.items.push_back({phonicsSheetLetters()[2 * i + 1].kind, 230, slots[2].y});
        for (const auto& slot : slots) s.items.push_back({slot.kind, slot.x, slot.y});
        // Each slot takes one picture alone: its shadow shows which.
        for (size_t k = 0; k < 4; ++k) {
            const DragPieceRow& p = pictures[4 * i + k];
            s.items.push_back({phonicsPictureShadow(p), p.fillX, p.fillY});
        }
        for (size_t k = 0; k < 4; ++k) {
            const auto [x, y] = homes[(k + i) % 4];
            s.items.push_back({pictures[4 * i + k].kind, x, y});
        }
        screens.push_back(std::move(s));
    }
    sheetRun(b, std::move(screens), kEnglishHome);
}

// One question a screen: the left number, the sign and the right number, or
// for the comparisons the two numbers with the sign to be found between them.
struct Question {
    int left;
    char sign;  // '+', '-' or one of '=', '>', '<' to be found
    int right;
};

int answerOf(const Question& q) { return q.sign == '+' ? q.left + q.right : q.left - q.right; }

size_t answerIndex(const Question& q) {
    switch (q.sign) {
        case '=': return 10;
        case '>': return 11;
        case '<': return 12;
        default: return static_cast<size_t>(answerOf(q) - 1);
    }
}

void answerSheets(Builder& b) {
    constexpr double kTile = 240;
    b.words("snd_grater_than", "greater than");
    b.words("snd_les_than", "less than");
    const char* const signLabels[] = {"=", ">", "<"};
    const auto& tiles = answerTiles();
    const auto& boxes = answerSlots();
    for (size_t i = 0; i < tiles.size(); ++i) {
        const std::string label = i < 10 ? std::to_string(i + 1) : signLabels[i - 10];
        b.sprite(tiles[i].kind, kTile, kTile, label);
        b.sprite(boxes[i].kind, kTile, kTile, "?");
        b.sprite(boxes[i].filled, kTile, kTile, label);
        b.sound(tiles[i].sound);
    }
    b.sprite("obj_work_add_sub_plus", kTile, kTile, "+");
    b.sprite("obj_work_add_sub_minus", kTile, kTile, "-");

    auto number = [&](int n) { return filledAnswers()[static_cast<size_t>(n - 1)].kind; };
    auto screen = [&](const std::string& name, const Question& q, size_t at) {
        const size_t answer = answerIndex(q);
        ScreenDef s{name, {}};
        if (q.sign == '+' || q.sign == '-') {
            const auto xs = across(5, 300);
            s.items = {{number(q.left), xs[0], 380},
                       {q.sign == '+' ? "obj_work_add_sub_plus" : "obj_work_add_sub_minus", xs[1], 380},
                       {number(q.right), xs[2], 380},
                       {filledAnswers()[10].kind, xs[3], 380},
                       {boxes[answer].kind, xs[4], 380}};
        } else {
            const auto xs = across(3, 400);
            s.items = {{number(q.left), xs[0], 380}, {boxes[answer].kind, xs[1], 380}, {number(q.right), xs[2], 380}};
        }
        // The right tile and two others; the right one stands at `at`.
        std::vector<size_t> others;
        if (answer >= 10) {
            for (size_t k = 10; k < 13; ++k)
                if (k != answer) others.push_back(k);
        } else {
            others = {answer == 0 ? 2 : answer - 1, answer == 9 ? 7 : answer + 1};
        }
        std::vector<size_t> order(3);
        order[at % 3] = answer;
        order[(at + 1) % 3] = others[0];
        order[(at + 2) % 3] = others[1];
        const auto xs = across(3, 300);
        for (size_t k = 0; k < 3; ++k) s.items.push_back({tiles[order[k]].kind, xs[k], 800});
        return s;
    };

    struct Run {
        const char* prefix;
        std::vector<Question> questions;
    };
    const Run runs[] = {
        {"rm_add_sub_",
         {{1, '+', 1},
          {2, '+', 1},
          {2, '+', 2},
          {3, '+', 2},
          {3, '+', 3},
          {4, '+', 3},
          {5, '+', 3},
          {4, '+', 5},
          {6, '+', 4},
          {1, '+', 6}}},
        {"rm_add_sub_sbutraction_",
         {{2, '-', 1},
          {4, '-', 2},
          {5, '-', 2},
          {6, '-', 2},
          {8, '-', 3},
          {9, '-', 3},
          {10, '-', 3},
          {9, '-', 1},
          {10, '-', 1}}},
        {"rm_add_sub_G_L_",
         {{5, '>', 3}, {2, '<', 7}, {4, '=', 4}, {9, '>', 6}, {1, '<', 4}, {8, '=', 8}, {6, '<', 9}, {7, '>', 2}}},
    };
    for (const Run& r : runs) {
        std::vector<ScreenDef> screens;
        for (size_t i = 0; i < r.questions.size(); ++i)
            screens.push_back(screen(r.prefix + twoDigits(i + 1), r.questions[i], i));
        sheetRun(b, std::move(screens), kAddSubHome);
    }
}

void letterShadowSheets(Builder& b) {
    // Drawn at 0.6 as the filled letters are: a 300 box touches as 180.
    constexpr double kBox = 300, kScale = 0.6;
    for (const auto& r : letterShadowPieces()) {
        const std::string l = upper(r.kind.back());
        for (const std::string& k : {r.kind, r.target, "obj_eng_shadow_dummy_" + std::string(1, r.kind.back())})
            b.sprite(k, kBox, kBox, l);
        b.sound(r.sound);
    }
    std::vector<ScreenDef> screens;
    const auto letters = groups({4, 4, 4, 4, 4, 3, 3});
    for (size_t i = 0; i < letters.size(); ++i) {
        ScreenDef s{"rm_eng_shadow_match_" + twoDigits(i + 1), {}};
        const std::string& ls = letters[i];
        const auto xs = across(ls.size(), 400);
        for (size_t k = 0; k < ls.size(); ++k)
            s.items.push_back({std::string("obj_work_eng_shadow_") + ls[k], xs[k], 380, 0, kScale, kScale});
        // The pieces in front of the shadows and the filled letters.
        for (size_t k = 0; k < ls.size(); ++k)
            s.items.push_back(
                {std::string("obj_eng_shadow_main_") + ls[k], xs[(k + 2) % ls.size()], 800, -2, kScale, kScale});
        screens.push_back(std::move(s));
    }
    sheetRun(b, std::move(screens), kEnglishHome);
}

void shapeShadowSheets(Builder& b) {
    constexpr double kBox = 300;
    b.words(ShapeShadowPiece::kOpenSound, "a soft chime as a new shape appears");
    b.sound(ShapeShadowPiece::kOpenSound, SoundKind::Effect);
    b.sound(shapeShadowAdvance().front().cheer);
    for (const auto& p : shapeShadowPieces()) {
        std::string word = p.kind.substr(std::string("obj_SM_").size());
        for (const std::string& k : {p.kind, p.target, p.kind + "_dummy"}) b.sprite(k, kBox, kBox, word);
    }
    // Every silhouette of the screen's chain from the start, around the point
    // where each shape comes.
    const std::vector<std::pair<double, double>> places = {{420, 330}, {1500, 330}, {1500, 800}, {420, 800}};
    std::vector<ScreenDef> screens;
    const auto& chains = shapeShadowChains();
    const auto& pieces = shapeShadowPieces();
    size_t next = 0;
    for (size_t i = 0; i < chains.size(); ++i) {
        ScreenDef s{"rm_shapes_shadow_" + twoDigits(i + 1), {}};
        for (size_t k = 0; k < chains[i].size(); ++k) {
            const auto [x, y] = places[(k + i) % places.size()];
            s.items.push_back({pieces[next + k].target, x, y});
        }
        s.items.push_back({chains[i].front(), ShapeShadowSlot::kNextX, ShapeShadowSlot::kNextY});
        next += chains[i].size();
        screens.push_back(std::move(s));
    }
    sheetRun(b, std::move(screens), kMathsHome);
}

}  // namespace

Section matchingWorksheets() {
    Builder b;
    capitalAndSmall(b);
    phonicsPictureSheets(b);
    answerSheets(b);
    letterShadowSheets(b);
    shapeShadowSheets(b);
    return std::move(b.section);
}

}  // namespace mc::content
