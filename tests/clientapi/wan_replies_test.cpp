// The monitor service's answers and pushes through the client's WAN handler:
// one table of answer texts and the callbacks each must give, then the state
// they change (control permission, description cache) and the sharing
// callback.
#include <gtest/gtest.h>

#include <string.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Utils/cpacket.h"
#include "clientapi/client_record.h"
#include "clientapi/clientapi_internal.h"
#include "framework/fake_net.h"
#include "framework/init.h"

namespace {

namespace rec = client_record;
using clientapi_detail::g_permissions;

// Records an SD-card callback as "SD code entry remaining"; the table expects "(null)" in the
// entry's place for answers that pass no entry.
void SdFile(void*, int code, char* entry, int remaining) {
    rec::Add("SD " + std::to_string(code) + " " + rec::S(entry) + " " + std::to_string(remaining));
}
// Records a sharing callback with the lParam as its last field and an "ANY" prefix, so a test can
// tell these lines from the ones the WAN system callback gives for the same answer.
void Sharing(int code, char* text, int length, int lParam) {
    rec::Add("ANY " + std::to_string(code) + " " + rec::S(text) + " " + std::to_string(length) + " " +
             std::to_string(lParam));
}

// Registers the LAN, WAN, alarm and SD callbacks once for the whole test binary, before any test
// runs, and tears the client down after the last test. InitSdFile is expected to return 1 where
// the other three return 0.
class Client : public ::testing::Environment {
public:
    void SetUp() override {
        fake_net::Install();
        ASSERT_EQ(vy_InitLAN(nullptr, rec::Lan), 0);
        ASSERT_EQ(vy_InitWAN(nullptr, rec::Wan), 0);
        ASSERT_EQ(InitAlarmInfo(nullptr, rec::Alarm), 0);
        ASSERT_EQ(InitSdFile(nullptr, SdFile), 1);
    }
    void TearDown() override { EXPECT_EQ(vy_UnInitLAN(), 0); }
};
// The registration runs during static initialization; the global only exists to make that call
// happen, and gtest takes ownership of the environment object.
const ::testing::Environment* const g_client = ::testing::AddGlobalTestEnvironment(new Client);

// A flat bencoded dictionary of texts, in the order given.
std::string B(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    // Each key and value is written with its byte length, so texts holding ';' or '=' pass through
    // untouched; for example {{"a", "bc"}} gives "d1:a2:bce".
    std::string out = "d";
    for (const auto& p : pairs)
        out += std::to_string(p.first.size()) + ":" + p.first + std::to_string(p.second.size()) + ":" + p.second;
    return out + "e";
}

// Clears the recorder first, so the lines returned are only those this one answer produced.
std::vector<std::string> Answer(std::string text) {
    rec::Take();
    text.push_back('\0');  // server payloads end in a NUL counted in the length
    // The handler is expected to return 0 for every text, garbage and unknown commands included.
    EXPECT_EQ(OnMonReceiveDataBuf(static_cast<int>(text.size()), &text[0]), 0);
    return rec::Take();
}

using Lines = std::vector<std::string>;

// Items for 104 device lists: a group (TreeType 1) and two devices (TreeType 2). The device's
// alias is a single space, and its expected text shows alias=cam1, so a blank alias falls back to
// the device id.
const std::string kGroup = B({{"TreeType", "1"}, {"formid", "5"}, {"parendid", "1"}, {"formname", "Home"}});
const std::string kDevice = B({{"TreeType", "2"}, {"formid", "5"}, {"alias", " "}, {"devid", "cam1"}, {"Count", "1"},
                               {"userType", "7"}, {"admindid", "9"}, {"status", "1"}, {"popedom", "3"}});
// A recorder with userType 150 and DevFlag 4, expected as DevFlag vydvr with empty audio; admin
// and popedom, which it does not give, come out as 0.
const std::string kRecorder = B({{"TreeType", "2"}, {"formid", "6"}, {"alias", "Shop"}, {"devid", "dvr1"},
                                 {"Count", "8"}, {"userType", "150"}, {"DevFlag", "4"}, {"status", "0"}});
// The texts the handler is expected to build from the items above, with %equal% and %comma%
// between keys and values.
const char kGroupText[] = "formid%equal%5%comma%parendid%equal%1%comma%formanme%equal%Home%comma%type%equal%1";
const char kDeviceText[] =
    "DevFlag%equal%H264%comma%formid%equal%5%comma%alias%equal%cam1%comma%devid%equal%cam1%comma%Count%equal%1"
    "%comma%type%equal%2%comma%audio%equal%G726%comma%admin%equal%9%comma%status%equal%1%comma%popedom%equal%3";
const char kRecorderText[] =
    "DevFlag%equal%vydvr%comma%formid%equal%6%comma%alias%equal%Shop%comma%devid%equal%dvr1%comma%Count%equal%8"
    "%comma%type%equal%2%comma%audio%equal%%comma%admin%equal%0%comma%status%equal%0%comma%popedom%equal%0";

// Builds an expected line in the same "WAN code text length" form the recorder uses. In 104 lists,
// a group's length is its text length, while a device's length is the list's Count (4 for a
// four-item list).
std::string Wan(int code, const std::string& text, int length) {
    return "WAN " + std::to_string(code) + " " + text + " " + std::to_string(length);
}

// An expected SD line always carries code 304, whatever the answer's MainCmd was.
std::string Sd(const std::string& text, int remaining) { return "SD 304 " + text + " " + std::to_string(remaining); }

// In the 104 case with Count 2000000, only one line is expected and it carries length 1000, so the
// count is taken as 1000 and ValueN1000 is never read.
TEST(WanReplies, Table) {
    // A 60-character record name makes the expected file name end in ".vy" instead of ".vyv",
    // which fixes the point where the entry text is cut.
    const std::string longName(60, 'n');
    // One answer text and, in order, every recorded line it must produce; an empty list means no
    // callback at all.
    struct Case {
        std::string answer;
        Lines lines;
    } cases[] = {
        // Not answers.
        {"", {}},
        {"d", {}},
        {"MainCmd=999;Flag=1;", {}},
        {"garbage", {}},
        // Registration.
        {"MainCmd=101;Flag=1;", {"WAN 101 1 0"}},
        {"MainCmd=101;Flag=3;", {"WAN 101 2 0"}},
        // Device list: one call per item, devices with the item count.
        {B({{"MainCmd", "104"}, {"Count", "0"}, {"ValueN0", kGroup}}), {}},
        {B({{"MainCmd", "104"}, {"Count", "1"}, {"ValueN0", B({{"TreeType", "3"}, {"formid", "1"}})}}), {}},
        {B({{"MainCmd", "104"}, {"Count", "4"}, {"ValueN0", kGroup}, {"ValueN2", kDevice}, {"ValueN3", kRecorder}}),
         {Wan(102, kGroupText, static_cast<int>(strlen(kGroupText))), Wan(102, kDeviceText, 4),
          Wan(102, kRecorderText, 4)}},
        {B({{"MainCmd", "104"}, {"Count", "2000000"}, {"ValueN0", kDevice}, {"ValueN1000", kDevice}}),
         {Wan(102, kDeviceText, 1000)}},
        // Yes/no answers.
        {"MainCmd=108;Flag=1;", {"WAN 112 1 2"}},
        {"MainCmd=156;Flag=0;", {"WAN 114 0 2"}},
        {"MainCmd=158;Flag=1;", {"WAN 116 1 2"}},
        {"MainCmd=161;Flag=2;", {"WAN 115 0 2"}},
        {"MainCmd=176;Flag=1;", {"WAN 113 1 2"}},
        // Call answers.
        {"MainCmd=141;Flag=0;authstatus=1;To=cam1;", {Wan(105, "devid=cam1;flag=2;", 18)}},
        {"MainCmd=141;Flag=1;To=cam1;", {Wan(105, "devid=cam1;flag=2;", 18)}},
        {"MainCmd=141;Flag=0;authstatus=2;To=cam1;", {Wan(105, "devid=cam1;flag=3;", 18)}},
        {"MainCmd=141;Flag=1;authstatus=5;To=cam1;", {Wan(105, "devid=cam1;flag=4;", 18)}},
        {"MainCmd=141;Flag=1;authstatus=2;popedom=2;To=cam1;", {Wan(105, "devid=cam1;flag=6;", 18)}},
        {"MainCmd=141;Flag=1;authstatus=2;popedom=3;To=cam1;", {Wan(105, "devid=cam1;flag=7;", 18)}},
        {B({{"MainCmd", "141"}, {"authstatus", "0"}, {"To", "a;b=c"}}),
         {Wan(105, "devid=a^scolonb^equalc;flag=2;", 30)}},
        // Device added, by id or as an own device, and shares.
        {"MainCmd=174;Flag=4;devid=cam1;Count=1;userType=7;",
         {Wan(103, "result=2;Count=1;DevFlag=H264;audio=G726;devid=cam1;alias=cam1;", 2048)}},
        {"MainCmd=174;Flag=3;devid=cam1;devAlias=Door;Count=1;userType=200;DevFlag=313;",
         {Wan(103, "result=-2;Count=1;DevFlag=H264_1;audio=PCM;devid=cam1;alias=Door;", 2048)}},
        {"MainCmd=174;Flag=2;devid=cam1;userType=150;DevFlag=4;",
         {Wan(103, "result=1;Count=0;DevFlag=vydvr;audio=;devid=cam1;alias=cam1;", 2048)}},
        {"MainCmd=174;Flag=2;devid=cam1;userType=4;DevFlag=7;",
         {Wan(103, "result=1;Count=0;DevFlag=vydvr;audio=;devid=cam1;alias=cam1;", 2048)}},
        {"MainCmd=174;Flag=2;devid=cam1;userType=100;DevFlag=4;",
         {Wan(103, "result=1;Count=0;DevFlag=MPEG4;audio=G729;devid=cam1;alias=cam1;", 2048)}},
        {"MainCmd=174;Flag=9;devid=cam1;", {Wan(103, "result=9;Count=0;DevFlag=MPEG4;audio=G729;devid=cam1;alias=cam1;",
                                               2048)}},
        {"MainCmd=174;Flag=4;", {}},
        {"MainCmd=190;Flag=1;To=cam2;devAlias=Back;Count=2;userType=101;DevFlag=331;",
         {Wan(103, "result=1;Count=2;DevFlag=H264;audio=PCM;devid=cam2;alias=Back;", 2048)}},
        {"MainCmd=234;Flag=1;friendid=1;id=bob;popedom=3;", {Wan(111, "user=bob;popedom=3;", 1048)}},
        {"MainCmd=234;Flag=0;friendid=1;id=bob;popedom=3;", {"WAN 111 0 0"}},
        {"MainCmd=234;Flag=5;devid=cam3;Count=1;userType=7;",
         {Wan(103, "result=5;Count=1;DevFlag=H264;audio=G726;devid=cam3;alias=cam3;", 2048)}},
        {B({{"MainCmd", "163"}, {"Flag", "1"}, {"Count", "3"}, {"ValueN0", B({{"friendid", "ann"}, {"popedom", "1"}})},
            {"ValueN1", B({{"friendid", "bob"}, {"popedom", "3"}})}, {"ValueN2", B({{"friendid", "c=d"}})}}),
         {Wan(109, "user=ann;popedom=1;", 2), Wan(109, "user=bob;popedom=3;", 1), Wan(109, "user=c^equald;popedom=0;", 0)}},
        {B({{"MainCmd", "163"}, {"Flag", "1"}, {"Count", "3"}, {"ValueN2", B({{"friendid", "ann"}})}}),
         {Wan(109, "user=ann;popedom=0;", 2)}},
        {"MainCmd=163;Flag=1;Count=0;", {"WAN 109 0 0"}},
        {"MainCmd=163;Flag=0;Count=2;", {"WAN 109 0 0"}},
        {"MainCmd=165;Flag=1;lParam=4;", {"WAN 110 1 2"}},
        {"MainCmd=165;Flag=0;", {"WAN 110 0 0"}},
        // SD-card files: remaining counts the entries passed on still to come.
        {"MainCmd=124;Flag=1;Count=2;listCount=9;recName0=a;recID0=1;maxfilesize0=0;recName1=b;recID1=2;"
         "maxfilesize1=50;",
         {Sd("name=b.vyv;nid=2;size=50;count=9;", 0)}},
        {"MainCmd=124;Flag=1;Count=2;listCount=9;recName0=a;recID0=1;maxfilesize0=10;recName1=b;recID1=2;"
         "maxfilesize1=0;",
         {Sd("name=a.vyv;nid=1;size=10;count=9;", 0)}},
        {"MainCmd=124;Flag=1;Count=3;listCount=3;recName0=a;recID0=1;maxfilesize0=10;recName1=b;maxfilesize1=-1;"
         "recName2=c;recID2=3;maxfilesize2=30;",
         {Sd("name=a.vyv;nid=1;size=10;count=3;", 1), Sd("name=c.vyv;nid=3;size=30;count=3;", 0)}},
        {"MainCmd=124;Flag=1;Count=2;recName0=a;maxfilesize0=0;recName1=b;maxfilesize1=0;", {"SD 304 (null) 0"}},
        {"MainCmd=124;Flag=1;Count=0;", {"SD 304 (null) 0"}},
        {"MainCmd=124;Flag=2;Count=1;recName0=a;maxfilesize0=5;", {"SD 304 (null) 0"}},
        {"MainCmd=124;Flag=1;Count=1;recName0=" + longName + ";recID0=4;maxfilesize0=5;",
         {Sd("name=" + longName + ".vy;nid=4;size=5;count=0;", 0)}},
        {B({{"MainCmd", "124"}, {"Flag", "1"}, {"Count", "1"}, {"recName0", "x;y"}, {"maxfilesize0", "5"}}),
         {Sd("name=x^scolony.vyv;nid=0;size=5;count=0;", 0)}},
        // Settings answer: the whole text, its lParam as the length.
        {"MainCmd=237;SubCmd=1;lParam=77;", {"WAN 401 MainCmd=237;SubCmd=1;lParam=77; 77"}},
        {"MainCmd=800;SubCmd=802;", {}},
        // Event pushes.
        {"MainCmd=17;event=eventOnline;To=cam1;", {"WAN 104 cam1 4"}},
        {"MainCmd=17;event=eventOffline;id=cam22;", {"WAN 108 cam22 5"}},
        {"MainCmd=17;event=alarm;To=cam1;id=other;", {"ALARM 302 cam1 0 0"}},
        {"MainCmd=17;event=eventInviteStatus;Flag=19;To=cam1;", {Wan(106, "devid=cam1;flag=1;", 18)}},
        {"MainCmd=17;event=eventInviteStatus;Flag=20;id=cam1;", {Wan(106, "devid=cam1;flag=2;", 18)}},
        {"MainCmd=17;event=eventInviteStatus;Flag=21;To=cam1;", {}},
        {"MainCmd=17;event=eventFocus;To=cam1;", {}},
        {"MainCmd=17;event=eventOnline;", {}},
        {"MainCmd=17;To=cam1;", {}},
        {"MainCmd=206;popedom=3;", {}},
    };
    // The handler traces to stderr for every answer, garbage included; capturing keeps that out of
    // the test log, and the captured text is thrown away.
    testing::internal::CaptureStderr();
    // The answer text is streamed as the failure message, so a mismatch names its case.
    for (const Case& c : cases) EXPECT_EQ(Answer(c.answer), c.lines) << c.answer;
    testing::internal::GetCapturedStderr();

    // Empty and one-byte messages are not even read.
    rec::Take();
    // A null buffer with length zero and a one-byte buffer must both be dropped without any
    // callback.
    EXPECT_EQ(OnMonReceiveDataBuf(0, nullptr), 0);
    char one[] = "d";
    EXPECT_EQ(OnMonReceiveDataBuf(1, one), 0);
    EXPECT_TRUE(rec::Take().empty());
}

// g_permissions reads 0 while control is allowed and 6 once it is withdrawn; the test resets it to
// 0 first, because earlier tests may have changed it.
TEST(WanReplies, ControlPermission) {
    g_permissions.store(0);
    // A granted call with popedom 3 (flag 7) must not touch the gate.
    Answer("MainCmd=141;Flag=1;authstatus=2;popedom=3;To=cam1;");
    EXPECT_EQ(g_permissions.load(), 0) << "popedom 3 leaves the gate";
    // A granted call with popedom 1 gives flag 5 and sets the gate to 6.
    EXPECT_EQ(Answer("MainCmd=141;Flag=1;authstatus=2;popedom=1;To=cam1;"), Lines{Wan(105, "devid=cam1;flag=5;", 18)});
    EXPECT_EQ(g_permissions.load(), 6) << "control withdrawn";
    // A 206 push sets the gate straight from its popedom: 3 opens it (0) and 1 closes it (6).
    Answer("MainCmd=206;popedom=3;");
    EXPECT_EQ(g_permissions.load(), 0) << "206 popedom 3 gives it back";
    Answer("MainCmd=206;popedom=1;");
    EXPECT_EQ(g_permissions.load(), 6) << "206 popedom 1 takes it";
    // Reopen the gate, then a granted call with popedom 2 (flag 6 in the table) must close it
    // again.
    Answer("MainCmd=206;popedom=3;");
    Answer("MainCmd=141;Flag=1;authstatus=2;popedom=2;To=cam1;");
    EXPECT_EQ(g_permissions.load(), 6);
    // With the gate at 6, a refused call (Flag 0, authstatus 1) must leave it where it is.
    Answer("MainCmd=141;Flag=0;authstatus=1;To=cam1;");
    EXPECT_EQ(g_permissions.load(), 6) << "a refused call leaves the gate";
}

// Logs in on the fake network and names the monitor service (code 4001).
// Each login goes to a host of its own, to see its connect.
void LogIn() {
    // The counter gives every login its own host 127.0.1.N, so the wait below sees this login's
    // connect and not one left by an earlier test.
    static int logins = 0;
    const std::string host = "127.0.1." + std::to_string(++logins);
    vy_StartLogin("bob", "secret", host.c_str());
    // If no connect to the host appears within 60 seconds the loop simply ends, and the login
    // carries on.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::string(fake_net::LastHost().host) != host && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Reports the connect on link 0 as a success.
    fake_net::InjectWan(0, VYNETS_SUCCESS, "", true);
    // Waits until at least one write has gone out, that is, the login request.
    ASSERT_TRUE(fake_net::WaitWrites([](const std::vector<fake_net::Write>& w) { return !w.empty(); }));
    // The service entry that names code 4001 as the monitor service; its name is passed as it is.
    std::string service = B({{"AsType", "337"}, {"AsCode", "4001"}, {"AsName", "RAZUVUdurod"}});
    // Delivers the service list (payload code 334) with that entry at SEQ 0, so later requests can
    // be addressed to the monitor service.
    fake_net::InjectWan(0, 3, fake_net::ServerPayload(334, B({{"SEQ", "0"}, {"ValueN0", service}})), false);
    fake_net::Drain();
}

// The requests that reached the monitor service since the last call.
Lines ToMonitor() {
    // Draining first makes sure requests queued by the last answer are in the write list.
    fake_net::Drain();
    Lines out;
    for (const fake_net::Write& w : fake_net::Writes())
        if (!w.lan && w.bytes.size() > 2 && w.bytes.compare(0, 2, "\xA1\x0F", 2) == 0) out.push_back(w.bytes.substr(2));
    // Clearing means the next call sees only writes made after this one.
    fake_net::ClearWrites();
    return out;
}

TEST(WanReplies, GrantedCallsAreAcknowledged) {
    LogIn();
    // Discards the writes the login itself produced.
    ToMonitor();
    const std::string granted = "MainCmd=141;Flag=1;authstatus=2;popedom=1;To=cam1;Callid=C1;input=video.vbVideo.MPEG4;"
                                "echo=VYPCPresent.VYPCPresent;resouce=2;sidNum=0;";
    EXPECT_EQ(Answer(granted), Lines{Wan(105, "devid=cam1;flag=5;", 18)});
    Lines sent = ToMonitor();
    ASSERT_EQ(sent.size(), 1u);
    // The acknowledgement is a dictionary; it is parsed for its MainCmd, To and Callid and must be
    // destroyed afterwards.
    Dict* ack = DictCreate(sent[0].data(), sent[0].size());
    EXPECT_EQ(DictGetInt(ack, "MainCmd"), 142);
    EXPECT_STREQ(DictGetStrEx(ack, "To", ""), "cam1");
    EXPECT_STREQ(DictGetStrEx(ack, "Callid", ""), "C1");
    DictDestroy(ack);
    // A granted call with popedom 3 gives flag 7 and must also send exactly one acknowledgement.
    EXPECT_EQ(Answer("MainCmd=141;Flag=1;authstatus=2;popedom=3;To=cam1;Callid=C2;").size(), 1u);
    EXPECT_EQ(ToMonitor().size(), 1u) << "flag 7 is acknowledged too";
    // Three refused calls (authstatus 1, Flag 0, authstatus 5): each still gives its 105 callback,
    // but none may send an acknowledgement.
    for (const char* refused : {"MainCmd=141;Flag=1;authstatus=1;To=cam1;Callid=C3;",
                                "MainCmd=141;Flag=0;authstatus=2;To=cam1;Callid=C4;",
                                "MainCmd=141;Flag=1;authstatus=5;To=cam1;Callid=C5;"}) {
        EXPECT_EQ(Answer(refused).size(), 1u) << refused;
        EXPECT_TRUE(ToMonitor().empty()) << refused;
    }
    // Ends the session, so the next test that needs one logs in afresh.
    vy_QuitCamt();
}

// Answers arrive on the link's thread while the GUI changes the sharing
// callback: each goes whole to one of the two.
TEST(WanReplies, AnswersOnTheLinkThreadWhileTheSharingCallbackChanges) {
    LogIn();
    rec::Take();
    // Enough answers to overlap with the GUI thread switching the callback 200 times.
    constexpr int kAnswers = 200;
    std::thread gui([] {
        // Alternates between setting the sharing callback and clearing it.
        for (int i = 0; i < kAnswers; ++i) InitAny(i % 2 ? Sharing : nullptr);
    });
    for (int i = 0; i < kAnswers; ++i)
        fake_net::InjectWan(0, 3, fake_net::ServerPayload(4001, "MainCmd=165;Flag=1;lParam=1;"), false);
    gui.join();
    fake_net::Drain();
    // Clears the sharing callback so later tests start without it.
    InitAny(nullptr);
    Lines got = rec::Take();
    // Exactly one line per answer: none lost, none given twice.
    EXPECT_EQ(got.size(), static_cast<size_t>(kAnswers));
    // Each answer goes whole either to the sharing callback or to the WAN callback, never partly
    // to both.
    for (const std::string& line : got) EXPECT_TRUE(line == "ANY 110 1 2 1" || line == "WAN 110 1 2") << line;
    vy_QuitCamt();
}

TEST(WanReplies, DescriptionCacheAndInviteTrace) {
    // With no To field, the description is cached under id, as the full answer text.
    Answer("MainCmd=17;event=eventInbandDesc;id=cam5;rate=25;");
    EXPECT_EQ(clientapi_detail::CachedDescription("cam5"), "MainCmd=17;event=eventInbandDesc;id=cam5;rate=25;");
    // When To is present it wins over id, and the earlier entry for cam5 is replaced.
    Answer("MainCmd=17;event=eventInbandDesc;To=cam5;id=x;rate=30;");
    EXPECT_EQ(clientapi_detail::CachedDescription("cam5"), "MainCmd=17;event=eventInbandDesc;To=cam5;id=x;rate=30;")
        << "replaced, under To";
    EXPECT_EQ(clientapi_detail::CachedDescription("x"), "");

    // Captures the trace of an invite push to check what it prints.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Answer("MainCmd=17;event=eventInviteStatus;Flag=19;To=cam1;pwd=hidden1;Psw=hidden2;user=bob;"),
              Lines{Wan(106, "devid=cam1;flag=1;", 18)});
    std::string trace = testing::internal::GetCapturedStderr();
    // The values of the pwd and Psw fields must not appear in the trace, while the user name must.
    EXPECT_EQ(trace.find("hidden"), std::string::npos) << trace;
    EXPECT_NE(trace.find("bob"), std::string::npos) << trace;

