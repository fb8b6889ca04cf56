// The LAN UDP transport on 127.0.0.1: its life cycle and options, the
// handshake with a peer written from the byte layouts, two transports that
// connect by LAN index and carry frames both ways, and the status and
// stream entries.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include "NetFactory/VYUDPLan.h"
#include "wan_fakes.h"
#include "wan_harness.h"

namespace {

// A LAN transport bound to 127.0.0.1 on a port of its choosing.
std::unique_ptr<VYUDPLan> StartLan(Recorder* listener, u16& port, u32 endpointId = 1) {
    std::unique_ptr<VYUDPLan> lan(new VYUDPLan(listener, 1, endpointId));
    _VYHOSTInfo local;
    local.SetHost("127.0.0.1");
    if (!lan->Run(local)) return nullptr;
    VYCmdPacket query;
    EXPECT_EQ(lan->GetNetBaseOption(VYNetOption::GetEPListenPort, query), 0);
    port = query.GetParam("Prot");
    return lan;
}

// Option 21: the peer at 127.0.0.1:port, with its tag; its LAN index.
u16 AddPeer(VYUDPLan& lan, u16 port, const std::string& tag = "") {
    VYCmdPacket peer;
    peer.SetParam("Ip", std::string("127.0.0.1"));
    peer.SetParam("Prot", static_cast<int>(port));
    if (!tag.empty()) peer.SetParam("MacIP", tag);
    if (lan.GetNetBaseOption(VYNetOption::AddLANInfoGroup, peer) != 0) return 0;
    return peer.GetParam("VYID");
}

int Connect(VYUDPLan& lan, u16 lanIndex) {
    _VYHOSTInfo unused;
    return lan.VYConnect(unused, lanIndex);
}

// A connects to B at portB: A's index for B and B's id for A, or zeros.
std::pair<u16, u16> Link(VYUDPLan& a, Recorder& recA, u16 portB, Recorder& recB) {
    const u16 bAtA = AddPeer(a, portB);
    if (Connect(a, bAtA) != 0 || !recA.WaitStatus(bAtA, VYNETS_SUCCESS) ||
        !recB.WaitFor([&] { return !recB.statuses.empty(); }))
        return {0, 0};
    return {bAtA, static_cast<u16>(recB.statuses[0].first)};
}

int SendFrame(VYUDPLan& lan, u16 lanIndex, const std::string& frame) {
    _RTSHead head;
    head.type = VYTP_RTP;
    head.level = 0;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + frame.size());
    return lan.SendNetData(lanIndex, 0, head, frame.data(), static_cast<u16>(frame.size()), true);
}

// Two transports on loopback, A linked to B (bAtA is A's index for B).
struct LinkedPair {
    Recorder recA, recB;
    u16 portA = 0, portB = 0;
    std::unique_ptr<VYUDPLan> a = StartLan(&recA, portA);
    std::unique_ptr<VYUDPLan> b = StartLan(&recB, portB);
    u16 bAtA = 0, aAtB = 0;

    bool Up() {
        if (!a || !b) return false;
        std::tie(bAtA, aAtB) = Link(*a, recA, portB, recB);
        return bAtA != 0;
    }
};

}  // namespace

TEST(LanIndexCounter, DrawsOnceThenCountsAndWrapsToTen) {
    VYLanIndexCounter fresh;
    const u16 first = fresh.Take();
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 4095);
    if (first < 4095) EXPECT_EQ(fresh.Take(), first + 1);

    VYLanIndexCounter high(4094);
    EXPECT_EQ(high.Take(), 4094);
    EXPECT_EQ(high.Take(), 4095);
    EXPECT_EQ(high.Take(), 10);
    EXPECT_EQ(high.Take(), 11);
}

