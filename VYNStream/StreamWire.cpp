#include "VYNStream/StreamWire.h"

#include <string.h>

#include "Utils/VYRTSHead.h"
#include "Utils/VYUtilAPI.h"

namespace vy_stream {

namespace {
const u8 kEventType = 1;
}

size_t BuildControlPacket(const std::string& text, u32 ownId, u16 peerVersion, std::vector<char>& out) {
    const size_t total = text.size() + kControlOverhead;
    if (total > kMaxPacket) return 0;
    out.resize(total);
    char* p = out.data();
    PutLE16(p, 0);
    PutLE16(p + 2, PackRedBody(false, 0, static_cast<u32>(total)));
    _RTSHead head;
    head.version = 2;
    head.level = 0;
    head.type = kEventType;
    head.length = static_cast<u16>(text.size() + VY_RTS_HEAD_SIZE + 1);
    head.id = ownId;
    head.Pack(p + kBodyOffset);
    char* body = p + kBodyOffset + VY_RTS_HEAD_SIZE;
    memcpy(body, text.data(), text.size());
    body[text.size()] = '\0';
    EncodeBuf(body, static_cast<int>(text.size() + 1), VYGetLinkKey(), peerVersion);
    return total;
}

}  // namespace vy_stream
