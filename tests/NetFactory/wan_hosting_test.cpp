// Stream-session hosting over fake managers: slot choice, session changes on
// link statuses, lookups by id and address, and changes asked for from
// inside a session callback.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "NetFactory/VYRTSHosting.h"

namespace {

class FakeManager {
public:
    typedef std::pair<std::string, u16> Address;

    explicit FakeManager(u16 slot) : slot(slot) {}

    bool NewRTSession(const std::string& ip, u16 port, u32 dstId, u16) {
        std::lock_guard<std::mutex> lock(m_mutex);
        sessions[Address(ip, port)] = dstId;
        return true;
    }
    void DelRTSession(const std::string& ip, u16 port) {
        std::lock_guard<std::mutex> lock(m_mutex);
        sessions.erase(Address(ip, port));
    }
    bool BindIDtoIPANDPort(u32 id, const std::string& ip, u16 port) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = sessions.find(Address(ip, port));
        if (it == sessions.end()) return false;
        it->second = id;
        return true;
    }
    bool GetIPAndPortByDstID(u32 id, std::string& ip, u16& port) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& s : sessions)
            if (s.second == id) {
                ip = s.first.first;
                port = s.first.second;
                return true;
            }
        return false;
    }
    u32 GetDstIDByIPAndPort(const std::string& ip, u16 port) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = sessions.find(Address(ip, port));
        return it == sessions.end() ? 0 : it->second;
    }
    int AddPipeToDstID(u32, u32) { return 0; }
    void RemovePipeFormDstID(u32, u32) {}
    int PushOutRTSData(u32 dstId, u16, _RTSHead&, const char*, u16, bool) {
        std::string ip;
        u16 port = 0;
        return GetIPAndPortByDstID(dstId, ip, port) ? 0 : -1;
    }
    int PushOutRTSData(u32, u16, const char*, u16, bool) { return -1; }
    int PushInRTSData(const std::string& ip, u16 port, u16, const char*, u16) {
        return GetDstIDByIPAndPort(ip, port) != 0 ? 0 : -1;
    }
    template <class Entered>
    bool TakeInRTSData(const VYPeerAddr& from, char*, u16, Entered entered) {
        std::lock_guard<std::mutex> lock(m_mutex);
        entered();
        return sessions.count(Address(from.Ip(), from.Port())) != 0;
    }
    void SetMySelfVYID(u32 id) { ownId = id; }
    // What the peer's session has taken in, as set in `settled` (1 unless set).
    int InboundSettled(u32 id, u32) {
        std::lock_guard<std::mutex> lock(m_mutex);
        bool live = false;
        for (const auto& s : sessions) live |= s.second == id;
        if (!live) return -1;
        auto it = settled.find(id);
        return it == settled.end() ? 1 : it->second;
    }
    // Unacknowledged data for this many more looks; -1 for ever.
    bool HasUnsentData() {
        ++looks;
        if (unsentLooks == 0) return false;
        if (unsentLooks > 0) --unsentLooks;
        return true;
    }

    const u16 slot;
    std::atomic<u32> ownId{0};
    std::atomic<int> unsentLooks{0};
    std::atomic<int> looks{0};
    std::map<Address, u32> sessions;
    std::map<u32, int> settled;

private:
    std::mutex m_mutex;
};

typedef VYRTSHosting<FakeManager> Hosting;

struct Fixture {
    std::vector<FakeManager*> made;
    std::vector<std::function<void()>> deferred;
    Hosting hosting;

    explicit Fixture(bool lan = false)
        : hosting([this](u16 slot) { return Made(new FakeManager(slot)); },
                  [this](std::function<void()> job) { deferred.push_back(std::move(job)); }, lan) {}

    FakeManager* Made(FakeManager* m) {
        made.push_back(m);
        return m;
    }
    std::string Ip(int i) { return "10.1." + std::to_string(i / 200) + "." + std::to_string(i % 200); }
    int Send(u32 peer) {
        _RTSHead head;
        return hosting.SendNetData(peer, 0, head, "x", 1, false);
    }
};

// One millisecond later at every read.
class StepClock : public VYClock {
public:
    u64 NowMs() override { return ++m_now; }

private:
    u64 m_now = 0xFFFFFF00u;
};

// Loads given as counts, -1 for a slot not opened.
void SetLoads(Hosting& h, const std::vector<int>& loads) {
    h.InitRTSCap();
    for (size_t slot = 0; slot < loads.size(); ++slot) {
        if (loads[slot] < 0) continue;
        h.IncRTSCap(static_cast<u16>(slot));
        if (loads[slot] == 0) h.DecRTSCap(static_cast<u16>(slot));
        for (int i = 1; i < loads[slot]; ++i) h.IncRTSCap(static_cast<u16>(slot));
    }
}

}  // namespace

