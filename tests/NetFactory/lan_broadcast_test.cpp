// The LAN broadcast transport on loopback: its broadcast address and send
// port point at a plain socket of the test, so nothing leaves this host.
// Presence announcements and in-band commands written from the byte
// layouts, search answers read back byte by byte.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "NetFactory/VYBroadcast.h"
#include "wan_harness.h"

namespace {

const u32 kOwnId = 4242;

struct Fixture {
    Recorder rec;
    PlainPeer peer;
    std::unique_ptr<VYBroadcast> bc;
    u16 port = 0;  // where the transport listens

    explicit Fixture(const std::string& address = "127.0.0.1") {
        VYBroadcastConfig config;
        config.address = address;
        config.listenPort = 0;  // a port of the socket layer's choosing
        config.sendPort = peer.port;
        bc.reset(new VYBroadcast(&rec, kOwnId, 0, config));
        _VYHOSTInfo unused;
        EXPECT_TRUE(bc->Run(unused));
        port = bc->GetListenPort();
    }
};

std::string WithLength(std::string datagram, unsigned length) {
    datagram[2] = static_cast<char>((length << 4) & 0xFF);
    datagram[3] = static_cast<char>((length << 4) >> 8);
    return datagram;
}

std::string SubCode(unsigned code) {
    std::string out;
    wanwire::Put16(out, code);
    return out;
}

}  // namespace

TEST(LanBroadcast, PresenceFromPlainSocketsReachesTheListenerWithItsAddress) {
    Fixture f;
    ASSERT_NE(f.port, 0);
    const std::string text = "MainCmd=LocalData;userType=camera;Ip=1.2.3.4;Prot=6000;MacIP=cam;";
    const std::string datagram = wanwire::Datagram(VYTP_TEST, 0, 0, text + std::string(1, '\0'));
    f.peer.Send(f.port, datagram);
    ASSERT_TRUE(f.rec.WaitFor([&] { return f.rec.Count(VYTP_TEST) > 0; }));
    const Recorder::Packet got = f.rec.Of(VYTP_TEST)[0];
    EXPECT_EQ(got.tag, 0);
    EXPECT_EQ(got.bytes.substr(0, 9), datagram.substr(4, 9)) << "the head as received";
    const auto keys = wanwire::Bdict(got.bytes.substr(9));
    EXPECT_EQ(keys, (std::map<std::string, std::string>{{"MainCmd", "LocalData"},
                                                         {"userType", "camera"},
                                                         {"Ip", "127.0.0.1"},
                                                         {"Prot", "6000"},
                                                         {"MacIP", "cam"}}));
}

// What arrived bounds what is read: a length field beyond the datagram is
// cut to it, less than a control packet goes nowhere, and so do stream packets.
TEST(LanBroadcast, ReadsAtMostWhatArrived) {
    Fixture f;
    const std::string whole = wanwire::Datagram(VYTP_TEST, 0, 0, "Prot=1;");
    f.peer.Send(f.port, WithLength(whole, 13 + 200));
    f.peer.Send(f.port, whole.substr(0, 12));
    std::string stream = wanwire::Datagram(VYTP_TEST, 0, 0, "Prot=2;");
    stream[0] = 1;  // a sequence number: stream data
    f.peer.Send(f.port, stream);
    f.peer.Send(f.port, wanwire::Datagram(VYTP_TEST, 0, 0, "Prot=3;"));
    ASSERT_TRUE(f.rec.WaitFor([&] { return f.rec.Count(VYTP_TEST) == 2; }));
    const auto got = f.rec.Of(VYTP_TEST);
    EXPECT_EQ(wanwire::Bdict(got[0].bytes.substr(9))["Prot"], "1");
    EXPECT_EQ(wanwire::Bdict(got[1].bytes.substr(9))["Prot"], "3");
}

