// The client's four driver classes (presenter, camera audio, talk source,
// SD-card download sink), the talk ring the GUI fills and the SD record
// stream parser.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Utils/cpacket.h"
#include "clientapi/clientapi_internal.h"
#include "clientapi/slots.h"
#include "framework/cdef.h"
#include "framework/rsc.h"

using namespace clientapi_detail;

namespace {

// One event callback per driver class, stored by SetCb0 to SetCb3 in the order video, camera
// audio, talk, SD download.
dev_event_cb g_event_cb[4];

// These fill the entries a driver class does not use: each does nothing and returns 0.
int NoEvent(const char*, int, const char*) { return 0; }
int ReadNothing(int, char*, int, int*) { return 0; }
int WriteNothing(int, const char*, int, u64) { return 0; }
int CloseNothing(int) { return 0; }

// ---- presenter ----

std::atomic<int> g_video_counter{1};
// Guards g_frameVideo; open and close change it while VideoWrite reads it.
std::mutex g_frame_mutex;
std::map<int, std::string> g_frameVideo;  // instance to the call id

// Each open takes a fresh instance from the counter and keeps its args as the call id that
// VideoWrite passes to the GUI. A null args refuses the open with -1, and threading is set to 1 on
// every accepted open.
int VideoOpen(const char*, const char* args, int* threading) {
    if (!args) return -1;
    printf("vyb Open Video args=%s....\n", args);
    int instance = ++g_video_counter;
    {
        std::lock_guard<std::mutex> lock(g_frame_mutex);
        g_frameVideo[instance] = args;
    }
    if (threading) *threading = 1;
    return instance;
}

int VideoClose(int instance) {
    std::lock_guard<std::mutex> lock(g_frame_mutex);
    g_frameVideo.erase(instance);
    return 0;
}

// The call id is copied out under the lock so CallbackDataServer runs without holding
// g_frame_mutex. A closed or unknown instance gets -1; otherwise the whole length is reported
// written.
int VideoWrite(int instance, const char* data, int length, u64) {
    std::string callid;
    {
        std::lock_guard<std::mutex> lock(g_frame_mutex);
        auto it = g_frameVideo.find(instance);
        if (it == g_frameVideo.end()) return -1;
        callid = it->second;
    }
    CallbackDataServer(callid.c_str(), static_cast<unsigned>(instance), const_cast<char*>(data), length);
    return length;
}

// ---- camera audio ----

constexpr int G726_len = 84;
// The newest audio instance; AudioWrite accepts only that one, so writes to an older instance fail
// with -1.
std::atomic<int> g_listen_counter{1};

int AudioOpen(const char*, const char*, int* threading) {
    if (threading) *threading = 1;
    return ++g_listen_counter;
}

// A 336-byte write (4 × 84) is four blocks: the first 4 bytes of each block are skipped and the
// other 80 are passed on. Any other length is split into four equal quarters, e.g. 102 bytes into
// four 25-byte frames, and the last 2 bytes are not passed. A write under 4 bytes passes nothing
// yet still reports its length.
int AudioWrite(int instance, const char* data, int length, u64) {
    if (instance != g_listen_counter.load() || !data || length < 0) return -1;
    if (length == 4 * G726_len) {
        for (int i = 0; i < 4; ++i) {
            std::vector<char> frame(data + i * G726_len + 4, data + (i + 1) * G726_len);
            CallbackAudioDataServer(static_cast<unsigned>(instance), frame.data(), 80);
        }
        return length;
    }
    int quarter = length / 4;
    for (int i = 0; i < 4 && quarter > 0; ++i) {
        std::vector<char> frame(data + i * quarter, data + (i + 1) * quarter);
        CallbackAudioDataServer(static_cast<unsigned>(instance), frame.data(), quarter);
    }
    return length;
}

// ---- talk ring and talk source ----

constexpr int kTalkSlots = 101;
// Both the read and write indexes wrap from 98 back to 0, so 99 of the 101 allocated slots carry
// audio.
constexpr int kTalkLast = 98;  // slots 0 to 98 are used
// SayRead needs this many slots waiting before it reads, and it takes at most this many per call.
constexpr int kTalkPerRead = 4;

// Under client_lock().
std::vector<std::vector<char>> aryAudio;
// Slot size in bytes, fixed by the first chunk vy_AudioData gets after a reset; 0 means the ring
// is not allocated.
int g_audio_len = 0;
// Slots filled and not yet read; it is atomic so SayRead can test it before taking the lock.
std::atomic<int> g_count{0};
int g_audio_count = 0;  // write index
int g_read_index = 0;
std::vector<int> g_slot_len;  // bytes held per slot, 0 when empty

std::atomic<int> g_talk_counter{1};

// Each open hands out a fresh instance, and only the newest one may read.
int SayOpen(const char* name, const char*, int* threading) {
    printf("....say Open..name=%s...\n", name ? name : "");
    if (threading) *threading = 1;
    return ++g_talk_counter;
}

// Returns 0 after a 1 ms sleep until at least four slots are waiting. It then copies whole slots
// in order while they fit in size: a slot size of 320 with size 1024 takes three slots (960
// bytes), since a fourth would need 1280. Each taken slot is marked empty and the waiting count
// drops. flags is set to 257 only when bytes were copied.
int SayRead(int instance, char* buffer, int size, int* flags) {
    if (instance != g_talk_counter.load()) return -1;
    if (g_count.load() < kTalkPerRead) {
        usleep(1000);
        return 0;
    }
    int total = 0;
    bool empty = false;
    {
        std::lock_guard<std::mutex> lock(client_lock());
        for (int taken = 0; taken < kTalkPerRead && g_audio_len > 0 && total + g_audio_len <= size; ++taken) {
            // An empty slot ends the read early, and the sleep after the lock keeps a caller that
            // loops on SayRead from spinning.
            if (g_slot_len[g_read_index] == 0) {
                empty = true;
                break;
            }
            memcpy(buffer + total, aryAudio[g_read_index].data(), static_cast<size_t>(g_audio_len));
            g_slot_len[g_read_index] = 0;
            total += g_audio_len;
            g_count.fetch_sub(1);
            g_read_index = g_read_index >= kTalkLast ? 0 : g_read_index + 1;
        }
    }
    if (empty) usleep(1000);
    if (total > 0 && flags) *flags = 257;
    return total;
}

// Drops the ring and zeroes both indexes, so the next chunk vy_AudioData gets sizes the ring
// afresh.
int SayClose(int) {
    {
        std::lock_guard<std::mutex> lock(client_lock());
        aryAudio.clear();
        g_slot_len.clear();
        g_audio_len = 0;
        g_count.store(0);
        g_audio_count = 0;
        g_read_index = 0;
    }
    printf(".....close.....\n");
    printf(".....close..111...\n");
    return 0;
}

// ---- SD-card download sink ----

constexpr int kSdBuffer = 409600;
// Each SD record begins with a 24-byte header ahead of its payload; the buffer holds the largest
// payload plus one header.
constexpr int kSdHead = 24;
// Cap on both the open-call map and the pending-dial queue.
constexpr size_t kSdCallsMax = 64;

std::atomic<int> g_sd_counter{1};
// When set, SdDeliver gives records to this function instead of CallbackSdDataServer.
std::atomic<sd_frame_sink> g_sd_sink{nullptr};
// Microseconds slept before each record is delivered; 0 turns the sleep off.
std::atomic<int> g_sd_pause{1000};
// The parser state of the current transfer; used on the writing thread.
struct SdTransfer {
    std::vector<char> buffer;  // room for the largest payload with its header
    // Bytes of the buffer in use, counted from offset 0.
    int held = 0;
    // Bytes accepted since the transfer began; parsing starts only once this passes 128.
    long long received = 0;
} g_sd;

// Open downloads by instance: the GUI's id for them, their call id, and
// whether the GUI closed the call. A delivery checks the flag under the lock
// and counts itself busy while the GUI's callback runs, so that a close can
// wait for it without a lock held through the callback.
struct SdCall {
    std::string callid;
    unsigned id = 0;
    bool closed = false;
};
std::mutex g_sd_calls_mutex;
std::condition_variable g_sd_idle;
std::map<int, SdCall> g_sd_calls;
std::deque<std::pair<std::string, bool>> g_sd_dials;  // dialled, not yet opened: call id, closed
// Number of deliveries inside the GUI's callback right now; SdCallClosed waits for it to drop.
int g_sd_busy = 0;
// True while this thread is inside a delivery, so that SdCallClosed called from the GUI's callback
// does not wait for itself.
thread_local bool t_sd_delivering = false;

// Starts a new transfer. Bumping the counter makes any earlier instance stale, so its SdWrite
// calls fail and its parse loop stops.
void ResetSDTrans() {
    ++g_sd_counter;
    g_sd.held = 0;
    g_sd.received = 0;
}

// A record for an unknown or closed instance is dropped. Otherwise the delivery counts itself busy
// under the lock, calls the sink without the lock, then uncounts and wakes any SdCallClosed that
// is waiting. The thread-local flag is saved and restored so a nested delivery leaves the outer
// one still marked.
void SdDeliver(int instance, const char* data, int length, int type) {
    unsigned id;
    {
        std::lock_guard<std::mutex> lock(g_sd_calls_mutex);
        auto it = g_sd_calls.find(instance);
        if (it == g_sd_calls.end() || it->second.closed) return;
        id = it->second.id;
        ++g_sd_busy;
    }
    bool nested = t_sd_delivering;
    t_sd_delivering = true;
    sd_frame_sink sink = g_sd_sink.load();
    if (sink)
        sink(id, data, length, type);
    else
        CallbackSdDataServer(id, data, length, type);
    t_sd_delivering = nested;
    {
        std::lock_guard<std::mutex> lock(g_sd_calls_mutex);
        --g_sd_busy;
    }
    g_sd_idle.notify_all();
}

// Reads a little-endian 32-bit value; the bytes 10 27 00 00 give 0x2710, which is 10000.
u32 Le32(const char* p) {
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | u[1] << 8 | u[2] << 16 | static_cast<u32>(u[3]) << 24;
}

// The three-byte mark 00 00 01 that opens a record header.
bool isFrame(const char* p) { return p[0] == 0 && p[1] == 0 && p[2] == 1; }

// The new instance is the counter after ResetSDTrans. The args text carries the GUI's id (lParam)
// and the call id. A dial recorded by SdDialled with the same call id is taken off the queue and
// passes on whether the GUI already closed it. When more than 64 calls are open, the lowest
// instance numbers are dropped first.
int SdOpen(const char*, const char* args, int* threading) {
    ResetSDTrans();
    int instance = g_sd_counter.load();
    SdCall call;
    if (args) {
        Dict* dict = DictCreate(args, strlen(args));
        if (dict) {
            call.id = static_cast<unsigned>(DictGetInt(dict, "lParam"));
            call.callid = DictGetStrEx(dict, "Callid", "");
        }
        DictDestroy(dict);
    }
    {
        std::lock_guard<std::mutex> lock(g_sd_calls_mutex);
        for (auto it = g_sd_dials.begin(); !call.callid.empty() && it != g_sd_dials.end(); ++it) {
            if (it->first != call.callid) continue;
            call.closed = it->second;  // closed before its sink opened
            g_sd_dials.erase(it);
            break;
        }
        g_sd_calls[instance] = call;
        while (g_sd_calls.size() > kSdCallsMax) g_sd_calls.erase(g_sd_calls.begin());
    }
    printf("vyb.sd..data.Open.obj=%d.\n", instance);
    if (threading) *threading = 1;
    return instance;
}

// Only the current instance's bytes reach the parser; a stale instance gets -1.
int SdWrite(int instance, const char* data, int length, u64) {
    if (instance != g_sd_counter.load()) return -1;
    TransRecordData(instance, data, length);
    return length;
}

// The close of an older instance leaves the current transfer alone; each
// instance still gets its one end mark: SdEnd only when the camera hung up
// and its stream had delivered all it sent, else SdCut.
int SdClose(int instance) {
    if (instance == g_sd_counter.load()) {
        ++g_sd_counter;
        ResetSDTrans();
    }
    // The end code travels in SdDeliver's length argument, with null data and type 0. A call the
    // GUI already closed gets no end mark, because SdDeliver drops it.
    SdDeliver(instance, nullptr, rsc_in_peer_hangup() ? ClientCode::SdEnd : ClientCode::SdCut, 0);
    {
        std::lock_guard<std::mutex> lock(g_sd_calls_mutex);
        g_sd_calls.erase(instance);
    }
    printf("Sd Dow Close obj=%d...\n", instance);
    return 0;
}

int SetCb0(dev_event_cb cb) { return g_event_cb[0] = cb, 0; }
int SetCb1(dev_event_cb cb) { return g_event_cb[1] = cb, 0; }
int SetCb2(dev_event_cb cb) { return g_event_cb[2] = cb, 0; }
int SetCb3(dev_event_cb cb) { return g_event_cb[3] = cb, 0; }

// Each class joins its two texts to its open, close, event, write and read functions. The video,
// camera audio and SD classes only take writes, and the talk class only gives reads.
DevClass g_video_class = {nullptr, SetCb0, [] { return "VYPCPresent.VYPCPresent"; },
                          [] { return "Type=VYPCPresent;"; }, VideoOpen, VideoClose, NoEvent, VideoWrite,
                          ReadNothing, nullptr};
DevClass g_audio_class = {nullptr, SetCb1, [] { return "VYPCAudioPlay.VYPCAudioPlay"; },
                          [] { return "Type=VYPCAudioPlay;"; }, AudioOpen, CloseNothing, NoEvent, AudioWrite,
                          ReadNothing, nullptr};
DevClass g_say_class = {nullptr, SetCb2, [] { return "VYPCAudioSayPlay.VYPCAudioSayPlay"; },
                        [] { return "Type=VYPCAudioSayPlay;"; }, SayOpen, SayClose, NoEvent, WriteNothing,
                        SayRead, nullptr};
DevClass g_sd_class = {nullptr, SetCb3, [] { return "VYDriveTransf.VYDriveTransf"; },
                       [] { return "Type=VYDriveTransf;"; }, SdOpen, SdClose, NoEvent, SdWrite, ReadNothing,
                       nullptr};

// Registers the class through the framework's function; -1 when none is given.
int Load(DevClass* cls, dev_register_fn reg) {
    if (!reg) return -1;
    reg(cls);
    return 0;
}

}  // namespace