TEST(RTSHosting, SlotChoice) {
    struct Case {
        std::vector<int> loads;
        u16 chosen;
    };
    std::vector<int> allFull(20, 20);
    std::vector<int> allFullButOne = allFull;
    allFullButOne[7] = 19;
    std::vector<int> allOver(20, 25);
    allOver[3] = 21;
    allOver[9] = 21;
    const Case cases[] = {
        {{}, 0},
        {{5}, 0},
        {{19}, 0},
        {{20}, 1},
        {{5, 0, 7}, 1},
        {{20, 20, 3}, 2},
        {{21, 20}, 2},
        {{0, 0}, 0},
        {allFull, 0},
        {allFullButOne, 7},
        {allOver, 3},
    };
    Fixture f;
    for (const Case& c : cases) {
        SetLoads(f.hosting, c.loads);
        const i16 before = f.hosting.GetRTSCap(c.chosen);
        EXPECT_EQ(f.hosting.GetRTSCapBest(), c.chosen);
        EXPECT_EQ(f.hosting.GetRTSCap(c.chosen), before < 0 ? 1 : before + 1);
    }
    SetLoads(f.hosting, {1, 0});
    f.hosting.DecRTSCap(0);
    f.hosting.DecRTSCap(1);
    EXPECT_EQ(f.hosting.GetRTSCap(0), 0);
    EXPECT_EQ(f.hosting.GetRTSCap(1), 0);
    f.hosting.IncRTSCap(20);  // out of range: ignored
}

TEST(RTSHosting, TwentyPeersShareTheFirstManagerAndTheNextOpensAnother) {
    Fixture f;
    for (int i = 0; i < 20; ++i) ASSERT_EQ(f.hosting.AddRTSession(100 + i, f.Ip(i), 4000, 2), 0);
    ASSERT_EQ(f.made.size(), 1u);
    EXPECT_EQ(f.hosting.GetRTSCap(0), 20);
    f.hosting.AddRTSession(200, f.Ip(20), 4000, 2);
    ASSERT_EQ(f.made.size(), 2u);
    EXPECT_EQ(f.made[1]->slot, 1);
    EXPECT_EQ(f.made[1]->sessions.size(), 1u);

    EXPECT_TRUE(f.hosting.RemoveRTSession(f.Ip(3), 4000));  // room again in slot 0
    f.hosting.AddRTSession(201, f.Ip(21), 4000, 2);
    EXPECT_EQ(f.made.size(), 2u);
    EXPECT_EQ(f.made[1]->sessions.size(), 2u);  // slot 1 holds fewer
}

TEST(RTSHosting, LinkStatusesReplaceAndMoveSessionsOnTheirManager) {
    Fixture f;
    f.hosting.AddRTSession(50, "10.0.0.1", 4000, 2);
    f.hosting.AddRTSession(51, "10.0.0.1", 4000, 2);  // same address: replaced
    ASSERT_EQ(f.made.size(), 1u);
    EXPECT_EQ(f.hosting.GetRTSCap(0), 1);
    EXPECT_EQ(f.Send(50), -1);
    EXPECT_EQ(f.Send(51), 0);

    f.hosting.AddRTSession(51, "10.0.0.2", 5000, 2);  // the peer speaks from elsewhere
    EXPECT_EQ(f.hosting.GetRTSCap(0), 1);
    EXPECT_FALSE(f.hosting.PushInRTSData("10.0.0.1", 4000, 4, "x", 1));
    EXPECT_TRUE(f.hosting.PushInRTSData("10.0.0.2", 5000, 4, "x", 1));
    VYPeerAddr before, after;  // the receive thread finds it by number
    ASSERT_TRUE(VYPeerAddr::FromText("10.0.0.1", 4000, before));
    ASSERT_TRUE(VYPeerAddr::FromText("10.0.0.2", 5000, after));
    char packet[1] = {'x'};
    EXPECT_FALSE(f.hosting.TakeInRTSData(before, packet, 1));
    EXPECT_TRUE(f.hosting.TakeInRTSData(after, packet, 1));
    std::string ip;
    u16 port = 0;
    ASSERT_TRUE(f.hosting.GetSessionAddress(51, ip, port));
    EXPECT_EQ(ip, "10.0.0.2");
    EXPECT_EQ(port, 5000);

    EXPECT_TRUE(f.hosting.RemoveRTSession("10.0.0.2", 5000));
    EXPECT_FALSE(f.hosting.RemoveRTSession("10.0.0.2", 5000));
    EXPECT_EQ(f.hosting.GetRTSCap(0), 0);
    EXPECT_EQ(f.Send(51), -1);
    EXPECT_EQ(f.made.size(), 1u);  // the manager stays

    EXPECT_EQ(f.hosting.AddRTSession(0, "10.0.0.3", 1, 2), -1);
}

