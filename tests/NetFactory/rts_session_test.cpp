// Two stream sessions joined by an in-memory transport, driven by a clock
// the test advances: frames both ways, the send queue's level rules, pipes,
// scrambling, and a stalled peer ending the stream.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "NetFactory/VYRTSSession.h"
#include "Utils/VYUtilAPI.h"
#include "netfactory/VYTransportPacket.h"
#include "support/rts_head.h"

namespace {

using Bytes = std::vector<char>;

struct TestClock : VYSessionClock {
    u32 now = 5000;
    u32 sleeps = 0;
    std::function<void()> onSleep;
    u32 NowMs() override { return now; }
    void SleepMs(int ms) override {
        now += static_cast<u32>(ms);
        ++sleeps;
        if (onSleep) onSleep();
    }
};

struct Reached {
    u16 tag;
    _RTSHead head;
    Bytes bytes;
};

// One side's transport. What a session sends waits in `wire` until Pump
// hands it to the peer, sorted as a receiver sorts datagrams.
struct MemTransport : VYNetInter {
    VYRTSSession* peer = nullptr;
    bool down = false;  // drops everything this side sends
    int dropData = 0;   // drops that many of the next stream data packets
    std::deque<Bytes> wire;
    std::vector<Bytes> sent;
    std::vector<Bytes> direct;  // control packets that are no stream control
    std::vector<Reached> reached;
    std::vector<u16> statuses;  // 16 left out
    std::string lastIp;
    u16 lastPort = 0;

    void StatusUpdate(u32 fallbackId, u32 peerId, u16 status, const std::string& ip, u16 port, u32 version) override {
        EXPECT_EQ(fallbackId, 0u);
        EXPECT_EQ(version, 0u);
        (void)peerId;
        lastIp = ip;
        lastPort = port;
        if (status != VYNETS_KEEPLIVE) statuses.push_back(status);
    }
    void TranslateData(const char* ip, u16 port, const char* data, u16 length) override {
        lastIp = ip;
        lastPort = port;
        sent.emplace_back(data, data + length);
        if (dropData > 0 && VYClassifyDatagram(data, length, VYRECV_WAN).kind == VYDG_STREAM) {
            --dropData;
            return;
        }
        if (!down) wire.emplace_back(data, data + length);
    }
    void ReachOnePacket(u16 channel, _RTSHead& head, char* data, u16 length, const char*, u16) override {
        reached.push_back(Reached{channel, head, Bytes(data, data + length)});
    }
    // Delivers what waits; true when anything moved.
    bool Pump() {
        bool moved = false;
        while (!wire.empty()) {
            Bytes p = std::move(wire.front());
            wire.pop_front();
            moved = true;
            VYDatagram d = VYClassifyDatagram(p.data(), p.size(), VYRECV_WAN);
            if (d.kind == VYDG_STREAM) {
                peer->ReceNetData(p.data(), d.length);
            } else if (d.kind == VYDG_CONTROL && d.head.type == VYTP_EVENT) {
                // as the manager queues it: the bytes after the head and a NUL
                Bytes text(p.begin() + VY_CTRL_MIN_SIZE, p.begin() + VY_TP_PREFIX_SIZE + d.length);
                text.push_back('\0');
                peer->DoEventMessage(text.data(), static_cast<u16>(text.size()));
            } else if (d.kind == VYDG_CONTROL) {
                direct.push_back(p);
            }
        }
        return moved;
    }
};

Bytes Payload(u32 size, u32 seed) {
    Bytes b(size);
    std::mt19937 rng(seed);
    for (char& c : b) c = static_cast<char>(rng());
    return b;
}

using vytest::Head;

class SessionPair : public testing::Test {
protected:
    SessionPair(u16 version = 2, bool lan = false) {
        a.reset(new VYRTSSession(&ta, 20, 10, "10.0.0.2", 4000, lan));
        b.reset(new VYRTSSession(&tb, 10, 20, "10.0.0.1", 3000, lan));
        for (VYRTSSession* s : {a.get(), b.get()}) {
            s->SetClock(&clock);
            s->SetDstProtoVer(version);
            s->AddPipe(kPipe);
        }
        ta.peer = b.get();
        tb.peer = a.get();
    }
    void Start() {
        a->Run(4, 0, false);
        b->Run(4, 0, false);
    }
    // One millisecond of both managers' work.
    void Tick() {
        for (VYRTSSession* s : {a.get(), b.get()}) {
            s->CheckSession();
            s->CheckSessionEx();
        }
        ta.Pump();
        tb.Pump();
        ++clock.now;
    }
    int Send(VYRTSSession& s, u8 type, u8 level, const Bytes& payload, bool wait = false, u32 channel = 1,
             u32 pipe = kPipe) {
        _RTSHead head = Head(type, level, pipe, static_cast<u32>(payload.size()));
        return s.SendNetData(channel, head, payload.data(), static_cast<u16>(payload.size()), wait);
    }