namespace clientapi_detail {

void SetSdFrameSink(sd_frame_sink sink) { g_sd_sink.store(sink); }
// A negative pause is stored as 0, which turns the pause off.
void SetSdFramePause(int microseconds) { g_sd_pause.store(microseconds > 0 ? microseconds : 0); }

// Records a dialled SD call before its sink opens, so a close that comes first is not lost. When
// 64 dials are pending, the oldest is dropped. A null or empty id is ignored.
void SdDialled(const char* callid) {
    if (!callid || !*callid) return;
    std::lock_guard<std::mutex> lock(g_sd_calls_mutex);
    if (g_sd_dials.size() >= kSdCallsMax) g_sd_dials.pop_front();
    g_sd_dials.emplace_back(callid, false);
}

// Marks every open or pending call with this id as closed, then blocks until no other delivery is
// inside the GUI's callback. Example: called from inside that callback, own is 1, so the wait ends
// once busy drops to 1, which is its own delivery.
void SdCallClosed(const char* callid) {
    if (!callid || !*callid) return;
    std::unique_lock<std::mutex> lock(g_sd_calls_mutex);
    for (auto& call : g_sd_calls)
        if (call.second.callid == callid) call.second.closed = true;
    for (auto& dial : g_sd_dials)
        if (dial.first == callid) dial.second = true;
    // Inside the GUI's callback a close waits for other deliveries, not its own.
    int own = t_sd_delivering ? 1 : 0;
    g_sd_idle.wait(lock, [own] { return g_sd_busy <= own; });
}

// Reports the slot size and the waiting count under the lock; either pointer may be null.
void TalkRingState(int* slot_size, int* waiting) {
    std::lock_guard<std::mutex> lock(client_lock());
    if (slot_size) *slot_size = g_audio_len;
    if (waiting) *waiting = g_count.load();
}

}  // namespace clientapi_detail

