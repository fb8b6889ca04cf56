// The one fake client API: records every call, returns results a test sets,
// and fires the registered callbacks from a thread of its own.
#include "clientapi/fake/clientapi_fake.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>

#include "clientapi/clientapi.h"
#include "clientapi/codec_names.h"
#include "clientapi/text_values.h"

namespace {

using clientapi_text::Escaped;

// Defaults are what a successful real call returns.
const std::pair<const char*, int> kDefaults[] = {
    {"vy_InitLAN", 0}, {"vy_InitVideo", 0}, {"vy_InitWAN", 0}, {"vy_InitAudio", 0},
    {"InitGetWifiSid", 1}, {"InitAlarmInfo", 0}, {"InitSdFile", 1}, {"vy_InitSdData", 0},
    {"vy_StartLogin", 1}, {"vy_QuitCamt", 0}, {"vy_UnInitLAN", 0}, {"vy_LanRefresh", 0},
    {"vy_RegionMonServer", 0}, {"vy_GetItem", 0}, {"vy_DoInvite", 0},
    {"vy_DoWanAudioInvite", 0}, {"vy_DoWanAudioSayInvite", 0}, {"vy_DoMonCloseDialog", 0},
    {"vy_DoLanInvite", 0}, {"vy_DoLanAudioInvite", 0}, {"vy_DoLanAudioSayInvite", 0},
    {"vy_DoLanClose", 1}, {"vy_AudioData", 0},
    {"vy_SetPTZ", 0}, {"vy_LanSetPTZ", 0}, {"vy_SetFU", 0}, {"vy_LanSetFU", 0},
    {"vy_AutoControl", 0}, {"vy_LanAutoControl", 0}, {"vy_Preset", 0}, {"vy_LanPreset", 0},
    {"vy_Aperture", 0}, {"vy_LanAperture", 0}, {"DoMonLptSpeed", 0},
    {"DoLocalMonLptSpeed", 0}, {"DoWanVideoReversal", 0}, {"DoLocalVideoReversal", 0},
    {"GetLanSysInfo", 0}, {"SetLanDevIP", 0}, {"DoLanGetWifiSid", 0}, {"SetLanWifi", 0},
    {"SetLanSysInfo", 0}, {"SetWanSysInfo", 0}, {"GetWanSysDevInfo", -1},
    {"DoMonUpdateStream", 0}, {"DoLocalMonUpdateStream", 0},
    {"DoMonUpdateResolution", 0}, {"DoLocalMonUpdateResolution", 0},
    {"DoMonDevRate", 0}, {"DoLocalMonDevRate", 0},
    {"DoMonAlarmSensitivity", 0}, {"DoLocalMonAlarmSensitivity", 0},
    {"DoMonSetCamContrastLevel", 0}, {"DoLocalMonSetCamContrastLevel", 0},
    {"DoMonSetCamExposureLevel", 0}, {"DoLocalMonSetCamExposureLevel", 0},
    {"DomMonSetCamSaturationLevel", 0}, {"DoLocalMonSetCamSaturationLevel", 0},
    {"DoMonSetBrightnessLevel", 0}, {"DoLocalMonSetBrightnessLevel", 0},
    {"DoMonSetHueLevel", 0}, {"DoLocalMonSetHueLevel", 0},
    {"DoMonSetSharpnessLevel", 0}, {"DoLocalMonSetSharpnessLevel", 0},
    {"DoMonSetFrequency", 0}, {"DoLocalMonSetFrequency", 0},
    {"DoMonRestParam", 0}, {"DoLocalMonRestParam", 0}, {"DoLocalMonRestorationParam", 0},
    {"DoMonDevResystem", 0}, {"DoLocalMonResetSystem", 0}, {"DoMonSetAudioAlarm", 0},
    {"DoLocalMonSetAudioAlarm", 0}, {"DoMonSetThermalAlarm", 0},
    {"DoLocalMonSetThermalAlarm", 0}, {"DoLocalMonSetAlarmRng", 0},
    {"DoLocalMonFormatSD", 0}, {"DoLocalMonSetSdParam", 0},
    {"vybSetLANInfo", 0}, {"vybSetWANInfo", 0}, {"vybGetLANInfo", 0}, {"vybGetWANInfo", 0},
    {"vy_DoLocalMonSetAlarmEmail", 0}, {"vy_DoLocalSetFtpInfo", 0},
    {"vy_DoMonSetAlarmEmail", 0}, {"vy_DoSetFtpInfo", 0}, {"vy_DoLocalGetAlarmEmail", 0},
    {"vy_DoLocalGetFtpInfo", 0}, {"vy_DoGetAlarmEmail", 0}, {"vy_DoGetFtpInfo", 0},
    {"DoWanAddDev", 0}, {"DoWanAddMyDev", 0}, {"DoWanDeleteDev", 0},
    {"DoWanUpdateDevName", 0}, {"DoMonUpdatePasswd", 0}, {"DoSetAccessPswd", 0},
    {"DoGetDevShareList", 0}, {"DoDeldevShareUser", 0}, {"DoWanShareDevAny", 0},
    {"DoWanAddDevAny", 0}, {"DoRegistrationUser", 1}, {"DoFindUserPasswd", 1},
    {"SysUpdatePasswd", 1}, {"InitAny", 0}, {"DoSetWanInfo", 0}, {"DoWebVideoInfo", 0},
    {"DoGetWanInfo", 0}, {"DoGetUserName", 1}, {"DoMonDevResolution", 0},
    {"DoMonStreamCbrOrVbr", 0},
    {"DoLanReadSdData", 0}, {"DoLocalMonDeletePhoto", 0}, {"DoLanDowSdData", 0},
    {"DoMonSDReadData", 0}, {"DoMonDeletePhoto", 0}, {"DoMonDowSdData", 0},
    {"HandupSD", 0},
};

// GetLanSysInfo zeroes this many bytes of its out buffer and copies at most one byte less. Callers
// must therefore pass at least 1024 bytes, and they always get a terminated string.
constexpr int kLanSysInfoSize = 1024;
// The login id is cut to 127 characters so that it fits this size with its terminator.
// DoGetUserName copies it whole, so its buffer needs 128 bytes.
constexpr int kUserNameSize = 128;
// A LAN call id buffer has this many bytes cleared before the id is written, so callers must pass
// at least 40 bytes.
constexpr int kLanCallIdClear = 40;
// DeviceAdded cuts its text to 2047 characters. The callback gets a zero-padded buffer of this
// size, with this size as the length.
constexpr int kDevAddBuffer = 2048;

// One callback slot. The lock is held for the whole call, so a registration
// returns only once a running callback has returned; it is recursive so a
// callback may register or clear slots itself.
template <class F>
struct Slot {
    // Held by Register and for the whole of each Fire, so fn and user never change while a
    // callback runs.
    std::recursive_mutex lock;
    F fn = nullptr;
    // Kept null whenever fn is null, because Register stores a user only together with a callback.
    void* user = nullptr;
};

// A copied text or byte run handed to a callback; null stays null.
class Bytes {
public:
    // Null stays null. Otherwise the buffer holds the text and a terminator, zero-filled to at
    // least minimum bytes. Text("ab", 10) gives "ab" and eight zero bytes; Text("abc", 2) gives
    // four bytes.
    static Bytes Text(const char* text, int minimum = 0) {
        if (!text)
            return Bytes();
        std::size_t n = std::strlen(text);
        return Bytes(text, n, std::max<std::size_t>(n + 1, minimum > 0 ? minimum : 0));
    }
    // A negative length copies nothing. One zero byte is appended, so Data("xy", 2) gives a 3-byte
    // buffer while the callback is still told length 2.
    static Bytes Data(const char* data, int length) {
        if (!data)
            return Bytes();
        std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 0;
        return Bytes(data, n, n + 1);
    }
    // Points into this object's own vector, so the pointer is valid only while this Bytes lives.
    char* get() { return null_ ? nullptr : buf_.data(); }

private:
    Bytes() = default;
    // The buffer is zero-filled before the first n bytes are copied, so any room past n stays
    // zero.
    Bytes(const char* src, std::size_t n, std::size_t size) : null_(false), buf_(size, '\0') {
        std::memcpy(buf_.data(), src, n);
    }
    bool null_ = true;
    std::vector<char> buf_;
};

// Argument kinds that are logged by what they are, not by their value.
struct OutBuf { const char* p; };
// Makes Record print "bytes" or "null" instead of reading the pointee, because an audio chunk has
// no terminator.
struct RawBytes { const void* p; };

// Reached only through S(). logLock guards the call log, the set results, the stored texts, the
// login id and the id counter. queueLock guards the callback queue and its worker. Each callback
// slot has a lock of its own.
struct State {
    std::mutex logLock;
    std::condition_variable logChanged;
    // One line per faked call, in the form Record builds. Cleared only by Reset and ClearCalls.
    std::vector<std::string> calls;
    // Results set by SetResult, overriding kDefaults per function name.
    std::map<std::string, int> results;
    // Texts that GetLanSysInfo returns, keyed by kind and device id.
    std::map<std::pair<int, std::string>, std::string> lanSysInfo;
    // Copies of every accepted vy_AudioData chunk, in call order.
    std::vector<std::string> audioChunks;
    std::string lastCallId;
    // Set by an accepted vy_StartLogin and read by DoGetUserName.
    std::string loginId;
    // Numbers every id WriteCallId writes, across all three kinds. It restarts only on Reset.
    unsigned callIds = 0;

