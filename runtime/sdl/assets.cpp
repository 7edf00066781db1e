/*
 * Builds asset paths under one root from checked names, reads a file whole under a size cap, and
 * settles which font file to use. A path being returned does not mean that its file exists: that
 * shows when it is read. The font is sought in order: the shipped face, a fixed system path, then
 * the answer of an fc-match child process.
 */
#include "runtime/sdl/assets.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace mc::sdl {

namespace fs = std::filesystem;

// Dots and slashes fail, so a name can neither leave its folder nor bring its own extension:
// "big_cat-2" passes, "../x" does not.
bool safeAssetName(std::string_view name) {
    if (name.empty() || name.size() > 200) return false;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

AssetDir::AssetDir(std::string root) : root_(std::move(root)) {
    // The folders are looked for once, here, so one created later goes unnoticed. With an
    // error_code a failed lookup gives false instead of throwing.
    std::error_code ec;
    pictures_ = fs::is_directory(fs::path(root_) / "pictures", ec);
    voice_ = fs::is_directory(fs::path(root_) / "voice", ec);
}

std::optional<std::string> AssetDir::picture(std::string_view sprite) const {
    if (!safeAssetName(sprite)) return std::nullopt;
    return (fs::path(root_) / "pictures" / (std::string(sprite) + ".png")).string();
}

std::string AssetDir::font() const { return (fs::path(root_) / "fonts" / "Andika-Regular.ttf").string(); }

std::optional<std::string> AssetDir::voice(std::string_view sound) const {
    if (!safeAssetName(sound)) return std::nullopt;
    const fs::path dir = fs::path(root_) / "voice";
    const fs::path wav = dir / (std::string(sound) + ".wav");
    const fs::path ogg = dir / (std::string(sound) + ".ogg");
    std::error_code ec;
    // With neither file present the .wav path is still returned.
    if (!fs::exists(wav, ec) && fs::exists(ogg, ec)) return ogg.string();
    return wav.string();
}

AssetRead readAssetFile(const std::string& path, size_t maxBytes, std::vector<unsigned char>& out, std::string& why) {
    out.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return AssetRead::Missing;
        why = std::strerror(errno);
        return AssetRead::Refused;
    }
    // Closes the descriptor on every return below.
    struct FdCloser {
        int fd;
        ~FdCloser() { close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks the open descriptor, not the path, so the answer is about the very file that gets read,
    // even if the path is replaced meanwhile.
    if (fstat(fd, &st) != 0) {
        why = std::strerror(errno);
        return AssetRead::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return AssetRead::Refused;
    }
    auto tooLarge = [&] {
        why = "larger than " + std::to_string(maxBytes >> 20) + " MB";
        out.clear();
        return AssetRead::Refused;
    };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
    // The size may change while it is read: never past the cap.
    out.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
        // The spare byte lets an unchanged file end without growing the buffer: 10 bytes get room
        // for 11, one read returns 10 and the next 0. A full buffer doubles, but stops at maxBytes
        // + 1, since one byte over the cap is enough to refuse the file.
        if (got == out.size()) {
            if (out.size() > maxBytes) return tooLarge();
            out.resize(std::min(maxBytes + 1, out.size() * 2));
        }
        const ssize_t n = read(fd, out.data() + got, out.size() - got);
        // A signal that interrupts the read is no failure, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            out.clear();
            return AssetRead::Refused;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > maxBytes) return tooLarge();
    out.resize(got);
    return AssetRead::Ok;
}

namespace {

// Runs fc-match with fixed arguments and reads what it prints.
std::string fcMatchFile() {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    char arg0[] = "fc-match", arg1[] = "-f", arg2[] = "%{file}", arg3[] = "Andika:style=Regular";
    char* argv[] = {arg0, arg1, arg2, arg3, nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "fc-match", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before the loop: while it is open, read would not see
    // end of file after the child exits, and would wait forever.
    close(fds[1]);
    std::string out;
    if (rc == 0) {
        std::array<char, 512> buf{};
        ssize_t n = 0;
        while ((n = read(fds[0], buf.data(), buf.size())) > 0 && out.size() < 4096)
            out.append(buf.data(), static_cast<size_t>(n));
        int status = 0;
        // Collects the child so that it does not stay a zombie; its exit status is not looked at.
        waitpid(pid, &status, 0);
    }
    close(fds[0]);
    return out;
}

}  // namespace

std::string findAndika() {
    std::error_code ec;
    const std::string known = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
    if (fs::exists(known, ec)) return known;
    std::string found = fcMatchFile();
    // fc-match always names some face; only Andika will do.
    if (found.find("Andika") != std::string::npos && fs::exists(found, ec)) return found;
    return {};
}

std::string chooseFont(const AssetDir& assets, Logger& log) {
    const std::string shipped = assets.font();
    std::error_code ec;
    // Falling back to the system's face is logged, but finding none at all is not: the caller only
    // gets "".
    if (fs::is_regular_file(shipped, ec)) return shipped;
    std::string system = findAndika();
    if (!system.empty()) log.log("no font " + shipped + ": text is in the system's Andika (" + system + ")");
    return system;
}

}  // namespace mc::sdl
