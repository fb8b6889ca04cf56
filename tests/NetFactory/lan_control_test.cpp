// The LAN connection control driven packet by packet and check by check with
// a fake owner and a fake clock: the control packets byte for byte, the peer
// table's index rules, the try/OK/ACK transitions, the pending resends and
// the keep-alive schedule.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "NetFactory/VYUDPLanBH.h"
#include "Utils/VYAutoLock.h"
#include "wan_fakes.h"
#include "wan_wire.h"

namespace {

const char kA[] = "10.0.0.1";
const char kB[] = "10.0.0.2";
const char kC[] = "10.0.0.3";

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::string TagText(const std::string& tag) { return "MacIP=" + tag + ";"; }

class LanControl : public ::testing::Test {
protected:
    FakeOwner owner;  // own id 7
    FakeClock clock;
    VYUDPLanBH bh{&owner, &clock};

    void Feed(unsigned type, unsigned index, const std::string& host, u16 port, const std::string& payload = "",
              unsigned version = 2) {
        const std::string run = wanwire::HeadRun(type, index, 99, payload, version);
        VYUDPData item(run.data(), static_cast<u16>(run.size()), host, port, VYUDPCMD_PACKET);
        bh.DowithUDPData(&item);
    }
    void Command(u16 command, const std::string& host, u16 port) {
        VYUDPData item(nullptr, 0, host, port, command);
        bh.DowithUDPCmd(&item);
    }
    // A peer as the overlay enters it (option 21).
    u16 Enter(const std::string& host, u16 port, const std::string& tag = "") {
        _LANEPInfo node;
        node.host = host;
        node.port = port;
        node.tag = tag;
        return bh.AddUDPLANode(node);
    }
    // As the transport's connect starts a try.
    void StartTry(u16 lanIndex, u16 index) {
        VYAutoLock lock(bh.TableLock());
        _LANEPInfo* node = bh.FindUDPLANode(lanIndex);
        ASSERT_NE(node, nullptr);
        node->state = LANNODE_TRYING;
        node->index = index;
        bh.AddLeqUDPData(VYTP_TRY, node->host, node->port, true);
    }
    u16 Opened(const std::string& host, u16 port, u16 index) {
        const u16 lanIndex = Enter(host, port);
        StartTry(lanIndex, index);
        Feed(VYTP_OK, index, host, port);
        Reset();
        return lanIndex;
    }
    u16 Accepted(const std::string& host, u16 port, u16 index) {
        Feed(VYTP_TRY, index, host, port);
        Feed(VYTP_ACK, index, host, port);
        Reset();
        return Node(host, port).lanIndex;
    }
    void Reset() {
        owner.TakeSent();
        owner.TakeStatuses();
        owner.TakeUps();
        owner.drops.clear();
    }
    _LANEPInfo Node(const std::string& host, u16 port) {
        _LANEPInfo node;
        node.state = 0xFFFF;
        bh.FindUDPLANode(host, port, node);
        return node;
    }
    bool Exists(const std::string& host, u16 port) { return Node(host, port).state != 0xFFFF; }
    std::vector<unsigned> SentTypes() {
        std::vector<unsigned> types;
        for (const auto& s : owner.TakeSent()) types.push_back(s.packet.type);
        return types;
    }
    // (status, LAN index) of every report since the last call.
    std::vector<std::pair<u16, u32>> Reports() {
        std::vector<std::pair<u16, u32>> out;
        for (const auto& s : owner.TakeStatuses()) {
            EXPECT_EQ(s.fallbackId, 1u);
            out.push_back(std::make_pair(s.status, s.peerId));
        }
        return out;
    }
};

typedef std::vector<std::pair<u16, u32>> ReportList;

}  // namespace

TEST_F(LanControl, ControlPacketsByteForByte) {
    struct Case {
        const char* name;
        std::function<void()> cause;
        const char* bytes;
    };
    const Case cases[] = {
        {"probe of the opening side", [&] { bh.CheckChildren(2); }, "00 00 D0 00 62 23 01 09 00 07 00 00 00"},
        {"probe answered", [&] { Feed(VYTP_STATUS, 0x123, kA, 4000); }, "00 00 D0 00 72 23 01 09 00 07 00 00 00"},
        {"OK repeated for a retried try", [&] { Feed(VYTP_TRY, 0xABC, kB, 5000); }, "00 00 D0 00 92 BC 0A 09 00 07 00 00 00"},
        {"test echoed in form B with the NUL", [&] { Feed(VYTP_TEST, 0x5, kC, 6000, "ab"); },
         "00 00 00 01 B2 00 00 0C 00 07 00 00 00 61 62 00"},
        {"QUIT at the end", [&] { bh.ClearLANodeMap(); }, "00 00 D0 00 C2 23 01 09 00 07 00 00 00"},
    };
    Opened(kA, 4000, 0x123);
    Feed(VYTP_TRY, 0xABC, kB, 5000);
    Reset();
    for (const Case& c : cases) {
        c.cause();
        const auto sent = owner.TakeSent();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(Hex(sent[0].raw), c.bytes) << c.name;
    }
}

