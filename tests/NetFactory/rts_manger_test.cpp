// The stream-session manager: its session tables, its bounded inbound queue,
// and two managers on their own threads carrying frames both ways.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>

#include "NetFactory/RTSManger.h"
#include "Utils/VYUtilAPI.h"
#include "netfactory/VYTransportPacket.h"

namespace {

using Bytes = std::vector<char>;

// Hands what its sessions send to the peer manager's queue, as a UDP
// transport's receive path would, under the address the peer knows it by.
struct LinkedTransport : VYNetInter {
    LinkedTransport(const std::string& ip, u16 port) : ip(ip), port(port) {}

    void Attach(RTSManger* manager) {
        std::lock_guard<std::mutex> guard(lock);
        peer = manager;
    }
    void StatusUpdate(u32, u32, u16 status, const std::string&, u16, u32) override {
        if (status != VYNETS_KEEPLIVE) bad.fetch_add(1);
    }
    void TranslateData(const char*, u16, const char* data, u16 length) override {
        std::lock_guard<std::mutex> guard(lock);
        if (!peer) return;
        VYDatagram d = VYClassifyDatagram(data, length, VYRECV_WAN);
        if (d.kind == VYDG_STREAM)
            peer->PushInRTSData(ip, port, RTSData::kStream, data, d.length);
        else if (d.kind == VYDG_CONTROL && d.head.type == VYTP_EVENT)
            peer->PushInRTSData(ip, port, RTSData::kControl, d.data + VY_RTS_HEAD_SIZE,
                                static_cast<u16>(d.length - VY_RTS_HEAD_SIZE));
    }
    void ReachOnePacket(u16 channel, _RTSHead&, char* data, u16 length, const char*, u16) override {
        std::lock_guard<std::mutex> guard(lock);
        reached[channel & 3].emplace_back(data + VY_RTS_HEAD_SIZE, data + length);
    }
    size_t Reached() {
        std::lock_guard<std::mutex> guard(lock);
        return reached[0].size() + reached[1].size() + reached[2].size() + reached[3].size();
    }

