// A simulated camera for tests, on the project's own framework: it
// announces itself on the LAN (again whenever a client, a peer of another
// user type that is no camera, announces itself), admits chain requests and
// unsolicited "SessionCreate" as a camera does, and serves a video file as the source
// class "video.vbVideo.MPEG4", one access unit per frame, each led by its
// MediaHeader and paced by the frame rate. A frame longer than one pipe
// payload leaves as fragments (first 3, middle 2, last 1), each led by the
// frame's header with its fragment bits.
//
//   vy_camsim --video FILE [--codec h264|mpeg4|mjpeg] [--devid ID]
//             [--user-type N] [--version N] [--fps N] [--repeat N]
//             [--check-ms N] [--wait-starts N] [--wifi FILE]
//             [--announce-ms N] [--audio FILE] [--talk-out FILE]
//             [--wan SERVER PORT] [--mac MAC] [--sd FILE...] [--sd-names FILE] [--sd-hangup-delay MS]
//             [--sd-hangup-at-once] [--sd-hold] [--log]
//
// --fps 0 serves the frames as fast as the pipe takes them; --repeat serves
// the file that many times over.
//
// --audio serves a file of the sound the camera's --user-type announces as
// the listen source "audio.vbAudio.Out": writes of four 84-byte blocks, each
// a 4-byte header and 80 bytes of the file, at the audio's pace (a tail
// shorter than one write is not served): G.726 at 16 kbit/s, G.711 A-law
// (user types 322, 323) at 64 kbit/s, 16-bit PCM at 8 kHz (331, 332, 311,
// 312, 313, 381, 382) at 128 kbit/s. --talk-out appends what the talk sink
// "audio.vbAudio.In" receives to FILE.
//
// --announce-ms announces the camera that often as well: the LAN node
// manager drops the presence of clients ("vyclient"), so a camera on it sees
// a client only by the messages the client sends. A client counts as seen
// from its first message on code 100 or 337.
//
// --mac is its MAC address (default 00:11:22:33:44:55), announced as
// "MacIP" (the LAN node manager puts its own instance tag there). Of the
// messages every LAN device gets, it acts only on those whose "MacIP" is
// this address or that tag:
// "NetConfig" and "700" change the network fields of its presence and it
// announces again; "ResetSystem" prints REBOOT and it announces again.
//
// It answers every WiFi scan (MainCmd 703) naming it with its networks: one a line of
// --wifi FILE ("ssid encryption security"), else two built-in ones. Each
// client whose presence it sees gets the camera's description (MainCmd 17
// "eventInbandDesc") once; --describe adds "key=value;" items (video
// parameters such as "brightness=20;") to that description.
//
// --log prints the lower layers' warnings and errors as "LOG" lines.
//
// --sd gives the SD card its recordings (see sdcard.cpp for them, the list,
// delete and format answers, the source "File.SDStorage.out" and its lines).
//
// --check-ms shortens the check that destroys an unstarted session;
// --wait-starts holds the first frame until that many sessions started
// (so that several sinks all get the whole file).
//
// --wan also logs in to the account server at SERVER:PORT with the device
// id as user; "send <pipe>" then writes the whole file into that WAN pipe,
// every frame (or fragment) as one pipe frame (packet type 4), as fast as
// the pipe takes it.
//
// Standard output, one line per event (flushed):
//   READY <frames> <units>    the video file's frames, and the units they
//                             leave as (more units than frames: fragments)
//   WANSYS <code>             a login result of the framework
//   PIPERUN <pipe>            the router says a WAN pipe from here runs
//   PIPESENT <pipe> <units> <result>  "send" wrote every unit (result: the last write's)
//   PEER <id> <text>        a LAN peer's presence
//   MSG <peer> <code> <text>  a session-control message taken in
//   OPEN <instance> <name>  /  CLOSE <instance>
//   EVENT <instance> <text>   a session event for a source or the sink
//   SENT <instance> <units>   the video source served the whole file
//   ASENT <instance> <bytes>  the listen source served the whole file
//   TALK <instance> <bytes>   the talk sink's total so far
//   KEYOUT <instance> <ns>    a key frame (its first unit) leaves the video
//                             source, at that CLOCK_MONOTONIC time; after
//                             "send", the first key frame into the pipe
//                             (<instance> is then the pipe)
//   HELD <instance> <frames>  after "hold": the video source stopped before a
//                             key frame, having served that many whole frames
//                             (a listen source stopping with it: bytes of
//                             the file served)
//   COMMAND <peer> <code> <text>  any message taken in at code 100 or 337
//   MAILFTP SET <SubCmd>  /  MAILFTP GET <SubCmd> <result>  the alarm e-mail
//                             (207) or FTP (235) settings stored or answered
//   SDPARAM SET               the SD recording settings (227) stored; the
//                             presence announces them
//   NETCHANGED <MainCmd>  /  REBOOT  /  IGNORED <MainCmd>  a network command
//                             naming this camera, or another one
//   DESCRIBED <peer>          the description went to that client
//   SILENT  /  ANSWERING      after "silent" / "answer"
//   MAILFTP SILENT <SubCmd>  /  WIFISCAN SILENT <peer>  a request left unanswered
// Standard input: "hangup <sid>", "alarm" (a motion alarm to every client
// seen), "offline" (presence with status 0), "send <pipe>" (with --wan),
// "hold" (video sources stop before their next key frame, and listen sources
// with them), "go" (they go on at their pace from now), "silent" (requests
// for the alarm e-mail and FTP settings and WiFi scans go unanswered),
// "answer" (they are answered again), "quit" (end of input does the same).
// Held at a key frame, what a client receives between "go" and the next
// hold is countable: it starts with that key frame and ends with the frame
// before the HELD count.
extern "C" {
#include <libavcodec/avcodec.h>
}

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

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
#include "framework/fwnet.h"
#include "framework/init.h"
#include "framework/rsc.h"
#include "mailftp.h"
#include "netconfig.h"
#include "presence.h"
#include "sdcard.h"
#include "support/say.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMaxUnit = 60000;  // fits one LAN write and one reader buffer
const char kSource[] = "video.vbVideo.MPEG4";
const char kListen[] = "audio.vbAudio.Out";
const char kTalk[] = "audio.vbAudio.In";
constexpr size_t kAudioBlock = 84;  // 4-byte header, 80 bytes of audio
constexpr size_t kAudioPart = 80;
constexpr size_t kAudioWrite = 4 * kAudioBlock;
constexpr int kAudioWriteUs = 160000;  // 320 bytes at 16 kbit/s
constexpr int kG711WriteUs = 40000;    // 320 bytes at 64 kbit/s
constexpr int kPcmWriteUs = 20000;     // 320 bytes at 128 kbit/s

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
    std::string codec = "h264";
    int repeat = 1;
    std::string audio;
    std::string talkOut;
    std::string wanServer;
    int wanPort = 0;
    std::string mac = "00:11:22:33:44:55";
    std::string describe;
} g_opt;

