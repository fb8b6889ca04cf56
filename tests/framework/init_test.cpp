/*
 * Runs the framework end to end against the fake network. A global environment installs the fake,
 * the session hooks and a report recorder once per process, and every test shares that single
 * running framework. Tests log in or turn the LAN on, inject link reports and server answers
 * through the fake, then check the bytes written and the reports recorded. Since state carries
 * over, tests clear writes and take leftover reports before checking, and g_logins follows the
 * login sequence number across tests. Settle is the usual way to let injected reports and the
 * tasks they queue finish before anything is inspected.
 */
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <functional>
#include <mutex>
#include <thread>
#include <regex>
#include <string>
#include <vector>

#include "Utils/VYLog.h"
#include "Utils/cpacket.h"
#include "framework/asc.h"
#include "framework/fake_net.h"
#include "framework/init.h"
#include "framework/rsevents.h"
#include "framework/sys_reports.h"

namespace {

using fake_net::Write;
using sys_reports::Report;

// Collects every lan_data hook call as who:channel:type:bytes.
std::vector<std::string> g_lan_data;
// Only peer 60 counts as low-version; the LAN envelope test relies on that to see the compact
// form.
int LowVersion(u32 peer) { return peer == 60; }
void LanData(u16 who, u16 channel, u16 type, char* data, u16 length) {
    g_lan_data.push_back(std::to_string(who) + ":" + std::to_string(channel) + ":" + std::to_string(type) + ":" +
                         std::string(data, length));
}

// One framework per process: started before the first test, stopped after the last.
class Framework : public ::testing::Environment {
public:
    // The fake is installed and the hooks are set before SysInit; a failed SysInit stops the whole
    // run, since the assertion is in the environment.
    void SetUp() override {
        fake_net::Install();
        fw_session hooks{};
        hooks.is_low_version = LowVersion;
        hooks.lan_data = LanData;
        fw_set_session(&hooks);
        ASSERT_EQ(SysInit(sys_reports::Record), 0);
    }
    // Stops the framework that the last test left running; the Stop test restarts it for this
    // reason.
    void TearDown() override {
        SysExit();
        fw_set_session(nullptr);
    }
};
// Registered during static initialisation, before main, so gtest runs it around every test; gtest
// takes ownership of the object.
const ::testing::Environment* const g_framework = ::testing::AddGlobalTestEnvironment(new Framework);

int g_logins = 0;  // SysLogin calls that built a request: the current SEQ

// Two bytes low byte first, matching the framework's code prefix: 100 gives 0x64, 0x00.
std::string U16(u16 code) { return std::string{static_cast<char>(code & 0xff), static_cast<char>(code >> 8)}; }

// Logs in with the fake, brings the link up and returns the request sent.
std::string LoginAndLinkUp(const char* user, const char* password, const char* extra) {
    // Cleared so that the first write afterwards is the login request.
    fake_net::ClearWrites();
    EXPECT_EQ(SysLogin(user, password, extra, "127.0.0.1", 5000, nullptr), 1);
    ++g_logins;
    // The request goes out only after the WAN reports success, so the write is awaited instead of
    // checked at once.
    fake_net::InjectWan(0, VYNETS_SUCCESS, "", true);
    EXPECT_TRUE(fake_net::WaitWrites([](const std::vector<Write>& w) { return !w.empty(); }));
    Write sent = fake_net::Writes().front();
    EXPECT_FALSE(sent.lan);
    EXPECT_EQ(sent.info.nVYID, 0u);
    EXPECT_EQ(sent.info.nPacketType, 3);
    EXPECT_EQ(sent.info.nLevel, 0);
    EXPECT_EQ(sent.info.nBoatType, 0);
    EXPECT_TRUE(sys_reports::WaitCode(6));
    EXPECT_EQ(sent.bytes.substr(0, 2), U16(333));
    // Strips the two-byte code, leaving the bencoded request.
    return sent.bytes.substr(2);
}

// Computes the expected password digest independently of the framework, through the md5sum tool;
// returns an empty string if the pipe cannot be opened or read.
std::string Md5Int64ByMd5sum(const char* text) {
    std::string command = std::string("printf '%s' '") + text + "' | md5sum";
    FILE* pipe = popen(command.c_str(), "r");
    char hex[64] = {0};
    if (!pipe || !fgets(hex, sizeof hex, pipe)) return "";
    pclose(pipe);
    // Keeps the first 16 hex digits, the first 8 bytes of the digest, read as one 64-bit number
    // and printed in decimal.
    hex[16] = '\0';
    return std::to_string(strtoull(hex, nullptr, 16));
}

// Drains the fake's report thread first, then the framework's tasks that those reports queued.
void Settle() {
    fake_net::Drain();
    sys_reports::FlushTasks();
}

// Pins the exact bencoded login request, including the SEQ length prefix and the decimal digest.
TEST(Login, RequestBytesDigestAndLinkReport) {
    sys_reports::Take();
    std::string request = LoginAndLinkUp("123456$bob", "pw", "");
    const std::string digest = Md5Int64ByMd5sum("pw");
    ASSERT_EQ(digest, "10368624535118814217");
    // SEQ is length-prefixed: with g_logins 1 it reads 3:SEQ1:1, and with 10 it reads 3:SEQ2:10.
    EXPECT_EQ(request, "d8:userType0:6:verNum0:2:id10:123456$bob3:SEQ" + std::to_string(std::to_string(g_logins).size()) +
                           ":" + std::to_string(g_logins) + "3:Psw20:" + digest + "e");
    std::vector<Report> reports = sys_reports::Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, 6);
    EXPECT_FALSE(reports[0].has_text);
    EXPECT_EQ(reports[0].length, 0);