    Slot<LanDevCallBack> lanDev;
    Slot<MDataCallBack> video;
    Slot<WanSysCallBack> wanSys;
    Slot<AudioDataCallBack> audio;
    Slot<WifiSidCallBack> wifiSid;
    Slot<AlarmInfoCallBack> alarm;
    Slot<SdFileCallBack> sdFile;
    Slot<SdMDataCallBack> sdData;
    Slot<AnyCallBack> any;

    // queueChanged serves the worker, Post and Drain alike, so every change under queueLock
    // notifies all of them.
    std::mutex queueLock;
    std::condition_variable queueChanged;
    std::deque<std::function<void()>> queue;
    // True while a job runs outside queueLock, so Drain does not report idle between popping a job
    // and finishing it.
    bool firing = false;
    bool stopping = false;
    // Started by the first Post and joined only by ~State.
    std::thread firer;

    // Jobs still queued when stopping is set run before the worker returns, because FirerMain
    // exits only once the queue is empty.
    ~State() {
        {
            std::lock_guard<std::mutex> g(queueLock);
            stopping = true;
        }
        queueChanged.notify_all();
        if (firer.joinable())
            firer.join();
    }

    void FirerMain() {
        std::unique_lock<std::mutex> g(queueLock);
        for (;;) {
            queueChanged.wait(g, [this] { return stopping || !queue.empty(); });
            if (queue.empty())
                return;
            std::function<void()> job = std::move(queue.front());
            queue.pop_front();
            firing = true;
            // The job runs unlocked, so a callback may Post further jobs without deadlocking on
            // queueLock.
            g.unlock();
            job();
            job = nullptr;  // copied arguments die before the drain is reported
            g.lock();
            firing = false;
            // Wakes Drain, which may now see an empty queue and no job running.
            queueChanged.notify_all();
        }
    }

