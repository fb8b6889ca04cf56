// How the WAN node manager reaches a destination: the UDP pass with its
// tests and pauses (on a recorded clock), the priority, the moves after
// failures and test results, router-ordered connections, NAT tries, the one
// report of a final failure and the release of every temporary endpoint.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "NodeManger/wan_fixture.h"

namespace {

// kC carries the TCP candidates in every case that has one; kA and kB carry the UDP ones.
const char kA[] = "203.0.113.5";
const char kB[] = "198.51.100.9";
const char kC[] = "203.0.113.7";

// A candidate as the tables write it. The protocol is the raw number given to _VYHOSTInfo: in
// these cases 14 is tested from endpoints as UDP, and 3 is connected as "tcp".
struct Address {
    std::string host;
    u16 port;
    u16 protocol;
};

// Builds the host record that AddRemoteHostInfo takes. The host text goes through SetHost, and the
// port and protocol are set as given.
_VYHOSTInfo Host(const Address& address) {
    _VYHOSTInfo host;
    host.SetHost(address.host);
    host.port = address.port;
    host.protocol = address.protocol;
    return host;
}

// Renders a host as "host:port", the form used by every trace line and candidate description.
std::string Where(const _VYHOSTInfo& host) { return std::string(host.host) + ":" + std::to_string(host.port); }

// Drives the node manager through WanManagerFixture. The hub records each call the manager makes
// on the transport and lets a test inject statuses and test results. Sync(1) follows each
// injection before its effects are checked, and the helpers below turn the recorded calls into
// strings the tables can compare literally.
class CandidatesTest : public WanManagerFixture {
protected:
    // The server link up and the login answer in: reports to the router go out on the wire.
    void LinkAndLogin() {
        // Login comes after LinkServer. The Clear drops the calls both of them made, so later
        // traces and Reports hold only what the test itself caused.
        LinkServer();
        Login();
        hub.Clear();
    }
    // A second shared local endpoint (EPID 2) beside the server link's.
    void AddSharedEndpoint() {
        // Port 0 on the any address, as WAN UDP. If creation fails, ASSERT_TRUE records a fatal
        // failure and returns from this helper before the Clear.
        _VYHOSTInfo local = Host({"0.0.0.0", 0, VYNetProto::WANUDP});
        ASSERT_TRUE(manager->CreateProxySrv(local));
        hub.Clear();
    }
    // Local endpoints only, no link: EPID 1, and EPID 2 when asked.
    void FreshEndpoints(bool two) {
        // Emptying the monitor list and deleting the system connection leaves no server link. Each
        // table case therefore begins from the same endpoints and an empty call record.
        manager->SetMonHostInfoList("", 0);
        manager->DelSysConnect();
        ASSERT_TRUE(manager->CreateLocalSrv());
        if (two) AddSharedEndpoint();
        hub.Clear();
    }

    // Tests, connects, disconnects and pauses in the order they were made.
    std::vector<std::string> Trace() {
        // Only the four kinds below are kept. Sends, runs and any other recorded calls fall to the
        // default and are dropped.
        std::vector<std::string> lines;
        for (const WanCall& call : hub.Calls()) {
            // A TCPDirect call shows as "tcp" instead of its EPID, because each TCP connect gets
            // its own endpoint and the tables do not fix its number.
            std::string from = call.proto == VYNetProto::TCPDirect ? "tcp" : std::to_string(call.EPID);
            switch (call.kind) {
            case WanCall::TEST: lines.push_back("TEST " + from + " " + Where(call.host)); break;
            case WanCall::CONNECT: lines.push_back("CONNECT " + from + " " + Where(call.host)); break;
            case WanCall::DISCONNECT:
                // Shows endpoint and peer, e.g. "DISCONNECT 5 901" for endpoint 5 and destination
                // 901.
                lines.push_back("DISCONNECT " + from + " " + std::to_string(call.peer));
                break;
            // The code is the pause length, as in the tables' "PAUSE 500".
            case WanCall::PAUSE: lines.push_back("PAUSE " + std::to_string(call.code)); break;
            default: break;
            }
        }
        return lines;
    }
    std::vector<WanCall> Tests() { return hub.Calls(WanCall::TEST); }
    // The test sent from endpoint EPID to `host`.
    WanCall TestOf(u32 EPID, const std::string& host) {
        // The first matching test wins. A miss records a non-fatal failure and returns an empty
        // TEST call so the caller can go on.
        for (const WanCall& call : Tests())
            if (call.EPID == EPID && host == call.host.host) return call;
        ADD_FAILURE() << "no test from " << EPID << " to " << host;
        return WanCall(WanCall::TEST, 0, 0);
    }

