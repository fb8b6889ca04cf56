/*
 * Positional and sequential read and write loops that go on after short transfers and EINTR, with
 * a case-insensitive comparison of four-character codes.
 */
#include "aviio/riff_io.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>

namespace riff {

// Compares byte by byte through tolower, so "LIST" equals "list"; `b` must hold at least `n`
// bytes.
bool tagEquals(const void* a, const char* b, size_t n)
{
    const auto* p = static_cast<const unsigned char*>(a);
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(p[i]) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool writeAllAt(int fd, const iovec* iov, int count, off_t offset)
{
    iovec left[4];
    // More than four entries fail at once without setting errno.
    if (count > 4)
        return false;
    int n = 0;
    // Zero-length entries are dropped so that the loop that skips written entries below never
    // stops on an empty one.
    for (int i = 0; i < count; ++i)
        if (iov[i].iov_len > 0)
            left[n++] = iov[i];
    int first = 0;
    while (first < n) {
        const ssize_t w = pwritev(fd, left + first, n - first, offset);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write of nothing is reported as ENOSPC so the loop cannot spin forever.
        if (w == 0) {
            errno = ENOSPC;
            return false;
        }
        offset += w;
        size_t done = static_cast<size_t>(w);
        // Skips the entries written in full and moves into the partly written one. With lengths 8,
        // 100 and 1 and w = 50, first becomes 1 and that entry is left with 58 bytes.
        while (first < n && done >= left[first].iov_len) {
            done -= left[first].iov_len;
            ++first;
        }
        if (first < n) {
            left[first].iov_base = static_cast<char*>(left[first].iov_base) + done;
            left[first].iov_len -= done;
        }
    }
    return true;
}

bool readAllAt(int fd, void* buf, size_t n, off_t offset)
{
    auto* p = static_cast<char*>(buf);
    while (n > 0) {
        const ssize_t r = pread(fd, p, n, offset);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // The end of the file before `n` bytes fails without setting errno.
        if (r == 0)
            return false;
        p += r;
        n -= static_cast<size_t>(r);
        offset += r;
    }
    return true;
}

bool readAll(int fd, void* buf, size_t n)
{
    auto* p = static_cast<char*>(buf);
    while (n > 0) {
        const ssize_t r = read(fd, p, n);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (r == 0)
            return false;
        p += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

}  // namespace riff
