// The recording fake: its call log, results, call ids, cached texts and the
// callback slots that GUI tests rely on.
#include "clientapi/fake/clientapi_fake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "call_forms.h"
#include "clientapi/clientapi.h"

namespace fake = clientapi_fake;
using namespace std::chrono_literals;

namespace {

// What the callbacks saw, as text, with the thread they ran on.
struct Seen {
    // The one mutex guards both vectors, so each recorded text and the id of the thread that made
    // it stay at the same index.
    std::mutex lock;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;

    // Appends the text and the calling thread's id under a single lock, so calls and threads
    // always grow together.
    void Add(std::string call) {
        std::lock_guard<std::mutex> g(lock);
        calls.push_back(std::move(call));
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy taken under the lock, so a test compares a fixed snapshot while the fake's
    // thread may still be adding.
    std::vector<std::string> Calls() {
        std::lock_guard<std::mutex> g(lock);
        return calls;
    }
};
// Shared by every test and emptied in SetUp, so each test starts with nothing recorded.
Seen g_seen;

// Quotes a text so that a null pointer, printed as null, is told apart from an empty one, printed
// as "". For example, cam1 becomes "cam1" with its quotes.
std::string T(const char* text) { return text ? std::string("\"") + text + "\"" : "null"; }
// Records only whether a user pointer was passed, since its address changes from run to run.
std::string U(void* user) { return user ? "user" : "null"; }

// Each callback writes its name, then every argument in order, so one string compares the whole
// call.
void OnLanDev(void* u, const char* d, const char* v, int h, int c, int s, const char* a) {
    g_seen.Add("lan(" + U(u) + "," + T(d) + "," + T(v) + "," + std::to_string(h) + "," +
               std::to_string(c) + "," + std::to_string(s) + "," + T(a) + ")");
}
// The payload is copied as exactly len bytes, not up to a terminator, so bytes after a zero still
// print. "abcd" with len 4 prints as abcd, unquoted.
void OnVideo(void* u, const char* id, unsigned inst, char* p, int len, short r, short c,
             short b, short f, short frag) {
    g_seen.Add("video(" + U(u) + "," + T(id) + "," + std::to_string(inst) + "," +
               (p ? std::string(p, len) : "null") + "," + std::to_string(len) + "," +
               std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(b) + "," +
               std::to_string(f) + "," + std::to_string(frag) + ")");
}
void OnWanSys(void* u, int code, char* text, int len) {
    // The fake hands buffers of `length` bytes at least (the real API's
    // fixed buffers of 103 and 111): reading them must stay inside.
    if (text && len > 0)
        EXPECT_EQ(std::string(text, len).size(), static_cast<std::size_t>(len));
    // The length is printed as given, not measured from the text, so the fired call with
    // "result=1;" and 2048 shows both values.
    g_seen.Add("wan(" + U(u) + "," + std::to_string(code) + "," + T(text) + "," +
               std::to_string(len) + ")");
}
void OnAudio(void* u, unsigned inst, char* p, int len) {
    g_seen.Add("audio(" + U(u) + "," + std::to_string(inst) + "," +
               (p ? std::string(p, len) : "null") + "," + std::to_string(len) + ")");
}
void OnWifiSid(void* u, const char* list, int count) {
    g_seen.Add("wifi(" + U(u) + "," + T(list) + "," + std::to_string(count) + ")");
}
void OnAlarm(void* u, int code, const char* d, int a, int b) {
    g_seen.Add("alarm(" + U(u) + "," + std::to_string(code) + "," + T(d) + "," +
               std::to_string(a) + "," + std::to_string(b) + ")");
}
void OnSdFile(void* u, int code, char* e, int rem) {
    g_seen.Add("sdfile(" + U(u) + "," + std::to_string(code) + "," + T(e) + "," +
               std::to_string(rem) + ")");
}
// A negative len gives an empty copy instead of a negative size, while len itself is still
// printed. The end call fired with ClientCode::SdEnd prints -110.
void OnSdData(void* u, unsigned id, char* p, int len, short r, short c, short b, short k) {
    g_seen.Add("sddata(" + U(u) + "," + std::to_string(id) + "," +
               (p ? std::string(p, len > 0 ? len : 0) : "null") + "," + std::to_string(len) +
               "," + std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(b) +
               "," + std::to_string(k) + ")");
}
// This callback has no user pointer. lParam is printed as passed, 77 in the firing test.
void OnAny(int code, char* text, int len, int lParam) {
    g_seen.Add("any(" + std::to_string(code) + "," + T(text) + "," + std::to_string(len) + "," +
               std::to_string(lParam) + ")");
}

// Resets the fake before and after each test, so results from SetResult, cached texts and
// registered callbacks do not carry over into the next test.
class FakeTest : public ::testing::Test {
protected:
    // Empties both vectors under the lock after the reset.
    void SetUp() override {
        fake::Reset();
        std::lock_guard<std::mutex> g(g_seen.lock);
        g_seen.calls.clear();
        g_seen.threads.clear();
    }
    void TearDown() override { fake::Reset(); }

