// The WAN connection control driven packet by packet and pass by pass with a
// fake owner and a fake clock: the try/OK/ACK transitions, the packets that
// change a link, the pending resends and the keep-alive schedule.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "NetFactory/VYUDPCenterBH.h"
#include "Utils/VYAutoLock.h"
#include "wan_fakes.h"
#include "wan_wire.h"

namespace {

const char kA[] = "10.0.0.1";
const char kB[] = "10.0.0.2";
const char kOther[] = "10.0.0.9";

// Each test gets a fresh FakeOwner, which records what the control sends, reports and passes up,
// and a FakeClock that only the test moves. bh is declared after both, so they are already built
// when its initializer takes their addresses.
class WanControl : public ::testing::Test {
protected:
    FakeOwner owner;
    FakeClock clock;
    VYUDPCenterBH bh{&owner, &clock};

    // Feed builds a wire packet with wanwire::HeadRun and hands it straight to DowithUDPData as a
    // packet item from host:port. No thread is involved, so every effect can be read as soon as
    // Feed returns. version is the peer's: the first test shows it reaching the status report
    // while replies still carry 2.
    void Feed(unsigned type, unsigned index, u32 id, const std::string& host, u16 port,
              const std::string& payload = "", unsigned version = 2) {
        const std::string run = wanwire::HeadRun(type, index, id, payload, version);
        VYUDPData item(run.data(), static_cast<u16>(run.size()), host, port, VYUDPCMD_PACKET);
        bh.DowithUDPData(&item);
    }
    // A command item carries no bytes, only the code and the address it concerns. The tests use
    // VYNETS_WARN for a send that failed and VYNETS_KEEPLIVE for live traffic.
    void Command(u16 command, const std::string& host, u16 port) {
        VYUDPData item(nullptr, 0, host, port, command);
        bh.DowithUDPCmd(&item);
    }

    // A link this side opens, as the transport's connect records it.
    void OpenTrying(u32 id, u16 index, const std::string& host, u16 port) {
        _WANEPInfo node;
        node.host = host;
        node.port = port;
        node.vyid = id;
        node.index = index;
        node.state = WANNODE_TRYING;
        bh.AddUDPNode(node);
        bh.AddLeqUDPData(VYTP_TRY, host, port, true);
    }
    // Ends with the node OPENED, a link opened here. Reset drops the ACK, status and up records,
    // so the test sees only what follows.
    void OpenConnected(u32 id, u16 index, const std::string& host, u16 port) {
        OpenTrying(id, index, host, port);
        Feed(VYTP_OK, index, id, host, port);
        Reset();
    }
    // The peer's side of the handshake: its TRY leaves an ACCEPTED node answered by an OK, and its
    // ACK brings the node to CONNECTED.
    void AcceptConnected(u32 id, u16 index, const std::string& host, u16 port) {
        Feed(VYTP_TRY, index, id, host, port);
        Feed(VYTP_ACK, index, id, host, port);
        Reset();
    }
    void Reset() {
        // Each Take call returns a record and empties it, so the owner starts clean for the next
        // step.
        owner.TakeSent();
        owner.TakeStatuses();
        owner.TakeUps();
        owner.drops.clear();
        owner.order.clear();
    }
    u16 State(const std::string& host, u16 port) {
        _WANEPInfo node;
        // 0xFFFF stands for no node at the address, so a test that expects a state fails instead
        // of reading an unset field.
        return bh.FindUDPNode(host, port, node) ? node.state : 0xFFFF;
    }
    // Nothing sent, nothing reported, the node at the address as it was.
    void ExpectIgnored(const std::string& host, u16 port, u16 state) {
        EXPECT_TRUE(owner.TakeSent().empty());
        EXPECT_TRUE(owner.TakeStatuses().empty());
        EXPECT_EQ(State(host, port), state);
    }
    bool Exists(const std::string& host, u16 port) {
        _WANEPInfo node;
        return bh.FindUDPNode(host, port, node);
    }
    // The types sent since the last call, in order.
    std::vector<unsigned> SentTypes() {
        std::vector<unsigned> types;
        for (const auto& s : owner.TakeSent()) types.push_back(s.packet.type);
        return types;
    }
};

// Checks one packet the control sent: its destination, type and index, the own id 7 the fixture
// expects, and the version 2 the control always writes, whatever the peer's version.
void ExpectSent(const FakeOwner::Sent& s, const std::string& host, u16 port, unsigned type, unsigned index) {
    EXPECT_EQ(s.host, host);
    EXPECT_EQ(s.port, port);
    EXPECT_EQ(s.packet.type, type);
    EXPECT_EQ(s.packet.index, index);
    EXPECT_EQ(s.packet.id, 7u);
    EXPECT_EQ(s.packet.version, 2u);
}

}  // namespace