    // Data ids count from 1 in list order. They are the "#n" in Described and the DATAID in a test
    // text: the second address gets DATAID 2.
    void Add(u32 dst, const std::vector<Address>& addresses, u32 EPID = 0) {
        u16 dataId = 0;
        for (const Address& address : addresses) manager->AddRemoteHostInfo(Host(address), 0, ++dataId, dst, EPID);
    }

    // A router message to this node on the server link, handled.
    void Order(const std::string& keys) {
        // Wraps the keys in a bencode dict addressed to kClient, puts the u16 101 in front, and
        // delivers it on endpoint 1 from kServer as a VYTP_OCMD overlay packet.
        std::string text = "d" + B("MAINID", kClient) + keys + "e";
        hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, kServer, U16(101) + text));
        Sync(1);
    }
    // Router reports of one MainCmd sent to the server, as texts.
    std::vector<std::string> Reports(int mainCmd) {
        std::vector<std::string> texts;
        for (const WanCall& call : hub.Calls(WanCall::SEND)) {
            // A send is a router report only when its body starts, right after the router head,
            // with the u16 101. The rest is parsed as a command packet and kept when its MainCmd
            // matches.
            if (call.text.compare(VY_RTS_HEAD_SIZE, 2, U16(101)) != 0) continue;
            std::string text = call.text.substr(VY_RTS_HEAD_SIZE + 2);
            if (static_cast<int>(VYCmdPacket(text).GetParam("MainCmd")) == mainCmd) texts.push_back(text);
        }
        return texts;
    }
    // The exact report 12 text expected once when a destination runs out of candidates: this node
    // as VYID and the destination as DSTVYID.
    std::string ConFail(u32 dst) {
        return "d" + B("MainCmd", 12) + B("VYID", kClient) + B("DSTVYID", dst) + "e";
    }
    // The temporary endpoint the last order opened: the first WAN UDP
    // endpoint started since the calls were cleared.
    u32 Temporary() {
        // Returns 0 when no WANUDP endpoint was run since the last Clear. The router-order cases
        // assert against that.
        for (const WanCall& call : hub.Calls(WanCall::RUN))
            if (call.proto == VYNetProto::WANUDP) return call.EPID;
        return 0;
    }
    // The candidates of a destination as "host:port/protocol #number @endpoint".
    std::vector<std::string> Described(u32 dst, u32 temporary) {
        std::vector<std::string> lines;
        for (const HostInfoStruct& candidate : manager->GetCandidates(dst)) {
            std::string at = candidate.nEPID == temporary && temporary != 0 ? "T" : std::to_string(candidate.nEPID);
            lines.push_back(Where(candidate.host) + "/" + std::to_string(candidate.host.protocol) + " #" +
                            std::to_string(candidate.nDataID) + " @" + at);
        }
        return lines;
    }
};