    // Jobs run one at a time on the worker, in the order posted, so callbacks fire in the order
    // the fake was asked to fire them.
    void Post(std::function<void()> job) {
        {
            std::lock_guard<std::mutex> g(queueLock);
            // The worker is started lazily under queueLock, so concurrent first Posts start only
            // one thread.
            if (!firer.joinable())
                firer = std::thread([this] { FirerMain(); });
            queue.push_back(std::move(job));
        }
        queueChanged.notify_all();
    }
};

// Constructed on first use and destroyed at process exit, where its destructor joins the worker.
State& S() {
    static State state;
    return state;
}

// Linear scan of kDefaults. A name missing from the table aborts the process, so every faked
// function that calls Result needs an entry.
int DefaultResult(const char* name) {
    for (const auto& d : kDefaults)
        if (std::strcmp(d.first, name) == 0)
            return d.second;
    std::fprintf(stderr, "clientapi_fake: %s has no default result\n", name);
    std::abort();
}

// The default is looked up first, so an unknown name aborts before the results map is checked.
// Otherwise a set result wins.
int Result(const char* name) {
    int fallback = DefaultResult(name);
    std::lock_guard<std::mutex> g(S().logLock);
    auto it = S().results.find(name);
    return it == S().results.end() ? fallback : it->second;
}

// Texts are logged in quotes, so a null pointer logs as null and the text "null" logs with its
// quotes.
void Put(std::string& s, const char* text) {
    if (!text) {
        s += "null";
        return;
    }
    s += '"';
    s += text;
    s += '"';
}
// Any other pointer is logged only as present or absent.
void Put(std::string& s, const void* p) { s += p ? "ptr" : "null"; }
void Put(std::string& s, OutBuf b) { s += b.p ? "buf" : "null"; }
void Put(std::string& s, RawBytes b) { s += b.p ? "bytes" : "null"; }
// Function pointers, such as registered callbacks, log as "fn" or "null".
template <class R, class... A>
void Put(std::string& s, R (*fn)(A...)) {
    s += fn ? "fn" : "null";
}
// Integral values, short and unsigned included, log as decimal numbers.
template <class T, class = std::enable_if_t<std::is_integral<T>::value>>
void Put(std::string& s, T value) {
    s += std::to_string(value);
}
// Mutable buffers, such as call-id out buffers, log their current content. The invite functions
// write the id first, so the log line shows it.
void Put(std::string& s, char* text) { Put(s, static_cast<const char*>(text)); }

// Builds "name(arg,...)" as a fold over the arguments. For example, Record("vy_SetPTZ", "d1", 2,
// 0) logs vy_SetPTZ("d1",2,0). The lock is released before notifying waiters in WaitForCalls.
template <class... A>
void Record(const char* name, A... args) {
    std::string line = name;
    line += '(';
    bool first = true;
    ((line += first ? "" : ",", first = false, Put(line, args)), ...);
    line += ')';
    {
        std::lock_guard<std::mutex> g(S().logLock);
        S().calls.push_back(std::move(line));
    }
    S().logChanged.notify_all();
}

// Blocks while this slot's callback runs on another thread. From inside the callback the recursive
// lock simply re-enters. Returns stored for a registration, and -1 whenever fn is null, whatever
// result the test set.
template <class F>
int Register(Slot<F>& slot, void* user, F fn, int stored) {
    std::lock_guard<std::recursive_mutex> g(slot.lock);
    slot.fn = fn;
    slot.user = fn ? user : nullptr;
    return fn ? stored : -1;
}

// Calls fn with its user only when a callback is registered, and keeps the lock for the whole
// call.
template <class F, class Call>
void Fire(Slot<F>& slot, Call call) {
    std::lock_guard<std::recursive_mutex> g(slot.lock);
    if (slot.fn)
        call(slot.fn, slot.user);
}

enum class IdKind { Lan, WanVideo, WanAudio };

// Call ids of the lengths the real API makes, counted so logs stay stable.
void WriteCallId(char* buf, IdKind kind) {
    // A null buffer gets no id and does not advance the counter.
    if (!buf)
        return;
    char id[64];
    State& s = S();
    std::lock_guard<std::mutex> g(s.logLock);
    // One counter is shared by all kinds. After a LAN invite and a WAN video invite, the next LAN
    // id is "lan00000000003".
    unsigned n = ++s.callIds;
    switch (kind) {
    case IdKind::Lan:  // 14 characters, the session id
        std::snprintf(id, sizeof id, "lan%011u", n);
        // Only LAN ids clear 40 bytes first. WAN buffers need room only for the id and its
        // terminator, which is 33 or 37 bytes.
        std::memset(buf, 0, kLanCallIdClear);
        break;
    case IdKind::WanVideo:  // 32 characters
        std::snprintf(id, sizeof id, "wanvideo%024u", n);
        break;
    case IdKind::WanAudio:  // 36 characters
        std::snprintf(id, sizeof id, "wanaudio-%027u", n);
        break;
    }
    std::memcpy(buf, id, std::strlen(id) + 1);
    // This is the value LastCallId reports.
    s.lastCallId = id;
}

template <class F>
void ClearSlot(Slot<F>& slot) {
    // Leaves both fn and user null.
    Register<F>(slot, nullptr, nullptr, 0);
}

// printf into `size` bytes: longer texts are cut there, as the library's
// fixed buffers cut them.
template <class... A>
std::string Cut(std::size_t size, const char* format, A... args) {
    // snprintf keeps size-1 characters and a terminator, so Cut(4, "%s", "hello") gives "hel".
    std::vector<char> buffer(size);
    std::snprintf(buffer.data(), size, format, args...);
    return buffer.data();
}

// WanSysCallBack with the text (null stays null) in a buffer of `buffer`
// bytes at least.
void PostWanSys(int code, const char* text, int length, int buffer = 0) {
    // The text is copied now, so the caller's buffer may be gone before the job runs. length is
    // passed on as given, independent of the copy's size.
    auto t = std::make_shared<Bytes>(Bytes::Text(text, buffer));
    S().Post([=] {
        // code, t and length live in the job's lambda. The inner lambda only borrows them while
        // the job runs.
        Fire(S().wanSys, [&](WanSysCallBack fn, void* user) { fn(user, code, t->get(), length); });
    });
}

void PostLanDev(const char* devid, const char* video, int handle, int count, int status,
                const char* audio) {
    // Each text is copied separately, and a null argument stays null for the callback.
    auto d = std::make_shared<Bytes>(Bytes::Text(devid));
    auto v = std::make_shared<Bytes>(Bytes::Text(video));
    auto a = std::make_shared<Bytes>(Bytes::Text(audio));
    S().Post([=] {
        Fire(S().lanDev, [&](LanDevCallBack fn, void* user) {
            fn(user, d->get(), v->get(), handle, count, status, a->get());
        });
    });
}

// The WiFi list goes to WifiSidCallBack, or as "301" to LanDevCallBack when
// that is not registered; the choice is made when it runs.
void PostWifi(const char* list, int count) {
    auto l = std::make_shared<Bytes>(Bytes::Text(list));
    S().Post([=] {
        // Becomes true only if a WifiSidCallBack is registered at the moment the job runs.
        bool done = false;
        Fire(S().wifiSid, [&](WifiSidCallBack fn, void* user) {
            fn(user, l->get(), count);
            done = true;
        });
        if (!done)
            Fire(S().lanDev, [&](LanDevCallBack fn, void* user) {
                // kLanDevWifiList takes the device id position and the list takes the video
                // position.
                fn(user, kLanDevWifiList, l->get(), 0, 0, 0, nullptr);
            });
    });
}

// Writes a bencode dictionary of string pairs in the given order: {{"a","bc"}} gives "d1:a2:bce".
std::string Bencoded(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out = "d";
    for (const auto& p : pairs)
        out += std::to_string(p.first.size()) + ":" + p.first + std::to_string(p.second.size()) +
               ":" + p.second;
    return out + "e";
}

// The settings text to LanDevCallBack, or over the WAN as its code and then
// as 401 the whole answer.
void SettingsAnswer(const char* lanCode, int wanCode, int sub, const std::string& devid,
                    const std::string& text, bool wan, int lParam,
                    const std::vector<std::pair<std::string, std::string>>& keys) {
    // Over the LAN, the code takes the device id position, the device id takes the video position,
    // and the settings text takes the audio position.
    if (!wan) {
        PostLanDev(lanCode, devid.c_str(), 0, 0, 0, text.c_str());
        return;
    }
    // Both posts come from the same caller and the worker runs jobs in order, so the plain text
    // always arrives before the bencoded answer.
    PostWanSys(wanCode, text.c_str(), static_cast<int>(text.size()));
    std::vector<std::pair<std::string, std::string>> answer = {
        {"MainCmd", "237"}, {"SubCmd", std::to_string(sub)}, {"lParam", std::to_string(lParam)},
        {"To", devid}};
    answer.insert(answer.end(), keys.begin(), keys.end());
    // The dictionary starts with MainCmd 237, SubCmd, lParam and To, followed by the caller's
    // keys. The callback's length argument carries lParam.
    PostWanSys(WanSysCode::SettingsAnswer, Bencoded(answer).c_str(), lParam);
}

}  // namespace

