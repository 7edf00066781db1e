/*
 * Hands web links to an opener program run as a child process. open checks the link, spawns the
 * program and keeps its pid; reap, run at each open and on destruction, collects those that ended,
 * so they do not stay as zombies.
 */
#include "runtime/sdl/os.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace mc::sdl {

bool isWebUrl(const std::string& url) {
    // The length test refuses a scheme with nothing after it.
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0 && url.size() > std::strlen(p); };
    if (!(starts("https://") || starts("http://"))) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    return true;
}

UrlOpener::~UrlOpener() { reap(); }

bool UrlOpener::open(const std::string& url) {
    reap();
    if (!isWebUrl(url)) {
        log_.log("not opening a link that is not a web address");
        return false;
    }
    std::string prog = program_, arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log_.log("cannot start " + program_ + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void UrlOpener::reap() {
    for (auto it = children_.begin(); it != children_.end();) {
        int status = 0;
        // Not 0 means the child ended or cannot be waited for; either way its pid is done with.
        if (waitpid(*it, &status, WNOHANG) != 0)
            it = children_.erase(it);
        else
            ++it;
    }
}

void UrlOpener::waitAll() {
    for (pid_t pid : children_) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    children_.clear();
}

}  // namespace mc::sdl