TEST_F(CandidatesTest, UdpPassTestsEachCandidateWithTheTwoPauses) {
    struct Case {
        const char* what;
        u32 dst;
        bool twoEndpoints;
        bool lanFirst;
        std::vector<Address> addresses;
        std::vector<std::string> trace;
    };
    const std::string a = kA, b = kB;
    // What the cases expect: a single UDP candidate is connected with no test. With lanFirst, a
    // leading run of LAN addresses is tested first and one PAUSE 500 follows that run, never more.
    // For destination 0, one PAUSE 500 comes before the first port-53 candidate, even at the head
    // of the list. At priority 1, a TCP candidate next to a UDP one is left out of the pass.
    const Case cases[] = {
        {"a lone UDP candidate is connected untested", 900, false, true, {{a, 6000, 14}}, {"CONNECT 1 " + a + ":6000"}},
        {"a LAN address listed first gets 500 ms", 900, false, true, {{"10.0.0.5", 5000, 14}, {a, 6000, 14}},
         {"TEST 1 10.0.0.5:5000", "PAUSE 500", "TEST 1 " + a + ":6000"}},
        {"only 172.16/16 of the 172 range is LAN", 900, false, true,
         {{"172.16.9.1", 5000, 14}, {"172.20.0.1", 5000, 14}},
         {"TEST 1 172.16.9.1:5000", "PAUSE 500", "TEST 1 172.20.0.1:5000"}},
        {"a public address first waits for nothing", 900, false, true, {{a, 6000, 14}, {"10.0.0.5", 5000, 14}},
         {"TEST 1 " + a + ":6000", "TEST 1 10.0.0.5:5000"}},
        {"at most one head start per pass", 900, false, true,
         {{"10.0.0.5", 5000, 14}, {"192.168.1.9", 5000, 14}, {a, 6000, 14}, {b, 6000, 14}},
         {"TEST 1 10.0.0.5:5000", "TEST 1 192.168.1.9:5000", "PAUSE 500", "TEST 1 " + a + ":6000",
          "TEST 1 " + b + ":6000"}},
        {"no head start without lanFirst", 900, false, false, {{"10.0.0.5", 5000, 14}, {a, 6000, 14}},
         {"TEST 1 10.0.0.5:5000", "TEST 1 " + a + ":6000"}},
        {"every shared endpoint tests every address", 900, true, true, {{"10.0.0.5", 5000, 14}, {a, 6000, 14}},
         {"TEST 1 10.0.0.5:5000", "TEST 2 10.0.0.5:5000", "PAUSE 500", "TEST 1 " + a + ":6000",
          "TEST 2 " + a + ":6000"}},
        {"the server's first port-53 candidate waits", 0, false, false, {{a, 8080, 14}, {a, 53, 14}, {b, 53, 14}},
         {"TEST 1 " + a + ":8080", "PAUSE 500", "TEST 1 " + a + ":53", "TEST 1 " + b + ":53"}},
        {"also when it is the first", 0, false, false, {{a, 53, 14}, {a, 8080, 14}},
         {"PAUSE 500", "TEST 1 " + a + ":53", "TEST 1 " + a + ":8080"}},
        {"a peer's port 53 does not", 900, false, true, {{a, 53, 14}, {b, 53, 14}},
         {"TEST 1 " + a + ":53", "TEST 1 " + b + ":53"}},
        {"a TCP candidate beside it: tested, and the TCP one waits", 900, false, false,
         {{a, 6000, 14}, {kC, 80, 3}}, {"TEST 1 " + a + ":6000"}},
    };
    for (const Case& c : cases) {
        FreshEndpoints(c.twoEndpoints);
        // Priority 1 makes the UDP pass the path taken. CommitFollowsThePriority covers the other
        // values.
        g_NETProi = 1;
        Add(c.dst, c.addresses);
        // Commit must report a start in every case, including the lone candidate that is only
        // connected.
        EXPECT_TRUE(manager->CommitRemoteHostInfo(c.dst, c.lanFirst)) << c.what;
        EXPECT_EQ(Trace(), c.trace) << c.what;
    }

    // The test text names the destination and the candidate.
    FreshEndpoints(false);
    // Two addresses force tests, since one alone would be connected untested. Tests()[1] is the
    // public address with data id 2.
    Add(900, {{"10.0.0.5", 5000, 14}, {a, 6000, 14}});
    manager->CommitRemoteHostInfo(900, false);
    ASSERT_EQ(Tests().size(), 2u);
    EXPECT_EQ(Tests()[1].peer, 900u);
    // Key order: MainCmd 14, destination, candidate host and port, data id, sending endpoint. The
    // call's peer holds the destination as well.
    EXPECT_EQ(Tests()[1].text, "d" + B("MainCmd", 14) + B("DSTVYID", 900) + B("Ip", a) + B("Prot", 6000) +
                                   B("DATAID", 2) + B("EPID", 1) + "e");
}