    // Used only for its address, a non-null user pointer that the callbacks print as user.
    int user_ = 0;
};

// Reads the file as raw bytes. A missing file gives an empty string, which the golden test
// rejects.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// VY_SOURCE_DIR locates the golden file. After CallEveryForm, the fake's whole call log must equal
// that file byte for byte.
TEST_F(FakeTest, CallLogOfEveryFormMatchesGolden) {
    const char* source = std::getenv("VY_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::string golden = ReadFile(std::string(source) + "/tests/clientapi/call_forms.golden");
    ASSERT_FALSE(golden.empty());
    CallEveryForm();
    EXPECT_EQ(fake::CallText(), golden);
}

// Each case stores the call's name, what it returned and the expected default. The calls run in
// order while the array is built, before any check.
TEST_F(FakeTest, DefaultResultsAreTheSuccessValues) {
    struct Case {
        const char* what;
        int got;
        int want;
    };
    char chunk[100] = {};
    const Case cases[] = {
        {"vy_StartLogin", vy_StartLogin("a", "b", "c"), 1},
        {"InitGetWifiSid", InitGetWifiSid(nullptr, OnWifiSid), 1},
        {"InitSdFile", InitSdFile(nullptr, OnSdFile), 1},
        {"vy_InitLAN", vy_InitLAN(nullptr, OnLanDev), 0},
        {"vy_DoLanClose", vy_DoLanClose("x"), 1},
        {"GetWanSysDevInfo", GetWanSysDevInfo(), -1},
        {"DoRegistrationUser", DoRegistrationUser("a", "b", "c", "d"), 1},
        {"SysUpdatePasswd", SysUpdatePasswd("p"), 1},
        {"vy_AudioData gives the size", vy_AudioData(chunk, 100), 100},
        {"vy_AudioData of nothing", vy_AudioData(nullptr, 100), 0},
        {"vy_InitWAN(null)", vy_InitWAN(&user_, nullptr), -1},
        {"InitSdFile(null)", InitSdFile(&user_, nullptr), -1},
        {"InitAny(null)", InitAny(nullptr), -1},
    };
    // The case name goes into the failure message, so a mismatch names its call.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// SetResult overrides one function's result by name until Reset. An unknown name throws instead of
// being ignored.
TEST_F(FakeTest, SetResultReplacesTheDefaultAndRefusesUnknownNames) {
    fake::SetResult("vy_DoLanInvite", -1);
    fake::SetResult("InitGetWifiSid", 7);
    fake::SetResult("vy_AudioData", 3);
    char callid[40];
    char chunk[10] = {};
    EXPECT_EQ(vy_DoLanInvite(callid, 1, "H264", 0), -1);
    EXPECT_EQ(InitGetWifiSid(nullptr, OnWifiSid), 7);
    EXPECT_EQ(InitGetWifiSid(nullptr, nullptr), -1);  // null stays -1 whatever is set
    EXPECT_EQ(vy_AudioData(chunk, 10), 3);
    EXPECT_THROW(fake::SetResult("vy_DoLanInvit", 0), std::invalid_argument);
    // After Reset, vy_DoLanInvite gives its default 0 again.
    fake::Reset();
    EXPECT_EQ(vy_DoLanInvite(callid, 1, "H264", 0), 0);
}

// Each case reports the length of the id written, whether the bytes after it up to 40 must be
// zero, and the call that writes it.
TEST_F(FakeTest, CallIdsHaveTheLengthsOfRealOnes) {
    struct Case {
        const char* what;
        int (*call)(char*);
        std::size_t length;
        bool clears40;
    };
    const Case cases[] = {
        {"LAN video", [](char* b) { return vy_DoLanInvite(b, 1, "H264", 0); }, 14, true},
        {"LAN listen", [](char* b) { return vy_DoLanAudioInvite(b, 1); }, 14, true},
        {"LAN talk", [](char* b) { return vy_DoLanAudioSayInvite(b, 1); }, 14, true},
        {"SD download", [](char* b) { return DoLanDowSdData(b, 1, "f", 0); }, 14, true},
        {"WAN video", [](char* b) { return vy_DoInvite(b, "d", "H264", 0); }, 32, false},
        {"WAN listen", [](char* b) { return vy_DoWanAudioInvite(b, "d"); }, 36, false},
        {"WAN talk", [](char* b) { return vy_DoWanAudioSayInvite(b, "d"); }, 36, false},
    };
    // Holds the previous id, so every call must produce a new one.
    std::string previous;
    for (const Case& c : cases) {
        char buf[48];
        // Prefilling with 'x' makes every byte the call writes visible, and any byte it skips
        // stays 'x'.
        std::memset(buf, 'x', sizeof buf);
        c.call(buf);
        EXPECT_EQ(std::strlen(buf), c.length) << c.what;
        EXPECT_EQ(fake::LastCallId(), buf) << c.what;
        EXPECT_NE(previous, buf) << c.what;
        previous = buf;
        // For the LAN and SD forms, every byte from the id's end through byte 39 must be zero. For
        // a 14-character id that is bytes 14 to 39.
        if (c.clears40)
            for (std::size_t i = c.length; i < 40; ++i)
                ASSERT_EQ(buf[i], '\0') << c.what << " byte " << i;
        EXPECT_EQ(buf[40], 'x') << c.what;  // nothing beyond the 40 bytes the GUI owns
    }
    // With no buffer the call still returns 0, and the log shows null in the buffer's place.
    EXPECT_EQ(vy_DoLanInvite(nullptr, 1, "H264", 0), 0);  // no buffer, no write
    EXPECT_EQ(fake::Calls().back(), "vy_DoLanInvite(null,1,\"H264\",0)");
}

// Texts are cached per kind and device. GetLanSysInfo copies the matching one into the caller's
// 1024-byte buffer.
TEST_F(FakeTest, GetLanSysInfoWritesTheTextSetForKindAndDevice) {
    fake::SetLanSysInfo(LanInfoKind::DevIP, "cam1", "ip=10.0.0.2;mask=255.0.0.0;");
    fake::SetLanSysInfo(LanInfoKind::VideoParam, "cam1", std::string(2000, 'v'));
    char out[1024];
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(GetLanSysInfo(out, LanInfoKind::DevIP, "cam1"), 0);
    EXPECT_STREQ(out, "ip=10.0.0.2;mask=255.0.0.0;");
    std::memset(out, 'x', sizeof out);
    // A device with no cached text gets all 1024 bytes zeroed, not just a leading terminator.
    GetLanSysInfo(out, LanInfoKind::DevIP, "cam2");
    EXPECT_EQ(std::count(out, out + sizeof out, '\0'), 1024);
    // The 2000-character text is cut to 1023 characters plus a terminator, so it fits the buffer.
    GetLanSysInfo(out, LanInfoKind::VideoParam, "cam1");
    EXPECT_EQ(std::strlen(out), 1023u);
    // Only GetLanSysInfo calls are logged here. The buffer shows as buf and DevIP as its number,
    // 201.
    EXPECT_EQ(fake::Calls().front(), "GetLanSysInfo(buf,201,\"cam1\")");
}

// The returned name is the last accepted login id with the prefix 000000$, so bob gives
// 000000$bob.
TEST_F(FakeTest, UserNameIsTheLoginIdOfTheLastLogin) {
    char name[128];
    vy_StartLogin("bob", "pw", "host");
    EXPECT_EQ(DoGetUserName(name), 1);
    EXPECT_STREQ(name, "000000$bob");
    // The longest name the real call takes fills the buffer; a longer one is
    // refused, as the real call refuses it, and changes nothing.
    EXPECT_EQ(vy_StartLogin(std::string(kLoginUserMax, 'n').c_str(), "pw", "host"), 1);
    DoGetUserName(name);
    EXPECT_EQ(std::strlen(name), 127u);
    EXPECT_EQ(vy_StartLogin(std::string(kLoginUserMax + 1, 'm').c_str(), "pw", "host"), -1);
    // A password one character past kLoginTextMax is refused in the same way.
    EXPECT_EQ(vy_StartLogin("bob", std::string(kLoginTextMax + 1, 'p').c_str(), "host"), -1);
    DoGetUserName(name);
    EXPECT_EQ(std::string(name), "000000$" + std::string(kLoginUserMax, 'n'));
}

// A zero-length chunk is logged but not kept, so two calls leave one chunk. Its bytes, including
// the zero, are kept as given.
TEST_F(FakeTest, AudioChunksAreKeptWithTheirBytes) {
    const char a[] = {'\0', '\1', '\2'};
    vy_AudioData(a, 3, 0);
    vy_AudioData(a, 0, 0);
    ASSERT_EQ(fake::AudioChunks().size(), 1u);
    EXPECT_EQ(fake::AudioChunks()[0], std::string(a, 3));
    EXPECT_EQ(fake::Calls()[0], "vy_AudioData(bytes,3,0)");
}

// Every slot is registered and then every Fire function is called. Drain must succeed before the
// records are read, and they must arrive in firing order.
TEST_F(FakeTest, EveryCallbackFiresFromTheFakesThreadWithItsArguments) {
    ASSERT_EQ(vy_InitLAN(&user_, OnLanDev), 0);
    ASSERT_EQ(vy_InitVideo(&user_, OnVideo), 0);
    ASSERT_EQ(vy_InitWAN(nullptr, OnWanSys), 0);
    ASSERT_EQ(vy_InitAudio(&user_, OnAudio), 0);
    ASSERT_EQ(InitGetWifiSid(nullptr, OnWifiSid), 1);
    ASSERT_EQ(InitAlarmInfo(&user_, OnAlarm), 0);
    ASSERT_EQ(InitSdFile(&user_, OnSdFile), 1);
    ASSERT_EQ(vy_InitSdData(&user_, OnSdData), 0);
    ASSERT_EQ(InitAny(OnAny), 0);

    // The named codes reach the callbacks as numbers: kLanDevAlarmEmail as 305,
    // WanSysCode::DevAdded as 103 and WanSysCode::ShareRemoved as 110.
    fake::FireLanDev("cam1", "H264", 5, 1, 1, "G726");
    fake::FireLanDev(kLanDevAlarmEmail, "cam1", 0, 0, 0, "senc=0;devid=cam1");
    fake::FireVideo("lan00000000001", 3, "abcd", 4, 1, 2, 0, 2, 0);
    fake::FireWanSys(WanSysCode::Accepted, nullptr, 0);
    fake::FireWanSys(WanSysCode::DevAdded, "result=1;", 2048);
    fake::FireAudio(4, "pcm", 3);
    fake::FireWifiSid("sid=home;enc=AES;stype=WPA2PSK:", 1);
    fake::FireWifiSid(nullptr, 0);
    fake::FireAlarm(ClientCode::Alarm, "cam1", 0, 0);
    fake::FireSdFile(ClientCode::SdFile, "name=a.vyv;nid=1;size=9;count=1;", 0);
    fake::FireSdFile(ClientCode::SdFile, nullptr, 0);
    fake::FireSdData(6, "frame", 5, 1, 4, 0, 2);
    fake::FireSdData(6, nullptr, ClientCode::SdEnd, 0, 0, 0, 0);
    fake::FireAny(WanSysCode::ShareRemoved, "1", 2, 77);
    ASSERT_TRUE(fake::Drain());

    const std::vector<std::string> want = {
        "lan(user,\"cam1\",\"H264\",5,1,1,\"G726\")",
        "lan(user,\"305\",\"cam1\",0,0,0,\"senc=0;devid=cam1\")",
        "video(user,\"lan00000000001\",3,abcd,4,1,2,0,2,0)",
        "wan(null,0,null,0)",
        "wan(null,103,\"result=1;\",2048)",
        "audio(user,4,pcm,3)",
        "wifi(null,\"sid=home;enc=AES;stype=WPA2PSK:\",1)",
        "wifi(null,null,0)",
        "alarm(user,302,\"cam1\",0,0)",
        "sdfile(user,304,\"name=a.vyv;nid=1;size=9;count=1;\",0)",
        "sdfile(user,304,null,0)",
        "sddata(user,6,frame,5,1,4,0,2)",
        "sddata(user,6,null,-110,0,0,0,0)",
        "any(110,\"1\",2,77)",
    };
    EXPECT_EQ(g_seen.Calls(), want);
    std::lock_guard<std::mutex> g(g_seen.lock);
    // Every record came from a thread other than the test's, so the Fire calls deliver on the
    // fake's own thread.
    for (std::thread::id id : g_seen.threads)
        EXPECT_NE(id, std::this_thread::get_id());
}

void OnWanSysOther(void*, int code, char*, int) { g_seen.Add("other " + std::to_string(code)); }

// A second registration replaces the first callback along with its user pointer. Clearing with
// null returns -1, and later firings reach no callback, so only "other 1" is recorded.
TEST_F(FakeTest, RegistrationReplacesAndNullClears) {
    vy_InitWAN(nullptr, OnWanSys);
    vy_InitWAN(&user_, OnWanSysOther);
    fake::FireWanSys(1, nullptr, 0);
    ASSERT_TRUE(fake::Drain());
    EXPECT_EQ(vy_InitWAN(&user_, nullptr), -1);
    fake::FireWanSys(2, nullptr, 0);
    ASSERT_TRUE(fake::Drain());
    EXPECT_EQ(g_seen.Calls(), std::vector<std::string>{"other 1"});
}

// Holds the firing thread inside the callback until released.
struct Latch {
    // entered tells the test that the callback is running. released is shared so that the callback
    // can wait on it while the test sets release.
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
};
Latch* g_latch = nullptr;
// Atomic because the fake's thread increments it while the test reads it.
std::atomic<int> g_latchCalls{0};

void OnVideoHeld(void*, const char*, unsigned, char*, int, short, short, short, short, short) {
    // Only the first call blocks. Later calls only add to the count, so an extra delivery shows up
    // in the count instead of blocking.
    if (g_latchCalls++ == 0) {
        g_latch->entered.set_value();
        g_latch->released.wait();
    }
}

// Clearing a slot must not return while a callback in that slot is still running.
TEST_F(FakeTest, ClearingWaitsForARunningCallbackToReturn) {
    Latch latch;
    g_latch = &latch;
    g_latchCalls = 0;
    ASSERT_EQ(vy_InitVideo(&user_, OnVideoHeld), 0);
    fake::FireVideo("c", 1, "x", 1, 0, 0, 0, 0, 0);
    // Clearing starts only after the callback is inside and held.
    ASSERT_EQ(latch.entered.get_future().wait_for(30s), std::future_status::ready);

    std::atomic<bool> cleared{false};
    // Runs on its own thread because the clearing call is expected to block.
    auto clearing = std::async(std::launch::async, [&] {
        int result = vy_InitVideo(&user_, nullptr);
        cleared = true;
        return result;
    });
    // The clearing thread must still be waiting while the callback is held.
    EXPECT_EQ(clearing.wait_for(300ms), std::future_status::timeout);
    EXPECT_FALSE(cleared);
    // Releasing the callback lets the clearing call finish, and it returns -1 like the other null
    // registrations.
    latch.release.set_value();
    ASSERT_EQ(clearing.wait_for(30s), std::future_status::ready);
    EXPECT_EQ(clearing.get(), -1);

    // Fired after the clear. A count still at 1 shows that nothing was delivered to the cleared
    // slot.
    fake::FireVideo("c", 1, "x", 1, 0, 0, 0, 0, 0);
    ASSERT_TRUE(fake::Drain());
    EXPECT_EQ(g_latchCalls, 1);  // nothing entered the cleared slot
    g_latch = nullptr;
}

// Clears its own slot from inside the callback.
void OnAlarmClearsItself(void*, int, const char*, int, int) {
    g_seen.Add("alarm once");
    InitAlarmInfo(nullptr, nullptr);
}

// Both alarms are queued before draining. The first clears the slot, so the second reaches nothing
// and only one record appears.
TEST_F(FakeTest, ACallbackMayClearItsOwnSlot) {
    InitAlarmInfo(nullptr, OnAlarmClearsItself);
    fake::FireAlarm(302, "a", 0, 0);
    fake::FireAlarm(302, "b", 0, 0);
    ASSERT_TRUE(fake::Drain());
    EXPECT_EQ(g_seen.Calls(), std::vector<std::string>{"alarm once"});
}

// The calls come from a worker thread. WaitForCalls(2) is true once both are logged, and a wait
// for a third call with a 10ms limit returns false.
TEST_F(FakeTest, WaitForCallsSeesCallsFromOtherThreads) {
    std::thread worker([] {
        vy_RegionMonServer();
        vy_GetItem(0);
    });
    EXPECT_TRUE(fake::WaitForCalls(2));
    worker.join();
    EXPECT_EQ(fake::CallText(), "vy_RegionMonServer()\nvy_GetItem(0)\n");
    EXPECT_FALSE(fake::WaitForCalls(3, 10ms));
}

// The events' paths that the contract test with the real library does not
// take: the WiFi list without a WifiSidCallBack (a network without a name
// left out but counted), the results that never reach the GUI, and a page
// whose files are all empty.
TEST_F(FakeTest, EventsTheContractLeavesOut) {
    // Registers the WiFi callback only later, so the first list arrives with no WifiSidCallBack
    // set.
    ASSERT_EQ(vy_InitLAN(&user_, OnLanDev), 0);
    ASSERT_EQ(vy_InitWAN(nullptr, OnWanSys), 0);
    ASSERT_EQ(InitSdFile(&user_, OnSdFile), 1);
    // With no WiFi callback the list reaches the LAN callback under "301" as one sid, enc and
    // stype text.
    fake::WifiList({{"home", "AES", "WPA2PSK"}});
    // Of these four account codes, only 2 reaches the WAN callback.
    for (int code : {3, 6, 14, 2})
        fake::AccountResult(code);
    // Both files here have sizes 0 and -1. The page arrives as a null text with code 304.
    fake::SdPage({{"a", 1, 0}, {"b", 2, -1}}, 2);
    ASSERT_TRUE(fake::Drain());
    ASSERT_EQ(InitGetWifiSid(nullptr, OnWifiSid), 1);
    // The nameless network is left out of the text but counted, so the WiFi callback gets one
    // network with count 2, followed by a null call with count 0.
    fake::WifiList({{"", "", "none"}, {"home", "AES", "WPA2PSK"}});
    ASSERT_TRUE(fake::Drain());
    const std::vector<std::string> want = {
        "lan(user,\"301\",\"sid=home;enc=AES;stype=WPA2PSK:\",0,0,0,null)",
        "lan(user,\"301\",null,0,0,0,null)",
        "wan(null,2,null,0)",
        "sdfile(user,304,null,0)",
        "wifi(null,\"sid=home;enc=AES;stype=WPA2PSK:\",2)",
        "wifi(null,null,0)",
    };
    EXPECT_EQ(g_seen.Calls(), want);
}

}  // namespace