namespace clientapi_fake {

// Drops queued jobs that have not started, clears every slot, then empties the log, the results,
// the stored texts and the login id, and restarts call ids at 1. A job that is already running
// finishes, and the worker thread keeps running.
void Reset() {
    State& s = S();
    {
        std::lock_guard<std::mutex> g(s.queueLock);
        s.queue.clear();
    }
    s.queueChanged.notify_all();
    // Each ClearSlot waits for that slot's running callback to return.
    ClearSlot(s.lanDev);
    ClearSlot(s.video);
    ClearSlot(s.wanSys);
    ClearSlot(s.audio);
    ClearSlot(s.wifiSid);
    ClearSlot(s.alarm);
    ClearSlot(s.sdFile);
    ClearSlot(s.sdData);
    {
        // The any slot never holds a user, so only its callback needs clearing.
        std::lock_guard<std::recursive_mutex> g(s.any.lock);
        s.any.fn = nullptr;
    }
    std::lock_guard<std::mutex> g(s.logLock);
    s.calls.clear();
    s.results.clear();
    s.lanSysInfo.clear();
    s.audioChunks.clear();
    s.lastCallId.clear();
    s.loginId.clear();
    s.callIds = 0;
}

// Returns a copy, so callers can inspect it while more calls are being logged.
std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> g(S().logLock);
    return S().calls;
}

// Each call goes on its own line with a trailing newline. The result is empty when nothing is
// logged.
std::string CallText() {
    std::string text;
    for (const std::string& line : Calls())
        text += line + "\n";
    return text;
}

// Unlike Reset, this leaves the results, the stored texts and the call-id counter untouched.
void ClearCalls() {
    std::lock_guard<std::mutex> g(S().logLock);
    S().calls.clear();
}

// Counts all calls since the last Reset or ClearCalls, not just new ones. Returns false when the
// deadline passes first.
bool WaitForCalls(std::size_t count, std::chrono::milliseconds deadline) {
    std::unique_lock<std::mutex> g(S().logLock);
    return S().logChanged.wait_for(g, deadline, [&] { return S().calls.size() >= count; });
}

// Only names in kDefaults are accepted, so a misspelled name throws instead of silently leaving
// the default in place.
void SetResult(const std::string& function, int result) {
    bool known = std::any_of(std::begin(kDefaults), std::end(kDefaults),
                             [&](const auto& d) { return function == d.first; });
    if (!known)
        throw std::invalid_argument("clientapi_fake: no function " + function);
    std::lock_guard<std::mutex> g(S().logLock);
    S().results[function] = result;
}

// A later call with the same kind and device id replaces the stored text.
void SetLanSysInfo(int kind, const std::string& devid, const std::string& text) {
    std::lock_guard<std::mutex> g(S().logLock);
    S().lanSysInfo[{kind, devid}] = text;
}

std::string LastCallId() {
    std::lock_guard<std::mutex> g(S().logLock);
    return S().lastCallId;
}

std::vector<std::string> AudioChunks() {
    std::lock_guard<std::mutex> g(S().logLock);
    return S().audioChunks;
}

void FireLanDev(const char* devid, const char* video, int handle, int count, int status,
                const char* audio) {
    PostLanDev(devid, video, handle, count, status, audio);
}

void FireVideo(const char* callid, unsigned instance, const char* payload, int length,
               short resolution, short codec, short bits, short frameType, short fragment) {
    auto c = std::make_shared<Bytes>(Bytes::Text(callid));
    // The payload is copied with a trailing terminator. A negative length copies nothing, but that
    // length is still passed to the callback.
    auto p = std::make_shared<Bytes>(Bytes::Data(payload, length));
    S().Post([=] {
        Fire(S().video, [&](MDataCallBack fn, void* user) {
            fn(user, c->get(), instance, p->get(), length, resolution, codec, bits, frameType,
               fragment);
        });
    });
}

void FireWanSys(int code, const char* text, int length) {
    // The copy is at least length bytes long, so a callback may read length bytes even when the
    // text is shorter.
    PostWanSys(code, text, length, length);
}

void FireAudio(unsigned instance, const char* data, int length) {
    auto p = std::make_shared<Bytes>(Bytes::Data(data, length));
    S().Post([=] {
        Fire(S().audio,
             [&](AudioDataCallBack fn, void* user) { fn(user, instance, p->get(), length); });
    });
}

void FireWifiSid(const char* list, int count) {
    auto l = std::make_shared<Bytes>(Bytes::Text(list));
    S().Post([=] {
        // Unlike PostWifi, this has no fallback to LanDevCallBack when no WiFi callback is
        // registered.
        Fire(S().wifiSid, [&](WifiSidCallBack fn, void* user) { fn(user, l->get(), count); });
    });
}

void FireAlarm(int code, const char* devid, int a, int b) {
    auto d = std::make_shared<Bytes>(Bytes::Text(devid));
    S().Post([=] {
        Fire(S().alarm, [&](AlarmInfoCallBack fn, void* user) { fn(user, code, d->get(), a, b); });
    });
}

void FireSdFile(int code, const char* entry, int remaining) {
    auto e = std::make_shared<Bytes>(Bytes::Text(entry));
    S().Post([=] {
        Fire(S().sdFile,
             [&](SdFileCallBack fn, void* user) { fn(user, code, e->get(), remaining); });
    });
}

void FireSdData(unsigned id, const char* data, int length, short resolution, short codec,
                short bits, short kind) {
    auto p = std::make_shared<Bytes>(Bytes::Data(data, length));
    S().Post([=] {
        Fire(S().sdData, [&](SdMDataCallBack fn, void* user) {
            fn(user, id, p->get(), length, resolution, codec, bits, kind);
        });
    });
}

void FireAny(int code, const char* text, int length, int lParam) {
    auto t = std::make_shared<Bytes>(Bytes::Text(text, length));
    S().Post([=] {
        // AnyCallBack takes no user pointer, so none is passed.
        Fire(S().any, [&](AnyCallBack fn, void*) { fn(code, t->get(), length, lParam); });
    });
}

// Waits until the queue is empty and no job runs. Jobs that a running callback posts are queued
// before firing clears, so they are waited for too. Returns false when the deadline passes first.
bool Drain(std::chrono::milliseconds deadline) {
    State& s = S();
    std::unique_lock<std::mutex> g(s.queueLock);
    return s.queueChanged.wait_for(g, deadline, [&] { return s.queue.empty() && !s.firing; });
}

}  // namespace clientapi_fake

