// Address records, the protocol table and the interfaces an endpoint
// implements.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "netfactory/VYNetBase.h"
#include "netfactory/VYNetCodes.h"
#include "netfactory/VYNetMessage.h"
#include "netfactory/VYNetRecords.h"

// A default record has empty texts, port 0, reserved 0 and protocol 14.
TEST(Records, DefaultsAreEmptyWanUdp) {
    _VYHOSTInfo host;
    EXPECT_STREQ(host.host, "");
    EXPECT_EQ(host.port, 0);
    EXPECT_EQ(host.protocol, 14);
    EXPECT_EQ(host.reserved, 0);
    EXPECT_STREQ(host.idText, "");
    EXPECT_STREQ(host.otherText, "");
}

// Host and idText are filled with no NUL at all. Copy and assignment are expected to keep
// VY_HOST_TEXT_SIZE - 1 characters and terminate them, and SetHost cuts a 1000-character name the
// same way.
TEST(Records, CopyStopsAtTheFieldEnd) {
    _VYHOSTInfo full;
    memset(full.host, 'h', sizeof(full.host));  // no NUL anywhere
    memset(full.idText, '7', sizeof(full.idText));
    strcpy(full.otherText, "other");
    full.port = 2627;
    full.protocol = 16;
    full.reserved = 9;

    _VYHOSTInfo copy(full);
    _VYHOSTInfo assigned;
    assigned = full;
    for (const _VYHOSTInfo* r : {&copy, &assigned}) {
        EXPECT_EQ(std::string(r->host), std::string(VY_HOST_TEXT_SIZE - 1, 'h'));
        EXPECT_EQ(std::string(r->idText), std::string(VY_HOST_TEXT_SIZE - 1, '7'));
        EXPECT_STREQ(r->otherText, "other");
        EXPECT_EQ(r->port, 2627);
        EXPECT_EQ(r->protocol, 16);
        EXPECT_EQ(r->reserved, 9);
    }

    _VYEPInfo ep;
    ep.SetHost(std::string(1000, 'x'));
    EXPECT_EQ(strlen(ep.host), static_cast<size_t>(VY_HOST_TEXT_SIZE - 1));
}

// VYEqualHostInfo copies only a record that names a port and a host, and
// keeps the target's extra texts where the source has none.
TEST(Records, EqualHostInfoNeedsPortAndHost) {
    _VYHOSTInfo target;
    target.SetHost("10.0.0.1");
    target.port = 81;
    strcpy(target.idText, "42");
    strcpy(target.otherText, "keep");

    _VYHOSTInfo noPort;
    noPort.SetHost("10.0.0.2");
    _VYHOSTInfo noHost;
    noHost.port = 80;
    // A record lacking either the port or the host is expected to leave the target's host and port
    // unchanged.
    for (_VYHOSTInfo* bad : {&noPort, &noHost}) {
        VYEqualHostInfo(&target, bad);
        EXPECT_STREQ(target.host, "10.0.0.1");
        EXPECT_EQ(target.port, 81);
    }

    _VYHOSTInfo source;
    source.SetHost("server.example");
    source.port = 8080;
    source.protocol = 3;
    source.reserved = 5;
    strcpy(source.idText, "7");
    // The source has an idText but an empty otherText, so the target takes "7" and keeps "keep".
    VYEqualHostInfo(&target, &source);
    EXPECT_STREQ(target.host, "server.example");
    EXPECT_EQ(target.port, 8080);
    EXPECT_EQ(target.protocol, 3);
    EXPECT_EQ(target.reserved, 5);
    EXPECT_STREQ(target.idText, "7");
    EXPECT_STREQ(target.otherText, "keep");
}

// Only codes 1, 3, 4, 6, 7, 9, 10, 12, 13, 14, 15 and 16 are expected to name a transport. Every
// other code from 0 to 39, and 0xFFFF, gives VYTK_NONE.
TEST(Codes, ProtocolChoosesTheTransport) {
    std::vector<VYTransportKind> expected(40, VYTK_NONE);
    expected[1] = VYTK_BROADCAST;
    expected[3] = expected[4] = expected[6] = expected[7] = VYTK_TCPCLIENT;
    expected[9] = expected[10] = expected[12] = expected[13] = VYTK_TCPSERVER;
    expected[14] = VYTK_WANUDP;
    expected[15] = VYTK_MULTICAST;
    expected[16] = VYTK_LANUDP;
    for (u16 code = 0; code < expected.size(); ++code) {
        EXPECT_EQ(VYTransportForProto(code), expected[code]) << "code " << code;
    }
    EXPECT_EQ(VYTransportForProto(0xFFFF), VYTK_NONE);
}