extern "C" {

// Entry points through which the framework loads each driver class.
int video_RSLoadObjects(dev_register_fn reg) { return Load(&g_video_class, reg); }
int audio_RSLoadObjects(dev_register_fn reg) { return Load(&g_audio_class, reg); }
int audio_say_RSLoadObjects(dev_register_fn reg) { return Load(&g_say_class, reg); }
int SD_RSLoadObjects(dev_register_fn reg) { return Load(&g_sd_class, reg); }

// While the ring is unallocated, the first chunk over 8 bytes fixes the slot size and allocates
// 101 slots of it. A chunk is dropped, returning 0, when it is null or empty, when the ring is
// unallocated, or when 99 slots are already waiting. Otherwise a longer chunk is cut to the slot
// size (400 bytes into 320-byte slots keeps 320) and the full size is returned.
int vy_AudioData(const char* chunk, int size, int) {
    std::lock_guard<std::mutex> lock(client_lock());
    if (size > 8 && g_audio_len == 0) {
        g_audio_len = size;
        aryAudio.assign(kTalkSlots, std::vector<char>(static_cast<size_t>(size)));
        g_slot_len.assign(kTalkSlots, 0);
    }
    if (!chunk || size <= 0 || g_audio_len == 0 || g_count.load() >= kTalkLast + 1) return 0;
    if (g_audio_count > kTalkLast) g_audio_count = 0;
    int n = size < g_audio_len ? size : g_audio_len;
    memcpy(aryAudio[g_audio_count].data(), chunk, static_cast<size_t>(n));
    g_slot_len[g_audio_count] = n;
    ++g_audio_count;
    if (g_audio_count > kTalkLast) g_audio_count = 0;
    g_count.fetch_add(1);
    return size;
}

// Zeroing the counter makes the open instance stale, so its writes fail and parsing stops until
// the next SdOpen.
int HandupSD(void) {
    g_sd_counter.store(0);
    return 0;
}

// Appends the bytes, then scans for record marks once more than 128 bytes have arrived. A mark
// with fewer than 35 bytes after it, or a record not yet whole, waits for the next write. A
// payload of 0, or of 409600 bytes or more, is treated as a false mark and skipped one byte at a
// time. Example: a mark at offset 0 with payload 1000 needs 1024 held bytes; it delivers bytes 24
// to 1023 and the scan moves on to offset 1024.
int TransRecordData(int instance, const char* data, int length) {
    if (!data || length <= 0 || length > kSdBuffer) {
        printf("vyb record....\n");
        return -1;
    }
    if (g_sd.buffer.empty()) g_sd.buffer.resize(kSdBuffer + kSdHead);
    // When the new bytes would not fit, everything held is dropped and this write starts the
    // buffer afresh.
    if (g_sd.held + length > kSdBuffer + kSdHead) g_sd.held = 0;
    g_sd.received += length;
    memcpy(g_sd.buffer.data() + g_sd.held, data, static_cast<size_t>(length));
    g_sd.held += length;

    const char* buf = g_sd.buffer.data();
    int pos = 0;
    // The instance check ends the loop as soon as a close or a new open makes this transfer stale.
    while (g_sd.held - pos >= 11 && g_sd.received > 128 && instance == g_sd_counter.load()) {
        if (!isFrame(buf + pos)) {
            ++pos;
            continue;
        }
        if (g_sd.held - pos < 35) break;
        u32 type = Le32(buf + pos + 4);
        u32 payload = Le32(buf + pos + 12);
        // An unheld frame waits for more data before its length is judged.
        if (static_cast<long long>(g_sd.held - pos) < kSdHead + static_cast<long long>(payload)) break;
        if (payload >= static_cast<u32>(kSdBuffer) || payload == 0) {
            ++pos;
            continue;
        }
        if (int pause = g_sd_pause.load()) usleep(static_cast<useconds_t>(pause));
        SdDeliver(instance, buf + pos + kSdHead, static_cast<int>(payload), static_cast<int>(type));
        pos += kSdHead + static_cast<int>(payload);
    }
    // Unparsed bytes are moved to the front so the next write continues the same record.
    if (pos > 0) {
        memmove(g_sd.buffer.data(), buf + pos, static_cast<size_t>(g_sd.held - pos));
        g_sd.held -= pos;
    }
    return length;
}

}  // extern "C"
