// The WAN UDP transport on 127.0.0.1: its life cycle and options, the
// handshake with a peer written from the byte layouts, the rules of the
// server link, the receive path and the stream sessions it hosts.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "wan_fakes.h"
#include "wan_harness.h"

namespace {

std::string SubCode(unsigned code, const std::string& rest = "") {
    std::string out;
    wanwire::Put16(out, code);
    return out + rest;
}

std::string U32(uint32_t v) {
    std::string out;
    wanwire::Put16(out, v & 0xFFFF);
    wanwire::Put16(out, v >> 16);
    return out;
}

// Moves the clock a second at a time, each step only once the timer thread
// has come round to read it (so its passes for that time are done), until
// done() holds; real time only bounds each step, never the outcome.
bool DriveUntil(DrivenClock& clock, std::function<bool()> done, u64 limitMs = 600000) {
    for (u64 moved = 0; !done(); moved += 1000) {
        if (moved >= limitMs) return false;
        clock.Advance(1000);
        if (!clock.WaitReads(3)) return false;
    }
    return true;
}

// What a pass sent is already queued at the peer when the step returns.
bool ExpectDriven(PlainPeer& peer, DrivenClock& clock, unsigned type, wanwire::Control& out) {
    return DriveUntil(clock, [&] {
        std::string raw;
        while (peer.Receive(raw, 0))
            if (wanwire::Parse(raw, out) && out.type == type) return true;
        return false;
    });
}

// The transport handles one address's control packets in order: once its
// answer to an address query sent after them is back, they are handled.
bool Settled(PlainPeer& peer, u16 port) {
    peer.Send(port, wanwire::Datagram(VYTP_NATREQ, 0, 0));
    wanwire::Control answer;
    return peer.Expect(VYTP_NATRSP, answer);
}

// The own id the transport writes now, read from its answer to a probe-free
// address query.
uint32_t OwnIdOnTheWire(PlainPeer& peer, u16 wanPort) {
    peer.Send(wanPort, wanwire::Datagram(VYTP_NATREQ, 0, 0));
    wanwire::Control answer;
    return peer.Expect(VYTP_NATRSP, answer) ? answer.id : 0xFFFFFFFFu;
}

// A plain peer opens a link to the transport: try, OK, ACK.
bool PeerConnects(PlainPeer& peer, u16 port, unsigned index, u32 id, Recorder& rec) {
    peer.Send(port, wanwire::Datagram(VYTP_TRY, index, id));
    wanwire::Control ok;
    if (!peer.Expect(VYTP_OK, ok)) return false;
    peer.Send(port, wanwire::Datagram(VYTP_ACK, index, id));
    return rec.WaitStatus(id, VYNETS_CONNECTED);
}

// A one-slice stream data packet on channel 0 carrying one whole frame.
std::string StreamPacket(unsigned seq, uint32_t id, const std::string& payload) {
    const std::string frame = wanwire::HeadRun(VYTP_RTP, 0, id, payload);
    std::string out;
    wanwire::Put16(out, seq);
    wanwire::Put16(out, (4 + frame.size()) << 4);
    return out + frame;
}

}  // namespace

TEST(WanTransport, LifeCycleAndOptions) {
    Recorder rec;
    u16 port = 0;
    auto wan = StartCenter(&rec, 77, port);
    ASSERT_TRUE(wan);
    EXPECT_EQ(port, BoundPort(wan->ReturnSocket()));
    _VYHOSTInfo again;
    EXPECT_TRUE(wan->Run(again));  // running already
    EXPECT_EQ(wan->GetClass(), 7);

    VYCmdPacket id;
    id.SetParam("VYID", 5);
    EXPECT_EQ(wan->SetNetBaseOption(VYNetOption::SetSelVYID, id), -1);
    EXPECT_EQ(wan->SetNetBaseOption(999, id), -1);
    PlainPeer peer;
    EXPECT_EQ(OwnIdOnTheWire(peer, port), 5u);

    _RTSHead head;
    EXPECT_EQ(wan->SendNetData(9, 0, "x", 1, false), -1);
    EXPECT_EQ(wan->SendNetData(9, 0, head, "x", 1, false), -1);

    Recorder other;
    std::unique_ptr<VYUDPCenter> taken(new VYUDPCenter(&other, 1, 1, 0));
    _VYHOSTInfo same = Loopback(port);
    EXPECT_FALSE(taken->Run(same));
}