    std::string ip;
    u16 port;
    std::mutex lock;
    RTSManger* peer = nullptr;
    std::vector<Bytes> reached[4];  // by channel
    std::atomic<int> bad{0};
};

Bytes Payload(u32 size, u32 seed) {
    Bytes b(size);
    std::mt19937 rng(seed);
    for (char& c : b) c = static_cast<char>(rng());
    return b;
}

int Send(RTSManger& m, u32 to, const Bytes& payload, bool wait, u16 channel = 1) {
    _RTSHead head;
    head.type = VYTP_RTP;
    head.id = 5;  // the pipe
    head.length = static_cast<u16>(payload.size() + VY_RTS_HEAD_SIZE);
    return m.PushOutRTSData(to, channel, head, payload.data(), static_cast<u16>(payload.size()), wait);
}

TEST(RTSManger, SessionTables) {
    LinkedTransport transport("10.0.0.1", 1);
    RTSManger m(&transport, 10, 3, false);
    EXPECT_EQ(m.GetIndexID(), 3);
    const Bytes p = Payload(10, 1);

    EXPECT_FALSE(m.NewRTSession("10.0.0.9", 9, 0, 2));
    EXPECT_EQ(m.GetDstIDByIPAndPort("10.0.0.9", 9), 0u);

    // id 1: found by address only
    EXPECT_TRUE(m.NewRTSession("10.0.0.2", 2, 1, 2));
    EXPECT_EQ(m.GetDstIDByIPAndPort("10.0.0.2", 2), 1u);
    EXPECT_EQ(Send(m, 1, p, false), -1);
    EXPECT_EQ(m.AddPipeToDstID(1, 5), -1);

    // binding gives it a real id; binding again leaves only the newest
    EXPECT_TRUE(m.BindIDtoIPANDPort(30, "10.0.0.2", 2));
    EXPECT_EQ(m.AddPipeToDstID(30, 5), 0);
    EXPECT_EQ(Send(m, 30, p, false), 0);
    EXPECT_TRUE(m.BindIDtoIPANDPort(31, "10.0.0.2", 2));
    EXPECT_EQ(Send(m, 30, p, false), -1);
    std::string ip;
    u16 port = 0;
    EXPECT_FALSE(m.GetIPAndPortByDstID(30, ip, port));
    EXPECT_TRUE(m.GetIPAndPortByDstID(31, ip, port));
    EXPECT_EQ(ip, "10.0.0.2");
    EXPECT_EQ(port, 2);
    EXPECT_FALSE(m.BindIDtoIPANDPort(32, "10.0.0.3", 2));

    // a second session at the address replaces the first and its id
    EXPECT_TRUE(m.NewRTSession("10.0.0.2", 2, 40, 2));
    EXPECT_EQ(m.GetDstIDByIPAndPort("10.0.0.2", 2), 40u);
    EXPECT_FALSE(m.GetIPAndPortByDstID(31, ip, port));

    m.DelRTSession("10.0.0.7", 7);  // unknown: nothing
    m.DelRTSession("10.0.0.2", 2);
    EXPECT_EQ(m.GetDstIDByIPAndPort("10.0.0.2", 2), 0u);
    EXPECT_FALSE(m.GetIPAndPortByDstID(40, ip, port));
    EXPECT_EQ(Send(m, 40, p, false), -1);
}

TEST(RTSManger, InboundQueueIsBoundedStreamFirst) {
    RTSDataPool pool;
    const char text[] = "ICMD=1;";
    for (u32 i = 0; i < RTSDataPool::kStreamLimit; ++i) ASSERT_TRUE(pool.PushRTSData("a", 1, RTSData::kStream, "xxxx", 4));
    EXPECT_FALSE(pool.PushRTSData("a", 1, RTSData::kStream, "xxxx", 4));
    for (u32 i = RTSDataPool::kStreamLimit; i < RTSDataPool::kLimit; ++i)
        ASSERT_TRUE(pool.PushRTSData("a", 1, RTSData::kControl, text, 7));
    EXPECT_FALSE(pool.PushRTSData("a", 1, RTSData::kControl, text, 7));
    EXPECT_EQ(pool.GetRTSPoolRealSize(), static_cast<int>(RTSDataPool::kLimit));
    RTSData* first = pool.PopRTSUDPData();
    EXPECT_EQ(first->GetCmd(), RTSData::kStream);
    pool.Recycle(first);
    while (RTSData* item = pool.PopRTSUDPData()) {
        if (item->GetCmd() == RTSData::kControl) {
            // a control text gets a NUL, counted in its size
            EXPECT_EQ(item->GetBufSize(), 8);
            EXPECT_EQ(item->GetBuf()[7], '\0');
        }
        pool.Recycle(item);
    }
    EXPECT_EQ(pool.GetRTSPoolSize(), 0);
    RTSData empty("b", 2, RTSData::kControl, nullptr, 0);
    EXPECT_EQ(empty.GetBuf(), nullptr);
    EXPECT_EQ(empty.GetBufSize(), 0);
}

// Two managers, each on its three threads, and a sending thread per side
// with blocking and non-blocking sends: every frame arrives, in order. A
// blocking send goes straight to the sender, past queued ones, so the two
// kinds use channels of their own here.
TEST(RTSManger, TwoManagersCarryFramesBothWays) {
    LinkedTransport ta("10.0.0.1", 3000), tb("10.0.0.2", 4000);
    std::unique_ptr<RTSManger> a(new RTSManger(&ta, 10, 0, false));
    std::unique_ptr<RTSManger> b(new RTSManger(&tb, 20, 0, false));
    ta.Attach(b.get());
    tb.Attach(a.get());
    ASSERT_TRUE(a->NewRTSession("10.0.0.2", 4000, 20, 2));
    ASSERT_TRUE(b->NewRTSession("10.0.0.1", 3000, 10, 2));
    ASSERT_EQ(a->AddPipeToDstID(20, 5), 0);
    ASSERT_EQ(b->AddPipeToDstID(10, 5), 0);

    const u32 frames = 400;
    std::vector<Bytes> fromA, fromB;
    std::mt19937 rng(2);
    for (u32 i = 0; i < frames; ++i) {
        fromA.push_back(Payload(rng() % 4 == 0 ? 1 + rng() % 20000 : 1 + rng() % 1000, i));
        fromB.push_back(Payload(1 + rng() % 3000, i + 7777));
    }
    auto sender = [](RTSManger* m, u32 to, const std::vector<Bytes>* list) {
        for (size_t i = 0; i < list->size(); ++i) {
            const bool wait = i % 3 == 0;
            EXPECT_EQ(Send(*m, to, (*list)[i], wait, wait ? 2 : 1), 0);
        }
    };
    std::thread sa(sender, a.get(), 20u, &fromA), sb(sender, b.get(), 10u, &fromB);
    sa.join();
    sb.join();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((ta.Reached() < frames || tb.Reached() < frames) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ta.Attach(nullptr);
    tb.Attach(nullptr);
    b.reset();
    a.reset();
    for (int side = 0; side < 2; ++side) {
        const std::vector<Bytes>& sent = side == 0 ? fromA : fromB;
        LinkedTransport& to = side == 0 ? tb : ta;
        std::vector<Bytes> byChannel[4];
        for (u32 i = 0; i < frames; ++i) byChannel[i % 3 == 0 ? 2 : 1].push_back(sent[i]);
        for (int ch = 0; ch < 4; ++ch) {
            ASSERT_EQ(to.reached[ch].size(), byChannel[ch].size()) << "side " << side << " channel " << ch;
            for (size_t i = 0; i < byChannel[ch].size(); ++i) EXPECT_EQ(to.reached[ch][i], byChannel[ch][i]) << i;
        }
    }
    EXPECT_EQ(ta.bad.load(), 0);
    EXPECT_EQ(tb.bad.load(), 0);
}

// Destroying a manager with items still queued and sessions still open
// stops its threads and frees everything.
TEST(RTSManger, DestroyWhileBusy) {
    LinkedTransport transport("10.0.0.1", 1);
    RTSManger m(&transport, 10, 0, true);
    for (u16 port = 1; port <= 20; ++port) m.NewRTSession("10.0.0.5", port, 100 + port, 2);
    const Bytes junk = Payload(900, 3);
    for (int i = 0; i < 1000; ++i) m.PushInRTSData("10.0.0.5", static_cast<u16>(1 + i % 20), RTSData::kStream, junk.data(), 900);
    for (u16 port = 1; port <= 20; ++port) Send(m, 100 + port, junk, false);
}

// Pushes wake the manager thread only onto an empty queue; it takes the
// queue whole. Items from the receive path carry the sender as a number.
TEST(RTSManger, QueueReportsEmptyAndDrainsWhole) {
    RTSDataPool pool;
    bool wasEmpty = false;
    VYPeerAddr from;
    ASSERT_TRUE(VYPeerAddr::FromText("10.0.0.5", 7000, from));
    ASSERT_TRUE(pool.PushRTSData(from, RTSData::kStream, "abcd", 4, &wasEmpty));
    EXPECT_TRUE(wasEmpty);
    ASSERT_TRUE(pool.PushRTSData("10.0.0.6", 7001, RTSData::kControl, "ICMD=1;", 7, &wasEmpty));
    EXPECT_FALSE(wasEmpty);
    std::deque<RTSData*> batch;
    pool.PopAllRTSData(batch);
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(pool.GetRTSPoolRealSize(), 0);
    VYPeerAddr number;
    EXPECT_TRUE(batch[0]->GetNumber(number));
    EXPECT_EQ(number.key, from.key);
    EXPECT_EQ(batch[0]->GetIP(), "10.0.0.5");
    EXPECT_EQ(batch[0]->GetPort(), 7000);
    EXPECT_FALSE(batch[1]->GetNumber(number));
    EXPECT_EQ(batch[1]->GetIP(), "10.0.0.6");
    EXPECT_EQ(batch[1]->GetBufSize(), 8);
    for (RTSData* item : batch) pool.Recycle(item);
    ASSERT_TRUE(pool.PushRTSData("10.0.0.6", 7001, RTSData::kStream, "x", 1, &wasEmpty));
    EXPECT_TRUE(wasEmpty);

    // only the text Ip() gives back has a number
    const struct {
        const char* text;
        bool numbered;
    } texts[] = {{"127.0.0.1", true}, {"255.255.255.255", true}, {"10.0.0.05", false}, {"host", false}, {"", false}};
    for (const auto& t : texts) EXPECT_EQ(VYPeerAddr::FromText(t.text, 1, number), t.numbered) << t.text;
}

// LinkedTransport over the receive path's numbered hand-over.
struct NumberedTransport : LinkedTransport {
    using LinkedTransport::LinkedTransport;
    void TranslateData(const char*, u16, const char* data, u16 length) override {
        std::lock_guard<std::mutex> guard(lock);
        VYPeerAddr from;
        if (!peer || !VYPeerAddr::FromText(ip, port, from)) return;
        VYDatagram d = VYClassifyDatagram(data, length, VYRECV_WAN);
        if (d.kind == VYDG_STREAM)
            peer->PushInRTSData(from, RTSData::kStream, data, d.length);
        else if (d.kind == VYDG_CONTROL && d.head.type == VYTP_EVENT)
            peer->PushInRTSData(ip, port, RTSData::kControl, d.data + VY_RTS_HEAD_SIZE,
                                static_cast<u16>(d.length - VY_RTS_HEAD_SIZE));
    }
};

// Stream packets found by number reach their session; the checkers that
// slept with nothing to do wake for every send and sleep again once the
// peer has acknowledged everything.
TEST(RTSManger, NumberedPacketsAndSleepingCheckers) {
    NumberedTransport ta("10.0.0.1", 3000), tb("10.0.0.2", 4000);
    std::unique_ptr<RTSManger> a(new RTSManger(&ta, 10, 0, false));
    std::unique_ptr<RTSManger> b(new RTSManger(&tb, 20, 0, false));
    ta.Attach(b.get());
    tb.Attach(a.get());
    ASSERT_TRUE(a->NewRTSession("10.0.0.2", 4000, 20, 2));
    ASSERT_TRUE(b->NewRTSession("10.0.0.1", 3000, 10, 2));
    ASSERT_EQ(a->AddPipeToDstID(20, 5), 0);
    EXPECT_FALSE(a->StepSessionsEx());  // nothing sent yet

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (u32 round = 1; round <= 3; ++round) {
        for (u32 i = 0; i < 7; ++i) ASSERT_EQ(Send(*a, 20, Payload(700, round * 10 + i), i % 2 == 0), 0);
        while (tb.Reached() < round * 7 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(tb.Reached(), round * 7);
        // the last packets are acknowledged after the sender's query
        while (a->StepSessionsEx() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(a->StepSessionsEx()) << "round " << round;
    }
    ta.Attach(nullptr);
    tb.Attach(nullptr);
    b.reset();
    a.reset();
    EXPECT_EQ(tb.bad.load(), 0);
}

}  // namespace
