// Level-0 (reliable) pipe data through the in-memory overlay of
// pipe_fixture.h: the source S keeps what a destination has not
// acknowledged, its writers wait for room, the router's run-route changes
// resend, command 31 lets destinations go; over a link that loses and
// reorders, every message arrives once and in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "MeshRelay/watchdog.h"
#include "NodeManger/pipe_fixture.h"

namespace {

using Fate = FakeWan::Fate;

// A level-0 frame as it travels: head, delivery head, payload.
struct Level0 {
    _RTSHead head;
    u32 id = 0;
    u32 dst = 0;
    std::string payload;
};

Level0 Level0Of(const std::string& frame) {
    Level0 parsed;
    parsed.head.Unpack(frame.data());
    if (frame.size() >= VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE) {
        parsed.id = EPReadU32(&frame[VY_RTS_HEAD_SIZE]);
        parsed.dst = EPReadU32(&frame[VY_RTS_HEAD_SIZE + 4]);
        parsed.payload = frame.substr(VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE);
    }
    return parsed;
}

std::string NoLostFrame(u32 id, u32 dst, bool forward, const std::string& payload = "", u32 route = kRoute) {
    char prefix[EP_NOLOST_HEAD_SIZE];
    EPWriteU32(prefix, id);
    EPWriteU32(prefix + 4, dst);
    _RTSHead head;
    head.type = VYTP_INBAND;
    head.level = 0;
    head.forward = forward ? 1 : 0;
    head.route = route;
    head.id = kPipe;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE + payload.size());
    char packed[VY_RTS_HEAD_SIZE];
    head.Pack(packed);
    return std::string(packed, VY_RTS_HEAD_SIZE) + std::string(prefix, EP_NOLOST_HEAD_SIZE) + payload;
}

bool IsPipeFrame(const std::string& frame) {
    _RTSHead head;
    head.Unpack(frame.data());
    return (head.type == VYTP_RTP || head.type == VYTP_INBAND) && head.id == kPipe;
}

bool IsLevel0Data(const std::string& frame) {
    _RTSHead head;
    head.Unpack(frame.data());
    return IsPipeFrame(frame) && head.level == 0 && head.forward == 1;
}

int WriteLevel0(EPNodeManger& manager, std::string payload, u16 type = VYTP_INBAND) {
    return manager.WritePipeData(Descriptor(type, kPipe, 0, 0), &payload[0], static_cast<u16>(payload.size()));
}

// A level-0 write on its own thread, started once it waits for room.
class BlockedWrite {
public:
    BlockedWrite(EPNodeManger& manager, const std::string& payload)
        : m_before(manager.GetNoLostWaitingWriters(kPipe)), m_thread([this, &manager, payload] {
              result = WriteLevel0(manager, payload);
              done = true;
          }) {
        EXPECT_TRUE(WaitUntil([&] { return manager.GetNoLostWaitingWriters(kPipe) > m_before; }))
            << payload << " does not wait";
    }
    ~BlockedWrite() { m_thread.join(); }
    bool Finished() {
        return WaitUntil([this] { return done.load(); });
    }
    // Still waiting a little later: it has had every chance to go on.
    bool StillWaiting() {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return !done;
    }

    std::atomic<int> result{1};
    std::atomic<bool> done{false};

private:
    int m_before;
    std::thread m_thread;
};

// Loses and holds back (reorders) a share of the pipe's frames, seeded.
class LossyLink {
public:
    LossyLink(unsigned seed, int losePercent, int holdPercent)
        : m_random(seed), m_lose(losePercent), m_hold(holdPercent) {}

    std::function<Fate(u32, u16, const std::string&)> Towards(u32 node) {
        return [this, node](u32 peer, u16, const std::string& frame) {
            if (peer != node || !IsPipeFrame(frame)) return Fate::PASS;
            std::lock_guard<std::mutex> guard(m_mutex);
            const int roll = static_cast<int>(m_random() % 100);
            if (roll < m_lose) {
                ++lost;
                return Fate::LOSE;
            }
            if (roll < m_lose + m_hold) {
                ++held;
                return Fate::HOLD;
            }
            return Fate::PASS;
        };
    }