TEST(LanTransport, LifeCycleAndOptions) {
    Recorder rec;
    u16 port = 0;
    auto lan = StartLan(&rec, port);
    ASSERT_TRUE(lan);
    EXPECT_EQ(port, BoundPort(lan->ReturnSocket()));
    _VYHOSTInfo again;
    EXPECT_TRUE(lan->Run(again));  // running already
    EXPECT_EQ(lan->GetClass(), 9);
    EXPECT_EQ(static_cast<VYUDPSocket&>(*lan).GetClass(), 9);

    // A unicast socket: no address reuse, so a second bind of the port fails.
    int reuse = -1;
    socklen_t size = sizeof(reuse);
    ASSERT_EQ(getsockopt(lan->ReturnSocket(), SOL_SOCKET, SO_REUSEADDR, &reuse, &size), 0);
    EXPECT_EQ(reuse, 0);
    Recorder other;
    VYUDPLan taken(&other, 1, 1);
    _VYHOSTInfo same;
    same.SetHost("127.0.0.1");
    same.port = port;
    EXPECT_FALSE(taken.Run(same));

    // Option 21 gives an address the same index twice; 22 forgets it.
    const u16 id = AddPeer(*lan, 6000, "cam");
    EXPECT_EQ(id, 11);
    EXPECT_EQ(AddPeer(*lan, 6000, "cam"), id);
    VYCmdPacket bad;
    bad.SetParam("Ip", std::string("127.0.0.1"));
    EXPECT_EQ(lan->GetNetBaseOption(VYNetOption::AddLANInfoGroup, bad), -1);
    VYCmdPacket byIndex;
    byIndex.SetParam("VYID", static_cast<int>(id));
    EXPECT_EQ(lan->SetNetBaseOption(VYNetOption::DelLANInfoGroup, byIndex), 0);
    EXPECT_EQ(lan->SetNetBaseOption(VYNetOption::DelLANInfoGroup, byIndex), -1);
    EXPECT_EQ(AddPeer(*lan, 6000), 12) << "the forgotten address gets a fresh index";

    VYCmdPacket none;
    EXPECT_EQ(lan->SetNetBaseOption(VYNetOption::UpdateVYID, none), -1);
    EXPECT_EQ(lan->GetNetBaseOption(VYNetOption::SetStunSrv, none), 0);
    _VYHOSTInfo host;
    EXPECT_EQ(lan->VYTestConnect(host, none, 12), 0);
    EXPECT_EQ(lan->VYConnect(host, 0), -1);
    EXPECT_EQ(lan->VYConnect(host, 99), -1);
    _RTSHead head;
    EXPECT_EQ(lan->SendNetData(12, 0, head, "x", 1, false), -1);
    EXPECT_EQ(lan->SendNetData(12, 0, "x", 1, false), -1);
}

TEST(LanTransport, PlainPeerTriesAndIsAccepted) {
    Recorder rec;
    u16 port = 0;
    auto lan = StartLan(&rec, port, 1);
    ASSERT_TRUE(lan);
    PlainPeer peer;

    peer.Send(port, wanwire::Datagram(VYTP_TRY, 0x321, 0, "MacIP=plain;"));
    wanwire::Control ok;
    ASSERT_TRUE(peer.Expect(VYTP_OK, ok));
    EXPECT_EQ(ok.index, 0x321u);
    EXPECT_EQ(ok.id, 1u);
    EXPECT_TRUE(ok.payload.empty());
    peer.Send(port, wanwire::Datagram(VYTP_ACK, 0x321, 0));
    ASSERT_TRUE(rec.WaitStatus(11, VYNETS_CONNECTED));
    EXPECT_EQ(rec.lastEndpoint, 1u);
    EXPECT_EQ(AddPeer(*lan, peer.port, "plain"), 11) << "found by address";

    peer.Send(port, wanwire::Datagram(VYTP_STATUS, 0x321, 0));
    wanwire::Control live;
    ASSERT_TRUE(peer.Expect(VYTP_LIVE, live));
    EXPECT_EQ(live.index, 0x321u);

    // A command passes up with tag 0 and the NUL the control queue adds.
    peer.Send(port, wanwire::Datagram(VYTP_OCMD, 0x321, 0, "hi"));
    ASSERT_TRUE(rec.WaitFor([&] { return rec.Count(VYTP_OCMD) > 0; }));
    const Recorder::Packet command = rec.Of(VYTP_OCMD)[0];
    EXPECT_EQ(command.tag, 0);
    EXPECT_EQ(command.bytes, wanwire::HeadRun(VYTP_OCMD, 0x321, 0, "hi") + std::string(1, '\0'));

    // Control packets of the media type, and cut ones, go nowhere.
    peer.Send(port, wanwire::Datagram(VYTP_RTP, 0x321, 0, "media"));
    peer.Send(port, wanwire::Datagram(VYTP_OCMD, 0x321, 0, "cut").substr(0, 14));

    // Disconnecting sends nothing and reports nothing.
    lan->VYDisConnect(11);
    EXPECT_TRUE(peer.Quiet(VYTP_QUIT, 200));
    peer.Send(port, wanwire::Datagram(VYTP_STATUS, 0x321, 0));
    EXPECT_TRUE(peer.Quiet(VYTP_LIVE, 200));
    EXPECT_EQ(rec.Digest().frames, 0u);
    EXPECT_EQ(rec.Of(VYTP_OCMD).size(), 1u);
    EXPECT_EQ(rec.statuses.size(), 1u);
}