struct Unit {
    std::string bytes;  // MediaHeader and the access unit
    bool key;
};
std::vector<Unit> g_units;

struct CodecInfo {
    const char* name;
    AVCodecID id;
    unsigned header;  // the MediaHeader's codec field
};
const CodecInfo kCodecs[] = {
    {"h264", AV_CODEC_ID_H264, 4}, {"mpeg4", AV_CODEC_ID_MPEG4, 1}, {"mjpeg", AV_CODEC_ID_MJPEG, 2}};

std::string Header(unsigned codec, bool key, unsigned fragment) {
    unsigned h = (codec << 8) | (key ? 2u << 14 : 0u) | fragment;
    return std::string{static_cast<char>(h & 0xff), static_cast<char>(h >> 8)};
}

// One frame as units: whole, or fragments 3, 2 ... 1 each with its header.
void AddFrame(const uint8_t* data, size_t size, unsigned codec, bool key) {
    const size_t room = kMaxUnit - 2;
    if (size <= room) {
        Unit unit{Header(codec, key, 0), key};
        unit.bytes.append(reinterpret_cast<const char*>(data), size);
        g_units.push_back(std::move(unit));
        return;
    }
    for (size_t at = 0; at < size; at += room) {
        size_t n = std::min(room, size - at);
        unsigned fragment = at == 0 ? 3 : (at + n == size ? 1 : 2);
        Unit unit{Header(codec, key, fragment), key};
        unit.bytes.append(reinterpret_cast<const char*>(data + at), n);
        g_units.push_back(std::move(unit));
    }
}

