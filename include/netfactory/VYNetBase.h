// The abstract transport the overlay drives, and the small interface a
// stream session needs from the transport that hosts it.
#pragma once

#include <string>

#include "Utils/VYCmdPacket.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"
#include "netfactory/VYNetCodes.h"
#include "netfactory/VYNetRecords.h"

// Every transport (WAN UDP, LAN UDP, broadcast, multicast, TCP client, TCP
// server). Owned by the endpoint that built it; deleting it stops its
// threads. Outcomes of connects arrive later as VYNETS statuses through the
// transport's listener.
class VYNetBase {
public:
    virtual ~VYNetBase() {}

    // Binds or remembers the local address and starts the threads.
    virtual bool Run(_VYHOSTInfo& host) = 0;
    // Applies one VYNetOption code; codes a transport does not serve change nothing.
    virtual int SetNetBaseOption(u16 code, VYCmdPacket& packet) = 0;
    // Answers a query by writing keys into the packet.
    virtual int GetNetBaseOption(u16 code, VYCmdPacket& packet) = 0;
    virtual int VYTestConnect(_VYHOSTInfo& host, VYCmdPacket& packet, u32 peerId) = 0;
    virtual int VYConnect(_VYHOSTInfo& host, u32 peerId) = 0;
    virtual void VYReConnect(u32 peerId) = 0;
    virtual void VYDisConnect(u32 peerId) = 0;
    // One packet to a connected peer on a stream channel; -1 when it cannot be queued.
    virtual int SendNetData(u32 peerId, u16 channel, _RTSHead& head, const char* data, u16 length,
                            bool block) = 0;
    virtual int SendNetData(u32 peerId, u16 channel, const char* data, u16 length, bool block) = 0;
};

// Implemented by the transports that host stream sessions.
class VYNetInter {
public:
    virtual ~VYNetInter() {}

    // A VYNETS status for the peer at ip:port. peerId 0: the peer has no known
    // id, and a UDP transport then uses fallbackId. version: the peer's
    // protocol version (0 from a stream session).
    virtual void StatusUpdate(u32 fallbackId, u32 peerId, u16 status, const std::string& ip, u16 port,
                              u32 version) = 0;
    // The raw send: the bytes as they are, one datagram to ip:port (or onto
    // the TCP session's connection).
    virtual void TranslateData(const char* ip, u16 port, const char* data, u16 length) = 0;
    // One complete packet from the peer at ip:port; data starts with its 9-byte head.
    virtual void ReachOnePacket(u16 channel, _RTSHead& head, char* data, u16 length, const char* ip,
                                u16 port) = 0;
    // Counts the transport's keep-alive passes (never 0). A session passes on
    // one keep-alive per pass, as one is all a pass looks at; 0: the
    // transport runs none, and every keep-alive is passed on.
    virtual u32 KeepAlivePass() { return 0; }
};