TEST(LanTransport, ConnectSendsTheTagAndDelByAddressSendsQuit) {
    Recorder rec;
    u16 port = 0;
    auto lan = StartLan(&rec, port);
    ASSERT_TRUE(lan);
    PlainPeer peer;
    VYCmdPacket tag;
    tag.SetParam("MacIP", std::string("123+456"));
    EXPECT_EQ(lan->SetNetBaseOption(VYNetOption::DoLANInitMacIP, tag), 0);

    const u16 id = AddPeer(*lan, peer.port);
    ASSERT_NE(id, 0);
    EXPECT_EQ(Connect(*lan, id), 0);
    wanwire::Control tryPacket;
    ASSERT_TRUE(peer.Expect(VYTP_TRY, tryPacket));
    EXPECT_EQ(tryPacket.payload, "MacIP=123+456;");
    EXPECT_NE(tryPacket.index, 0u);

    EXPECT_EQ(Connect(*lan, id), 0);  // still trying: the try again, bare
    wanwire::Control retry;
    ASSERT_TRUE(peer.Expect(VYTP_TRY, retry));
    EXPECT_EQ(retry.index, tryPacket.index);
    EXPECT_TRUE(retry.payload.empty());

    peer.Send(port, wanwire::Datagram(VYTP_OK, tryPacket.index, 0));
    wanwire::Control ack;
    ASSERT_TRUE(peer.Expect(VYTP_ACK, ack));
    ASSERT_TRUE(rec.WaitStatus(id, VYNETS_SUCCESS));
    EXPECT_EQ(Connect(*lan, id), 1);
    ASSERT_EQ(rec.Of(VYTP_OK).size(), 1u) << "the OK passes up";

    VYCmdPacket byAddress;
    byAddress.SetParam("Ip", std::string("127.0.0.1"));
    byAddress.SetParam("Prot", static_cast<int>(peer.port));
    EXPECT_EQ(lan->SetNetBaseOption(VYNetOption::DelLANInfoGroup, byAddress), 0);
    EXPECT_EQ(static_cast<u16>(byAddress.GetParam("VYID")), id);
    wanwire::Control quit;
    ASSERT_TRUE(peer.Expect(VYTP_QUIT, quit));
    EXPECT_EQ(quit.index, tryPacket.index);
    EXPECT_EQ(lan->SetNetBaseOption(VYNetOption::DelLANInfoGroup, byAddress), -1);
}

