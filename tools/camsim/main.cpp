// A simulated camera for tests, on the project's own framework: it
// announces itself on the LAN (again whenever a client, a peer of another
// user type, announces itself), admits chain requests and unsolicited
// "SessionCreate" as a camera does, and serves an H.264 file as the source
// class "video.vbVideo.MPEG4", one access unit per frame, each led by its
// MediaHeader and paced by the frame rate.
//
//   vy_camsim --video FILE [--devid ID] [--user-type N] [--version N]
//             [--fps N] [--check-ms N] [--wait-starts N] [--wifi FILE]
//             [--announce-ms N] [--log]
//
// --announce-ms announces the camera that often as well: the LAN node
// manager drops the presence of clients ("vyclient"), so a camera on it sees
// a client only by the messages the client sends. A client counts as seen
// from its first message on code 100 or 337.
//
// It answers every WiFi scan (MainCmd 703) with its networks: one a line of
// --wifi FILE ("ssid encryption security"), else two built-in ones. Each
// client whose presence it sees gets the camera's description (MainCmd 17
// "eventInbandDesc") once.
//
// --log prints the lower layers' warnings and errors as "LOG" lines.
//
// --check-ms shortens the check that destroys an unstarted session;
// --wait-starts holds the first frame until that many sessions started
// (so that several sinks all get the whole file).
//
// Standard output, one line per event (flushed):
//   READY <access units>
//   PEER <id> <text>        a LAN peer's presence
//   MSG <peer> <code> <text>  a session-control message taken in
//   OPEN <instance> <name>  /  CLOSE <instance>
//   EVENT <instance> <text>   a session event for the source
//   SENT <instance> <units>   the source served the whole file
// Standard input: "hangup <sid>", "alarm" (a motion alarm to every client
// seen), "offline" (presence with status 0), "quit" (end of input does the
// same).
extern "C" {
#include <libavcodec/avcodec.h>
}

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Utils/cpacket.h"
#include "framework/asc.h"
#include "framework/init.h"
#include "framework/rsc.h"
#include "support/say.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxUnit = 60000;  // fits one LAN write and one reader buffer
const char kSource[] = "video.vbVideo.MPEG4";

struct Options {
    std::string video;
    std::string devid = "CAMSIM";
    int userType = 321;
    std::string wifi;
    int announceMs = 0;
    int version = 80;
    int fps = 25;
    int checkMs = 0;
    int waitStarts = 1;
} g_opt;

struct Unit {
    std::string bytes;  // MediaHeader and the access unit
    bool key;
};
std::vector<Unit> g_units;

bool LoadUnits(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<uint8_t> padded(file.begin(), file.end());
    padded.resize(file.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecParserContext* parser = av_parser_init(AV_CODEC_ID_H264);
    AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!parser || !context) {
        av_parser_close(parser);
        avcodec_free_context(&context);
        return false;
    }
    const uint8_t* at = padded.data();
    int left = static_cast<int>(file.size());
    bool ok = true;
    for (;;) {
        bool flushing = left <= 0;  // a null input hands out what the parser holds
        uint8_t* out = nullptr;
        int size = 0;
        int used = av_parser_parse2(parser, context, &out, &size, left > 0 ? at : nullptr, left, AV_NOPTS_VALUE,
                                    AV_NOPTS_VALUE, 0);
        if (used < 0) {
            ok = false;
            break;
        }
        at += used;
        left -= used;
        if (size > 0) {
            if (static_cast<size_t>(size) + 2 > kMaxUnit) {
                ok = false;
                break;
            }
            bool key = parser->key_frame == 1;
            uint16_t header = static_cast<uint16_t>((4u << 8) | (key ? 2u << 14 : 0u));
            Unit unit{std::string{static_cast<char>(header & 0xff), static_cast<char>(header >> 8)}, key};
            unit.bytes.append(reinterpret_cast<const char*>(out), static_cast<size_t>(size));
            g_units.push_back(std::move(unit));
        } else if (flushing) {
            break;
        }
    }
    av_parser_close(parser);
    avcodec_free_context(&context);
    return ok && !g_units.empty();
}

// ---- the source class ----

