// Little-endian fields and NUL-bounded texts inside received packets.
#pragma once

#include <string.h>

#include <string>

#include "Utils/VYTypes.h"

inline u16 EPReadU16(const char* at) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(at);
    return static_cast<u16>(p[0] | (p[1] << 8));
}

inline u32 EPReadU32(const char* at) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(at);
    return static_cast<u32>(p[0]) | (static_cast<u32>(p[1]) << 8) | (static_cast<u32>(p[2]) << 16) |
           (static_cast<u32>(p[3]) << 24);
}

inline void EPWriteU16(char* at, u16 value) {
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>(value >> 8);
}

inline void EPWriteU32(char* at, u32 value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The text at `at`, up to its first NUL but never past `size` bytes.
inline std::string EPTextAt(const char* at, size_t size) { return std::string(at, strnlen(at, size)); }