TEST(LanTransport, StatusEntryAndStreamDispatch) {
    Recorder rec;
    u16 port = 0;
    auto lan = StartLan(&rec, port, 5);
    ASSERT_TRUE(lan);
    // A failed try goes up: whoever waits for that link learns it now.
    lan->StatusUpdate(1, 11, VYNETS_FAIL, "127.0.0.1", 7000, 0);
    lan->StatusUpdate(1, 0x1000B, 11, "127.0.0.1", 7000, 0);
    ASSERT_EQ(rec.statuses.size(), 2u);
    EXPECT_EQ(rec.statuses[0], std::make_pair(u32(11), u16(VYNETS_FAIL)));
    EXPECT_EQ(rec.statuses[1], std::make_pair(u32(11), u16(11)));
    EXPECT_EQ(rec.lastEndpoint, 5u);

    std::string frame = wanwire::HeadRun(VYTP_STATUS, 0, 0, "x");
    _RTSHead head;
    head.Unpack(&frame[0]);
    lan->ReachOnePacket(11, head, &frame[0], static_cast<u16>(frame.size()), "127.0.0.1", 7000);
    EXPECT_TRUE(rec.packets.empty());
    frame = wanwire::HeadRun(VYTP_OCMD, 0, 0, "y");
    head.Unpack(&frame[0]);
    lan->ReachOnePacket(11, head, &frame[0], static_cast<u16>(frame.size()), "127.0.0.1", 7000);
    ASSERT_EQ(rec.packets.size(), 1u);
    EXPECT_EQ(rec.packets[0].tag, 11);
    EXPECT_EQ(rec.packets[0].bytes, frame);
}

TEST(LanTransport, TwoTransportsConnectByIndexAndCarryFramesBothWays) {
    Recorder recA, recB;
    u16 portA = 0, portB = 0;
    auto a = StartLan(&recA, portA);
    auto b = StartLan(&recB, portB);
    ASSERT_TRUE(a && b);
    VYCmdPacket tag;
    tag.SetParam("MacIP", std::string("nodeA"));
    a->SetNetBaseOption(VYNetOption::DoLANInitMacIP, tag);

    u16 bAtA = 0, aAtB = 0;
    std::tie(bAtA, aAtB) = Link(*a, recA, portB, recB);
    ASSERT_NE(bAtA, 0);
    EXPECT_EQ(recB.statuses[0].second, VYNETS_CONNECTED);
    EXPECT_EQ(AddPeer(*b, portA, "nodeA"), aAtB) << "B knows A by its tag and address";

    const int frames = 300;
    WanFrameDigest sentAB, sentBA;
    for (int i = 0; i < frames; ++i) {
        const std::string ab = WanTestFrame(1, i, 1 + (i * 37) % 6000);
        const std::string ba = WanTestFrame(2, i, 1 + (i * 53) % 6000);
        ASSERT_GE(SendFrame(*a, bAtA, ab), 0);
        ASSERT_GE(SendFrame(*b, aAtB, ba), 0);
        sentAB.Add(ab.data(), ab.size());
        sentBA.Add(ba.data(), ba.size());
    }
    ASSERT_TRUE(recB.WaitFor([&] { return recB.digest.frames == static_cast<u64>(frames); }, 20000));
    ASSERT_TRUE(recA.WaitFor([&] { return recA.digest.frames == static_cast<u64>(frames); }, 20000));
    EXPECT_TRUE(recB.Digest() == sentAB);
    EXPECT_TRUE(recA.Digest() == sentBA);
    EXPECT_TRUE(recB.WaitFor([&] { return recB.frameTags == std::set<u16>{aAtB}; }));
    EXPECT_TRUE(recA.WaitFor([&] { return recA.frameTags == std::set<u16>{bAtA}; }));

    // The end of B says QUIT while its socket is still open.
    b.reset();
    EXPECT_TRUE(recA.WaitStatus(bAtA, VYNETS_DISCONNECT));
    EXPECT_EQ(SendFrame(*a, bAtA, "late"), -1);
}