    // An empty password leaves Psw out entirely.
    request = LoginAndLinkUp("123456$bob", "", nullptr);
    EXPECT_EQ(request.find("Psw"), std::string::npos);
    // Keys from the extra string come before the framework's own keys.
    request = LoginAndLinkUp("u", "pw", "vertype=2;email=a@b.c;");
    EXPECT_EQ(request.compare(0, 27, "d7:vertype1:25:email5:a@b.c"), 0) << request;
    EXPECT_NE(request.find("8:userType0:6:verNum0:2:id1:u3:SEQ"), std::string::npos) << request;
    EXPECT_EQ(request.find(":pw"), std::string::npos) << "never the password itself";

    SysVer("1.2", "PC");
    request = LoginAndLinkUp("u", "", "userType=x;");
    EXPECT_EQ(request.compare(0, 27, "d8:userType2:PC6:verNum3:1."), 0) << "a caller's key keeps its place";
    SysVer(nullptr, nullptr);
}

TEST(Login, HostChecksAndProtocolOption) {
    // An empty or null host gives -3; a 256-character host and port 65535 give -2.
    EXPECT_EQ(SysLogin("u", "p", "", "", 5000, nullptr), -3);
    EXPECT_EQ(SysLogin("u", "p", "", nullptr, 5000, nullptr), -3);
    EXPECT_EQ(SysLogin("u", "p", "", std::string(256, 'h').c_str(), 5000, nullptr), -2);
    EXPECT_EQ(SysLogin("u", "p", "", "127.0.0.1", 65535, nullptr), -2);
    // Only calls that return 1 build a request, so only they advance g_logins.
    EXPECT_EQ(SysLogin("u", "p", "", "127.0.0.2", 81, "Protocol=TCP;"), 1);
    ++g_logins;
    _VYHOSTInfo host = fake_net::LastHost();
    EXPECT_STREQ(host.host, "127.0.0.2");
    EXPECT_EQ(host.port, 81);
    EXPECT_EQ(host.protocol, VYNetProto::TCPDirect);
    // The protocol option is read from either the key=value form or the bencoded form.
    EXPECT_EQ(SysLogin("u", "p", "", "127.0.0.3", 82, "d8:Protocol3:UDPe"), 1);
    ++g_logins;
    EXPECT_EQ(fake_net::LastHost().protocol, VYNetProto::WANUDP);
    // Leftover reports are taken so they cannot reach the next test.
    Settle();
    sys_reports::Take();
}

int g_wan337 = 0;
int Wan337(u32, char*) { return ++g_wan337, 0; }
std::vector<std::string> g_999;
int Wan999(u32 length, char* data) {
    g_999.emplace_back(data, length);
    return 0;
}

const char* ClassInfo() { return "Type=VYPCPresent;"; }
const char* ClassNames() { return "VYPCPresent.VYPCPresent"; }
int NoCallback(dev_event_cb) { return 0; }

// Builds a bencoded answer with SEQ and, if asked, ValueN0 holding one encoded service entry that
// maps the name to code 4001; DictEncode's returned length is used, so the text need not end in a
// NUL.
std::string Answer334(int seq, bool name) {
    Dict* entry = DictCreate("AsType=337;AsCode=4001;AsName=RAZUVUdurod;", 42);
    char value[128];
    int n = DictEncode(value, sizeof value, entry);
    DictDestroy(entry);
    Dict* answer = DictCreate(nullptr, 0);
    DictSetInt(answer, "SEQ", seq);
    if (name) DictSetStr(answer, "ValueN0", std::string(value, n).c_str());
    char text[512];
    n = DictEncode(text, sizeof text, answer);
    DictDestroy(answer);
    return std::string(text, n);
}