TEST(RTSHosting, PeerWithoutIdIsFoundByAddressOnlyUntilBound) {
    Fixture wan;
    wan.hosting.AddRTSession(1, "10.0.0.1", 4000, 2);
    EXPECT_EQ(wan.Send(1), -1);
    EXPECT_TRUE(wan.hosting.PushInRTSData("10.0.0.1", 4000, 1, "x", 1));
    EXPECT_TRUE(wan.hosting.BindID(77, "10.0.0.1", 4000));
    EXPECT_EQ(wan.Send(77), 0);
    EXPECT_FALSE(wan.hosting.BindID(78, "10.0.0.9", 4000));

    Fixture lan(true);  // LAN indexes start at 1 and are all sendable
    lan.hosting.AddRTSession(1, "10.0.0.1", 4000, 2);
    EXPECT_EQ(lan.Send(1), 0);
}

TEST(RTSHosting, ChangesFromInsideASessionCallbackWaitForTheControlThread) {
    Fixture f;
    f.hosting.AddRTSession(50, "10.0.0.1", 4000, 2);
    {
        Hosting::SessionCallbackScope inside;
        EXPECT_TRUE(f.hosting.RemoveRTSession("10.0.0.1", 4000));
        f.hosting.AddRTSession(60, "10.0.0.2", 4000, 2);
        EXPECT_TRUE(f.hosting.BindID(61, "10.0.0.2", 4000));
        f.hosting.SetSelfID(9);
    }
    EXPECT_EQ(f.Send(50), 0);  // nothing changed yet
    EXPECT_EQ(f.made[0]->ownId, 0u);
    ASSERT_EQ(f.deferred.size(), 4u);
    for (auto& job : f.deferred) job();
    EXPECT_EQ(f.Send(50), -1);
    EXPECT_EQ(f.Send(61), 0);
    EXPECT_EQ(f.made[0]->ownId, 9u);
}

TEST(RTSHosting, ShutdownLeavesNoManagerAndRefusesNewSessions) {
    Fixture f;
    f.hosting.AddRTSession(50, "10.0.0.1", 4000, 2);
    f.hosting.SetSelfID(9);
    EXPECT_EQ(f.made[0]->ownId, 9u);
    f.hosting.Shutdown();
    EXPECT_EQ(f.Send(50), -1);
    EXPECT_EQ(f.hosting.AddRTSession(60, "10.0.0.2", 4000, 2), -1);
    EXPECT_EQ(f.made.size(), 1u);
}

// Sends and received packets, queued or taken in on the receiving thread,
// run while sessions come and go.
TEST(RTSHosting, SendsRunWhileSessionsChange) {
    Fixture f;
    std::atomic<bool> stop(false);
    VYPeerAddr from;
    ASSERT_TRUE(VYPeerAddr::FromText("10.0.0.1", 4000, from));
    std::thread sender([&] {
        char packet[1] = {'x'};
        while (!stop) {
            f.Send(50);
            f.hosting.PushInRTSData("10.0.0.1", 4000, 4, "x", 1);
            f.hosting.TakeInRTSData(from, packet, 1);
        }
    });
    for (int i = 0; i < 2000; ++i) {
        f.hosting.AddRTSession(50, "10.0.0.1", 4000, 2);
        f.hosting.AddRTSession(50 + i % 3, "10.0.0.2", 4000, 2);
        f.hosting.RemoveRTSession("10.0.0.1", 4000);
    }
    stop = true;
    sender.join();
}

// A stop waits for the peers' acknowledgements of what every manager's
// sessions hold, but no longer than its limit.
TEST(RTSHosting, WaitSentEndsOnceAllIsAcknowledgedOrAtItsLimit) {
    StepClock clock;
    Fixture f;
    EXPECT_TRUE(f.hosting.WaitSent(clock, 0));  // no manager: nothing to wait for
    for (int i = 0; i < 21; ++i) f.hosting.AddRTSession(100 + i, f.Ip(i), 4000, 2);
    ASSERT_EQ(f.made.size(), 2u);

    f.made[1]->unsentLooks = 5;
    EXPECT_TRUE(f.hosting.WaitSent(clock, 1000));
    EXPECT_EQ(f.made[1]->looks, 6);
    EXPECT_TRUE(f.hosting.WaitSent(clock, 0));

    f.made[0]->unsentLooks = -1;
    const u64 before = clock.NowMs();
    EXPECT_FALSE(f.hosting.WaitSent(clock, 50));
    const u64 waited = clock.NowMs() - before;
    EXPECT_GE(waited, 50u);
    EXPECT_LE(waited, 60u);

    f.hosting.Shutdown();
    EXPECT_TRUE(f.hosting.WaitSent(clock, 1000));
}