    // Without a WanSysCallBack a push does nothing, the alarm included.
    ASSERT_EQ(vy_InitWAN(nullptr, nullptr), -1);
    // With the WAN callback cleared, both the alarm push and the online push must produce nothing.
    EXPECT_TRUE(Answer("MainCmd=17;event=alarm;To=cam1;").empty());
    EXPECT_TRUE(Answer("MainCmd=17;event=eventOnline;To=cam1;").empty());
    // Restores the recorder callback for the tests that follow.
    ASSERT_EQ(vy_InitWAN(nullptr, rec::Wan), 0);
}

TEST(WanReplies, SharingCallback) {
    // InitAny returns 0 when a callback is set and -1 when it is cleared.
    ASSERT_EQ(InitAny(Sharing), 0);
    // Each 163 list entry goes to the sharing callback, with the entries still to come as its
    // length: 1 for ann, 0 for bob.
    EXPECT_EQ(Answer(B({{"MainCmd", "163"}, {"Flag", "1"}, {"Count", "2"},
                        {"ValueN0", B({{"friendid", "ann"}, {"popedom", "1"}})},
                        {"ValueN1", B({{"friendid", "bob"}, {"popedom", "3"}})}})),
              (Lines{"ANY 109 user=ann;popedom=1; 1 0", "ANY 109 user=bob;popedom=3; 0 0"}));
    EXPECT_EQ(Answer("MainCmd=163;Flag=0;"), Lines{"ANY 109 0 0 0"});
    EXPECT_EQ(Answer("MainCmd=165;Flag=1;lParam=12;"), Lines{"ANY 110 1 2 12"});
    EXPECT_EQ(Answer("MainCmd=165;Flag=0;lParam=12;"), Lines{"ANY 110 0 0 12"});
    EXPECT_EQ(Answer("MainCmd=234;Flag=1;friendid=1;id=bob;popedom=3;"), Lines{"ANY 111 user=bob;popedom=3; 1048 0"});
    EXPECT_EQ(Answer("MainCmd=234;Flag=0;friendid=1;id=bob;"), Lines{"ANY 111 (null) 0 0"});
    // With the sharing callback set, an added device from 234 still goes to the WAN system
    // callback.
    EXPECT_EQ(Answer("MainCmd=234;Flag=5;devid=cam3;"),
              Lines{Wan(103, "result=5;Count=0;DevFlag=MPEG4;audio=G729;devid=cam3;alias=cam3;", 2048)})
        << "an added device still goes to the system callback";
    // Registration answers are not affected by the sharing callback.
    EXPECT_EQ(Answer("MainCmd=101;Flag=1;"), Lines{"WAN 101 1 0"});
    EXPECT_EQ(InitAny(nullptr), -1);
    // Once the callback is cleared, 165 is again delivered through the WAN system callback.
    EXPECT_EQ(Answer("MainCmd=165;Flag=1;lParam=12;"), Lines{"WAN 110 1 2"}) << "cleared: back to WanSysCallBack";
}

}  // namespace