// The OK comes with version 1: one ACK is sent and one SUCCESS is reported carrying the peer's
// version 1. The OK goes up and the node becomes OPENED.
TEST_F(WanControl, OkCompletesALinkOpenedHereAndRepeatsOnlyTheAck) {
    OpenTrying(50, 0x123, kA, 4000);
    Feed(VYTP_OK, 0x123, 50, kA, 4000, "", 1);

    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ExpectSent(sent[0], kA, 4000, VYTP_ACK, 0x123);
    auto statuses = owner.TakeStatuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].peerId, 50u);
    EXPECT_EQ(statuses[0].status, VYNETS_SUCCESS);
    EXPECT_EQ(statuses[0].version, 1u);
    auto ups = owner.TakeUps();
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].type, unsigned(VYTP_OK));
    EXPECT_EQ(State(kA, 4000), WANNODE_OPENED);

    bh.CheckLeqPacket();  // the try is no longer pending
    EXPECT_TRUE(owner.TakeSent().empty());

    // A repeated OK gets its ACK again, since the peer may have lost the first, but no second
    // status.
    Feed(VYTP_OK, 0x123, 50, kA, 4000);
    sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].packet.type, unsigned(VYTP_ACK));
    EXPECT_TRUE(owner.TakeStatuses().empty());
}

TEST_F(WanControl, TryIsAnsweredUntilTheAckAndTheAckReportsTen) {
    Feed(VYTP_TRY, 0x222, 60, kB, 5000);
    Feed(VYTP_TRY, 0x222, 60, kB, 5000);  // our OK was lost
    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    ExpectSent(sent[0], kB, 5000, VYTP_OK, 0x222);
    ExpectSent(sent[1], kB, 5000, VYTP_OK, 0x222);
    // A TRY leaves the node ACCEPTED, not connected, until the ACK arrives.
    EXPECT_EQ(State(kB, 5000), WANNODE_ACCEPTED);

    Feed(VYTP_ACK, 0x222, 60, kB, 5000, "", 2);
    auto statuses = owner.TakeStatuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].peerId, 60u);
    EXPECT_EQ(statuses[0].status, VYNETS_CONNECTED);
    EXPECT_EQ(statuses[0].version, 2u);
    EXPECT_EQ(State(kB, 5000), WANNODE_CONNECTED);

    Feed(VYTP_ACK, 0x222, 60, kB, 5000);  // repeated: nothing changes
    EXPECT_TRUE(owner.TakeStatuses().empty());
    bh.CheckLeqPacket();  // the OK is no longer pending
    EXPECT_TRUE(owner.TakeSent().empty());
}

// The link was filed with id 0. The report keeps peerId 0 and carries the OK's sender id 3 as
// fallbackId, and the node can afterwards be found by id 3.
TEST_F(WanControl, OkForALinkOpenedWithoutIdReportsTheSenderAsFallback) {
    OpenTrying(0, 0x10, kA, 8000);  // the server link: its id is not known yet
    Feed(VYTP_OK, 0x10, 3, kA, 8000);

    EXPECT_EQ(owner.order, "US");  // the OK is passed up before the report
    auto statuses = owner.TakeStatuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].peerId, 0u);
    EXPECT_EQ(statuses[0].fallbackId, 3u);
    _WANEPInfo node;
    ASSERT_TRUE(bh.FindUDPNode(3, node));
    EXPECT_EQ(node.host, kA);
}

// At an address the peer tried, the node is ACCEPTED, and an OK there is ignored: no send, no
// status, nothing passed up.
TEST_F(WanControl, OkNeverOpensALinkThePeerTried) {
    Feed(VYTP_TRY, 0x30, 61, kB, 5000);
    Reset();
    Feed(VYTP_OK, 0x30, 61, kB, 5000);
    ExpectIgnored(kB, 5000, WANNODE_ACCEPTED);
    EXPECT_TRUE(owner.TakeUps().empty());
}

// The OK matches the pending link by id and index but comes from port 4001. The node is moved to
// 4001 rather than a second one being filed.
TEST_F(WanControl, OkFromAnotherAddressMovesTheNodeThere) {
    OpenTrying(50, 0x123, kA, 4000);
    Feed(VYTP_OK, 0x123, 50, kA, 4001);
    EXPECT_FALSE(Exists(kA, 4000));
    EXPECT_EQ(State(kA, 4001), WANNODE_OPENED);
    Reset();
    Feed(VYTP_OCMD, 0x123, 50, kA, 4001, std::string("\x65\x00", 2));  // commands now count from there
    EXPECT_EQ(owner.TakeUps().size(), 1u);
}