TEST(WanTransport, PlainPeerTriesAndAnswersProbesUntilItFallsSilent) {
    Recorder rec;
    DrivenClock clock;  // moves only while the test waits for a probe
    u16 port = 0;
    auto wan = StartCenter(&rec, 77, port, &clock, 1);
    ASSERT_TRUE(wan);
    PlainPeer peer;

    peer.Send(port, wanwire::Datagram(VYTP_TRY, 0x155, 900));
    wanwire::Control ok;
    ASSERT_TRUE(peer.Expect(VYTP_OK, ok));
    EXPECT_EQ(ok.index, 0x155u);
    EXPECT_EQ(ok.id, 77u);
    peer.Send(port, wanwire::Datagram(VYTP_ACK, 0x155, 900));
    ASSERT_TRUE(rec.WaitStatus(900, VYNETS_CONNECTED));
    EXPECT_EQ(rec.lastEndpoint, 3u);

    for (int i = 0; i < 5; ++i) {
        wanwire::Control probe;
        ASSERT_TRUE(ExpectDriven(peer, clock, VYTP_STATUS, probe)) << i;
        EXPECT_EQ(probe.index, 0x155u);
        peer.Send(port, wanwire::Datagram(VYTP_LIVE, 0x155, 900));
        ASSERT_TRUE(Settled(peer, port)) << i;  // time moves on only once the answer is in
    }
    EXPECT_FALSE(rec.WaitStatus(900, VYNETS_CONOUT, 0));
    EXPECT_TRUE(DriveUntil(clock, [&] { return rec.WaitStatus(900, VYNETS_CONOUT, 0); }));  // silent from here on
}

TEST(WanTransport, ConnectToAPlainPeerAndAnswerItsProbe) {
    Recorder rec;
    DrivenClock clock;  // still through the handshake: no resend, no give-up
    u16 port = 0;
    auto wan = StartCenter(&rec, 77, port, &clock, 1);
    ASSERT_TRUE(wan);
    PlainPeer peer;

    _VYHOSTInfo target = Loopback(peer.port);
    EXPECT_EQ(wan->VYConnect(target, 901), -1);
    wanwire::Control tryPacket;
    ASSERT_TRUE(peer.Expect(VYTP_TRY, tryPacket));
    EXPECT_GE(tryPacket.index, 1u);
    EXPECT_EQ(tryPacket.id, 77u);
    peer.Send(port, wanwire::Datagram(VYTP_OK, tryPacket.index, 901));
    wanwire::Control ack;
    ASSERT_TRUE(peer.Expect(VYTP_ACK, ack));
    EXPECT_EQ(ack.index, tryPacket.index);
    ASSERT_TRUE(rec.WaitStatus(901, VYNETS_SUCCESS));

    peer.Send(port, wanwire::Datagram(VYTP_STATUS, tryPacket.index, 901));
    wanwire::Control live;
    ASSERT_TRUE(peer.Expect(VYTP_LIVE, live));
    EXPECT_EQ(live.index, tryPacket.index);
    wanwire::Control probe;  // and the link opened here is probed in turn
    ASSERT_TRUE(ExpectDriven(peer, clock, VYTP_STATUS, probe));

    wan->VYDisConnect(901);  // a quit, no status of our own
    wanwire::Control quit;
    ASSERT_TRUE(peer.Expect(VYTP_QUIT, quit));
    EXPECT_EQ(quit.index, tryPacket.index);
    EXPECT_FALSE(rec.HasStatus(901, VYNETS_DISCONNECT));
}