TEST(Login, AnswersFillTheServiceTableAndReport) {
    SysRegistAS(337, Wan337);
    LoginAndLinkUp("123456$bob", "pw", "");
    Settle();
    sys_reports::Take();
    fake_net::ClearWrites();
    EXPECT_EQ(NetSend("RAZUVUdurod", "x=1;", 4), -1) << "not available before the answer";

    // Static storage keeps the registered classes alive after the test returns.
    static DevClass classes[4];
    for (DevClass& c : classes) {
        c = DevClass{};
        c.SetIRQEventCallback = NoCallback;
        c.GetObjectInfo = ClassInfo;
        c.Retrieve = ClassNames;
        SysRegisterDev(&c);
    }
    // Stale answer first: fills the table, announces, reports nothing.
    fake_net::InjectWan(0, 3, fake_net::ServerPayload(334, Answer334(g_logins - 1, true)), false);
    Settle();
    EXPECT_TRUE(sys_reports::Take().empty());
    // Four classes give two announcements each, all under code 100.
    EXPECT_EQ(fake_net::Writes().size(), 8u) << "four class and four resource announcements";
    for (const Write& w : fake_net::Writes()) EXPECT_EQ(w.bytes.substr(0, 2), U16(100));
    EXPECT_EQ(fake_net::Writes()[1].bytes.substr(2),
              "MainCmd=17;event=eventResOnline;subResource=VYPCPresent;resouce=VYPCPresent.VYPCPresent;");

    fake_net::ClearWrites();
    EXPECT_EQ(NetSend("RAZUVUdurod", "x=1;", 4), 0);
    ASSERT_EQ(fake_net::Writes().size(), 1u);
    // 4001 is 0x0FA1, so the code prefix is the bytes 0xA1, 0x0F.
    EXPECT_EQ(fake_net::Writes()[0].bytes, std::string("\xA1\x0F") + "x=1;");

    // The current SEQ without a service entry yields report code 0 carrying the whole answer text.
    const std::string current = Answer334(g_logins, false);
    fake_net::InjectWan(0, 3, fake_net::ServerPayload(334, current), false);
    ASSERT_TRUE(sys_reports::WaitCode(0));
    std::vector<Report> reports = sys_reports::Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, current);
    EXPECT_EQ(reports[0].length, static_cast<int>(current.size()));

    // Refusals, the account service and a cut payload.
    SysRegistAS(999, Wan999);
    // errorcod=3 adds no report: the first of the three reports comes from errorcod=8.
    for (const char* text : {"errorcod=3;", "errorcod=8;"})
        fake_net::InjectWan(0, 3, fake_net::ServerPayload(335, text), false);
    for (const char* text : {"MainCmd=25;Flag=1;", "MainCmd=25;Flag=0;", "MainCmd=27;"})
        fake_net::InjectWan(0, 3, fake_net::ServerPayload(999, text), false);
    // A single byte, too short to hold a two-byte code.
    fake_net::InjectWan(0, 3, std::string(1, '\x4E'), false);
    Settle();
    reports = sys_reports::Take();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].code, 8);
    EXPECT_EQ(reports[0].text, "errorcod=8;");
    EXPECT_EQ(reports[0].length, 11);
    EXPECT_EQ(reports[1].code, 4);
    EXPECT_EQ(reports[2].code, 5);
    EXPECT_EQ(g_999.size(), 3u) << "account answers also reach the dispatcher";
    // Unregistered so later tests' account messages do not reach Wan999.
    SysRegistAS(999, nullptr);
}

TEST(Login, LinkFailureAndLossReports) {
    LoginAndLinkUp("u", "pw", "");
    Settle();
    sys_reports::Take();
    // A lost link yields report 3 without text and WAN state 7; a failed connect yields report 3
    // with the request and state 6.
    fake_net::InjectWan(0, VYNETS_DISCONNECT, "", true);
    ASSERT_TRUE(sys_reports::WaitCode(3));
    std::vector<Report> reports = sys_reports::Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].has_text) << "a lost link reports without text";
    EXPECT_EQ(sys_wan_state(), 7);

    fake_net::InjectWan(0, VYNETS_FAIL, "", true);
    ASSERT_TRUE(sys_reports::WaitCode(3));
    reports = sys_reports::Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].text.find("2:id1:u"), std::string::npos) << "a failed connect carries the request";
    EXPECT_EQ(sys_wan_state(), 6);
    // Any other report type becomes the WAN state as it is.
    fake_net::InjectWan(0, 12, "", true);
    Settle();
    EXPECT_EQ(sys_wan_state(), 12);
}

