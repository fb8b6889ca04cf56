// Helpers shared by the two Dict codecs (bencode and compact); not for use
// outside Utils.
#pragma once

#include <stddef.h>

#include "Utils/bencode.h"

namespace vy_dict {

void any_free(Any* value);
// Deep copy; false when memory runs out (dst is then kind ANY_NONE).
bool any_copy(Any* dst, const Any* src);
// Makes dst a string holding a copy of [bytes, bytes+length) and a NUL.
bool any_set_string(Any* dst, const char* bytes, size_t length);
// Stores value under key, taking ownership of it: replaced in place when the
// key exists, appended otherwise. On failure the value is freed and null
// returned.
Any* dict_store(Dict* dict, const char* key, Any* value);

// Reads [p, end) as the C library's (int)strtol(p, 0, 10) reads on a 64-bit
// machine: leading white space and sign, digits up to the first non-digit,
// saturating at the 64-bit range before the cut to 32 bits.
int read_c_int(const char* p, const char* end);

}  // namespace vy_dict