// After AcceptConnected at time 0, a TRY with the same index at exactly 120000 ms is ignored, and
// one at 120001 ms counts. When it counts, CONOUT is reported, a QUIT and a fresh OK go out, and
// the node drops back to ACCEPTED.
TEST_F(WanControl, RetriedTryOfAConnectedPeerCountsOnlyAfterTwoMinutes) {
    AcceptConnected(60, 0x222, kB, 5000);
    clock.Advance(120000);
    Feed(VYTP_TRY, 0x222, 60, kB, 5000);
    ExpectIgnored(kB, 5000, WANNODE_CONNECTED);

    clock.Advance(1);
    Feed(VYTP_TRY, 0x222, 60, kB, 5000);
    auto statuses = owner.TakeStatuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].status, VYNETS_CONOUT);
    EXPECT_EQ(statuses[0].peerId, 60u);
    EXPECT_EQ(SentTypes(), (std::vector<unsigned>{VYTP_QUIT, VYTP_OK}));
    EXPECT_EQ(State(kB, 5000), WANNODE_ACCEPTED);
}

// The same id tries again with index 0x333. The old link is torn down, DISCONNECT for a link
// opened here against CONOUT for an accepted one above, and the new one is accepted, so its index
// and accepted flag replace the old ones.
TEST_F(WanControl, PeerRestartingWithANewIndexIsLostAndAcceptedInOneStep) {
    OpenConnected(60, 0x222, kB, 5000);
    Feed(VYTP_TRY, 0x333, 60, kB, 5000);
    auto statuses = owner.TakeStatuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].status, VYNETS_DISCONNECT);  // the old link was opened here
    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    ExpectSent(sent[0], kB, 5000, VYTP_QUIT, 0x222);
    ExpectSent(sent[1], kB, 5000, VYTP_OK, 0x333);
    _WANEPInfo node;
    ASSERT_TRUE(bh.FindUDPNode(kB, 5000, node));
    EXPECT_EQ(node.index, 0x333);
    EXPECT_TRUE(node.accepted);
}

// The try with index 0x41 lands where an idless link with index 0x40 was trying. The owner is
// asked to drop the session at that address, and the node becomes ACCEPTED for the new try.
TEST_F(WanControl, TryOfAnotherIndexAtTheAddressOfAnIdlessLinkDropsItsSession) {
    OpenTrying(0, 0x40, kA, 4000);
    Feed(VYTP_TRY, 0x41, 0, kA, 4000);
    ASSERT_EQ(owner.drops.size(), 1u);
    EXPECT_EQ(owner.drops[0], FakeOwner::Address(kA, 4000));
    EXPECT_EQ(State(kA, 4000), WANNODE_ACCEPTED);
}

// A QUIT must match both the link's address and its index. Each of the first two misses one of
// them and changes nothing.
TEST_F(WanControl, QuitCountsOnlyFromTheLinksAddressWithItsIndex) {
    OpenConnected(50, 0x123, kA, 4000);

    Feed(VYTP_QUIT, 0x124, 50, kA, 4000);      // another index
    Feed(VYTP_QUIT, 0x123, 50, kOther, 4000);  // another address, naming the peer
    ExpectIgnored(kA, 4000, WANNODE_OPENED);

    Feed(VYTP_QUIT, 0x123, 50, kA, 4000);
    auto statuses = owner.TakeStatuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].status, VYNETS_DISCONNECT);
    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);  // answered once, then forgotten
    ExpectSent(sent[0], kA, 4000, VYTP_QUIT, 0x123);
    EXPECT_FALSE(Exists(kA, 4000));

    // Once the node is forgotten, a repeated QUIT is not answered again.
    Feed(VYTP_QUIT, 0x123, 50, kA, 4000);
    EXPECT_TRUE(owner.TakeSent().empty());
}

// While the link is still TRYING, a QUIT removes it with no report and no answer; the only trace
// is one drop request to the owner.
TEST_F(WanControl, QuitOfALinkNotYetUpDropsItSilently) {
    OpenTrying(50, 0x123, kA, 4000);
    Feed(VYTP_QUIT, 0x123, 50, kA, 4000);
    EXPECT_FALSE(Exists(kA, 4000));
    EXPECT_TRUE(owner.TakeStatuses().empty());
    EXPECT_TRUE(owner.TakeSent().empty());
    EXPECT_EQ(owner.drops.size(), 1u);
}

// The probe is answered with LIVE under the link's index, but only from the link's own address.
TEST_F(WanControl, ProbeIsAnsweredOnlyAtTheLinksAddress) {
    OpenConnected(50, 0x123, kA, 4000);
    Feed(VYTP_STATUS, 0x123, 50, kOther, 4000);  // a "moved" peer tears nothing down
    ExpectIgnored(kA, 4000, WANNODE_OPENED);

    Feed(VYTP_STATUS, 0x123, 50, kA, 4000);
    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ExpectSent(sent[0], kA, 4000, VYTP_LIVE, 0x123);
}