struct Instance {
    size_t next = 0;
    int starts = 0;
    Clock::time_point due{};
};
std::mutex g_mutex;
std::map<int, Instance> g_instances;
int g_next = 1;

const char* Retrieve() { return kSource; }
const char* ObjectInfo() { return "Type=video;"; }
int SetIrq(dev_event_cb) { return 0; }

int Open(const char* name, const char*, int* threading) {
    if (!name || strcmp(name, kSource) != 0) return -1;
    int id;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        id = g_next++;
        g_instances[id] = Instance{};
    }
    if (threading) *threading = 1;
    Say("OPEN %d %s", id, name);
    return id;
}

int Close(int id) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_instances.erase(id);
    }
    Say("CLOSE %d", id);
    return 0;
}

int DoEvent(const char*, int id, const char* text) {
    if (!text) return 0;
    if (strcmp(text, "MainCmd=24;") == 0) {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_instances.find(id);
        if (it != g_instances.end()) ++it->second.starts;
    }
    Say("EVENT %d %s", id, Line(text, strlen(text)).c_str());
    return 0;
}

int Write(int, const char*, int, u64) { return -1; }

// One access unit when it is due; 0 while waiting (the reader comes back).
int Read(int id, char* buffer, int size, int* flags) {
    Clock::time_point due;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_instances.find(id);
        if (it == g_instances.end()) return -1;
        Instance& in = it->second;
        if (in.starts < g_opt.waitStarts || in.next >= g_units.size()) {
            due = Clock::now() + std::chrono::milliseconds(5);
        } else if (Clock::now() >= in.due) {
            const Unit& unit = g_units[in.next];
            if (static_cast<int>(unit.bytes.size()) > size) return -1;
            memcpy(buffer, unit.bytes.data(), unit.bytes.size());
            *flags = unit.key ? 2 : 3;  // level: key frame, or needs the one before
            if (in.next == 0) in.due = Clock::now();
            in.due += std::chrono::microseconds(1000000 / (g_opt.fps > 0 ? g_opt.fps : 25));
            if (++in.next == g_units.size()) Say("SENT %d %zu", id, g_units.size());
            return static_cast<int>(unit.bytes.size());
        } else {
            due = in.due;
        }
    }
    std::this_thread::sleep_until(std::min(due, Clock::now() + std::chrono::milliseconds(5)));
    return 0;
}

DevClass g_source;

// ---- presence and the access policy ----

std::atomic<int> g_status{1};

std::string Presence() {
    // The WiFi attributes travel as a text that holds a dictionary.
    Dict* wifi = DictCreate(nullptr, 0);
    DictSetInt(wifi, "isopen", 1);
    DictSetStr(wifi, "wifisid", "camnet");
    DictSetStr(wifi, "safetype", "WPA2PSK");
    DictSetStr(wifi, "keytype", "ASCII");
    DictSetStr(wifi, "encrytype", "AES");
    char attributes[256] = {0};
    DictEncode(attributes, sizeof attributes, wifi);
    DictDestroy(wifi);
    std::ostringstream text;
    text << "MainCmd=LocalData;userType=" << g_opt.userType << ";devid=" << g_opt.devid
         << ";Count=1;status=" << g_status.load() << ";VERSION=" << g_opt.version
         << ";netmask=255.0.0.0;netwet=127.0.0.1;dns0=127.0.0.1;bootproto=static;ver=1.0.0;errorcod=0;"
         << "MacIP=00:11:22:33:44:55;MoveRec=1;OutMoveRec=0;AutoRec=1;LoopWrite=1;Splite=10;AllSize=1024;"
         << "HaveUse=24;LeftSize=1000;sdAudioMux=1;SDRecQC=2;allAttribute=" << attributes << ";";
    return text.str();
}

// ---- answers to clients ----

std::mutex g_clients_mutex;
std::map<u32, bool> g_clients;  // clients seen: whether the description reached them

