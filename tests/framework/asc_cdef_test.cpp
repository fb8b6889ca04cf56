/*
 * Tests the service-code dispatch table, subscriptions posted through the timed task queue, and
 * the driver-class registry with its announcement, device-callback and pipe paths. The Dispatch
 * fixture clears the handler table before each test and registers three LAN handlers that log
 * their calls as strings into g_calls, so each test compares the exact calls in order.
 * DriverClasses registers four fake driver classes and sends every outbound send, posted data and
 * posted event into g_sent and g_posted through fw_set_output, while emitted events reach g_events
 * through Collect. Separate tests cover bemerge's text merging and the LAN pipe id allocator,
 * whose ids the last test hands back at its end.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "Utils/cpacket.h"
#include "framework/asc.h"
#include "watchdog.h"
#include "framework/cdef.h"
#include "framework/mque.h"
#include "framework/rsevents.h"
#include "framework/timed_tasks.h"

namespace {

// --- Dispatch -------------------------------------------------------------

std::vector<std::string> g_calls;
// Return value of On337; one test sets it to -1 to show that a negative handler result stops the
// walk and makes asdispatch return 1.
int g_337_result = 0;

// Takes exactly length bytes, so embedded NULs are kept and the data needs no terminating NUL.
std::string Text(const char* data, u32 length) { return std::string(data, length); }

// Handler in the specific-code form (peer, length, data); it logs all three so tests can tell
// which calling form was used.
int On337(u32 peer, u32 length, char* data) {
    g_calls.push_back("337:" + std::to_string(peer) + ":" + std::to_string(length) + ":" + Text(data, length));
    return g_337_result;
}
int On555(u32 peer, u32 length, char* data) {
    g_calls.push_back("555:" + std::to_string(peer) + ":" + Text(data, length));
    return 0;
}
// Handler in the any-code form registered with SysRegistASLan_0; it also receives the dispatched
// code, which lets tests see code 0 and unmatched codes arrive here.
int OnAny100(u32 peer, u32 code, char* data, u32 length) {
    g_calls.push_back("any:" + std::to_string(peer) + ":" + std::to_string(code) + ":" + Text(data, length));
    return 0;
}
// Registered under 0x7001, so its first argument is that code rather than a peer; it logs only
// that value and the length.
int OnHigh(u32 first, u32 length, char*) {
    g_calls.push_back("high:" + std::to_string(first) + ":" + std::to_string(length));
    return 0;
}
int OnWan337(u32 length, char* data) {
    g_calls.push_back("wan337:" + Text(data, length));
    return 0;
}
// Separate no-op functions, so registrations filling the table can be told apart and replaced one
// by one.
int Filler(u32, u32, char*) { return 0; }
int Filler2(u32, u32, char*) { return 0; }
int Filler3(u32, u32, char*) { return 0; }

// The handler table starts empty in every test; each registration returns the table's count after
// the change, so 1, 2, 3 here are later relied on when counting removals and the limit.
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        // cdef_init runs first; asc_uninit then drops handlers left by an earlier test, so the
        // counts below start from 1.
        cdef_init("dev");
        asc_uninit();
        asc_init();
        g_calls.clear();
        g_337_result = 0;
        // Registration takes code, old handler and new handler: null old with a new handler adds,
        // old with null removes, and both together replace in place.
        ASSERT_EQ(SysRegistASLan_0(100, nullptr, OnAny100), 1);
        ASSERT_EQ(SysRegistASLan(555, nullptr, On555), 2);
        ASSERT_EQ(SysRegistASLan(337, nullptr, On337), 3);
    }
    void TearDown() override { asc_uninit(); }
    // asdispatch takes a writable char*, so the text is copied into a local string before it is
    // dispatched through the LAN class.
    int Lan(u32 peer, u32 code, const char* text, u32 length) {
        std::string copy(text, length);
        return asdispatch(get_lan_cdef(), peer, code, &copy[0], length);
    }
};

// Registration order was any-code, 555, 337, so newest first means code 0 reaches 337, then 555,
// then the any-code handler, as the third expectation shows.
TEST_F(Dispatch, NewestFirstInEachCallingForm) {
    EXPECT_EQ(Lan(12, 337, "hello", 5), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"337:12:5:hello", "any:12:337:hello"}));
    g_calls.clear();
    EXPECT_EQ(Lan(12, 555, "ev", 2), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"555:12:ev", "any:12:555:ev"}));
    g_calls.clear();
    EXPECT_EQ(Lan(12, 0, "all", 3), 0) << "code 0 reaches every handler";
    EXPECT_EQ(g_calls, (std::vector<std::string>{"337:12:3:all", "555:12:all", "any:12:0:all"}));
    g_calls.clear();
    // Length 0 with a matching code calls nothing at all; code 444 has no specific handler, so
    // only the any-code handler sees it.
    EXPECT_EQ(Lan(12, 337, "x", 0), 0);
    EXPECT_EQ(Lan(12, 444, "other", 5), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"any:12:444:other"})) << "length 0 reaches nobody";

    g_calls.clear();
    // With the first handler returning -1 the walk ends before the any-code handler is called, and
    // asdispatch returns 1.
    g_337_result = -1;
    EXPECT_EQ(Lan(12, 337, "stop", 4), 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"337:12:4:stop"}));

    // Above 0x6fff the entry's own code takes the peer's place.
    g_calls.clear();
    // Fourth entry, so the count is 4; 0x7001 is 28673, which OnHigh logs as its first argument in
    // place of peer 12.
    ASSERT_EQ(SysRegistASLan(0x7001, nullptr, OnHigh), 4);
    EXPECT_EQ(Lan(12, 0x7001, "h", 1), 0);
    EXPECT_EQ(g_calls.front(), "high:28673:1");
    // The null class is not a link class, so dispatch through it returns 0.
    EXPECT_EQ(asdispatch(get_null_cdef(), 12, 337, const_cast<char*>("x"), 1), 0) << "not a link class";
}

TEST_F(Dispatch, RegistrationLimitsAndRemoval) {
    // Code 0 and negative codes are refused with -1; null as the new handler with no old one adds
    // nothing and returns 0.
    EXPECT_EQ(SysRegistASLan(0, nullptr, On337), -1);
    EXPECT_EQ(SysRegistASLan_0(-3, nullptr, OnAny100), -1);
    EXPECT_EQ(SysRegistASLan(337, nullptr, nullptr), 0) << "adding null adds nothing";
    // Removing the first of three moves the third into slot 0.
    EXPECT_EQ(SysRegistASLan_0(100, OnAny100, nullptr), 2);
    // Dispatch walks slots from last to first: with 337 moved into slot 0 and 555 in slot 1, code
    // 0 now reaches 555 before 337.
    EXPECT_EQ(Lan(9, 0, "z", 1), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"555:9:z", "337:9:1:z"}));
    // Old and new handler together swap the function in its slot, so the count stays 2.
    EXPECT_EQ(SysRegistASLan(337, On337, OnHigh), 2) << "replaced in place";

    // Adds Filler under codes 1, 2, 3 and so on until the count reaches AS_LAN_MAX_HANDLERS; every
    // add must report a positive count.
    for (int code = 1; asc_lan_count() < AS_LAN_MAX_HANDLERS; ++code) ASSERT_GT(SysRegistASLan(code, nullptr, Filler), 0);
    // A full table refuses with 0, not -1, and the count stays at the limit.
    EXPECT_EQ(SysRegistASLan(999, nullptr, Filler2), 0) << "the 33rd";
    EXPECT_EQ(asc_lan_count(), AS_LAN_MAX_HANDLERS);
    // Removing Filler under code 5 drops the count to 31, leaving one free slot for the next add.
    EXPECT_EQ(SysRegistASLan(5, Filler, nullptr), 31);
    EXPECT_EQ(SysRegistASLan(999, nullptr, Filler3), 32) << "a removal frees a place";
}

TEST_F(Dispatch, WanByServiceCodeAndLocalEvents) {
    std::string text = "abc";
    // SysRegistAS returns 1 when it creates a service type and 0 when it replaces the handler of
    // an existing one.
    EXPECT_EQ(SysRegistAS(337, OnWan337), 1);
    EXPECT_EQ(SysRegistAS(337, OnWan337), 0) << "replaced";
    // The WAN handler form takes only length and data, so it logs no peer.
    EXPECT_EQ(asdispatch(get_wan_cdef(), 0, 337, &text[0], 3), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"wan337:abc"}));

    // Gives type 337 the service code 4001 and a name; from then on WAN dispatch matches 4001, not
    // 337.
    asc_put_code_name(337, 4001, "RAZUVUdurod");
    g_calls.clear();
    asdispatch(get_wan_cdef(), 0, 337, &text[0], 3);
    EXPECT_TRUE(g_calls.empty()) << "337 no longer names the service";
    asdispatch(get_wan_cdef(), 0, 4001, &text[0], 3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"wan337:abc"}));
    asc_info info;
    // Name lookup returns 1 and fills asc_info with the type and service code; the shorter prefix
    // in the next check does not match.
    ASSERT_EQ(asc_get_byname("RAZUVUdurod", &info), 1);
    EXPECT_EQ(info.AsType, 337);
    EXPECT_EQ(info.AsCode, 4001);
    EXPECT_EQ(asc_get_byname("RAZUVUduro", &info), 0) << "exact names only";

    // Clearing the handler of an existing type returns 0 but keeps the entry, now with a null
    // handler, so dispatch to 4001 calls nothing.
    EXPECT_EQ(SysRegistAS(337, nullptr), 0);
    ASSERT_EQ(asc_get_bycode(4001, &info), 1);
    EXPECT_EQ(info.handler, nullptr);
    g_calls.clear();
    EXPECT_EQ(asdispatch(get_wan_cdef(), 0, 4001, &text[0], 3), 0);
    EXPECT_TRUE(g_calls.empty());
    // Null under an unknown type creates no entry, so lookup by that code fails; asc_get_bycode
    // accepts a null info pointer.
    EXPECT_EQ(SysRegistAS(12345, nullptr), 0) << "a new type needs a handler";
    EXPECT_EQ(asc_get_bycode(12345, nullptr), 0);

    // Local events reach the handlers of that code's magnitude, peer 0.
    g_calls.clear();
    std::string ev = "MainCmd=17;";
    // The length counts the trailing NUL, so the any-code handler logs all 12 bytes, NUL included,
    // with peer 0 and code 100.
    EXPECT_EQ(evt_local_asc(100, &ev[0], static_cast<u32>(ev.size() + 1)), 0);
    // Code 0 delivers nothing: the expected log holds only the call for code 100, and neither 337
    // nor 555 matched it.
    EXPECT_EQ(evt_local_asc(0, &ev[0], 3), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"any:0:100:" + std::string("MainCmd=17;\0", 12)}));
}

// --- Subscriptions through the timed queue ---------------------------------

std::vector<std::tuple<int, int, std::string>> g_events;
// Event sink passed to evt_init; it records peer, code and text of each emitted event in g_events.
int Collect(const evt_filter*, int peer, int code, const char* text) {
    g_events.emplace_back(peer, code, text);
    return 0;
}

// Registers an any-code handler under 337 beside the specific one, then checks that asc_uninit
// returns and leaves the table empty.
TEST_F(Dispatch, ClearingEndsWithBothKindsOnOneCode) {
    // A specific and an any-code handler on 337 share one code's kind.
    ASSERT_GT(SysRegistASLan_0(337, nullptr, OnAny100), 0);
    Watchdog watchdog(30, "asc_uninit");
    asc_uninit();
    EXPECT_EQ(asc_lan_count(), 0);
}

// SysSubscribe returns 0 before tq_system_start, for code 0 and for a null resource, and 1 once
// the queue runs; the emission after the stop reaches Collect once, as peer 0 and code 4001.
TEST(Subscribe, PostsOneTaskThatSubscribesTheLocalNode) {
    // Routes emitted events to Collect; the sink is set back to null at the end so later tests
    // start without it.
    evt_init(nullptr, nullptr, Collect);
    EXPECT_EQ(SysSubscribe(4001, "sub.video", "motion", 3, nullptr), 0) << "no queue yet";
    ASSERT_EQ(tq_system_start(), 0);
    EXPECT_EQ(SysSubscribe(0, "sub.video", "motion", 3, nullptr), 0);
    EXPECT_EQ(SysSubscribe(4001, nullptr, "motion", 3, nullptr), 0);
    EXPECT_EQ(SysSubscribe(4001, "sub.video", "motion", 3, "extra"), 1);
    EXPECT_EQ(SysUnsubscribe(4001, "sub.video", "motion", 3, nullptr), 1);
    tq_system_stop();  // runs what was posted
    EXPECT_FALSE(timed_tasks::Flush()) << "no queue left";
    // The subscription posted earlier is still in force: RsEmitEvent returns 1 and g_events gets
    // exactly one entry.
    EXPECT_EQ(RsEmitEvent("sub.video", "motion", "m", nullptr, nullptr), 1) << "unsubscribe keeps it";
    EXPECT_EQ(g_events, (std::vector<std::tuple<int, int, std::string>>{{0, 4001, "m"}}));
    evt_init(nullptr, nullptr, nullptr);
}

// --- Driver classes -------------------------------------------------------

struct Sent {
    // One recorded send; operator== lets EXPECT_EQ compare whole vectors of them.
    u32 destination, code;
    std::string data;
    u32 flags;
    bool operator==(const Sent& o) const {
        return destination == o.destination && code == o.code && data == o.data && flags == o.flags;
    }
};
// gtest calls PrintTo to show a Sent in failure messages; flags print in hex to match the 0x
// constants in the tests.
void PrintTo(const Sent& s, std::ostream* os) {
    *os << "(" << s.destination << ", " << s.code << ", \"" << s.data << "\", 0x" << std::hex << s.flags << std::dec << ")";
}
std::vector<Sent> g_sent;
std::vector<std::string> g_posted;

// Output hook for sends: records the bytes and returns length, as if everything went out.
int RecordSend(u32 destination, u32 code, const char* data, u32 length, u32 flags) {
    g_sent.push_back(Sent{destination, code, std::string(data, length), flags});
    return static_cast<int>(length);
}
// Output hook for data posted to a pipe fd; entries are tagged data: with fd and flags so one
// vector holds both kinds.
int RecordData(DevClass*, int xfd, const char* data, int length, int flags) {
    g_posted.push_back("data:" + std::to_string(xfd) + ":" + std::to_string(flags) + ":" + std::string(data, length));
    return 0;
}
// Output hook for event text posted to a pipe fd, tagged event: in the same vector as posted data.
int RecordEvent(DevClass*, int xfd, const char* text, int flags) {
    g_posted.push_back("event:" + std::to_string(xfd) + ":" + std::to_string(flags) + ":" + text);
    return 0;
}

// Holds the callback the registry installs through SetIRQEventCallback, so a test can check that
// it is local_device_callback.
dev_event_cb g_callback = nullptr;
int SetCallback(dev_event_cb cb) {
    g_callback = cb;
    return 0;
}
const char* PresentInfo() { return "Type=VYPCPresent;"; }
const char* PresentNames() { return "VYPCPresent.VYPCPresent"; }
const char* AudioInfo() { return "Type=VYPCAudioPlay;"; }
const char* AudioNames() { return "VYPCAudioPlay.VYPCAudioPlay"; }
const char* TwoInfo() { return "d4:Type7:VYTwinee"; }
// Two lists two comma-separated full names; each is announced separately and each finds the class.
const char* TwoNames() { return "VYTwo.First,VYTwo.Second"; }
// Without a Type key this class is left out of the announcements.
const char* NoTypeInfo() { return "Kind=x;"; }

std::vector<std::string> g_doevents;
int TwoDoEvent(const char* name, int id, const char* text) {
    g_doevents.push_back(std::string(name) + ":" + std::to_string(id) + ":" + text);
    return 0;
}

// Sets only the callback setter and the info and name getters; value-initialisation leaves every
// other member null.
DevClass MakeClass(const char* (*info)(), const char* (*names)()) {
    DevClass c{};
    c.SetIRQEventCallback = SetCallback;
    c.GetObjectInfo = info;
    c.Retrieve = names;
    return c;
}

// The four classes are registered in this order in every test, and AnnouncementsAreExact expects
// the sends in the same order.
class DriverClasses : public ::testing::Test {
protected:
    DevClass present = MakeClass(PresentInfo, PresentNames);
    DevClass audio = MakeClass(AudioInfo, AudioNames);
    DevClass two = MakeClass(TwoInfo, TwoNames);
    DevClass notype = MakeClass(NoTypeInfo, PresentNames);
    void SetUp() override {
        cdef_init("dev");
        evt_init(nullptr, nullptr, Collect);
        g_sent.clear();
        g_posted.clear();
        g_events.clear();
        g_doevents.clear();
        // DoEvent is set only on two, the class that resource control should reach.
        two.DoEvent = TwoDoEvent;
        // TearDown sets the output back to null before the next test.
        fw_output out{RecordSend, RecordData, RecordEvent};
        fw_set_output(&out);
        SysRegisterDev(&present);
        SysRegisterDev(&audio);
        SysRegisterDev(&two);
        SysRegisterDev(&notype);
    }
    void TearDown() override {
        fw_set_output(nullptr);
        evt_init(nullptr, nullptr, nullptr);
        cdef_uninit();
    }
};

// A full name or any part of a listed name finds its class; an unknown or empty name gives null.
TEST_F(DriverClasses, FindByFullNameAndResourceIds) {
    EXPECT_EQ(cdef_find_by_fullname("VYPCAudioPlay.VYPCAudioPlay"), &audio);
    EXPECT_EQ(cdef_find_by_fullname("VYPCAudioP"), &audio) << "a part of a listed name finds it";
    EXPECT_EQ(cdef_find_by_fullname("VYTwo.Second"), &two);
    EXPECT_EQ(cdef_find_by_fullname("nothing"), nullptr);
    EXPECT_EQ(cdef_find_by_fullname(""), nullptr);
    // Two's resource id is 28674, which is 0x7002; the WAN class has none and gives -1.
    EXPECT_EQ(cdef_resource_id(&two), 28674);
    EXPECT_EQ(cdef_resource_id(get_wan_cdef()), -1);
    // Registering a class installed local_device_callback through SetIRQEventCallback.
    EXPECT_EQ(g_callback, local_device_callback);
    // WAN and LAN count as network classes; the null class does not.
    EXPECT_TRUE(is_network_dev(get_wan_cdef()));
    EXPECT_TRUE(is_network_dev(get_lan_cdef()));
    EXPECT_FALSE(is_network_dev(get_null_cdef()));
}

TEST_F(DriverClasses, AnnouncementsAreExact) {
    // For each class with a Type, one dictionary-form announcement goes to destination 0 under
    // code 100, followed by one key=value announcement per listed full name.
    cdef_resources_present(nullptr, nullptr);
    std::vector<Sent> expected = {
        {0, 100, "d4:Type11:VYPCPresent7:MainCmd2:175:event14:eventResOnline11:subResource11:VYPCPresente", 0},
        {0, 100, "MainCmd=17;event=eventResOnline;subResource=VYPCPresent;resouce=VYPCPresent.VYPCPresent;", 0},
        {0, 100, "d4:Type13:VYPCAudioPlay7:MainCmd2:175:event14:eventResOnline11:subResource13:VYPCAudioPlaye", 0},
        {0, 100, "MainCmd=17;event=eventResOnline;subResource=VYPCAudioPlay;resouce=VYPCAudioPlay.VYPCAudioPlay;", 0},
        {0, 100, "d4:Type7:VYTwine7:MainCmd2:175:event14:eventResOnline11:subResource7:VYTwinee", 0},
        {0, 100, "MainCmd=17;event=eventResOnline;subResource=VYTwine;resouce=VYTwo.First;", 0},
        {0, 100, "MainCmd=17;event=eventResOnline;subResource=VYTwine;resouce=VYTwo.Second;", 0},
    };
    EXPECT_EQ(g_sent, expected) << "a class without Type is skipped";
}

// MainCmd=15 with subResource and event subscribes two to that event without posting anything; a
// later emission reaches Collect as peer 0 and code 28674, two's resource id.
TEST_F(DriverClasses, DeviceCallbackSubscribesEmitsAndQueues) {
    char data[] = "Size=3;";
    int len = static_cast<int>(strlen(data));
    local_device_callback(&two, "MainCmd=15;subResource=video;event=motion;", data, len);
    EXPECT_TRUE(g_posted.empty());
    EXPECT_EQ(RsEmitEvent("video", "motion", "m", nullptr, nullptr), 1);
    EXPECT_EQ(g_events, (std::vector<std::tuple<int, int, std::string>>{{0, 28674, "m"}}));

    // An event with a pipe: merged, emitted on the resource and queued for FD 9.
    g_events.clear();
    // The data's Size=3 and the header's event, MainCmd and subResource merge into one dictionary,
    // MainCmd now 17 and FD and Flag left out; the result is emitted and posted to FD 9 with Flag
    // 2.
    local_device_callback(&two, "MainCmd=3;subResource=video;event=motion;FD=9;Flag=2;", data, len);
    const std::string merged = "d4:Size1:35:event6:motion7:MainCmd2:1711:subResource5:videoe";
    EXPECT_EQ(g_events, (std::vector<std::tuple<int, int, std::string>>{{0, 28674, merged}}));
    EXPECT_EQ(g_posted, (std::vector<std::string>{"event:9:2:" + merged}));

    g_posted.clear();
    // FD 0 with no event key drops the call.
    local_device_callback(&two, "MainCmd=3;FD=0;", data, len);
    // Zero-length data posts nothing even with FD 4.
    local_device_callback(&two, "MainCmd=3;FD=4;", data, 0);
    local_device_callback(&two, "d4:MainCmd", data, len);  // does not parse
    EXPECT_TRUE(g_posted.empty()) << "no event and FD 0: dropped";
    char raw[] = {'\x01', '\0', '\x02'};
    // With no event key, the data is posted raw to FD 4 with Flag 1, the embedded NUL included.
    local_device_callback(&two, "MainCmd=3;FD=4;Flag=1;", raw, 3);
    EXPECT_EQ(g_posted, (std::vector<std::string>{"data:4:1:" + std::string(raw, 3)}));
}

TEST_F(DriverClasses, ResourceControlReachesTheNamedClass) {
    // cdef_res_control finds the class from the ftN name and calls its DoEvent with that name, the
    // FD value 7 and the whole text; the text has no closing NUL, so its length bounds what is
    // read.
    std::string text = "ftN=VYTwo.Second;FD=7;x=1;";
    cdef_res_control("cdef_res_control", text.data(), static_cast<int>(text.size()));  // not NUL-ended
    EXPECT_EQ(g_doevents, (std::vector<std::string>{"VYTwo.Second:7:" + text}));
    // An unknown ftN name reaches no class, so DoEvent is not called a second time.
    cdef_res_control("cdef_res_control", "ftN=none;", 9);
    EXPECT_EQ(g_doevents.size(), 1u);
}

TEST_F(DriverClasses, PipeClassesSendAndEmit) {
    // WAN Write sends to destination 0 under the given code, putting the length into the third
    // byte of the flags: 4 with 0x0102 gives 0x040102, while 0x050000, whose third byte is set,
    // goes out unchanged.
    EXPECT_EQ(get_wan_cdef()->Write(77, "abcd", 4, 0x0102), 4);
    EXPECT_EQ(get_wan_cdef()->Write(78, "ab", 2, 0x050000), 2);
    EXPECT_EQ(g_sent, (std::vector<Sent>{{0, 77, "abcd", 0x040102}, {0, 78, "ab", 0x050000}}));
    // Peer 0, code 3 subscribe to ping on pipe.r; LAN DoEvent emits on its subResource, while the
    // WAN text names no subResource, so only one event arrives.
    RsSubscribeEvent(0, 3, "pipe.r", "ping", nullptr, nullptr);
    get_lan_cdef()->DoEvent("x", 1, "subResource=pipe.r;event=ping;");
    get_wan_cdef()->DoEvent("x", 1, "event=ping;");
    EXPECT_EQ(g_events.size(), 1u);
    // The null class's Open gives 0, and a LAN pipe Write returns 0.
    EXPECT_EQ(get_null_cdef()->Open("a", "b", nullptr), 0);
    EXPECT_EQ(get_lan_cdef()->Write(1, "a", 1, 0), 0) << "LAN pipe data leaves elsewhere";
}

// bemerge parses the key=value base, formats the second text printf-style, and writes both as one
// dictionary with formatted keys replacing equal base keys: a=1, b=5 over b=2, then c=x give
// d1:a1:11:b1:51:c1:xe, 20 characters, which is returned.
TEST(Bemerge, MergesBoundsAndRefuses) {
    char out[64];
    EXPECT_EQ(bemerge(out, sizeof out, "a=1;b=2;", "b=%d;c=%s;", 5, "x"), 20);
    EXPECT_STREQ(out, "d1:a1:11:b1:51:c1:xe");
    // An empty base yields only the formatted key: d1:k1:ve is 8 characters.
    EXPECT_EQ(bemerge(out, sizeof out, "", "k=v;"), 8);
    EXPECT_EQ(bemerge(out, sizeof out, "d1:a", "k=v;"), 0) << "a base that does not parse";
    EXPECT_EQ(bemerge(out, sizeof out, "a=1;", "%s", ""), 0) << "nothing formatted";
    char small[8];
    memset(small, 'Z', sizeof small);
    // The result d1:a1:11:b1:2e is 14 characters, more than 8 bytes hold, so 0 is returned.
    EXPECT_EQ(bemerge(small, sizeof small, "a=1;", "b=2;"), 0) << "does not fit: no cut text";
}

// Ids start at 1024 and the search goes on from the last one given, so after freeing 1025 the next
// id is 1027; freeing an id not in use changes nothing.
TEST(LanPipes, AllocationRotatesAndEndsWhenFull) {
    EXPECT_EQ(lan_pipe_alloc(), 1024u);
    EXPECT_EQ(lan_pipe_alloc(), 1025u);
    EXPECT_EQ(lan_pipe_alloc(), 1026u);
    lan_pipe_free(1025);
    lan_pipe_free(50000);  // not in use: ignored
    EXPECT_EQ(lan_pipe_alloc(), 1027u);
    std::vector<u32> ids = {1024, 1026, 1027};
    // Drains the allocator; 1024 through 65535 is 64512 ids, 1025 included once the search wraps
    // round.
    for (;;) {
        u32 id = lan_pipe_alloc();
        if (!id) break;
        ids.push_back(id);
    }
    EXPECT_EQ(ids.size(), 64512u) << "1025 came round again";
    // With every id out, allocation returns 0 until one, such as 2000, is freed.
    EXPECT_EQ(lan_pipe_alloc(), 0u);
    lan_pipe_free(2000);
    EXPECT_EQ(lan_pipe_alloc(), 2000u);
    // Hands every id back so the global allocator is empty for any later test.
    for (u32 id : ids) lan_pipe_free(id);
}

}  // namespace