// Each case queues a request, removes it with the given answer type and then runs one pending
// pass. If the request is still pending the pass resends it, so an empty send record means the
// answer completed it. For example, {VYTP_TRY, VYTP_LIVE, false}: LIVE does not answer a try, so
// the pass resends one TRY.
TEST_F(WanControl, AnswersCompleteOnlyTheRequestsTheyAnswer) {
    struct Case {
        u16 pending;
        u16 answer;
        bool completes;
    };
    const Case cases[] = {
        {VYTP_STATUS, VYTP_LIVE, true},  {VYTP_STATUS, VYTP_STATUS, true}, {VYTP_TRY, VYTP_LIVE, false},
        {VYTP_TRY, VYTP_OK, true},       {VYTP_OK, VYTP_ACK, true},        {VYTP_OK, VYTP_OK, false},
        {VYTP_TEST, VYTP_TRY, true},     {VYTP_TEST, VYTP_TEST, true},     {VYTP_TRY, VYTP_TEST, false},
        {VYTP_TRY, 0, true},             {VYTP_STATUS, VYTP_QUIT, false},
    };
    OpenConnected(50, 0x123, kA, 4000);
    for (const Case& c : cases) {
        bh.AddLeqUDPData(c.pending, kA, 4000, true);
        bh.RemoveLepUDPData(kA, 4000, c.answer);
        bh.CheckLeqPacket();
        EXPECT_EQ(owner.TakeSent().empty(), c.completes) << c.pending << " answered by " << c.answer;
        // Clears the pending request so the next case starts with none.
        bh.ClearLeqMap();
    }
    bh.AddLeqUDPData(VYTP_TRY, kA, 4000, true);
    bh.AddLeqUDPData(VYTP_STATUS, kA, 4000, true);  // replaces the try
    // One request is pending per address, so the pass resends only the STATUS that replaced the
    // try.
    bh.CheckLeqPacket();
    EXPECT_EQ(SentTypes(), std::vector<unsigned>{VYTP_STATUS});
}

// A TEST from an address with no link is still echoed there with index 0. The payload comes back
// one byte longer: 14 bytes in, 15 out, the last one zero.
TEST_F(WanControl, TestRequestIsEchoedToAnyoneWithOneMoreByte) {
    Feed(VYTP_TEST, 1, 0, kOther, 6000, "d7:DSTVYIDi5ee");
    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ExpectSent(sent[0], kOther, 6000, VYTP_TEST, 0);
    EXPECT_EQ(sent[0].packet.payload, std::string("d7:DSTVYIDi5ee", 14) + '\0');
}

// The echo matches by address and index 1. A connected link that has index 1 stays OPENED, while a
// TESTING node with index 1 at kB is removed.
TEST_F(WanControl, EchoEndsTheTestNodeButNoLinkThatHasIndexOne) {
    OpenConnected(50, 1, kA, 4000);  // a link whose drawn index happens to be 1
    Feed(VYTP_TEST, 0, 0, kA, 4000, std::string("d1:ai1ee") + '\0');
    EXPECT_EQ(State(kA, 4000), WANNODE_OPENED);
    EXPECT_EQ(owner.TakeUps().size(), 1u);  // the echo still goes up

    _WANEPInfo test;
    test.host = kB;
    test.port = 5000;
    test.index = 1;
    test.state = WANNODE_TESTING;
    bh.AddUDPNode(test);
    Feed(VYTP_TEST, 0, 0, kB, 5000, std::string("d1:ai1ee") + '\0');
    EXPECT_FALSE(Exists(kB, 5000));
}