std::string WifiAnswer() {
    std::vector<std::vector<std::string>> networks;
    if (!g_opt.wifi.empty()) {
        std::ifstream in(g_opt.wifi);
        for (std::string line; std::getline(in, line) && networks.size() < 64;) {
            std::istringstream words(line);
            std::vector<std::string> n(3);
            if (words >> n[0]) {
                words >> n[1] >> n[2];
                networks.push_back(n);
            }
        }
    } else {
        networks = {{"camnet", "AES", "WPA2PSK"}, {"guest", "", ""}};
    }
    Dict* list = DictCreate(nullptr, 0);
    DictSetInt(list, "Count", static_cast<int>(networks.size()));
    for (size_t i = 0; i < networks.size(); ++i) {
        std::string n = std::to_string(i);
        DictSetStr(list, ("ValueN" + n).c_str(), networks[i][0].c_str());
        if (!networks[i][1].empty()) DictSetStr(list, ("WifiDataEnc" + n).c_str(), networks[i][1].c_str());
        if (!networks[i][2].empty()) DictSetStr(list, ("WifiSafeType" + n).c_str(), networks[i][2].c_str());
    }
    char* inner = nullptr;
    DictEncodeAlloc(&inner, list);
    DictDestroy(list);
    Dict* answer = DictCreate(nullptr, 0);
    DictSetStr(answer, "MainCmd", "LocalWifi");
    DictSetStr(answer, "netwet", inner ? inner : "");
    DictEncodeFree(inner);
    char* text = nullptr;
    int n = DictEncodeAlloc(&text, answer);
    DictDestroy(answer);
    std::string out(text ? text : "", static_cast<size_t>(n > 0 ? n : 0));
    DictEncodeFree(text);
    return out;
}

int SendEvent(u32 peer, const char* event) {
    std::string text = std::string("MainCmd=17;event=") + event + ";id=" + g_opt.devid + ";";
    if (strcmp(event, "eventInbandDesc") == 0) text += "resolution=1;framerate=" + std::to_string(g_opt.fps) + ";";
    return NetSendLan(peer, AS_CLIENT, text.c_str(), static_cast<u32>(text.size()));
}

// The description goes to each client once a send to it succeeds.
void DescribeToClients() {
    std::lock_guard<std::mutex> lock(g_clients_mutex);
    for (auto& client : g_clients)
        if (!client.second && SendEvent(client.first, "eventInbandDesc") >= 0) client.second = true;
}

void SeeClient(u32 peer) {
    std::lock_guard<std::mutex> lock(g_clients_mutex);
    g_clients.emplace(peer, false);
}

int WatchCommands(u32 peer, u32 code, char* data, u32 length) {
    if (!data || length == 0 || peer == 0 || code != AS_RSC) return 0;
    SeeClient(peer);
    Dict* dict = DictCreate(data, strnlen(data, length));
    bool scan = DictGetInt(dict, "MainCmd") == 703;
    DictDestroy(dict);
    if (scan) {
        std::string answer = WifiAnswer();
        NetSendLan(peer, AS_CLIENT, answer.c_str(), static_cast<u32>(answer.size()));
        Say("WIFISCAN %u", peer);
    }
    return 0;
}

std::mutex g_announce_mutex;
std::condition_variable g_announce_wake;
int g_announce_due = 0;
bool g_quit = false;

// A peer's presence is answered from a thread of our own: a refresh on the
// LAN thread would empty the queue it is serving.
void Announcer() {
    std::unique_lock<std::mutex> lock(g_announce_mutex);
    for (;;) {
        auto due = [] { return g_announce_due > 0 || g_quit; };
        if (g_opt.announceMs > 0)
            g_announce_wake.wait_for(lock, std::chrono::milliseconds(g_opt.announceMs), due);
        else
            g_announce_wake.wait(lock, due);
        if (g_quit) return;
        g_announce_due = 0;
        lock.unlock();
        std::string text = Presence();
        LanPresent(text.c_str(), static_cast<u32>(text.size()));
        DescribeToClients();
        lock.lock();
    }
}