TEST(WanTransport, UnansweredConnectFailsAfterItsResends) {
    Recorder rec;
    DrivenClock clock;
    u16 port = 0;
    auto wan = StartCenter(&rec, 77, port, &clock, 1);
    PlainPeer silent;
    _VYHOSTInfo target = Loopback(silent.port);
    wan->VYConnect(target, 902);
    EXPECT_TRUE(DriveUntil(clock, [&] { return rec.WaitStatus(902, VYNETS_FAIL, 0); }));
}

TEST(WanTransport, OnlyTheServerLinkRegistersAndReleases) {
    Recorder rec;
    u16 port = 0;
    auto wan = StartCenter(&rec, 0, port);
    ASSERT_TRUE(wan);

    // A peer that tries us with a server's id does not become the server link.
    PlainPeer other;
    ASSERT_TRUE(PeerConnects(other, port, 0x77, 5, rec));
    other.Send(port, wanwire::Datagram(VYTP_OCMD, 0x77, 5, SubCode(VY_SYS_REG_OK, U32(1234))));
    PlainPeer probe;
    EXPECT_EQ(OwnIdOnTheWire(probe, port), 0u);

    // The link opened here to a server.
    PlainPeer server;
    _VYHOSTInfo target = Loopback(server.port);
    wan->VYConnect(target, 0);
    wanwire::Control tryPacket;
    ASSERT_TRUE(server.Expect(VYTP_TRY, tryPacket));
    const unsigned index = tryPacket.index;
    server.Send(port, wanwire::Datagram(VYTP_OK, index, 100));
    ASSERT_TRUE(rec.WaitStatus(0, VYNETS_SUCCESS));
    auto oks = rec.Of(VYTP_OK);
    ASSERT_EQ(oks.size(), 1u);
    EXPECT_EQ(oks[0].tag, 3);
    EXPECT_EQ(wanwire::Bdict(oks[0].bytes.substr(9))["Ip"], "127.0.0.1");
    VYCmdPacket text;
    text.SetParam("DSTVYID", 9);
    _VYHOSTInfo anywhere = Loopback(probe.port);
    EXPECT_EQ(wan->VYTestConnect(anywhere, text, 9), -1);  // refused while linked

    server.Send(port, wanwire::Datagram(VYTP_OCMD, index, 100, SubCode(VY_SYS_REG_OK, U32(4242) + "d1:ai1ee")));
    ASSERT_TRUE(rec.WaitFor([&] { return rec.packets.size() >= 2; }));
    EXPECT_EQ(OwnIdOnTheWire(probe, port), 4242u);
    auto commands = rec.Of(VYTP_OCMD);
    ASSERT_EQ(commands.size(), 1u);  // the other peer's 334 was dropped
    EXPECT_EQ(commands[0].tag, 3);

    // Losing another link keeps the server link; a release from elsewhere is dropped.
    other.Send(port, wanwire::Datagram(VYTP_OCMD, 0x77, 5, SubCode(VY_SYS_REG_FAIL, "de")));
    other.Send(port, wanwire::Datagram(VYTP_QUIT, 0x77, 5));
    ASSERT_TRUE(rec.WaitStatus(5, VYNETS_CONOUT));
    EXPECT_EQ(wan->VYTestConnect(anywhere, text, 9), -1);
    EXPECT_EQ(OwnIdOnTheWire(probe, port), 4242u);

    // The server releases us: own id 0, link forgotten.
    server.Send(port, wanwire::Datagram(VYTP_OCMD, index, 100, SubCode(VY_SYS_REG_FAIL, "de")));
    wanwire::Control quit;
    ASSERT_TRUE(server.Expect(VYTP_QUIT, quit));
    EXPECT_EQ(OwnIdOnTheWire(probe, port), 0u);
    EXPECT_EQ(rec.Of(VYTP_OCMD).size(), 2u);
    EXPECT_EQ(wan->VYTestConnect(anywhere, text, 9), 0);
}