TEST_F(WanControl, ReachabilityTestEndsWithItsAnswerOrRunsOut) {
    // Files a TESTING node at kA with vyid peer and queues a TEST request whose text names dst as
    // the peer to be reached.
    auto startTest = [&](u32 peer, u32 dst) {
        _WANEPInfo node;
        node.host = kA;
        node.port = 4000;
        node.vyid = peer;
        node.index = 1;
        node.state = WANNODE_TESTING;
        VYCmdPacket text;
        text.SetParam("DSTVYID", static_cast<int>(dst));
        bh.AddLeqUDPData(VYTP_TEST, kA, 4000, text, true);
        bh.AddUDPNode(node);
    };

    startTest(70, 70);
    Feed(VYTP_TRY, 0, 70, kOther, 6000);  // the tested peer answers from where it can
    auto ups = owner.TakeUps();
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].host, "0.0.0.0");
    EXPECT_EQ(ups[0].port, 0);
    auto text = wanwire::Bdict(ups[0].bytes.substr(9));
    EXPECT_EQ(ups[0].type, unsigned(VYTP_TEST));
    EXPECT_EQ(text["Status"], "0");
    EXPECT_EQ(text["Ip"], kOther);
    EXPECT_EQ(text["Prot"], "6000");
    bh.CheckLeqPacket();
    EXPECT_TRUE(owner.TakeSent().empty());

    bh.ClearNodeMap();
    // Here dst 99 differs from the node's id 71, so the TRY is not taken as the answer. The 30
    // passes resend the test, and the 31st gives up, passing up Status "-1" and removing the node.
    startTest(71, 99);                    // the text names another peer
    Feed(VYTP_TRY, 0, 71, kOther, 6000);  // ignored
    EXPECT_TRUE(owner.TakeUps().empty());
    for (int i = 0; i < 30; ++i) bh.CheckLeqPacket();
    EXPECT_EQ(owner.TakeSent().size(), 30u);
    bh.CheckLeqPacket();
    ups = owner.TakeUps();
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(wanwire::Bdict(ups[0].bytes.substr(9))["Status"], "-1");
    EXPECT_FALSE(Exists(kA, 4000));
}

// An address query from an unknown sender is answered to that bare address with index 0, and NATIP
// and NATPORT echo the sender's address. Through a connected link, the answer carries the link's
// index instead.
TEST_F(WanControl, AddressQueryIsAnsweredThroughALinkOrToTheBareAddress) {
    Feed(VYTP_NATREQ, 0, 0, kOther, 6000);
    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ExpectSent(sent[0], kOther, 6000, VYTP_NATRSP, 0);
    auto text = wanwire::Bdict(sent[0].packet.payload);
    EXPECT_EQ(text["NATIP"], kOther);
    EXPECT_EQ(text["NATPORT"], "6000");
    EXPECT_EQ(text["HPOTO"], "14");

    OpenConnected(50, 0x123, kA, 4000);
    Feed(VYTP_NATREQ, 0x123, 50, kA, 4000);
    sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ExpectSent(sent[0], kA, 4000, VYTP_NATRSP, 0x123);
}

// Each of the first 30 passes resends exactly one TRY and reports nothing. The 31st reports FAIL
// and forgets the node.
TEST_F(WanControl, UnansweredTryIsResentThirtyTimesThenFails) {
    OpenTrying(50, 0x123, kA, 4000);
    for (int i = 0; i < 30; ++i) {
        bh.CheckLeqPacket();
        auto sent = owner.TakeSent();
        ASSERT_EQ(sent.size(), 1u) << "pass " << i;
        ExpectSent(sent[0], kA, 4000, VYTP_TRY, 0x123);
        ASSERT_TRUE(owner.TakeStatuses().empty());
    }
    bh.CheckLeqPacket();
    auto statuses = owner.TakeStatuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].status, VYNETS_FAIL);
    EXPECT_EQ(statuses[0].peerId, 50u);
    EXPECT_FALSE(Exists(kA, 4000));
}

// Runs keep-alive passes 1..passes and gives the passes in which a probe went
// out, and the pass after which a probe was pending.
struct Schedule {
    // Pass numbers, starting at 1, in which a STATUS probe was sent.
    std::vector<int> probed;
    // 0 means no probe was seen pending; passes count from 1, so 0 is never a real pass.
    int pendingAfter = 0;
};

// Each pass runs one keep-alive pass and then, until a pending probe is seen, one pending pass. A
// send from that pending pass shows a probe was queued, and that send is its first resend. Earlier
// probes leave nothing pending, as the schedules below expect.
static Schedule RunPasses(VYUDPCenterBH& bh, FakeOwner& owner, int passes) {
    Schedule s;
    for (int pass = 1; pass <= passes; ++pass) {
        bh.CheckChildren(2);
        for (const auto& sent : owner.TakeSent())
            if (sent.packet.type == VYTP_STATUS) s.probed.push_back(pass);
        if (s.pendingAfter == 0) {
            bh.CheckLeqPacket();  // a pending probe shows as a resend
            if (!owner.TakeSent().empty()) s.pendingAfter = pass;
        }
    }
    return s;
}

// Inclusive range with skip left out: Range(9, 26, 25) gives 9 to 24 and then 26. A skip of 0
// removes nothing from ranges that start above 0.
static std::vector<int> Range(int from, int to, int skip = 0) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i)
        if (i != skip) out.push_back(i);
    return out;
}

