/*
 * Makes a heap copy of a record payload, optionally NUL-terminated, as long as the total size fits
 * a u16.
 */
#include "Utils/payload_detail.h"

#include <string.h>

#include <new>

#include "Utils/VYLog.h"

std::unique_ptr<char[]> vy_detail::CopyPayload(const char* source, u16 length, bool withNul, u16* size) {
    *size = 0;
    // The sum is an unsigned int, so a length of 65535 plus a NUL gives 65536 instead of wrapping
    // to 0; that case is refused below.
    const unsigned total = length + (withNul ? 1u : 0u);
    if (total > 0xFFFFu) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "payload too long: len = %d\n",
                  static_cast<int>(length));
        return nullptr;
    }
    // The allocation cannot throw; on failure *size stays 0.
    std::unique_ptr<char[]> copy(new (std::nothrow) char[total]);
    if (!copy) return nullptr;
    memcpy(copy.get(), source, length);
    if (withNul) copy[length] = '\0';
    *size = static_cast<u16>(total);
    return copy;
}
