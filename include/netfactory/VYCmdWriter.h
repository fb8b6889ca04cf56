// The control-packet writers of the UDP transports. Form A goes to a known
// peer and carries its session index; form B goes to a bare address with
// index 0. Both hand the finished bytes to the transport's raw send.
#pragma once

#include <string>
#include <vector>

#include "Utils/VYLog.h"
#include "netfactory/VYNetBase.h"
#include "netfactory/VYTransportPacket.h"

// 0 once the bytes are handed to the raw send; -1, with nothing sent, when
// the payload would not fit a transport packet. Whether the datagram left
// the socket is the raw send's business.
inline int VYSendCmdPacketA(VYNetInter& out, u32 ownId, const std::string& host, u16 port, u16 index,
                            u8 type, const VYControlPayload& payload = VYControlPayload()) {
    std::vector<char> packet;
    if (!VYEncodeControlPacket(type, index, ownId, payload.data(), payload.size(), packet)) {
        LOG_Print(LOG_LEVEL_INFO, "VYCmdWriter", __func__, __LINE__, "error 389782\n");
        return -1;
    }
    out.TranslateData(host.c_str(), port, packet.data(), static_cast<u16>(packet.size()));
    return 0;
}

inline int VYSendCmdPacketB(VYNetInter& out, u32 ownId, const std::string& host, u16 port, u8 type,
                            const VYControlPayload& payload = VYControlPayload()) {
    return VYSendCmdPacketA(out, ownId, host, port, 0, type, payload);
}
