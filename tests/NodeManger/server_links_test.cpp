// The links and candidates alone, over an endpoint table of in-memory
// transports: the server link coming up, lost and handed to another server,
// candidates tried one after the other with one final failure, and which
// endpoints go with a link.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "NodeManger/EPServerLinks.h"
#include "NodeManger/fake_wan.h"

namespace {

// The statuses the links queue as a transport would.
class Intake : public EPNodeMessage {
public:
    void OnUpdateEPStatus(u32 nodeId, u32 EPID, u16 status) override {
        std::lock_guard<std::mutex> guard(m_lock);
        statuses.push_back({nodeId, EPID, status});
    }
    struct Status {
        u32 node, EPID;
        u16 status;
    };
    std::mutex m_lock;
    std::vector<Status> statuses;
};

_VYHOSTInfo Host(const char* ip, u16 port, u16 protocol) {
    _VYHOSTInfo host;
    host.SetHost(ip);
    host.port = port;
    host.protocol = protocol;
    return host;
}

struct ServerLinksTest : ::testing::Test {
    void SetUp() override { g_NETProi = 0; }
    void TearDown() override { g_NETProi = 0; }
    std::vector<u32> Connects() {
        std::vector<u32> EPIDs;
        for (const WanCall& call : hub.Calls(WanCall::CONNECT)) EPIDs.push_back(call.EPID);
        return EPIDs;
    }
    Intake intake;
    FakeWan hub;
    FakeWanFactory factory{hub};
    EPEndpointTable endpoints{&intake, &factory};
    std::atomic<u32> self{0};
    EPServerLinks links{endpoints, intake, self, 0};
};

TEST_F(ServerLinksTest, TheServerLinkComesUpOnceIsLostAndHandedOn) {
    links.InitMonHostInfoList();
    ASSERT_TRUE(links.CreateLocalSrv());
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1, 2, 3})) << "three shared WAN UDP endpoints";
    links.AddHostInfoToDstIDHostListMap(0, Host("10.0.0.1", 6000, VYNetProto::WANUDP), 0, 1, 0);
    EXPECT_EQ(links.GetCandidates(0).size(), 3u) << "tried from every shared endpoint";

    EXPECT_TRUE(links.LinkUp(2, 0));
    EXPECT_FALSE(links.LinkUp(3, 0)) << "reported once";
    EXPECT_EQ(links.FindSYSRouterMap(0), 2u);
    EXPECT_TRUE(links.IsServerLink(2));
    EXPECT_TRUE(links.GetCandidates(0).empty());
    EXPECT_EQ(g_NETProi.load(), 1);
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1, 2, 3})) << "shared endpoints stay";

    // A peer that connected in, then a second server to fall back on.
    self = 70000;
    links.Connected(1, 5);
    EXPECT_TRUE(links.IsLinkOf(5, 1));
    EXPECT_EQ(links.FindSYSRouterMap(5), 0u) << "a client's id: not the router's table";
    links.AddSysConDstIDList(5);
    u32 next = 0;
    EXPECT_EQ(links.Lost(2, 0, &next), EPServerLinks::SERVER_SWITCHED);
    EXPECT_EQ(next, 5u);
    EXPECT_EQ(links.ServerId(), 5u);
    EXPECT_EQ(links.FindSYSRouterMap(0), 1u) << "the fallback's link serves";
    EXPECT_EQ(links.Lost(1, 5, &next), EPServerLinks::SERVER_LOST);
    EXPECT_EQ(links.FindSYSRouterMap(0), 0u);
    EXPECT_EQ(links.Lost(3, 7, &next), EPServerLinks::PEER_LOST);

    links.DelSysConnect();
    EXPECT_TRUE(hub.Live().empty());
    EXPECT_EQ(links.ServerId(), 0u);
}

TEST_F(ServerLinksTest, CandidatesAreTriedInTurnAndFailOnce) {
    g_NETProi = 2;
    links.AddHostInfoToDstIDHostListMap(9, Host("192.0.2.1", 81, VYNetProto::TCPDirect), 0, 1, 0);
    links.AddHostInfoToDstIDHostListMap(9, Host("192.0.2.2", 82, VYNetProto::TCPDirect), 0, 2, 0);
    ASSERT_TRUE(links.CommitRemoteHostInfo(9, false));
    ASSERT_EQ(Connects(), (std::vector<u32>{1}));
    links.Failed(1, 9);
    EXPECT_EQ(Connects(), (std::vector<u32>{1, 2})) << "the next one, on an endpoint of its own";
    EXPECT_EQ(hub.Live(), (std::vector<u32>{2})) << "the failed one's endpoint went";
    EXPECT_TRUE(links.TakeFailures().empty());
    links.Failed(2, 9);
    EXPECT_EQ(links.TakeFailures(), (std::vector<u32>{9}));
    links.Failed(2, 9);
    EXPECT_TRUE(links.TakeFailures().empty()) << "a late failure reports nothing";
    EXPECT_TRUE(hub.Live().empty());

    // An endpoint that cannot start fails through the intake, like a transport.
    hub.tcpRuns = false;
    links.AddHostInfoToDstIDHostListMap(4, Host("192.0.2.3", 83, VYNetProto::TCPDirect), 0, 1, 0);
    ASSERT_TRUE(links.CommitRemoteHostInfo(4, false));
    ASSERT_EQ(intake.statuses.size(), 1u);
    EXPECT_EQ(intake.statuses[0].node, 4u);
    EXPECT_EQ(intake.statuses[0].status, VYNETS_FAIL);

    // A link that is dropped takes its endpoint along unless another uses it.
    hub.tcpRuns = true;
    self = 70000;  // a client's links are not the router's table's
    _VYHOSTInfo any = Host("0.0.0.0", 0, VYNetProto::WANUDP);
    u32 temporary = links.NewEPNode(any);
    ASSERT_NE(temporary, 0u);
    links.Connected(temporary, 6);
    links.Connected(temporary, 8);
    links.DropLink(6);
    EXPECT_EQ(hub.Live(), (std::vector<u32>{temporary}));
    links.DisconnectPeer(8);
    EXPECT_EQ(hub.Calls(WanCall::DISCONNECT).size(), 1u);
    EXPECT_TRUE(hub.Live().empty());
}

}  // namespace
