// Desktop OS services: the store page through the system's URL opener,
// sharing through the clipboard.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "runtime/platform.h"

namespace mc::sdl {

using namespace mc::rt;

// Only web links are handed to the opener: anything else could be read by
// it as an option or a local file.
bool isWebUrl(const std::string& url);

class UrlOpener {
public:
    explicit UrlOpener(Logger& log, std::string program = "xdg-open") : log_(log), program_(std::move(program)) {}
    ~UrlOpener();
    // Starts the opener with the URL as its one argument; no shell.
    bool open(const std::string& url);
    // Collects openers that have ended.
    void reap();
    // Waits for every opener started to end.
    void waitAll();

private:
    Logger& log_;
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace mc::sdl