TEST(Login, LogoutSignsOffAndStopsTheWan) {
    LoginAndLinkUp("u", "pw", "");
    Settle();
    sys_reports::Take();
    fake_net::ClearWrites();
    int uninit = fake_net::UnInitWanCalls();
    // Logout writes exactly one sign-off message, stops the WAN once and leaves state -1.
    SysLogout();
    std::vector<Write> writes = fake_net::Writes();
    ASSERT_EQ(writes.size(), 1u) << "no code-999 message with the local account name";
    EXPECT_EQ(writes[0].bytes, U16(100) + "MainCmd=Sigoff;");
    EXPECT_EQ(fake_net::UnInitWanCalls(), uninit + 1);
    EXPECT_EQ(sys_wan_state(), -1);
    SysLogout();  // WAN stopped: sends nothing
    EXPECT_EQ(fake_net::Writes().size(), 1u);
    // After logout, WAN sends fail and the WAN's reports are dropped.
    EXPECT_EQ(sendasc(0, 337, "0123456789", 10, SYS_FLAGS_CONTROL), -1);
    fake_net::InjectWan(0, 3, fake_net::ServerPayload(335, "errorcod=8;"), false);
    Settle();
    EXPECT_TRUE(sys_reports::Take().empty()) << "a stopped WAN's reports are dropped";
}

TEST(Login, PasswordChangeSendsDigestsOnly) {
    LoginAndLinkUp("u", "pw", "");
    fake_net::ClearWrites();
    EXPECT_EQ(DoSysUpdatePasswd("123456$bob", "pw", "new"), 0);
    ASSERT_EQ(fake_net::Writes().size(), 1u);
    // The length prefix is taken from the digest string, since a decimal digest's length varies.
    EXPECT_EQ(fake_net::Writes()[0].bytes, U16(999) + "d7:MainCmd2:252:id10:123456$bob3:Psw" +
                                               std::to_string(Md5Int64ByMd5sum("new").size()) + ":" +
                                               Md5Int64ByMd5sum("new") + "6:OldPsw20:10368624535118814217e");
    Settle();
    sys_reports::Take();
}

TEST(Sending, WanBoundsAndCodes) {
    LoginAndLinkUp("u", "pw", "");
    fake_net::ClearWrites();
    // 65524 text bytes plus the two-byte code make 65526, the largest write accepted; one more
    // byte is refused.
    std::string text(65524, 'x');
    EXPECT_EQ(sendasc(0, 337, text.data(), static_cast<u32>(text.size()), SYS_FLAGS_CONTROL), 0) << "65526 with its code";
    text += 'x';
    EXPECT_EQ(sendasc(0, 337, text.data(), static_cast<u32>(text.size()), SYS_FLAGS_CONTROL), -1);
    EXPECT_EQ(sendasc(0, 0, "abc", 3, SYS_FLAGS_CONTROL), -1) << "no service code below 1";
    EXPECT_EQ(sendasc(0, 337, nullptr, 3, SYS_FLAGS_CONTROL), -1);
    EXPECT_EQ(sendasc(0, 337, "abc", 0, SYS_FLAGS_CONTROL), -1);
    // Flags 0x040203 become packet type 4, boat type 2 and level 3, as the checks below show, and
    // code 70001 is kept whole in nVYID.
    EXPECT_EQ(sendasc(0, 70001, "media", 5, 0x040203), 0);
    std::vector<Write> writes = fake_net::Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].bytes.size(), 65526u);
    EXPECT_EQ(writes[1].info.nVYID, 70001u);
    EXPECT_EQ(writes[1].info.nPacketType, 4);
    EXPECT_EQ(writes[1].info.nBoatType, 2);
    EXPECT_EQ(writes[1].info.nLevel, 3);
    EXPECT_EQ(writes[1].bytes, "media") << "pipe data goes unchanged";
    Settle();
    sys_reports::Take();
}

std::vector<std::string> g_lan_seen;
int Lan337(u32 peer, u32 length, char* data) {
    g_lan_seen.push_back("337:" + std::to_string(peer) + ":" + std::string(data, length));
    return 0;
}
int LanAny(u32 peer, u32 code, char* data, u32 length) {
    g_lan_seen.push_back("any:" + std::to_string(peer) + ":" + std::to_string(code) + ":" + std::string(data, length));
    return 0;
}