namespace clientapi_fake {

void LanPresence(const std::string& devid, const std::string& userType, int handle, int count,
                 int status) {
    // Statuses 0 and 10 produce no callback. For any other status, the codec names come from
    // userType.
    if (status == 0 || status == 10)
        return;
    const clientapi_codecs::Names names = clientapi_codecs::Lan(userType.c_str());
    PostLanDev(devid.c_str(), names.video, handle, count, status, names.audio);
}

void AccountResult(int code) {
    // These three codes are never delivered. Any other code arrives with null text and length 0.
    if (code == WanSysCode::LinkFailed || code == WanSysCode::LinkUp ||
        code == WanSysCode::Internal14)
        return;
    PostWanSys(code, nullptr, 0);
}

// Delivered as "1" on success and "2" on failure, with length 0.
void MonitorRegistered(bool ok) { PostWanSys(WanSysCode::MonRegistered, ok ? "1" : "2", 0); }

// A group sets only formid, parent and name.
TreeItem TreeItem::Group(int formid, int parent, std::string name) {
    TreeItem item;
    item.group = true;
    item.formid = formid;
    item.parent = parent;
    item.name = std::move(name);
    return item;
}

TreeItem TreeItem::Device(std::string devid, std::string alias, int type, int formid, int count,
                          int admin, int status, int popedom) {
    TreeItem item;
    item.devid = std::move(devid);
    // The alias is stored as name, which DeviceList reads for both kinds of item.
    item.name = std::move(alias);
    item.type = type;
    item.formid = formid;
    item.count = count;
    item.admin = admin;
    item.status = status;
    item.popedom = popedom;
    return item;
}

// Each item becomes one TreeItem callback, in list order.
void DeviceList(const std::vector<TreeItem>& items) {
    static const char kEq[] = "%equal%";
    static const char kCo[] = "%comma%";
    for (const TreeItem& item : items) {
        if (item.group) {
            // A group with formid 3, parent 0 and name "Home" gives
            // "formid%equal%3%comma%parendid%equal%0%comma%formanme%equal%Home%comma%type%equal%1",
            // cut to 1023 characters, with its length as the callback length.
            const std::string text =
                Cut(1024, "formid%s%d%sparendid%s%d%sformanme%s%s%stype%s%d", kEq, item.formid, kCo,
                    kEq, item.parent, kCo, kEq, item.name.c_str(), kCo, kEq, 1);
            PostWanSys(WanSysCode::TreeItem, text.c_str(), static_cast<int>(text.size()));
            continue;
        }
        // An empty or single-space name shows as the device id. The alias is then cut to 511
        // characters.
        std::string alias = item.name.empty() || item.name == " " ? item.devid : item.name;
        alias = Cut(512, "%s", alias.c_str());
        const clientapi_codecs::Names names = clientapi_codecs::Wan(item.type);
        // type is always 2 for a device, and a null audio name is written as empty.
        const std::string text = Cut(
            1024,
            "DevFlag%s%s%sformid%s%d%salias%s%s%sdevid%s%s%sCount%s%d%stype%s%d%saudio%s%s%s"
            "admin%s%d%sstatus%s%d%spopedom%s%d",
            kEq, names.video, kCo, kEq, item.formid, kCo, kEq, alias.c_str(), kCo, kEq,
            item.devid.c_str(), kCo, kEq, item.count, kCo, kEq, 2, kCo, kEq,
            names.audio ? names.audio : "", kCo, kEq, item.admin, kCo, kEq, item.status, kCo, kEq,
            item.popedom);
        // The length argument carries the number of items in the whole list, groups included, not
        // the length of the text.
        PostWanSys(WanSysCode::TreeItem, text.c_str(), static_cast<int>(items.size()));
    }
}

void DeviceOnline(const std::string& devid, bool online) {
    // The length argument is the device id's length.
    PostWanSys(online ? WanSysCode::DevOnline : WanSysCode::DevOffline, devid.c_str(),
               static_cast<int>(devid.size()));
}

void CallState(int code, const std::string& devid, int flag) {
    // The text is cut to 63 characters after the device id is escaped.
    const std::string text = Cut(64, "devid=%s;flag=%d;", Escaped(devid).c_str(), flag);
    PostWanSys(code, text.c_str(), static_cast<int>(text.size()));
}

void DeviceAdded(int result, int count, int type, const std::string& devid,
                 const std::string& alias) {
    // Codec names come from type, and every text value is escaped before formatting.
    const clientapi_codecs::Names names = clientapi_codecs::Wan(type);
    const std::string text =
        Cut(kDevAddBuffer, "result=%d;Count=%d;DevFlag=%s;audio=%s;devid=%s;alias=%s;", result,
            count, Escaped(names.video).c_str(), Escaped(names.audio ? names.audio : "").c_str(),
            Escaped(devid).c_str(), Escaped(alias).c_str());
    // The callback gets a 2048-byte buffer with length 2048, however short the text is.
    PostWanSys(WanSysCode::DevAdded, text.c_str(), kDevAddBuffer, kDevAddBuffer);
}

// Length 2 counts the one digit and its terminator.
void Answer(int code, bool ok) { PostWanSys(code, ok ? "1" : "0", 2); }

void Alarm(const std::string& devid) {
    FireAlarm(ClientCode::Alarm, devid.c_str(), 0, 0);
}

void WifiList(const std::vector<WifiNetwork>& networks) {
    // Networks with an empty sid are left out of the list but still counted, because count is the
    // size of the whole vector.
    if (!networks.empty()) {
        std::string list;
        for (const WifiNetwork& n : networks)
            if (!n.sid.empty())
                list += "sid=" + Escaped(n.sid, true) + ";enc=" + Escaped(n.enc, true) +
                        ";stype=" + n.stype + ":";
        PostWifi(list.c_str(), static_cast<int>(networks.size()));
    }
    // A null list with count 0 always follows, and it is the only post when networks is empty.
    PostWifi(nullptr, 0);
}

void SdPage(const std::vector<SdFile>& files, int listCount) {
    std::vector<std::string> entries;
    for (const SdFile& f : files) {
        // Files of size 0 or less are left out of the page.
        if (f.size <= 0)
            continue;
        // The extension is cut, not the name, when the whole is too long.
        const std::string name = Cut(64, "%s.vyv", f.name.c_str());
        entries.push_back(Cut(512, "name=%s;nid=%d;size=%d;count=%d;", Escaped(name).c_str(), f.id,
                              f.size, listCount));
    }
    // A page with no entries becomes one callback with a null entry and remaining 0.
    if (entries.empty()) {
        FireSdFile(ClientCode::SdFile, nullptr, 0);
        return;
    }
    // remaining counts down to 0. Three entries arrive with 2, 1 and 0, so 0 marks the page's last
    // entry.
    int remaining = static_cast<int>(entries.size());
    for (const std::string& entry : entries)
        FireSdFile(ClientCode::SdFile, entry.c_str(), --remaining);
}

void AlarmEmailAnswer(const std::string& devid, const AlarmEmail& e, bool wan, int lParam) {
    // senc is always 0 and emailinfo is always empty. The whole text is cut to 2047 characters.
    const std::string text =
        Cut(2048,
            "senc=%d;port=%d;count=%d;ioin=%d;sderror=%d;sdmove=%d;entype=%d;sedemail=%s;"
            "reemail=%s;smtpser=%s;user=%s;pwd=%s;emailinfo=%s;devid=%s",
            0, e.port, e.count, e.ioin, e.sderror, e.sdmove, e.entype, Escaped(e.sender).c_str(),
            Escaped(e.receiver).c_str(), Escaped(e.server).c_str(), Escaped(e.user).c_str(),
            Escaped(e.password).c_str(), "", Escaped(devid).c_str());
    // Over the WAN this uses sub-command 207, and the keys repeat the fields unescaped.
    SettingsAnswer(kLanDevAlarmEmail, WanSysCode::AlarmEmailInfo, 207, devid, text, wan, lParam,
                   {{"Prot", std::to_string(e.port)},
                    {"Count", std::to_string(e.count)},
                    {"ioin", std::to_string(e.ioin)},
                    {"sderror", std::to_string(e.sderror)},
                    {"sdmove", std::to_string(e.sdmove)},
                    {"alertEmail", e.sender},
                    {"reEmail", e.receiver},
                    {"smtpServer", e.server},
                    {"smtpUser", e.user},
                    {"Psw", e.password},
                    {"encrytype", std::to_string(e.entype)}});
}

void FtpAnswer(const std::string& devid, const Ftp& f, bool wan, int lParam) {
    const std::string text =
        Cut(2048, "port=%d;ftpserver=%s;ftpuser=%s;ftppswd=%s;codetype=%s;devid=%s", f.port,
            Escaped(f.server).c_str(), Escaped(f.user).c_str(), Escaped(f.password).c_str(),
            Escaped(f.codetype).c_str(), Escaped(devid).c_str());
    // Over the WAN this uses sub-command 235, and the keys repeat the fields unescaped.
    SettingsAnswer(kLanDevFtp, WanSysCode::FtpInfo, 235, devid, text, wan, lParam,
                   {{"Prot", std::to_string(f.port)},
                    {"ftpserver", f.server},
                    {"ftpuser", f.user},
                    {"Psw", f.password},
                    {"codeType", f.codetype}});
}

}  // namespace clientapi_fake