TEST_F(LanControl, IndexesAreHandedOutAndRememberedPerAddress) {
    EXPECT_EQ(Enter(kA, 1), 11);
    EXPECT_EQ(Enter(kA, 2), 12);
    EXPECT_EQ(Enter(kB, 1, "tagB"), 13);

    // An address that has a record gives it back unchanged.
    StartTry(11, 0x77);
    _LANEPInfo again;
    again.host = kA;
    again.port = 1;
    EXPECT_EQ(bh.AddUDPLANode(again), 11);
    EXPECT_EQ(again.lanIndex, 0);
    EXPECT_EQ(Node(kA, 1).index, 0x77);
    EXPECT_EQ(Node(kA, 1).state, LANNODE_TRYING);

    // Removed and entered again: the old index; forgotten: a fresh one.
    bh.RemoveUDPLANode(kA, 2);
    EXPECT_EQ(Enter(kA, 2), 12);
    bh.RemoveUDPLANode(12);
    bh.RemoveUDPLanIndex(kA, 2);
    EXPECT_EQ(Enter(kA, 2), 14);

    // A tag met at a new address moves its node there with a fresh index...
    EXPECT_EQ(Enter(kC, 1, "tagB"), 15);
    EXPECT_FALSE(Exists(kB, 1));
    // ...but an address that remembers an index enters nothing.
    EXPECT_EQ(Enter(kB, 1, "tagB"), 13);
    EXPECT_FALSE(Exists(kB, 1));
    EXPECT_TRUE(Exists(kC, 1));

    // Port 0 enters nothing; remembered indexes outlive StopBH.
    EXPECT_EQ(Enter(kA, 0), 0);
    bh.StopBH();
    EXPECT_FALSE(Exists(kA, 1));
    EXPECT_EQ(Enter(kA, 1), 11);
    _LANEPInfo byIndex;
    EXPECT_TRUE(bh.FindUDPLANode(11, byIndex));
    EXPECT_FALSE(bh.FindUDPLANode(0, byIndex));
}

// Every index in use: the next record is refused instead of drawing forever,
// and 0 (no record) is never handed out.
TEST_F(LanControl, AFullIndexSpaceRefusesNewRecords) {
    for (u32 port = 1; port <= 65525; ++port) ASSERT_NE(Enter(kA, static_cast<u16>(port)), 0) << port;
    EXPECT_EQ(Enter(kB, 1), 0);
    EXPECT_FALSE(Exists(kB, 1));
    bh.RemoveUDPLANode(30000);
    bh.RemoveUDPLanIndex(kA, 30000 - 10);
    EXPECT_EQ(Enter(kB, 1), 30000);
}