namespace {

// Like the overlay's endpoint: one object behind all six listeners, which
// overrides one slot of each and leaves the rest to the empty defaults.
class Endpoint : public VYTCPClientMessage,
                 public VYTCPSrvMessage,
                 public VYBroadcastMsg,
                 public VYMulticastMsg,
                 public VYUDPLanMessage,
                 public VYUDPCenterMessage {
public:
    // Each overridden slot appends one entry here, in call order.
    std::vector<std::string> calls;

    void OnTCPReceiveDataBuf(u16 tag, _RTSHead&, char*, u16 length) override {
        calls.push_back("tcp head " + std::to_string(tag) + " " + std::to_string(length));
    }
    void UpdateTCPSrvStatus(u32 peerId, u16 status) override {
        calls.push_back("srv status " + std::to_string(peerId) + " " + std::to_string(status));
    }
    void OnBDReceiveDataBuf(u16, _RTSHead&, char*, int length) override {
        calls.push_back("bd " + std::to_string(length));
    }
    void OnMULReceiveDataBuf(u16, _RTSHead&, char*, int length) override {
        calls.push_back("mul " + std::to_string(length));
    }
    void UpdateUDPLanStatus(u16 lanIndex, u32, u16 status) override {
        calls.push_back("lan status " + std::to_string(lanIndex) + " " + std::to_string(status));
    }
    void OnUDPReceiveDataBuf(u16 tag, _RTSHead&, char*, int length) override {
        calls.push_back("udp " + std::to_string(tag) + " " + std::to_string(length));
    }
};

}  // namespace

// Calls all slots through six interface references to one object. The expected list has one entry
// per overridden slot, so the other nine calls must reach empty defaults that record nothing.
TEST(Listeners, OverriddenSlotsAreCalledAndTheRestDropped) {
    Endpoint ep;
    _RTSHead head;
    char data[16] = {0};
    VYTCPClientMessage& client = ep;
    VYTCPSrvMessage& server = ep;
    VYBroadcastMsg& broadcast = ep;
    VYMulticastMsg& multicast = ep;
    VYUDPLanMessage& lan = ep;
    VYUDPCenterMessage& wan = ep;

    // A u32 tag with no head selects the raw overload, which Endpoint leaves to the default.
    client.OnTCPReceiveDataBuf(u32{5}, data, u16{3});  // raw slot: default
    client.OnTCPReceiveDataBuf(u16{2}, head, data, u16{9});
    client.OnTCPConnectFail(1);
    client.OnTCPConnectSuccess(1);
    client.OnTCPDisconnect(1);
    server.OnTCPSrvReceiveBuf(u16{1}, head, data, u16{9});
    server.OnTCPSrvReceiveBuf(u32{1}, data, u16{9});
    // The expected text "srv status 77 10" pins VYNETS_CONNECTED to 10. Likewise, "lan status 11
    // 9" pins VYNETS_SUCCESS to 9.
    server.UpdateTCPSrvStatus(77, VYNETS_CONNECTED);
    broadcast.OnBDReceiveDataBuf(0, head, data, 10);
    multicast.OnMULReceiveDataBuf(0, head, data, 11);
    lan.OnUDPLanReceiveDataBuf(0, head, data, 12);
    lan.UpdateUDPLanStatus(11, 1, VYNETS_SUCCESS);
    wan.OnUDPReceiveDataBuf(3, head, data, 13);
    wan.UpdateUDPStatus(1, 1, VYNETS_FAIL);

    const std::vector<std::string> expected = {
        "tcp head 2 9", "srv status 77 10", "bd 10", "mul 11", "lan status 11 9", "udp 3 13",
    };
    EXPECT_EQ(ep.calls, expected);
}