// As on the WAN: frames a send accepted reach the peer although the
// transport is destroyed right after (the program's end right after a
// setting was sent). The limit is on a clock that never moves, so only the
// acknowledgements end the wait.
TEST(LanTransport, StopDeliversWhatTheStreamsAcceptedBeforeQuitting) {
    LinkedPair pair;
    ASSERT_TRUE(pair.Up());
    FakeClock still;
    pair.a->SetSendOff(1000, &still);

    WanFrameDigest sent;
    for (int i = 0; i < 100; ++i) {
        const std::string frame = WanTestFrame(1, i, 1 + (i * 97) % 6000);
        ASSERT_GE(SendFrame(*pair.a, pair.bAtA, frame), 0);
        sent.Add(frame.data(), frame.size());
    }
    pair.a.reset();
    EXPECT_TRUE(pair.recB.WaitFor([&] { return pair.recB.digest.frames >= 100; }, 60000));
    EXPECT_TRUE(pair.recB.Digest() == sent);
    EXPECT_TRUE(pair.recB.WaitStatus(pair.aAtB, VYNETS_CONOUT));  // and the link was quit
}

// What a camera asks before it hangs up: whether its streams still hold data
// the peer has not acknowledged. Set right after sends, clear once the peer
// has taken everything.
TEST(LanTransport, StreamsUnsentUntilThePeerAcknowledgesAll) {
    LinkedPair pair;
    ASSERT_TRUE(pair.Up());
    auto unsent = [&pair] {
        VYCmdPacket query;
        pair.a->GetNetBaseOption(VYNetOption::StreamsUnsent, query);
        return static_cast<int>(query.GetParam("Unsent"));
    };
    EXPECT_EQ(unsent(), 0);

    // 100 frames of up to 6 KB through a 64-KB ring: the peer cannot have
    // acknowledged every one of them the moment each send returns.
    bool sawUnsent = false;
    for (int i = 0; i < 100; ++i) {
        ASSERT_GE(SendFrame(*pair.a, pair.bAtA, WanTestFrame(1, i, 1 + (i * 97) % 6000)), 0);
        sawUnsent = sawUnsent || unsent() == 1;
    }
    EXPECT_TRUE(sawUnsent);
    ASSERT_TRUE(pair.recB.WaitFor([&] { return pair.recB.digest.frames >= 100; }, 60000));
    // Nothing is reported when the last acknowledgement lands: poll.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (unsent() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(unsent(), 0);
}

// What a hang-up from a peer waits for, asked from another thread while the
// peer's frames arrive: not settled while they come, settled once they all
// arrived and the stream was quiet; -1 for a peer without a stream.
TEST(LanTransport, StreamSettledOnceThePeersFramesAllArrived) {
    Recorder recA, recB;
    u16 portA = 0, portB = 0;
    auto a = StartLan(&recA, portA);
    auto b = StartLan(&recB, portB);
    ASSERT_TRUE(a && b);
    u16 bAtA = 0, aAtB = 0;
    std::tie(bAtA, aAtB) = Link(*a, recA, portB, recB);
    ASSERT_NE(aAtB, 0);
    auto settled = [&b](u16 peer) {
        VYCmdPacket query;
        query.SetParam("VYID", static_cast<int>(peer));
        query.SetParam("Quiet", 300);
        b->GetNetBaseOption(VYNetOption::StreamSettled, query);
        return static_cast<int>(query.GetParam("Settled"));
    };
    EXPECT_EQ(settled(4095), -1) << "no stream to that peer";

    bool sawBusy = false;
    for (int i = 0; i < 100; ++i) {
        ASSERT_GE(SendFrame(*a, bAtA, WanTestFrame(1, i, 1 + (i * 97) % 6000)), 0);
        sawBusy = sawBusy || settled(aAtB) == 0;
    }
    EXPECT_TRUE(sawBusy);
    ASSERT_TRUE(recB.WaitFor([&] { return recB.digest.frames >= 100; }, 60000));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (settled(aAtB) != 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(settled(aAtB), 1);
}