// ---- the API itself -------------------------------------------------------

int vy_InitLAN(void* user, LanDevCallBack callback) {
    // The call is logged first, so it appears even when the callback is null. Result is evaluated
    // as an argument, before Register runs.
    Record(__func__, user, callback);
    return Register(S().lanDev, user, callback, Result(__func__));
}
int vy_InitVideo(void* user, MDataCallBack callback) {
    Record(__func__, user, callback);
    return Register(S().video, user, callback, Result(__func__));
}
int vy_InitWAN(void* user, WanSysCallBack callback) {
    Record(__func__, user, callback);
    return Register(S().wanSys, user, callback, Result(__func__));
}
int vy_InitAudio(void* user, AudioDataCallBack callback) {
    Record(__func__, user, callback);
    return Register(S().audio, user, callback, Result(__func__));
}
int InitGetWifiSid(void* user, WifiSidCallBack callback) {
    Record(__func__, user, callback);
    return Register(S().wifiSid, user, callback, Result(__func__));
}
int InitAlarmInfo(void* user, AlarmInfoCallBack callback) {
    Record(__func__, user, callback);
    return Register(S().alarm, user, callback, Result(__func__));
}
int InitSdFile(void* user, SdFileCallBack callback) {
    Record(__func__, user, callback);
    return Register(S().sdFile, user, callback, Result(__func__));
}
int vy_InitSdData(void* user, SdMDataCallBack callback) {
    Record(__func__, user, callback);
    return Register(S().sdData, user, callback, Result(__func__));
}
int InitAny(AnyCallBack callback) {
    Record(__func__, callback);
    // InitAny takes no user, so the slot's user stays null.
    return Register(S().any, nullptr, callback, Result(__func__));
}

int vy_StartLogin(const char* user, const char* password, const char* host) {
    Record(__func__, user, password, host);
    // Refused as the real call refuses them.
    auto fits = [](const char* text, int max) { return text && strnlen(text, size_t(max) + 1) <= size_t(max); };
    // A refused login returns -1 whatever SetResult set, and leaves the login id unchanged.
    if (!fits(user, kLoginUserMax) || !fits(password, kLoginTextMax) || !fits(host, kLoginTextMax)) return -1;
    {
        // The login id as the real API makes it, with fixed digits.
        std::lock_guard<std::mutex> g(S().logLock);
        S().loginId = std::string("000000$") + (user ? user : "");
        // Cut to 127 characters, so only the first 120 characters of a long user survive after the
        // seven-character prefix.
        S().loginId.resize(std::min<std::size_t>(S().loginId.size(), kUserNameSize - 1));
    }
    return Result(__func__);
}
int vy_QuitCamt(void) {
    Record(__func__);
    return Result(__func__);
}
int vy_UnInitLAN(void) {
    Record(__func__);
    return Result(__func__);
}
int vy_LanRefresh(void) {
    Record(__func__);
    return Result(__func__);
}

int vy_RegionMonServer(void) {
    Record(__func__);
    return Result(__func__);
}
int vy_GetItem(int unused) {
    Record(__func__, unused);
    return Result(__func__);
}
int vy_DoInvite(char* callid, const char* devid, const char* videoType, int channel) {
    // The id is written before Record, so the char* Put overload logs it.
    WriteCallId(callid, IdKind::WanVideo);
    Record(__func__, callid, devid, videoType, channel);
    return Result(__func__);
}
int vy_DoWanAudioInvite(char* callid, const char* devid, int unused1, const void* unused2,
                        int unused3) {
    WriteCallId(callid, IdKind::WanAudio);
    Record(__func__, callid, devid, unused1, unused2, unused3);
    return Result(__func__);
}
int vy_DoWanAudioSayInvite(char* callid, const char* devid, int unused1, const void* unused2,
                           int unused3) {
    WriteCallId(callid, IdKind::WanAudio);
    Record(__func__, callid, devid, unused1, unused2, unused3);
    return Result(__func__);
}
int vy_DoMonCloseDialog(const char* devid, const char* callid) {
    Record(__func__, devid, callid);
    return Result(__func__);
}
int vy_DoLanInvite(char* callid, int handle, const char* videoType, int channel) {
    WriteCallId(callid, IdKind::Lan);
    Record(__func__, callid, handle, videoType, channel);
    return Result(__func__);
}
int vy_DoLanAudioInvite(char* callid, int handle, int unused1, const void* unused2,
                        int unused3) {
    WriteCallId(callid, IdKind::Lan);
    Record(__func__, callid, handle, unused1, unused2, unused3);
    return Result(__func__);
}
int vy_DoLanAudioSayInvite(char* callid, int handle, int unused1, int unused2, int unused3) {
    WriteCallId(callid, IdKind::Lan);
    Record(__func__, callid, handle, unused1, unused2, unused3);
    return Result(__func__);
}
int vy_DoLanClose(const char* callid) {
    Record(__func__, callid);
    return Result(__func__);
}
int vy_AudioData(const char* chunk, int size, int unused) {
    // The chunk logs only as "bytes". Its content goes to AudioChunks instead.
    Record(__func__, RawBytes{chunk}, size, unused);
    // Only non-null chunks with a positive size are kept, each as a copy of exactly size bytes.
    if (chunk && size > 0) {
        std::lock_guard<std::mutex> g(S().logLock);
        S().audioChunks.emplace_back(chunk, static_cast<std::size_t>(size));
    }
    // A real queue gives back the bytes it took.
    std::lock_guard<std::mutex> g(S().logLock);
    // A set result overrides. This function bypasses Result, so its kDefaults entry only lets
    // SetResult accept the name.
    auto it = S().results.find(__func__);
    if (it != S().results.end())
        return it->second;
    // Otherwise it reports every byte as taken: 160 for a 160-byte chunk, and 0 for null or a
    // non-positive size.
    return chunk && size > 0 ? size : 0;
}

