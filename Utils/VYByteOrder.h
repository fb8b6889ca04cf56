// Little-endian fields, the byte order of every multi-byte field on the
// wire and in the packets and heads built from it. The one place they are
// packed and read.
#pragma once

#include "Utils/VYTypes.h"

inline void VYPutU16(char* out, u16 value) {
    out[0] = static_cast<char>(value & 0xFF);
    out[1] = static_cast<char>(value >> 8);
}

inline u16 VYGetU16(const char* in) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(in);
    return static_cast<u16>(b[0] | (b[1] << 8));
}

inline void VYPutU32(char* out, u32 value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline u32 VYGetU32(const char* in) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(in);
    return static_cast<u32>(b[0]) | (static_cast<u32>(b[1]) << 8) | (static_cast<u32>(b[2]) << 16) |
           (static_cast<u32>(b[3]) << 24);
}