TEST_F(WanControl, SilentLinkOpenedHereIsProbedAndLostOnSchedule) {
    OpenConnected(50, 0x123, kA, 4000);
    const Schedule s = RunPasses(bh, owner, 21);
    EXPECT_EQ(s.probed, Range(2, 21));  // every pass after the first silent one
    EXPECT_EQ(s.pendingAfter, 21);      // idle count 20
    // The pass that found the probe pending already resent it once. These 29 make 30 resends, and
    // the next pass gives up, as with the try above.
    for (int i = 1; i < 30; ++i) bh.CheckLeqPacket();  // the pending probe's 30 resends
    EXPECT_TRUE(owner.TakeStatuses().empty());
    bh.CheckLeqPacket();
    auto statuses = owner.TakeStatuses();
    ASSERT_EQ(statuses.size(), 1u);
    // A silent link opened here is reported as DISCONNECT; one the peer opened is reported as
    // CONOUT below.
    EXPECT_EQ(statuses[0].status, VYNETS_DISCONNECT);
    EXPECT_FALSE(Exists(kA, 4000));
}

TEST_F(WanControl, SilentLinkThePeerOpenedIsProbedFromTheEighthPass) {
    AcceptConnected(60, 0x222, kB, 5000);
    const Schedule s = RunPasses(bh, owner, 26);
    EXPECT_EQ(s.probed, Range(9, 26, 25));  // idle 8 on, but no direct probe at 24
    EXPECT_EQ(s.pendingAfter, 25);
    for (int i = 1; i < 30; ++i) bh.CheckLeqPacket();
    EXPECT_TRUE(owner.TakeStatuses().empty());
    bh.CheckLeqPacket();
    auto statuses = owner.TakeStatuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].status, VYNETS_CONOUT);
}

// After OpenConnected, pass 1 is silent and pass 2 probes. The LIVE counts as traffic, so pass 3
// sends nothing and pass 4 probes again, repeating the count from the start.
TEST_F(WanControl, TrafficBetweenPassesRestartsTheIdleCount) {
    OpenConnected(50, 0x123, kA, 4000);
    bh.CheckChildren(2);
    bh.CheckChildren(2);
    EXPECT_EQ(SentTypes(), std::vector<unsigned>{VYTP_STATUS});
    Feed(VYTP_LIVE, 0x123, 50, kA, 4000);
    bh.CheckChildren(2);
    EXPECT_TRUE(owner.TakeSent().empty());
    bh.CheckChildren(2);
    EXPECT_EQ(SentTypes(), std::vector<unsigned>{VYTP_STATUS});
}

// SetStunAddr sends an address query at once with index 0. Each later pass repeats it unless some
// link had traffic in that pass, as OpenConnected's exchange gives one here.
TEST_F(WanControl, AddressServerIsAskedEachPassUnlessALinkHadTraffic) {
    bh.SetStunAddr("10.0.0.5", 3478);
    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ExpectSent(sent[0], "10.0.0.5", 3478, VYTP_NATREQ, 0);
    EXPECT_TRUE(bh.IsStunAddr("10.0.0.5", 3478));

    bh.CheckChildren(2);
    EXPECT_EQ(SentTypes(), std::vector<unsigned>{VYTP_NATREQ});

    OpenConnected(50, 0x123, kA, 4000);  // traffic in this pass
    bh.CheckChildren(2);
    EXPECT_TRUE(owner.TakeSent().empty());
}

// The address server is also a connected link. After the traffic pass, the query goes through the
// link with its index; once the owner reports a nonzero NAT port, 5555 here, the pass sends only
// the ordinary probe.
TEST_F(WanControl, AddressServerThatIsALinkIsAskedThroughItUntilThePortIsKnown) {
    bh.SetStunAddr(kA, 4000);
    OpenConnected(50, 0x123, kA, 4000);
    bh.CheckChildren(2);  // traffic: nothing
    EXPECT_TRUE(owner.TakeSent().empty());
    bh.CheckChildren(2);
    auto sent = owner.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ExpectSent(sent[0], kA, 4000, VYTP_NATREQ, 0x123);
    owner.natPort = 5555;
    bh.CheckChildren(2);
    EXPECT_EQ(SentTypes(), std::vector<unsigned>{VYTP_STATUS});
}