// Logs the given arguments under the enclosing function's name and returns that function's result,
// because __func__ expands inside the function that uses the macro.
#define VY_FAKE_BODY(...)             \
    Record(__func__, __VA_ARGS__);    \
    return Result(__func__)

int vy_SetPTZ(const char* devid, int direction, int channel) { VY_FAKE_BODY(devid, direction, channel); }
int vy_LanSetPTZ(int handle, int direction, int channel) { VY_FAKE_BODY(handle, direction, channel); }
int vy_SetFU(const char* devid, int zoom, int channel) { VY_FAKE_BODY(devid, zoom, channel); }
int vy_LanSetFU(int handle, int zoom, int channel) { VY_FAKE_BODY(handle, zoom, channel); }
int vy_AutoControl(const char* devid, int value, int channel) { VY_FAKE_BODY(devid, value, channel); }
int vy_LanAutoControl(int handle, int value, int channel) { VY_FAKE_BODY(handle, value, channel); }
int vy_Preset(const char* devid, int resType, int preset, int channel) {
    VY_FAKE_BODY(devid, resType, preset, channel);
}
int vy_LanPreset(int handle, int resType, int preset, int channel) {
    VY_FAKE_BODY(handle, resType, preset, channel);
}
int vy_Aperture(const char* devid, int value, int channel) { VY_FAKE_BODY(devid, value, channel); }
int vy_LanAperture(int handle, int value, int channel) { VY_FAKE_BODY(handle, value, channel); }
int DoMonLptSpeed(const char* devid, int speed, int channel) { VY_FAKE_BODY(devid, speed, channel); }
int DoLocalMonLptSpeed(int handle, int speed, int channel) { VY_FAKE_BODY(handle, speed, channel); }
int DoWanVideoReversal(const char* devid, short value, int channel) {
    VY_FAKE_BODY(devid, value, channel);
}
int DoLocalVideoReversal(int handle, short value, int channel) {
    VY_FAKE_BODY(handle, value, channel);
}

// The out buffer is zeroed for 1024 bytes even when nothing is stored. A null devid looks up the
// empty id.
int GetLanSysInfo(char* out, int kind, const char* devid) {
    Record(__func__, OutBuf{out}, kind, devid);
    if (out) {
        std::memset(out, 0, kLanSysInfoSize);
        std::lock_guard<std::mutex> g(S().logLock);
        auto it = S().lanSysInfo.find({kind, devid ? devid : ""});
        if (it != S().lanSysInfo.end())
            std::memcpy(out, it->second.data(),
                        std::min<std::size_t>(it->second.size(), kLanSysInfoSize - 1));
    }
    return Result(__func__);
}
int SetLanDevIP(int mode, int handle, const char* text) { VY_FAKE_BODY(mode, handle, text); }
int DoLanGetWifiSid(int handle, const char* mac, int lParam) { VY_FAKE_BODY(handle, mac, lParam); }
int SetLanWifi(int mode, int isopen, int handle, const char* text) {
    VY_FAKE_BODY(mode, isopen, handle, text);
}
int SetLanSysInfo(int handle, int code, const char* text, int extra) {
    VY_FAKE_BODY(handle, code, text, extra);
}
int SetWanSysInfo(int code, const char* id, const char* text, int extra) {
    VY_FAKE_BODY(code, id, text, extra);
}
int GetWanSysDevInfo(void) {
    Record(__func__);
    // Returns -1 by default, unlike most functions here.
    return Result(__func__);
}

// Each use defines one setter with the same record-and-return body. The LAN form also takes the
// handle, first.
#define VY_FAKE_WAN_PARAM(name)                                  \
    int name(const char* devid, int value, int channel) {        \
        VY_FAKE_BODY(devid, value, channel);                     \
    }
#define VY_FAKE_LAN_PARAM(name)                                           \
    int name(int handle, const char* devid, int value, int channel) {     \
        VY_FAKE_BODY(handle, devid, value, channel);                      \
    }
VY_FAKE_WAN_PARAM(DoMonUpdateStream)
VY_FAKE_LAN_PARAM(DoLocalMonUpdateStream)
VY_FAKE_WAN_PARAM(DoMonUpdateResolution)
VY_FAKE_LAN_PARAM(DoLocalMonUpdateResolution)
VY_FAKE_WAN_PARAM(DoMonDevRate)
VY_FAKE_LAN_PARAM(DoLocalMonDevRate)
VY_FAKE_WAN_PARAM(DoMonAlarmSensitivity)
VY_FAKE_LAN_PARAM(DoLocalMonAlarmSensitivity)
VY_FAKE_WAN_PARAM(DoMonSetCamContrastLevel)
VY_FAKE_LAN_PARAM(DoLocalMonSetCamContrastLevel)
VY_FAKE_WAN_PARAM(DoMonSetCamExposureLevel)
VY_FAKE_LAN_PARAM(DoLocalMonSetCamExposureLevel)
VY_FAKE_WAN_PARAM(DomMonSetCamSaturationLevel)
VY_FAKE_LAN_PARAM(DoLocalMonSetCamSaturationLevel)
VY_FAKE_WAN_PARAM(DoMonSetBrightnessLevel)
VY_FAKE_LAN_PARAM(DoLocalMonSetBrightnessLevel)
VY_FAKE_WAN_PARAM(DoMonSetHueLevel)
VY_FAKE_LAN_PARAM(DoLocalMonSetHueLevel)
VY_FAKE_WAN_PARAM(DoMonSetSharpnessLevel)
VY_FAKE_LAN_PARAM(DoLocalMonSetSharpnessLevel)
VY_FAKE_WAN_PARAM(DoMonSetFrequency)
VY_FAKE_LAN_PARAM(DoLocalMonSetFrequency)
VY_FAKE_WAN_PARAM(DoMonRestParam)