TEST(WanTransport, AddressAnswersCountOnlyFromTheAddressServer) {
    Recorder rec;
    u16 port = 0;
    auto wan = StartCenter(&rec, 77, port);
    PlainPeer stun, other;
    VYCmdPacket option;
    option.SetParam("ServerIP", std::string("127.0.0.1"));
    option.SetParam("ServerPort", static_cast<int>(stun.port));
    wan->SetNetBaseOption(VYNetOption::SetStunSrv, option);
    wanwire::Control query;
    ASSERT_TRUE(stun.Expect(VYTP_NATREQ, query));
    EXPECT_EQ(query.index, 0u);

    const std::string answer = "d5:NATIP7:1.2.3.47:NATPORTi999e5:HPOTOi14ee";
    other.Send(port, wanwire::Datagram(VYTP_NATRSP, 0, 0, "d5:NATIP7:6.6.6.67:NATPORTi666ee"));
    stun.Send(port, wanwire::Datagram(VYTP_NATRSP, 0, 0, answer));
    stun.Send(port, wanwire::Datagram(VYTP_NATRSP, 0, 0, answer));  // the same again: not passed
    stun.Send(port, wanwire::Datagram(VYTP_NATRSP, 0, 0, "d5:NATIP7:1.2.3.47:NATPORTi998ee"));
    ASSERT_TRUE(rec.WaitFor([&] { return rec.packets.size() >= 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto answers = rec.Of(VYTP_NATRSP);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].tag, 3);
    EXPECT_EQ(wanwire::Bdict(answers[0].bytes.substr(9))["NATPORT"], "999");
    EXPECT_EQ(wan->GetMyNatPort(), 998);
}

TEST(WanTransport, InbandSearchIsAnsweredAndPassedUp) {
    Recorder rec;
    u16 port = 0;
    auto wan = StartCenter(&rec, 77, port);
    PlainPeer peer;
    const std::string search = "d7:MainCmdi24e4:VYIDi555e1:X1:ye";
    peer.Send(port, wanwire::Datagram(VYTP_IBCMD, 0, 555, SubCode(101, search)));
    wanwire::Control answer;
    ASSERT_TRUE(peer.Expect(VYTP_IBCMD, answer));
    EXPECT_EQ(answer.index, 0u);
    EXPECT_EQ(wanwire::Get16(answer.payload, 0), 101u);
    auto text = wanwire::Bdict(answer.payload.substr(2));
    EXPECT_EQ(text["MainCmd"], "25");
    EXPECT_EQ(text["VYID"], "77");
    EXPECT_EQ(text["X"], "y");

    ASSERT_TRUE(rec.WaitFor([&] { return !rec.packets.empty(); }));
    auto up = rec.Of(VYTP_IBCMD);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].tag, 0);
    text = wanwire::Bdict(up[0].bytes.substr(11));
    EXPECT_EQ(text["MainCmd"], "26");
    EXPECT_EQ(text["VYID"], "77");
    EXPECT_EQ(text["DSTVYID"], "555");

    peer.Send(port, wanwire::Datagram(VYTP_IBCMD, 0, 77, SubCode(101, "d7:MainCmdi24e4:VYIDi77ee")));  // own echo
    peer.Send(port, wanwire::Datagram(VYTP_IBCMD, 0, 9, SubCode(101)));                                // no text
    EXPECT_TRUE(peer.Quiet(VYTP_IBCMD, 200));
    EXPECT_EQ(rec.Of(VYTP_IBCMD).size(), 1u);
}

