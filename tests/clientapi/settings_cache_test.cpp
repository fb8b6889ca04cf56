// The settings texts the dialogs read from the device caches, and the cache
// updates the camera commands make after a send.
#include <gtest/gtest.h>

#include <string.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Utils/cpacket.h"
#include "clientapi/client_commands.h"
#include "clientapi/clientapi_internal.h"
#include "framework/fake_net.h"
#include "framework/fwnet.h"
#include "framework/init.h"

namespace {

// Installs the fake network and a LAN with a receiver that does nothing. No login takes place, so
// only LAN commands and the caches are exercised.
class Client : public ::testing::Environment {
public:
    void SetUp() override {
        fake_net::Install();
        ASSERT_EQ(vy_InitLAN(nullptr, [](void*, const char*, const char*, int, int, int, const char*) {}), 0);
    }
    void TearDown() override { EXPECT_EQ(vy_UnInitLAN(), 0); }
};
const ::testing::Environment* const g_client = ::testing::AddGlobalTestEnvironment(new Client);

// This one handle is used both as the sender of the fed data and as the target of the commands.
constexpr int kHandle = 7;

// A chainable builder of key and value pairs. Bencode encodes them through the client's own Dict
// and EncodeMessage, so the fed text has the client's encoding and not a hand-built one.
struct Pairs {
    std::vector<std::pair<std::string, std::string>> items;
    Pairs& operator()(const std::string& key, const std::string& value) {
        items.emplace_back(key, value);
        return *this;
    }
    std::string Bencode() const {
        Dict* dict = DictCreate(nullptr, 0);
        for (const auto& kv : items) DictSetStr(dict, kv.first.c_str(), kv.second.c_str());
        std::string out = clientapi_detail::EncodeMessage(dict);
        DictDestroy(dict);
        return out;
    }
};

// The text is taken by value because the receiver needs a writable pointer. No NUL is appended,
// and the result is ignored.
void Lan(std::string text) { OnLocalreceiveDataBuf(kHandle, static_cast<u32>(text.size()), &text[0]); }

// A presence ("LocalData") of `devid` with the given keys.
void Presence(const std::string& devid, Pairs keys) {
    // The fixed presence keys come first and the caller's keys are appended after them. A repeated
    // presence for the same devid replaces the earlier one, as the bootproto rounds rely on.
    Pairs p;
    p("MainCmd", "LocalData")("userType", "321")("status", "1")("devid", devid);
    p.items.insert(p.items.end(), keys.items.begin(), keys.items.end());
    Lan(p.Bencode());
}

// Feeds a description event as key=value text; `rest` supplies the settings fields.
void Description(const std::string& devid, const std::string& rest) {
    Lan("MainCmd=17;event=eventInbandDesc;id=" + devid + ";" + rest);
}

// GetLanSysInfo into a buffer that starts dirty: (result, text).
std::pair<int, std::string> Info(int kind, const char* devid) {
    // The buffer starts as 'x' so that a missing terminator or stale bytes show. Every call, even
    // a refused one, must leave byte 1023 zero. The returned text runs to the first NUL.
    char out[1024];
    memset(out, 'x', sizeof out);
    int r = GetLanSysInfo(out, kind, devid);
    EXPECT_EQ(out[1023], '\0');
    return {r, std::string(out)};
}

TEST(GetLanSysInfo, KindsOutsideTheTableAndEmptyCaches) {
    // Kinds 200 and 208 lie outside the table. The other kinds refuse an unknown device, except
    // 205 and 206, which answer with zero defaults, even for a null device id.
    EXPECT_EQ(Info(208, "nobody"), std::make_pair(-1, std::string()));
    EXPECT_EQ(Info(200, "nobody"), std::make_pair(-1, std::string()));
    for (int kind : {201, 202, 203, 204, 207})
        EXPECT_EQ(Info(kind, "nobody"), std::make_pair(-1, std::string())) << kind;
    EXPECT_EQ(Info(205, "nobody"), std::make_pair(0, std::string("sens=0;")));
    EXPECT_EQ(Info(206, nullptr), std::make_pair(0, std::string("devtype=0;")));
    EXPECT_EQ(GetLanSysInfo(nullptr, 201, "nobody"), -1);
}

TEST(GetLanSysInfo, WiredAddressFlagFromBootproto) {
    const struct {
        const char* proto;
        int flag;
    } cases[] = {{"dhcp", 1}, {"static", 2}, {nullptr, 1}, {"Static", 1}};
    for (const auto& c : cases) {
        Pairs keys;
        keys("Ip", "10.0.0.5")("netmask", "255.0.0.0")("netwet", "10.0.0.1")("dns0", "10.0.0.2")(
            "MacIP", "00:11:22:33:44:55")("ver", "3")("errorcod", "0");
        if (c.proto) keys("bootproto", c.proto);
        Presence("ip1", keys);
        // The fields keep a fixed order, and errorcod is reported as status.
        EXPECT_EQ(Info(201, "ip1"), std::make_pair(0, "ip=10.0.0.5;mask=255.0.0.0;wet=10.0.0.1;dns=10.0.0.2;"
                                                          "mac=00:11:22:33:44:55;flag=" + std::to_string(c.flag) +
                                                          ";ver=3;status=0;"))
            << (c.proto ? c.proto : "absent");
    }
}

TEST(GetLanSysInfo, WifiTextEscapesValuesAndPicksTheAddressesByIsopen) {
    Pairs attributes;
    attributes("isopen", "1")("Ip", "192.168.1.9")("netmask", "255.255.255.0")("netwet", "192.168.1.1");
    attributes("dns0", "192.168.1.2")("bootproto", "static")("wifisid", "a;b=c")("safetype", "wpa2");
    attributes("keytype", "0")("encrytype", "AES");
    std::string wifi = attributes.Bencode();
    // With isopen=1, the addresses and flag come from the nested allAttribute, while mac still
    // comes from the outer presence.
    Presence("w1", Pairs()("Ip", "10.0.0.5")("netmask", "255.0.0.0")("netwet", "10.0.0.1")("dns0", "10.0.0.2")(
                       "MacIP", "mac1")("allAttribute", wifi));
    EXPECT_EQ(Info(204, "w1"), std::make_pair(0, std::string("open=1;ip=192.168.1.9;mask=255.255.255.0;"
                                                             "wet=192.168.1.1;dns=192.168.1.2;mac=mac1;flag=2;"
                                                             "sid=a^scolonb^equalc;satype=wpa2;keytype=0;entype=AES;")));

    std::string closed = Pairs()("isopen", "0")("Ip", "192.168.1.9")("bootproto", "static")("wifisid", "home")
                             .Bencode();
    // With isopen=0, the addresses and flag come from the outer keys, so dhcp gives flag 1. Keys
    // missing from allAttribute print as empty values.
    Presence("w2", Pairs()("Ip", "10.0.0.5")("netmask", "255.0.0.0")("netwet", "10.0.0.1")("dns0", "10.0.0.2")(
                       "MacIP", "mac2")("bootproto", "dhcp")("allAttribute", closed));
    EXPECT_EQ(Info(204, "w2"), std::make_pair(0, std::string("open=0;ip=10.0.0.5;mask=255.0.0.0;wet=10.0.0.1;"
                                                             "dns=10.0.0.2;mac=mac2;flag=1;sid=home;satype=;"
                                                             "keytype=;entype=;")));

    Presence("w3", Pairs()("Ip", "10.0.0.5"));
    EXPECT_EQ(Info(204, "w3"), std::make_pair(0, std::string())) << "no allAttribute: an empty text";

    // The text is cut to what the dialog's buffer holds.
    std::string longSid(1500, 's');
    Presence("w4", Pairs()("allAttribute", Pairs()("isopen", "1")("wifisid", longSid).Bencode()));
    auto cut = Info(204, "w4");
    EXPECT_EQ(cut.first, 0);
    EXPECT_EQ(cut.second.size(), 1023u);
}

TEST(GetLanSysInfo, MotionAreasFromAlertInfo) {
    // Without alertInfo, count reads 0 and all three point pairs read as zero.
    Description("m1", "Sensitivity=4;");
    EXPECT_EQ(Info(207, "m1"),
              std::make_pair(0, std::string("count=0;sens=4;pointX0=0;pointY0=0;pointX1=0;pointY1=0;pointX2=0;"
                                            "pointY2=0;")));
    std::string four = Pairs()("index", "4")("pointX0", "9")("pointY0", "9").Bencode();
    // count is taken from the alertInfo index (4), while the points still print as zero. Kind 205
    // reads alertSens and kind 206 reads TreeType from the same description.
    Description("m2", "Sensitivity=2;alertSens=7;TreeType=3;alertInfo=" + four + ";");
    EXPECT_EQ(Info(207, "m2"),
              std::make_pair(0, std::string("count=4;sens=2;pointX0=0;pointY0=0;pointX1=0;pointY1=0;pointX2=0;"
                                            "pointY2=0;")));
    EXPECT_EQ(Info(205, "m2"), std::make_pair(0, std::string("sens=7;")));
    EXPECT_EQ(Info(206, "m2"), std::make_pair(0, std::string("devtype=3;")));
}

TEST(CacheUpdates, ParameterCommandsWriteTheDescription) {
    // After the sends, enc reflects the resolution command's 9, while stream keeps the
    // description's Reselution=1. hue becomes 41 and frequency 60, and rate keeps its 15.
    Description("p1", "Reselution=1;bitrate=3;rate=15;hue=5;");
    ASSERT_GE(DoLocalMonUpdateResolution(kHandle, "p1", 9, 0), 0);
    ASSERT_GE(DoLocalMonSetHueLevel(kHandle, "p1", 41, 0), 0);
    ASSERT_GE(DoLocalMonSetFrequency(kHandle, "p1", 60, 0), 0);
    EXPECT_EQ(Info(203, "p1").second, "stream=1;sha=0;bri=0;sat=0;con=0;rate=15;enc=9;sens=0;iropen=0;frequency=60;"
                                      "speed=0;hue=41;exposure=0;aualarm=0;thalarm=0;");
    // CachedDescription returns the bencoded description, so the event key is checked in encoded
    // form.
    std::string desc = clientapi_detail::CachedDescription("p1");
    EXPECT_NE(desc.find("5:event15:eventInbandDesc"), std::string::npos) << "the rest of the description stays: "
                                                                          << desc;

    // Without a cached description the command is sent and nothing cached.
    fake_net::ClearWrites();
    // An unknown device still gets exactly one write, but no cache entry is created for it.
    EXPECT_GE(DoLocalMonSetHueLevel(kHandle, "none1", 41, 0), 0);
    fake_net::Drain();
    EXPECT_EQ(fake_net::Writes().size(), 1u);
    EXPECT_EQ(Info(203, "none1").first, -1);
}

std::atomic<bool> g_failing{false};
int (*g_write)(u16, const _VYPacketInfo*, char*, u16) = nullptr;
// While g_failing is set, every LAN write returns -1; otherwise the call goes to the saved writer.
int FailingWrite(u16 dst, const _VYPacketInfo* info, char* data, u16 len) {
    return g_failing ? -1 : g_write(dst, info, data, len);
}

TEST(CacheUpdates, AFailedSendLeavesTheCache) {
    // The copy is static, so the address handed to fwnet_set stays valid beyond this test.
    static fw_net net = *fwnet();
    g_write = net.LANNetWrite;
    net.LANNetWrite = FailingWrite;
    fwnet_set(&net);
    Description("f1", "hue=5;Sensitivity=3;");
    Presence("f1", Pairs()("MoveRec", "0"));
    std::string desc = clientapi_detail::CachedDescription("f1");
    std::string presence = clientapi_detail::CachedPresence("f1");
    // Each command, including the table form, must report -1. Both cached texts must stay byte for
    // byte as they were.
    g_failing = true;
    EXPECT_EQ(DoLocalMonSetHueLevel(kHandle, "f1", 41, 0), -1);
    EXPECT_EQ(DoLocalMonAlarmSensitivity(kHandle, "f1", 9, 0), -1);
    EXPECT_EQ(DoLocalMonSetAlarmRng(kHandle, "f1", 1, "pointX0=1;pointY0=2;", 8, 1, 0), -1);
    EXPECT_EQ(DoLocalMonSetSdParam(kHandle, "f1", "MoveRec=1;"), -1);
    EXPECT_EQ(vybSetLANInfo("f1", kHandle, CommandCode::AudioAlarm, nullptr, 4, 0), -1);
    g_failing = false;
    EXPECT_EQ(clientapi_detail::CachedDescription("f1"), desc);
    EXPECT_EQ(clientapi_detail::CachedPresence("f1"), presence);
    // Restores the original writer, so the later tests send normally.
    net.LANNetWrite = g_write;
    fwnet_set(&net);
}

// The LAN forms of the audio alarm and the body sensor carry no device id;
// the command table, which has it, keeps the description in step.
TEST(CacheUpdates, AlarmCodesWriteTheDescription) {
    Description("al1", "hue=5;audioAlarm=2;ThermalAlarm=1;");
    // The description had no stream or rate fields, so they read 0. hue keeps its 5, and the alarm
    // values become 4 and 2.
    ASSERT_GE(vybSetLANInfo("al1", kHandle, CommandCode::AudioAlarm, nullptr, 4, 0), 0);
    ASSERT_GE(vybSetLANInfo("al1", kHandle, CommandCode::ThermalAlarm, nullptr, 2, 0), 0);
    EXPECT_EQ(Info(203, "al1").second, "stream=0;sha=0;bri=0;sat=0;con=0;rate=0;enc=0;sens=0;iropen=0;frequency=0;"
                                       "speed=0;hue=5;exposure=0;aualarm=4;thalarm=2;");
    // Without a device id the command still goes out.
    fake_net::ClearWrites();
    // With a null device id the command is still sent once, and al1's cached alarm values stay at
    // 4 and 2.
    EXPECT_GE(vybSetLANInfo(nullptr, kHandle, CommandCode::ThermalAlarm, nullptr, 1, 0), 0);
    fake_net::Drain();
    EXPECT_EQ(fake_net::Writes().size(), 1u);
    EXPECT_EQ(Info(203, "al1").second.substr(Info(203, "al1").second.find("aualarm")), "aualarm=4;thalarm=2;");
}

TEST(CacheUpdates, MotionAreasAreReadBack) {
    Description("a1", "Sensitivity=3;");
    // The point values come back exactly as they were given, with count 2 and sens 6.
    ASSERT_GE(DoLocalMonSetAlarmRng(kHandle, "a1", 2, "pointX0=65538;pointY0=1310740;pointX1=3;pointY1=4;", 6, 1, 0),
              0);
    EXPECT_EQ(Info(207, "a1").second, "count=2;sens=6;pointX0=65538;pointY0=1310740;pointX1=3;pointY1=4;pointX2=0;"
                                      "pointY2=0;");
    // A count of 0 with "NULL" sets every point back to zero and sens to 5.
    ASSERT_GE(DoLocalMonSetAlarmRng(kHandle, "a1", 0, "NULL", 5, 1, 0), 0);
    EXPECT_EQ(Info(207, "a1").second, "count=0;sens=5;pointX0=0;pointY0=0;pointX1=0;pointY1=0;pointX2=0;pointY2=0;");
    Dict* desc = DictCreate(nullptr, 0);
    // The stored alertInfo is decoded from the cached description and compared as the exact text
    // the cache keeps.
    std::string text = clientapi_detail::CachedDescription("a1");
    ASSERT_TRUE(DictAssign(desc, text.data(), text.size()));
    const char* alert = DictGetStr(desc, "alertInfo");
    ASSERT_NE(alert, nullptr);
    EXPECT_STREQ(alert, "d7:MainCmd3:2186:SubCmd3:2325:index1:010:Reselution1:111:Sensitivity1:53:ftN19:"
                        "video.vbVideo.MPEG4e");
    DictDestroy(desc);
}

TEST(CacheUpdates, SdSettingsReachThePresence) {
    Presence("s1", Pairs()("MoveRec", "0")("AllSize", "1024")("HaveUse", "24")("LeftSize", "1000"));
    // The SD settings are stored in the cached presence: MoveRec, OutMoveRec, AutoRec, LoopWrite,
    // Splite, sdAudioMux and SDRecQC appear as move, outmove, auto, loopwr, splite, audio and
    // stream. The sizes from the presence stay unchanged.
    ASSERT_GE(DoLocalMonSetSdParam(kHandle, "s1", "sdAudioMux=1;MoveRec=1;OutMoveRec=1;AutoRec=1;LoopWrite=1;"
                                                  "Splite=15;SDRecQC=2;"),
              0);
    EXPECT_EQ(Info(202, "s1").second,
              "move=1;outmove=1;auto=1;loopwr=1;splite=15;size=1024;use=24;leftsize=1000;audio=1;stream=2;");
}

// The LAN thread replaces the cached texts while the GUI thread reads and
// updates them: every read-change-store holds the one cache lock.
TEST(CacheUpdates, ConcurrentWritersAndReaders) {
    Description("c1", "hue=1;");
    std::atomic<bool> stop{false};
    // Keeps replacing the description and presence of c1 until the main thread sets stop.
    std::thread network([&] {
        for (int i = 0; !stop; ++i) {
            Description("c1", "hue=" + std::to_string(i % 50) + ";");
            Presence("c1", Pairs()("MoveRec", std::to_string(i % 2)));
        }
    });
    // Over 300 rounds the command results are not checked. Each read must still succeed and
    // contain a hue field.
    for (int i = 0; i < 300; ++i) {
        DoLocalMonSetHueLevel(kHandle, "c1", 77, 0);
        DoLocalMonSetSdParam(kHandle, "c1", "MoveRec=1;");
        auto info = Info(203, "c1");
        EXPECT_EQ(info.first, 0);
        EXPECT_NE(info.second.find(";hue="), std::string::npos);
    }
    stop = true;
    network.join();
}

}  // namespace