bool LoadUnits(const std::string& path, size_t* frames) {
    const CodecInfo* info = nullptr;
    for (const CodecInfo& c : kCodecs)
        if (g_opt.codec == c.name) info = &c;
    if (!info) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream whole;
    whole << in.rdbuf();  // in bulk: a character at a time is slow under the sanitizers
    const std::string file = whole.str();
    std::vector<uint8_t> padded(file.begin(), file.end());
    padded.resize(file.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    const AVCodec* codec = avcodec_find_decoder(info->id);
    AVCodecParserContext* parser = av_parser_init(info->id);
    AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!parser || !context) {
        av_parser_close(parser);
        avcodec_free_context(&context);
        return false;
    }
    const uint8_t* at = padded.data();
    int left = static_cast<int>(file.size());
    bool ok = true;
    *frames = 0;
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
            bool key = info->id == AV_CODEC_ID_MJPEG || parser->key_frame == 1 ||
                       parser->pict_type == AV_PICTURE_TYPE_I;
            AddFrame(out, static_cast<size_t>(size), info->header, key);
            ++*frames;
        } else if (flushing) {
            break;
        }
    }
    av_parser_close(parser);
    avcodec_free_context(&context);
    return ok && !g_units.empty();
}

std::string g_audio;  // the listen file, whole writes only
int g_audio_write_us = kAudioWriteUs;

bool LoadAudio(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream whole;
    whole << in.rdbuf();  // in bulk: a character at a time is slow under the sanitizers
    const std::string file = whole.str();
    size_t writes = file.size() / (4 * kAudioPart);
    g_audio = file.substr(0, writes * 4 * kAudioPart);
    // The pace of the sound the user type announces, as clients read it.
    switch (g_opt.userType) {
    case 322: case 323: g_audio_write_us = kG711WriteUs; break;
    case 311: case 312: case 313: case 331: case 332: case 381: case 382: g_audio_write_us = kPcmWriteUs; break;
    default: break;
    }
    return writes > 0;
}

// ---- the source class ----

enum class Kind { Video, Listen, Talk };

struct Instance {
    Kind kind = Kind::Video;
    size_t next = 0;  // the next unit, or byte of the listen file
    int round = 0;    // times the file was served whole
    int starts = 0;
    u32 block = 0;    // the listen source's block counter
    long long talked = 0;
    long long frames = 0;  // whole frames served
    bool held = false;
    Clock::time_point due{};
};
std::mutex g_mutex;
std::condition_variable g_wake;  // a reader waiting under g_mutex: its instance changed
std::map<int, Instance> g_instances;
int g_next = 1;
std::mutex g_talk_mutex;  // the talk-out file
std::atomic<bool> g_hold{false};
std::atomic<bool> g_video_held{false};  // a video source stopped on g_hold

const char* Retrieve() { return kSource; }
const char* RetrieveListen() { return kListen; }
const char* RetrieveTalk() { return kTalk; }
const char* ObjectInfo() { return "Type=video;"; }
const char* ObjectInfoAudio() { return "Type=audio;"; }
int SetIrq(dev_event_cb) { return 0; }

int Open(const char* name, const char*, int* threading) {
    if (!name) return -1;
    Instance in;
    if (strcmp(name, kSource) == 0)
        in.kind = Kind::Video;
    else if (strcmp(name, kListen) == 0 && !g_audio.empty())
        in.kind = Kind::Listen;
    else if (strcmp(name, kTalk) == 0 && !g_opt.talkOut.empty())
        in.kind = Kind::Talk;
    else
        return -1;
    int id;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        id = g_next++;
        g_instances[id] = in;
    }
    if (threading) *threading = in.kind == Kind::Talk ? 0 : 1;
    Say("OPEN %d %s", id, name);
    return id;
}