    std::atomic<int> lost{0}, held{0};

private:
    std::mutex m_mutex;
    std::mt19937 m_random;
    int m_lose, m_hold;
};

class NoLostTest : public PipeRouteTest {
protected:
    // Routes 1 and 2 along D, R, S and a first message through; then the
    // link between R and D loses and reorders, both ways. The link lives
    // as long as the fixture, past the managers.
    void StartLossy(unsigned seed, const std::string& lead) {
        BuildRoute();
        BuildRoute(D, {D.id, R.id, S.id}, 2);
        // A destination takes whatever comes first: the first message leads.
        ASSERT_EQ(WriteLevel0(*S.manager, lead), 0);
        ASSERT_TRUE(WaitReceived(D, 1));
        link.reset(new LossyLink(seed, 10, 10));
        // Tens of thousands of frames: nobody looks at the sends.
        for (PipeNode* node : {&S, &R, &D}) node->hub.recordSends = false;
        R.hub.SetShaper(link->Towards(D.id));
        D.hub.SetShaper(link->Towards(R.id));
    }

    // A route of the pipe ordered at its destination; done once S reports it.
    void BuildRoute(PipeNode& dst, const std::vector<u32>& path, u32 route) {
        const size_t before = Reports(S, 20).size();
        Order(dst, SetUpRoute(path, route));
        ASSERT_TRUE(WaitUntil([&] { return Reports(S, 20).size() == before + 1; }));
    }
    using PipeRouteTest::BuildRoute;

    void RunRoute(u32 route) {
        Order(S, {{"MainCmd", "33"}, {"ROUNTID", std::to_string(route)}, {"PIPEID", std::to_string(kPipe)}});
    }

    void RemoveDestination(u32 addressed, u32 dst) {
        Order(S, {{"MainCmd", "31"}, {"VYID", std::to_string(addressed)}, {"DSTVYID", std::to_string(dst)},
                  {"PIPEID", std::to_string(kPipe)}});
    }

    static std::vector<Level0> Level0SentTo(PipeNode& node, u32 peer, bool forward) {
        std::vector<Level0> frames;
        for (const WanCall& call : SentTo(node, peer)) {
            Level0 frame = Level0Of(call.text);
            if (IsPipeFrame(call.text) && frame.head.level == 0 && frame.head.forward == (forward ? 1 : 0))
                frames.push_back(frame);
        }
        return frames;
    }

    // The acknowledgements R passed up have all been handled by S.
    void AcksHandled(size_t count) {
        ASSERT_TRUE(WaitUntil([&] { return Level0SentTo(R, S.id, false).size() >= count; }));
        S.Sync(1);
    }

    // Level-0 data towards these nodes is lost at R.
    void LoseAtR(std::vector<u32> nodes) {
        R.hub.SetShaper([nodes](u32 peer, u16, const std::string& frame) {
            bool towards = std::find(nodes.begin(), nodes.end(), peer) != nodes.end();
            return towards && IsLevel0Data(frame) ? Fate::LOSE : Fate::PASS;
        });
    }