// Priority 0 starts nothing. Priority 2 connects only the first TCP candidate, but a list with
// only UDP still gets its UDP pass. Priority 1 with only TCP also connects the first. A UDP
// address with no local endpoint is not added, so commit returns false.
TEST_F(CandidatesTest, CommitFollowsThePriority) {
    struct Case {
        const char* what;
        int priority;
        bool endpoint;
        std::vector<Address> addresses;
        bool started;
        std::vector<std::string> trace;
    };
    const std::string a = kA, b = kB, tcp = kC;
    const Case cases[] = {
        {"unset: nothing", 0, true, {{a, 6000, 14}, {tcp, 80, 3}}, false, {}},
        {"TCP first, only UDP: the UDP pass", 2, true, {{a, 6000, 14}, {b, 6000, 14}}, true,
         {"TEST 1 " + a + ":6000", "TEST 1 " + b + ":6000"}},
        {"TCP first, only TCP: the first", 2, true, {{tcp, 80, 3}, {tcp, 81, 3}}, true, {"CONNECT tcp " + tcp + ":80"}},
        {"TCP first, both: TCP", 2, true, {{a, 6000, 14}, {tcp, 80, 3}}, true, {"CONNECT tcp " + tcp + ":80"}},
        {"UDP first, only TCP: the first", 1, true, {{tcp, 80, 3}}, true, {"CONNECT tcp " + tcp + ":80"}},
        {"a UDP address without a local endpoint adds nothing", 1, false, {{a, 6000, 14}}, false, {}},
    };
    for (const Case& c : cases) {
        // DelSysConnect runs first so the no-endpoint case really has none. Clear is repeated
        // because FreshEndpoints is skipped there.
        manager->DelSysConnect();
        if (c.endpoint) FreshEndpoints(false);
        hub.Clear();
        g_NETProi = c.priority;
        Add(900, c.addresses);
        EXPECT_EQ(manager->CommitRemoteHostInfo(900, false), c.started) << c.what;
        EXPECT_EQ(Trace(), c.trace) << c.what;
    }
}

TEST_F(CandidatesTest, FailuresMoveThroughTheListAndEndInOneReport) {
    LinkAndLogin();
    AddSharedEndpoint();
    g_NETProi = 2;
    // Priority 2 with a mixed list: the TCP candidates are tried first in list order, and the UDP
    // candidate is tested from both shared endpoints only after both TCP candidates fail.
    Add(900, {{kC, 81, 3}, {kC, 82, 3}, {kA, 6000, 14}});
    ASSERT_TRUE(manager->CommitRemoteHostInfo(900, false));
    std::vector<u32> tcpLinks;
    for (const WanCall& call : hub.Calls(WanCall::CONNECT)) tcpLinks.push_back(call.EPID);
    // At commit only the first TCP candidate is connected; the next one waits for its failure.
    ASSERT_EQ(tcpLinks.size(), 1u);

    // The next TCP candidate in list order, then the UDP candidates tested again.
    hub.Status(tcpLinks[0], 900, VYNETS_FAIL);
    Sync(1);
    ASSERT_EQ(hub.Calls(WanCall::CONNECT).size(), 2u);
    hub.Status(hub.Calls(WanCall::CONNECT)[1].EPID, 900, VYNETS_FAIL);
    Sync(1);
    // Live lists only the shared endpoints, which shows that each failed TCP endpoint was
    // released.
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1, 2})) << "each failed TCP candidate's endpoint is gone";

    // Both answer: the first is connected, the second waits as a reserve
    // and is connected, untested again, when the first fails.
    hub.TestResult(TestOf(1, kA), "");
    hub.TestResult(TestOf(2, kA), "");
    Sync(1);
    // Failing endpoint 1 for 900 moves to the reserve on endpoint 2, which is connected at once
    // with no new TEST line.
    hub.Status(1, 900, VYNETS_FAIL);
    Sync(1);
    const std::string a = std::string(kA) + ":6000";
    const std::vector<std::string> trace = {"CONNECT tcp " + std::string(kC) + ":81",
                                            "CONNECT tcp " + std::string(kC) + ":82",
                                            "TEST 1 " + a,
                                            "TEST 2 " + a,
                                            "CONNECT 1 " + a,
                                            "CONNECT 2 " + a};
    EXPECT_EQ(Trace(), trace);
    // No final report is sent while a reserve remains.
    EXPECT_TRUE(Reports(12).empty());

    // The reserve fails too, so the list is exhausted and the single report 12 goes out.
    hub.Status(2, 900, VYNETS_FAIL);
    Sync(1);
    // Late results change nothing: no second report, no new attempt.
    hub.Status(2, 900, VYNETS_FAIL);
    hub.TestResult(TestOf(1, kA), "");
    Sync(1);
    EXPECT_EQ(Reports(12), std::vector<std::string>{ConFail(900)});
    EXPECT_EQ(Trace(), trace);
    // The final failure does not release the shared endpoints 1 and 2.
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1, 2}));
}