TEST(WanTransport, ReachabilityTestRoundTrip) {
    Recorder tester, tested;
    DrivenClock clock;  // never moved: a slow round trip is not resent
    u16 testerPort = 0, testedPort = 0;
    auto a = StartCenter(&tester, 77, testerPort, &clock);
    auto b = StartCenter(&tested, 88, testedPort, &clock);
    VYCmdPacket text;
    text.SetParam("DSTVYID", 88);
    _VYHOSTInfo target = Loopback(testedPort);
    ASSERT_EQ(a->VYTestConnect(target, text, 88), 0);
    ASSERT_TRUE(tester.WaitFor([&] { return !tester.packets.empty(); }));
    auto echo = tester.Of(VYTP_TEST);
    ASSERT_EQ(echo.size(), 1u);  // the echo, one NUL longer than the request
    EXPECT_EQ(echo[0].tag, 3);
    EXPECT_EQ(echo[0].bytes.size(), 9 + text.PacketToString().size() + 2);
}

// The server hands out ids through the stream of its link; a registration
// and a release arrive on a stream manager's thread.
TEST(WanTransport, RegistrationThroughTheServersStream) {
    Recorder clientRec, serverRec;
    u16 clientPort = 0, serverPort = 0;
    auto server = StartCenter(&serverRec, 100, serverPort);
    auto client = StartCenter(&clientRec, 500, clientPort);
    ASSERT_TRUE(Link(*client, clientRec, 500, serverPort, serverRec, 0));

    auto command = [&](unsigned subCode, const std::string& body) {
        const std::string payload = SubCode(subCode, body);
        _RTSHead head;
        head.type = VYTP_OCMD;
        head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + payload.size());
        head.id = 100;
        return server->SendNetData(500, 0, head, payload.data(), static_cast<u16>(payload.size()), true);
    };
    ASSERT_EQ(command(VY_SYS_REG_OK, U32(4242) + "d1:ai1ee"), 0);
    ASSERT_TRUE(clientRec.WaitFor([&] { return clientRec.packets.size() >= 2; }));
    auto up = clientRec.Of(VYTP_OCMD);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(wanwire::Get32(up[0].bytes, 11), 4242u);
    PlainPeer probe;
    EXPECT_EQ(OwnIdOnTheWire(probe, clientPort), 4242u);

    ASSERT_EQ(command(VY_SYS_REG_FAIL, "de"), 0);
    ASSERT_TRUE(serverRec.WaitStatus(500, VYNETS_CONOUT));  // the client quit the link
    EXPECT_EQ(OwnIdOnTheWire(probe, clientPort), 0u);
}