int Close(int id) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_instances.erase(id);
    }
    g_wake.notify_all();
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
    g_wake.notify_all();
    Say("EVENT %d %s", id, Line(text, strlen(text)).c_str());
    return 0;
}

int Write(int, const char*, int, u64) { return -1; }

// The talk sink appends what it receives.
int WriteTalk(int id, const char* data, int length, u64) {
    if (!data || length <= 0) return -1;
    long long total;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_instances.find(id);
        if (it == g_instances.end() || it->second.kind != Kind::Talk) return -1;
        total = it->second.talked += length;
    }
    {
        std::lock_guard<std::mutex> lock(g_talk_mutex);
        FILE* out = fopen(g_opt.talkOut.c_str(), "ab");
        if (!out) return -1;
        size_t n = fwrite(data, 1, static_cast<size_t>(length), out);
        fclose(out);
        if (n != static_cast<size_t>(length)) return -1;
    }
    Say("TALK %d %lld", id, total);
    return length;
}

int ReadNothing(int, char*, int, int*) { return 0; }

// Four blocks of the listen file: header (u16 0x5659, u16 block number)
// and 80 bytes each.
int ReadListen(Instance& in, int id, char* buffer, int size, int* flags) {
    if (size < static_cast<int>(kAudioWrite)) return -1;
    if (in.next == 0) in.due = Clock::now();
    for (int b = 0; b < 4; ++b) {
        char* block = buffer + b * kAudioBlock;
        u32 n = in.block++;
        block[0] = 0x59;
        block[1] = 0x56;
        block[2] = static_cast<char>(n & 0xff);
        block[3] = static_cast<char>((n >> 8) & 0xff);
        memcpy(block + 4, g_audio.data() + in.next, kAudioPart);
        in.next += kAudioPart;
    }
    *flags = 1;
    in.due += std::chrono::microseconds(g_audio_write_us);
    if (in.next >= g_audio.size()) Say("ASENT %d %zu", id, g_audio.size());
    return static_cast<int>(kAudioWrite);
}

// Whether a source waits on "hold"; one let go again serves from now on.
bool Held(Instance& in, int id) {
    if (!g_hold) {
        if (in.held) in.due = Clock::now();
        in.held = false;
        return false;
    }
    if (in.held) return true;
    if (in.kind == Kind::Listen) {
        if (g_video_held) Say("HELD %d %zu", id, in.next);
        return in.held = g_video_held;
    }
    const Unit& unit = g_units[in.next];
    const unsigned fragment = static_cast<unsigned char>(unit.bytes[0]) & 3u;
    if (!unit.key || (fragment != 0 && fragment != 3)) return false;
    in.held = true;
    g_video_held = true;
    Say("HELD %d %lld", id, in.frames);
    return true;
}

