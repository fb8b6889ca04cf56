// A wire head for a test frame: type, level, id, and a length that counts
// the head and `payload` bytes after it.
#pragma once

#include <stddef.h>

#include "Utils/VYRTSHead.h"

namespace vytest {

inline _RTSHead Head(u8 type, u8 level, u32 id, size_t payload) {
    _RTSHead head;
    head.type = type;
    head.level = level;
    head.id = id;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + payload);
    return head;
}

}  // namespace vytest
