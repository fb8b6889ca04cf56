// Payload copies of the queued records; not for use outside Utils.
#pragma once

#include <memory>

#include "Utils/VYTypes.h"

namespace vy_detail {

// A copy of length bytes, plus a NUL when withNul. Null when the allocation
// fails or when the size with its NUL would not fit a u16 (*size is then 0).
std::unique_ptr<char[]> CopyPayload(const char* source, u16 length, bool withNul, u16* size);

}  // namespace vy_detail