// One unit off the file: the next access unit, or four listen blocks.
int Serve(Instance& in, int id, char* buffer, int size, int* flags) {
    if (in.kind == Kind::Listen) return ReadListen(in, id, buffer, size, flags);
    const Unit& unit = g_units[in.next];
    if (static_cast<int>(unit.bytes.size()) > size) return -1;
    memcpy(buffer, unit.bytes.data(), unit.bytes.size());
    *flags = unit.key ? 2 : 3;  // level: key frame, or needs the one before
    const bool whole = (unit.bytes[0] & 3) == 0 || (unit.bytes[0] & 3) == 1;  // a frame or its last fragment
    if (unit.key && ((unit.bytes[0] & 3) == 0 || (unit.bytes[0] & 3) == 3)) {
        // On the clock a client in another process reads, to time its first picture.
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        Say("KEYOUT %d %lld", id, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    }
    if (g_opt.fps > 0) {
        if (in.next == 0 && in.round == 0) in.due = Clock::now();
        // Fragments of one frame leave together; the next frame waits.
        if (whole) in.due += std::chrono::microseconds(1000000 / g_opt.fps);
    }
    if (whole) ++in.frames;
    if (++in.next == g_units.size()) {
        in.next = 0;
        if (++in.round == g_opt.repeat) Say("SENT %d %zu", id, g_units.size() * g_opt.repeat);
    }
    return static_cast<int>(unit.bytes.size());
}

// One access unit when it is due. The reader thread waits here, on the due
// time or on a change (a start, "hold"/"go", the close), not in a poll: a
// zero return sends the framework's reader round again after 1 ms, and a
// few cameras polling that way took a fair part of a small machine. Still
// 0 after kLongestWait, so the reader looks at its own state now and then.
constexpr auto kLongestWait = std::chrono::milliseconds(250);
int Read(int id, char* buffer, int size, int* flags) {
    std::unique_lock<std::mutex> lock(g_mutex);
    const Clock::time_point limit = Clock::now() + kLongestWait;
    for (;;) {
        auto it = g_instances.find(id);
        if (it == g_instances.end()) return -1;
        Instance& in = it->second;
        bool listen = in.kind == Kind::Listen;
        bool done = listen ? in.next >= g_audio.size() : in.round >= g_opt.repeat;
        if (in.kind == Kind::Talk) return 0;
        Clock::time_point wake = limit;
        if (in.starts >= g_opt.waitStarts && !done && !Held(in, id)) {
            if ((g_opt.fps <= 0 && !listen) || Clock::now() >= in.due) return Serve(in, id, buffer, size, flags);
            wake = std::min(in.due, limit);
        }
        if (Clock::now() >= limit) return 0;
        g_wake.wait_until(lock, wake);
    }
}

DevClass g_source, g_listen, g_talk;

// ---- presence and the access policy ----

std::atomic<int> g_status{1};

std::string Presence() {
    std::ostringstream text;
    text << "MainCmd=LocalData;userType=" << g_opt.userType << ";devid=" << g_opt.devid
         << ";Count=1;status=" << g_status.load() << ";VERSION=" << g_opt.version << ";ver=1.0.0;errorcod=0;"
         << camsim::SdPresenceItems() << camsim::NetPresenceItems();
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
    if (strcmp(event, "eventInbandDesc") == 0)
        text += "resolution=1;framerate=" + std::to_string(g_opt.fps) + ";" + g_opt.describe;
    return NetSendLan(peer, AS_CLIENT, text.c_str(), static_cast<u32>(text.size()));
}

// The description goes to each client once a send to it succeeds. It
// replaces what the client knows of the camera, so tests wait for it before
// they change a parameter.
void DescribeToClients() {
    std::vector<u32> described;
    {
        std::lock_guard<std::mutex> lock(g_clients_mutex);
        for (auto& client : g_clients)
            if (!client.second && SendEvent(client.first, "eventInbandDesc") >= 0) {
                client.second = true;
                described.push_back(client.first);
            }
    }
    for (u32 peer : described) Say("DESCRIBED %u", peer);
}

// Set by "silent": settings requests and scans are taken in, not answered.
std::atomic<bool> g_silent{false};

void SeeClient(u32 peer) {
    std::lock_guard<std::mutex> lock(g_clients_mutex);
    g_clients.emplace(peer, false);
}

void AnnounceSoon();

// Peer 0: a message sent to every LAN device, which comes in by broadcast.
int WatchCommands(u32 peer, u32 code, char* data, u32 length) {
    if (!data || length == 0) return 0;
    if (code == AS_RSC || code == AS_CLIENT) Say("COMMAND %u %u %s", peer, code, Line(data, length).c_str());
    if (code == AS_CLIENT && peer != 0) camsim::MailFtpCommand(peer, data, length, g_opt.devid, !g_silent);
    if (code == AS_CLIENT && peer != 0 && camsim::SdParamCommand(data, length)) AnnounceSoon();
    if (code != AS_RSC) return 0;
    if (peer != 0) SeeClient(peer);
    Dict* dict = DictCreate(data, strnlen(data, length));
    camsim::NetAction action = camsim::NetCommand(dict);
    std::string main = DictGetStrEx(dict, "MainCmd", "");
    DictDestroy(dict);
    if (action == camsim::NetAction::Ignored) Say("IGNORED %s", main.c_str());
    if (action == camsim::NetAction::Changed || action == camsim::NetAction::Reboot) {
        if (action == camsim::NetAction::Reboot)
            Say("REBOOT");
        else
            Say("NETCHANGED %s", main.c_str());
        AnnounceSoon();
    }
    if (action == camsim::NetAction::Scan && g_silent) {
        Say("WIFISCAN SILENT %u", peer);
    } else if (action == camsim::NetAction::Scan) {
        // A scan that came by broadcast is answered the same way.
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

void AnnounceSoon() {
    std::lock_guard<std::mutex> lock(g_announce_mutex);
    ++g_announce_due;
    g_announce_wake.notify_all();
}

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
        if (camsim::AnswersPresence(text, g_opt.userType)) {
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
    if (code == AS_CLIENT) SdAnswer(peer, data, length);
    return 0;
}

void WanReport(int code, char*, int) { Say("WANSYS %d", code); }

// The overlay's WAN reports pass here on their way to the framework, which
// keeps pipe statuses to itself.
WANCallBack g_framework_wan = nullptr;
void WatchWan(u32 id, u16 type, u16 len, char* data) {
    if (!data && id != 0 && type == VYNETS_PIPERUN) Say("PIPERUN %u", id);
    if (g_framework_wan) g_framework_wan(id, type, len, data);
}
int InitWanWatched(WANCallBack callback) {
    g_framework_wan = callback;
    return InitWAN(WatchWan);
}
fw_net g_net;

// The whole file into a WAN pipe: key frames at level 2, the others at 3
// (they need the one before), on the media channel.
void SendToPipe(u32 pipe) {
    int result = 0;
    bool keyOut = false;
    for (const Unit& unit : g_units) {
        if (unit.key && !keyOut) {
            keyOut = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            Say("KEYOUT %u %lld", pipe, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        }
        _VYPacketInfo info{0, static_cast<u16>(unit.key ? 2 : 3), pipe, VYTP_RTP, 2};
        result = wansend(pipe, unit.bytes.data(), static_cast<u32>(unit.bytes.size()), &info);
        if (result < 0) break;
    }
    Say("PIPESENT %u %zu %d", pipe, g_units.size(), result);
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
        if (int sd = SdOption(argc, argv, &i)) {
            if (sd < 0) return false;
            continue;
        }
        if (i + 1 >= argc) return false;
        std::string v = argv[++i];
        if (a == "--wan") {
            if (i + 1 >= argc) return false;
            g_opt.wanServer = v;
            g_opt.wanPort = atoi(argv[++i]);
            if (g_opt.wanPort <= 0 || g_opt.wanPort >= 65535) return false;
        } else if (a == "--video") g_opt.video = v;
        else if (a == "--devid") g_opt.devid = v;
        else if (a == "--user-type") g_opt.userType = atoi(v.c_str());
        else if (a == "--version") g_opt.version = atoi(v.c_str());
        else if (a == "--fps") g_opt.fps = atoi(v.c_str());
        else if (a == "--check-ms") g_opt.checkMs = atoi(v.c_str());
        else if (a == "--wait-starts") g_opt.waitStarts = atoi(v.c_str());
        else if (a == "--wifi") g_opt.wifi = v;
        else if (a == "--announce-ms") g_opt.announceMs = atoi(v.c_str());
        else if (a == "--codec") g_opt.codec = v;
        else if (a == "--repeat") g_opt.repeat = atoi(v.c_str());
        else if (a == "--audio") g_opt.audio = v;
        else if (a == "--talk-out") g_opt.talkOut = v;
        else if (a == "--mac") g_opt.mac = v;
        else if (a == "--describe") g_opt.describe = v;
        else return false;
    }
    return !g_opt.video.empty() && g_opt.repeat >= 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (!ParseArgs(argc, argv)) {
        fprintf(stderr, "usage: vy_camsim --video FILE [--codec h264|mpeg4|mjpeg] [--devid ID] [--user-type N] "
                        "[--version N] [--fps N] [--repeat N] [--check-ms N] [--wait-starts N] [--wifi FILE] "
                        "[--announce-ms N] [--audio FILE] [--talk-out FILE] [--wan SERVER PORT] [--mac MAC] "
                        "[--describe ITEMS] "
                        "[--sd FILE...] [--sd-names FILE] [--sd-hangup-delay MS] [--sd-hangup-at-once] [--sd-hold] "
                        "[--log]\n");
        return 2;
    }
    camsim::NetInit(g_opt.mac);
    size_t frames = 0;
    if (!LoadUnits(g_opt.video, &frames)) {
        fprintf(stderr, "vy_camsim: %s: no %s frames\n", g_opt.video.c_str(), g_opt.codec.c_str());
        return 1;
    }
    if (!SdLoad()) return 1;
    if (!g_opt.audio.empty() && !LoadAudio(g_opt.audio)) {
        fprintf(stderr, "vy_camsim: %s: shorter than one audio write\n", g_opt.audio.c_str());
        return 1;
    }
    fw_set_session(rsc_session());
    g_net = *fwnet();
    g_net.InitWAN = InitWanWatched;
    SdWrapLan(&g_net);
    fwnet_set(&g_net);
    if (SysInit(WanReport) != 0) return 1;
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
    g_listen = g_source;
    g_listen.Retrieve = RetrieveListen;
    g_listen.GetObjectInfo = ObjectInfoAudio;
    SysRegisterDev(&g_listen);
    g_talk = g_source;
    g_talk.Retrieve = RetrieveTalk;
    g_talk.GetObjectInfo = ObjectInfoAudio;
    g_talk.Write = WriteTalk;
    g_talk.Read = ReadNothing;
    SysRegisterDev(&g_talk);
    SdRegister();
    SysRegistASLan_0(AS_CLIENT, nullptr, Watch);
    // An any-code handler sees every code; its own code keeps it apart from
    // session control's handler of 100.
    SysRegistASLan_0(703, nullptr, WatchCommands);
    if (LanNetworking(1) < 0) {
        fprintf(stderr, "vy_camsim: no LAN\n");
        SysExit();
        return 1;
    }
    char tag[64];
    if (GetLANMacIP(tag, sizeof(tag)) > 0) camsim::NetSetTag(tag);
    if (!g_opt.wanServer.empty()) {
        int login = SysLogin(g_opt.devid.c_str(), "camsim", "", g_opt.wanServer.c_str(),
                             static_cast<u16>(g_opt.wanPort), "Protocol=UDP;");
        if (login < 0) {
            fprintf(stderr, "vy_camsim: no WAN login (%d)\n", login);
            SysExit();
            return 1;
        }
    }
    std::thread announcer(Announcer);
    std::string presence = Presence();
    LanPresent(presence.c_str(), static_cast<u32>(presence.size()));
    Say("READY %zu %zu", frames, g_units.size());

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command, arg;
        words >> command >> arg;
        if (command == "quit") break;
        if (command == "sd-go") SdGo();
        if (command == "hold" || command == "go") {
            {
                std::lock_guard<std::mutex> lock(g_mutex);
                g_hold = command == "hold";
                if (!g_hold) g_video_held = false;
            }
            g_wake.notify_all();
        }
        if (command == "hangup") Say("HANGUP %s %d", arg.c_str(), RSCHangup(0, arg.c_str()));
        if (command == "alarm") {
            std::lock_guard<std::mutex> lock(g_clients_mutex);
            for (const auto& client : g_clients) SendEvent(client.first, "alarm");
            Say("ALARMED %zu", g_clients.size());
        }
        if (command == "send" && !g_opt.wanServer.empty())
            SendToPipe(static_cast<u32>(strtoul(arg.c_str(), nullptr, 10)));
        if (command == "silent" || command == "answer") {
            g_silent = command == "silent";
            Say(g_silent ? "SILENT" : "ANSWERING");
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
    SdStop();
    if (!g_opt.wanServer.empty()) SysLogout();
    SysExit();
    Say("BYE");
    return 0;
}