TEST_F(LanControl, OkCompletesATryOpenedHereAndRepeatsOnlyTheAck) {
    const u16 lanIndex = Enter(kA, 4000);
    StartTry(lanIndex, 0x123);
    Feed(VYTP_OK, 0x123, kA, 4000, "", 1);

    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].packet.type, unsigned(VYTP_ACK));
    EXPECT_EQ(sent[0].packet.index, 0x123u);
    auto statuses = owner.TakeStatuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].status, VYNETS_SUCCESS);
    EXPECT_EQ(statuses[0].peerId, lanIndex);
    EXPECT_EQ(statuses[0].version, 1u);
    EXPECT_EQ(statuses[0].host, kA);
    EXPECT_EQ(owner.TakeUps().size(), 1u);
    EXPECT_EQ(Node(kA, 4000).state, LANNODE_OPENED);

    bh.CheckLeqPacket();  // the try is no longer pending
    EXPECT_TRUE(owner.TakeSent().empty());
    Feed(VYTP_OK, 0x123, kA, 4000);
    EXPECT_EQ(SentTypes(), std::vector<unsigned>{VYTP_ACK});
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LanControl, TryIsAnsweredUntilTheAckAndTheAckReportsTen) {
    Feed(VYTP_TRY, 0x222, kB, 5000, TagText("peer1"));
    Feed(VYTP_TRY, 0x222, kB, 5000, TagText("peer1"));  // our OK was lost
    EXPECT_EQ(SentTypes(), (std::vector<unsigned>{VYTP_OK, VYTP_OK}));
    const _LANEPInfo node = Node(kB, 5000);
    EXPECT_EQ(node.tag, "peer1");
    EXPECT_TRUE(node.accepted);
    EXPECT_EQ(node.state, LANNODE_KNOWN);

    Feed(VYTP_ACK, 0x222, kB, 5000);
    EXPECT_EQ(Reports(), (ReportList{{VYNETS_CONNECTED, node.lanIndex}}));
    EXPECT_EQ(Node(kB, 5000).state, LANNODE_CONNECTED);
    bh.CheckLeqPacket();  // the OK is no longer pending
    EXPECT_TRUE(owner.TakeSent().empty());
    EXPECT_TRUE(owner.TakeUps().empty());
}

// A peer the overlay entered (session index 0) that tries us: the record takes
// the try's index, so the ACK completes the link.
TEST_F(LanControl, TryForAnEnteredPeerAdoptsItsIndex) {
    const u16 lanIndex = Enter(kB, 5000, "peer1");
    Feed(VYTP_TRY, 0x333, kB, 5000, TagText("peer1"));
    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].packet.type, unsigned(VYTP_OK));
    EXPECT_EQ(sent[0].packet.index, 0x333u);
    Feed(VYTP_ACK, 0x333, kB, 5000);
    EXPECT_EQ(Reports(), (ReportList{{VYNETS_CONNECTED, lanIndex}}));
}

TEST_F(LanControl, ConnectedPeerTryingANewIndexIsLostAndAcceptedAgain) {
    for (bool openedHere : {true, false}) {
        SCOPED_TRACE(openedHere ? "opened here" : "opened by the peer");
        const u16 lanIndex = openedHere ? Opened(kA, 4000, 0x100) : Accepted(kA, 4000, 0x100);
        Feed(VYTP_TRY, 0x200, kA, 4000);
        EXPECT_EQ(Reports(), (ReportList{{VYNETS_CONOUT, lanIndex}}));
        EXPECT_EQ(SentTypes(), std::vector<unsigned>{VYTP_OK});
        const _LANEPInfo node = Node(kA, 4000);
        EXPECT_EQ(node.lanIndex, lanIndex);
        EXPECT_EQ(node.index, 0x200);
        EXPECT_EQ(node.state, LANNODE_KNOWN);
        bh.RemoveUDPLANode(kA, 4000);
    }
}

TEST_F(LanControl, PacketsThatEndALink) {
    // An OK of another index ends a connected link; 7 opened here, 8 accepted.
    const u16 a = Opened(kA, 4000, 0x10);
    const u16 b = Accepted(kB, 5000, 0x20);
    Feed(VYTP_OK, 0x11, kA, 4000);
    Feed(VYTP_OK, 0x21, kB, 5000);
    EXPECT_EQ(Reports(), (ReportList{{VYNETS_DISCONNECT, a}, {VYNETS_CONOUT, b}}));
    EXPECT_FALSE(Exists(kA, 4000));
    EXPECT_FALSE(Exists(kB, 5000));

    // A QUIT is not answered; a second one finds nothing.
    const u16 c = Accepted(kC, 6000, 0x30);
    Feed(VYTP_QUIT, 0x31, kC, 6000);  // another index: dropped
    EXPECT_TRUE(Exists(kC, 6000));
    Feed(VYTP_QUIT, 0x30, kC, 6000);
    Feed(VYTP_QUIT, 0x30, kC, 6000);
    EXPECT_EQ(Reports(), (ReportList{{VYNETS_CONOUT, c}}));
    EXPECT_TRUE(owner.TakeSent().empty());

    // A QUIT of a link not yet up drops it silently.
    const u16 d = Enter(kA, 4001);
    StartTry(d, 0x40);
    Feed(VYTP_QUIT, 0x40, kA, 4001);
    EXPECT_FALSE(Exists(kA, 4001));
    EXPECT_TRUE(Reports().empty());

    // An OK from an address without a record drops what is kept there.
    bh.AddLeqUDPData(VYTP_OK, kB, 7000, true);
    Feed(VYTP_OK, 0x50, kB, 7000);
    EXPECT_EQ(owner.drops, (std::vector<FakeOwner::Address>{{kB, 7000}}));
    {
        VYAutoLock lock(bh.TableLock());
        EXPECT_EQ(bh.FindLeqUDPData(kB, 7000), nullptr);
    }
}