TEST_F(CandidatesTest, TestResultsPickTheAddressOnlyWhenTheTransportWroteIt) {
    struct Case {
        const char* what;
        std::string status;  // "" for the tested node's echo
        std::string ip;      // "" keeps the tested address in the text
        const char* connect; // expected CONNECT line, or null
    };
    // 300 characters, longer than the host field. The expected connect keeps its first
    // VY_HOST_TEXT_SIZE - 1 characters.
    const std::string longIp(300, '7');
    const std::string tested = std::string("CONNECT 1 ") + kA + ":6000";
    const std::string moved = std::string("CONNECT 1 ") + kB + ":7000";
    const std::string cut = "CONNECT 1 " + longIp.substr(0, VY_HOST_TEXT_SIZE - 1) + ":7000";
    // Status "" is the tested node's echo, "0" is the transport's answer, "5" is unknown and "-1"
    // is an expiry. Only "0" adopts the result's address and port 7000.
    const Case cases[] = {
        {"the unchanged echo: answered at the tested address", "", "", tested.c_str()},
        {"an echo naming another address is not followed", "", kB, tested.c_str()},
        {"the transport's answer moves the candidate", "0", kB, moved.c_str()},
        {"an overlong address is cut to the host field", "0", longIp, cut.c_str()},
        {"an unknown status is dropped", "5", kB, nullptr},
        {"an expiry removes the candidate", "-1", "", nullptr},
    };
    LinkAndLogin();
    AddSharedEndpoint();
    u32 dst = 900;
    // Each case gets a new destination (901 to 906), so candidates left from earlier cases cannot
    // answer its test.
    for (const Case& c : cases) {
        ++dst;
        hub.Clear();
        Add(dst, {{kA, 6000, 14}});
        manager->CommitRemoteHostInfo(dst, false);
        // Answers endpoint 1's test to kA; the endpoint-2 test of the same address stays
        // unanswered.
        hub.TestResult(TestOf(1, kA), c.status, c.ip, 7000);
        Sync(1);
        std::vector<std::string> connects;
        for (const std::string& line : Trace())
            if (line.compare(0, 7, "CONNECT") == 0) connects.push_back(line);
        if (c.connect)
            EXPECT_EQ(connects, std::vector<std::string>{c.connect}) << c.what;
        else
            EXPECT_TRUE(connects.empty()) << c.what;
    }
    // dst is 906, the expiry case. Only endpoint 1's test expired, so the same address tested from
    // endpoint 2 is left as one candidate.
    EXPECT_EQ(manager->GetCandidates(dst).size(), 1u) << "only the expired candidate went";
}

TEST_F(CandidatesTest, ExpiriesReleaseTheTemporaryEndpointAndFallBackToTcp) {
    LinkAndLogin();
    // IPTYPE 2 with two UDP triples and one TCP triple; the order opens a temporary endpoint next
    // to endpoint 1.
    Order(B("MainCmd", 9) + B("DSTVYID", 900) + B("IPTYPE", 2) + B("LOCALCNT", 3) + B("NATIP_0", kA) +
          B("NATPORT_0", 6000) + B("NATPOTO_0", 14) + B("NATIP_1", kB) + B("NATPORT_1", 7000) + B("NATPOTO_1", 14) +
          B("NATIP_2", kC) + B("NATPORT_2", 80) + B("NATPOTO_2", 3));
    u32 temporary = Temporary();
    ASSERT_NE(temporary, 0u);
    // Two UDP addresses, each tested from endpoint 1 and from the temporary endpoint, make four
    // tests. The TCP triple is held back.
    ASSERT_EQ(Tests().size(), 4u);

    hub.TestResult(TestOf(temporary, kA), "-1");
    Sync(1);
    // The temporary endpoint stays while any candidate on it remains.
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1, temporary})) << "still used by the other address";
    hub.TestResult(TestOf(temporary, kB), "-1");
    hub.TestResult(TestOf(1, kA), "-1");
    Sync(1);
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1})) << "its last candidate expired";
    // kB is still under test from endpoint 1, so there is no fallback connect yet.
    EXPECT_TRUE(hub.Calls(WanCall::CONNECT).empty());
    hub.TestResult(TestOf(1, kB), "-1");
    Sync(1);
    std::vector<WanCall> connects = hub.Calls(WanCall::CONNECT);
    ASSERT_EQ(connects.size(), 1u) << "no UDP candidate left: the TCP one";
    // The TCP triple is connected only once every UDP candidate has expired.
    EXPECT_EQ(Where(connects[0].host), std::string(kC) + ":80");

    hub.Status(connects[0].EPID, 900, VYNETS_FAIL);
    Sync(1);
    // Its failure ends the order with one report 12 and leaves only endpoint 1 live.
    EXPECT_EQ(Reports(12), std::vector<std::string>{ConFail(900)});
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1}));
}

