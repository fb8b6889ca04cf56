// Session control over the fake net: the messages it writes, the words it
// acts on, and the checks on who may ask what.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Utils/cpacket.h"
#include "framework/asc.h"
#include "framework/rsc_harness.h"
#include "framework/rsevents.h"
#include "framework/timed_tasks.h"
#include "framework/watchdog.h"
#include "netfactory/VYNetCodes.h"

namespace {

using fake_net::Write;
using harness::OnQueue;

using rsc_harness::g_cls;
using rsc_harness::kCamera;
const ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new rsc_harness::Framework);

std::string Bencode(const std::vector<std::pair<std::string, std::string>>& pairs) {
    Dict* d = DictCreate(nullptr, 0);
    for (const auto& p : pairs) DictSetStr(d, p.first.c_str(), p.second.c_str());
    std::vector<char> out(DictEncodedSize(d));
    int n = DictEncode(out.data(), out.size(), d);
    DictDestroy(d);
    return std::string(out.data(), static_cast<size_t>(n));
}

std::string Field(const std::string& text, const char* key) {
    Dict* d = DictCreate(text.data(), text.size());
    const char* v = DictGetStr(d, key);
    std::string out = v ? v : "<none>";
    DictDestroy(d);
    return out;
}

std::vector<Write> LanTo(u16 peer) {
    std::vector<Write> out;
    for (const Write& w : fake_net::Writes())
        if (w.lan && w.destination == peer) out.push_back(w);
    return out;
}
std::vector<Write> Wan() {
    std::vector<Write> out;
    for (const Write& w : fake_net::Writes())
        if (!w.lan) out.push_back(w);
    return out;
}

// A message from a LAN peer at a service code, through the link callback.
void FromLan(u16 peer, u16 code, const std::string& text) {
    fake_net::InjectLan(peer, code, VYTP_OCMD, text, false);
    fake_net::Drain();
    harness::Sync();
}
void FromServer(const std::string& text) {
    fake_net::InjectWan(0, VYTP_OCMD, fake_net::ServerPayload(AS_RSC, text), false);
    fake_net::Drain();
    harness::Sync();
}

// The first LAN write to peer whose MainCmd is word.
bool WaitFor(u16 peer, const char* word, Write* out = nullptr) {
    bool found = fake_net::WaitWrites([&](const std::vector<Write>& writes) {
        for (const Write& w : writes)
            if (w.lan && w.destination == peer && Field(w.bytes, "MainCmd") == word) {
                if (out) *out = w;
                return true;
            }
        return false;
    });
    return found;
}

// Waits until this node has answered `n` chain requests in all.
bool Answered(int n) {
    return fake_net::WaitWrites([n](const std::vector<Write>& writes) {
        int made = 0;
        for (const Write& w : writes) made += w.lan && Field(w.bytes, "MainCmd") == "SessionCreate";
        return made == n;
    });
}

int Sessions() {
    int n = 0;
    OnQueue([&] {
        for (const char* sid : {"S1", "S2", "S3", "DIAL1", "DIAL2", "T1", "H1", "H2"}) {
            MTreeRoot* root = forest_ref_tree_by_sid(sid);
            if (root) ++n;
            __unref_tree(root);
        }
    });
    return n;
}

bool Active(const char* sid) {
    bool active = false;
    OnQueue([&] {
        MTreeRoot* root = forest_ref_tree_by_sid(sid);
        if (!root) return;
        {
            std::lock_guard<std::mutex> lock(root->mutex);
            LeafIndexEntry* e = root_find_leaf_by_sid(root, sid);
            active = e && is_branch_actived(e->leaf);
        }
        __unref_tree(root);
    });
    return active;
}

std::string Request(const char* sid, const char* as_code = "337") {
    return Bencode({{"ftN0", "src.Cam"}, {"ftN1", "net.0"}, {"ftN2", "sink.Show"}, {"sidN", sid},
                    {"AsCode", as_code}, {"MainCmd", "VY_RES_REQ"}, {"user", "Lan user"}});
}

class Rsc : public ::testing::Test {
protected:
    void SetUp() override {
        device_start();  // the first test runs on the queue the framework started
        fakes::Reset();
        fake_net::ClearWrites();
        rsc_set_access_policy(nullptr);
        rsc_set_check_delays(0, 0);
    }
    void TearDown() override {
        device_stop();
        EXPECT_EQ(forest_count(), 0);
        EXPECT_EQ(fakes::state().opens, fakes::state().closes);
        device_initialize();
        rsc_set_access_policy(nullptr);
    }
    Watchdog dog{240, "rsc test"};
};

// Runs first: the process's first session id.
TEST_F(Rsc, SessionIds) {
    char a[RSC_SID_SIZE], b[RSC_SID_SIZE];
    ASSERT_EQ(GenerateSID(a), a);
    GenerateSID(b);
    EXPECT_TRUE(std::regex_match(a, std::regex("^[0-9A-Za-z_.]{6}[0-9a-f]{4}7fff$"))) << a;
    EXPECT_EQ(std::string(b).substr(14 - 4), "8000");
    if (std::string(a).substr(6, 4) == std::string(b).substr(6, 4)) EXPECT_NE(std::string(a + 10), std::string(b + 10));
}

TEST_F(Rsc, GoldenTexts) {
    usync_closing(7, 100, "X", nullptr);
    raise_link_fail(7, 100, "X", "Time out");
    ASSERT_EQ(LanTo(7).size(), 2u);
    EXPECT_EQ(LanTo(7)[0].bytes, "sidN=X;MainCmd=SessionDelete;coz=;");
    EXPECT_EQ(LanTo(7)[1].bytes, "MainCmd=RUN_FAIL;sidN=X;coz=Time out;");
    EXPECT_EQ(LanTo(7)[1].info.nPacketType, 3);
}

