/*
 * Drives the WAN node manager over in-memory transports through the fixture. LinkServer brings up
 * the server link on EPID 1 and Login plays the server's answer; Sync waits until the manager's
 * worker has handled everything delivered before it. The tests check what goes to the server, what
 * is passed up to the recorder and which endpoints stay live. They cover the server link and its
 * loss or switch, login and release, router and in-band commands, status reports, local endpoints
 * from a port list, the MediaHeader rewrite, the message queue's limits and the LAN address check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NodeManger/EPLocalAddress.h"
#include "NodeManger/wan_fixture.h"

namespace {

using WanManagerTest = WanManagerFixture;

TEST_F(WanManagerTest, ServerLinkComesUpOnceAndCarriesWritesToTheServer) {
    LinkServer();
    // A second SUCCESS on the server link. Sync makes sure the worker has handled it before the
    // statuses are read.
    ASSERT_TRUE(hub.Status(1, 0, VYNETS_SUCCESS));
    Sync(1);
    std::vector<WanEvent> statuses = recorder.Statuses();
    ASSERT_EQ(statuses.size(), 1u) << "a second success changes nothing";
    EXPECT_EQ(statuses[0].id, 0u);
    // The status is compared against the test thread, so it must have been raised on the manager's
    // worker.
    EXPECT_NE(statuses[0].thread, std::this_thread::get_id()) << "reports come from the manager's thread";
    EXPECT_EQ(g_NETProi, 1);
    EXPECT_EQ(manager->GetServerID(), kServer);

    char login[] = "login";
    hub.Clear();
    // Descriptor(type, id, level, channel): id 0 addresses the server, and the call returns the 5
    // bytes written.
    EXPECT_EQ(manager->WritePipeData(Descriptor(VYTP_OCMD, 0, 1, 2), login, 5), 5);
    std::vector<WanCall> sends = hub.Calls(WanCall::SEND);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].EPID, 1u);
    EXPECT_EQ(sends[0].peer, kServer) << "frames to the server go to the server's id";
    EXPECT_EQ(sends[0].channel, 2);
    EXPECT_TRUE(sends[0].block);
    EXPECT_EQ(sends[0].text, OverlayPacket(VYTP_OCMD, 0, "login", 1)) << "the head carries the own id, 0 before login";

    // No link to node 500, and no pipe through this node.
    EXPECT_EQ(manager->WritePipeData(Descriptor(VYTP_OCMD, 500), login, 5), -1);
    // Same target and payload; level 1 returns 0 and level 0 returns -1, and neither sends
    // anything.
    EXPECT_EQ(manager->WritePipeData(Descriptor(VYTP_RTP, 9000, 1), login, 5), 0);
    EXPECT_EQ(manager->WritePipeData(Descriptor(VYTP_RTP, 9000, 0), login, 5), -1);
    EXPECT_EQ(hub.Calls(WanCall::SEND).size(), 1u);
}

TEST_F(WanManagerTest, LoginAnswerHandsTheIdOverReportsTheAddressesAndGoesUp) {
    LinkServer();
    hub.Clear();
    std::string text = "d" + B("ServerIP", "127.0.0.1") + B("ServerPort", "3478") + "e";
    Login(text);
    EXPECT_EQ(manager->GetSelfVYID(), kClient);

    // Call order matters: the own-id option first, then the address report to the server, then the
    // STUN option carrying the answer's text unchanged.
    std::vector<WanCall> calls = hub.Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, WanCall::SET_OPTION);
    EXPECT_EQ(calls[0].code, VYNetOption::SetSelVYID);
    EXPECT_EQ(calls[0].text, "d" + B("VYID", kClient) + "e");

    std::string group;
    // One flag per fixture address. The third is 0 because IsLanIP rejects it, as the last test
    // shows.
    const char* lan[] = {"1", "1", "0"};
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i);
        group += B("LOCALIP_" + n, addresses[i]) + B("LANIP_" + n, lan[i]) + B("LOCALPORT_" + n, 40000) +
                 B("LOCALPOTO_" + n, 14) + B("EPID_" + n, 1);
    }
    // The report is compared byte for byte, so the group entries, then VYID, MainCmd and LOCALCNT,
    // must appear in exactly this order.
    std::string report = "d" + group + B("VYID", kClient) + B("MainCmd", 16) + B("LOCALCNT", 3) + "e";
    EXPECT_EQ(calls[1].kind, WanCall::SEND);
    EXPECT_EQ(calls[1].peer, kServer);
    EXPECT_EQ(calls[1].text, OverlayPacket(VYTP_OCMD, kClient, U16(101) + report));

    EXPECT_EQ(calls[2].kind, WanCall::SET_OPTION);
    EXPECT_EQ(calls[2].code, VYNetOption::SetStunSrv);
    EXPECT_EQ(calls[2].text, text);

    ASSERT_EQ(Payloads().size(), 1u);
    EXPECT_EQ(Payloads()[0], U16(334) + text + std::string(1, '\0')) << "the id is cut out, the NUL kept";
}

TEST_F(WanManagerTest, LoginAnswerWithoutStunServerNamesTheServerAddress) {
    // With no local addresses, the login answer here is the bare "de" with no STUN entries.
    addresses.clear();
    LinkServer();
    hub.Clear();
    Login();
    std::vector<WanCall> stun = Options(VYNetOption::SetStunSrv);
    ASSERT_EQ(stun.size(), 1u);
    // The STUN server falls back to the server link's own address and the port 8080 set by
    // LinkServer.
    EXPECT_EQ(stun[0].text, "d" + B("ServerIP", kServerIp) + B("ServerPort", 8080) + "e");
    std::vector<WanCall> sends = hub.Calls(WanCall::SEND);
    ASSERT_EQ(sends.size(), 1u);
    std::string report = "d" + B("VYID", kClient) + B("MainCmd", 16) + B("LOCALCNT", 0) + "e";
    EXPECT_EQ(sends[0].text, OverlayPacket(VYTP_OCMD, kClient, U16(101) + report)) << "no address, no group";
}

TEST_F(WanManagerTest, ReleaseDeletesTheEndpointsAndGoesUp) {
    LinkServer();
    Login();
    ASSERT_TRUE(hub.Deliver(1, 1, OverlayPacket(VYTP_OCMD, kServer, U16(335) + "bye")));
    // Four events: LinkServer's status, the login answer, Login's sync marker and the release
    // payload.
    ASSERT_TRUE(recorder.Wait([](const std::vector<WanEvent>& events) { return events.size() >= 4; }));
    EXPECT_EQ(Payloads().back(), U16(335) + "bye" + std::string(1, '\0'));
    EXPECT_TRUE(hub.Live().empty());
    EXPECT_EQ(manager->GetSelfVYID(), 0u);
    char data[] = "x";
    // After release the server link is gone, so a write to the server fails.
    EXPECT_EQ(manager->WritePipeData(Descriptor(VYTP_OCMD, 0), data, 1), -1);
}

TEST_F(WanManagerTest, ServerPayloadsFromAnyOtherEndpointChangeNothing) {
    LinkServer();
    // CreateLocalSrv gave EPID 1, so the first temporary endpoint is 2.
    u32 peerLink = manager->CreateTempUDPEP();
    ASSERT_EQ(peerLink, 2u);
    hub.Clear();
    std::string router = "d" + B("MAINID", 1) + B("MainCmd", 9) + "e";
    // The same payloads that change state from the server link arrive here from a peer at 800 on
    // endpoint 2.
    hub.Deliver(peerLink, 0, OverlayPacket(VYTP_OCMD, 800, LoginAnswer(kClient, "de")));
    hub.Deliver(peerLink, 0, OverlayPacket(VYTP_OCMD, 800, U16(101) + router));
    hub.Deliver(peerLink, 0, OverlayPacket(VYTP_OCMD, 800, U16(335)));
    hub.Deliver(peerLink, 0, OverlayPacket(VYTP_OCMD, 800, U16(337) + "service"));
    Sync(1);
    EXPECT_EQ(manager->GetSelfVYID(), 0u);
    EXPECT_TRUE(hub.Calls(WanCall::SET_OPTION).empty());
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1, 2}));
    ASSERT_EQ(Payloads().size(), 1u) << "other service messages still go up";
    EXPECT_EQ(Payloads()[0], U16(337) + "service" + std::string(1, '\0'));
}

TEST_F(WanManagerTest, RouterMessagesRunHereOnlyWhenTheyNameThisNode) {
    LinkServer();
    std::string noMainId = "d" + B("MainCmd", 33) + "e";
    // Sent before login and carrying no MAINID; it must neither go up nor break the later count.
    hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, kServer, U16(101) + noMainId));
    Login();
    // MAINID equal to the own id is handled here and kept back; any other MAINID is passed up.
    std::string other = "d" + B("MAINID", kClient + 1) + B("MainCmd", 7) + "e";
    std::string mine = "d" + B("MAINID", kClient) + B("MainCmd", 7) + "e";
    hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, kServer, U16(101) + other));
    hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, kServer, U16(101) + mine));
    Sync(1);
    std::vector<std::string> payloads = Payloads();
    ASSERT_EQ(payloads.size(), 2u) << "the login answer and the message for another node";
    EXPECT_EQ(payloads[1], U16(101) + other + std::string(1, '\0'));
}

TEST_F(WanManagerTest, ReportsLoopBackBeforeTheLoginAnswerAndGoToTheServerAfter) {
    LinkServer();
    u32 peerLink = manager->CreateTempUDPEP();
    hub.Clear();
    // A warning about node 500 from a peer endpoint becomes a MainCmd 13 report with the own id,
    // which is still 0 here.
    hub.Status(1, kServer, VYNETS_WARN);  // the server link's own warning is not reported
    hub.Status(peerLink, 500, VYNETS_WARN);
    Sync(1);
    std::string warning = "d" + B("MainCmd", 13) + B("VYID", 0) + B("DSTVYID", 500) + "e";
    std::vector<WanEvent> data = recorder.Data();
    ASSERT_EQ(data.size(), 2u) << "the warning and the marker";
    EXPECT_EQ(data[0].type, VYTP_OCMD);
    EXPECT_EQ(data[0].id, 0u);
    // Before the login answer there is no id to send under, so the report is looped back to the
    // recorder as an OCMD from id 0.
    EXPECT_EQ(data[0].data.substr(VY_RTS_HEAD_SIZE), U16(101) + warning) << "no NUL on a looped-back message";
    EXPECT_TRUE(hub.Calls(WanCall::SEND).empty());

    // Ids above 2147483647 are written as negative numbers.
    Login("de", 3000000000u);
    hub.Clear();
    hub.Status(peerLink, 500, VYNETS_WARN);
    Sync(1);
    std::vector<WanCall> sends = hub.Calls(WanCall::SEND);
    ASSERT_EQ(sends.size(), 1u);
    // 3000000000 - 4294967296 = -1294967296, the signed 32-bit reading of the id.
    warning = "d" + B("MainCmd", 13) + B("VYID", -1294967296) + B("DSTVYID", 500) + "e";
    EXPECT_EQ(sends[0].text, OverlayPacket(VYTP_OCMD, 3000000000u, U16(101) + warning));
    EXPECT_EQ(Payloads().size(), 2u) << "the warning and the login answer; nothing more looped back";
}

TEST_F(WanManagerTest, LinkLossesByKind) {
    LinkServer();
    u32 peerLink = manager->CreateTempUDPEP();
    // Node 0 is ignored for both connect and loss. For node 600, only the loss is reported as a
    // status.
    hub.Status(peerLink, 0, VYNETS_CONNECTED);   // no node 0 connects in
    hub.Status(peerLink, 0, VYNETS_CONOUT);      // and none is lost
    hub.Status(peerLink, 600, VYNETS_CONNECTED);
    hub.Status(peerLink, 600, VYNETS_CONOUT);
    hub.Status(peerLink, 500, VYNETS_DISCONNECT);
    Sync(1);
    // Entry 0 is LinkServer's SUCCESS; the CONNECTED for 600 adds no status.
    std::vector<WanEvent> statuses = recorder.Statuses();
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[1].id, 600u);
    EXPECT_EQ(statuses[1].status, VYNETS_CONOUT);
    std::vector<std::string> payloads = Payloads();
    ASSERT_EQ(payloads.size(), 1u);
    // A peer's DISCONNECT becomes a MainCmd 10 report, looped back because no login happened.
    EXPECT_EQ(payloads[0], U16(101) + "d" + B("MainCmd", 10) + B("VYID", 0) + B("DSTVYID", 500) + "e");
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1})) << "a lost peer link opened here takes its endpoint along";
    char data[] = "x";
    EXPECT_GT(manager->WritePipeData(Descriptor(VYTP_OCMD, 0), data, 1), 0) << "the server link stays";

    // The server link lost under the server's id, with no other server.
    hub.Status(1, kServer, VYNETS_DISCONNECT);
    ASSERT_TRUE(recorder.Wait([](const std::vector<WanEvent>& events) {
        return events.back().isStatus && events.back().status == VYNETS_DISCONNECT;
    }));
    // With no fallback server, the loss goes up as a DISCONNECT status under the server's id.
    EXPECT_EQ(recorder.Statuses().back().id, kServer);
    EXPECT_EQ(manager->WritePipeData(Descriptor(VYTP_OCMD, 0), data, 1), -1);
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1})) << "the local endpoint stays";
}

TEST_F(WanManagerTest, LosingTheServerSwitchesToTheAlternative) {
    LinkServer();
    u32 other = manager->CreateTempUDPEP();
    // A SUCCESS from node 9 on another endpoint gives that node a live link.
    hub.Status(other, 9, VYNETS_SUCCESS);  // a link to server 9, opened here
    // Registers node 9 as a server to fall back on when the current server link is lost.
    manager->AddSysConDstIDList(9);
    hub.Status(1, kServer, VYNETS_DISCONNECT);
    Sync(1);
    // Only LinkServer's status is present: the switch replaces the loss report.
    EXPECT_EQ(recorder.Statuses().size(), 1u) << "no loss is reported";
    std::vector<std::string> payloads = Payloads();
    ASSERT_EQ(payloads.size(), 1u);
    // Instead of a loss, a MainCmd 34 report naming the new server 9 is looped back.
    EXPECT_EQ(payloads[0], U16(101) + "d" + B("MainCmd", 34) + B("VYID", 0) + B("DSTVYID", 9) + "e");
    hub.Clear();
    char data[] = "x";
    // Writes to server id 0 now leave through the fallback's endpoint to peer 9.
    EXPECT_GT(manager->WritePipeData(Descriptor(VYTP_OCMD, 0), data, 1), 0);
    std::vector<WanCall> sends = hub.Calls(WanCall::SEND);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].EPID, other);
    EXPECT_EQ(sends[0].peer, 9u);
}

TEST_F(WanManagerTest, OnlyThePendingServerLinksAcceptanceNamesTheServer) {
    manager->SetMonHostInfoList("", 0);
    manager->SetConPriority(1);
    ASSERT_TRUE(manager->CreateLocalSrv());
    manager->AddRemoteHostInfo(ServerHost(8080, VYNetProto::WANUDP), 0, 1, 0, 0);
    manager->CommitRemoteHostInfo(0, false);
    u32 peerLink = manager->CreateTempUDPEP();
    VYCmdPacket from;
    from.SetParam("Ip", std::string("198.51.100.8"));
    // An acceptance (VYTP_OK) arriving on a peer endpoint while the server link on EPID 1 is still
    // pending.
    hub.Deliver(peerLink, 0, OverlayPacket(VYTP_OK, 800, from.PacketToString()));
    Sync(1);
    EXPECT_EQ(manager->GetServerID(), 0u) << "the server link is pending, but not on that endpoint";
    // The same acceptance on the pending link's endpoint names the server.
    hub.Accept(1, kServer, kServerIp, 0);
    Sync(1);
    EXPECT_EQ(manager->GetServerID(), kServer);
}

TEST_F(WanManagerTest, APeersAcceptanceNeverNamesTheServer) {
    // A TCP server link: no acceptance packet, so the server id stays 0.
    g_NETProi = 1;
    manager->SetMonHostInfoList("", 0);
    ASSERT_TRUE(manager->CreateLocalSrv());
    manager->AddRemoteHostInfo(ServerHost(81, VYNetProto::TCPDirect), 0, 1, 0, 0);
    ASSERT_TRUE(manager->CommitRemoteHostInfo(0, false));
    // EPID 1 is the default UDP endpoint; the TCP candidate gets an endpoint of its own, EPID 2.
    ASSERT_EQ(hub.Live(), (std::vector<u32>{1, 2}));
    hub.Status(2, 0, VYNETS_SUCCESS);
    hub.Deliver(2, 0, OverlayPacket(VYTP_OCMD, 0, LoginAnswer(kClient, "de")));
    Sync(2);
    EXPECT_EQ(g_NETProi, 2) << "the protocol that brought the link up wins";
    hub.Clear();

    // A peer at 800 accepted on EPID 1 and then lost there; neither may name or lose the server.
    hub.Accept(1, 800, "192.168.5.5", 800);
    hub.Status(1, 800, VYNETS_DISCONNECT);
    Sync(2);
    EXPECT_EQ(manager->GetServerID(), 0u);
    std::vector<WanCall> sends = hub.Calls(WanCall::SEND);
    ASSERT_EQ(sends.size(), 2u);
    // The acceptance report goes to the server over the TCP link (EPID 2, peer 0) with the peer's
    // address, and ConLan is 1 for it. HPOTO 14 is the protocol code the UDP endpoints carry in
    // the port-list test.
    std::string accepted = "d" + B("Ip", "192.168.5.5") + B("VYID", kClient) + B("EPID", 1) +
                           B("DSTVYID", 800) + B("HPOTO", 14) + B("MainCmd", 11) + B("ConLan", 1) + "e";
    EXPECT_EQ(sends[0].text, OverlayPacket(VYTP_OCMD, kClient, U16(101) + accepted));
    EXPECT_EQ(sends[0].EPID, 2u);
    EXPECT_EQ(sends[0].peer, 0u);
    std::string lost = "d" + B("MainCmd", 10) + B("VYID", kClient) + B("DSTVYID", 800) + "e";
    EXPECT_EQ(sends[1].text, OverlayPacket(VYTP_OCMD, kClient, U16(101) + lost)) << "a peer's loss is no link loss";
    // Only the SUCCESS on EPID 2; the peer's loss adds no status.
    EXPECT_EQ(recorder.Statuses().size(), 1u);
}

TEST_F(WanManagerTest, InbandAndStunTextsBecomeRouterReports) {
    LinkServer();
    Login();
    hub.Clear();
    // Only an in-band 101 text whose VYID is the own id is rebuilt. The copy keeps MainCmd, VYID
    // and DSTVYID and drops Extra.
    std::string found = "d" + B("MainCmd", 26) + B("VYID", kClient) + B("DSTVYID", 900) + B("Extra", "xyz") + "e";
    std::string stranger = "d" + B("MainCmd", 26) + B("VYID", 5) + B("DSTVYID", 900) + "e";
    hub.Deliver(1, 0, OverlayPacket(VYTP_IBCMD, 900, U16(101) + found));
    hub.Deliver(1, 0, OverlayPacket(VYTP_IBCMD, 900, U16(101) + stranger));
    // A text with another VYID and a text under code 102 both send nothing.
    hub.Deliver(1, 0, OverlayPacket(VYTP_IBCMD, 900, U16(102) + found));
    // The public-address answer is resent to the server with the own id, the receiving EPID and
    // MainCmd 15 appended.
    std::string nat = "d" + B("NATIP", "198.51.100.7") + B("NATPORT", 4000) + B("HPOTO", 14) + "e";
    hub.Deliver(1, 1, OverlayPacket(VYTP_NATRSP, 0, nat));
    Sync(1);
    std::vector<WanCall> sends = hub.Calls(WanCall::SEND);
    ASSERT_EQ(sends.size(), 2u);
    std::string rebuilt = "d" + B("MainCmd", 26) + B("VYID", kClient) + B("DSTVYID", 900) + "e";
    EXPECT_EQ(sends[0].text, OverlayPacket(VYTP_OCMD, kClient, U16(101) + rebuilt));
    std::string stun = "d" + B("NATIP", "198.51.100.7") + B("NATPORT", 4000) + B("HPOTO", 14) +
                       B("VYID", kClient) + B("EPID", 1) + B("MainCmd", 15) + "e";
    EXPECT_EQ(sends[1].text, OverlayPacket(VYTP_OCMD, kClient, U16(101) + stun));
}

TEST_F(WanManagerTest, ShortServerPayloadsAreDropped) {
    LinkServer();
    hub.Clear();
    // An empty payload, a single byte, a 334 code with only three bytes after it, and an empty
    // NATRSP must all be dropped without any effect.
    hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, kServer, ""));
    hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, kServer, "\x4E"));
    hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, kServer, U16(334) + std::string("\x70\x11\x01", 3)));
    hub.Deliver(1, 0, OverlayPacket(VYTP_NATRSP, 0, ""));
    Sync(1);
    EXPECT_TRUE(Payloads().empty());
    EXPECT_EQ(manager->GetSelfVYID(), 0u);
    EXPECT_TRUE(hub.Calls(WanCall::SET_OPTION).empty());
}

TEST_F(WanManagerTest, ATcpCandidateWithoutEndpointFailsAtOnce) {
    // No LinkServer: the TCP candidate's endpoint cannot start, so the commit still returns true
    // but reports one FAIL.
    g_NETProi = 2;
    hub.tcpRuns = false;
    manager->AddRemoteHostInfo(ServerHost(80, VYNetProto::TCPDirect), 0, 1, 0, 0);
    EXPECT_TRUE(manager->CommitRemoteHostInfo(0, false));
    ASSERT_TRUE(recorder.WaitCount(1));
    EXPECT_TRUE(recorder.Events()[0].isStatus);
    EXPECT_EQ(recorder.Events()[0].status, VYNETS_FAIL);
    EXPECT_TRUE(hub.Live().empty());
}

TEST_F(WanManagerTest, LocalEndpointsFollowThePortList) {
    struct Case {
        const char* text;
        std::vector<std::pair<u16, u16>> endpoints;  // port, protocol
    };
    // Each case resets the endpoints and rebuilds them from the text. A null text keeps three UDP
    // port-0 endpoints; an empty text leaves a single one; the parsed list yields 9000 before 0,
    // then TCP 81 with protocol 9.
    const Case cases[] = {
        {nullptr, {{0, 14}, {0, 14}, {0, 14}}},  // the default list stays
        {"UDPSize=2;UDPPort0=0;UDPPort1=9000;TCPSize=1;TCPPort0=81;", {{9000, 14}, {0, 14}, {81, 9}}},
        {"", {{0, 14}}},
    };
    for (const Case& c : cases) {
        manager->SetMonHostInfoList(c.text, 0);
        manager->DelSysConnect();
        hub.Clear();
        ASSERT_TRUE(manager->CreateLocalSrv());
        std::vector<WanCall> runs = hub.Calls(WanCall::RUN);
        ASSERT_EQ(runs.size(), c.endpoints.size()) << (c.text ? c.text : "null");
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(std::string(runs[i].host.host), "0.0.0.0");
            EXPECT_EQ(runs[i].host.port, c.endpoints[i].first);
            EXPECT_EQ(runs[i].host.protocol, c.endpoints[i].second);
            EXPECT_EQ(runs[i].EPID, i + 1) << "EPIDs start again at 1 with each reset";
        }
        EXPECT_EQ(hub.Live().size(), c.endpoints.size()) << "the previous endpoints are gone";
    }
    // The last list was the empty text, whose one UDP endpoint now fails to start.
    hub.udpRuns = false;
    manager->DelSysConnect();
    EXPECT_TRUE(manager->CreateLocalSrv()) << "endpoints that do not start are left out";
    EXPECT_TRUE(hub.Live().empty());
}

TEST_F(WanManagerTest, MediaHeaderTakesTheLevelOnChannelsAboveOne) {
    struct Case {
        u16 tag;
        u8 level;
        u8 high;  // the MediaHeader's high byte afterwards
    };
    // The payload's byte 10 starts at 0x41. On tags 2 and 3 its top two bits take the level: 3
    // gives 0xC1 and 2 gives 0x81. Level 1 leaves it at 0x41, and tags 0 and 1 never change it.
    const Case cases[] = {{2, 3, 0xC1}, {3, 2, 0x81}, {1, 3, 0x41}, {0, 2, 0x41}, {2, 1, 0x41}};
    for (const Case& c : cases) {
        std::string frame = OverlayPacket(VYTP_RTP, 9000, std::string("\x10\x41xyz", 5), c.level);
        _RTSHead head;
        head.Unpack(frame.data());
        manager->OnReceiveData(1, c.tag, head, &frame[0], static_cast<u16>(frame.size()));
        // Byte 9, the MediaHeader's other byte, stays as it was.
        EXPECT_EQ(static_cast<u8>(frame[10]), c.high) << "tag " << c.tag << " level " << int(c.level);
        EXPECT_EQ(frame[9], '\x10');
    }
}

TEST(EPNodeMsgQueueTest, MediaIsRefusedFirstAndStatusesLast) {
    // Each message is charged MESSAGE_OVERHEAD plus its bytes. Media fits up to 2 × each, commands
    // up to 3 × each and statuses up to 4 × each.
    const size_t each = EPNodeMsgQueue::MESSAGE_OVERHEAD + 100;
    EPNodeMsgQueue queue(2 * each, 3 * each, 4 * each);
    _RTSHead head;
    std::string bytes(100, 'x');
    auto media = [&] { return new VYNodeMsg(EPNodeMsgQueue::MSG_MEDIA, 1, 0, head, bytes.data(), 100); };
    auto command = [&] { return new VYNodeMsg(EPNodeMsgQueue::MSG_COMMAND, 1, 0, head, bytes.data(), 99); };
    auto status = [] { return new VYNodeMsg(EPNodeMsgQueue::MSG_STATUS, 1, 0, VYNETS_SUCCESS); };
    EXPECT_TRUE(queue.Push(media()));
    EXPECT_TRUE(queue.Push(media()));
    // Two media already charge 2 × each, so a third would exceed the media limit.
    EXPECT_FALSE(queue.Push(media()));
    EXPECT_TRUE(queue.Push(command()));
    // The 99-byte command brings the total to 3 × each − 1, so a second command would exceed the
    // command limit. The status still fits under 4 × each.
    EXPECT_FALSE(queue.Push(command()));
    EXPECT_TRUE(queue.Push(status()));
    EXPECT_EQ(queue.Dropped(), 2u);
    const u16 order[] = {EPNodeMsgQueue::MSG_MEDIA, EPNodeMsgQueue::MSG_MEDIA, EPNodeMsgQueue::MSG_COMMAND,
                         EPNodeMsgQueue::MSG_STATUS};
    // Pop returns messages in arrival order whatever their type.
    for (u16 type : order) EXPECT_EQ(queue.Pop()->GetMsgType(), type);
    EXPECT_EQ(queue.Pop(), nullptr);
    EXPECT_TRUE(queue.Push(media())) << "room again once emptied";
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(IsLanIPTest, OnlyThe172_16Block) {
    const std::pair<const char*, bool> cases[] = {
        {"172.16.9.1", true},  {"10.1.2.3", true},      {"192.168.0.7", true}, {"172.20.0.1", false},
        {"172.17.0.1", false}, {"203.0.113.5", false}, {"camera.example", false}, {"", false},
        {"255.255.255.255", false},
    };
    // Of the 172 prefix only 172.16 passes, and the 10 and 192.168 entries pass too. Public,
    // host-name, empty and broadcast inputs fail.
    for (const auto& c : cases) EXPECT_EQ(IsLanIP(c.first), c.second) << c.first;
}

}  // namespace