TEST_F(LanControl, DataPacketsPassUpOnlyForTheirLink) {
    const u16 known = Enter(kA, 4000);
    StartTry(known, 0x44);
    bh.CheckChildren(2);  // idle 1
    Reset();
    Feed(VYTP_OCMD, 0x44, kA, 4000, "cmd");
    Feed(VYTP_OCMD, 0x45, kA, 4000, "other index");
    Feed(VYTP_EVENT, 0x44, kA, 4000, "not connected");
    auto ups = owner.TakeUps();
    ASSERT_EQ(ups.size(), 1u);  // passed up, but the record is not refreshed
    EXPECT_EQ(ups[0].bytes, wanwire::HeadRun(VYTP_OCMD, 0x44, 99, "cmd") + std::string(1, '\0'));
    EXPECT_EQ(Node(kA, 4000).idle, 1);

    Accepted(kB, 5000, 0x55);
    bh.CheckChildren(2);
    Feed(VYTP_EVENT, 0x55, kB, 5000, "x");
    EXPECT_EQ(owner.TakeUps().size(), 1u);
    EXPECT_EQ(Node(kB, 5000).idle, 0);

    Feed(VYTP_LIVE, 0x1, kC, 6000);  // from nobody: passed up as it is
    ups = owner.TakeUps();
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].type, unsigned(VYTP_LIVE));
}

// This node asks for no tests: an echo is unasked and changes nothing.
TEST_F(LanControl, TestRequestsAreEchoedAndUnaskedEchoesIgnored) {
    const u16 lanIndex = Accepted(kA, 4000, 0x66);
    Feed(VYTP_TEST, 0, kA, 4000);
    EXPECT_TRUE(Exists(kA, 4000));
    EXPECT_TRUE(owner.TakeUps().empty());
    EXPECT_TRUE(owner.TakeSent().empty());
    EXPECT_TRUE(Reports().empty());

    Feed(VYTP_TEST, 0x9, kB, 5000, "hello");
    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].host, kB);
    EXPECT_EQ(sent[0].packet.index, 0u);
    EXPECT_EQ(sent[0].packet.payload, std::string("hello") + '\0');
    EXPECT_EQ(Node(kA, 4000).lanIndex, lanIndex);
}

// An address notice moves a record that is not connected, with its index
// and its pending try, to where the peer now is.
TEST_F(LanControl, AddressNoticeMovesTheRecordAndItsRequest) {
    const u16 lanIndex = Enter(kA, 4000, "moving");
    StartTry(lanIndex, 0x77);
    Feed(VYTP_TRY, 0, kB, 5000, TagText("moving"));
    EXPECT_TRUE(owner.TakeSent().empty());
    EXPECT_FALSE(Exists(kA, 4000));
    EXPECT_EQ(Node(kB, 5000).lanIndex, lanIndex);
    _LANEPInfo byIndex;
    ASSERT_TRUE(bh.FindUDPLANode(lanIndex, byIndex));
    EXPECT_EQ(byIndex.host, kB);

    bh.CheckLeqPacket();  // the try is resent to the new address
    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].host, kB);
    EXPECT_EQ(sent[0].port, 5000);
    EXPECT_EQ(sent[0].packet.type, unsigned(VYTP_TRY));
    Feed(VYTP_OK, 0x77, kB, 5000);  // and the answer from there completes it
    EXPECT_EQ(Reports(), (ReportList{{VYNETS_SUCCESS, lanIndex}}));
    EXPECT_EQ(Enter(kA, 4000), 11 + 1) << "the old address has no index of its own";

    // A connected record does not move, nor one onto another's address.
    Feed(VYTP_TRY, 0, kC, 6000, TagText("moving"));
    EXPECT_EQ(Node(kB, 5000).lanIndex, lanIndex);
    const u16 other = Enter(kC, 7000, "second");
    Feed(VYTP_TRY, 0, kA, 4000, TagText("second"));
    EXPECT_EQ(Node(kC, 7000).lanIndex, other);
}