// The owner's side: a peer's request builds the source part and answers
// "SessionCreate"; only that peer's "SessionStart" activates it.
TEST_F(Rsc, RequestCreateStartAndDelete) {
    rsc_set_access_policy(&kCamera);
    FromLan(7, 100, Request("S1"));
    Write create;
    ASSERT_TRUE(WaitFor(7, "SessionCreate", &create));
    EXPECT_EQ(create.info.nVYID, 100u);
    EXPECT_EQ(Field(create.bytes, "sidN"), "S1");
    EXPECT_EQ(Field(create.bytes, "AsCode"), "337");
    EXPECT_EQ(Field(create.bytes, "ftN0"), "net.0");
    EXPECT_EQ(Field(create.bytes, "ftN1"), "sink.Show");
    int pipe = std::stoi(Field(create.bytes, "FD0"));
    EXPECT_GE(pipe, 1024);
    {
        std::lock_guard<std::mutex> lock(fakes::state().mutex);
        ASSERT_FALSE(fakes::state().events.empty());
        EXPECT_EQ(fakes::state().events.back(), "MainCmd=17;event=Follower;Status=Joining;To=Lan user;sidN=S1;");
    }

    // A second session of the same peer reuses the pipe and the per-peer node.
    FromLan(7, 100, Request("S2"));
    std::vector<Write> creates;
    ASSERT_TRUE(fake_net::WaitWrites([&](const std::vector<Write>& w) {
        creates.clear();
        for (const Write& x : w)
            if (x.lan && Field(x.bytes, "MainCmd") == "SessionCreate") creates.push_back(x);
        return creates.size() == 2;
    }));
    EXPECT_EQ(Field(creates[1].bytes, "FD0"), std::to_string(pipe));
    OnQueue([] {
        MTreeRoot* a = forest_ref_tree_by_sid("S1");
        MTreeRoot* b = forest_ref_tree_by_sid("S2");
        ASSERT_EQ(a, b);
        std::lock_guard<std::mutex> lock(a->mutex);
        EXPECT_EQ(root_find_leaf_by_sid(a, "S1")->leaf, root_find_leaf_by_sid(a, "S2")->leaf);
        __unref_tree(a);
        __unref_tree(b);
    });

    struct Case {
        u16 peer;
        std::string text;
        bool active;
    } cases[] = {
        {7, "MainCmd=SessionStart;sidN=S1;ftN0=net.0;FD0=0;", false},  // FD0 0 activates nothing
        {9, "MainCmd=SessionStart;sidN=S1;ftN0=net.0;FD0=5;", false},  // not the session's peer
        {7, "MainCmd=SessionStart;sidN=S1;FD0=5;", false},              // no ftN0
        {7, "MainCmd=SessionStart;sidN=S1;ftN0=x;FD0=5;", true},
    };
    for (const Case& c : cases) {
        FromLan(c.peer, 100, c.text);
        EXPECT_EQ(Active("S1"), c.active) << c.text;
    }
    {
        std::lock_guard<std::mutex> lock(fakes::state().mutex);
        EXPECT_EQ(fakes::state().events.back(), "MainCmd=24;");
    }

    fake_net::ClearWrites();
    FromLan(9, 100, "sidN=S1;MainCmd=SessionDelete;coz=;");
    FromLan(7, 100, "MainCmd=Sigoff;");  // no sid: ignored
    EXPECT_EQ(Sessions(), 2);
    FromLan(7, 100, "sidN=S1;MainCmd=SessionDelete;coz=;");
    EXPECT_EQ(Sessions(), 1);  // S2 still holds the per-peer node
    EXPECT_TRUE(fake_net::Writes().empty());  // a shared leaf: nothing destroyed, nothing sent
    FromLan(7, 100, "sidN=S2;MainCmd=SessionDelete;coz=;");
    EXPECT_EQ(Sessions(), 0);
    ASSERT_EQ(LanTo(7).size(), 1u);
    EXPECT_EQ(LanTo(7)[0].bytes, "sidN=S2;MainCmd=SessionDelete;coz=Peer_SessionDelete;");
    std::lock_guard<std::mutex> lock(fakes::state().mutex);
    EXPECT_EQ(fakes::state().events.back(), "MainCmd=17;event=Follower;Status=Leaving;sidN=S2;");
}

TEST_F(Rsc, PipeReadyNeedsNoFd) {
    rsc_set_access_policy(&kCamera);
    FromLan(7, 100, Request("S1"));
    ASSERT_TRUE(WaitFor(7, "SessionCreate"));
    FromLan(7, 100, "MainCmd=VYVPipeReady;sidN=S1;");
    EXPECT_TRUE(Active("S1"));
    FromLan(7, 100, "MainCmd=Sigoff;sidN=whatever;");  // the peer signs off: its sessions go
    EXPECT_EQ(Sessions(), 0);
}

