// Transport packets: the 4-byte prefix (u16 sequence, u16 red body) in front
// of every datagram or TCP frame body, the control packets built on it, and
// the sorting of received datagrams into control packets, stream packets and
// drops. Pure byte work, kept in this header so the stream layer shares it.
// Every field is little-endian and packed.
#pragma once

#include <stddef.h>
#include <string.h>

#include <string>
#include <vector>

#include "Utils/VYByteOrder.h"
#include "Utils/VYCmdPacket.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"
#include "netfactory/VYNetCodes.h"

enum {
    VY_TP_PREFIX_SIZE = 4,                                // sequence and red body
    VY_CTRL_MIN_SIZE = VY_TP_PREFIX_SIZE + VY_RTS_HEAD_SIZE,  // 13: a bare control packet
    VY_TP_MAX_SIZE = 4095,                                // the red body's 12-bit length
    VY_CTRL_MAX_PAYLOAD = VY_TP_MAX_SIZE - VY_CTRL_MIN_SIZE,  // 4082
    VY_TP_MAX_CHANNEL = 4,                                // highest channel a WAN stream packet may name
    VY_SESSION_INDEX_MASK = 0xFFF,                        // session indexes are 12 bits
};

// The u16 at offset 2: bit 0 aggregated, bits 1-3 channel, bits 4-15 the
// whole packet's length, these first 4 bytes included. Also the layout of
// the stream layer's sub-block headers.
struct _VYRedBody {
    u8 aggregated;  // 0 or 1
    u8 channel;     // 0 to 7
    u16 length;     // 0 to 4095

    _VYRedBody() : aggregated(0), channel(0), length(0) {}
    _VYRedBody(u8 aggregatedFlag, u8 channelNumber, u16 totalLength)
        : aggregated(aggregatedFlag & 1), channel(channelNumber & 7), length(totalLength & 0xFFF) {}

    u16 Pack() const {
        return static_cast<u16>((aggregated & 1) | ((channel & 7) << 1) | ((length & 0xFFF) << 4));
    }
    void Unpack(u16 word) {
        aggregated = word & 1;
        channel = (word >> 1) & 7;
        length = word >> 4;
    }
};

// Sequence 0, a red body of 13 + n, the 9 head bytes as the head says and
// the n payload bytes. The head is written unchanged, so a caller's frame
// keeps its own type, index, length and id. False, and out emptied, when
// 13 + n would not fit the 12-bit length.
inline bool VYEncodeHeadPacket(const _RTSHead& head, const char* payload, size_t length,
                               std::vector<char>& out) {
    out.clear();
    if (length > VY_CTRL_MAX_PAYLOAD || (length > 0 && payload == nullptr)) return false;
    const u16 total = static_cast<u16>(VY_CTRL_MIN_SIZE + length);
    out.resize(total);
    VYPutU16(&out[0], 0);
    VYPutU16(&out[2], _VYRedBody(0, 0, total).Pack());
    head.Pack(&out[VY_TP_PREFIX_SIZE]);
    if (length > 0) memcpy(&out[VY_CTRL_MIN_SIZE], payload, length);
    return true;
}

// A control packet written by this node: version 2, level 0, the type, the
// session index in head bits 0-11 (0 for packets that belong to no
// connection), head length 9 + n and the sender's own id.
inline bool VYEncodeControlPacket(u8 type, u16 index, u32 ownId, const char* payload, size_t length,
                                  std::vector<char>& out) {
    if (length > VY_CTRL_MAX_PAYLOAD) {
        out.clear();
        return false;
    }
    _RTSHead head;
    head.version = VY_PROTO_VERSION;
    head.level = 0;
    head.type = type & 0xF;
    head.seq = index & VY_SESSION_INDEX_MASK;
    head.forward = 0;
    head.route = 0;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + length);
    head.id = ownId;
    return VYEncodeHeadPacket(head, payload, length, out);
}

// The payload variants of the control-packet writers.
class VYControlPayload {
public:
    VYControlPayload() {}  // none: a bare 13-byte packet

    // The given bytes; none when bytes is null or length 0.
    static VYControlPayload Bytes(const char* bytes, size_t length) {
        VYControlPayload p;
        if (bytes && length > 0) p.m_bytes.assign(bytes, length);
        return p;
    }
    // The packet's bencode text, without a NUL.
    static VYControlPayload Text(const VYCmdPacket& packet) {
        VYControlPayload p;
        p.m_bytes = packet.PacketToString();
        return p;
    }
    // A u16 sub-code, then the packet's bencode text, without a NUL.
    static VYControlPayload SubCode(u16 subCode, const VYCmdPacket& packet) {
        VYControlPayload p;
        char code[2];
        VYPutU16(code, subCode);
        p.m_bytes.assign(code, 2);
        p.m_bytes += packet.PacketToString();
        return p;
    }

