// Little-endian fields (the base library's, under the overlay's names) and
// NUL-bounded texts inside received packets.
#pragma once

#include <string.h>

#include <string>

#include "Utils/VYByteOrder.h"

inline u16 EPReadU16(const char* at) { return VYGetU16(at); }
inline u32 EPReadU32(const char* at) { return VYGetU32(at); }
inline void EPWriteU16(char* at, u16 value) { VYPutU16(at, value); }
inline void EPWriteU32(char* at, u32 value) { VYPutU32(at, value); }

// The text at `at`, up to its first NUL but never past `size` bytes.
inline std::string EPTextAt(const char* at, size_t size) { return std::string(at, strnlen(at, size)); }