// What a peer may not make this node do.
TEST_F(Rsc, SecurityTable) {
    FromLan(7, 100, Request("S1"));  // no policy: refused
    EXPECT_EQ(forest_count(), 0);
    EXPECT_TRUE(fake_net::Writes().empty());

    std::string create = Bencode({{"MainCmd", "SessionCreate"}, {"sidN", "DIAL2"}, {"AsCode", "337"},
                                  {"ftN0", "net.0"}, {"FD0", "1025"}, {"ftN1", "sink.Show"}});
    FromLan(7, 100, create);  // never dialled
    EXPECT_EQ(forest_count(), 0);
    ASSERT_EQ(ExecDial(337, "DIAL2", "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    FromLan(8, 100, create);  // dialled, but to 7
    EXPECT_EQ(forest_count(), 0);
    EXPECT_TRUE(fake_net::WaitWrites([](const std::vector<Write>& w) { return w.size() == 1; }));
    EXPECT_TRUE(LanTo(8).empty());

    // Events: a LAN peer's never reach the server, a driver's do, exactly.
    FromServer("MainCmd=15;event=motion;subResource=src;");
    FromLan(7, 100, "MainCmd=17;event=motion;subResource=src;");
    FromLan(7, 555, "MainCmd=17;event=motion;subResource=src;");
    EXPECT_TRUE(Wan().empty());
    char data[] = "alarm=1;";
    local_device_callback(&g_cls, "subResource=src;event=motion;", data, static_cast<int>(strlen(data)));
    char merged[256];
    int n = bemerge(merged, sizeof merged, data, "event=%s;MainCmd=%d;subResource=%s;", "motion", 17, "src");
    ASSERT_GT(n, 0);
    ASSERT_TRUE(fake_net::WaitWrites([](const std::vector<Write>& w) {
        for (const Write& x : w)
            if (!x.lan) return true;
        return false;
    }));
    ASSERT_EQ(Wan().size(), 1u);
    std::string code{static_cast<char>(100), 0};
    EXPECT_EQ(Wan()[0].bytes, code + std::string(merged, static_cast<size_t>(n)) + std::string(1, '\0'));
}

// The dialler's side: the dialled peer's answer builds a root named after
// its pipe, answered with "SessionStart" (its NUL counted), once.
TEST_F(Rsc, DialledCreateBuildsNamedRoot) {
    ASSERT_EQ(ExecDial(337, "DIAL1", "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    Write request;
    ASSERT_TRUE(WaitFor(7, "VY_RES_REQ", &request));
    EXPECT_EQ(request.info.nVYID, 337u);
    EXPECT_EQ(Field(request.bytes, "sidN"), "DIAL1");
    EXPECT_EQ(Field(request.bytes, "AsCode"), "337");
    EXPECT_EQ(Field(request.bytes, "user"), "Lan user");

    std::string create = Bencode({{"MainCmd", "SessionCreate"}, {"sidN", "DIAL1"}, {"AsCode", "337"},
                                  {"ftN0", "net.0"}, {"FD0", "1025"}, {"ftN1", "sink.Show"}});
    FromLan(7, 100, create);
    Write start;
    ASSERT_TRUE(WaitFor(7, "SessionStart", &start));
    ASSERT_FALSE(start.bytes.empty());
    EXPECT_EQ(start.bytes.back(), '\0');
    EXPECT_EQ(start.bytes.size(), strlen(start.bytes.c_str()) + 1);
    EXPECT_EQ(Field(start.bytes, "ftN0"), "sink.Show");
    EXPECT_EQ(Field(start.bytes, "ftN1"), "net.1025");
    EXPECT_EQ(Field(start.bytes, "FD1"), "1025");
    EXPECT_TRUE(Active("DIAL1"));
    OnQueue([] {
        MTreeRoot* root = forest_ref_tree_by_sid("DIAL1");
        ASSERT_NE(root, nullptr);
        EXPECT_STREQ(root->node.name, "net.1025");
        EXPECT_EQ(root->key, 7u);
        __unref_tree(root);
    });

    // Once only: a repeated answer builds nothing more.
    FromLan(7, 100, Bencode({{"MainCmd", "SessionCreate"}, {"sidN", "DIAL1"}, {"ftN0", "net.0"}, {"FD0", "1026"},
                             {"ftN1", "sink.Show"}}));
    EXPECT_EQ(forest_count(), 1);

    // A peer's media reach the sink; its RUN_FAIL takes the session down.
    fake_net::InjectLan(7, 1025, 4, "frame", false);
    fake_net::Drain();
    ASSERT_TRUE(fakes::Wait([](fakes::State& s) { return !fakes::WrittenToLocked(s, "sink.Show").empty(); }));
    EXPECT_EQ(fakes::WrittenTo("sink.Show"), "frame");
    FromLan(9, 100, "MainCmd=RUN_FAIL;sidN=DIAL1;coz=x;");
    EXPECT_EQ(forest_count(), 1);
    FromLan(7, 100, "MainCmd=RUN_FAIL;sidN=DIAL1;coz=x;");
    EXPECT_EQ(Sessions(), 0);
}

TEST_F(Rsc, LocalDialAnswersThePeer) {
    ASSERT_EQ(ExecDial(337, "T1", "id=0;To=5;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    Write create;
    ASSERT_TRUE(WaitFor(5, "SessionCreate", &create));
    EXPECT_EQ(Field(create.bytes, "sidN"), "T1");
    EXPECT_GE(std::stoi(Field(create.bytes, "FD0")), 1024);
    EXPECT_EQ(Sessions(), 1);
    // Refused outright: a pipe first or last, an unknown class, no sid.
    EXPECT_EQ(ExecDial(337, "T2", "To=5;ftN0=net.0;ftN1=sink.Show;"), -1);
    EXPECT_EQ(ExecDial(337, "T2", "To=5;ftN0=src.Cam;ftN1=net.0;"), -1);
    EXPECT_EQ(ExecDial(337, "T2", "To=5;ftN0=nosuch.X;ftN1=net.0;ftN2=sink.Show;"), -1);
    EXPECT_EQ(ExecDial(337, nullptr, "To=5;ftN0=src.Cam;"), -1);
    ASSERT_EQ(RSCHangup(0, "T1"), 0);
    harness::Sync();
    EXPECT_EQ(Sessions(), 0);
    EXPECT_TRUE(WaitFor(5, "SessionDelete"));
}

// A per-peer node that cannot be made leaves nothing behind: the stop
// after it must not wait on an unindexed branch.
TEST_F(Rsc, FailedRequestLeavesNoBranch) {
    ASSERT_EQ(ExecDial(337, "T1", "id=0;To=0;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    harness::Sync();
    OnQueue([] { EXPECT_EQ(forest_ref_tree_by_sid("T1"), nullptr); });
    bool failed = false;
    for (const Write& w : fake_net::Writes())
        if (w.bytes.find("MainCmd=RUN_FAIL;sidN=T1;coz=Tree request fail;") != std::string::npos) failed = true;
    EXPECT_TRUE(failed);
    {
        std::lock_guard<std::mutex> lock(fakes::state().mutex);
        EXPECT_EQ(fakes::state().opens, fakes::state().closes);
    }
}

std::mutex g_caller_mutex;
std::vector<std::string> g_caller;  // what this node's code-337 handler heard, "peer text"
int AtCaller(u32 peer, u32 length, char* data) {
    std::lock_guard<std::mutex> lock(g_caller_mutex);
    g_caller.push_back(std::to_string(peer) + " " + std::string(data, strnlen(data, length)));
    return 0;
}
std::vector<std::string> Caller() {
    std::lock_guard<std::mutex> lock(g_caller_mutex);
    return g_caller;
}
void FailLanWrites(std::initializer_list<u16> peers) {
    std::lock_guard<std::mutex> lock(harness::g_fail_mutex);
    harness::g_failing = peers;
}

// An answer that cannot be sent ends its session at once, its sink closed,
// and whoever dialled hears "RUN_FAIL" at the code it dialled with: nothing
// waits for a start that never comes.
TEST_F(Rsc, UnsentAnswerEndsTheSessionAtOnce) {
    ASSERT_GT(SysRegistASLan(337, nullptr, AtCaller), 0);
    // Dialled here: the peer's "SessionCreate" is built, "SessionStart" cannot go.
    ASSERT_EQ(ExecDial(337, "DIAL1", "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    ASSERT_TRUE(WaitFor(7, "VY_RES_REQ"));
    FailLanWrites({7});
    FromLan(7, 100, Bencode({{"MainCmd", "SessionCreate"}, {"sidN", "DIAL1"}, {"AsCode", "337"},
                             {"ftN0", "net.0"}, {"FD0", "1025"}, {"ftN1", "sink.Show"}}));
    EXPECT_EQ(Sessions(), 0);
    EXPECT_EQ(Caller(), std::vector<std::string>{"0 MainCmd=RUN_FAIL;sidN=DIAL1;coz=Send fail;"});

    // Built here for peer 5 (as talk is): its "SessionCreate" cannot go.
    FailLanWrites({5});
    ASSERT_EQ(ExecDial(337, "T1", "id=0;To=5;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    harness::Sync();
    EXPECT_EQ(Sessions(), 0);
    ASSERT_EQ(Caller().size(), 2u);
    EXPECT_EQ(Caller()[1], "0 MainCmd=RUN_FAIL;sidN=T1;coz=Send fail;");
    FailLanWrites({});
    SysRegistASLan(337, AtCaller, nullptr);
}

TEST_F(Rsc, UnstartedSessionTimesOut) {
    rsc_set_access_policy(&kCamera);
    rsc_set_check_delays(100, 100);
    FromLan(7, 100, Request("S1"));
    Write fail;
    ASSERT_TRUE(WaitFor(7, "RUN_FAIL", &fail));
    EXPECT_EQ(fail.bytes, "MainCmd=RUN_FAIL;sidN=S1;coz=Time out;");
    harness::Sync();
    EXPECT_EQ(Sessions(), 0);
    FromLan(7, 100, "MainCmd=SessionStart;sidN=S1;ftN0=x;FD0=5;");  // only logged
    EXPECT_EQ(Sessions(), 0);
}

TEST_F(Rsc, NeighbourListByVersion) {
    rsc_set_access_policy(&kCamera);
    FromLan(79, 100, "MainCmd=LocalData;status=1;VERSION=79;");
    FromLan(80, 100, "MainCmd=LocalData;status=1;VERSION=80;");
    EXPECT_GE(neigh_index(79), 0);
    EXPECT_EQ(neigh_index(80), -1);
    FromLan(79, 100, Request("S1"));
    Write create;
    ASSERT_TRUE(WaitFor(79, "SessionCreate", &create));
    EXPECT_NE(create.bytes[0], 'd');  // compact form for an old peer
    FromLan(79, 100, "MainCmd=LocalData;status=3;");
    harness::Sync();
    EXPECT_EQ(neigh_index(79), -1);
    EXPECT_EQ(Sessions(), 0);
}

TEST_F(Rsc, PipeDataBounds) {
    // An in-band text from a LAN peer carries that peer's id, whatever it says.
    ASSERT_EQ(ExecDial(337, "DIAL1", "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    FromLan(7, 100, Bencode({{"MainCmd", "SessionCreate"}, {"sidN", "DIAL1"}, {"ftN0", "net.0"}, {"FD0", "1030"},
                             {"ftN1", "sink.Show"}}));
    ASSERT_TRUE(WaitFor(7, "SessionStart"));
    fake_net::InjectLan(7, 1030, 5, "VYID=99;event=x;", false);
    fake_net::Drain();
    harness::Sync();
    {
        std::lock_guard<std::mutex> lock(fakes::state().mutex);
        ASSERT_FALSE(fakes::state().events.empty());
        EXPECT_EQ(Field(fakes::state().events.back(), "VYID"), "7");
    }
    // Nor does its in-band event reach the server through the subscription.
    FromServer("MainCmd=15;event=motion;subResource=src;");
    fake_net::InjectLan(7, 1030, 5, "MainCmd=17;event=motion;subResource=src;", false);
    fake_net::Drain();
    harness::Sync();
    EXPECT_TRUE(Wan().empty());
}

// From the server: a WAN pipe root named as given; a one-element chain that
// names an existing root builds nothing and is answered as a failure.
TEST_F(Rsc, ServerSessionsOnWanPipes) {
    FromServer(Bencode({{"MainCmd", "SessionCreate"}, {"sidN", "S1"}, {"ftN0", "net.w"}, {"FD0", "4242"},
                        {"ftN1", "sink.Show"}}));
    ASSERT_TRUE(fake_net::WaitWrites([](const std::vector<Write>& w) {
        for (const Write& x : w)
            if (!x.lan && x.bytes.find("SessionStart") != std::string::npos) return true;
        return false;
    }));
    EXPECT_TRUE(Active("S1"));
    FromServer(Bencode({{"MainCmd", "SessionCreate"}, {"sidN", "S2"}, {"ftN0", "net.w"}, {"FD0", "4242"}}));
    ASSERT_TRUE(fake_net::WaitWrites([](const std::vector<Write>& w) {
        for (const Write& x : w)
            if (!x.lan && x.bytes.find("MainCmd=RUN_FAIL;sidN=S2;coz=Tree create fail;") != std::string::npos)
                return true;
        return false;
    }));
    FromLan(7, 100, "sidN=S1;MainCmd=SessionDelete;coz=;");  // a LAN peer cannot end a server session
    EXPECT_EQ(Sessions(), 1);
    FromServer("sidN=S1;MainCmd=SessionDelete;coz=;");
    EXPECT_EQ(Sessions(), 0);
}

std::atomic<u64> g_now{0};  // also read by the timed-task thread
u64 FakeNow() { return g_now.load(); }

// An answer is taken once, from the dialled peer, within 60 s, and only for
// one of the last 64 dials; a sid too long to be ended is never built.
TEST_F(Rsc, PendingDialsAndLongSids) {
    rsc_set_clock(FakeNow);
    auto create = [](const std::string& sid) {
        return Bencode({{"MainCmd", "SessionCreate"}, {"sidN", sid}, {"ftN0", "net.0"}, {"FD0", "1040"},
                        {"ftN1", "sink.Show"}});
    };
    ASSERT_EQ(ExecDial(337, "S1", "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    g_now += RSC_PENDING_MS;
    FromLan(7, 100, create("S1"));  // too late
    EXPECT_EQ(Sessions(), 0);
    for (int i = 0; i <= RSC_PENDING_DIALS; ++i) {
        std::string sid = i == 0 ? "S2" : "X" + std::to_string(i);
        ASSERT_EQ(ExecDial(337, sid.c_str(), "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    }
    FromLan(7, 100, create("S2"));  // the oldest of 65: dropped
    EXPECT_EQ(Sessions(), 0);
    ASSERT_EQ(ExecDial(337, "S3", "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    FromLan(7, 100, "MainCmd=RUN_FAIL;sidN=S3;coz=x;");  // the peer gave up
    FromLan(7, 100, create("S3"));
    EXPECT_EQ(Sessions(), 0);
    rsc_set_clock(nullptr);

    rsc_set_access_policy(&kCamera);
    std::string sid(63, 'L');
    FromLan(7, 100, Request(sid.c_str()));
    EXPECT_EQ(forest_count(), 0);
    EXPECT_EQ(ExecDial(337, sid.c_str(), "To=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), -1);
    for (const Write& w : fake_net::Writes()) EXPECT_EQ(w.bytes.find(sid), std::string::npos);
}

}  // namespace

namespace {

// A LAN peer's hang-up ends its session only once the peer's stream has
// taken in all it sent, and only that end counts as the peer's; a stream
// that does not settle in 10 s ends it all the same, as a cut.
TEST_F(Rsc, PeerHangupWaitsForItsStream) {
    rsc_set_access_policy(&kCamera);
    auto closes = [] {
        std::lock_guard<std::mutex> lock(fakes::state().mutex);
        return std::make_pair(fakes::state().closes, fakes::state().hangup_closes);
    };
    auto waitGone = [] {
        for (int i = 0; i < 2000 && Sessions() != 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return Sessions() == 0;
    };
    // The 10 s run on this clock: a stalled machine must not make the first
    // session's end a cut.
    rsc_set_clock(FakeNow);

    FromLan(7, 100, Request("S1"));
    ASSERT_TRUE(WaitFor(7, "SessionCreate"));
    fake_net::SetStreamSettled(0);
    FromLan(7, 100, "sidN=S1;MainCmd=SessionDelete;coz=;");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    harness::Sync();
    EXPECT_EQ(Sessions(), 1) << "ended while the stream still delivers";
    fake_net::SetStreamSettled(1);
    ASSERT_TRUE(waitGone());
    EXPECT_EQ(closes(), std::make_pair(1, 1)) << "the sink closed as the peer's end";

    fake_net::SetStreamSettled(0);
    FromLan(7, 100, Request("S2"));
    ASSERT_TRUE(Answered(2));
    FromLan(7, 100, "sidN=S2;MainCmd=SessionDelete;coz=;");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    harness::Sync();
    EXPECT_EQ(Sessions(), 1);
    g_now += 10000;
    ASSERT_TRUE(waitGone());
    EXPECT_EQ(closes(), std::make_pair(2, 1)) << "an unsettled stream ends the session as a cut";
    rsc_set_clock(nullptr);

    // No stream left to the peer: at once, as a cut.
    fake_net::SetStreamSettled(-1);
    FromLan(7, 100, Request("S3"));
    ASSERT_TRUE(Answered(3));
    FromLan(7, 100, "sidN=S3;MainCmd=SessionDelete;coz=;");
    EXPECT_EQ(Sessions(), 0);
    EXPECT_EQ(closes(), std::make_pair(3, 1));

    // The peer's stream keeps carrying its other sessions and never goes
    // quiet: the session's own pipe going quiet, with no gap open, settles it.
    rsc_set_clock(FakeNow);
    fake_net::SetStreamSettled(0);
    ASSERT_EQ(ExecDial(337, "S1", "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    FromLan(7, 100,
            Bencode({{"MainCmd", "SessionCreate"}, {"sidN", "S1"}, {"AsCode", "337"}, {"ftN0", "net.0"},
                     {"FD0", "1025"}, {"ftN1", "sink.Show"}}));
    ASSERT_EQ(Sessions(), 1);
    char media[] = "frame";
    auto still = [&](const char* why) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        harness::Sync();
        EXPECT_EQ(Sessions(), 1) << why;
    };
    FromLan(7, 100, "sidN=S1;MainCmd=SessionDelete;coz=;");
    for (int i = 0; i < 3; ++i) {
        rsc_lan_data_incoming(7, 1025, 4, media, sizeof media);
        g_now += 1000;
        still("its own data still arrives");
    }
    rsc_lan_data_incoming(7, 1026, 4, media, sizeof media);  // another session's
    g_now += 400;
    still("its pipe quiet for 1.4 s only");
    fake_net::SetStreamGap(true);
    g_now += 1000;
    still("a gap awaits its resend");
    fake_net::SetStreamGap(false);
    ASSERT_TRUE(waitGone());
    EXPECT_EQ(closes(), std::make_pair(4, 2)) << "a settled pipe ends the session as the peer's end";
    rsc_set_clock(nullptr);
    fake_net::SetStreamSettled(1);
}

// Holds the timed-task thread until let go: no poll runs meanwhile.
class TimedTasksHeld {
public:
    TimedTasksHeld() {
        tq_post_system_v(0, Hold, this, static_cast<const char*>(nullptr));
        m_started.get_future().wait();
    }
    ~TimedTasksHeld() { Release(); }
    void Release() {
        if (m_released) return;
        m_released = true;
        m_release.set_value();
    }

private:
    // The future is taken first: once started is set, the holder may let
    // go and be gone.
    static void Hold(int, void* self, unsigned, char**) {
        auto* held = static_cast<TimedTasksHeld*>(self);
        std::future<void> release = held->m_release.get_future();
        held->m_started.set_value();
        release.wait();
    }
    std::promise<void> m_started, m_release;
    bool m_released = false;
};

// Hang-ups that name no live session of their sender cost nothing, and a
// session whose hang-up already settles is waited for once: the flood asks
// the stream once, for the one real hang-up, which still settles.
TEST_F(Rsc, HangupFloodsCostNothing) {
    rsc_set_access_policy(&kCamera);
    rsc_set_clock(FakeNow);
    fake_net::SetStreamSettled(0);
    FromLan(7, 100, Request("S1"));
    ASSERT_TRUE(WaitFor(7, "SessionCreate"));
    const int before = fake_net::StreamQueries();
    {
        TimedTasksHeld held;
        for (int i = 0; i < 1000; ++i) {
            const std::string sid = i % 4 == 0 ? "S1" : "X" + std::to_string(i);
            fake_net::InjectLan(i % 4 == 1 ? 8 : 7, 100, VYTP_OCMD, "sidN=" + sid + ";MainCmd=SessionDelete;coz=;",
                                false);
            fake_net::InjectLan(8, 100, VYTP_OCMD, "sidN=S1;MainCmd=SessionDelete;coz=;", false);  // not its peer
        }
        fake_net::Drain();
        harness::Sync();
        EXPECT_EQ(fake_net::StreamQueries() - before, 1) << "only S1's first hang-up from its peer asks";
        EXPECT_EQ(Sessions(), 1);
    }
    fake_net::SetStreamSettled(1);
    for (int i = 0; i < 2000 && Sessions() != 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(Sessions(), 0);
    std::lock_guard<std::mutex> lock(fakes::state().mutex);
    EXPECT_EQ(fakes::state().hangup_closes, 1) << "the real hang-up ends as the peer's end";
    rsc_set_clock(nullptr);
}

// The peer's link goes (or it signs off) while its hang-up settles: the
// session ends by what had arrived, not by which job came first: as the
// peer's end with no gap open, as a cut with one.
TEST_F(Rsc, PeerGoneWhileItsHangupSettles) {
    rsc_set_access_policy(&kCamera);
    rsc_set_clock(FakeNow);
    fake_net::SetStreamSettled(0);
    struct Case {
        const char* sid;
        bool gap;
        const char* gone;
        int hangupCloses;
    };
    const Case cases[] = {{"S1", false, "MainCmd=LocalData;status=10;", 1},
                          {"S2", true, "MainCmd=LocalData;status=10;", 1},
                          {"S3", false, "MainCmd=Sigoff;sidN=x;", 2}};
    int made = 0;
    for (const Case& c : cases) {
        FromLan(7, 100, Request(c.sid));
        ++made;
        ASSERT_TRUE(Answered(made));
        FromLan(7, 100, std::string("sidN=") + c.sid + ";MainCmd=SessionDelete;coz=;");
        EXPECT_EQ(Sessions(), 1) << c.sid << ": the stream has not settled";
        fake_net::SetStreamGap(c.gap);
        FromLan(7, 100, c.gone);
        EXPECT_EQ(Sessions(), 0) << c.sid;
        std::lock_guard<std::mutex> lock(fakes::state().mutex);
        EXPECT_EQ(fakes::state().closes, made) << c.sid;
        EXPECT_EQ(fakes::state().hangup_closes, c.hangupCloses) << c.sid;
    }
    fake_net::SetStreamGap(false);
    fake_net::SetStreamSettled(1);
    rsc_set_clock(nullptr);
}

// Holds the command-queue thread in a job until let go: jobs queued
// meanwhile wait behind it, in order.
class CommandQueueHeld {
public:
    CommandQueueHeld() {
        CommandQueueHeld* self = this;
        EXPECT_NE(cmdq_push("test", Hold, nullptr, &self, sizeof self), nullptr);
        m_started.get_future().wait();
    }
    ~CommandQueueHeld() { m_release.set_value(); }

private:
    static void Hold(void*, char* data, u32) {
        CommandQueueHeld* held;
        memcpy(&held, data, sizeof held);
        std::future<void> release = held->m_release.get_future();  // as above
        held->m_started.set_value();
        release.wait();
    }
    std::promise<void> m_started, m_release;
};

int PeersEnds() {
    std::lock_guard<std::mutex> lock(fakes::state().mutex);
    return fakes::state().hangup_closes;
}

// Peer 7's session sid, the n-th this node answered, hung up by the peer
// while its stream has not settled.
void HangupSettling(const char* sid, int n) {
    fake_net::SetStreamSettled(0);
    FromLan(7, 100, Request(sid));
    ASSERT_TRUE(Answered(n));
    FromLan(7, 100, std::string("sidN=") + sid + ";MainCmd=SessionDelete;coz=;");
    ASSERT_EQ(Sessions(), 1) << sid << ": the stream has not settled";
}

// Returns once a poll has asked the stream after the call and has ended.
void PollRan(const char* sid) {
    const int asked = fake_net::StreamQueries();
    for (int i = 0; i < 6000 && fake_net::StreamQueries() == asked; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GT(fake_net::StreamQueries(), asked) << sid << ": the poll ran";
    timed_tasks::Flush();
}

// The poll finds the stream settled while the peer's lost link already
// waits on the busy command queue: the session still ends by what arrived,
// as the peer's end, whichever job runs first; with a gap open, as a cut.
TEST_F(Rsc, PeerGoneBehindTheSettlingPoll) {
    rsc_set_access_policy(&kCamera);
    rsc_set_clock(FakeNow);
    struct Case {
        const char* sid;
        bool gap;
        int peersEnds;
    };
    const Case cases[] = {{"S1", false, 1}, {"S2", true, 0}};
    int made = 0;
    for (const Case& c : cases) {
        const int peersEnds = PeersEnds();
        ASSERT_NO_FATAL_FAILURE(HangupSettling(c.sid, ++made));
        {
            CommandQueueHeld busy;
            fake_net::InjectLan(7, 100, VYTP_OCMD, "MainCmd=LocalData;status=10;", false);
            fake_net::Drain();  // the peer's clean-up waits behind the held job
            fake_net::SetStreamGap(c.gap);
            if (!c.gap) fake_net::SetStreamSettled(1);
            ASSERT_NO_FATAL_FAILURE(PollRan(c.sid));
        }
        harness::Sync();
        EXPECT_EQ(Sessions(), 0) << c.sid;
        EXPECT_EQ(PeersEnds() - peersEnds, c.peersEnds) << c.sid;
    }
    fake_net::SetStreamGap(false);
    fake_net::SetStreamSettled(1);
    rsc_set_clock(nullptr);
}

// The poll finds the peer's stream settled while the command queue holds
// all the control jobs it takes: the verdict is not lost, but carried out
// once the queue has room, and the session ends as the peer's end, as it
// does with room.
TEST_F(Rsc, SettledVerdictWaitsForRoomOnTheQueue) {
    rsc_set_access_policy(&kCamera);
    rsc_set_clock(FakeNow);
    struct Limits {
        ~Limits() { cmdq_set_limits(0, 0, 0); }
    } restore;
    struct Case {
        const char* sid;
        bool full;
    };
    const Case cases[] = {{"S1", true}, {"S2", false}};
    int made = 0;
    for (const Case& c : cases) {
        const int peersEnds = PeersEnds();
        ASSERT_NO_FATAL_FAILURE(HangupSettling(c.sid, ++made));
        const u64 refused = cmdq_get_stats().refused;
        {
            CommandQueueHeld busy;
            if (c.full) {
                cmdq_set_limits(0, 0, 1);
                ASSERT_NE(cmdq_push("filler", [](void*, char*, u32) {}, nullptr, nullptr, 0), nullptr);
            }
            fake_net::SetStreamSettled(1);
            ASSERT_NO_FATAL_FAILURE(PollRan(c.sid));
            EXPECT_EQ(cmdq_get_stats().refused > refused, c.full) << c.sid << ": the verdict found no room";
        }
        // Still one control job at a time: no job of the test's own meanwhile.
        for (int i = 0; i < 2000 && PeersEnds() == peersEnds; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        cmdq_set_limits(0, 0, 0);
        EXPECT_EQ(PeersEnds() - peersEnds, 1) << c.sid << ": the peer's end";
        EXPECT_EQ(Sessions(), 0) << c.sid;
    }
    fake_net::SetStreamSettled(1);
    rsc_set_clock(nullptr);
}

}  // namespace

namespace {

// A call hung up after its dial left and before the camera's answer ends
// there: the answer builds nothing and the camera is told to stop, also when
// the answer was already on its way to be built. (Sids of their own: a
// hung-up sid is refused for a minute.)
TEST_F(Rsc, HangupBeforeTheAnswer) {
    auto create = [](const char* sid) {
        return Bencode({{"MainCmd", "SessionCreate"}, {"sidN", sid}, {"AsCode", "337"}, {"ftN0", "net.0"},
                        {"FD0", "1025"}, {"ftN1", "sink.Show"}});
    };
    auto told = [](const char* sid) {
        return fake_net::WaitWrites([sid](const std::vector<Write>& writes) {
            for (const Write& w : writes)
                if (w.lan && w.destination == 7 && Field(w.bytes, "MainCmd") == "SessionDelete" &&
                    Field(w.bytes, "sidN") == sid)
                    return true;
            return false;
        });
    };
    EXPECT_EQ(RSCHangup(AS_RSC, ""), -1) << "an empty sid names no call";
    ASSERT_EQ(ExecDial(337, "H1", "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    ASSERT_EQ(RSCHangup(AS_RSC, "H1"), 0);
    FromLan(7, 100, create("H1"));
    EXPECT_EQ(Sessions(), 0);
    EXPECT_TRUE(told("H1"));

    ASSERT_EQ(ExecDial(337, "H2", "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    {
        CommandQueueHeld busy;
        fake_net::InjectLan(7, 100, VYTP_OCMD, create("H2"), false);
        fake_net::Drain();  // admitted, waiting to be built
        ASSERT_EQ(RSCHangup(AS_RSC, "H2"), 0);
    }
    harness::Sync();
    EXPECT_EQ(Sessions(), 0);
    EXPECT_TRUE(told("H2"));
    std::lock_guard<std::mutex> lock(fakes::state().mutex);
    EXPECT_EQ(fakes::state().opens, fakes::state().closes);
}

// Whether this node sent `word` for sid: to LAN peer `peer`, or to the
// server when peer is 0.
bool SentFor(u16 peer, const char* word, const std::string& sid) {
    for (const Write& w : fake_net::Writes()) {
        if (w.lan != (peer != 0) || (peer != 0 && w.destination != peer)) continue;
        const std::string compact = "sidN=" + sid + ";";
        const std::string bencoded = "4:sidN" + std::to_string(sid.size()) + ":" + sid;
        if (w.bytes.find(word) != std::string::npos &&
            (w.bytes.find(compact) != std::string::npos || w.bytes.find(bencoded) != std::string::npos))
            return true;
    }
    return false;
}

// An answer let in only because its call was hung up here is refused,
// whatever the list of hung-up calls holds once its job runs: its note
// pushed out by later hang-ups, or run out while the queue was busy. An
// answer from the server for a call hung up here ends as a hang-up would
// end it.
TEST_F(Rsc, AnswerToAHungUpCallIsRefusedWhateverComesMeanwhile) {
    rsc_set_clock(FakeNow);
    auto create = [](const char* sid) {
        return Bencode({{"MainCmd", "SessionCreate"}, {"sidN", sid}, {"AsCode", "337"}, {"ftN0", "net.0"},
                        {"FD0", "1025"}, {"ftN1", "sink.Show"}});
    };
    auto settle = [] {
        harness::Sync();
        EXPECT_EQ(forest_count(), 0);
        std::lock_guard<std::mutex> lock(fakes::state().mutex);
        EXPECT_EQ(fakes::state().opens, 0) << "nothing was built";
    };

    // Hung up, then 64 other hang-ups while the answer waits on the held queue.
    ASSERT_EQ(ExecDial(337, "N1", "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    ASSERT_EQ(RSCHangup(AS_RSC, "N1"), 0);
    ASSERT_EQ(RSCHangup(AS_RSC, "N1"), 0) << "closed again: still one note";
    {
        CommandQueueHeld busy;
        fake_net::InjectLan(7, 100, VYTP_OCMD, create("N1"), false);
        fake_net::Drain();
        for (int i = 0; i < RSC_PENDING_DIALS; ++i)
            ASSERT_EQ(RSCHangup(AS_RSC, ("NX" + std::to_string(i)).c_str()), 0);
    }
    settle();
    EXPECT_FALSE(SentFor(7, "SessionStart", "N1"));
    EXPECT_TRUE(SentFor(7, "SessionDelete", "N1")) << "the camera is told";

    // A peer never dialled answers a noted sid 1 ms before the note's end;
    // the queue is held past it.
    ASSERT_EQ(RSCHangup(AS_RSC, "N2"), 0);
    g_now += RSC_PENDING_MS - 1;
    {
        CommandQueueHeld busy;
        fake_net::InjectLan(9, 100, VYTP_OCMD, create("N2"), false);
        fake_net::Drain();
        g_now += 2;
    }
    settle();
    EXPECT_FALSE(SentFor(9, "SessionStart", "N2"));

    // Repeated closes of one call keep one place: as many closes of N3 as
    // notes are kept leave N4's, so its camera is still told.
    ASSERT_EQ(ExecDial(337, "N4", "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
    ASSERT_EQ(RSCHangup(AS_RSC, "N4"), 0);
    for (int i = 0; i < RSC_PENDING_DIALS; ++i) ASSERT_EQ(RSCHangup(AS_RSC, "N3"), 0);
    FromLan(7, 100, create("N4"));
    settle();
    EXPECT_FALSE(SentFor(7, "SessionStart", "N4"));
    EXPECT_TRUE(SentFor(7, "SessionDelete", "N4"));

    // From the server: hung up before its answer, and hung up while the
    // answer waits on the held queue.
    ASSERT_EQ(RSCHangup(AS_RSC, "W1"), 0);
    FromServer(create("W1"));
    settle();
    EXPECT_FALSE(SentFor(0, "SessionStart", "W1"));
    EXPECT_TRUE(SentFor(0, "SessionDelete", "W1")) << "the server is told";
    {
        CommandQueueHeld busy;
        fake_net::InjectWan(0, VYTP_OCMD, fake_net::ServerPayload(AS_RSC, create("W2")), false);
        fake_net::Drain();
        ASSERT_EQ(RSCHangup(AS_RSC, "W2"), 0);
    }
    settle();
    EXPECT_FALSE(SentFor(0, "SessionStart", "W2"));
    EXPECT_TRUE(SentFor(0, "SessionDelete", "W2"));
    rsc_set_clock(nullptr);
}

// A stream session of the peer replaced with data missing is the loss of
// the sessions alive then (from their dial on, when this node dialled), not
// of those that started after it: their hang-ups settle by the stream alone.
TEST_F(Rsc, StreamLossCountsForSessionsAliveThen) {
    rsc_set_access_policy(&kCamera);
    int created = 0;
    auto dialled = [&](const char* sid, bool answered) {
        ASSERT_EQ(ExecDial(337, sid, "id=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
        if (answered)
            FromLan(7, 100,
                    Bencode({{"MainCmd", "SessionCreate"}, {"sidN", sid}, {"AsCode", "337"}, {"ftN0", "net.0"},
                             {"FD0", "1025"}, {"ftN1", "sink.Show"}}));
    };
    auto requested = [&](const char* sid) {
        FromLan(7, 100, Request(sid));
        ++created;
        ASSERT_TRUE(Answered(created));
    };
    requested("DIAL2");
    dialled("S1", true);
    dialled("S3", false);
    fake_net::StreamLoss();
    FromLan(7, 100,
            Bencode({{"MainCmd", "SessionCreate"}, {"sidN", "S3"}, {"AsCode", "337"}, {"ftN0", "net.0"},
                     {"FD0", "1025"}, {"ftN1", "sink.Show"}}));
    dialled("S2", true);
    requested("DIAL1");
    ASSERT_EQ(Sessions(), 5);

    struct Case {
        const char* sid;
        bool peersEnd;
    };
    const Case cases[] = {
        {"DIAL2", false}, {"S1", false}, {"S3", false}, {"S2", true}, {"DIAL1", true},
    };
    auto peersEnds = [] {
        std::lock_guard<std::mutex> lock(fakes::state().mutex);
        return fakes::state().hangup_closes;
    };
    int left = 5;
    for (const Case& c : cases) {
        const int before = peersEnds();
        FromLan(7, 100, std::string("sidN=") + c.sid + ";MainCmd=SessionDelete;coz=;");
        --left;
        for (int i = 0; i < 2000 && Sessions() != left; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(Sessions(), left) << c.sid;
        EXPECT_EQ(peersEnds() - before, c.peersEnd ? 1 : 0) << c.sid;
    }
}

}  // namespace
