#include "VYNStream/StreamWire.h"

#include "Utils/VYRTSHead.h"
#include "Utils/VYUtilAPI.h"

namespace vy_stream {

size_t BuildControlPacket(const std::string& text, u32 ownId, u16 peerVersion, std::vector<char>& out) {
    // The text and its terminator travel scrambled for a peer of version 2 or more.
    std::string payload(text);
    payload.push_back('\0');
    EncodeBuf(&payload[0], static_cast<int>(payload.size()), VYGetLinkKey(), peerVersion);
    _RTSHead head;
    head.version = VY_PROTO_VERSION;
    head.level = 0;
    head.type = VYTP_EVENT;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + payload.size());
    head.id = ownId;
    return VYEncodeHeadPacket(head, payload.data(), payload.size(), out) ? out.size() : 0;
}

}  // namespace vy_stream
