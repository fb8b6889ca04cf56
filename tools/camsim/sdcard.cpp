// The simulated camera's SD card. Each --sd FILE (raw H.264; MPEG-4 part 2
// when it ends in ".m4v", Motion-JPEG when it ends in ".mjpeg") becomes at
// start one recording in the SD record stream: per access unit a 24-byte
// header (00 00 01, type u32 LE at 4, 9 on key frames and 1 otherwise, the
// payload length u32 LE at 12) and the payload, the MediaHeader (codec 4, 1
// or 2, the picture size's resolution index) followed by the access unit (a
// unit too long for one record is split into fragments).
// A recording is listed by its file name without extension, ids from 1, and
// its size is that of its stream.
//
// --sd-names FILE lists the file's entries in place of the recordings, so
// odd names and malformed items reach the client: one entry a line, up to
// three tab-separated fields recName, recID and maxfilesize, each sent as
// the text given and left out when missing; a line "count TEXT" sends TEXT
// as listCount (else the number of entries). A download still finds a
// recording by its own name.
//
// The source "File.SDStorage.out" streams the recording named by "recFile"
// of its open arguments (listed name, with or without ".vyv") in pieces of
// varying size, as fast as the pipe takes them; at the end it hangs up its
// own session (the "Callid" of its open arguments). The hang-up leaves as a
// control message, which overtakes the last pieces still in the stream, so
// it waits a second for them to arrive first; --sd-hangup-delay MS adds to
// that wait. --sd-hangup-at-once hangs up the moment the last piece is
// handed on, with no wait at all: the client must then hold the download
// open until its stream has delivered the rest. With --sd-hold each source stops at half its recording
// until "sd-go". Each download gets a source of its own: the camera marks
// chain requests for it "exclusively", so a new download never joins the
// source of one whose hang-up is still on its way.
//
// Standard output:
//   SDLIST <page> <count> <total>   a list answer was sent
//   SDDEL <name|none>  /  SDFORMAT <files removed>
//   SDOPEN <instance> <name>        a source opened
//   SDHOLD <instance> <bytes>       held at half
//   SDEND <instance> <bytes>        the whole recording was served
//   SDHANGUP <sid> <result>
extern "C" {
#include <libavcodec/avcodec.h>
}

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "MeshRelay/MeshRelay.h"
#include "Utils/cpacket.h"
#include "framework/asc.h"
#include "framework/cdef.h"
#include "framework/fwnet.h"
#include "framework/init.h"
#include "framework/rsc.h"
#include "support/say.h"
#include "sdcard.h"