TEST(Sending, LanEnvelopeAndLinkReports) {
    // With the LAN off, NetSendLan returns 0 but sendasc returns -1.
    EXPECT_EQ(NetSendLan(5, 337, "a=1;", 4), 0) << "LAN off: nothing sent";
    EXPECT_EQ(sendasc(5, 337, "a=1;", 4, SYS_FLAGS_CONTROL), -1);
    ASSERT_EQ(LanNetworking(1), 1);
    fake_net::ClearWrites();
    const std::string bencoded = "d7:MainCmd3:7001:a1:1e";
    std::string with_nul = bencoded + '\0';
    EXPECT_EQ(sendasc(60, 337, with_nul.data(), static_cast<u32>(with_nul.size()), SYS_FLAGS_CONTROL), 0);
    EXPECT_EQ(sendasc(80, 337, with_nul.data(), static_cast<u32>(with_nul.size()), SYS_FLAGS_CONTROL), 0);
    // Flags 0x040000 give packet type 4, so the bencoded text goes out unchanged.
    EXPECT_EQ(sendasc(60, 1024, bencoded.data(), static_cast<u32>(bencoded.size()), 0x040000), 0);
    EXPECT_EQ(sendasc(60, 337, "\0\0", 2, SYS_FLAGS_CONTROL), -1) << "empty after its NULs";
    // Five of these calls succeed and write, in order: peer 60, peer 80, the media to 60, code 100
    // to 0, and 7.
    EXPECT_EQ(NetSendLan(5, 1000, "a=1;", 4), -1);
    EXPECT_EQ(NetSendLan(0, 100, "a=1;", 4), 0);
    EXPECT_EQ(NetSendLan(7, 337, "a=1;", 4), 0);
    std::vector<Write> w = fake_net::Writes();
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0].destination, 60);
    EXPECT_EQ(w[0].info.nVYID, 337u);
    EXPECT_EQ(w[0].bytes, "MainCmd=700;a=1;") << "a low-version peer reads the compact form";
    EXPECT_EQ(w[1].bytes, with_nul);
    EXPECT_EQ(w[2].bytes, bencoded) << "media unchanged";
    EXPECT_EQ(w[2].info.nPacketType, 4);
    EXPECT_EQ(w[3].destination, 0);
    EXPECT_EQ(w[3].info.nVYID, 100u);
    EXPECT_EQ(w[3].info.nPacketType, 3);
    EXPECT_EQ(w[4].destination, 7);
    // 65527 bytes are refused on the LAN as well.
    std::string big(65527, 'x');
    EXPECT_EQ(sendasc(80, 337, big.data(), static_cast<u32>(big.size()), SYS_FLAGS_CONTROL), -1);

    // Registration returns 1 and 2 here; the checks below show each report reaching both the
    // code-337 handler and the catch-all.
    ASSERT_EQ(SysRegistASLan_0(100, nullptr, LanAny), 1);
    ASSERT_EQ(SysRegistASLan(337, nullptr, Lan337), 2);
    g_lan_seen.clear();
    // The hang-up turns into a LocalData report with its trailing NUL; the pipe data on channel
    // 1030 goes to the lan_data hook instead; the success report reaches no handler.
    fake_net::InjectLan(12, 0, VYNETS_DISCONNECT, "", true);
    fake_net::InjectLan(12, 337, 3, "req", false);
    fake_net::InjectLan(12, 0, 3, "all", false);
    fake_net::InjectLan(12, 1030, 4, "pipe", false);
    fake_net::InjectLan(12, 0, VYNETS_SUCCESS, "", true);
    fake_net::Drain();
    static const char kLoss[] = "MainCmd=LocalData;status=10;VYID=12;ErrorCode=7;";
    // sizeof counts the array's final NUL.
    const std::string loss(kLoss, sizeof kLoss);  // with its NUL
    EXPECT_EQ(g_lan_seen, (std::vector<std::string>{"337:12:" + loss, "any:12:0:" + loss, "337:12:req", "any:12:337:req",
                                                    "337:12:all", "any:12:0:all"}));
    EXPECT_EQ(g_lan_data, (std::vector<std::string>{"12:1030:4:pipe"}));

    // Events: a LAN subscriber is sent to, a local one reaches its handlers.
    g_lan_seen.clear();
    fake_net::ClearWrites();
    RsSubscribeEvent(33, 555, "evt.cam", "motion", nullptr, nullptr);
    RsSubscribeEvent(0, 100, "evt.cam", "motion", nullptr, nullptr);
    // Two subscribers are reached: the LAN one by a write to peer 33 under code 555, the local one
    // through the catch-all handler with the text and its NUL.
    EXPECT_EQ(RsEmitEvent("evt.cam", "motion", "MainCmd=17;", nullptr, nullptr), 2);
    ASSERT_EQ(fake_net::Writes().size(), 1u);
    EXPECT_EQ(fake_net::Writes()[0].destination, 33);
    EXPECT_EQ(fake_net::Writes()[0].info.nVYID, 555u);
    EXPECT_EQ(g_lan_seen, (std::vector<std::string>{"any:0:100:" + std::string("MainCmd=17;\0", 12)}));

    // Handlers are reset and the LAN stopped, so the later report reaches no handler.
    SysRegistASLan_0(100, LanAny, nullptr);
    SysRegistASLan(337, Lan337, nullptr);
    EXPECT_EQ(LanNetworking(0), -1);
    g_lan_seen.clear();
    fake_net::InjectLan(12, 0, 3, "late", false);
    fake_net::Drain();
    EXPECT_TRUE(g_lan_seen.empty());
}