int Watch(u32 peer, u32 code, char* data, u32 length) {
    if (!data || length == 0 || peer == 0) return 0;
    std::string text = Line(data, length);
    if (text.find("LocalData") != std::string::npos) {
        Say("PEER %u %s", peer, text.c_str());
        // Answered only for clients: two cameras would answer each other forever.
        Dict* presence = DictCreate(text.data(), text.size());
        bool client = DictGetStr(presence, "status") && DictGetInt(presence, "userType") != g_opt.userType;
        DictDestroy(presence);
        if (client) {
            {
                std::lock_guard<std::mutex> lock(g_clients_mutex);
                g_clients.emplace(peer, false);
            }
            std::lock_guard<std::mutex> lock(g_announce_mutex);
            ++g_announce_due;
            g_announce_wake.notify_all();
        }
        return 0;
    }
    Say("MSG %u %u %s", peer, code, text.c_str());
    SeeClient(peer);
    return 0;
}

int AdmitAll(u32, u32) { return 1; }
int AdmitCreate(u32, const char*) { return 1; }

bool ParseArgs(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--log") {
            SayLogs();
            continue;
        }
        if (i + 1 >= argc) return false;
        std::string v = argv[++i];
        if (a == "--video") g_opt.video = v;
        else if (a == "--devid") g_opt.devid = v;
        else if (a == "--user-type") g_opt.userType = atoi(v.c_str());
        else if (a == "--version") g_opt.version = atoi(v.c_str());
        else if (a == "--fps") g_opt.fps = atoi(v.c_str());
        else if (a == "--check-ms") g_opt.checkMs = atoi(v.c_str());
        else if (a == "--wait-starts") g_opt.waitStarts = atoi(v.c_str());
        else if (a == "--wifi") g_opt.wifi = v;
        else if (a == "--announce-ms") g_opt.announceMs = atoi(v.c_str());
        else return false;
    }
    return !g_opt.video.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (!ParseArgs(argc, argv)) {
        fprintf(stderr, "usage: vy_camsim --video FILE [--devid ID] [--user-type N] [--version N] [--fps N] "
                        "[--check-ms N] [--wait-starts N] [--wifi FILE] [--announce-ms N] [--log]\n");
        return 2;
    }
    if (!LoadUnits(g_opt.video)) {
        fprintf(stderr, "vy_camsim: %s: no H.264 access units of at most %zu bytes\n", g_opt.video.c_str(), kMaxUnit);
        return 1;
    }
    fw_set_session(rsc_session());
    if (SysInit(nullptr) != 0) return 1;
    if (g_opt.checkMs > 0) rsc_set_check_delays(g_opt.checkMs, 0);
    static const rsc_access_policy camera{AdmitAll, AdmitCreate};
    rsc_set_access_policy(&camera);
    g_source = DevClass{};
    g_source.SetIRQEventCallback = SetIrq;
    g_source.Retrieve = Retrieve;
    g_source.GetObjectInfo = ObjectInfo;
    g_source.Open = Open;
    g_source.Close = Close;
    g_source.DoEvent = DoEvent;
    g_source.Write = Write;
    g_source.Read = Read;
    SysRegisterDev(&g_source);
    SysRegistASLan_0(AS_CLIENT, nullptr, Watch);
    // An any-code handler sees every code; its own code keeps it apart from
    // session control's handler of 100.
    SysRegistASLan_0(703, nullptr, WatchCommands);
    if (LanNetworking(1) < 0) {
        fprintf(stderr, "vy_camsim: no LAN\n");
        SysExit();
        return 1;
    }
    std::thread announcer(Announcer);
    std::string presence = Presence();
    LanPresent(presence.c_str(), static_cast<u32>(presence.size()));
    Say("READY %zu", g_units.size());

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command, arg;
        words >> command >> arg;
        if (command == "quit") break;
        if (command == "hangup") Say("HANGUP %s %d", arg.c_str(), RSCHangup(0, arg.c_str()));
        if (command == "alarm") {
            std::lock_guard<std::mutex> lock(g_clients_mutex);
            for (const auto& client : g_clients) SendEvent(client.first, "alarm");
            Say("ALARMED %zu", g_clients.size());
        }
        if (command == "offline") {
            g_status = 0;
            std::string text = Presence();
            LanPresent(text.c_str(), static_cast<u32>(text.size()));
            Say("OFFLINE");
        }
    }
    {
        std::lock_guard<std::mutex> lock(g_announce_mutex);
        g_quit = true;
        g_announce_wake.notify_all();
    }
    announcer.join();
    SysExit();
    Say("BYE");
    return 0;
}
