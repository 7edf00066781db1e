// Hostile files among the assets: a FIFO, a link to /dev/zero, a folder, a
// file past the size cap, a PNG that declares a huge picture, a damaged or
// foreign one. Each is a missing asset with one line of ours saying why;
// none blocks, takes the machine's memory or prints lines of libpng's own.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/sdl/assets.h"
#include "runtime/sdl/picture_file.h"
#include "runtime/sdl/renderer.h"
#include "runtime/sdl/sdl_mixer.h"
#include "tests/support/log_lines.h"

namespace mc::sdl {
namespace {

namespace fs = std::filesystem;

using Lines = test::LogLines;

// Reads four bytes, highest first, as PNG stores its numbers. The shifted ones are widened
// beforehand, as a byte of 128 or more shifted by 24 would overflow an int.
uint32_t be32(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Each test gets a folder of assets with one good PNG, whose bytes good_ holds as the material for
// the bad ones. makeHostile relies on SetUp having filled good_.
class Hostile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("mc_hostile_" + std::to_string(getpid()));
        fs::create_directories(dir_ / "pictures");
        fs::create_directories(dir_ / "voice");
        // A good picture, the PNG the others are made from.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
        IMG_SavePNG(s, pic("spr_good").c_str());
        SDL_FreeSurface(s);
        std::ifstream in(pic("spr_good"), std::ios::binary);
        good_.assign(std::istreambuf_iterator<char>(in), {});
    }
    // remove_all deletes links themselves and does not follow them, so the link to /dev/zero goes
    // and the device stays.
    void TearDown() override { fs::remove_all(dir_); }
    std::string pic(const std::string& name) const { return (dir_ / "pictures" / (name + ".png")).string(); }
    void write(const std::string& file, const std::vector<unsigned char>& bytes) const {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The good PNG declaring another size (its header's check sum put right).
    std::vector<unsigned char> declaring(uint32_t w, uint32_t h) const {
        // After the 8-byte signature the first chunk has its length at 8, its type at 12, the
        // width at 16 and the height at 20, high byte first: 16384 is written as 00 00 40 00.
        std::vector<unsigned char> b = good_;
        for (int k = 0; k < 4; ++k) {
            b[16 + k] = static_cast<unsigned char>(w >> (24 - 8 * k));
            b[20 + k] = static_cast<unsigned char>(h >> (24 - 8 * k));
        }
        uint32_t crc = 0xFFFFFFFFu;  // over the chunk's type and data
        // The length field says 13, so the sum runs over bytes 12 to 28 and is stored at 29. With
        // a wrong sum the file could be refused as damaged, and the size limit would go untested.
        for (size_t i = 12; i < 12 + 4 + be32(&b[8]); ++i) {
            crc ^= b[i];
            // 0u - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the constant
            // is mixed in only for a set bit, without a branch.
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
        crc ^= 0xFFFFFFFFu;
        const size_t at = 12 + 4 + be32(&b[8]);
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<unsigned char>(crc >> (24 - 8 * k));
        return b;
    }
    void makeHostile() {
        // Opening a FIFO to read normally blocks until a writer comes, and here none does.
        ASSERT_EQ(mkfifo(pic("spr_fifo").c_str(), 0600), 0);
        fs::create_symlink("/dev/zero", pic("spr_zero"));
        fs::create_directory(pic("spr_folder"));
        // A tiny file on disk, but 16384 x 16384 pixels of 4 bytes would take 1 GiB once decoded.
        write(pic("spr_huge"), declaring(16384, 16384));
        write(pic("spr_vast"), declaring(999999, 999999));
        // The last 20 bytes are the closing chunk (12), the check sum of the picture data (4) and
        // the data's last 4 bytes, so here the file ends inside the data. The damaged file below
        // has one byte changed at the same place.
        std::vector<unsigned char> cut(good_.begin(), good_.begin() + static_cast<std::ptrdiff_t>(good_.size() - 20));
        write(pic("spr_cut"), cut);
        std::vector<unsigned char> damaged = good_;
        damaged[good_.size() - 20] ^= 0xFF;  // in the picture data: its check sum no longer matches
        write(pic("spr_damaged"), damaged);
        write(pic("spr_text"), {'h', 'e', 'l', 'l', 'o'});
        std::ofstream big(pic("spr_big"), std::ios::binary);
        // Seeking past the cap and writing one byte gives a file of that size without writing its
        // contents. It is closed, and so complete, when the function ends.
        big.seekp(static_cast<std::streamoff>(kMaxPictureFileBytes) + 1);
        big.put('\0');
    }

    fs::path dir_;
    std::vector<unsigned char> good_;
};

// A file that is not there is Missing with no reason, so the caller can tell it from one that is
// there and Refused. In both cases bytes is left empty.
TEST_F(Hostile, OnlyRegularFilesUpToTheCapAreRead) {
    makeHostile();
    struct Case {
        const char* name;
        AssetRead want;
        const char* why;
    } cases[] = {
        {"spr_good", AssetRead::Ok, ""},
        {"spr_none", AssetRead::Missing, ""},
        {"spr_fifo", AssetRead::Refused, "not a regular file"},
        {"spr_zero", AssetRead::Refused, "not a regular file"},
        {"spr_folder", AssetRead::Refused, "not a regular file"},
        {"spr_big", AssetRead::Refused, "larger than 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> bytes;
        std::string why;
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(readAssetFile(pic(c.name), kMaxPictureFileBytes, bytes, why), c.want);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(bytes.size(), c.want == AssetRead::Ok ? good_.size() : 0u);
    }
}

TEST_F(Hostile, APngIsLookedAtBeforeItIsDecoded) {
    makeHostile();
    struct Case {
        const char* name;
        const char* why;  // "" for a picture
    } cases[] = {
        {"spr_good", ""},
        {"spr_huge", "16384 x 16384 pixels, more than any screen needs"},
        {"spr_vast", "999999 x 999999 pixels, more than any screen needs"},
        {"spr_cut", "a damaged PNG ("},
        {"spr_damaged", "a damaged PNG ("},
        {"spr_text", "not a PNG file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // libpng prints its warnings and errors to stderr unless told otherwise, so stderr is
        // captured around the load alone.
        testing::internal::CaptureStderr();
        PictureFile f = loadPicture(pic(c.name));
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(printed, "") << "lines of libpng's own";
        EXPECT_FALSE(f.missing);
        if (*c.why == 0) {
            ASSERT_NE(f.px, nullptr) << f.why;
            EXPECT_EQ(f.px->w, 8);
            EXPECT_EQ(f.px->format->format, SDL_PIXELFORMAT_ARGB8888);
            // The fill colour 10, 20, 30 with alpha 255, in ARGB order: FF 0A 14 1E.
            EXPECT_EQ(static_cast<const uint32_t*>(f.px->pixels)[0], 0xFF0A141Eu);
            SDL_FreeSurface(f.px);
        } else {
            EXPECT_EQ(f.px, nullptr);
            // Only the start is compared, as the words after the bracket in "a damaged PNG (" are
            // not fixed by this test.
            EXPECT_EQ(f.why.rfind(c.why, 0), 0u) << f.why;
        }
    }
}

// Drawn by the renderer: each is its card, with one line that says why.
TEST_F(Hostile, AHostilePictureIsACardWithOneLineOfOurs) {
    makeHostile();
    AssetDir assets(dir_.string());
    Lines log;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
    ASSERT_NE(sdl, nullptr);
    {
        // Lives in an inner block so that it is gone before the SDL_Renderer it was given is
        // destroyed.
        SdlRenderer r(sdl, assets, log, "");
        std::string err;
        ASSERT_TRUE(r.init(err)) << err;
        const std::vector<std::string> names = {"spr_fifo", "spr_zero", "spr_folder",  "spr_big",  "spr_huge",
                                                "spr_vast", "spr_cut",  "spr_damaged", "spr_text", "spr_none"};
        std::vector<SpriteDef> defs;
        for (const auto& n : names) defs.push_back(SpriteDef{n, 50, 50, 0, 0, 1, ""});
        testing::internal::CaptureStderr();
        // Three frames, yet one line per picture at the end: a failed load must be remembered, not
        // reported again.
        for (int frame = 0; frame < 3; ++frame) {
            r.beginFrame();
            // Five to a row, 60 pixels apart: i = 7 goes to x = 10 + 60 * 2 = 130 and y = 10 + 60
            // * 1 = 70.
            for (size_t i = 0; i < defs.size(); ++i)
                r.sprite(defs[i], 0, 10.0 + 60 * static_cast<double>(i % 5), 10.0 + 60 * static_cast<double>(i / 5), 1,
                         1, 0, 0xFFFFFF, 1);
            r.endFrame();
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        std::vector<std::string> lines = log.lines;
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("font") != std::string::npos; }),
                    lines.end());
        ASSERT_EQ(lines.size(), names.size()) << "one line each";
        for (size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            const std::string& l = lines[i];
            EXPECT_NE(l.find(names[i] + ".png"), std::string::npos) << l;
            EXPECT_NE(l.find("drawn as a card"), std::string::npos) << l;
            const bool missing = names[i] == "spr_none";
            EXPECT_EQ(l.rfind(missing ? "no picture " : "cannot use picture ", 0), 0u) << l;
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(out);
}

TEST_F(Hostile, AHostileClipIsSilentWithOneLine) {
    ASSERT_EQ(mkfifo((dir_ / "voice" / "snd_fifo.wav").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir_ / "voice" / "snd_zero.wav");
    fs::create_directory(dir_ / "voice" / "snd_folder.wav");
    {
        std::ofstream big(dir_ / "voice" / "snd_big.wav", std::ios::binary);
        big.seekp(static_cast<std::streamoff>(MixClips::kMaxFileBytes) + 1);
        big.put('\0');
    }
    // SDL's dummy driver needs no sound device; it must be chosen before the audio subsystem
    // starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 512), 0) << Mix_GetError();
    {
        Lines log;
        AssetDir assets(dir_.string());
        MixClips clips(assets, log, true);
        for (const char* n : {"snd_fifo", "snd_zero", "snd_folder", "snd_big"}) {
            SCOPED_TRACE(n);
            const SoundDef def{n, "", SoundKind::Speech};
            const auto started = std::chrono::steady_clock::now();
            EXPECT_EQ(clips.clip(def), nullptr);
            // The second request gets the same null without a second line: four names asked for
            // twice give four lines.
            EXPECT_EQ(clips.clip(def), nullptr);
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        }
        ASSERT_EQ(log.lines.size(), 4u) << "one line each";
        EXPECT_NE(log.lines[0].find("snd_fifo.wav (not a regular file): snd_fifo is silent"), std::string::npos)
            << log.lines[0];
        EXPECT_NE(log.lines[1].find("snd_zero.wav (not a regular file)"), std::string::npos) << log.lines[1];
        EXPECT_NE(log.lines[3].find("snd_big.wav (larger than 32 MB)"), std::string::npos) << log.lines[3];
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST_F(Hostile, TextIsInTheShippedFontElseTheSystemsWithALine) {
    const std::string system = findAndika();
    // The first half needs a system font to fall back on, and the second copies it, so without one
    // there is nothing to check.
    if (system.empty()) GTEST_SKIP() << "no Andika font on this machine";
    AssetDir assets(dir_.string());
    Lines log;
    // There is no fonts folder yet, so the system's font is chosen and the log names both the
    // missing file and the one used.
    EXPECT_EQ(chooseFont(assets, log), system);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no font " + (dir_ / "fonts" / "Andika-Regular.ttf").string()), std::string::npos)
        << log.lines[0];
    EXPECT_NE(log.lines[0].find("the system's Andika (" + system + ")"), std::string::npos) << log.lines[0];
    fs::create_directories(dir_ / "fonts");
    fs::copy_file(system, dir_ / "fonts" / "Andika-Regular.ttf");
    log.lines.clear();
    EXPECT_EQ(chooseFont(assets, log), (dir_ / "fonts" / "Andika-Regular.ttf").string());
    EXPECT_TRUE(log.lines.empty());
}

// A font that is a FIFO: no text, one line, and no wait.
TEST_F(Hostile, AHostileFontDrawsNoTextAndSaysWhy) {
    const std::string fifo = (dir_ / "font.ttf").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    AssetDir assets(dir_.string());
    Lines log;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
    ASSERT_NE(sdl, nullptr);
    {
        SdlRenderer r(sdl, assets, log, fifo);
        std::string err;
        // init must succeed even so: a font that cannot be used costs the text, not the renderer.
        ASSERT_TRUE(r.init(err)) << err;
        const FontDef font{"fnt", "Andika", 40};
        r.beginFrame();
        r.text(font, "hello", 10, 10, HAlign::Left, VAlign::Top, 0, 1);
        r.endFrame();
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(out);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "cannot use font " + fifo + ": not a regular file");
}

}  // namespace
}  // namespace mc::sdl