// A listener that disconnects from inside a frame callback (a manager's
// thread, inside its lock) neither deadlocks nor deletes the session under
// its own feet.
TEST(WanTransport, DisconnectFromInsideAFrameCallback) {
    Recorder aRec, bRec;
    std::atomic<int> seen(0);
    std::atomic<VYUDPCenter*> self(nullptr);
    bRec.onData = [&](u16, _RTSHead& head, char*, int) {
        if (head.type == VYTP_RTP && seen++ == 0) self.load()->VYDisConnect(11);
    };
    u16 aPort = 0, bPort = 0;
    auto a = StartCenter(&aRec, 11, aPort);
    auto b = StartCenter(&bRec, 22, bPort);
    self = b.get();
    ASSERT_TRUE(Link(*a, aRec, 11, bPort, bRec, 22));
    for (int i = 0; i < 20; ++i) SendFrame(*a, 22, WanTestFrame(1, i, 1000), false);
    EXPECT_TRUE(aRec.WaitStatus(22, VYNETS_DISCONNECT, 30000));
    EXPECT_GE(seen.load(), 1);
    bool gone = false;  // the session goes once the control thread has its turn
    for (int i = 0; i < 200 && !gone; ++i) {
        gone = SendFrame(*b, 11, "x", false) == -1;
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(gone);
}

TEST(WanTransport, StreamFramesBothWays) {
    Recorder aRec, bRec;
    u16 aPort = 0, bPort = 0;
    auto a = StartCenter(&aRec, 11, aPort);
    auto b = StartCenter(&bRec, 22, bPort);
    ASSERT_TRUE(Link(*a, aRec, 11, bPort, bRec, 22));

    WanFrameDigest toB, toA;
    for (u32 i = 0; i < 300; ++i) {
        const std::string one = WanTestFrame(1, i, 1 + (i * 97) % 6000);
        const std::string two = WanTestFrame(2, i, 1 + (i * 53) % 6000);
        ASSERT_EQ(SendFrame(*a, 22, one), 0);
        ASSERT_EQ(SendFrame(*b, 11, two), 0);
        toB.Add(one.data(), one.size());
        toA.Add(two.data(), two.size());
    }
    EXPECT_TRUE(bRec.WaitFor([&] { return bRec.digest.frames >= 300; }, 20000));
    EXPECT_TRUE(aRec.WaitFor([&] { return aRec.digest.frames >= 300; }, 20000));
    EXPECT_TRUE(bRec.Digest() == toB);
    EXPECT_TRUE(aRec.Digest() == toA);
}

// Frames a send accepted reach the peer although the transport is destroyed
// right after: the stop waits for their acknowledgement before it quits the
// link. The wait's limit is on a clock that never moves, so only the
// acknowledgements end it.
TEST(WanTransport, StopDeliversWhatTheStreamsAcceptedBeforeQuitting) {
    Recorder aRec, bRec;
    u16 aPort = 0, bPort = 0;
    auto a = StartCenter(&aRec, 11, aPort);
    auto b = StartCenter(&bRec, 22, bPort);
    ASSERT_TRUE(Link(*a, aRec, 11, bPort, bRec, 22));
    FakeClock still;
    a->SetSendOff(1000, &still);

    WanFrameDigest sent;
    for (u32 i = 0; i < 100; ++i) {
        const std::string frame = WanTestFrame(1, i, 1 + (i * 97) % 6000);
        ASSERT_EQ(SendFrame(*a, 22, frame), 0);
        sent.Add(frame.data(), frame.size());
    }
    a.reset();
    EXPECT_TRUE(bRec.WaitFor([&] { return bRec.digest.frames >= 100; }, 60000));
    EXPECT_TRUE(bRec.Digest() == sent);
    EXPECT_TRUE(bRec.WaitStatus(11, VYNETS_CONOUT));  // and the link was quit
}

// The receive thread runs each stream packet through its session and up to
// the listener itself, so the socket holds what arrives meanwhile: a peer's
// burst of 120 full packets, sent while the listener keeps that thread,
// arrives whole (the peer never resends).
TEST(WanTransport, SocketHoldsABurstWhileTheReceiveThreadIsBusy) {
    Recorder rec;
    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    std::atomic<bool> held(false);
    rec.onData = [&](u16, _RTSHead& head, char*, int) {
        if (head.type != VYTP_RTP || held.exchange(true)) return;
        std::unique_lock<std::mutex> lock(gate);
        opened.wait(lock, [&] { return open; });
    };
    u16 port = 0;
    auto wan = StartCenter(&rec, 77, port);
    ASSERT_TRUE(wan);
    PlainPeer peer;
    ASSERT_TRUE(PeerConnects(peer, port, 0x155, 900, rec));

    WanFrameDigest sent;
    auto send = [&](unsigned seq) {
        const std::string payload = WanTestFrame(7, seq, 891);  // 904-byte packets
        peer.Send(port, StreamPacket(seq, 900, payload));
        sent.Add(payload.data(), payload.size());
    };
    send(1);
    for (int i = 0; i < 12000 && !held; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(held);
    for (unsigned seq = 2; seq <= 121; ++seq) send(seq);
    {
        std::lock_guard<std::mutex> lock(gate);
        open = true;
    }
    opened.notify_all();
    EXPECT_TRUE(rec.WaitFor([&] { return rec.digest.frames >= 121; }, 60000));
    EXPECT_TRUE(rec.Digest() == sent);
}
