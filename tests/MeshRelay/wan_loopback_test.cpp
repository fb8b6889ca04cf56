// The server link over real sockets on 127.0.0.1, inside a private network
// namespace (so that the plan's fixed TCP ports find nothing of the host's):
// the client's flat API with the default plan against the test server
// (tools/wanserver) in a process of its own. Skipped where this build has
// not the server's transport.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "MeshRelay/MainRouter.h"
#include "MeshRelay/MeshRelay.h"
#include "MeshRelay/private_network.h"
#include "MeshRelay/server_process.h"
#include "NodeManger/EPWire.h"
#include "NodeManger/fake_wan.h"

namespace {

WanLog* g_wan = nullptr;

extern "C" void RecordWan(u32 id, u16 type, u16 len, char* data) {
    g_wan->Add(WanEvent{data == nullptr, id, static_cast<u16>(data ? 0 : type), static_cast<u16>(data ? type : 0),
                        data ? std::string(data, len) : std::string(), std::this_thread::get_id()});
}

class WanLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PrivateNetworkProblem().empty()) VY_SKIP_OR_FAIL("no private network namespace: " + PrivateNetworkProblem());
        const char* binaries = getenv("VY_BINARY_DIR");
        ASSERT_NE(binaries, nullptr);
        m_serverPath = std::string(binaries) + "/tools/wanserver/vy_wanserver";
        g_wan = &calls;
        g_NETProi = 0;
        ASSERT_EQ(NetOpen(), 0);
        ASSERT_EQ(InitWAN(RecordWan), 0);
    }
    void TearDown() override {
        NetClose();
        g_systemCallBack = nullptr;
        g_wan = nullptr;
    }

    // Starts the server; its port, or 0 when it could not run its transport.
    u16 StartServer(ServerProcess& server) {
        std::string line;
        if (server.ReadLine(line) && line.compare(0, 5, "PORT ") == 0) return static_cast<u16>(atoi(&line[5]));
        server.Stop();
        return 0;
    }
    static size_t CountIn(const std::vector<WanEvent>& events, u16 status) {
        size_t n = 0;
        for (const WanEvent& event : events) n += event.isStatus && event.status == status;
        return n;
    }
    bool WaitStatus(u16 status, int ms) {
        return calls.Wait([status](const std::vector<WanEvent>& events) { return CountIn(events, status) > 0; }, ms);
    }
    size_t Count(u16 status) { return CountIn(calls.Events(), status); }
    _VYHOSTInfo Host(u16 port) {
        _VYHOSTInfo host;
        host.SetHost("127.0.0.1");
        host.port = port;
        host.protocol = VYNetProto::WANUDP;
        return host;
    }

    std::string m_serverPath;
    WanLog calls;
};

// Untested UDP candidates wait for their tests: the transport gives a test
// up after its 30 resends, about 30 s; the bound leaves room for a loaded
// machine's late timer turns.
const int kTestsExpireMs = 120000;

