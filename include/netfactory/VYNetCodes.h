// Code tables shared by every transport and the overlay: protocol codes,
// class codes, option codes, link statuses, packet types, command sub-codes
// and in-band command codes.
#pragma once

#include "Utils/VYTypes.h"

// Protocol code of an address record (_VYEPInfo::protocol): it chooses the
// transport an endpoint builds and, for the TCP client, the connection method.
struct VYNetProto {
    enum : u16 {
        Broadcast = 1,
        TCPDirect = 3,
        TCPHttpProxy = 4,
        TCPTunnel = 5,  // the TCP client's tunnel method; builds no transport
        TCPFail = 6,    // a TCP client whose every attempt fails at once
        TCPSocks5 = 7,
        TCPServer = 9,  // 10, 12 and 13 build a TCP server as well
        TCPServerTunnel = 11,  // the TCP server's tunnel mode; builds no transport
        WANUDP = 14,
        Multicast = 15,
        LANUDP = 16,
    };
};

enum VYTransportKind {
    VYTK_NONE = 0,
    VYTK_BROADCAST,
    VYTK_TCPCLIENT,
    VYTK_TCPSERVER,
    VYTK_WANUDP,
    VYTK_MULTICAST,
    VYTK_LANUDP,
};

// Which transport an endpoint builds for a protocol code.
inline VYTransportKind VYTransportForProto(u16 code) {
    switch (code) {
    case VYNetProto::Broadcast: return VYTK_BROADCAST;
    case VYNetProto::TCPDirect:
    case VYNetProto::TCPHttpProxy:
    case VYNetProto::TCPFail:
    case VYNetProto::TCPSocks5: return VYTK_TCPCLIENT;
    case VYNetProto::TCPServer:
    case 10:
    case 12:
    case 13: return VYTK_TCPSERVER;
    case VYNetProto::WANUDP: return VYTK_WANUDP;
    case VYNetProto::Multicast: return VYTK_MULTICAST;
    case VYNetProto::LANUDP: return VYTK_LANUDP;
    default: return VYTK_NONE;
    }
}

// Results of the virtual GetClass() of sockets and transports.
enum VYNetClass {
    VYCLASS_SOCKET = 0,
    VYCLASS_UDPSOCKET = 1,  // also the broadcast transport, which declares none
    VYCLASS_TCPSOCKET = 2,
    VYCLASS_TCPCLIENT = 4,
    VYCLASS_TCPSERVER = 6,
    VYCLASS_UDPCENTER = 7,
    VYCLASS_MULTICAST = 8,
    VYCLASS_UDPLAN = 9,
};

// Option codes of SetNetBaseOption (set) and GetNetBaseOption (get), named
// after the endpoint operation that sends them. Scoped in a struct so that
// transports may have member functions of the same names.
struct VYNetOption {
    enum : u16 {
        UpdateVYID = 10,       // set "VYID", "Prot", "Ip"
        SetStunSrv = 11,       // set "ServerIP", "ServerPort"
        ReleaseEP = 18,        // set "VYID", or "Ip" and "Prot"
        DoTryNAT = 19,         // set "NATIP", "NATPORT"
        GetEPListenPort = 20,  // get: writes "Prot"
        AddLANInfoGroup = 21,  // get: reads "Ip", "Prot", "MacIP"; writes "VYID"
        DelLANInfoGroup = 22,  // set "VYID", or "Ip" and "Prot" (then writes "VYID")
        DoAddPipe = 23,        // set "VYID", "PIPEID"
        DoRemPipe = 24,        // set "VYID", "PIPEID"
        DoLANInitMacIP = 25,   // set "MacIP"
        SetSelVYID = 26,       // set "VYID"
        SetMULNetInfo = 27,    // set "Ip", "netmask", "GetWay"
        // Ours: get, writes "Unsent" 1 while a stream session holds data its
        // peer has not acknowledged, else 0 (transports without streams: 0).
        StreamsUnsent = 100,
        // Ours: get with "VYID" (a LAN peer), "Quiet" (ms) and "Since" (a
        // loss generation, 0 unless given), writes "Settled" 1 once the
        // peer's stream has no gap awaiting a resend and was quiet that
        // long, 0 before, -1 without a stream to it or once one of its
        // sessions ended with data missing after generation "Since"; and
        // "Gen", the current loss generation.
        StreamSettled = 101,
    };
};

// Link statuses reported through the listeners and VYNetInter::StatusUpdate.
enum VYNETS : u16 {
    VYNETS_STREAMERR = 1,  // a stream packet error, raised by a stream receiver
    VYNETS_FAIL = 6,
    VYNETS_DISCONNECT = 7,
    VYNETS_CONOUT = 8,
    VYNETS_SUCCESS = 9,
    VYNETS_CONNECTED = 10,
    VYNETS_WARN = 12,
    VYNETS_PIPERUN = 13,
    VYNETS_PIPESTOP = 14,
    VYNETS_KEEPLIVE = 16,
};

// Packet types: the high four bits of head byte 0. 0 and 15 are not sent.
enum VYPacketType : u8 {
    VYTP_EVENT = 1,
    VYTP_IBCMD = 2,
    VYTP_OCMD = 3,
    VYTP_RTP = 4,
    VYTP_INBAND = 5,
    VYTP_STATUS = 6,
    VYTP_LIVE = 7,
    VYTP_TRY = 8,
    VYTP_OK = 9,
    VYTP_ACK = 10,
    VYTP_TEST = 11,
    VYTP_QUIT = 12,
    VYTP_NATREQ = 13,
    VYTP_NATRSP = 14,
};

// The u16 that starts a VYTP_OCMD payload (and the WAN's VYTP_IBCMD answers).
enum VYSubCode : u16 {
    VY_SRV_ROUTER = 101,
    VY_SYS_REG = 333,
    VY_SYS_REG_OK = 334,
    VY_SYS_REG_FAIL = 335,
};

// "MainCmd" values of a VYTP_IBCMD text.
enum VYInbandCmd {
    VYIB_SEARCH = 24,  // asks every receiver for its VYID
    VYIB_ANSWER = 25,  // the answer, carrying the receiver's "VYID"
    VYIB_FOUND = 26,   // what 24 and 25 become on their way up
    VYIB_EXIT = 27,
};

// Protocol version this node writes into every head it builds.
enum { VY_PROTO_VERSION = 2 };