// A send to a peer whose link is coming up never waits on the caller: it is
// held and goes out once the link is reported up, in order; it fails (told on
// the framework's worker) when the try fails or the LAN stops; after a failed
// try the next send is refused at once; a hang-up takes back a held send.
TEST(Sending, LanSendLinkedHoldsUntilTheLink) {
    std::mutex mutex;
    std::vector<std::string> failed;
    auto sender = [](u16 peer, std::string text) {
        return [peer, text] { return NetSendLan(peer, 337, text.data(), static_cast<u32>(text.size())); };
    };
    auto failure = [&](std::string what) {
        return [&, what] {
            std::lock_guard<std::mutex> lock(mutex);
            failed.push_back(what);
        };
    };
    // The failures are told on the framework's worker: waited for generously.
    auto eventually = [](const std::function<bool()>& done) {
        // Up to 6000 tries 5 ms apart: about 30 seconds.
        for (int i = 0; i < 6000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    };
    auto failures = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return failed;
    };
    auto texts_in = [](const std::vector<Write>& writes, u16 peer) {
        std::vector<std::string> out;
        for (const Write& w : writes)
            if (w.lan && w.destination == peer) out.push_back(w.bytes);
        return out;
    };
    auto texts_to = [&](u16 peer) { return texts_in(fake_net::Writes(), peer); };
    EXPECT_EQ(LanSendLinked(5, "", sender(5, "a=1;"), nullptr), -1) << "LAN off";
    ASSERT_EQ(LanNetworking(1), 1);
    fake_net::ClearWrites();

    // Held while the try is under way, sent in order once the link is up.
    fake_net::SetLanConnectResult(0);
    int asked = fake_net::LanConnectCalls();
    EXPECT_EQ(LanSendLinked(41, "", sender(41, "n=1;"), failure("41")), 0);
    EXPECT_EQ(LanSendLinked(41, "", sender(41, "n=2;"), failure("41")), 0);
    // Both sends wait on one connect call.
    EXPECT_EQ(fake_net::LanConnectCalls(), asked + 1) << "one try for both";
    EXPECT_TRUE(texts_to(41).empty());
    fake_net::InjectLan(41, 0, VYNETS_SUCCESS, "", true);
    ASSERT_TRUE(fake_net::WaitWrites([&](const std::vector<Write>& w) { return texts_in(w, 41).size() == 2; }));
    EXPECT_EQ(texts_to(41), (std::vector<std::string>{"n=1;", "n=2;"}));
    // Up: what follows goes out without a new try.
    fake_net::SetLanConnectResult(-1);
    EXPECT_EQ(LanSendLinked(41, "", sender(41, "n=3;"), failure("41")), 0);
    ASSERT_TRUE(fake_net::WaitWrites([&](const std::vector<Write>& w) { return texts_in(w, 41).size() == 3; }));
    EXPECT_EQ(fake_net::LanConnectCalls(), asked + 1);

    // A link the transport reports up at once, and a peer it does not know.
    fake_net::SetLanConnectResult(1);
    EXPECT_EQ(LanSendLinked(42, "", sender(42, "b=1;"), failure("42")), 0);
    ASSERT_TRUE(fake_net::WaitWrites([&](const std::vector<Write>& w) { return texts_in(w, 42).size() == 1; }));
    fake_net::SetLanConnectResult(-1);
    // An unknown peer is refused at once and its failure callback is not among those recorded
    // below.
    EXPECT_EQ(LanSendLinked(43, "", sender(43, "c=1;"), failure("43")), -1);

    // A failed try fails what is held, and refuses what follows at once.
    fake_net::SetLanConnectResult(0);
    EXPECT_EQ(LanSendLinked(44, "", sender(44, "d=1;"), failure("44 held")), 0);
    fake_net::InjectLan(44, 0, VYNETS_FAIL, "", true);
    fake_net::Drain();
    ASSERT_TRUE(eventually([&] { return failures().size() == 1; }));
    EXPECT_EQ(failures(), (std::vector<std::string>{"44 held"}));
    asked = fake_net::LanConnectCalls();
    EXPECT_EQ(LanSendLinked(44, "", sender(44, "d=2;"), failure("44 again")), -1);
    EXPECT_EQ(fake_net::LanConnectCalls(), asked) << "no new try while the failure is fresh";
    // A late failure report does not end a link that is up.
    fake_net::InjectLan(41, 0, VYNETS_FAIL, "", true);
    fake_net::Drain();
    EXPECT_EQ(LanSendLinked(41, "", sender(41, "n=4;"), failure("41")), 0);
    ASSERT_TRUE(fake_net::WaitWrites([&](const std::vector<Write>& w) { return texts_in(w, 41).size() == 4; }));
    EXPECT_TRUE(texts_to(44).empty());

    // A hang-up takes its held dial back; the others still go.
    EXPECT_EQ(LanSendLinked(45, "sid-a", sender(45, "e=1;"), failure("45 a")), 0);
    EXPECT_EQ(LanSendLinked(45, "sid-b", sender(45, "e=2;"), failure("45 b")), 0);
    // Cancels by the session id given to LanSendLinked; e=2 on the same peer still goes.
    LanSendCancel("sid-a");
    fake_net::InjectLan(45, 0, VYNETS_CONNECTED, "", true);
    ASSERT_TRUE(fake_net::WaitWrites([&](const std::vector<Write>& w) { return texts_in(w, 45).size() == 1; }));
    EXPECT_EQ(texts_to(45), (std::vector<std::string>{"e=2;"}));

    // Stopping the LAN fails what is held.
    EXPECT_EQ(LanSendLinked(46, "", sender(46, "f=1;"), failure("46")), 0);
    // Stopping the LAN returns -1 here and fails the held send on the worker.
    EXPECT_EQ(LanNetworking(0), -1);
    ASSERT_TRUE(eventually([&] { return failures().size() == 2; }));
    EXPECT_EQ(failures().back(), "46");
    EXPECT_TRUE(texts_to(46).empty());
    // Restores the default so later tests see links come up at once.
    fake_net::SetLanConnectResult(1);
}

