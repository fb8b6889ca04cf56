// SD card on the client side: the LAN list answer as SdFileCallBack sees it,
// the frame hand-over with its key-frame scan, and the request texts the
// LAN and WAN functions write (on the fake network, fixed login id).
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Utils/cpacket.h"
#include "clientapi/client_record.h"
#include "clientapi/clientapi_internal.h"
#include "framework/fake_net.h"
#include "framework/init.h"
#include "support/skip_or_fail.h"

namespace {

namespace rec = client_record;
using Lines = std::vector<std::string>;

// Records one list entry as "SD code entry remaining". The expected lines below show a null entry
// as "(null)", which is how an empty or refused list reaches the GUI.
void SdFile(void*, int code, char* entry, int remaining) {
    rec::Add("SD " + std::to_string(code) + " " + rec::S(entry) + " " + std::to_string(remaining));
}

// Records each hand-over as id, length, resolution, codec, bits and kind. " null" is appended when
// data is null, so an end mark can be told apart from a frame of the same length.
void SdData(void*, unsigned id, char* data, int length, short resolution, short codec, short bits, short kind) {
    rec::Add("FRAME " + std::to_string(id) + " " + std::to_string(length) + " " + std::to_string(resolution) + " " +
             std::to_string(codec) + " " + std::to_string(bits) + " " + std::to_string(kind) +
             (data ? "" : " null"));
}

// Builds a bencoded dictionary with the pairs in the given order and no sorting. For example,
// B({{"a", "bc"}}) gives "d1:a2:bce".
std::string B(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    std::string out = "d";
    for (const auto& p : pairs)
        out += std::to_string(p.first.size()) + ":" + p.first + std::to_string(p.second.size()) + ":" + p.second;
    return out + "e";
}

// The monitor service's code as the canned login answer names it.
constexpr u16 kMonitor = 4001;

// Brings up one logged-in client for every test in the binary. It installs the fake network,
// registers the LAN, SD list and SD frame receivers, logs in, and answers the login so that the
// monitor service is known under kMonitor. Note that InitSdFile reports success as 1, while the
// other two initialisers report it as 0.
class Client : public ::testing::Environment {
public:
    void SetUp() override {
        fake_net::Install();
        ASSERT_EQ(vy_InitLAN(nullptr, rec::Lan), 0);
        ASSERT_EQ(InitSdFile(nullptr, SdFile), 1);
        ASSERT_EQ(vy_InitSdData(nullptr, SdData), 0);
        vy_StartLogin("bob", "secret", "127.0.0.1");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Polls every 5 ms, for at most 60 s, until the fake network has been asked for 127.0.0.1.
        // This makes the injected answers below follow the login's connection attempt.
        while (std::string(fake_net::LastHost().host) != "127.0.0.1" && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        fake_net::InjectWan(0, VYNETS_SUCCESS, "", true);
        // The login answer is injected only after the client has written something, so it arrives
        // as the reply to that write.
        ASSERT_TRUE(fake_net::WaitWrites([](const std::vector<fake_net::Write>& w) { return !w.empty(); }));
        std::string entry = B({{"AsType", "337"}, {"AsCode", std::to_string(kMonitor)}, {"AsName", "RAZUVUdurod"}});
        // Code 334 carries one service entry, ValueN0. Its AsCode is what the WAN requests later
        // use as their destination code.
        fake_net::InjectWan(0, 3, fake_net::ServerPayload(334, B({{"SEQ", "0"}, {"ValueN0", entry}})), false);
        fake_net::Drain();
        // A fixed login id keeps the WAN request texts below predictable; "123456$bob" appears in
        // them verbatim.
        clientapi_detail::SetLoginId("123456$bob");
    }
    void TearDown() override {
        vy_QuitCamt();
        EXPECT_EQ(vy_UnInitLAN(), 0);
    }
};
// Registering at static initialisation makes SetUp run once, before the first test.
const ::testing::Environment* const g_client = ::testing::AddGlobalTestEnvironment(new Client);

// Clears the recorder, then feeds the text as LAN data on handle 7 with a trailing NUL, so the
// receiver sees a terminated string. It returns only the lines that this answer produced.
Lines LanAnswer(std::string text) {
    rec::Take();
    text.push_back('\0');
    EXPECT_EQ(OnLocalreceiveDataBuf(7, static_cast<u32>(text.size()), &text[0]), 0);
    return rec::Take();
}

// Builds the expected line for a list entry, with 304 as the code SdFile receives.
std::string Sd(const std::string& text, int remaining) { return "SD 304 " + text + " " + std::to_string(remaining); }

// "remaining" counts the entries passed on that are still to come.
TEST(SdList, LanAnswers) {
    // 60 characters plus ".vyv" would make 64, one more than the name item holds.
    const std::string name60(60, 'n');
    struct Case {
        std::string answer;
        Lines lines;
    } cases[] = {
        {"MainCmd=124;Count=0;listCount=5;", {"SD 304 (null) 0"}},
        {"MainCmd=124;Count=-3;", {"SD 304 (null) 0"}},
        {"MainCmd=124;Count=3;listCount=7;recName0=a;recID0=1;maxfilesize0=10;recName1=b;recID1=2;maxfilesize1=0;"
         "recName2=c;recID2=3;maxfilesize2=30;",
         {Sd("name=a.vyv;nid=1;size=10;count=7;", 1), Sd("name=c.vyv;nid=3;size=30;count=7;", 0)}},
        {"MainCmd=124;Count=2;listCount=2;recName0=a;recID0=1;maxfilesize0=10;recName1=b;recID1=2;maxfilesize1=0;",
         {Sd("name=a.vyv;nid=1;size=10;count=2;", 0)}},
        {"MainCmd=124;Count=2;recName0=a;maxfilesize0=0;recName1=b;maxfilesize1=-5;", {"SD 304 (null) 0"}},
        {"MainCmd=124;Count=1;listCount=1;recName0=" + name60 + ";recID0=4;maxfilesize0=5;",
         {Sd("name=" + name60 + ".vy;nid=4;size=5;count=1;", 0)}},
        {B({{"MainCmd", "124"}, {"Count", "1"}, {"recName0", "x=y;z"}, {"maxfilesize0", "5"}}),
         {Sd("name=x^equaly^scolonz.vyv;nid=0;size=5;count=0;", 0)}},
        // At most 1000 entries are read, however many the answer claims.
        {"MainCmd=124;Count=2000000000;recName0=a;maxfilesize0=1;recName1000=z;maxfilesize1000=1;",
         {Sd("name=a.vyv;nid=0;size=1;count=0;", 0)}},
    };
    // The cases show these rules. A count of zero or less gives one null entry. Entries with a
    // size of zero or less are skipped. "remaining" counts only the passed entries still to come.
    // A missing listCount or recID reads as 0. '=' and ';' in a name are escaped as ^equal and
    // ^scolon. A bencoded answer is read like the key=value text.
    for (const Case& c : cases) EXPECT_EQ(LanAnswer(c.answer), c.lines) << c.answer;

    // The name item holds 63 characters: the extension is cut, not the name.
    Lines lines = LanAnswer(cases[5].answer);
    // This checks that the 63-character name item keeps all 60 name characters and ends in ".vy".
    ASSERT_EQ(lines.size(), 1u);
    std::string item = lines[0].substr(strlen("SD 304 name="));
    EXPECT_EQ(item.substr(0, item.find(';')).size(), 63u);

    // With no receiver the answer must produce nothing. The receiver is registered again so that
    // later tests still record.
    InitSdFile(nullptr, nullptr);
    EXPECT_TRUE(LanAnswer(cases[2].answer).empty()) << "no receiver registered";
    InitSdFile(nullptr, SdFile);
}

// Puts the MediaHeader value in front of the payload as two bytes, low byte first. For example, 4
// << 8 becomes the bytes 00 04.
std::string Frame(unsigned header, const std::string& payload) {
    return std::string{static_cast<char>(header & 0xff), static_cast<char>(header >> 8)} + payload;
}

// Hands the frame over as download id 9 and returns what reached SdData.
Lines Hand(const std::string& frame, int type) {
    rec::Take();
    CallbackSdDataServer(9, frame.data(), static_cast<int>(frame.size()), type);
    return rec::Take();
}

// A payload of `size` bytes whose only start codes are the ones given:
// (offset, byte after 00 00 00 01).
std::string Payload(size_t size, std::initializer_list<std::pair<size_t, unsigned char>> codes) {
    // Filling with 0x55 means that no start code can appear by chance. Each code takes five bytes
    // from its offset, so an offset must leave room for them.
    std::string p(size, '\x55');
    for (const auto& c : codes) {
        p.replace(c.first, 4, std::string("\x00\x00\x00\x01", 4));
        p[c.first + 4] = static_cast<char>(c.second);
    }
    return p;
}

TEST(SdFrames, KindsAndDrops) {
    // The value is 2 + 12 + 80 + 1024 + 32768 = 33906. The comment names only the fields that
    // appear in the expected lines.
    const unsigned h = 2 | 3 << 2 | 5 << 4 | 4 << 8 | 2u << 14;  // bits 3, resolution 5, codec 4
    const std::string sei = Payload(200, {{0, 0x06}});
    struct Case {
        std::string payload;
        int type;
        Lines lines;
    } cases[] = {
        {Payload(200, {{10, 0x65}}), 1, {"FRAME 9 200 5 4 3 2"}},
        {Payload(200, {{0, 0x41}, {50, 0x65}}), 1, {"FRAME 9 200 5 4 3 3"}},
        {Payload(200, {{0, 0x09}, {50, 0x21}}), 1, {"FRAME 9 200 5 4 3 3"}},  // unlisted bytes are passed over
        {Payload(200, {{0, 0x09}}), 1, {"FRAME 9 200 5 4 3 1"}},
        {Payload(80, {{0, 0x65}}), 1, {"FRAME 9 80 5 4 3 1"}},  // 100 bytes or less: not scanned
        {Payload(101, {{0, 0x65}}), 1, {"FRAME 9 101 5 4 3 2"}},
        {Payload(200, {{99, 0x65}}), 1, {"FRAME 9 200 5 4 3 2"}},   // the last position scanned
        {Payload(200, {{100, 0x65}}), 1, {"FRAME 9 200 5 4 3 1"}},  // beyond it
        {Payload(200, {{0, 0x41}}), 9, {"FRAME 9 200 5 4 3 2"}},    // type bit 8: key frame unscanned
        {Payload(200, {{0, 0x41}}), 8 | 0x100, {"FRAME 9 200 5 4 3 2"}},
        {sei, 66, {}},
        {sei, 130, {}},
        {sei, 258, {}},
        {sei, 514, {}},
        {sei, 1026, {}},
        {sei, 1027, {"FRAME 9 200 5 4 3 2"}},
        {"", 1, {}},  // the header alone
    };
    // The reported length is the payload alone; the 2-byte header is not counted. The last field
    // is the kind: 2 for a key frame, 3 when a 0x41 or 0x21 start code is found first, and 1 when
    // nothing is found or the payload is too short to scan. An empty expectation means the frame
    // is dropped.
    for (const Case& c : cases) EXPECT_EQ(Hand(Frame(h, c.payload), c.type), c.lines) << c.type;

    // A null buffer, a frame shorter than its header and a negative length are all dropped without
    // a call.
    rec::Take();
    CallbackSdDataServer(9, nullptr, 5, 1);
    CallbackSdDataServer(9, "x", 1, 1);
    CallbackSdDataServer(9, "xy", -3, 1);
    EXPECT_TRUE(rec::Take().empty());
    // The end mark passes with null data and type 0, and its length reaches the GUI unchanged.
    CallbackSdDataServer(4, nullptr, ClientCode::SdEnd, 0);
    EXPECT_EQ(rec::Take(), (Lines{"FRAME 4 -110 0 0 0 0 null"})) << "the end mark";

    // Without a receiver, neither the end mark nor a frame may reach the GUI. SdData is registered
    // again afterwards for the next test.
    vy_InitSdData(nullptr, nullptr);
    CallbackSdDataServer(4, nullptr, ClientCode::SdEnd, 0);
    EXPECT_TRUE(Hand(Frame(h, sei), 1).empty()) << "no receiver registered";
    vy_InitSdData(nullptr, SdData);
}

// Reads the whole file as bytes. A missing file yields an empty string, which the caller treats as
// ffmpeg having failed.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream whole;
    whole << in.rdbuf();
    return whole.str();
}

// What libx264 writes: the first access unit starts with its sequence
// parameter set, a later one with a P slice.
TEST(SdFrames, X264AccessUnits) {
    // mkdtemp replaces the trailing XXXXXX in place, so the template has to be a writable array.
    char dir[] = "/tmp/sd_x264XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string path = std::string(dir) + "/clip.h264";
    // Two noisy 160x120 frames with no B-frames give a first access unit that starts with the
    // parameter sets and an IDR, and a second one that is a P slice.
    std::string command = "ffmpeg -hide_banner -loglevel error -y -f lavfi -i testsrc=size=160x120:rate=25 "
                          "-frames:v 2 -vf noise=alls=20:allf=t -c:v libx264 -bf 0 -f h264 " + path;
    // The file and directory are removed before any skip, so nothing is left in /tmp.
    bool made = system(command.c_str()) == 0;
    std::string clip = ReadFile(path);
    unlink(path.c_str());
    rmdir(dir);
    if (!made || clip.empty()) VY_SKIP_OR_FAIL("ffmpeg with libx264 is not installed");
    const std::string slice("\x00\x00\x00\x01\x41", 5);
    // The last P-slice start code splits the clip. Everything before it is the first access unit.
    size_t p = clip.rfind(slice);
    ASSERT_NE(p, std::string::npos) << "no P slice";
    std::string idr = clip.substr(0, p), pframe = clip.substr(p);
    ASSERT_EQ(idr.substr(0, 5), std::string("\x00\x00\x00\x01\x67", 5));
    // The P unit must exceed 100 bytes, or the scan would not look at it and the kind would be 1.
    ASSERT_GT(pframe.size(), 100u);
    EXPECT_EQ(ISIframe(idr.data(), static_cast<int>(idr.size())), 1);
    EXPECT_EQ(ISIframe(pframe.data(), static_cast<int>(pframe.size())), 0);
    EXPECT_EQ(ISIframe(nullptr, 500), -1);
    // A header of 4 << 8 sets only codec 4, so resolution and bits read as 0. The IDR unit must
    // come out as kind 2 and the P unit as kind 3.
    EXPECT_EQ(Hand(Frame(4 << 8, idr), 1), (Lines{"FRAME 9 " + std::to_string(idr.size()) + " 0 4 0 2"}));
    EXPECT_EQ(Hand(Frame(4 << 8, pframe), 1), (Lines{"FRAME 9 " + std::to_string(pframe.size()) + " 0 4 0 3"}));
}

// ---- request texts ----

struct Sent {
    bool lan;
    unsigned destination;
    unsigned code;
    std::string text;
};

// The writes since the last call, trailing NULs dropped.
std::vector<Sent> Writes() {
    fake_net::Drain();
    std::vector<Sent> out;
    for (const fake_net::Write& w : fake_net::Writes()) {
        std::string bytes = w.bytes;
        // A LAN write carries its code in the packet info. A WAN write carries it in its first two
        // bytes, low byte first, and those bytes are stripped from the text.
        unsigned code = w.info.nVYID;
        if (!w.lan) {
            // A WAN write too short to hold a code is skipped.
            if (bytes.size() < 2) continue;
            code = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
            bytes = bytes.substr(2);
        }
        while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
        out.push_back({w.lan, w.destination, code, bytes});
    }
    // Clearing the writes means each call returns only what was sent since the previous one.
    fake_net::ClearWrites();
    return out;
}

// Requires exactly one write since the last check, with the given channel, destination, code and
// text, and a non-negative result.
void ExpectOne(const char* what, int result, bool lan, unsigned destination, unsigned code, const std::string& text) {
    std::vector<Sent> sent = Writes();
    EXPECT_GE(result, 0) << what;
    ASSERT_EQ(sent.size(), 1u) << what;
    EXPECT_EQ(sent[0].lan, lan) << what;
    EXPECT_EQ(sent[0].destination, destination) << what;
    EXPECT_EQ(sent[0].code, code) << what;
    EXPECT_EQ(sent[0].text, text) << what;
}

// Prefixes a string with its length, as bencode does; for example, Len("abc") is "3:abc".
std::string Len(const std::string& s) { return std::to_string(s.size()) + ":" + s; }

TEST(SdRequests, Texts) {
    // Discards the writes left over from the login.
    Writes();
    ExpectOne("LAN list", DoLanReadSdData(7, 2, 10, 33), true, 7, 337,
              "d7:MainCmd3:12411:currentpage1:28:pagesize2:106:lParam2:33e");
    ExpectOne("WAN list", DoMonSDReadData("cam1", 2, 10, 33), false, 0, kMonitor,
              "d7:MainCmd3:12411:currentpage1:28:pagesize2:102:id4:cam12:To10:123456$bobe");
    ExpectOne("LAN delete", DoLocalMonDeletePhoto(7, 0, "rec1.vyv"), true, 7, 337,
              "d7:MainCmd3:1257:recName8:rec1.vyv5:recID1:0e");
    ExpectOne("LAN delete by id", DoLocalMonDeletePhoto(7, 12, nullptr), true, 7, 337, "d7:MainCmd3:1255:recID2:12e");
    ExpectOne("WAN delete", DoMonDeletePhoto("cam1", 3, "r"), false, 0, kMonitor,
              "d7:MainCmd3:1257:recName1:r5:recID1:32:To10:123456$bob2:id4:cam1e");

    // The buffer is filled with 'x' so that any byte the call fails to clear shows up.
    char callid[40];
    memset(callid, 'x', sizeof callid);
    int r = DoLanDowSdData(callid, 7, "rec1.vyv", 5);
    std::string sid = callid;
    EXPECT_EQ(sid.size(), 14u);
    // Byte 14 ends the 14-character id, and bytes 15 to 39 must all be zero.
    EXPECT_EQ(std::string(callid + 15, callid + 40), std::string(25, '\0')) << "the buffer is cleared";
    // The nested dictionaries are sent as bencoded strings, so Len wraps them.
    std::string args = "d6:Callid14:" + sid + "7:recFile8:rec1.vyv6:lParam1:5e";
    ExpectOne("LAN download", r, true, 7, 337,
              "d4:ftN018:File.SDStorage.out4:opN0" + Len(args) + "4:ftN15:net.04:ftN227:VYDriveTransf.VYDriveTransf"
              "4:opN2" + Len(args) + "2:id1:74:sidN14:" + sid + "6:AsCode3:3377:MainCmd10:VY_RES_REQ4:user8:Lan usere");

    r = DoMonDowSdData(callid, "cam1", "rec1.vyv", 5);
    std::string call = callid;
    // The WAN call id is 32 characters long, with the login id at offsets 14 to 23.
    EXPECT_EQ(call.size(), 32u);
    EXPECT_EQ(call.substr(14, 10), "123456$bob") << "the login id inside the call id";
    std::string info = "d6:Callid32:" + call + "7:recFile8:rec1.vyv6:lParam1:5e";
    ExpectOne("WAN download", r, false, 0, kMonitor,
              "d7:MainCmd3:1406:lParam1:57:resouce1:52:To4:cam12:id10:123456$bob6:Callid32:" + call + "9:videoinfo" +
                  Len(info) + "5:input18:File.SDStorage.out4:echo27:VYDriveTransf.VYDriveTransf8:operator4:reade");

    // Refused without sending.
    const std::string longName(300, 'n');
    // Each call runs while the array is initialised, in the order listed. Every one must return
    // -1, and together they must send nothing.
    struct Refusal {
        const char* what;
        int result;
    } refused[] = {
        {"list, handle 0", DoLanReadSdData(0, 1, 10, 0)},
        {"list, handle -1", DoLanReadSdData(-1, 1, 10, 0)},
        {"WAN list, no device", DoMonSDReadData(nullptr, 1, 10, 0)},
        {"WAN list, page 0", DoMonSDReadData("cam1", 0, 10, 0)},
        {"delete, neither id nor name", DoLocalMonDeletePhoto(7, 0, nullptr)},
        {"delete, handle 0", DoLocalMonDeletePhoto(0, 3, "r")},
        {"delete, a name too long", DoLocalMonDeletePhoto(7, 0, longName.c_str())},
        {"WAN delete, no device", DoMonDeletePhoto(nullptr, 3, "r")},
        {"WAN delete, neither id nor name", DoMonDeletePhoto("cam1", 0, nullptr)},
        {"download, no file name", DoLanDowSdData(callid, 7, nullptr, 1)},
        {"download, handle 0", DoLanDowSdData(callid, 0, "r", 1)},
        {"download, no buffer", DoLanDowSdData(nullptr, 7, "r", 1)},
        {"download, a name too long", DoLanDowSdData(callid, 7, longName.c_str(), 1)},
        {"WAN download, no buffer", DoMonDowSdData(nullptr, "cam1", "r", 1)},
    };
    for (const Refusal& c : refused) EXPECT_EQ(c.result, -1) << c.what;
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