namespace {

// A reader that takes the whole buffer the length of 103 and 111 names, as
// the fake hands it: the text, then zeros.
std::string Whole(const char* text, int length) {
    // A null text or a length of zero or less gives "(null)".
    if (!text || length <= 0) return "(null)";
    // Copies all length bytes, so the callback's buffer must really hold that many.
    std::string whole(text, static_cast<size_t>(length));
    size_t n = strlen(text);
    // Returns the text only if every byte after its NUL is zero, or "(not zeros)" otherwise; for
    // 103, a length of 2048 means checking every byte from the end of the text to byte 2048.
    return whole.find_first_not_of('\0', n) == std::string::npos ? whole.substr(0, n) : "(not zeros)";
}
// The WAN callback that reads the full length it is given.
void WholeWan(void*, int code, char* text, int length) {
    rec::Add("WAN " + std::to_string(code) + " " + Whole(text, length) + " " + std::to_string(length));
}
// The sharing callback that reads the full length it is given.
void WholeSharing(int code, char* text, int length, int) {
    rec::Add("ANY " + std::to_string(code) + " " + Whole(text, length) + " " + std::to_string(length));
}

// The 103 and 111 texts must fill the whole length they name (2048 and 1048), padded with zeros
// after the text, through both the WAN and the sharing callback.
TEST(WanReplies, FixedLengthTextsHoldTheirLength) {
    ASSERT_EQ(vy_InitWAN(nullptr, WholeWan), 0);
    EXPECT_EQ(Answer("MainCmd=174;Flag=2;devid=cam3;"),
              Lines{Wan(103, "result=1;Count=0;DevFlag=MPEG4;audio=G729;devid=cam3;alias=cam3;", 2048)});
    EXPECT_EQ(Answer("MainCmd=234;Flag=1;friendid=1;id=bob;popedom=3;"), Lines{"WAN 111 user=bob;popedom=3; 1048"});
    ASSERT_EQ(InitAny(WholeSharing), 0);
    EXPECT_EQ(Answer("MainCmd=234;Flag=1;friendid=1;id=bob;popedom=3;"), Lines{"ANY 111 user=bob;popedom=3; 1048"});
    EXPECT_EQ(InitAny(nullptr), -1);
    // Puts the recorder callback back in place for the rest of the run.
    ASSERT_EQ(vy_InitWAN(nullptr, rec::Wan), 0);
}

}  // namespace