    const char* data() const { return m_bytes.data(); }
    size_t size() const { return m_bytes.size(); }

private:
    std::string m_bytes;
};

// Receive paths; they sort alike but differ in what they refuse.
enum VYRecvPath {
    VYRECV_WAN,        // stream packets on channels 0-4 only
    VYRECV_LAN,        // control packets of type VYTP_RTP refused
    VYRECV_BROADCAST,  // control packets only; a length beyond what arrived is cut
    VYRECV_MULTICAST,  // control packets only; head version 0 refused
    VYRECV_TCP,        // one frame body
};

enum VYDatagramKind { VYDG_DROP, VYDG_CONTROL, VYDG_STREAM };

enum VYDropReason {
    VYDROP_NONE,
    VYDROP_SHORT,        // fewer than 4 bytes arrived
    VYDROP_TRUNCATED,    // the length field claims more than arrived
    VYDROP_BAD_LENGTH,   // a stream packet shorter than its own 4-byte prefix
    VYDROP_CHANNEL,      // a WAN stream packet naming a channel above 4
    VYDROP_NOT_CONTROL,  // broadcast and multicast take control packets only
    VYDROP_CONTROL_RTP,  // a LAN control packet of type VYTP_RTP
    VYDROP_VERSION,      // a multicast head of version 0
};

struct VYDatagram {
    VYDatagramKind kind;
    VYDropReason reason;
    u16 seq;
    _VYRedBody red;
    _RTSHead head;     // control packets: their head
    const char* data;  // control: from the head on; stream: from offset 0
    u16 length;        // control: length field - 4 (cut on the broadcast path); stream: length field

    VYDatagram() : kind(VYDG_DROP), reason(VYDROP_NONE), seq(0), data(nullptr), length(0) {}
};

// Sorts one received datagram (or TCP frame body) of `received` bytes. A
// control packet has sequence 0 and a length field of 13 or more; anything
// else is stream data. Nothing is read beyond `received` bytes, and what the
// result points at lies inside them.
inline VYDatagram VYClassifyDatagram(const char* bytes, size_t received, VYRecvPath path) {
    VYDatagram d;
    if (bytes == nullptr || received < VY_TP_PREFIX_SIZE) {
        d.reason = VYDROP_SHORT;
        return d;
    }
    d.seq = VYGetU16(bytes);
    d.red.Unpack(VYGetU16(bytes + 2));
    size_t length = d.red.length;
    if (length > received) {
        if (path != VYRECV_BROADCAST) {
            d.reason = VYDROP_TRUNCATED;
            return d;
        }
        length = received;
    }

    if (d.seq == 0 && d.red.length >= VY_CTRL_MIN_SIZE) {
        if (length < VY_CTRL_MIN_SIZE) {  // cut below a whole head
            d.reason = VYDROP_TRUNCATED;
            return d;
        }
        d.head.Unpack(bytes + VY_TP_PREFIX_SIZE);
        if (path == VYRECV_LAN && d.head.type == VYTP_RTP) {
            d.reason = VYDROP_CONTROL_RTP;
            return d;
        }
        if (path == VYRECV_MULTICAST && d.head.version == 0) {
            d.reason = VYDROP_VERSION;
            return d;
        }
        d.kind = VYDG_CONTROL;
        d.data = bytes + VY_TP_PREFIX_SIZE;
        d.length = static_cast<u16>(length - VY_TP_PREFIX_SIZE);
        return d;
    }

    if (path == VYRECV_BROADCAST || path == VYRECV_MULTICAST) {
        d.reason = VYDROP_NOT_CONTROL;
        return d;
    }
    if (d.red.length < VY_TP_PREFIX_SIZE) {
        d.reason = VYDROP_BAD_LENGTH;
        return d;
    }
    if (path == VYRECV_WAN && d.red.channel > VY_TP_MAX_CHANNEL) {
        d.reason = VYDROP_CHANNEL;
        return d;
    }
    d.kind = VYDG_STREAM;
    d.data = bytes;
    d.length = d.red.length;
    return d;
}