TEST(LanBroadcast, InbandCommandsAndSearchAnswers) {
    struct Case {
        int mainCmd;
        u32 sender;
        bool answered;
        int up;  // "MainCmd" passed up, 0 for nothing
    };
    const Case cases[] = {
        {24, 0, false, 0},  {24, kOwnId, false, 0}, {24, 9, true, 26}, {25, 9, false, 26},
        {26, 9, false, 26}, {27, 9, false, 27},     {30, 9, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("MainCmd " + std::to_string(c.mainCmd) + " from " + std::to_string(c.sender));
        Fixture f;
        VYCmdPacket command;
        command.SetParam("MainCmd", c.mainCmd);
        command.SetParam("VYID", static_cast<unsigned int>(c.sender));
        command.SetParam("Name", std::string("cam"));
        f.peer.Send(f.port, wanwire::Datagram(VYTP_IBCMD, 0, c.sender, SubCode(0x1234) + command.PacketToString()));
        // A marker behind it: once it is up, the command has been handled.
        f.peer.Send(f.port, wanwire::Datagram(VYTP_STATUS, 0, 0));
        ASSERT_TRUE(f.rec.WaitFor([&] { return f.rec.Count(VYTP_STATUS) > 0; }));

        const auto ups = f.rec.Of(VYTP_IBCMD);
        if (c.up == 0) {
            EXPECT_TRUE(ups.empty());
        } else {
            ASSERT_EQ(ups.size(), 1u);
            EXPECT_EQ(ups[0].bytes.substr(9, 2), SubCode(0x1234)) << "the sender's sub-code";
            auto keys = wanwire::Bdict(ups[0].bytes.substr(11));
            EXPECT_EQ(keys["MainCmd"], std::to_string(c.up));
            EXPECT_EQ(keys["VYID"], std::to_string(kOwnId));
            EXPECT_EQ(keys["DSTVYID"], std::to_string(c.sender));
            EXPECT_EQ(keys["Name"], "cam");
        }
        // The answer goes to the searcher's address and to 127.0.0.1, both at the send port.
        for (int copy = 0; copy < 2; ++copy) {
            wanwire::Control answer;
            if (!c.answered) {
                EXPECT_FALSE(f.peer.Expect(VYTP_IBCMD, answer, copy == 0 ? 100 : 0));
                continue;
            }
            ASSERT_TRUE(f.peer.Expect(VYTP_IBCMD, answer));
            EXPECT_EQ(answer.id, kOwnId);
            EXPECT_EQ(answer.index, 0u);
            EXPECT_EQ(answer.payload.substr(0, 2), SubCode(101));
            auto keys = wanwire::Bdict(answer.payload.substr(2));
            EXPECT_EQ(keys["MainCmd"], "25");
            EXPECT_EQ(keys["VYID"], std::to_string(kOwnId));
            EXPECT_EQ(keys.count("DSTVYID"), 0u);
        }
    }
}

TEST(LanBroadcast, OtherTypesSendsAndTheBroadcastList) {
    Fixture f;
    f.peer.Send(f.port, wanwire::Datagram(VYTP_NATRSP, 0, 0, "x"));
    const std::string probe = wanwire::Datagram(VYTP_STATUS, 0x12, 3, "y");
    f.peer.Send(f.port, probe);
    ASSERT_TRUE(f.rec.WaitFor([&] { return f.rec.Count(VYTP_STATUS) > 0; }));
    EXPECT_EQ(f.rec.Of(VYTP_STATUS)[0].bytes, probe.substr(4));
    EXPECT_TRUE(f.rec.Of(VYTP_NATRSP).empty());

    // A broadcast: the head as the caller wrote it, then the payload.
    _RTSHead head;
    head.type = VYTP_TEST;
    head.seq = 0x7;
    head.length = 999;  // passed as it is
    head.id = 77;
    EXPECT_EQ(f.bc->SendNetData(0, 0, head, "hello", 5, false), 5);
    std::string wire;
    ASSERT_TRUE(f.peer.Receive(wire, 30000));
    char packed[VY_RTS_HEAD_SIZE];
    head.Pack(packed);
    EXPECT_EQ(wire, std::string("\x00\x00\x20\x01", 4) + std::string(packed, 9) + "hello");
    EXPECT_EQ(f.bc->SendNetData(0, 0, "x", 1, false), 0);
    EXPECT_EQ(f.bc->SendNetData(0, 0, head, nullptr, 5, false), -1) << "no payload to send";
    EXPECT_EQ(f.bc->SendNetData(0, 0, head, std::string(5000, 'z').data(), 5000, false), -1);

    // Option 27 adds directed broadcast addresses, four at most (not sent to here).
    Fixture list("not-an-address");
    EXPECT_EQ(list.bc->SendNetData(0, 0, head, "x", 1, false), 1) << "the length, also when the send failed";
    VYCmdPacket net;
    net.SetParam("Ip", std::string("192.168.7.33"));
    net.SetParam("netmask", std::string("255.255.255.0"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list.bc->SetNetBaseOption(VYNetOption::SetMULNetInfo, net), 0);
    EXPECT_EQ(list.bc->Addresses(), (std::vector<std::string>{"not-an-address", "192.168.7.255", "192.168.7.255",
                                                              "192.168.7.255"}));
    VYCmdPacket noMask;
    noMask.SetParam("Ip", std::string("10.1.2.3"));
    Fixture fresh("not-an-address");
    fresh.bc->SetNetBaseOption(VYNetOption::SetMULNetInfo, noMask);
    EXPECT_EQ(fresh.bc->SetNetBaseOption(VYNetOption::UpdateVYID, noMask), 0);
    EXPECT_EQ(fresh.bc->Addresses().size(), 1u);
}