TEST_F(CandidatesTest, TheServerFailsOnceWhetherItsTestsExpireOrCannotBeSent) {
    // Sets the priority through SetConPriority instead of g_NETProi, and plans two server
    // addresses on destination 0. The server's failure is counted from the recorder's VYNETS_FAIL
    // status events.
    auto plan = [this] {
        manager->DelSysConnect();
        manager->SetConPriority(1);
        // Inside the lambda, a failed assertion returns only from the lambda.
        ASSERT_TRUE(manager->CreateLocalSrv());
        Add(0, {{kServerIp, 8080, 14}, {kServerIp, 8000, 14}});
        manager->CommitRemoteHostInfo(0, false);
    };
    auto failures = [this] {
        size_t n = 0;
        for (const WanEvent& event : recorder.Statuses()) n += event.status == VYNETS_FAIL;
        return n;
    };
    manager->SetMonHostInfoList("", 0);
    plan();
    ASSERT_EQ(Tests().size(), 2u);
    hub.TestResult(Tests()[0], "-1");
    Sync(1);
    // One expired test out of two is not a failure yet.
    EXPECT_EQ(failures(), 0u);
    hub.TestResult(Tests()[1], "-1");
    Sync(1);
    EXPECT_EQ(failures(), 1u);
    // A status that arrives after the failure adds no second one.
    hub.Status(1, 0, VYNETS_FAIL);  // late
    Sync(1);
    EXPECT_EQ(failures(), 1u);

    // Tests that cannot be sent fail the plan within the commit, on the calling thread.
    hub.testsSendable = false;
    plan();
    std::vector<WanEvent> statuses = recorder.Statuses();
    ASSERT_EQ(failures(), 2u);
    EXPECT_EQ(statuses.back().status, VYNETS_FAIL);
    EXPECT_EQ(statuses.back().thread, std::this_thread::get_id());
    Sync(1);
    // Nothing more arrives after the Sync, so that failure was reported once.
    EXPECT_EQ(failures(), 2u);
}

