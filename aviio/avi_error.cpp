/*
 * Turns the calling thread's last aviio error code into text, printed to stderr or returned as a
 * string. For the codes caused by a failed system call, it adds the system's text for errno.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "aviio/aviio.h"

// Set through avi_fail; each thread keeps its own code.
thread_local long AVI_errno = 0;

namespace {

const char* const avi_errors[] = {
    "aviio - No Error",
    "aviio - AVI file size limit reached",
    "aviio - Error opening AVI file",
    "aviio - Error reading from AVI file",
    "aviio - Error writing to AVI file",
    "aviio - Error writing index (file may still be useable)",
    "aviio - Error closing AVI file",
    "aviio - Operation (read/write) not permitted",
    "aviio - Out of memory (malloc failed)",
    "aviio - Not an AVI file",
    "aviio - AVI file has no header list (corrupted?)",
    "aviio - AVI file has no MOVI list (corrupted?)",
    "aviio - AVI file has no video data",
    "aviio - operation needs an index",
    "aviio - Unkown Error",
};
// Index of the last message; codes outside 0..14 map to it.
constexpr long kUnknown = 14;

long messageIndex()
{
    return (AVI_errno < 0 || AVI_errno > kUnknown) ? kUnknown : AVI_errno;
}

// Codes whose cause the system's last error explains.
bool hasSystemReason(long code)
{
    return code >= AVI_ERR_OPEN && code <= AVI_ERR_CLOSE;
}

thread_local char error_string[4096];

}  // namespace

void AVI_print_error(const char* prefix)
{
    // errno is saved first, because the calls below may change it before strerror reads it.
    const int err = errno;
    const long code = messageIndex();
    std::fprintf(stderr, "%s: %s\n", prefix, avi_errors[code]);
    if (hasSystemReason(code))
        std::fprintf(stderr, "REASON: %s\n", std::strerror(err));
}

const char* AVI_strerror()
{
    const int err = errno;
    const long code = messageIndex();
    if (!hasSystemReason(code))
        return avi_errors[code];
    // The result lives in a per-thread buffer that the next call on the same thread overwrites.
    std::snprintf(error_string, sizeof error_string, "%s - %s", avi_errors[code], std::strerror(err));
    return error_string;
}