    static const u32 kPipe = 77;
    TestClock clock;
    MemTransport ta, tb;
    std::unique_ptr<VYRTSSession> a, b;
};

// Frames of every size go both ways, commands scrambled on the wire and
// plain on arrival; what arrives is what was sent, in order. (Blocking sends
// need a second thread to drain the sender: the manager test has them.)
TEST_F(SessionPair, FramesBothWays) {
    Start();
    std::mt19937 rng(5);
    std::vector<Bytes> fromA, fromB;
    for (u32 i = 0; i < 300; ++i) {
        const u32 size = i == 0 ? 65534 - 9 : rng() % 3 == 0 ? rng() % 20000 : rng() % 1200;
        fromA.push_back(Payload(size, i));
        fromB.push_back(Payload(size / 2 + 3, i + 1000));
    }
    size_t nextA = 0, nextB = 0;
    for (int t = 0; t < 200000 && (ta.reached.size() < fromB.size() || tb.reached.size() < fromA.size()); ++t) {
        if (nextA < fromA.size() && a->GetPoolSize() < 20) {
            EXPECT_EQ(Send(*a, VYTP_RTP, 0, fromA[nextA]), 0);
            ++nextA;
        }
        if (nextB < fromB.size() && b->GetPoolSize() < 20) {
            EXPECT_EQ(Send(*b, VYTP_OCMD, 0, fromB[nextB]), 0);
            ++nextB;
        }
        Tick();
    }
    ASSERT_EQ(tb.reached.size(), fromA.size());
    ASSERT_EQ(ta.reached.size(), fromB.size());
    for (size_t i = 0; i < fromA.size(); ++i) {
        EXPECT_EQ(tb.reached[i].tag, 1);  // the channel, on the WAN
        EXPECT_EQ(Bytes(tb.reached[i].bytes.begin() + 9, tb.reached[i].bytes.end()), fromA[i]) << i;
        EXPECT_EQ(Bytes(ta.reached[i].bytes.begin() + 9, ta.reached[i].bytes.end()), fromB[i]) << i;
    }
    EXPECT_TRUE(ta.statuses.empty());
    EXPECT_TRUE(tb.statuses.empty());
    EXPECT_EQ(ta.lastIp, "10.0.0.2");
    EXPECT_EQ(ta.lastPort, 4000);
}

TEST_F(SessionPair, CommandsScrambleACopy) {
    Start();
    const Bytes command = Payload(40, 9);
    const Bytes before = command;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Send(*a, VYTP_OCMD, 0, command), 0);
    EXPECT_EQ(command, before);
    for (int t = 0; t < 50; ++t) Tick();
    ASSERT_EQ(tb.reached.size(), 2u);
    for (const Reached& r : tb.reached) EXPECT_EQ(Bytes(r.bytes.begin() + 9, r.bytes.end()), command);
    // on the wire the body after the sub-code is scrambled
    const Bytes& wire = ta.sent.front();
    ASSERT_GE(wire.size(), 4u + 9 + 9 + 40u);
    EXPECT_EQ(wire[4 + 9], command[0]);  // after the head the sub-code, in clear
    EXPECT_EQ(wire[4 + 9 + 2], static_cast<char>(command[2] ^ VY_LINK_KEY_DEFAULT));
}