void DoLocalMonRestParam(int handle, int value, int channel) {
    // Returns nothing, so only the call is logged and its kDefaults entry is never read here.
    Record(__func__, handle, value, channel);
}
int DoLocalMonRestorationParam(int handle, int value, int channel) {
    VY_FAKE_BODY(handle, value, channel);
}
int DoMonDevResystem(const char* devid, int extra) { VY_FAKE_BODY(devid, extra); }
int DoLocalMonResetSystem(int handle, const char* mac) { VY_FAKE_BODY(handle, mac); }
int DoMonSetAudioAlarm(const char* devid, int value) { VY_FAKE_BODY(devid, value); }
int DoLocalMonSetAudioAlarm(int handle, int value) { VY_FAKE_BODY(handle, value); }
int DoMonSetThermalAlarm(const char* devid, int value) { VY_FAKE_BODY(devid, value); }
int DoLocalMonSetThermalAlarm(int handle, int value) { VY_FAKE_BODY(handle, value); }
int DoLocalMonSetAlarmRng(int handle, const char* devid, int count, const char* text,
                          int sensitivity, int resolution, int channel) {
    VY_FAKE_BODY(handle, devid, count, text, sensitivity, resolution, channel);
}
int DoLocalMonFormatSD(int handle, int extra) { VY_FAKE_BODY(handle, extra); }
int DoLocalMonSetSdParam(int handle, const char* devid, const char* text) {
    VY_FAKE_BODY(handle, devid, text);
}

int vybSetLANInfo(const char* devid, int handle, int code, const char* text, int value,
                  int channel) {
    VY_FAKE_BODY(devid, handle, code, text, value, channel);
}
int vybSetWANInfo(const char* devid, int code, const char* text, int value, int channel) {
    VY_FAKE_BODY(devid, code, text, value, channel);
}
int vybGetLANInfo(const char* devid, int handle, int code, int unused1, int unused2) {
    VY_FAKE_BODY(devid, handle, code, unused1, unused2);
}
int vybGetWANInfo(const char* devid, int code, int unused1, int unused2) {
    VY_FAKE_BODY(devid, code, unused1, unused2);
}
int vy_DoLocalMonSetAlarmEmail(int handle, const char* devid, const char* text, int extra) {
    VY_FAKE_BODY(handle, devid, text, extra);
}
int vy_DoLocalSetFtpInfo(int handle, const char* devid, const char* text, int extra) {
    VY_FAKE_BODY(handle, devid, text, extra);
}
int vy_DoMonSetAlarmEmail(const char* devid, const char* text, int extra) {
    VY_FAKE_BODY(devid, text, extra);
}
int vy_DoSetFtpInfo(const char* devid, const char* text, int extra) {
    VY_FAKE_BODY(devid, text, extra);
}
int vy_DoLocalGetAlarmEmail(int handle) { VY_FAKE_BODY(handle); }
int vy_DoLocalGetFtpInfo(int handle) { VY_FAKE_BODY(handle); }
int vy_DoGetAlarmEmail(const char* devid) { VY_FAKE_BODY(devid); }
int vy_DoGetFtpInfo(const char* devid) { VY_FAKE_BODY(devid); }

int DoWanAddDev(const char* devid, const char* alias, const char* accessPassword, int lParam) {
    VY_FAKE_BODY(devid, alias, accessPassword, lParam);
}
int DoWanAddMyDev(const char* text, int lParam) { VY_FAKE_BODY(text, lParam); }
int DoWanDeleteDev(const char* devid, int lParam) { VY_FAKE_BODY(devid, lParam); }
int DoWanUpdateDevName(const char* devid, const char* name, int lParam) {
    VY_FAKE_BODY(devid, name, lParam);
}
int DoMonUpdatePasswd(const char* devid, const char* password, int extra) {
    VY_FAKE_BODY(devid, password, extra);
}
int DoSetAccessPswd(const char* devid, const char* password, int popedom, int lParam) {
    VY_FAKE_BODY(devid, password, popedom, lParam);
}
int DoGetDevShareList(const char* devid, int lParam) { VY_FAKE_BODY(devid, lParam); }
int DoDeldevShareUser(const char* friendId, const char* devid, int lParam) {
    VY_FAKE_BODY(friendId, devid, lParam);
}
int DoWanShareDevAny(const char* devid, const char* userId, int popedom, int lParam) {
    VY_FAKE_BODY(devid, userId, popedom, lParam);
}
int DoWanAddDevAny(const char* devid, const char* password, int lParam) {
    VY_FAKE_BODY(devid, password, lParam);
}
int DoRegistrationUser(const char* user, const char* password, const char* email,
                       const char* host) {
    VY_FAKE_BODY(user, password, email, host);
}
int DoFindUserPasswd(const char* user, const char* email, const char* host) {
    VY_FAKE_BODY(user, email, host);
}
int SysUpdatePasswd(const char* newPassword) { VY_FAKE_BODY(newPassword); }
int DoSetWanInfo(const char* devid, const char* text, int value) {
    VY_FAKE_BODY(devid, text, value);
}
int DoWebVideoInfo(const char* text, const char* devid) { VY_FAKE_BODY(text, devid); }
int DoGetWanInfo(const void* any, const char* text) { VY_FAKE_BODY(any, text); }
int DoGetUserName(char* out) {
    Record(__func__, OutBuf{out});
    if (out) {
        std::lock_guard<std::mutex> g(S().logLock);
        // Copies the whole id with its terminator. Before any accepted login, or after Reset, this
        // is an empty string.
        std::memcpy(out, S().loginId.c_str(), S().loginId.size() + 1);
    }
    return Result(__func__);
}
void DoMonDevResolution(const char* devid, int value, int channel) {
    // Logged only. There is no result to return.
    Record(__func__, devid, value, channel);
}
void DoMonStreamCbrOrVbr(const char* devid, int value, int channel) {
    Record(__func__, devid, value, channel);
}

int DoLanReadSdData(int handle, int page, int pageSize, int lParam) {
    VY_FAKE_BODY(handle, page, pageSize, lParam);
}
int DoLocalMonDeletePhoto(int handle, int recId, const char* recName) {
    VY_FAKE_BODY(handle, recId, recName);
}
int DoLanDowSdData(char* callid, int handle, const char* recFile, int lParam) {
    // Writes a 14-character LAN id, as vy_DoLanInvite does.
    WriteCallId(callid, IdKind::Lan);
    Record(__func__, callid, handle, recFile, lParam);
    return Result(__func__);
}
int DoMonSDReadData(const char* devid, int page, int pageSize, int lParam) {
    VY_FAKE_BODY(devid, page, pageSize, lParam);
}
int DoMonDeletePhoto(const char* devid, int recId, const char* recName) {
    VY_FAKE_BODY(devid, recId, recName);
}
int DoMonDowSdData(char* callid, const char* devid, const char* recFile, int lParam) {
    // Writes a 32-character WAN video id.
    WriteCallId(callid, IdKind::WanVideo);
    Record(__func__, callid, devid, recFile, lParam);
    return Result(__func__);
}
int HandupSD(void) {
    Record(__func__);
    return Result(__func__);
}