namespace {

using Clock = std::chrono::steady_clock;

const char kSdSource[] = "File.SDStorage.out";
constexpr size_t kMaxPayload = 409599;
constexpr size_t kMaxPiece = 60000;  // one LAN write
constexpr int kMaxPageSize = 100;
constexpr int kSettleMs = 1000;
// How long a hang-up waits for the LAN streams to deliver what was served.
constexpr int kDrainMs = 60000;

std::vector<std::string> g_paths;
std::string g_names_path;
int g_hangup_delay_ms = 0;
bool g_hangup_at_once = false;
bool g_hold = false;

struct Recording {
    std::string name;
    int id;
    std::shared_ptr<const std::string> stream;
};
std::mutex g_card_mutex;
std::vector<Recording> g_card;

// The entries of --sd-names, listed in place of the card's.
struct Listed {
    std::vector<std::string> fields;
};
std::vector<Listed> g_names;
bool g_names_given = false;
std::string g_names_count;

void PutLe32(std::string& out, u32 v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

struct Kind {
    AVCodecID id;
    unsigned codec;  // the MediaHeader's codec value
};

Kind KindOf(const std::string& path) {
    auto ends = [&](const char* tail) {
        size_t n = strlen(tail);
        return path.size() >= n && path.compare(path.size() - n, n, tail) == 0;
    };
    if (ends(".m4v")) return {AV_CODEC_ID_MPEG4, 1};
    if (ends(".mjpeg")) return {AV_CODEC_ID_MJPEG, 2};
    return {AV_CODEC_ID_H264, 4};
}

// The resolution index of a picture size; 0 for a size without one.
unsigned ResolutionIndex(int width, int height) {
    static const int sizes[10][2] = {{320, 180}, {352, 288}, {320, 240}, {640, 360},  {640, 480},
                                     {704, 480}, {704, 576}, {1024, 768}, {1280, 720}, {1280, 1024}};
    for (unsigned i = 0; i < 10; ++i)
        if (sizes[i][0] == width && sizes[i][1] == height) return i + 1;
    return 0;
}

// The picture size of a JPEG from its frame header (SOF0..SOF2).
bool JpegSize(const uint8_t* p, size_t n, int* width, int* height) {
    for (size_t i = 0; i + 9 <= n; ++i) {
        if (p[i] == 0xff && p[i + 1] >= 0xc0 && p[i + 1] <= 0xc2) {
            *height = p[i + 5] << 8 | p[i + 6];
            *width = p[i + 7] << 8 | p[i + 8];
            return true;
        }
    }
    return false;
}

void AddRecord(std::string& stream, const uint8_t* unit, size_t size, bool key, unsigned fragment, u32 number,
               unsigned codec, unsigned resolution) {
    unsigned h = (codec << 8) | (resolution << 4) | (key ? 2u << 14 : 0u) | fragment;
    stream += std::string("\x00\x00\x01\x00", 4);
    PutLe32(stream, key ? 9 : 1);
    PutLe32(stream, number);
    PutLe32(stream, static_cast<u32>(size + 2));
    PutLe32(stream, 0);
    PutLe32(stream, 0);
    stream += static_cast<char>(h & 0xff);
    stream += static_cast<char>(h >> 8);
    stream.append(reinterpret_cast<const char*>(unit), size);
}

bool Wrap(const std::string& path, std::string* stream) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream whole;
    whole << in.rdbuf();  // in bulk: a character at a time is slow under the sanitizers
    const std::string file = whole.str();
    std::vector<uint8_t> padded(file.begin(), file.end());
    padded.resize(file.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    const Kind kind = KindOf(path);
    const AVCodec* codec = avcodec_find_decoder(kind.id);
    AVCodecParserContext* parser = av_parser_init(kind.id);
    AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
    bool ok = parser && context;
    const uint8_t* at = padded.data();
    int left = static_cast<int>(file.size());
    u32 number = 0;
    unsigned resolution = 0;
    bool sized = false;
    while (ok) {
        bool flushing = left <= 0;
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
            bool key = kind.id == AV_CODEC_ID_MJPEG || parser->key_frame == 1 ||
                       parser->pict_type == AV_PICTURE_TYPE_I;
            if (!sized) {
                int width = parser->width, height = parser->height;
                if (kind.id == AV_CODEC_ID_MJPEG) JpegSize(out, static_cast<size_t>(size), &width, &height);
                if (width > 0 && height > 0) {
                    resolution = ResolutionIndex(width, height);
                    sized = true;
                }
            }
            const size_t room = kMaxPayload - 2;
            size_t total = static_cast<size_t>(size);
            for (size_t from = 0; from < total; from += room) {
                size_t n = std::min(room, total - from);
                unsigned fragment = n == total ? 0 : from == 0 ? 3 : from + n == total ? 1 : 2;
                AddRecord(*stream, out + from, n, key, fragment, number, kind.codec, resolution);
            }
            ++number;
        } else if (flushing) {
            break;
        }
    }
    av_parser_close(parser);
    avcodec_free_context(&context);
    return ok && number > 0;
}

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool Names(const Recording& r, const char* name) {
    return name && (r.name == name || r.name + ".vyv" == name);
}

// ---- the hang-up of a served session, possibly late ----

std::mutex g_hangup_mutex;
std::condition_variable g_hangup_wake;
std::deque<std::pair<Clock::time_point, std::string>> g_hangups;  // in due order: one delay for all
std::atomic<bool> g_hangup_quit{false};  // also read by the drain wait, unlocked
std::thread g_hangup_thread;

void Hangups() {
    std::unique_lock<std::mutex> lock(g_hangup_mutex);
    for (;;) {
        if (g_hangup_quit) return;
        if (g_hangups.empty()) {
            g_hangup_wake.wait(lock);
            continue;
        }
        if (Clock::now() < g_hangups.front().first) {
            g_hangup_wake.wait_until(lock, g_hangups.front().first);
            continue;
        }
        std::string sid = g_hangups.front().second;
        g_hangups.pop_front();
        lock.unlock();
        // The hang-up travels apart from the data and can overtake it: a
        // client slower than the settle time lost the tail of the download.
        // So it waits until the streams hold nothing unacknowledged, then
        // settles again if that took a while.
        const Clock::time_point drainEnd = Clock::now() + std::chrono::milliseconds(kDrainMs);
        bool waited = false;
        while (!g_hangup_at_once && LANHasUnsentData() == 1 && Clock::now() < drainEnd && !g_hangup_quit.load()) {
            waited = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (waited) std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
        Say("SDHANGUP %s %d", sid.c_str(), RSCHangup(0, sid.c_str()));
        lock.lock();
    }
}

void ScheduleHangup(const std::string& sid) {
    std::lock_guard<std::mutex> lock(g_hangup_mutex);
    if (g_hangup_quit) return;  // stopping: the session goes with the framework
    if (!g_hangup_thread.joinable()) g_hangup_thread = std::thread(Hangups);
    const int delay = g_hangup_at_once ? 0 : kSettleMs + g_hangup_delay_ms;
    g_hangups.emplace_back(Clock::now() + std::chrono::milliseconds(delay), sid);
    g_hangup_wake.notify_all();
}

// ---- the source class ----

struct Source {
    std::shared_ptr<const std::string> stream;
    std::string callid;
    size_t next = 0;
    bool ended = false;
    bool held = false;
    bool released = false;
    std::mt19937 rng;
};
std::mutex g_source_mutex;
std::map<int, Source> g_sources;
int g_next_source = 1;

int SetIrq(dev_event_cb) { return 0; }
const char* Retrieve() { return kSdSource; }
const char* ObjectInfo() { return "Type=file;"; }
int DoEvent(const char*, int, const char*) { return 0; }
int WriteNothing(int, const char*, int, u64) { return -1; }

int Open(const char* name, const char* args, int* threading) {
    if (!name || strcmp(name, kSdSource) != 0 || !args) return -1;
    Dict* dict = DictCreate(args, strlen(args));
    std::string file = DictGetStrEx(dict, "recFile", "");
    Source source;
    source.callid = DictGetStrEx(dict, "Callid", "");
    DictDestroy(dict);
    {
        std::lock_guard<std::mutex> lock(g_card_mutex);
        for (const Recording& r : g_card)
            if (Names(r, file.c_str())) source.stream = r.stream;
    }
    if (!source.stream || source.callid.empty()) return -1;
    int id;
    {
        std::lock_guard<std::mutex> lock(g_source_mutex);
        id = g_next_source++;
        source.rng.seed(static_cast<unsigned>(id));
        g_sources[id] = std::move(source);
    }
    if (threading) *threading = 1;
    Say("SDOPEN %d %s", id, Line(file.c_str(), file.size()).c_str());
    return id;
}

int Close(int id) {
    {
        std::lock_guard<std::mutex> lock(g_source_mutex);
        g_sources.erase(id);
    }
    Say("CLOSE %d", id);
    return 0;
}

// Pieces of 1 to 64 bytes now and then, else up to one LAN write.
size_t PieceSize(std::mt19937& rng, size_t room) {
    size_t n = rng() % 4 == 0 ? 1 + rng() % 64 : 1 + rng() % kMaxPiece;
    return std::min(n, room);
}

int Read(int id, char* buffer, int size, int* flags) {
    if (!buffer || size <= 0) return -1;
    std::string hangup;
    {
        std::lock_guard<std::mutex> lock(g_source_mutex);
        auto it = g_sources.find(id);
        if (it == g_sources.end()) return -1;
        Source& s = it->second;
        const std::string& stream = *s.stream;
        bool hold = g_hold && !s.released && s.next >= stream.size() / 2;
        if (hold && !s.held) {
            s.held = true;
            Say("SDHOLD %d %zu", id, s.next);
        }
        if (!hold && s.next < stream.size()) {
            size_t limit = std::min(stream.size() - s.next, static_cast<size_t>(size));
            if (g_hold && !s.released) limit = std::min(limit, stream.size() / 2 - s.next);
            size_t n = PieceSize(s.rng, limit);
            memcpy(buffer, stream.data() + s.next, n);
            s.next += n;
            *flags = 1;
            return static_cast<int>(n);
        }
        if (!hold && !s.ended) {
            s.ended = true;
            Say("SDEND %d %zu", id, stream.size());
            hangup = s.callid;
        }
    }
    if (!hangup.empty()) ScheduleHangup(hangup);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return 0;
}

DevClass g_sd_source;

// ---- list, delete, format ----

void SendTo(u32 peer, Dict* dict) {
    char* text = nullptr;
    int n = DictEncodeAlloc(&text, dict);
    DictDestroy(dict);
    if (n > 0) NetSendLan(peer, AS_CLIENT, text, static_cast<u32>(n));
    DictEncodeFree(text);
}

void AnswerList(u32 peer, Dict* request) {
    int page = DictGetInt(request, "currentpage");
    int size = DictGetInt(request, "pagesize");
    if (page < 1) page = 1;
    if (size < 1) size = 10;
    if (size > kMaxPageSize) size = kMaxPageSize;
    Dict* answer = DictCreate(nullptr, 0);
    DictSetInt(answer, "MainCmd", 124);
    DictSetInt(answer, "lParam", DictGetInt(request, "lParam"));
    int count = 0, total;
    if (g_names_given) {
        static const char* const keys[] = {"recName", "recID", "maxfilesize"};
        total = static_cast<int>(g_names.size());
        long long first = static_cast<long long>(page - 1) * size;
        for (long long i = first; i < total && i < first + size; ++i, ++count) {
            const Listed& l = g_names[static_cast<size_t>(i)];
            for (size_t f = 0; f < l.fields.size() && f < 3; ++f)
                DictSetStr(answer, (keys[f] + std::to_string(count)).c_str(), l.fields[f].c_str());
        }
        DictSetInt(answer, "Count", count);
        if (g_names_count.empty())
            DictSetInt(answer, "listCount", total);
        else
            DictSetStr(answer, "listCount", g_names_count.c_str());
        SendTo(peer, answer);
        Say("SDLIST %d %d %d", page, count, total);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(g_card_mutex);
        total = static_cast<int>(g_card.size());
        long long first = static_cast<long long>(page - 1) * size;
        for (long long i = first; i < total && i < first + size; ++i, ++count) {
            const Recording& r = g_card[static_cast<size_t>(i)];
            std::string n = std::to_string(count);
            DictSetStr(answer, ("recName" + n).c_str(), r.name.c_str());
            DictSetInt(answer, ("recID" + n).c_str(), r.id);
            DictSetInt(answer, ("maxfilesize" + n).c_str(), static_cast<int>(r.stream->size()));
        }
    }
    DictSetInt(answer, "Count", count);
    DictSetInt(answer, "listCount", total);
    SendTo(peer, answer);
    Say("SDLIST %d %d %d", page, count, total);
}

void DeleteRecording(Dict* request) {
    int id = DictGetInt(request, "recID");
    const char* name = DictGetStr(request, "recName");
    std::string removed = "none";
    {
        std::lock_guard<std::mutex> lock(g_card_mutex);
        for (auto it = g_card.begin(); it != g_card.end(); ++it) {
            if ((id != 0 && it->id == id) || (id == 0 && Names(*it, name))) {
                removed = it->name;
                g_card.erase(it);
                break;
            }
        }
    }
    Say("SDDEL %s", removed.c_str());
}

void FormatCard() {
    size_t removed;
    {
        std::lock_guard<std::mutex> lock(g_card_mutex);
        removed = g_card.size();
        g_card.clear();
    }
    Say("SDFORMAT %zu", removed);
}

// ---- chain requests for the source, made exclusive ----

LANCallBack g_framework_lan = nullptr;
int (*g_init_lan)(LANCallBack) = nullptr;

void ExclusiveSd(u16 who, u16 channel, u16 type, u16 len, char* data) {
    static const char kRequest[] = "VY_RES_REQ";
    bool candidate = data && len > 0 && type == VYTP_OCMD &&
                     memmem(data, len, kSdSource, sizeof kSdSource - 1) &&
                     memmem(data, len, kRequest, sizeof kRequest - 1);
    Dict* dict = candidate ? DictCreate(data, len) : nullptr;
    const char* command = dict ? DictGetStr(dict, "MainCmd") : nullptr;
    const char* root = dict ? DictGetStr(dict, "ftN0") : nullptr;
    if (command && root && strcmp(command, kRequest) == 0 && strcmp(root, kSdSource) == 0) {
        DictSetInt(dict, "exclusively", 1);
        char* text = nullptr;
        int n = DictEncodeAlloc(&text, dict);
        DictDestroy(dict);
        if (n > 0 && n < 0xffff) g_framework_lan(who, channel, type, static_cast<u16>(n + 1), text);
        DictEncodeFree(text);
        return;
    }
    DictDestroy(dict);
    g_framework_lan(who, channel, type, len, data);
}

int InitLanExclusive(LANCallBack callback) {
    g_framework_lan = callback;
    return g_init_lan(ExclusiveSd);
}

}  // namespace

void SdWrapLan(fw_net* net) {
    g_init_lan = net->InitLAN;
    net->InitLAN = InitLanExclusive;
}

int SdOption(int argc, char** argv, int* i) {
    std::string a = argv[*i];
    if (a == "--sd-hold") {
        g_hold = true;
        return 1;
    }
    if (a == "--sd-names") {
        if (*i + 1 >= argc) return -1;
        g_names_path = argv[++*i];
        return 1;
    }
    if (a == "--sd-hangup-at-once") {
        g_hangup_at_once = true;
        return 1;
    }
    if (a == "--sd-hangup-delay") {
        if (*i + 1 >= argc) return -1;
        g_hangup_delay_ms = atoi(argv[++*i]);
        return g_hangup_delay_ms >= 0 ? 1 : -1;
    }
    if (a != "--sd") return 0;
    int taken = 0;
    while (*i + 1 < argc && strncmp(argv[*i + 1], "--", 2) != 0) {
        g_paths.push_back(argv[++*i]);
        ++taken;
    }
    return taken > 0 ? 1 : -1;
}

bool SdLoad() {
    for (const std::string& path : g_paths) {
        auto stream = std::make_shared<std::string>();
        if (!Wrap(path, stream.get())) {
            fprintf(stderr, "vy_camsim: %s: no recording\n", path.c_str());
            return false;
        }
        std::lock_guard<std::mutex> lock(g_card_mutex);
        g_card.push_back(Recording{BaseName(path), static_cast<int>(g_card.size()) + 1, std::move(stream)});
    }
    if (!g_names_path.empty()) {
        std::ifstream in(g_names_path);
        if (!in) {
            fprintf(stderr, "vy_camsim: %s: cannot read\n", g_names_path.c_str());
            return false;
        }
        g_names_given = true;
        std::string line;
        while (std::getline(in, line) && g_names.size() < 10000) {
            if (line.compare(0, 6, "count ") == 0) {
                g_names_count = line.substr(6);
                continue;
            }
            Listed l;
            size_t from = 0;
            for (;;) {
                size_t tab = line.find('\t', from);
                l.fields.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
                if (tab == std::string::npos) break;
                from = tab + 1;
            }
            g_names.push_back(std::move(l));
        }
    }
    return true;
}

void SdRegister() {
    g_sd_source = DevClass{};
    g_sd_source.SetIRQEventCallback = SetIrq;
    g_sd_source.Retrieve = Retrieve;
    g_sd_source.GetObjectInfo = ObjectInfo;
    g_sd_source.Open = Open;
    g_sd_source.Close = Close;
    g_sd_source.DoEvent = DoEvent;
    g_sd_source.Write = WriteNothing;
    g_sd_source.Read = Read;
    SysRegisterDev(&g_sd_source);
}

void SdAnswer(u32 peer, const char* data, u32 length) {
    if (!data || length == 0) return;
    Dict* request = DictCreate(data, strnlen(data, length));
    if (!request) return;
    switch (DictGetInt(request, "MainCmd")) {
        case 124: AnswerList(peer, request); break;
        case 125: DeleteRecording(request); break;
        case 121: FormatCard(); break;
        default: break;
    }
    DictDestroy(request);
}

void SdGo() {
    std::lock_guard<std::mutex> lock(g_source_mutex);
    for (auto& source : g_sources) source.second.released = true;
}

void SdStop() {
    std::thread ended;
    {
        std::lock_guard<std::mutex> lock(g_hangup_mutex);
        g_hangup_quit = true;
        g_hangup_wake.notify_all();
        ended = std::move(g_hangup_thread);
    }
    if (ended.joinable()) ended.join();
}