class SessionPairPlain : public SessionPair {
protected:
    SessionPairPlain() : SessionPair(1) {}
};

TEST_F(SessionPairPlain, OldPeersGetEverythingInClear) {
    Start();
    const Bytes command = Payload(40, 3);
    Send(*a, VYTP_OCMD, 0, command);
    for (int t = 0; t < 20; ++t) Tick();
    ASSERT_EQ(tb.reached.size(), 1u);
    EXPECT_EQ(Bytes(ta.sent.front().end() - 40, ta.sent.front().end()), command);
    // b's acknowledgement text reads plainly on the wire
    ASSERT_FALSE(tb.sent.empty());
    const Bytes& ack = tb.sent.front();
    EXPECT_EQ(std::string(ack.begin() + 13, ack.begin() + 18), "ICMD=");
}

// Before Run a session sends every packet but media at once, as it stands.
TEST_F(SessionPair, BeforeRunOnlyMediaIsRefused) {
    const Bytes payload = Payload(30, 1);
    EXPECT_EQ(Send(*a, VYTP_RTP, 0, payload), -1);
    EXPECT_TRUE(ta.sent.empty());
    EXPECT_EQ(Send(*a, VYTP_OCMD, 0, payload), 0);
    ASSERT_EQ(ta.sent.size(), 1u);
    const Bytes& p = ta.sent[0];
    ASSERT_EQ(p.size(), 30u + 13);
    EXPECT_EQ(VYGetU16(p.data()), 0);
    EXPECT_EQ(VYGetU16(p.data() + 2), (30 + 13) << 4);
    char head[9];
    Head(VYTP_OCMD, 0, kPipe, 30).Pack(head);
    EXPECT_EQ(Bytes(p.begin() + 4, p.begin() + 13), Bytes(head, head + 9));
    EXPECT_EQ(Bytes(p.begin() + 13, p.begin() + 15), Bytes(payload.begin(), payload.begin() + 2));
    EXPECT_EQ(p[15], static_cast<char>(payload[2] ^ VY_LINK_KEY_DEFAULT));
    EXPECT_EQ(a->ReceNetData(const_cast<char*>(p.data()), static_cast<u16>(p.size())), -1);
    EXPECT_EQ(a->SendNetData(0, payload.data(), 30, false), -1);  // no head
}

TEST_F(SessionPair, PipesAndChannels) {
    Start();
    const Bytes payload = Payload(30, 2);
    Send(*a, VYTP_RTP, 0, payload, false, 1, 555);  // pipe not open here
    Send(*a, VYTP_RTP, 0, payload, false, 9, 0);    // pipe 0 always; channel 9 is channel 3
    a->RemPipe(kPipe);
    Send(*a, VYTP_RTP, 0, payload, false, 2, kPipe);
    for (int t = 0; t < 20; ++t) Tick();
    ASSERT_EQ(tb.reached.size(), 1u);
    EXPECT_EQ(tb.reached[0].tag, 3);
    EXPECT_EQ(tb.reached[0].head.id, 0u);
}

class LanSessionPair : public SessionPair {
protected:
    LanSessionPair() : SessionPair(2, true) {}
};

TEST_F(LanSessionPair, NoPipeCheckAndThePeerIdAsTag) {
    Start();
    Send(*a, VYTP_RTP, 0, Payload(30, 2), false, 1, 555);
    for (int t = 0; t < 20; ++t) Tick();
    ASSERT_EQ(tb.reached.size(), 1u);
    EXPECT_EQ(tb.reached[0].tag, 10);  // b's peer id
}

