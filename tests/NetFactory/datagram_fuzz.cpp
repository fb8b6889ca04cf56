// Feeds arbitrary datagrams to every receive path's sorting, then reads a
// control packet's text as the transports do. What the result points at must
// lie inside the datagram, and a control packet must encode back to itself.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "Utils/VYCmdPacket.h"
#include "netfactory/VYTransportPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so ASan catches a read past the datagram.
    std::vector<char> datagram(data, data + size);
    const char* bytes = datagram.data();
    for (VYRecvPath path : {VYRECV_WAN, VYRECV_LAN, VYRECV_BROADCAST, VYRECV_MULTICAST, VYRECV_TCP}) {
        const VYDatagram d = VYClassifyDatagram(bytes, size, path);
        if (d.kind == VYDG_DROP) {
            if (d.data != nullptr || d.length != 0 || d.reason == VYDROP_NONE) abort();
            continue;
        }
        if (d.data < bytes || d.data + d.length > bytes + size) abort();
        if (d.kind == VYDG_STREAM) {
            if (d.seq == 0 && d.red.length >= VY_CTRL_MIN_SIZE) abort();
            continue;
        }
        if (d.length < VY_RTS_HEAD_SIZE) abort();
        std::vector<char> again;
        if (!VYEncodeHeadPacket(d.head, d.data + VY_RTS_HEAD_SIZE, d.length - VY_RTS_HEAD_SIZE, again)) abort();
        if (again.size() != d.length + size_t{VY_TP_PREFIX_SIZE} ||
            memcmp(again.data() + VY_TP_PREFIX_SIZE, d.data, d.length) != 0)
            abort();
        // In-band and command packets carry a sub-code and a key/value text.
        if ((d.head.type == VYTP_IBCMD || d.head.type == VYTP_OCMD) && d.length > 11) {
            VYCmdPacket text(std::string(d.data + 11, d.length - 11));
            text.PacketToString();
        }
    }
    return 0;
}