TEST_F(WanLoopbackTest, DefaultPlanLinksOverUdpLogsInReportsAndLosesTheLink) {
    ServerProcess server({m_serverPath, "--port", "0", "--id", "5", "--first-id", "70000"});
    u16 port = StartServer(server);
    ASSERT_NE(port, 0) << "the test server could not run a WAN UDP transport";

    _VYHOSTInfo host = Host(port);
    ASSERT_EQ(ConRemoteHostInfo(&host), 1);
    ASSERT_TRUE(WaitStatus(VYNETS_SUCCESS, 30000));
    EXPECT_EQ(g_NETProi, 1) << "the link came up over UDP";

    _VYPacketInfo login{0, 0, 0, VYTP_OCMD, 0};
    std::string request = U16(333) + "d3:SEQ1:14:User5:alicee";
    EXPECT_EQ(NetWrite(&login, &request[0], static_cast<u16>(request.size())), 0);
    std::string line;
    ASSERT_TRUE(server.WaitFor("LOGIN ", line));
    EXPECT_EQ(line.compare(0, 12, "LOGIN 70000 "), 0) << line;
    ASSERT_TRUE(calls.Wait([](const std::vector<WanEvent>& events) {
        for (const WanEvent& event : events)
            if (!event.isStatus && event.data.compare(0, 2, U16(334)) == 0) return true;
        return false;
    }));
    for (const WanEvent& event : calls.Events()) {
        if (event.isStatus || event.data.compare(0, 2, U16(334)) != 0) continue;
        EXPECT_EQ(event.id, 0u);
        EXPECT_EQ(event.data.back(), '\0');
        VYCmdPacket answer(EPTextAt(event.data.data() + 2, event.data.size() - 2));
        EXPECT_EQ(static_cast<std::string>(answer.GetParam("SEQ")), "1");
        EXPECT_FALSE(static_cast<std::string>(answer.GetParam("ValueN0")).empty());
    }

    // The node reported its local addresses to the router.
    ASSERT_TRUE(server.WaitFor("ROUTER 70000 ", line));
    VYCmdPacket report(line.substr(13));
    EXPECT_EQ(static_cast<int>(report.GetParam("MainCmd")), 16);
    EXPECT_EQ(static_cast<u32>(report.GetParam("VYID")), 70000u);

    // A router message for another node comes up to the framework. The
    // transport ends what it passes up with a NUL, and so does the node
    // manager's queue: the text is followed by NULs only.
    std::string message = "d6:MAINID5:700017:MainCmd3:141e";
    server.Command("router 70000 " + message);
    ASSERT_TRUE(calls.Wait([&](const std::vector<WanEvent>& events) {
        for (const WanEvent& event : events) {
            if (event.isStatus || event.data.compare(0, 2, U16(101)) != 0) continue;
            std::string rest = event.data.substr(2);
            if (rest.compare(0, message.size(), message) == 0 && rest.size() > message.size() &&
                rest.find_first_not_of('\0', message.size()) == std::string::npos)
                return true;
        }
        return false;
    }));

    // The server goes away: the link is lost.
    server.Command("quit");
    EXPECT_EQ(server.Stop(), 0);
    EXPECT_TRUE(WaitStatus(VYNETS_DISCONNECT, 60000));
    EXPECT_EQ(Count(VYNETS_SUCCESS), 1u);
}

TEST_F(WanLoopbackTest, UdpBlockedFallsBackToTcp) {
    ServerProcess server({m_serverPath, "--port", "0", "--transport", "tcp"});
    u16 port = StartServer(server);
    ASSERT_NE(port, 0) << "the test server could not run a TCP server transport";

    _VYHOSTInfo host = Host(port);
    ASSERT_EQ(ConRemoteHostInfo(&host), 1);
    ASSERT_TRUE(WaitStatus(VYNETS_SUCCESS, kTestsExpireMs));
    EXPECT_EQ(g_NETProi, 2) << "the link came up over TCP";
    EXPECT_EQ(Count(VYNETS_FAIL), 0u);

    // The login goes over the same link.
    _VYPacketInfo login{0, 0, 0, VYTP_OCMD, 0};
    std::string request = U16(333) + "d3:SEQ1:74:User3:bobe";
    EXPECT_EQ(NetWrite(&login, &request[0], static_cast<u16>(request.size())), 0);
    std::string line;
    ASSERT_TRUE(server.WaitFor("LOGIN ", line));
    EXPECT_TRUE(calls.Wait([](const std::vector<WanEvent>& events) {
        for (const WanEvent& event : events)
            if (!event.isStatus && event.data.compare(0, 2, U16(334)) == 0) return true;
        return false;
    }));
}

TEST_F(WanLoopbackTest, NothingListeningFailsOnce) {
    // Nothing of this private namespace listens anywhere.
    _VYHOSTInfo host = Host(7000);
    ASSERT_EQ(ConRemoteHostInfo(&host), 1);
    ASSERT_TRUE(WaitStatus(VYNETS_FAIL, kTestsExpireMs + 5000));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(Count(VYNETS_FAIL), 1u);
    EXPECT_EQ(Count(VYNETS_SUCCESS), 0u);
}

}  // namespace