// With 101 packets queued a key frame is dropped, and dependent frames
// after it until the next key frame; levels 0 and 1 still queue.
TEST_F(SessionPair, QueueDropsMediaFirst) {
    Start();
    Send(*a, VYTP_RTP, 0, Payload(65534 - 9, 1));  // fills channel 1's ring: the rest waits
    std::vector<int> sentIds;
    u32 id = 0;
    auto send = [&](u8 level) {
        Bytes p = Payload(20, ++id);
        p[0] = static_cast<char>(id);
        Send(*a, VYTP_RTP, level, p);
    };
    while (a->GetPoolSize() < 101) send(0);
    const int queued = a->GetPoolSize();
    send(2);  // dropped
    send(3);  // dropped: its key frame is gone
    send(1);
    send(0);
    EXPECT_EQ(a->GetPoolSize(), queued + 2);
    for (int t = 0; t < 3000 && a->GetPoolSize() > 0; ++t) Tick();
    send(3);  // still after a lost key frame
    send(2);
    send(3);
    for (int t = 0; t < 200; ++t) Tick();
    std::vector<u32> levels;
    for (const Reached& r : tb.reached) levels.push_back(r.head.level);
    std::vector<u32> expected(1 + queued, 0);
    expected.insert(expected.end(), {1, 0, 2, 3});
    EXPECT_EQ(levels, expected);
}

// Against a sender that takes nothing, a blocking level-1 packet is given
// up after a little more than 4 s; level 0 retries until the session stops.
TEST_F(SessionPair, BlockingSendsGiveUpByLevel) {
    Start();
    Send(*a, VYTP_RTP, 0, Payload(65534 - 9, 1), false, 0);  // channel 0 full, and no periodic step runs
    const Bytes small = Payload(20, 2);
    u32 start = clock.now;
    EXPECT_EQ(Send(*a, VYTP_RTP, 1, small, true, 0), 0);
    EXPECT_GT(clock.now - start, 4000u);
    EXPECT_LT(clock.now - start, 4100u);
    start = clock.now;
    EXPECT_EQ(Send(*a, VYTP_RTP, 0, small, false, 0), 0);  // queued: its hand-over fails after 10 ms
    EXPECT_EQ(clock.now - start, 10u);
    clock.onSleep = [&] {
        if (clock.now - start > 30000) a->OnOutStatusUpdate(VYNETS_WARN);
    };
    EXPECT_EQ(Send(*a, VYTP_RTP, 0, small, true, 0), 0);
    EXPECT_GT(clock.now - start, 30000u);
    EXPECT_FALSE(a->IsRunning());
}

TEST_F(SessionPair, ControlTextsReachTheirEnd) {
    Start();
    std::string query = "ICMD=29;SEQ=0;GUARDSEQ=0;";
    Bytes text(query.begin(), query.end());
    text.push_back('\0');
    EncodeBuf(text.data(), static_cast<int>(text.size()), VY_LINK_KEY_DEFAULT, 2);
    a->DoEventMessage(text.data(), static_cast<u16>(text.size()));
    EXPECT_EQ(ta.sent.size(), 1u);  // the receiver answered
    Bytes longText(2049, 'x');
    a->DoEventMessage(longText.data(), static_cast<u16>(longText.size()));
    EXPECT_EQ(ta.sent.size(), 1u);
}

// What a receiving session hands up and sends, from whichever thread.
struct LockedTransport : VYNetInter {
    void StatusUpdate(u32, u32, u16, const std::string&, u16, u32) override {}
    void TranslateData(const char*, u16, const char*, u16) override {
        std::lock_guard<std::mutex> guard(lock);
        ++sent;
    }
    void ReachOnePacket(u16, _RTSHead&, char* data, u16 length, const char*, u16) override {
        std::lock_guard<std::mutex> guard(lock);
        reached.emplace_back(data + VY_RTS_HEAD_SIZE, data + length);
    }
    std::mutex lock;
    std::vector<Bytes> reached;
    u32 sent = 0;
};