TEST_F(CandidatesTest, RouterOrdersBecomeCandidates) {
    struct Case {
        const char* what;
        std::string keys;  // after "MainCmd" 9 and "DSTVYID"
        std::vector<std::string> candidates;
        bool reported;       // router report 12 at once
        bool temporaryKept;
        int priority = 1;
        bool sendable = true;
    };
    const std::string a = kA, c = kC;
    // Builds the three keys of triple i; for example, triple("NAT", 0, ip, 5000, 14) gives
    // NATIP_0, NATPORT_0 and NATPOTO_0.
    auto triple = [](const std::string& kind, int i, const std::string& ip, int port, int protocol) {
        std::string n = std::to_string(i);
        return B(kind + "IP_" + n, ip) + B(kind + "PORT_" + n, port) + B(kind + "POTO_" + n, protocol);
    };
    // LOCALCNT claims 1000 and 40 triples are present, but only the first 32 become candidates, #1
    // to #32. All are TCP, so each sits at @0.
    std::string many = B("IPTYPE", 2) + B("LOCALCNT", 1000);
    std::vector<std::string> thirtyTwo;
    for (int i = 0; i < 40; ++i) many += triple("NAT", i, c, 1000 + i, 3);
    for (int i = 0; i < 32; ++i) thirtyTwo.push_back(c + ":" + std::to_string(1000 + i) + "/3 #" + std::to_string(i + 1) + " @0");
    // What the cases expect: a UDP triple gives one candidate on endpoint 1 and one on the
    // temporary endpoint, sharing its number. A TCP triple gives one at @0. The port-0 triple gets
    // no number, so the TCP one is #2. Refused types, an empty list, unsendable tests and a commit
    // at priority 0 leave no candidates and send report 12 at once. Protocol 5 is tested from
    // endpoint 1 only.
    const Case cases[] = {
        {"used triples are numbered; a UDP one is tried from every endpoint",
         B("IPTYPE", 2) + B("LOCALCNT", 3) + triple("NAT", 0, a, 5000, 14) + triple("NAT", 1, kB, 0, 14) +
             triple("NAT", 2, c, 80, 3),
         {a + ":5000/14 #1 @1", a + ":5000/14 #1 @T", c + ":80/3 #2 @0"}, false, true},
        {"only TCP: the temporary endpoint goes at once",
         B("IPTYPE", 2) + B("LOCALCNT", 2) + triple("NAT", 0, c, 80, 3) + triple("NAT", 1, c, 81, 3),
         {c + ":80/3 #1 @0", c + ":81/3 #2 @0"}, false, false},
        {"type 3 reads the MCU keys only",
         B("IPTYPE", 3) + B("LOCALCNT", 1) + triple("MCU", 0, a, 5000, 14) + triple("NAT", 0, kB, 5000, 14),
         {a + ":5000/14 #1 @1", a + ":5000/14 #1 @T"}, false, true},
        {"another type is refused", B("IPTYPE", 1) + B("LOCALCNT", 1) + triple("NAT", 0, a, 5000, 14), {}, true,
         false},
        {"no address", B("IPTYPE", 2) + B("LOCALCNT", 0), {}, true, false},
        {"reading stops at the first missing index",
         B("IPTYPE", 2) + B("LOCALCNT", 3) + triple("NAT", 0, c, 80, 3) + triple("NAT", 2, c, 82, 3),
         {c + ":80/3 #1 @0"}, false, false},
        {"at most 32 addresses", many, thirtyTwo, false, false},
        {"another protocol counts as UDP but keeps no temporary endpoint",
         B("IPTYPE", 2) + B("LOCALCNT", 1) + triple("NAT", 0, a, 5000, 5), {a + ":5000/5 #1 @1"}, false, false},
        {"tests that cannot be sent", B("IPTYPE", 2) + B("LOCALCNT", 1) + triple("NAT", 0, a, 5000, 14), {}, true,
         false, 1, false},
        {"a commit that starts nothing drops the order",
         B("IPTYPE", 2) + B("LOCALCNT", 1) + triple("NAT", 0, a, 5000, 14), {}, true, false, 0},
    };
    LinkAndLogin();
    u32 dst = 900;
    for (const Case& k : cases) {
        ++dst;
        hub.Clear();
        g_NETProi = k.priority;
        hub.testsSendable = k.sendable;
        Order(B("MainCmd", 9) + B("DSTVYID", dst) + k.keys);
        u32 temporary = Temporary();
        // Every order opens a temporary endpoint, even one that is then refused, so this holds in
        // each case.
        ASSERT_NE(temporary, 0u) << k.what;
        EXPECT_EQ(Described(dst, temporary), k.candidates) << k.what;
        EXPECT_EQ(Reports(12).size(), k.reported ? 1u : 0u) << k.what;
        std::vector<u32> live = hub.Live();
        // kept tells whether the temporary endpoint is still live once the order has been handled.
        bool kept = std::find(live.begin(), live.end(), temporary) != live.end();
        EXPECT_EQ(kept, k.temporaryKept) << k.what;
    }
}

