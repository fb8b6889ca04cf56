/*
 * Computes an MD5 digest with nettle and writes it out in one of two text forms: 32 lowercase hex
 * digits, or the decimal value of the first eight digest bytes read big-endian. Both functions go
 * through digest, which hashes the empty message when data is null or the length is zero.
 */
#include "Utils/md5.h"

#include <nettle/md5.h>
#include <stdio.h>
#include <stdlib.h>

#include "Utils/VYTypes.h"

namespace {

void digest(const char* data, size_t length, u8 out[MD5_DIGEST_SIZE]) {
    md5_ctx ctx;
    md5_init(&ctx);
    // With null data or a zero length, the update is skipped and the result is the digest of the
    // empty message.
    if (data && length) md5_update(&ctx, length, reinterpret_cast<const u8*>(data));
    md5_digest(&ctx, MD5_DIGEST_SIZE, out);
}

}  // namespace

void VYMakeMD5(const char* data, int length, char* out) {
    u8 d[MD5_DIGEST_SIZE];
    // A negative length counts as zero.
    digest(data, length > 0 ? static_cast<size_t>(length) : 0, d);
    // Each call writes two digits and a NUL, and the next call overwrites that NUL, so only the
    // final terminator at out[32] remains.
    for (int i = 0; i < MD5_DIGEST_SIZE; ++i) snprintf(out + 2 * i, 3, "%02x", d[i]);
}

int MakeMD5Int64(const char* data, size_t length, char* out) {
    u8 d[MD5_DIGEST_SIZE];
    digest(data, length, d);
    unsigned long long value = 0;
    // Big-endian: bytes 00 00 00 00 00 00 01 02 give 258.
    for (int i = 0; i < 8; ++i) value = (value << 8) | d[i];
    // The largest u64 has 20 decimal digits; with its NUL that makes 21 bytes.
    snprintf(out, 21, "%llu", value);
    return 0;
}
