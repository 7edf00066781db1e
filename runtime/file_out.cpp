/*
 * Pushes bytes to POSIX file descriptors and turns a failed write into readable text. FdOutBuf
 * gathers small writes in its buffer and hands larger ones straight to the descriptor, while
 * writeWholeFile opens, fills and closes a file in one call. Both rest on writeFd, whose error
 * number they pass to strerror.
 */
#include "runtime/file_out.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mc::rt {

namespace {

// write may take only part of a request, so the loop goes on where it stopped: of 10000 bytes with
// 4096 taken, 5904 remain.
bool writeFd(int fd, const char* p, size_t n, int& error) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // A return of 0 sets no errno, so it is reported as a full disk.
            error = w < 0 ? errno : ENOSPC;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

// At least one byte, because overflow stores its character right after a drain.
FdOutBuf::FdOutBuf(int fd, size_t bufferBytes) : fd_(fd), buf_(bufferBytes > 0 ? bufferBytes : 1) {
    setp(buf_.data(), buf_.data() + buf_.size());
}

FdOutBuf::~FdOutBuf() { drain(); }

bool FdOutBuf::writeAll(const char* p, size_t n) {
    if (!error_.empty()) return false;
    int e = 0;
    if (writeFd(fd_, p, n, e)) return true;
    error_ = std::strerror(e);
    return false;
}

bool FdOutBuf::drain() {
    const size_t n = static_cast<size_t>(pptr() - pbase());
    // Only the pointers are rewound; the n bytes stay in buf_ for writeAll.
    setp(buf_.data(), buf_.data() + buf_.size());
    return n == 0 ? error_.empty() : writeAll(buf_.data(), n);
}

FdOutBuf::int_type FdOutBuf::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize FdOutBuf::xsputn(const char* s, std::streamsize n) {
    const auto room = epptr() - pptr();
    if (n <= room) {
        std::memcpy(pptr(), s, static_cast<size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    // Longer than the room left: what is buffered goes first, then this.
    if (!drain() || !writeAll(s, static_cast<size_t>(n))) return 0;
    return n;
}

int FdOutBuf::sync() { return drain() ? 0 : -1; }

bool writeWholeFile(const std::string& path, const void* data, size_t size, std::string& err) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        err = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    int e = 0;
    bool ok = writeFd(fd, static_cast<const char*>(data), size, e);
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // A close failure counts only when the writes succeeded, so the first reason is the one
    // reported.
    if (::close(fd) != 0 && ok) {
        e = errno;
        ok = false;
    }
    if (ok) return true;
    // A cut-off picture would look like a good one to whoever reads it next;
    // a device (/dev/full) is left as it is.
    if (regular) ::unlink(path.c_str());
    err = "cannot write " + path + ": " + std::strerror(e);
    return false;
}

}  // namespace mc::rt
