// The message envelope on both links and the send primitives.
#include <string.h>

#include <string>
#include <vector>

#include "Utils/cpacket.h"
#include "netfactory/VYNetCodes.h"
#include "framework/asc.h"
#include "framework/fwnet.h"
#include "framework/sysrecord.h"

using fw_detail::sys;

namespace {

// Splits flags into bytes: the low byte is the level, the next the boat type and the third the
// packet type, and a zero packet type becomes VYTP_OCMD. For example, flags 0x020301 give level 1,
// boat type 3 and packet type 2.
_VYPacketInfo info_from_flags(u32 code, u32 flags) {
    _VYPacketInfo info{};
    info.nReserved = 0;
    info.nLevel = static_cast<u16>(flags & 0xff);
    info.nBoatType = static_cast<u16>((flags >> 8) & 0xff);
    info.nPacketType = static_cast<u16>((flags >> 16) & 0xff);
    if (info.nPacketType == 0) info.nPacketType = VYTP_OCMD;
    info.nVYID = code;
    return info;
}

}  // namespace

extern "C" {

// Packets that are not OCMD go out as given, with the code in nVYID. An OCMD packet instead
// carries the code's low two bytes ahead of the data, low byte first, with nVYID 0. For example,
// code 0x1234 is prefixed as 0x34, 0x12.
int wansend(u32 code, const char* data, u32 length, const _VYPacketInfo* given) {
    _VYPacketInfo info = *given;
    if (info.nPacketType != VYTP_OCMD) {
        if (length > 0xffff) return -1;
        info.nVYID = code;
        return fwnet()->NetWrite(&info, const_cast<char*>(data), static_cast<u16>(length));
    }
    // The two-byte prefix counts against FW_MAX_PAYLOAD.
    if (length + 2 > FW_MAX_PAYLOAD) return -1;
    std::vector<char> packed(length + 2);
    packed[0] = static_cast<char>(code & 0xff);
    packed[1] = static_cast<char>((code >> 8) & 0xff);
    memcpy(packed.data() + 2, data, length);
    info.nVYID = 0;
    return fwnet()->NetWrite(&info, packed.data(), static_cast<u16>(packed.size()));
}

// Trailing NULs are trimmed to find the text's real length, and an empty or all-NUL text is
// refused.
int lansend(u32 destination, u32 code, const char* data, u32 length, const _VYPacketInfo* given) {
    u32 text_length = length;
    while (text_length > 0 && data[text_length - 1] == '\0') --text_length;
    if (text_length == 0 || length > FW_MAX_PAYLOAD) return -1;
    _VYPacketInfo info = *given;
    info.nVYID = code;
    fw_session hooks = fw_detail::session();
    // Only for a non-RTP packet to a peer the hook marks as low-version is the text decoded and
    // sent again in the compact form. Every other case sends the data untouched, with its full
    // length including the NULs.
    if (info.nPacketType != VYTP_RTP && hooks.is_low_version && hooks.is_low_version(destination)) {
        Dict* dict = DictCreate(nullptr, 0);
        if (!dict || !DictAssign(dict, data, text_length)) {
            // Not the text: settings messages carry passwords in the clear.
            FW_LOG(LOG_LEVEL_ERROR, "DictCreate: a text of %u bytes", text_length);
            DictDestroy(dict);
            return -1;
        }
        char compact[FW_LAN_COMPACT_MAX];
        int n = DictEncodeOld(compact, sizeof compact, dict);
        DictDestroy(dict);
        if (n <= 0) {
            FW_LOG(LOG_LEVEL_ERROR, "DictEncodeOld: a text of %u bytes", text_length);
            return -1;
        }
        // Only the low 16 bits of the destination pick the LAN peer.
        return fwnet()->LANNetWrite(static_cast<u16>(destination), &info, compact, static_cast<u16>(n));
    }
    return fwnet()->LANNetWrite(static_cast<u16>(destination), &info, const_cast<char*>(data),
                                static_cast<u16>(length));
}

// A nonzero destination goes over LAN, and only while the LAN state is not negative. Destination 0
// goes over WAN, and only for a code of 1 or more. Any other case stays -1 and is logged.
int sendasc(u32 destination, u32 code, const char* data, u32 length, u32 flags) {
    if (!data || length == 0) return -1;
    _VYPacketInfo info = info_from_flags(code, flags);
    int result = -1;
    if (destination != 0) {
        if (sys().lan.load() >= 0) result = lansend(destination, code, data, length, &info);
    } else if (code >= 1 && sys().wan.load() >= 0) {
        result = wansend(code, data, length, &info);
    }
    if (result < 0) FW_LOG(LOG_LEVEL_ERROR, "send error: vyid=%u, asc=%u: %d", destination, code, result);
    return result;
}

int NetSend(const char* name, const char* data, u32 length) {
    asc_info service;
    // The named service must exist and have a handler. It is then sent over WAN as a control
    // message.
    if (!asc_get_byname(name, &service)) {
        FW_LOG(LOG_LEVEL_ERROR, "NetSend error: '%s' not available..", name ? name : "");
        return -1;
    }
    if (!service.handler) {
        FW_LOG(LOG_LEVEL_ERROR, "NetSend error: '%s' not ready..", name);
        return -1;
    }
    return sendasc(0, static_cast<u32>(service.AsCode), data, length, SYS_FLAGS_CONTROL);
}

int NetSendLan(u32 device, u32 code, const char* data, u32 length) {
    // While LAN is down this returns 0, not an error, and sends nothing.
    if (sys().lan.load() < 0) return 0;
    if (code >= 1000) {
        FW_LOG(LOG_LEVEL_ERROR, "NetSendLan error: vyAS='%d' invalid.", static_cast<int>(code));
        return -1;
    }
    // Device 0 writes straight to LAN with an OCMD header, skipping lansend's trimming and compact
    // form.
    if (device != 0) return sendasc(device, code, data, length, SYS_FLAGS_CONTROL);
    if (!data || length == 0 || length > FW_MAX_PAYLOAD) return -1;
    _VYPacketInfo info{0, 0, code, VYTP_OCMD, 0};
    return fwnet()->LANNetWrite(0, &info, const_cast<char*>(data), static_cast<u16>(length));
}

}  // extern "C"