// Stream packets come on the transport's receive thread and last-sequence
// queries on the manager's: the receiver takes them one at a time (the
// ThreadSanitizer build sees any overlap), and every frame arrives in order.
TEST_F(SessionPair, PacketsAndQueriesFromTwoThreads) {
    Start();
    std::vector<Bytes> frames;
    for (u32 i = 0; i < 120; ++i) {
        frames.push_back(Payload(1000, i));
        ASSERT_EQ(Send(*a, VYTP_RTP, 0, frames.back()), 0);
    }
    std::vector<Bytes> packets;  // what a puts on the wire, kept from b
    for (int t = 0; t < 400; ++t) {
        a->CheckSession();
        a->CheckSessionEx();
        ++clock.now;
        for (; !ta.wire.empty(); ta.wire.pop_front())
            if (VYClassifyDatagram(ta.wire.front().data(), ta.wire.front().size(), VYRECV_WAN).kind == VYDG_STREAM)
                packets.push_back(ta.wire.front());
    }

    LockedTransport up;
    VYRTSSession c(&up, 10, 20, "10.0.0.1", 3000, false);
    c.SetClock(&clock);
    c.SetDstProtoVer(2);
    c.Run(4, 0, false);
    std::atomic<bool> done(false);
    std::thread receive([&] {
        for (Bytes& p : packets) c.ReceNetData(p.data(), static_cast<u16>(p.size()));
        done = true;
    });
    const std::string query = "ICMD=29;SEQ=1;GUARDSEQ=0;";
    do {
        Bytes text(query.begin(), query.end());
        text.push_back('\0');
        EncodeBuf(text.data(), static_cast<int>(text.size()), VY_LINK_KEY_DEFAULT, 2);
        c.DoEventMessage(text.data(), static_cast<u16>(text.size()));
    } while (!done);
    receive.join();
    EXPECT_EQ(up.reached, frames);
}

// What a peer's hang-up waits for: the receiver is settled only once the
// lost tail was resent and nothing came for the quiet time, and never while
// a gap waits for a resend.
TEST_F(SessionPair, InboundSettledWaitsForTheTailAndForGaps) {
    const u32 kQuiet = 1500;
    Start();
    EXPECT_EQ(b->InboundSettled(kQuiet), 1) << "nothing heard yet";
    for (int i = 0; i < 5; ++i) Send(*a, VYTP_RTP, 0, Payload(500, i));
    for (int t = 0; t < 100; ++t) Tick();
    ASSERT_EQ(tb.reached.size(), 5u);
    EXPECT_EQ(b->InboundSettled(kQuiet), 0) << "heard just now";

    // The last three are lost: b cannot know, only a's queries tell it.
    ta.dropData = 3;
    for (int i = 5; i < 8; ++i) Send(*a, VYTP_RTP, 0, Payload(500, i));
    for (int t = 0; t < 60000 && tb.reached.size() < 8; ++t) {
        ASSERT_EQ(b->InboundSettled(kQuiet), 0) << "settled with the tail missing at " << t;
        Tick();
    }
    ASSERT_EQ(tb.reached.size(), 8u);
    u32 settledAfter = 0;
    while (b->InboundSettled(kQuiet) != 1 && settledAfter < 10000) {
        Tick();
        ++settledAfter;
    }
    EXPECT_GE(settledAfter, kQuiet - 500);
    EXPECT_LT(settledAfter, 10000u);

    // A gap, and then silence: never settled until the resend fills it.
    ta.dropData = 1;
    Send(*a, VYTP_RTP, 0, Payload(500, 8));
    Send(*a, VYTP_RTP, 0, Payload(500, 9));
    for (int t = 0; t < 100 && tb.reached.size() == 8u; ++t) {
        Tick();
        if (ta.dropData == 0 && !a->HasQueuedSends()) ta.down = true;
    }
    for (int t = 0; t < 5000; ++t) Tick();
    EXPECT_EQ(tb.reached.size(), 8u) << "the ninth was lost";
    EXPECT_EQ(b->InboundSettled(kQuiet), 0) << "a gap waits for its resend";
    ta.down = false;
    for (int t = 0; t < 20000 && b->InboundSettled(kQuiet) != 1; ++t) Tick();
    EXPECT_EQ(tb.reached.size(), 10u);
    EXPECT_EQ(b->InboundSettled(kQuiet), 1);

    // The stream stops with a gap open (as when resends fail): what is
    // missing never comes.
    ta.dropData = 1;
    Send(*a, VYTP_RTP, 0, Payload(500, 10));
    Send(*a, VYTP_RTP, 0, Payload(500, 11));
    for (int t = 0; t < 100; ++t) {
        Tick();
        if (ta.dropData == 0 && !a->HasQueuedSends()) ta.down = true;
    }
    ASSERT_EQ(b->InboundSettled(kQuiet), 0);
    b->OnOutStatusUpdate(VYNETS_DISCONNECT);
    ASSERT_FALSE(b->IsRunning());
    for (int t = 0; t < 5000; ++t) ++clock.now;
    EXPECT_EQ(b->InboundSettled(kQuiet), -1) << "stopped with a gap open";
}

