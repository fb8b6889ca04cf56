/*
 * Tests the flat WAN functions and a MainRouter that runs on in-memory transports. The fixture
 * points g_wan at its WanLog, so RecordWan logs every status and data callback. MakeRouter
 * installs the router as g_MainRouter, then registers RecordWan through InitWAN, and TearDown
 * undoes these steps in reverse. Each test drives the router in one of two ways: link statuses and
 * packets injected through the FakeWan hub, or calls made on the router directly. It then waits on
 * the log with HasData or Wait, and checks the events, the hub's recorded sends and the router's
 * candidate plan.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "MeshRelay/MainRouter.h"
#include "MeshRelay/MeshRelay.h"
#include "NodeManger/fake_wan.h"

namespace {

const char kServerIp[] = "203.0.113.10";
// kServer is the id the fake server's link reports. kClient is the id the server assigns in
// LoginThroughTheRouter.
const u32 kServer = 7;
const u32 kClient = 70000;

// This is set in SetUp and cleared last in TearDown, after the router is reset and NetClose has
// run. RecordWan dereferences it without a check.
WanLog* g_wan = nullptr;
// This is atomic because RecordWan reads it on whatever thread delivers the callback, which is why
// each event also records the thread id.
std::atomic<bool> g_loginOnLink{false};
const char kLoginRequest[] = "d4:User4:alicee";

// The framework's way: record, and answer the server link with a login request.
extern "C" void RecordWan(u32 id, u16 type, u16 len, char* data) {
    // A status callback arrives with null data, and its type argument is then a status. So the
    // same argument fills the status field for statuses and the type field for data.
    g_wan->Add(WanEvent{data == nullptr, id, static_cast<u16>(data ? 0 : type), static_cast<u16>(data ? type : 0),
                        data ? std::string(data, len) : std::string(), std::this_thread::get_id()});
    // A write made from inside the status callback goes back into the router.
    // LoginThroughTheRouter checks that this login request is sent on the new link.
    if (!data && type == VYNETS_SUCCESS && g_loginOnLink) {
        _VYPacketInfo login{0, 0, 0, VYTP_OCMD, 0};
        // U16(333) puts a two-byte sub-code in front of the text.
        std::string request = U16(333) + kLoginRequest;
        NetWrite(&login, &request[0], static_cast<u16>(request.size()));
    }
}

// This is a second, distinct callback address, used to see which registration the flat API keeps.
extern "C" void OtherWan(u32, u16, u16, char*) {}

// Builds one length-prefixed key/value pair. For example, B("MAINID", "70001") gives
// "6:MAINID5:70001", and pairs wrapped in "d" ... "e" form the dictionary texts the tests send and
// expect.
std::string B(const std::string& key, const std::string& value) {
    return std::to_string(key.size()) + ":" + key + std::to_string(value.size()) + ":" + value;
}

class WanRouterTest : public ::testing::Test {
protected:
    // Resets the state shared between tests. ConRemoteHostInfo is expected to set g_NETProi, so it
    // starts at 0. Hub answering is on, and ServerPlanFollowsTheLoginPort turns it off.
    void SetUp() override {
        g_wan = &calls;
        g_loginOnLink = false;
        g_NETProi = 0;
        hub.answerTests = true;
    }
    // g_MainRouter is cleared before the router is destroyed, so a flat call made meanwhile finds
    // no router instead of a destroyed one.
    void TearDown() override {
        g_MainRouter = nullptr;
        router.reset();
        NetClose();
        g_systemCallBack = nullptr;
        g_wan = nullptr;
    }
    // A router on the in-memory transports, reachable through the flat API.
    void MakeRouter() {
        router.reset(MainRouter::CreateMainRouter(&factory));
        g_MainRouter = router.get();
        ASSERT_EQ(InitWAN(RecordWan), 0);
    }
    // ConRemoteHostInfo overwrites the record it is given (see ServerPlanFollowsTheLoginPort), so
    // each call builds a fresh one.
    _VYHOSTInfo ServerHost() {
        _VYHOSTInfo host;
        host.SetHost(kServerIp);
        host.port = 8080;
        host.protocol = VYNetProto::WANUDP;
        return host;
    }
    // Matches only data events, and only where the payload is equal byte for byte, including any
    // trailing NUL the router appends.
    bool HasData(const std::string& payload) {
        return calls.Wait([&](const std::vector<WanEvent>& events) {
            for (const WanEvent& event : events)
                if (!event.isStatus && event.data == payload) return true;
            return false;
        });
    }

    WanLog calls;
    FakeWan hub;
    // The factory holds the hub by reference. Declaring hub first builds it first and destroys it
    // last, and router, declared last, goes first.
    FakeWanFactory factory{hub};
    std::unique_ptr<MainRouter> router;
};

// With no router installed, UnInitWAN and SetMonPortInfoList are expected to do nothing, InitWAN
// and ConRemoteHostInfo to return -1, and NetWrite to return 0.
TEST_F(WanRouterTest, FlatWanFunctionsWithoutRouter) {
    _VYHOSTInfo host = ServerHost();
    _VYPacketInfo info{0, 0, 0, VYTP_OCMD, 0};
    char data[] = "x";
    UnInitWAN();
    SetMonPortInfoList("", 0);
    EXPECT_EQ(InitWAN(RecordWan), -1);
    EXPECT_EQ(ConRemoteHostInfo(&host), -1);
    EXPECT_EQ(NetWrite(&info, data, 1), 0) << "NetWrite never reports a failure";
}

TEST_F(WanRouterTest, RegistrationKeepsTheFirstCallback) {
    // The first NetInit registers its callback and returns 1. A second one returns -1, and InitWAN
    // with another callback returns 0 while keeping RecordWan.
    EXPECT_EQ(NetInit(RecordWan), 1);
    EXPECT_EQ(NetInit(OtherWan), -1);
    EXPECT_EQ(InitWAN(OtherWan), 0);
    EXPECT_EQ(g_systemCallBack.load(), &RecordWan);
    // One UnInitWAN clears the callback. The second is expected to drop the WAN manager, so
    // ConRemoteHostInfo returns -1 and the next InitWAN registers OtherWan afresh.
    UnInitWAN();
    EXPECT_EQ(g_systemCallBack.load(), nullptr);
    UnInitWAN();
    _VYHOSTInfo host = ServerHost();
    EXPECT_EQ(ConRemoteHostInfo(&host), -1) << "no WAN manager";
    EXPECT_EQ(InitWAN(OtherWan), 0) << "a fresh WAN manager";
    EXPECT_EQ(g_systemCallBack.load(), &OtherWan);
}

TEST_F(WanRouterTest, PassUpByStatusAndType) {
    MakeRouter();
    // Of these four statuses, three are expected to pass up. The PIPERUN for kClient keeps its id.
    // The PIPESTOP for pipe 100 and the server's DISCONNECT come with id 0. The PIPESTOP for
    // kClient is silent.
    router->OnUpdatePipeStatus(kClient, VYNETS_PIPERUN);
    router->OnUpdatePipeStatus(100, VYNETS_PIPESTOP);
    router->OnUpdatePipeStatus(kClient, VYNETS_PIPESTOP);
    router->OnUpdatePipeStatus(kServer, VYNETS_DISCONNECT);
    GetVYNETPacetketSize();
    size_t total = 0;
    // Each of type codes 0 to 15 is sent with id 9000 and payload "xyz". Only types 3, 4 and 5 are
    // expected to pass up, but every packet's size goes into the total.
    for (u8 type = 0; type < 16; ++type) {
        std::string packet = OverlayPacket(type, 9000, "xyz");
        _RTSHead head;
        head.Unpack(packet.data());
        router->OnReceivePipeData(head, &packet[0], static_cast<u16>(packet.size()));
        total += packet.size();
    }
    std::vector<WanEvent> events = calls.Events();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].id, kClient) << "a running pipe keeps its id";
    EXPECT_EQ(events[0].status, VYNETS_PIPERUN);
    EXPECT_EQ(events[1].id, 0u);
    EXPECT_EQ(events[1].status, VYNETS_PIPESTOP) << "pipe 100 stops; pipe 70000 stops silently";
    EXPECT_EQ(events[2].id, 0u) << "the server link's statuses come with id 0";
    EXPECT_EQ(events[2].status, VYNETS_DISCONNECT);
    // Type 3 is reported with id 0, while types 4 and 5 keep the sender's id 9000.
    const u32 ids[] = {0, 9000, 9000};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(events[3 + i].type, 3 + i);
        EXPECT_EQ(events[3 + i].id, ids[i]);
        EXPECT_EQ(events[3 + i].data, "xyz");
    }
    EXPECT_EQ(GetVYNETPacetketSize(), total) << "dropped types count too";

    // With no callback, neither the packet nor the status reaches the log, and the packet is not
    // counted in the size.
    g_systemCallBack = nullptr;
    std::string packet = OverlayPacket(VYTP_OCMD, 0, "xyz");
    _RTSHead head;
    head.Unpack(packet.data());
    router->OnReceivePipeData(head, &packet[0], static_cast<u16>(packet.size()));
    router->OnUpdatePipeStatus(0, VYNETS_SUCCESS);
    EXPECT_EQ(calls.Events().size(), 6u);
    EXPECT_EQ(GetVYNETPacetketSize(), 0u);
}

// The fake server assigns kClient and answers the login with its dictionary text. The test expects
// one SUCCESS status with id 0, and two sends: the login request wrapped in an overlay packet with
// id 0, then a sub-code 101 report.
TEST_F(WanRouterTest, LoginThroughTheRouter) {
    FakeWan::Server server;
    server.host = kServerIp;
    server.port = 8080;
    server.id = kServer;
    server.assign = kClient;
    server.text = "d" + B("AsName", "RAZUVUdurod") + "e";
    hub.SetServer(server);
    g_loginOnLink = true;
    MakeRouter();
    SetMonPortInfoList("", 0);
    _VYHOSTInfo host = ServerHost();
    ASSERT_EQ(ConRemoteHostInfo(&host), 1);

    // The answer comes up as sub-code 334 plus the server text, with a NUL appended.
    std::string answer = U16(334) + server.text + std::string(1, '\0');
    ASSERT_TRUE(HasData(answer)) << "the login request left from inside the status callback";
    std::vector<WanEvent> statuses;
    for (const WanEvent& event : calls.Events())
        if (event.isStatus) statuses.push_back(event);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].id, 0u);
    EXPECT_EQ(statuses[0].status, VYNETS_SUCCESS);
    std::vector<WanCall> sends = hub.Calls(WanCall::SEND);
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(sends[0].text, OverlayPacket(VYTP_OCMD, 0, U16(333) + "d4:User4:alicee"));
    EXPECT_EQ(sends[1].text.substr(VY_RTS_HEAD_SIZE, 2), U16(101)) << "then the local-address report";

    // A router message for another node is the framework's to judge.
    std::string message = "d" + B("MAINID", "70001") + B("MainCmd", "141") + "e";
    hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, kServer, U16(101) + message));
    EXPECT_TRUE(HasData(U16(101) + message + std::string(1, '\0')));

    hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, kServer, U16(335)));
    EXPECT_TRUE(HasData(U16(335) + std::string(1, '\0')));
    EXPECT_TRUE(hub.Live().empty());
}

// The server assigns no id here, so the router's id stays 0. A WARN on a temporary peer link is
// then expected to come up as a MainCmd 13 dictionary with VYID 0 and DSTVYID 500, with nothing
// sent to the server.
TEST_F(WanRouterTest, ReportsLoopBackWhileTheIdIs0AndTheStoppedServerFails) {
    FakeWan::Server server;
    server.host = kServerIp;
    server.port = 8080;
    server.id = kServer;
    hub.SetServer(server);
    MakeRouter();
    SetMonPortInfoList("", 0);
    _VYHOSTInfo host = ServerHost();
    ASSERT_EQ(ConRemoteHostInfo(&host), 1);
    // Waits for the server link's status before the peer link is made, so the warning is the only
    // later report.
    ASSERT_TRUE(calls.WaitCount(1));
    u32 peerLink = router->GetWANManger()->CreateTempUDPEP();
    hub.Status(peerLink, 500, VYNETS_WARN);
    std::string warning = "d" + B("MainCmd", "13") + B("VYID", "0") + B("DSTVYID", "500") + "e";
    EXPECT_TRUE(HasData(U16(101) + warning));
    EXPECT_EQ(hub.Calls(WanCall::SEND).size(), 0u);

    hub.StopServer();
    // Against a stopped server, ConRemoteHostInfo still returns 1, and the failure arrives later
    // as a FAIL status.
    ASSERT_EQ(ConRemoteHostInfo(&host), 1);
    ASSERT_TRUE(calls.Wait([](const std::vector<WanEvent>& events) {
        return events.back().isStatus && events.back().status == VYNETS_FAIL;
    }));
}

// Maps the login port and protocol to the candidate list the router plans for the server. For
// example, 8080/14 gives 8080/14, 8000/14, 81/3, 8080/3 and 80/3 with priority 1. In every case,
// priority is 1 for protocol 14 and 2 for protocol 3.
TEST_F(WanRouterTest, ServerPlanFollowsTheLoginPort) {
    struct Case {
        u16 port;
        u16 protocol;
        std::vector<std::string> plan;  // "port/protocol" in data id order
        int priority;
    };
    const Case cases[] = {
        {8080, 14, {"8080/14", "8000/14", "81/3", "8080/3", "80/3"}, 1},
        {7000, 3, {"7000/14", "7000/3", "8000/3", "81/3", "8080/3", "80/3"}, 2},
        {8000, 14, {"8000/3", "8000/3", "81/3", "8080/3", "80/3"}, 1},
        {53, 14, {"53/3", "8000/3", "81/3", "8080/3", "80/3"}, 1},
        {2628, 3, {"2628/3", "8000/3", "81/3", "8080/3", "80/3"}, 2},
        {80, 3, {"80/14", "8000/14", "81/3", "8080/3", "80/3"}, 2},
    };
    // With link tests unanswered, no candidate succeeds, so each case's plan is left for
    // GetCandidates(0) to list.
    hub.answerTests = false;
    MakeRouter();
    SetMonPortInfoList("", 0);  // one local endpoint: one candidate per address
    for (const Case& c : cases) {
        g_NETProi = 0;
        _VYHOSTInfo host = ServerHost();
        host.port = c.port;
        host.protocol = c.protocol;
        ASSERT_EQ(ConRemoteHostInfo(&host), 1);
        std::vector<std::string> plan;
        u16 dataId = 0;
        for (const HostInfoStruct& candidate : router->GetWANManger()->GetCandidates(0)) {
            // Data ids count up from 1 in plan order, and every candidate targets the server
            // address.
            EXPECT_EQ(candidate.nDataID, ++dataId) << c.port;
            EXPECT_EQ(std::string(candidate.host.host), kServerIp);
            plan.push_back(std::to_string(candidate.host.port) + "/" + std::to_string(candidate.host.protocol));
        }
        EXPECT_EQ(plan, c.plan) << c.port;
        EXPECT_EQ(g_NETProi, c.priority) << c.port;
        // After every case, the caller's record holds the plan's last candidate, 80/3.
        EXPECT_EQ(host.port, 80) << "the record is the plan's scratch";
        EXPECT_EQ(host.protocol, 3);
    }
}

// With the default three local endpoints and the server answering tests
// at its own address: UDP when it listens there, TCP when it does not, one
// failure when it is gone.
TEST_F(WanRouterTest, DefaultPlanReachesTheServerOrFailsOnce) {
    struct Case {
        const char* what;
        bool udp, tcp, stopped;
        u16 status;
        u16 linkProtocol;
    };
    const Case cases[] = {
        {"over UDP", true, true, false, VYNETS_SUCCESS, 14},
        {"UDP blocked: the TCP fallback", false, true, false, VYNETS_SUCCESS, 3},
        {"nothing listening", true, true, true, VYNETS_FAIL, 0},
    };
    g_loginOnLink = true;
    MakeRouter();
    for (const Case& c : cases) {
        FakeWan::Server server;
        server.host = kServerIp;
        server.port = 8080;
        server.id = kServer;
        server.udp = c.udp;
        server.tcp = c.tcp;
        hub.SetServer(server);
        if (c.stopped) hub.StopServer();
        // Clearing both records lets each case see only its own sends and statuses.
        hub.Clear();
        calls.Clear();
        g_NETProi = 0;
        _VYHOSTInfo host = ServerHost();
        ASSERT_EQ(ConRemoteHostInfo(&host), 1);
        // Wait for the plan's status itself: other reports (a late answer of
        // the previous case) may come first, and the TCP fallback reports only
        // after the UDP candidates have failed.
        ASSERT_TRUE(calls.Wait([](const std::vector<WanEvent>& events) {
            for (const WanEvent& event : events)
                if (event.isStatus) return true;
            return false;
        })) << c.what;
        // Whatever the plan still had queued has been handled once a marker
        // sent after it comes back.
        std::string marker = U16(999) + "marker";
        hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, 0, marker));
        ASSERT_TRUE(HasData(marker + std::string(1, '\0'))) << c.what;
        std::vector<WanEvent> statuses;
        for (const WanEvent& event : calls.Events())
            if (event.isStatus) statuses.push_back(event);
        ASSERT_EQ(statuses.size(), 1u) << c.what;
        EXPECT_EQ(statuses[0].status, c.status) << c.what;
        std::vector<WanCall> sends = hub.Calls(WanCall::SEND);
        if (c.status == VYNETS_SUCCESS) {
            ASSERT_FALSE(sends.empty()) << c.what;
            // A resend on the previous case's link may come first on a slow
            // machine: the login request of this case is what must take the
            // plan's link.
            std::vector<u16> loginLinks;
            for (const WanCall& send : sends)
                if (send.text.find(kLoginRequest) != std::string::npos) loginLinks.push_back(send.proto);
            EXPECT_NE(std::find(loginLinks.begin(), loginLinks.end(), c.linkProtocol), loginLinks.end())
                << c.what << ": the login request's link";
            // A login over protocol 14 is expected to set priority 1, and one over 3 to set
            // priority 2.
            EXPECT_EQ(g_NETProi, c.linkProtocol == 14 ? 1 : 2) << c.what;
        } else {
            EXPECT_TRUE(sends.empty()) << c.what;
            // After the failed plan, the only live links are the three local endpoints, 1, 2 and
            // 3.
            EXPECT_EQ(hub.Live(), (std::vector<u32>{1, 2, 3})) << "only the local endpoints are left";
        }
        // Whether the case succeeded or failed, the plan's candidates have been removed.
        EXPECT_TRUE(router->GetWANManger()->GetCandidates(0).empty()) << c.what;
    }
}

}  // namespace
