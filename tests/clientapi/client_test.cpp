// The client library on the fake network: start, callback slots, the result
// gate, login and logout, and LAN discovery.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Utils/cpacket.h"
#include "clientapi/client_record.h"
#include "clientapi/clientapi_internal.h"
#include "framework/fake_net.h"
#include "framework/init.h"
#include "framework/timed_tasks.h"

namespace {

namespace rec = client_record;
using fake_net::Write;

// LAN writes to this peer fail; the rest reach the fake.
std::atomic<int> g_failing_peer{0};
// Holds a copy of the fake network's own function table. It is taken before the wrapper is
// installed, so FailingLanWrite forwards to the fake's writer and not back into itself.
fw_net g_net;
// Sends a LAN write to the fake unless its destination equals g_failing_peer, in which case it
// returns -1 as a transport refusal. Tests point g_failing_peer at a peer and later set it back to
// 0.
int FailingLanWrite(u16 dst, const _VYPacketInfo* info, char* data, u16 len) {
    return dst == g_failing_peer.load() ? -1 : g_net.LANNetWrite(dst, info, data, len);
}

// Runs once around the whole test program. It installs the fake network and wraps its LAN writer,
// then registers the recording LAN, WAN and alarm callbacks that the tests read through
// client_record. TearDown stops the LAN side and expects 0.
class Client : public ::testing::Environment {
public:
    void SetUp() override {
        fake_net::Install();
        g_net = *fwnet();
        // The table is static because fwnet_set receives its address, and that address has to stay
        // valid after SetUp returns.
        static fw_net failing;
        failing = g_net;
        failing.LANNetWrite = FailingLanWrite;
        fwnet_set(&failing);
        // These three registrations return 0 on success, while InitGetWifiSid and InitSdFile
        // return 1, as the Registration test checks.
        ASSERT_EQ(vy_InitLAN(nullptr, rec::Lan), 0);
        ASSERT_EQ(vy_InitWAN(nullptr, rec::Wan), 0);
        ASSERT_EQ(InitAlarmInfo(nullptr, rec::Alarm), 0);
    }
    void TearDown() override { EXPECT_EQ(vy_UnInitLAN(), 0); }
};
// gtest takes ownership of the environment and runs its SetUp before the first test.
const ::testing::Environment* const g_client = ::testing::AddGlobalTestEnvironment(new Client);

// Encodes the dict with the library and frees both the encoded buffer and the dict. Callers pass
// in a dict and must not use it afterwards.
std::string Bencode(Dict* dict) {
    char* text = nullptr;
    int n = DictEncodeAlloc(&text, dict);
    std::string out(text ? text : "", static_cast<size_t>(n));
    DictEncodeFree(text);
    DictDestroy(dict);
    return out;
}

// Feeds text to the LAN receive path as if peer had sent it. The string is taken by value because
// the entry point takes a non-const buffer, so the caller's text cannot be changed.
void Lan(u32 peer, std::string text) { OnLocalreceiveDataBuf(peer, static_cast<u32>(text.size()), &text[0]); }

// A slot cleared with nullptr returns -1 for WAN, wifi and SD alike. Setting a slot returns 0 for
// WAN but 1 for the other two. A login result reaches the WAN callback with null text and length
// 0, so code 5 records "WAN 5 (null) 0".
TEST(Registration, ResultsAndNullClears) {
    int user = 0;
    EXPECT_EQ(vy_InitWAN(&user, nullptr), -1);
    EXPECT_EQ(InitGetWifiSid(&user, rec::Wifi), 1);
    EXPECT_EQ(InitSdFile(&user, [](void*, int, char*, int) {}), 1);
    EXPECT_EQ(InitSdFile(&user, nullptr), -1);
    EXPECT_EQ(InitGetWifiSid(&user, nullptr), -1);
    CallbackFunForLogin(5);
    EXPECT_TRUE(rec::Take().empty()) << "a cleared slot calls nothing";
    EXPECT_EQ(vy_InitWAN(nullptr, rec::Wan), 0);
    CallbackFunForLogin(5);
    EXPECT_EQ(rec::Take(), std::vector<std::string>{"WAN 5 (null) 0"});
}

// A callback that replaces itself: the change takes effect once it returns.
std::atomic<int> g_first{0}, g_second{0};
void Second(void*, int, char*, int) { ++g_second; }
void First(void*, int, char*, int) {
    ++g_first;
    vy_InitWAN(nullptr, Second);
}

// The first call runs First, which swaps in Second only for later calls, so each counter ends at
// 1. The second half checks that clearing the slot from another thread blocks until the running
// callback has returned.
TEST(Registration, FromInsideOwnCallbackAndClearingWaitsForARunningCall) {
    vy_InitWAN(nullptr, First);
    CallbackFunForLogin(1);
    CallbackFunForLogin(1);
    EXPECT_EQ(g_first.load(), 1);
    EXPECT_EQ(g_second.load(), 1);

    static std::atomic<bool> entered{false}, release{false}, returned{false};
    vy_InitWAN(nullptr, [](void*, int, char*, int) {
        entered = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        returned = true;
    });
    std::thread caller([] { CallbackFunForLogin(1); });
    while (!entered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::thread clearer([] {
        vy_InitWAN(nullptr, nullptr);
        EXPECT_TRUE(returned.load()) << "the clearing returned while the old callback ran";
    });
    // Gives the clearer time to reach vy_InitWAN while the callback is still spinning. A clearing
    // that did not wait would return now and see returned as false.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    release = true;
    caller.join();
    clearer.join();
    // Puts the recording callback back for the later tests and discards whatever was recorded
    // here.
    vy_InitWAN(nullptr, rec::Wan);
    rec::Take();
}

// Link codes 3, 6 and 14 never reach the WAN callback, while codes 0 and 2 do, always with null
// text and length 0 even though "text" was given. After vy_QuitCamt even code 0 is dropped.
TEST(Gate, DropsLinkCodesAndClosesAtLogout) {
    rec::Take();
    for (int code : {3, 6, 14, 0, 2}) SysReceiveDataBuf(code, const_cast<char*>("text"), 4);
    EXPECT_EQ(rec::Take(), (std::vector<std::string>{"WAN 0 (null) 0", "WAN 2 (null) 0"}))
        << "open at start, text never passed on";
    vy_QuitCamt();
    SysReceiveDataBuf(0, nullptr, 0);
    EXPECT_TRUE(rec::Take().empty()) << "closed by the logout";
}

// A user name of 121 characters and a password or host of 128 are all refused. A null user or host
// is refused as well.
TEST(Login, RefusesOverlongOrMissingTexts) {
    std::string user(121, 'u'), text(128, 't');
    EXPECT_EQ(vy_StartLogin(nullptr, "p", "h"), -1);
    EXPECT_EQ(vy_StartLogin(user.c_str(), "p", "h"), -1);
    EXPECT_EQ(vy_StartLogin("u", text.c_str(), "h"), -1);
    EXPECT_EQ(vy_StartLogin("u", "p", text.c_str()), -1);
    EXPECT_EQ(vy_StartLogin("u", "p", nullptr), -1);
}

// A login request is a WAN write whose first two bytes hold code 333 low byte first: 333 is 0x14D,
// so byte 0 is 0x4D and byte 1 is 0x01.
bool IsLoginRequest(const Write& w) {
    return !w.lan && w.bytes.size() > 2 && static_cast<u8>(w.bytes[0]) == (333 & 0xff) && w.bytes[1] == (333 >> 8);
}

// Logs in (each time to a host of its own, to see the connect), brings the
// server link up and returns the login request's id.
std::string LoginId(const char* user) {
    // Each call takes a new host, 127.0.0.N, so a change in LastHost shows that this login opened
    // its own connection.
    static int logins = 0;
    const std::string host = "127.0.0." + std::to_string(++logins);
    fake_net::ClearWrites();
    EXPECT_EQ(vy_StartLogin(user, "secret", host.c_str()), 1);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (host != fake_net::LastHost().host && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(fake_net::LastHost().host, host);
    EXPECT_EQ(fake_net::LastHost().port, 8080);
    // Reports the server link as up. The client then sends its login request, which is waited for
    // below.
    fake_net::InjectWan(0, VYNETS_SUCCESS, "", true);
    EXPECT_TRUE(fake_net::WaitWrites([](const std::vector<Write>& w) {
        for (const Write& x : w)
            if (IsLoginRequest(x)) return true;
        return false;
    }));
    for (const Write& w : fake_net::Writes()) {
        if (!IsLoginRequest(w)) continue;
        // Skips the two code bytes and reads the rest as a dict, taking its "id".
        std::string text = w.bytes.substr(2);
        Dict* dict = DictCreate(text.data(), text.size());
        std::string id = DictGetStrEx(dict, "id", "");
        DictDestroy(dict);
        return id;
    }
    return "";
}

// The id is six digits followed by "$" and the user, so for "bob" it has 10 characters. Refusal
// code 2 from a 335 answer is passed on. After a link failure and a task flush, the marker code 99
// shows that every earlier callback has been recorded, and none of them may be 6 or 3.
TEST(Login, IdGateAndRefusal) {
    std::string id = LoginId("bob");
    ASSERT_EQ(id.size(), 10u) << id;
    EXPECT_EQ(id.substr(6), "$bob");
    EXPECT_EQ(id.find_first_not_of("0123456789"), 6u);
    fake_net::InjectWan(0, 3, fake_net::ServerPayload(335, "errorcod=2;"), false);
    EXPECT_TRUE(rec::WaitFor("WAN 2 (null) 0"));
    fake_net::InjectWan(0, VYNETS_FAIL, "", true);
    fake_net::Drain();
    // The failure's report runs on the task queue, not the fake's thread.
    ASSERT_TRUE(timed_tasks::Flush());
    CallbackFunForLogin(99);
    EXPECT_TRUE(rec::WaitFor("WAN 99 (null) 0"));
    for (const std::string& line : rec::Take()) {
        EXPECT_NE(line, "WAN 6 (null) 0");
        EXPECT_NE(line, "WAN 3 (null) 0");
    }
}

TEST(Logout, LongLoginIdIsSent) {
    std::string user(100, 'a');
    std::string id = LoginId(user.c_str());
    // Six digits, "$" and the 100-character user give 6 + 1 + 100 = 107 characters.
    ASSERT_EQ(id.size(), 107u);
    // The answer that names the monitor service.
    Dict* entry = DictCreate("AsType=337;AsCode=4001;AsName=RAZUVUdurod;", 42);
    Dict* answer = DictCreate(nullptr, 0);
    DictSetInt(answer, "SEQ", 0);
    DictSetStr(answer, "ValueN0", Bencode(entry).c_str());
    fake_net::InjectWan(0, 3, fake_net::ServerPayload(334, Bencode(answer)), false);
    fake_net::Drain();
    fake_net::ClearWrites();
    EXPECT_EQ(vy_QuitCamt(), 0);
    // The two leading bytes are code 0x0FA1 = 4001 low byte first, the monitor code above. They
    // are followed by a bencoded dict of MainCmd "147" and the 107-character id.
    std::string golden = std::string("\xA1\x0F") + "d7:MainCmd3:1472:id107:" + id + "e";
    bool found = false;
    std::string seen;
    for (const Write& w : fake_net::Writes()) {
        found = found || w.bytes == golden;
        seen += w.bytes + "|";
    }
    EXPECT_TRUE(found) << "logout 147 not sent: " << seen;
}

// Each case goes in alone from peer 7 and expects at most one LANDEV line, with peer 7 in the
// handle field. The cases cover the codec chosen from userType, Ip taking the place of devid, a
// missing devid or Count, status 0 and 10 not being reported, client and relay types being
// skipped, and text without MainCmd being ignored.
TEST(Presence, CodecTableKeysAndStatus) {
    rec::Take();
    struct Case {
        const char* text;
        const char* line;  // null: not reported
    } cases[] = {
        {"MainCmd=LocalData;userType=313;devid=cam1;Count=1;status=1;", "LANDEV cam1 H264_1 7 1 1 PCM"},
        {"MainCmd=LocalData;userType=999;devid=cam2;Count=4;status=2;", "LANDEV cam2 MPEG4 7 4 2 G729"},
        {"MainCmd=LocalData;devid=cam3;Count=1;status=1;", "LANDEV cam3 H264 7 1 1 G726"},
        {"MainCmd=LocalData;userType=vydvr;devid=dvr1;Count=8;status=1;", "LANDEV dvr1 vydvr 7 8 1 "},
        {"MainCmd=LocalData;devid=x;Ip=10.0.0.9;Count=1;status=1;", "LANDEV 10.0.0.9 H264 7 1 1 G726"},
        {"MainCmd=LocalData;status=1;", "LANDEV (null) H264 7 0 1 G726"},
        {"MainCmd=LocalData;devid=cam4;status=0;", nullptr},
        {"MainCmd=LocalData;devid=cam5;status=10;", nullptr},
        {"MainCmd=LocalData;userType=vyclient;devid=pc1;status=1;", nullptr},
        {"MainCmd=LocalData;userType=vymrs;devid=relay;status=1;", nullptr},
        {"userType=313;devid=cam6;status=1;", nullptr},
        {"garbage", nullptr},
    };
    for (const Case& c : cases) {
        Lan(7, c.text);
        std::vector<std::string> got = rec::Take();
        if (c.line)
            EXPECT_EQ(got, std::vector<std::string>{c.line}) << c.text;
        else
            EXPECT_TRUE(got.empty()) << c.text;
    }
    // A presence that is not reported is still cached under its devid, and an Ip presence is
    // cached under the Ip. Skipped types and text without MainCmd are not cached.
    EXPECT_EQ(clientapi_detail::CachedPresence("cam4"), "MainCmd=LocalData;devid=cam4;status=0;") << "cached";
    EXPECT_EQ(clientapi_detail::CachedPresence("10.0.0.9"), cases[4].text);
    EXPECT_EQ(clientapi_detail::CachedPresence("pc1"), "");
    EXPECT_EQ(clientapi_detail::CachedPresence("cam6"), "");

    // With peer 0 the handle is taken from VYID, which gives 42 here.
    Lan(0, "MainCmd=LocalData;devid=cam7;status=1;VYID=42;");
    EXPECT_EQ(rec::Take(), std::vector<std::string>{"LANDEV cam7 H264 42 0 1 G726"}) << "peer from VYID";
}

TEST(Presence, ArrivesThroughTheLanDispatch) {
    rec::Take();
    // The same presence arrives through the fake LAN dispatch on peer 9. The link failure that
    // follows must add no line.
    fake_net::InjectLan(9, 0, 11, "MainCmd=LocalData;userType=313;devid=camX;Count=1;status=1;", false);
    EXPECT_TRUE(rec::WaitFor("LANDEV camX H264_1 9 1 1 PCM"));
    fake_net::InjectLan(9, 0, VYNETS_FAIL, "", true);
    fake_net::Drain();
    std::vector<std::string> got = rec::Take();
    EXPECT_EQ(got, std::vector<std::string>{"LANDEV camX H264_1 9 1 1 PCM"}) << "link loss not reported";
}

// Wraps an encoded network list as the "netwet" value of a LocalWifi answer.
std::string WifiAnswer(Dict* list) {
    Dict* outer = DictCreate(nullptr, 0);
    DictSetStr(outer, "MainCmd", "LocalWifi");
    DictSetStr(outer, "netwet", Bencode(list).c_str());
    return Bencode(outer);
}

// Each list is reported as one text with a closing "WIFI (null) 0" after it. Security types are
// rewritten (WPA2-PSK to WPA2PSK, wep to WEP, open to NONE, a missing one to none). ';', '=' and
// ':' inside values are escaped, an entry with an empty name is left out, and a Count of 1000000
// is reported as 64.
TEST(Wifi, ListThenClosingCall) {
    Dict* list = DictCreate(nullptr, 0);
    DictSetInt(list, "Count", 2);
    DictSetStr(list, "ValueN0", "net1");
    DictSetStr(list, "WifiDataEnc0", "AES");
    DictSetStr(list, "WifiSafeType0", "WPA2-PSK");
    DictSetStr(list, "ValueN1", "net2");
    const std::string two = WifiAnswer(list);

    list = DictCreate(nullptr, 0);
    DictSetInt(list, "Count", 3);
    DictSetStr(list, "ValueN0", "a;b=c");
    DictSetStr(list, "WifiDataEnc0", "x:y");
    DictSetStr(list, "WifiSafeType0", "wep");
    DictSetStr(list, "ValueN1", "");
    DictSetStr(list, "ValueN2", "n");
    DictSetStr(list, "WifiSafeType2", "open");
    const std::string escaped = WifiAnswer(list);

    list = DictCreate(nullptr, 0);
    DictSetInt(list, "Count", 1000000);
    DictSetStr(list, "ValueN0", "w");
    DictSetStr(list, "WifiSafeType0", "WPA");
    DictSetStr(list, "ValueN64", "beyond");
    const std::string huge = WifiAnswer(list);

    rec::Take();
    ASSERT_EQ(InitGetWifiSid(nullptr, rec::Wifi), 1);
    Lan(3, two);
    EXPECT_EQ(rec::Take(), (std::vector<std::string>{"WIFI sid=net1;enc=AES;stype=WPA2PSK:sid=net2;enc=;stype=none: 2",
                                                     "WIFI (null) 0"}));
    Lan(3, escaped);
    EXPECT_EQ(rec::Take(),
              (std::vector<std::string>{"WIFI sid=a^scolonb^equalc;enc=x^colony;stype=WEP:sid=n;enc=;stype=NONE: 3",
                                        "WIFI (null) 0"}));
    Lan(3, huge);
    EXPECT_EQ(rec::Take(), (std::vector<std::string>{"WIFI sid=w;enc=;stype=WPAPSK: 64", "WIFI (null) 0"}))
        << "at most 64 networks read";
    Lan(3, "MainCmd=LocalWifi;");
    EXPECT_EQ(rec::Take(), std::vector<std::string>{"WIFI (null) 0"});

    // With the wifi slot cleared, the same answer goes to the LAN callback: "301" is in the device
    // field and the list in the video field, again followed by a closing call.
    ASSERT_EQ(InitGetWifiSid(nullptr, nullptr), -1);
    Lan(3, two);
    EXPECT_EQ(rec::Take(),
              (std::vector<std::string>{"LANDEV 301 sid=net1;enc=AES;stype=WPA2PSK:sid=net2;enc=;stype=none: 0 0 0 (null)",
                                        "LANDEV 301 (null) 0 0 0 (null)"}));
}

// Only an alarm that carries an id under MainCmd 17 reaches the alarm callback, as code 302. An
// eventInbandDesc is cached but not reported. The stderr trace must hide the values of pwd,
// wifipassword and admindid while keeping user. A 237/207 settings answer goes to the LAN callback
// as "305" with a default settings text in the audio field.
TEST(Events, AlarmAndDescription) {
    rec::Take();
    Lan(4, "MainCmd=17;event=alarm;id=cam1;");
    Lan(4, "MainCmd=17;event=alarm;");
    Lan(4, "MainCmd=17;event=eventInbandDesc;id=cam1;res=2;pwd=hidden;");
    Lan(4, "MainCmd=800;event=alarm;id=cam1;");
    EXPECT_EQ(rec::Take(), std::vector<std::string>{"ALARM 302 cam1 0 0"});
    EXPECT_EQ(clientapi_detail::CachedDescription("cam1"), "MainCmd=17;event=eventInbandDesc;id=cam1;res=2;pwd=hidden;");
    testing::internal::CaptureStderr();
    Lan(4, "MainCmd=800;event=x;pwd=hidden1;wifipassword=hidden2;admindid=hidden3;user=bob;");
    std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(trace.find("hidden"), std::string::npos) << trace;
    EXPECT_NE(trace.find("bob"), std::string::npos) << trace;
    Lan(4, "MainCmd=124;");
    EXPECT_TRUE(rec::Take().empty());
    // A LAN settings answer goes to the LAN callback, never the WAN one.
    Lan(4, "MainCmd=237;SubCmd=207;");
    EXPECT_EQ(rec::Take(), std::vector<std::string>{"LANDEV 305  0 0 0 senc=0;port=0;count=0;ioin=0;sderror=0;"
                                                    "sdmove=0;entype=0;sedemail=;reemail=;smtpser=;user=;pwd=;"
                                                    "emailinfo=;devid="});
}

// Type 4 sets "vydvr" and leaves the audio buffer as it was, so "keep" stays. Type 0 gets MPEG4
// and G729. The 8-byte buffers fit the longest name, "H264_1" and its terminator.
TEST(Codecs, WanDeviceTypes) {
    struct Case {
        int type;
        const char* video;
        const char* audio;
    } cases[] = {{4, "vydvr", "keep"},   {7, "H264", "G726"},  {352, "H264", "G726"}, {311, "MJPEG", "PCM"},
                 {313, "H264_1", "PCM"}, {323, "H264", "G711"}, {331, "H264", "PCM"}, {381, "MPEG4", "PCM"},
                 {0, "MPEG4", "G729"}};
    for (const Case& c : cases) {
        char video[8] = "x", audio[8] = "keep";
        GetDevType(video, audio, c.type);
        EXPECT_STREQ(video, c.video) << c.type;
        EXPECT_STREQ(audio, c.audio) << c.type;
    }
}

// The refresh hands one presence text to the broadcast. TIME carries the local zone offset in
// seconds from tm_gmtoff, and endTime the current epoch time within 60 seconds.
TEST(Refresh, PresenceTextHandedToTheBroadcast) {
    size_t before = fake_net::Reflashes().size();
    EXPECT_EQ(vy_LanRefresh(), 0);
    std::vector<std::string> texts = fake_net::Reflashes();
    ASSERT_EQ(texts.size(), before + 1);
    Dict* dict = DictCreate(texts.back().data(), texts.back().size());
    EXPECT_STREQ(DictGetStrEx(dict, "MainCmd", ""), "LocalData");
    EXPECT_STREQ(DictGetStrEx(dict, "userType", ""), "vyclient");
    EXPECT_EQ(DictGetInt(dict, "status"), 1);
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    EXPECT_EQ(DictGetInt(dict, "TIME"), static_cast<int>(local.tm_gmtoff));
    EXPECT_LE(std::abs(DictGetInt(dict, "endTime") - static_cast<int>(now)), 60);  // now, not a zone's offset
    DictDestroy(dict);
}

// A LAN write to `peer` holding every one of `parts`, waited for.
bool LanSent(u16 peer, const std::vector<std::string>& parts) {
    // Waits until a single LAN write to peer contains every part. Parts spread over several writes
    // do not count.
    return fake_net::WaitWrites([&](const std::vector<Write>& writes) {
        for (const Write& w : writes) {
            bool all = w.lan && w.destination == peer;
            for (const std::string& p : parts) all = all && w.bytes.find(p) != std::string::npos;
            if (all) return true;
        }
        return false;
    });
}

// The invite writes a 14-character id and zeroes the rest of the 40-byte buffer. The offer sent to
// peer 7 names the id and the video chain. Talk opens a session with audio.vbAudio.In, and closing
// it returns 1 and sends SessionDelete. A null buffer or id, or a handle of 0 or below, returns
// -1, sends nothing and leaves id untouched.
TEST(LanCalls, DialsHangUpAndRefusals) {
    fake_net::ClearWrites();
    char video[40], talk[40];
    memset(video, 'x', sizeof video);
    ASSERT_EQ(vy_DoLanInvite(video, 7, "vydvr", 1), 0);
    EXPECT_EQ(strlen(video), 14u);
    EXPECT_EQ(std::string(video + 14, 26), std::string(26, '\0')) << "40 bytes cleared";
    EXPECT_TRUE(LanSent(7, {"VY_RES_REQ", video, "video.vbVideo.H264_2", "VYPCPresent.VYPCPresent"}))
        << "the video chain goes to the device";

    // The talk chain is built here; the rest is offered to the device.
    ASSERT_EQ(vy_DoLanAudioSayInvite(talk, 7), 0);
    EXPECT_TRUE(LanSent(7, {"SessionCreate", talk, "audio.vbAudio.In"}));
    EXPECT_EQ(vy_DoLanClose(talk), 1);
    EXPECT_TRUE(LanSent(7, {"SessionDelete", talk})) << "the hang-up ends the device's part";

    fake_net::Drain();
    fake_net::ClearWrites();
    char id[40] = {0};
    EXPECT_EQ(vy_DoLanInvite(nullptr, 7, "H264", 0), -1);
    EXPECT_EQ(vy_DoLanInvite(id, 0, "H264", 0), -1);
    EXPECT_EQ(vy_DoLanAudioInvite(id, -3), -1);
    EXPECT_EQ(vy_DoLanAudioSayInvite(nullptr, 7), -1);
    EXPECT_EQ(vy_DoLanClose(nullptr), -1);
    fake_net::Drain();
    EXPECT_TRUE(fake_net::Writes().empty()) << "a refused call sends nothing";
    EXPECT_EQ(id[0], '\0');
}

// A program that ends without vy_UnInitLAN, a call and a login under way,
// exits with its own code: no thread is left for the exit to abort on.
TEST(Exit, WithoutStoppingTheClient) {
    // The threadsafe style re-runs the test program for the child instead of forking a process
    // that already has threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            char id[40] = {0};
            vy_DoLanInvite(id, 7, "H264", 0);
            vy_StartLogin("u", "p", "127.0.0.1");
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

// A command to a device whose link is still coming up (found a moment ago)
// waits for the link and is sent, instead of being refused.
TEST(LanSends, WaitForALinkComingUp) {
    // SetLanConnectResult(0) makes a connect attempt go out without the link coming up, and the
    // failing peer keeps early writes to 23 refused. The helper thread waits for one more connect
    // call, then lets writes through and reports the link as up. The brightness command must still
    // succeed, and the connect result is set back to 1 afterwards.
    fake_net::SetLanConnectResult(0);  // a try goes out; the link is not up yet
    g_failing_peer = 23;               // meanwhile the transport refuses writes to it
    int asked = fake_net::LanConnectCalls();
    std::thread link([asked] {
        fake_net::WaitLanConnectCalls(asked + 1);
        g_failing_peer = 0;
        fake_net::InjectLan(23, 0, VYNETS_SUCCESS, "", true);
    });
    EXPECT_GE(DoLocalMonSetBrightnessLevel(23, "cam1", 5, 0), 0);
    link.join();
    fake_net::SetLanConnectResult(1);
}

// The answer to a video dial that cannot be sent fails the call now: the
// video callback hears it under the call id. A camera's own "RUN_FAIL" is
// not this client's failure and is not passed on.
TEST(LanCalls, UnsentStartFailsTheCallAtOnce) {
    // A RUN_FAIL from the camera for this call produces no line. Then writes to peer 7 are made to
    // fail and the device's SessionCreate is injected. Because the answer cannot be sent, the
    // video callback reports CallFailed under the call id with null payload. The final Take
    // holding only that line shows RUN_FAIL added nothing.
    ASSERT_EQ(vy_InitVideo(nullptr, rec::Video), 0);
    rec::Take();
    char id[40] = {0};
    ASSERT_EQ(vy_DoLanInvite(id, 7, "H264", 0), 0);
    Lan(7, std::string("MainCmd=RUN_FAIL;sidN=") + id + ";coz=Tree request fail;");
    g_failing_peer = 7;
    Dict* create = DictCreate(nullptr, 0);
    for (const auto& kv : {std::pair<const char*, const char*>{"MainCmd", "SessionCreate"}, {"sidN", id},
                           {"AsCode", "337"}, {"ftN0", "net.0"}, {"FD0", "1025"},
                           {"ftN1", "VYPCPresent.VYPCPresent"}, {"opN1", id}})
        DictSetStr(create, kv.first, kv.second);
    fake_net::InjectLan(7, 100, VYTP_OCMD, Bencode(create), false);
    const std::string failed = std::string("VIDEO ") + id + " 0 (null) " + std::to_string(ClientCode::CallFailed);
    EXPECT_TRUE(rec::WaitFor(failed));
    g_failing_peer = 0;
    vy_InitVideo(nullptr, nullptr);
    EXPECT_EQ(rec::Take(), std::vector<std::string>{failed});
}

// Writes exactly 7 digits and puts no terminator at index 7, so the '#' stays there.
TEST(Random, Digits) {
    char digits[9] = "########";
    randseqNumber(digits, 7, 0);
    EXPECT_EQ(std::string(digits).find_first_not_of("0123456789"), 7u);
    EXPECT_EQ(digits[7], '#');
}

}  // namespace
