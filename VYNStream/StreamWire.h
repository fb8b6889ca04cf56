// Sequence numbers and their order, and the control packet that carries a
// stream control text. The packet prefix (sequence, red body) is the
// transport packet's.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

#include "Utils/VYTypes.h"
#include "netfactory/VYTransportPacket.h"

namespace vy_stream {

enum : u32 {
    kSeqLast = 65500,          // data sequences run 1..65500, then 1 again
    kSeqNone = 0xFFFFFFFFu,    // "no sequence" in the 32-bit sequence fields
    kSeqOrderSpan = 10000,     // further apart than this, the smaller one is the later
    kChannels = 4,
    kSubHeader = 2             // a sub-block's red body
};

// Successor and predecessor in the data sequence; values past 65500 count
// as 65500 going forward, so a walk from any u16 reaches 1.
inline u32 SeqNext(u32 s) { return s >= kSeqLast ? 1 : s + 1; }
inline u32 SeqPrev(u32 s) { return s <= 1 ? kSeqLast : s - 1; }

// x lies after y: by value when they are at most 10000 apart, otherwise the
// smaller one lies beyond the wrap.
inline bool SeqAfter(u32 x, u32 y) {
    if (x == y) return false;
    const u32 d = x > y ? x - y : y - x;
    return d <= kSeqOrderSpan ? x > y : x < y;
}
inline bool SeqBefore(u32 x, u32 y) { return SeqAfter(y, x); }

// Successor steps from `from` to `to`; kSeqNone when the walk never meets it.
inline u32 SeqSteps(u32 from, u32 to) {
    if (from == to) return 0;
    if (to == 0 || to > kSeqLast) return kSeqNone;
    const u32 first = SeqNext(from);  // 1..65500
    return 1 + (to + kSeqLast - first) % kSeqLast;
}

inline u16 RedBodyWord(bool aggregated, u32 channel, u32 length) {
    return _VYRedBody(aggregated ? 1 : 0, static_cast<u8>(channel), static_cast<u16>(length)).Pack();
}

inline _VYRedBody RedBodyOf(u16 word) {
    _VYRedBody r;
    r.Unpack(word);
    return r;
}

// Writes the control packet that carries `text` (sequence 0, an event head
// with the writer's id, the text and its terminator, the last two scrambled
// under the link key for a peer of version 2 or more) into out. Returns its
// length, 0 when the text cannot fit the 12-bit length.
size_t BuildControlPacket(const std::string& text, u32 ownId, u16 peerVersion, std::vector<char>& out);

}  // namespace vy_stream