    // Everything queued at the node before now has been handled. Unlike
    // Sync, other events may come after the marker.
    void Settle(PipeNode& node) {
        const std::string marker = U16(999) + "settle" + std::to_string(++settles);
        if (&node == &D) ++settlesAtD;
        ASSERT_TRUE(node.hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, 0, marker)));
        ASSERT_TRUE(node.recorder.Wait([&](const std::vector<WanEvent>& events) {
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (it->data.find(marker) != std::string::npos) return true;
            return false;
        }));
    }

    // Frames D passed up, once it has settled.
    size_t DeliveredToD() { return D.recorder.Count() - settlesAtD; }

    // The router moves the pipe to its other route whenever nothing new
    // has reached D once every node has handled
    // what it was sent (data down to D, acknowledgements back up to S),
    // until D has `count` frames more than it had at the start, `more` says
    // to stop, or so many switches in a row brought nothing that delivery
    // has stalled for good. Paced by the nodes' and the writers' own
    // progress: a loaded machine, which may leave a writer unscheduled for
    // a while, only makes it slower. Returns the switches made.
    int SwitchRoutesWhileStalled(size_t count, const std::function<bool()>& more = nullptr) {
        const int kFruitless = 200;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(8);
        const size_t base = DeliveredToD();
        size_t seen = base;
        int fruitless = 0, switches = 0;
        u32 route = kRoute;
        while (seen < base + count && (!more || more()) && fruitless < kFruitless &&
               std::chrono::steady_clock::now() < deadline) {
            for (PipeNode* node : {&S, &R, &D, &R, &S}) Settle(*node);
            const size_t now = DeliveredToD();
            if (now != seen) {
                seen = now;
                fruitless = 0;
                continue;
            }
            route = route == kRoute ? 2 : kRoute;
            RunRoute(route);
            ++switches;
            // A writer that has not got to its next write yet, or was woken
            // for room it has not taken yet, is no stall.
            if (S.manager->GetNoLostWaitingWriters(kPipe) >= writersActive.load()) {
                ++fruitless;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return switches;
    }

    std::atomic<int> writersActive{0};  // writer threads not yet through
    int settles = 0;
    size_t settlesAtD = 0;
    std::unique_ptr<LossyLink> link;
};

TEST_F(NoLostTest, TheFourthWriteWaitsForAnAcknowledgement) {
    BuildRoute();
    // D takes every frame; its acknowledgements are lost on the way back.
    D.hub.SetShaper([](u32, u16, const std::string& frame) { return IsPipeFrame(frame) ? Fate::LOSE : Fate::PASS; });
    const std::string payloads[] = {"first", "second", "third"};
    for (const std::string& payload : payloads) EXPECT_EQ(WriteLevel0(*S.manager, payload), 0);
    ASSERT_TRUE(WaitReceived(D, 3));
    EXPECT_EQ(ReceivedPayloads(D), (std::vector<std::string>{"first", "second", "third"}))
        << "passed up without the delivery head";
    for (const Written& frame : Received(D)) EXPECT_EQ(frame.head.length, VY_RTS_HEAD_SIZE + frame.payload.size());

    std::vector<Level0> sent = Level0SentTo(S, R.id, true);
    ASSERT_EQ(sent.size(), 3u);
    for (u32 i = 0; i < 3; ++i) {
        EXPECT_EQ(sent[i].id, i + 1);
        EXPECT_EQ(sent[i].dst, 0u);
        EXPECT_EQ(sent[i].payload, payloads[i]);
        EXPECT_EQ(sent[i].head.type, VYTP_INBAND);
        EXPECT_EQ(sent[i].head.seq, 0);
        EXPECT_EQ(sent[i].head.route, kRoute);
        EXPECT_EQ(sent[i].head.length, VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE + payloads[i].size());
    }
    // D's acknowledgements as they left it: the frame's head going up, D named.
    // D passes a frame up before it acknowledges it.
    D.Sync(1);
    std::vector<Level0> acks = Level0SentTo(D, R.id, false);
    ASSERT_EQ(acks.size(), 3u);
    EXPECT_EQ(acks[0].head.length, VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE);
    EXPECT_EQ(acks[0].dst, D.id);
    EXPECT_EQ(acks[2].id, 3u);
    EXPECT_TRUE(acks[2].payload.empty());

    BlockedWrite fourth(*S.manager, "fourth");
    R.hub.Deliver(rd.out, 0, NoLostFrame(2, D.id, false));  // not the oldest: one more frame fits
    ASSERT_TRUE(fourth.Finished());
    EXPECT_EQ(fourth.result.load(), 0);

    BlockedWrite fifth(*S.manager, "fifth");
    R.hub.Deliver(rd.out, 0, NoLostFrame(2, D.id, false));  // a repeat releases nothing
    R.hub.Deliver(rd.out, 0, NoLostFrame(1, R.id, false));  // not a destination
    EXPECT_TRUE(fifth.StillWaiting());
    R.hub.Deliver(rd.out, 0, NoLostFrame(1, D.id, false));
    ASSERT_TRUE(fifth.Finished());
    EXPECT_EQ(fifth.result.load(), 0);
    sent = Level0SentTo(S, R.id, true);
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[3].id, 4u);
    EXPECT_EQ(sent[4].id, 5u);
    ASSERT_TRUE(WaitReceived(D, 5));
    EXPECT_EQ(ReceivedPayloads(D).back(), "fifth");
}

