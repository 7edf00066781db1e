// The desktop's outside world: which links go to the URL opener and how it
// is started, and which names become asset file names.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/sdl/assets.h"
#include "runtime/sdl/card_face.h"
#include "runtime/sdl/os.h"

namespace mc::sdl {
namespace {

namespace fs = std::filesystem;

// Checks the link filter and the URL opener, the asset name check, the paths found for voices and
// pictures, and the word put on a card. Plain functions are run over tables of cases, while the
// opener and the path lookup work on real files in a folder that lasts as long as its test. Log
// lines are collected in order, so a test can count the refusals and failures reported so far.
class Lines : public Logger {
public:
    void log(std::string_view l) override { lines.emplace_back(l); }
    std::vector<std::string> lines;
};

struct TempDir {
    // The process id keeps test programs running side by side out of each other's folder. Two of
    // these alive at once in one process would share a path, and the first destroyed would delete
    // the other's files.
    TempDir() : path(fs::temp_directory_path() / ("mc_os_" + std::to_string(getpid()))) {
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    fs::path path;
};

TEST(UrlOpener, OnlyWebLinksAreOpened) {
    struct Case {
        const char* url;
        bool web;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.zandrovel.mirtlecove&hl=en", true},
        {"http://example.org", true},
        {"https://", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"https://a b", false},
        {"https://a\nb", false},
        {" https://a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isWebUrl(c.url), c.web) << c.url;
}

// A stand-in opener that writes down the arguments it was given.
TEST(UrlOpener, GivesTheUrlAsOneArgumentWithNoShell) {
    TempDir dir;
    const fs::path opener = dir.path / "opener";
    const fs::path record = dir.path / "args";
    {
        // The inner block closes the stream before the script is started: its text must be
        // flushed, and Linux refuses to execute a file still open for writing.
        std::ofstream o(opener);
        o << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << "'\n";
    }
    chmod(opener.c_str(), 0755);
    Lines log;
    UrlOpener open(log, opener.string());
    // A shell would split this at & and ; and run the touch, leaving the file "pwned" behind.
    // ${IFS} stands in for the space, since a URL with a literal space is not a web link and would
    // be refused before anything started.
    const std::string url = "https://x.org/?a=1&b=$(touch${IFS}" + (dir.path / "pwned").string() + ");`id`|x";
    ASSERT_TRUE(open.open(url));
    // The opener is a separate process, so its record can be read only once it has ended.
    open.waitAll();
    std::ifstream in(record);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(dir.path / "pwned"));
    EXPECT_TRUE(log.lines.empty());

    EXPECT_FALSE(open.open("-x"));
    ASSERT_EQ(log.lines.size(), 1u);
    // A program that cannot be started is reported by open itself, with false and a log line. Both
    // openers share the log, so the count goes from 1 to 2.
    UrlOpener none(log, (dir.path / "no_such_program").string());
    EXPECT_FALSE(none.open("https://x.org"));
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(Assets, NamesAndPaths) {
    struct Case {
        const char* name;
        bool safe;
    } names[] = {{"obj_maths_button", true},
                 {"snd_num_42", true},
                 {"Obj_AdMob", true},
                 {"a-b", true},
                 {"", false},
                 {"../x", false},
                 {"a/b", false},
                 {"a b", false},
                 {"x.png", false},
                 {"snd\n", false}};
    for (const auto& c : names) EXPECT_EQ(safeAssetName(c.name), c.safe) << c.name;

    TempDir dir;
    fs::create_directories(dir.path / "voice");
    std::ofstream(dir.path / "voice" / "snd_both.ogg");
    std::ofstream(dir.path / "voice" / "snd_both.wav");
    std::ofstream(dir.path / "voice" / "snd_ogg.ogg");
    const AssetDir a(dir.path.string());
    // With both files present the .wav wins, and the .ogg is given only when it stands alone. With
    // neither, the .wav path still comes back, so a value does not mean that the file exists; only
    // a bad name gives no value.
    EXPECT_EQ(*a.voice("snd_both"), (dir.path / "voice" / "snd_both.wav").string());
    EXPECT_EQ(*a.voice("snd_ogg"), (dir.path / "voice" / "snd_ogg.ogg").string());
    EXPECT_EQ(*a.voice("snd_none"), (dir.path / "voice" / "snd_none.wav").string());
    EXPECT_EQ(*a.picture("obj_x"), (dir.path / "pictures" / "obj_x.png").string());
    EXPECT_FALSE(a.voice("../snd").has_value());
    EXPECT_FALSE(a.picture("/etc/passwd").has_value());
}

TEST(Assets, CardWords) {
    struct Case {
        const char* label;
        const char* name;
        const char* word;
    } cases[] = {{"Maths", "obj_maths_button", "Maths"},
                 {"", "obj_big_cat", "big cat"},
                 {"", "spr_num_ctrl", "num ctrl"},
                 {"", "Obj_AdMob", "AdMob"},
                 {"", "plain", "plain"}};
    // A label is used as it is. Without one, the name loses everything up to its first underscore
    // and the other underscores become spaces, so "obj_big_cat" gives "big cat"; a name with no
    // underscore stays whole.
    for (const auto& c : cases) EXPECT_EQ(cardWord(c.label, c.name), c.word) << c.name;
}

}  // namespace
}  // namespace mc::sdl