TEST_F(CandidatesTest, TemporaryEndpointsGoWhenTheLinkNoLongerNeedsThem) {
    LinkAndLogin();
    auto order = [this](u32 dst) {
        hub.Clear();
        Order(B("MainCmd", 9) + B("DSTVYID", dst) + B("IPTYPE", 2) + B("LOCALCNT", 1) + B("NATIP_0", kA) +
              B("NATPORT_0", 6000) + B("NATPOTO_0", 14));
        return Temporary();
    };
    // Up through the shared endpoint: the temporary one goes.
    order(900);
    hub.TestResult(TestOf(1, kA), "");
    Sync(1);
    // Success on endpoint 1 releases the unused temporary endpoint and clears 900's candidates.
    hub.Status(1, 900, VYNETS_SUCCESS);
    Sync(1);
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1}));
    EXPECT_TRUE(manager->GetCandidates(900).empty());

    // Up through the temporary one: it stays while the link lives, and
    // the router's disconnect takes both.
    u32 carrier = order(901);
    hub.TestResult(TestOf(carrier, kA), "");
    Sync(1);
    hub.Status(carrier, 901, VYNETS_SUCCESS);
    Sync(1);
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1, carrier}));
    hub.Clear();
    // VYID kClient + 1 names another node, so this disconnect is ignored. The next one, with this
    // node's VYID, disconnects 901 on the temporary endpoint and releases it.
    Order(B("MainCmd", 10) + B("VYID", kClient + 1) + B("DSTVYID", 901));
    EXPECT_TRUE(Trace().empty()) << "another node's disconnect";
    Order(B("MainCmd", 10) + B("VYID", kClient) + B("DSTVYID", 901));
    EXPECT_EQ(Trace(), std::vector<std::string>{"DISCONNECT " + std::to_string(carrier) + " 901"});
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1}));

    // Two orders for one peer: both temporary endpoints go with its link.
    u32 one = order(902), two = order(902);
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1, one, two}));
    hub.Status(1, 902, VYNETS_SUCCESS);
    Sync(1);
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1}));

    // A new order for a linked peer replaces the link's temporary endpoint.
    u32 old = order(903);
    hub.TestResult(TestOf(old, kA), "");
    Sync(1);
    hub.Status(old, 903, VYNETS_SUCCESS);
    Sync(1);
    // A new order for the linked 903 releases the endpoint carrying the link and keeps only the
    // new one.
    u32 fresh = order(903);
    EXPECT_EQ(hub.Live(), (std::vector<u32>{1, fresh}));

    // Destroying the manager releases every endpoint, shared ones included.
    manager.reset();
    EXPECT_TRUE(hub.Live().empty());
}

TEST_F(CandidatesTest, NatTriesGoFromEverySharedEndpointToEveryAddress) {
    LinkAndLogin();
    AddSharedEndpoint();
    // Each DoTryNAT option call, as endpoint and text, in call order.
    auto tries = [this] {
        std::vector<std::string> texts;
        for (const WanCall& call : Options(VYNetOption::DoTryNAT))
            texts.push_back(std::to_string(call.EPID) + " " + call.text);
        return texts;
    };
    // The expected try text: this node, destination 900, the sending endpoint and one address.
    auto text = [](u32 EPID, const std::string& ip, int port) {
        return std::to_string(EPID) + " d" + B("MainCmd", 28) + B("VYID", kClient) + B("DSTVYID", 900) +
               B("EPID", EPID) + B("NATIP", ip) + B("NATPORT", port) + "e";
    };
    Order(B("MainCmd", 28) + B("VYID", kClient) + B("DSTVYID", 900) + B("LOCALCNT", 2) + B("NATIP_0", kA) +
          B("NATPORT_0", 4000) + B("NATIP_1", kB) + B("NATPORT_1", 4001));
    // The tries go endpoint by endpoint: endpoint 1 tries both addresses, then endpoint 2 does.
    EXPECT_EQ(tries(), (std::vector<std::string>{text(1, kA, 4000), text(1, kB, 4001), text(2, kA, 4000),
                                                 text(2, kB, 4001)}));
    hub.Clear();
    // LOCALCNT 5, but index 1 is missing, so index 2 is never read and only kA is tried, from both
    // endpoints.
    Order(B("MainCmd", 28) + B("VYID", kClient) + B("DSTVYID", 900) + B("LOCALCNT", 5) + B("NATIP_0", kA) +
          B("NATPORT_0", 4000) + B("NATIP_2", kB) + B("NATPORT_2", 4001));
    EXPECT_EQ(tries(), (std::vector<std::string>{text(1, kA, 4000), text(2, kA, 4000)}))
        << "reading stops at the first missing index";
}

}  // namespace