// Command 33 with another route resends what is stored: towards each
// destination that lacks a frame others have, to all when nobody has it.
TEST_F(NoLostTest, ARunRouteChangeResendsOnlyWhereAFrameIsMissing) {
    BuildRoute();
    Link(R, E);
    BuildRoute(E, {E.id, R.id, S.id}, kRoute);
    BuildRoute(D, {D.id, R.id, S.id}, 2);
    LoseAtR({D.id});
    EXPECT_EQ(WriteLevel0(*S.manager, "a"), 0);
    EXPECT_EQ(WriteLevel0(*S.manager, "b"), 0);
    ASSERT_TRUE(WaitReceived(E, 2));
    AcksHandled(2);
    EXPECT_TRUE(Received(D).empty());
    R.hub.SetShaper(nullptr);

    S.hub.Clear();
    RunRoute(kRoute);
    S.Sync(1);
    EXPECT_TRUE(Level0SentTo(S, R.id, true).empty()) << "the running route: nothing resent";

    RunRoute(2);
    S.Sync(1);
    std::vector<Level0> resent = Level0SentTo(S, R.id, true);
    ASSERT_EQ(resent.size(), 2u);
    for (u32 i = 0; i < 2; ++i) {
        EXPECT_EQ(resent[i].id, i + 1);
        EXPECT_EQ(resent[i].dst, D.id) << "only towards D";
        EXPECT_EQ(resent[i].head.route, 2);
        EXPECT_EQ(resent[i].head.forward, 1);
    }
    ASSERT_TRUE(WaitReceived(D, 2));
    EXPECT_EQ(ReceivedPayloads(D), (std::vector<std::string>{"a", "b"}));
    AcksHandled(4);

    // Nobody has "c": the next change sends it once, to all.
    S.hub.SetShaper([](u32, u16, const std::string& frame) { return IsLevel0Data(frame) ? Fate::LOSE : Fate::PASS; });
    EXPECT_EQ(WriteLevel0(*S.manager, "c"), 0);
    S.hub.SetShaper(nullptr);
    S.hub.Clear();
    RunRoute(kRoute);
    S.Sync(1);
    resent = Level0SentTo(S, R.id, true);
    ASSERT_EQ(resent.size(), 1u);
    EXPECT_EQ(resent[0].id, 3u);
    EXPECT_EQ(resent[0].dst, 0u);
    ASSERT_TRUE(WaitReceived(D, 3));
    ASSERT_TRUE(WaitReceived(E, 3));
    EXPECT_EQ(ReceivedPayloads(D), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ReceivedPayloads(E), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(NoLostTest, CommandThirtyOneWakesTheWriter) {
    BuildRoute();
    Link(R, E);
    BuildRoute(E, {E.id, R.id, S.id}, kRoute);
    LoseAtR({D.id});
    for (const char* payload : {"1", "2", "3"}) EXPECT_EQ(WriteLevel0(*S.manager, payload), 0);
    AcksHandled(3);  // E has them all, D none
    LoseAtR({D.id, E.id});

    {
        BlockedWrite fourth(*S.manager, "4");
        RemoveDestination(R.id, D.id);  // addressed to another node
        RemoveDestination(S.id, 70099);  // not a destination: the release check finds nothing
        S.Sync(1);
        EXPECT_TRUE(fourth.StillWaiting());
        RemoveDestination(S.id, D.id);  // the frames only D lacked go
        ASSERT_TRUE(fourth.Finished());
        EXPECT_EQ(fourth.result.load(), 0);
    }
    EXPECT_EQ(WriteLevel0(*S.manager, "5"), 0);
    EXPECT_EQ(WriteLevel0(*S.manager, "6"), 0);
    {
        BlockedWrite seventh(*S.manager, "7");
        RemoveDestination(S.id, E.id);  // the last one: the pipe's store goes
        ASSERT_TRUE(seventh.Finished());
        EXPECT_EQ(seventh.result.load(), -1);
    }
    EXPECT_EQ(WriteLevel0(*S.manager, "8"), -1) << "no store any more";
}

TEST_F(NoLostTest, TenThousandMessagesOverALossyReorderingLink) {
    const int kMessages = 10000;
    StartLossy(20240611, "m0");

    std::atomic<int> failures{0};
    writersActive = 1;
    std::thread writer([&] {
        for (int i = 1; i < kMessages; ++i)
            if (WriteLevel0(*S.manager, "m" + std::to_string(i), i % 3 ? VYTP_INBAND : VYTP_RTP) != 0) ++failures;
        --writersActive;
    });
    const int switches = SwitchRoutesWhileStalled(kMessages - 1);
    RemoveDestination(S.id, D.id);  // a writer stuck here gives up
    writer.join();

    std::vector<std::string> expected;
    for (int i = 0; i < kMessages; ++i) expected.push_back("m" + std::to_string(i));
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(ReceivedPayloads(D), expected) << "each once, in order";
    EXPECT_GT(link->lost.load(), kMessages / 20);
    EXPECT_GT(link->held.load(), kMessages / 20);
    EXPECT_GT(switches, 0);
    EXPECT_TRUE(Received(R).empty());
}

// Writers on four threads into one pipe over the lossy link; midway the
// router takes the pipe's only destination away. Every writer ends at once,
// and what D got of each writer is that writer's messages once, in order.
TEST_F(NoLostTest, WritersOnSeveralThreadsAndTheirPipeStoppedMidway) {
    Watchdog watchdog(120);
    const int kWriters = 4, kEach = 300;
    StartLossy(77, "lead");

    std::atomic<int> running{kWriters};
    writersActive = kWriters;
    std::vector<int> written(kWriters, 0);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            for (int i = 0; i < kEach; ++i) {
                if (WriteLevel0(*S.manager, std::to_string(w) + "/" + std::to_string(i)) != 0) break;
                ++written[w];
            }
            --writersActive;
            --running;
        });
    }
    SwitchRoutesWhileStalled(kWriters * kEach / 2);
    RemoveDestination(S.id, D.id);
    SwitchRoutesWhileStalled(kWriters * kEach, [&] { return running > 0; });
    for (std::thread& writer : writers) writer.join();

    std::vector<int> next(kWriters, 0);
    for (const std::string& payload : ReceivedPayloads(D)) {
        if (payload == "lead") continue;
        const int w = std::stoi(payload.substr(0, payload.find('/')));
        const int i = std::stoi(payload.substr(payload.find('/') + 1));
        ASSERT_EQ(i, next[w]) << "writer " << w;
        ++next[w];
    }
    int stopped = 0;
    for (int w = 0; w < kWriters; ++w) {
        EXPECT_LE(next[w], written[w]);
        if (written[w] < kEach) ++stopped;
    }
    EXPECT_GT(stopped, 0) << "the stop came before the writers were through";
    EXPECT_EQ(WriteLevel0(*S.manager, "after"), -1);
}

TEST_F(NoLostTest, AStoppingManagerReleasesItsWaitingWriters) {
    Watchdog watchdog(60);
    BuildRoute();
    LoseAtR({D.id});
    for (const char* payload : {"1", "2", "3"}) ASSERT_EQ(WriteLevel0(*S.manager, payload), 0);
    EPNodeManger& source = *S.manager;
    std::vector<std::unique_ptr<BlockedWrite>> writers;
    for (int i = 0; i < 3; ++i) writers.emplace_back(new BlockedWrite(source, "w" + std::to_string(i)));
    S.manager.reset();  // returns once the writers have left it
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->Finished());
        EXPECT_EQ(writer->result.load(), -1);
    }
}

}  // namespace
