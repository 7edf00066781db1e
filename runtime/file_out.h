// Output that reports its failures: a full disk or a device that refuses
// writes is an error with its reason, never a run that ends well.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

namespace mc::rt {

// A stream buffer over an open file descriptor (the trace on standard
// output) that keeps the reason of its first failed write.
class FdOutBuf final : public std::streambuf {
public:
    explicit FdOutBuf(int fd, size_t bufferBytes = 1 << 16);
    ~FdOutBuf() override;
    FdOutBuf(const FdOutBuf&) = delete;
    FdOutBuf& operator=(const FdOutBuf&) = delete;

    // "" while every write went through; later writes are dropped.
    const std::string& error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool drain();
    bool writeAll(const char* p, size_t n);

    int fd_;
    std::vector<char> buf_;
    std::string error_;
};

// Writes a whole file (created or emptied). On failure says why in err and
// leaves no partly written regular file behind.
bool writeWholeFile(const std::string& path, const void* data, size_t size, std::string& err);

}  // namespace mc::rt