// A failed send ends a trying link with FAIL and removes it. For an accepted, connected link it
// reports CONOUT and sends a QUIT. KEEPLIVE instead counts as an answer to the pending probe.
TEST_F(WanControl, FailingSendsAndLiveStreamsActOnTheLink) {
    OpenTrying(50, 0x123, kA, 4000);
    Command(VYNETS_WARN, kA, 4000);  // a try that cannot be sent fails at once
    auto statuses = owner.TakeStatuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].status, VYNETS_FAIL);
    EXPECT_FALSE(Exists(kA, 4000));

    AcceptConnected(60, 0x222, kB, 5000);
    Command(VYNETS_WARN, kB, 5000);
    statuses = owner.TakeStatuses();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].status, VYNETS_CONOUT);
    EXPECT_EQ(SentTypes(), std::vector<unsigned>{VYTP_QUIT});

    OpenConnected(50, 0x123, kA, 4000);
    bh.AddLeqUDPData(VYTP_STATUS, kA, 4000, true);
    Command(VYNETS_KEEPLIVE, kA, 4000);  // completes the pending probe
    bh.CheckLeqPacket();
    EXPECT_TRUE(owner.TakeSent().empty());
    EXPECT_EQ(State(kA, 4000), WANNODE_OPENED);
}

// A failed send does not end a reachability test at once: the node stays, and the next pending
// pass passes up Status "-1" and removes it.
TEST_F(WanControl, FailingSendEndsAReachabilityTestAtTheNextPendingPass) {
    _WANEPInfo node;
    node.host = kA;
    node.port = 4000;
    node.vyid = 70;
    node.index = 1;
    node.state = WANNODE_TESTING;
    VYCmdPacket text;
    text.SetParam("DSTVYID", 70);
    bh.AddLeqUDPData(VYTP_TEST, kA, 4000, text, true);
    bh.AddUDPNode(node);
    Command(VYNETS_WARN, kA, 4000);
    EXPECT_TRUE(owner.TakeUps().empty());
    EXPECT_TRUE(Exists(kA, 4000));
    bh.CheckLeqPacket();
    auto ups = owner.TakeUps();
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(wanwire::Bdict(ups[0].bytes.substr(9))["Status"], "-1");
    EXPECT_FALSE(Exists(kA, 4000));
}