// A peer's settled answer after its sessions ended, for a user of the
// stream that started at some loss generation: a session of the peer that
// ended with a gap open (replaced, or removed) is the loss of the users that
// started before, through any later replacement or removal, and of no user
// that started after it, which the live session answers for alone. A peer
// without a session answers how its last one ended.
TEST(RTSHosting, SettledAnswersKeepLossesForTheUsersAliveThen) {
    Fixture f(true);
    Hosting& h = f.hosting;
    auto setSettled = [&](u32 peer, int answer) {
        for (FakeManager* m : f.made) m->settled[peer] = answer;
    };
    auto gen = [&] {
        u32 g = 0;
        h.InboundSettled(12, 0, 0, &g);
        return g;
    };
    for (u32 peer : {7u, 8u, 9u, 10u, 11u}) ASSERT_EQ(h.AddRTSession(peer, f.Ip(peer), 5000, 2), 0);
    ASSERT_EQ(f.made.size(), 1u);
    const u32 g0 = gen();

    // Removed: by what it had taken in.
    setSettled(7, 1);
    setSettled(8, 0);
    ASSERT_TRUE(h.RemoveRTSession(f.Ip(7), 5000));
    ASSERT_TRUE(h.RemoveRTSession(f.Ip(8), 5000));
    EXPECT_EQ(h.InboundSettled(7, 1500, g0), 1) << "nothing was missing";
    EXPECT_EQ(h.InboundSettled(8, 1500, g0), -1) << "a gap was open";
    EXPECT_EQ(h.InboundSettled(12, 1500, g0), -1) << "never had a session";

    // Replaced at another address and at the same one, with a gap open.
    setSettled(9, 0);
    setSettled(10, 0);
    ASSERT_EQ(h.AddRTSession(9, f.Ip(90), 5000, 2), 0);
    ASSERT_EQ(h.AddRTSession(10, f.Ip(10), 5000, 2), 0);
    const u32 g1 = gen();
    EXPECT_NE(g1, g0);
    setSettled(9, 1);
    setSettled(10, 1);
    for (u32 peer : {9u, 10u}) {
        EXPECT_EQ(h.InboundSettled(peer, 1500, g0), -1) << peer << ": started before the loss";
        EXPECT_EQ(h.InboundSettled(peer, 1500, g1), 1) << peer << ": started after it";
    }
    setSettled(9, 0);
    EXPECT_EQ(h.InboundSettled(9, 1500, g1), 0) << "its own stream still delivers";
    setSettled(9, 1);
    ASSERT_EQ(h.AddRTSession(9, f.Ip(91), 5000, 2), 0);
    EXPECT_EQ(h.InboundSettled(9, 1500, g0), -1) << "a later clean replacement does not get it back";
    EXPECT_EQ(h.InboundSettled(9, 1500, g1), 1);
    EXPECT_EQ(gen(), g1);

    // Replaced with nothing missing: the new session answers for everyone.
    setSettled(11, 1);
    ASSERT_EQ(h.AddRTSession(11, f.Ip(110), 5000, 2), 0);
    EXPECT_EQ(h.InboundSettled(11, 1500, g0), 1);
    setSettled(11, 0);
    EXPECT_EQ(h.InboundSettled(11, 1500, g0), 0);

    // Removals and new links: a loss stays the loss of those before it; a
    // user after a lossy removal reads the peer's new session.
    ASSERT_TRUE(h.RemoveRTSession(f.Ip(91), 5000));
    ASSERT_EQ(h.AddRTSession(9, f.Ip(92), 5000, 2), 0);
    EXPECT_EQ(h.InboundSettled(9, 1500, g0), -1);
    EXPECT_EQ(h.InboundSettled(9, 1500, g1), 1);
    setSettled(8, 1);
    ASSERT_EQ(h.AddRTSession(8, f.Ip(8), 5000, 2), 0);
    EXPECT_EQ(h.InboundSettled(8, 1500, g0), -1);
    EXPECT_EQ(h.InboundSettled(8, 1500, g1), 1);

    // Another loss of the peer's: now also the loss of those after the first.
    setSettled(9, 0);
    ASSERT_EQ(h.AddRTSession(9, f.Ip(93), 5000, 2), 0);
    setSettled(9, 1);
    const u32 g2 = gen();
    EXPECT_EQ(h.InboundSettled(9, 1500, g1), -1);
    EXPECT_EQ(h.InboundSettled(9, 1500, g2), 1);

    // Many peers come and go cleanly: their records give way before a loss.
    for (u32 peer = 1000; peer < 1400; ++peer) {
        ASSERT_EQ(h.AddRTSession(peer, f.Ip(static_cast<int>(peer)), 5000, 2), 0);
        ASSERT_TRUE(h.RemoveRTSession(f.Ip(static_cast<int>(peer)), 5000));
    }
    EXPECT_EQ(h.InboundSettled(9, 1500, g1), -1) << "the loss was kept";
}