// A link the transport reports up at once takes only the opener's own send
// on the opener's thread (a window's, which must not be re-entered); what
// another caller held behind it meanwhile goes, and fails, on the worker.
TEST(Sending, LinkUpAtOnceSendsOnlyTheOpenersOwn) {
    ASSERT_EQ(LanNetworking(1), 1);
    fake_net::SetLanConnectResult(1);
    // Shared with the callbacks and the gate, which may outlive a failed test.
    struct Seen {
        std::mutex mutex;
        std::vector<std::pair<std::string, std::thread::id>> ran;
        std::promise<void> asking, held;
        // Set by the first connect call that the gate holds, or by LetGo, so the gate never holds
        // more than once.
        std::atomic<bool> gated{false};
        void note(const std::string& what) {
            std::lock_guard<std::mutex> lock(mutex);
            ran.emplace_back(what, std::this_thread::get_id());
        }
        size_t count() {
            std::lock_guard<std::mutex> lock(mutex);
            return ran.size();
        }
    };
    auto seen = std::make_shared<Seen>();
    std::shared_future<void> let_go = seen->held.get_future().share();
    // The gate holds only the first LANConRemoteHostInfo call: it signals asking, then waits until
    // held is set.
    fake_net::SetLanConnectGate([seen, let_go] {
        if (seen->gated.exchange(true)) return;
        seen->asking.set_value();
        let_go.wait();
    });
    auto note = [seen](const char* what) { return [seen, what] { seen->note(what); }; };
    std::promise<std::thread::id> opener_thread;
    std::future<std::thread::id> opener_id = opener_thread.get_future();
    std::future<int> opener = std::async(std::launch::async, [&opener_thread, note] {
        opener_thread.set_value(std::this_thread::get_id());
        auto sent = note("a sent");
        // The opener's own sender returns 7, which LanSendLinked hands back to it.
        return LanSendLinked(47, "a", [sent] { sent(); return 7; }, note("a failed"));
    });
    // Lets the opener go however the test ends, before its future is waited for.
    struct LetGo {
        std::shared_ptr<Seen> seen;
        ~LetGo() {
            fake_net::SetLanConnectGate(nullptr);
            // If nothing was gated, marking it gated keeps a late gate call from blocking;
            // otherwise held is set so the opener can go on.
            if (!seen->gated.exchange(true)) return;
            try {
                seen->held.set_value();
            } catch (const std::future_error&) {  // let go already
            }
        }
    } let_go_at_end{seen};
    // The opener is now inside its connect call, held by the gate.
    ASSERT_EQ(seen->asking.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    auto b_sent = note("b sent");
    // Sent while the opener is still held; b's sender returns -1, which yields b failed.
    EXPECT_EQ(LanSendLinked(47, "b", [b_sent] { b_sent(); return -1; }, note("b failed")), 0);
    seen->held.set_value();
    EXPECT_EQ(opener.get(), 7) << "the opener's own result";
    const std::thread::id opener_tid = opener_id.get();
    // Waits up to about 30 seconds for all three notes.
    for (int i = 0; i < 6000 && seen->count() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(LanNetworking(0), -1);
    std::lock_guard<std::mutex> lock(seen->mutex);
    const auto& ran = seen->ran;
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran[0].first, "a sent");
    EXPECT_EQ(ran[0].second, opener_tid);
    EXPECT_EQ(ran[1].first, "b sent") << "in order, after the opener's";
    EXPECT_EQ(ran[2].first, "b failed");
    EXPECT_NE(ran[1].second, opener_tid);
    EXPECT_NE(ran[2].second, opener_tid);
}

TEST(Services, CallIdsGuestNamesAndPresence) {
    char id[FW_UUID_SIZE];
    // 21 characters, the prefix, then 8 hex digits: 32 characters for abc, the last 4 of them
    // changing between calls.
    EXPECT_TRUE(std::regex_match(GetUUID(id, "abc"), std::regex("^[0-9A-Za-z_.]{21}abc[0-9a-f]{8}$"))) << id;
    char second[FW_UUID_SIZE];
    GetUUID(second, "abc");
    EXPECT_NE(std::string(id).substr(28), std::string(second).substr(28)) << "the counter advances";
    const std::string prefix = "abcdefghijklmnopqrstuvwxyz0123";
    GetUUID(id, prefix.c_str());
    // A longer prefix is cut to its first 24 characters.
    EXPECT_EQ(std::string(id).substr(0, 24), prefix.substr(0, 24));
    EXPECT_TRUE(std::regex_match(GetUUID(id, nullptr), std::regex("^[0-9A-Za-z_.]{24}[0-9a-f]{8}$"))) << id;

    char guest[FW_GUEST_SIZE];
    // 4 hex, 18 characters, 4 hex and @gust make 31 characters, so with the NUL the name needs 32
    // bytes; a 31-byte buffer is left untouched.
    EXPECT_TRUE(std::regex_match(GetGuestUser(guest, sizeof guest), std::regex("^[0-9a-f]{4}[0-9A-Za-z_.]{18}[0-9a-f]{4}@gust$")))
        << guest;
    char small[31] = "untouched";
    GetGuestUser(small, sizeof small);
    EXPECT_STREQ(small, "untouched");

    LanPresent("VYID=5;Psw=secret;Name=cam;", 27);
    LanPresent("d4:Name", 7);  // does not parse: nothing
    ASSERT_EQ(fake_net::Reflashes().size(), 1u);
    // The Psw key is dropped before the text is broadcast.
    EXPECT_EQ(fake_net::Reflashes()[0], "VYID=5;Name=cam;") << "no password digest is broadcast";
    // SysAddLanEP returns the fake's AddLANEP result.
    EXPECT_EQ(SysAddLanEP("10.0.0.9", 2726), 42);
}

// Holds the first thread that logs a line holding the armed text until let
// go. Any thread may log meanwhile: the text is read and cleared under a
// lock, so one thread alone passes the gate.
struct LogGate {
    static void Arm(const char* text) {
        std::lock_guard<std::mutex> lock(mutex());
        armed() = text;
    }
    static std::promise<void>& reached() {
        // Each promise can be set only once, so the gate can hold a thread only once per process.
        static std::promise<void> p;
        return p;
    }
    static std::promise<void>& release() {
        static std::promise<void> p;
        return p;
    }
    static void Hook(int, const char*, const char*, int, const char* line) {
        {
            std::lock_guard<std::mutex> lock(mutex());
            // A null line, a line without the text, or no armed text passes straight through.
            if (armed().empty() || !line || !strstr(line, armed().c_str())) return;
            armed().clear();
        }
        reached().set_value();
        release().get_future().wait();
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::string& armed() {
        static std::string t;
        return t;
    }
};

// Runs last: it stops the framework and starts it again. A link report
// whose thread took its way to the task queue before the stop, and posts
// after it, finds the queue gone, never freed under it.
TEST(Stop, ALinkReportPostingWhileTheFrameworkStops) {
    // The login's result is not checked, only that the WAN is running.
    SysLogin("u", "p", "", "127.0.0.1", 5000, nullptr);
    ASSERT_GE(sys_wan_state(), 0);
    // Empties the task queue, so the only task still to come is the held report's.
    sys_reports::FlushTasks();
    LogGate::Arm("connect FAIL");
    LOG_SetHook(LogGate::Hook);
    fake_net::InjectWan(0, VYNETS_FAIL, "", true);  // logs, then posts the login's end
    // The fake's report thread is now held inside the log call, between logging and posting.
    ASSERT_EQ(LogGate::reached().get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    // The framework stops while that thread is still held.
    SysExit();
    LogGate::release().set_value();
    // Once released, the report thread must finish its post, and Drain must succeed, within 60
    // seconds.
    if (!fake_net::DrainWithin(60)) {
        // That thread never ends, so neither could the process.
        fprintf(stderr, "the link report's thread is stuck in the stopped task queue\n");
        _exit(1);
    }
    // The hook is removed before the restart, so later logging is not gated.
    LOG_SetHook(nullptr);
    sys_reports::Take();
    // Restarted so that the environment's TearDown has a running framework to stop.
    ASSERT_EQ(SysInit(sys_reports::Record), 0);
    EXPECT_TRUE(timed_tasks::Flush()) << "a queue again";
}

}  // namespace