TEST_F(WanControl, StatusListenerMayCallBackFromAnyThread) {
    // A listener that disconnects the peer from inside its status callback,
    // and one that waits for another thread using the tables.
    owner.onStatus = [&](const FakeOwner::Status& s) {
        // The lookup runs on another thread and has 60 s to finish. It could not finish if the
        // tables were held locked against other threads while the status is reported, so the test
        // requires that they are not.
        auto other = std::async(std::launch::async, [&] {
            _WANEPInfo node;
            return bh.FindUDPNode(s.host, s.port, node);
        });
        ASSERT_EQ(other.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        bh.RemoveUDPNode(s.peerId);
    };
    OpenTrying(50, 0x123, kA, 4000);
    Feed(VYTP_OK, 0x123, 50, kA, 4000);
    EXPECT_EQ(owner.TakeStatuses().size(), 1u);
    EXPECT_FALSE(Exists(kA, 4000));
}

TEST(WanTables, NodesRequestsAndQueue) {
    FakeOwner owner;
    FakeClock clock;
    VYUDPCenterBH bh(&owner, &clock);

    _WANEPInfo first;
    first.host = kA;
    first.port = 4000;
    first.vyid = 50;
    // On success AddUDPNode returns the node's id. A node with port 0 is refused with -1 below.
    EXPECT_EQ(bh.AddUDPNode(first), 50);
    _WANEPInfo second = first;
    second.vyid = 51;
    bh.AddUDPNode(second);  // replaces the node at that address
    _WANEPInfo found;
    // The second node replaced the first at that address, and its old id 50 now leads to the node
    // with id 51.
    ASSERT_TRUE(bh.FindUDPNode(50, found));  // the old id still leads there
    EXPECT_EQ(found.vyid, 51u);
    first.port = 0;
    EXPECT_EQ(bh.AddUDPNode(first), -1);

    bh.RemoveUDPNode(kA, 4000);
    EXPECT_FALSE(bh.FindUDPNode(51, found));
    {
        // The pointer form of FindUDPNode is called with TableLock held, as here.
        VYAutoLock lock(bh.TableLock());
        EXPECT_EQ(bh.FindUDPNode(51), nullptr);  // the stale id entry is gone
    }

    _WANEPInfo trying = second;
    trying.state = WANNODE_TRYING;
    bh.AddUDPNode(trying);
    // For a TRYING node, ModifyEPInfo returns false and files no id entry, yet it still changes
    // the vyid stored at the address. It also returns false for an address with no node.
    EXPECT_FALSE(bh.ModifyEPInfo(99, kA, 4000));  // not connected: no id entry
    EXPECT_FALSE(bh.FindUDPNode(99, found));
    ASSERT_TRUE(bh.FindUDPNode(kA, 4000, found));
    EXPECT_EQ(found.vyid, 99u);
    EXPECT_FALSE(bh.ModifyEPInfo(99, kB, 4000));

    VYUDPDataPool pool;
    for (int i = 0; i < 3; ++i) pool.PushUDPData(new VYUDPData("x", 1, kA, 1, VYUDPCMD_PACKET));
    // Three packets from one address give a pool size of 1 and a real size of 3.
    EXPECT_EQ(pool.GetPoolSize(), 1);
    EXPECT_EQ(pool.GetPoolRealSize(), 3);
    std::unique_ptr<VYUDPData> item(pool.PopUDPData());
    // The popped one-byte packet comes out with a zero byte added, so its buffer size is 2.
    EXPECT_EQ(item->GetBufSize(), 2);
    EXPECT_EQ(item->GetBuf()[1], '\0');
}

// Pushes beyond kMaxQueuedPackets return false and the items are not counted. A WARN command is
// still taken, and popping one item makes room for a packet again.
TEST(WanTables, QueueRefusesAFloodOfPacketsButNeverACommand) {
    VYUDPDataPool pool;
    int taken = 0;
    for (int i = 0; i < VYUDPDataPool::kMaxQueuedPackets + 10; ++i)
        taken += pool.PushUDPData(new VYUDPData("x", 1, kA, 1, VYUDPCMD_PACKET));
    EXPECT_EQ(taken, VYUDPDataPool::kMaxQueuedPackets);
    EXPECT_TRUE(pool.PushUDPData(new VYUDPData(nullptr, 0, kA, 1, VYNETS_WARN)));
    delete pool.PopUDPData();
    EXPECT_TRUE(pool.PushUDPData(new VYUDPData("x", 1, kA, 1, VYUDPCMD_PACKET)));
}

TEST(WanTables, PrivateAddresses) {
    EXPECT_FALSE(VYIsLanIP("172.20.1.1"));
    EXPECT_TRUE(VYIsLanIP("172.16.9.9"));
    EXPECT_TRUE(VYIsLanIP("10.1.2.3"));
    EXPECT_TRUE(VYIsLanIP("192.168.0.1"));
    EXPECT_FALSE(VYIsLanIP("192.169.0.1"));
    // A string that is not an address is never counted as LAN.
    EXPECT_FALSE(VYIsLanIP("not an address"));
}

// The threads: the control thread takes queued packets, and the timer, on a
// clock the test moves, resends and gives up on its own.
TEST(WanThreads, ControlAndTimerThreadsRunTheStateMachine) {
    FakeOwner owner;
    DrivenClock clock;
    // StartBH returns false while the threads already run.
    VYUDPCenterBH bh(&owner, &clock, 2);
    ASSERT_TRUE(bh.StartBH());
    EXPECT_FALSE(bh.StartBH());

    const std::string ok = wanwire::HeadRun(VYTP_TRY, 0x55, 80);
    bh.PushUDPDataBH(ok.data(), static_cast<u16>(ok.size()), kB, 5000);
    // The TRY pushed through the queue reaches the control thread, whose answer is the first send
    // the test waits for.
    ASSERT_TRUE(owner.WaitFor([&] { return !owner.sent.empty(); }));

    _WANEPInfo node;
    node.host = kA;
    node.port = 4000;
    node.vyid = 50;
    node.index = 0x123;
    node.state = WANNODE_TRYING;
    bh.AddUDPNode(node);
    bh.AddLeqUDPData(VYTP_TRY, kA, 4000, true);
    // A second at a time, each step once the timer has read it: minutes at most.
    for (int step = 0; !owner.WaitFor([&] { return !owner.statuses.empty(); }, 0) && step < 600; ++step) {
        clock.Advance(1000);
        // WaitReads(3) waits until the timer thread has read the clock three times, so each
        // one-second step is seen before the next. The loop ends on the first status or after 600
        // steps.
        ASSERT_TRUE(clock.WaitReads(3)) << "the timer thread stopped turning";
    }
    ASSERT_FALSE(owner.statuses.empty());
    EXPECT_EQ(owner.statuses[0].status, VYNETS_FAIL);
    // Stops the threads before the owner and the clock are destroyed at the end of the scope.
    bh.StopBH();
}

// The real clock: a pending request is resent about a second later.
TEST(WanThreads, RealClockResendsAfterASecond) {
    FakeOwner owner;
    VYUDPCenterBH bh(&owner);
    ASSERT_TRUE(bh.StartBH());
    _WANEPInfo node;
    node.host = kA;
    node.port = 4000;
    node.index = 9;
    node.state = WANNODE_TRYING;
    bh.AddUDPNode(node);
    bh.AddLeqUDPData(VYTP_TRY, kA, 4000, true);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(owner.WaitFor([&] { return !owner.sent.empty(); }, 30000));
    // Only a lower bound is checked: AddLeqUDPData did not send the try itself, and the first send
    // came from the timer about a second later.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
}