// A peer that stops answering: queries every 500 ms, and 20 s after the
// last progress the stream ends with status 12.
TEST_F(SessionPair, StalledPeerEndsTheStream) {
    Start();
    for (int i = 0; i < 20; ++i) Send(*a, VYTP_RTP, 0, Payload(500, i));
    for (int t = 0; t < 100; ++t) Tick();
    ASSERT_EQ(tb.reached.size(), 20u);
    tb.down = true;
    Send(*a, VYTP_RTP, 0, Payload(500, 99));
    const u32 lastSend = clock.now;
    while (ta.statuses.empty() && clock.now - lastSend < 60000) Tick();
    ASSERT_EQ(ta.statuses, (std::vector<u16>{VYNETS_WARN}));
    EXPECT_GE(clock.now - lastSend, 20000u);
    EXPECT_LE(clock.now - lastSend, 21000u);
    EXPECT_EQ(ta.lastIp, "10.0.0.2");
    EXPECT_FALSE(a->IsRunning());
    Bytes packet = Payload(30, 1);
    EXPECT_EQ(a->ReceNetData(packet.data(), 30), -1);
    EXPECT_EQ(Send(*a, VYTP_RTP, 0, packet), -1);
    EXPECT_EQ(Send(*a, VYTP_OCMD, 0, packet), 0);  // still leaves as a single packet
}

}  // namespace

namespace {

// A transport that runs keep-alive passes and counts the keep-alives it gets.
struct PassTransport : MemTransport {
    u32 pass = 0;
    u32 alive = 0;
    u32 KeepAlivePass() override { return pass; }
    void StatusUpdate(u32 fallbackId, u32 peerId, u16 status, const std::string& ip, u16 port, u32 version) override {
        if (status == VYNETS_KEEPLIVE) ++alive;
        MemTransport::StatusUpdate(fallbackId, peerId, status, ip, port, version);
    }
};

// The receiver raises a keep-alive at every acknowledgement step; one per
// keep-alive pass reaches the transport, and all of them when it runs none.
TEST(SessionKeepAlive, OnePerPass) {
    TestClock clock;
    PassTransport ta, tb;
    VYRTSSession a(&ta, 20, 10, "10.0.0.2", 4000, false), b(&tb, 10, 20, "10.0.0.1", 3000, false);
    for (VYRTSSession* s : {&a, &b}) {
        s->SetClock(&clock);
        s->SetDstProtoVer(2);
        s->Run(4, 0, false);
    }
    ta.peer = &b;
    tb.peer = &a;
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            _RTSHead head = Head(VYTP_RTP, 0, 0, 100);
            const Bytes payload = Payload(100, static_cast<u32>(i));
            a.SendNetData(0, head, payload.data(), 100, false);
            for (int t = 0; t < 3; ++t) {
                for (VYRTSSession* s : {&a, &b}) {
                    s->CheckSession();
                    s->CheckSessionEx();
                }
                ta.Pump();
                tb.Pump();
                ++clock.now;
            }
        }
    };
    struct Step {
        u32 pass;
        u32 alive;  // keep-alives the receiving side has passed on so far
    };
    const Step steps[] = {{0, 0}, {1, 1}, {1, 1}, {2, 2}, {0, 0}};
    u32 previous = 0;
    for (const Step& s : steps) {
        tb.pass = s.pass;
        if (s.pass == 0 || previous == 0) tb.alive = 0;
        previous = s.pass;
        run(50);  // about ten acknowledgement steps
        if (s.pass == 0)
            EXPECT_GT(tb.alive, 1u);
        else
            EXPECT_EQ(tb.alive, s.alive) << "pass " << s.pass;
    }
    EXPECT_EQ(tb.reached.size(), 250u);
}

}  // namespace