TEST_F(LanControl, UnansweredTryIsResentBareFiveTimesThenFails) {
    const u16 lanIndex = Enter(kA, 4000);
    StartTry(lanIndex, 0x88);
    for (int i = 0; i < 5; ++i) {
        bh.CheckLeqPacket();
        auto sent = owner.TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].packet.type, unsigned(VYTP_TRY));
        EXPECT_EQ(sent[0].packet.index, 0x88u);
        EXPECT_TRUE(sent[0].packet.payload.empty());
    }
    EXPECT_TRUE(Reports().empty());
    bh.CheckLeqPacket();
    EXPECT_EQ(Reports(), (ReportList{{VYNETS_FAIL, lanIndex}}));
    EXPECT_FALSE(Exists(kA, 4000));
    EXPECT_EQ(bh.FindUDPLanIndex(kA, 4000), lanIndex);
}

// Peer checks 1 to n, then pending checks until a report: the checks that
// sent a probe, the one after which a probe was pending, and the report.
struct Silence {
    std::vector<int> probed;
    int pendingAfter = 0;
    int pendingChecks = 0;  // until the report
    ReportList reports;
};

TEST_F(LanControl, SilentPeersAreProbedAndLostOnSchedule) {
    struct Case {
        const char* name;
        std::function<u16()> open;
        std::vector<int> probed;
        int pendingAfter;
        u16 status;
    };
    const Case cases[] = {
        {"opened here", [&] { return Opened(kA, 4000, 0x10); }, {1, 2}, 3, VYNETS_DISCONNECT},
        {"accepted", [&] { return Accepted(kA, 4000, 0x10); }, {}, 6, VYNETS_CONOUT},
        {"still trying", [&] {
             const u16 i = Enter(kA, 4000);
             StartTry(i, 0x10);
             bh.RemoveLepUDPData(kA, 4000);
             return i;
         }, {1, 2}, 3, VYNETS_FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const u16 lanIndex = c.open();
        Reset();
        Silence s;
        for (int check = 1; check <= 8 && s.pendingAfter == 0; ++check) {
            bh.CheckChildren(2);
            for (const auto& sent : owner.TakeSent())
                if (sent.packet.type == VYTP_STATUS) s.probed.push_back(check);
            VYAutoLock lock(bh.TableLock());
            if (bh.FindLeqUDPData(kA, 4000)) s.pendingAfter = check;
        }
        while (s.reports.empty() && s.pendingChecks < 10) {
            bh.CheckLeqPacket();
            ++s.pendingChecks;
            s.reports = Reports();
        }
        EXPECT_EQ(s.probed, c.probed);
        EXPECT_EQ(s.pendingAfter, c.pendingAfter);
        EXPECT_EQ(s.pendingChecks, 6);  // five resends, then the report
        EXPECT_EQ(s.reports, (ReportList{{c.status, lanIndex}}));
        EXPECT_FALSE(Exists(kA, 4000));
    }
}

TEST_F(LanControl, TrafficAndCommandsKeepALinkAlive) {
    Opened(kA, 4000, 0x10);
    for (int i = 0; i < 3; ++i) bh.CheckChildren(2);
    Feed(VYTP_STATUS, 0x10, kA, 4000);  // the peer's probe ends our pending one
    EXPECT_EQ(SentTypes(), (std::vector<unsigned>{VYTP_STATUS, VYTP_STATUS, VYTP_LIVE}));
    bh.CheckLeqPacket();
    EXPECT_TRUE(owner.TakeSent().empty());

    for (int i = 0; i < 3; ++i) bh.CheckChildren(2);
    Command(VYNETS_KEEPLIVE, kA, 4000);
    bh.CheckLeqPacket();
    EXPECT_EQ(SentTypes(), (std::vector<unsigned>{VYTP_STATUS, VYTP_STATUS}));
    EXPECT_EQ(Node(kA, 4000).idle, 0);

    // A record that is only known is never probed; its idle count grows.
    Enter(kB, 5000);
    for (int i = 0; i < 8; ++i) bh.CheckChildren(2);
    owner.TakeSent();
    bh.CheckLeqPacket();
    for (const auto& sent : owner.TakeSent()) EXPECT_NE(sent.host, kB);
    EXPECT_EQ(Node(kB, 5000).idle, 8);
}

TEST_F(LanControl, BrokenStreamCommandEndsALink) {
    const u16 opened = Opened(kA, 4000, 0x10);
    const u16 accepted = Accepted(kB, 5000, 0x20);
    const u16 trying = Enter(kC, 6000);
    StartTry(trying, 0x30);
    Command(VYNETS_KEEPLIVE, kC, 6000);  // nothing for a try
    EXPECT_EQ(Node(kC, 6000).state, LANNODE_TRYING);
    Command(VYNETS_WARN, kA, 4000);
    Command(VYNETS_WARN, kB, 5000);
    Command(VYNETS_WARN, kC, 6000);
    EXPECT_EQ(Reports(), (ReportList{{VYNETS_DISCONNECT, opened}, {VYNETS_CONOUT, accepted}}));
    EXPECT_FALSE(Exists(kA, 4000) || Exists(kB, 5000) || Exists(kC, 6000));
    EXPECT_TRUE(owner.TakeSent().empty());
    (void)trying;
}

TEST_F(LanControl, ExhaustedOkAndClearingTheTable) {
    Feed(VYTP_TRY, 0x20, kB, 5000);  // the ACK never comes
    for (int i = 0; i < 6; ++i) bh.CheckLeqPacket();
    EXPECT_FALSE(Exists(kB, 5000));
    EXPECT_TRUE(Reports().empty());

    Opened(kA, 4000, 0x10);
    Accepted(kB, 5000, 0x20);
    Enter(kC, 6000);
    Feed(VYTP_TRY, 0x30, kC, 6001);
    Reset();
    bh.ClearLANodeMap();
    std::vector<std::string> quits;
    for (const auto& sent : owner.TakeSent()) {
        EXPECT_EQ(sent.packet.type, unsigned(VYTP_QUIT));
        quits.push_back(sent.host);
    }
    EXPECT_EQ(quits, (std::vector<std::string>{kA, kB}));
}

// Reports reach the owner after the table lock is released: a listener that
// waits on another thread reading the tables does not deadlock.
TEST_F(LanControl, ReportsAreMadeOutsideTheTableLock) {
    const u16 lanIndex = Enter(kA, 4000);
    StartTry(lanIndex, 0x10);
    bool readerDone = false;
    owner.onStatus = [&](const FakeOwner::Status&) {
        auto reader = std::async(std::launch::async, [&] {
            _LANEPInfo node;
            return bh.FindUDPLANode(lanIndex, node);
        });
        readerDone = reader.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    };
    Feed(VYTP_OK, 0x10, kA, 4000);
    EXPECT_TRUE(readerDone);
}

// The control thread on a clock the test moves in steps of 250 ms, each
// seen by whole turns of the thread: a silent peer opened here is reported
// lost after three peer checks and six pending checks, about 27 s of its
// clock, however slowly the thread runs.
TEST(LanThreads, ControlThreadLosesASilentPeerOnSchedule) {
    FakeOwner owner;
    DrivenClock clock;
    VYUDPLanBH bh(&owner, &clock, 2);
    ASSERT_TRUE(bh.StartBH());
    EXPECT_FALSE(bh.StartBH());

    _LANEPInfo node;
    node.host = kA;
    node.port = 4000;
    const u16 lanIndex = bh.AddUDPLANode(node);
    {
        VYAutoLock lock(bh.TableLock());
        _LANEPInfo* stored = bh.FindUDPLANode(lanIndex);
        stored->state = LANNODE_TRYING;
        stored->index = 0x10;
    }
    const std::string ok = wanwire::HeadRun(VYTP_OK, 0x10, 99);
    const u64 start = clock.NowMs();
    bh.PushUDPDataBH(ok.data(), static_cast<u16>(ok.size()), kA, 4000);
    ASSERT_TRUE(owner.WaitFor([&] { return !owner.statuses.empty(); }, 30000));
    while (!owner.WaitFor([&] { return owner.statuses.size() >= 2; }, 0) && clock.NowMs() - start < 60000) {
        clock.Advance(250);
        ASSERT_TRUE(clock.WaitReads(3)) << "the control thread stopped turning";
    }
    ASSERT_EQ(owner.statuses.size(), 2u);
    const u64 elapsed = clock.NowMs() - start;
    EXPECT_EQ(owner.statuses[0].status, VYNETS_SUCCESS);
    EXPECT_EQ(owner.statuses[1].status, VYNETS_DISCONNECT);
    EXPECT_GE(elapsed, 25000u);
    EXPECT_LE(elapsed, 45000u);
    bh.StopBH();
}
