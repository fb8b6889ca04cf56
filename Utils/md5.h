// MD5 digests of passwords: the hexadecimal form and the decimal form of the
// first eight digest bytes in which every password travels.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// 32 lowercase hex digits and a NUL: out needs 33 bytes.
void VYMakeMD5(const char* data, int length, char* out);
// The first 8 digest bytes as a big-endian u64 in decimal, no leading zeros,
// and a NUL: out needs 21 bytes. Returns 0.
int MakeMD5Int64(const char* data, size_t length, char* out);

#ifdef __cplusplus
}
#endif
