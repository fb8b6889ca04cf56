// Client start and stop, the GUI's callback registrations, the login thread,
// the result gate and the logout.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Utils/VYLog.h"
#include "Utils/VYRandom.h"
#include "Utils/cpacket.h"
#include "clientapi/clientapi_internal.h"
#include "clientapi/slots.h"
#include "framework/asc.h"
#include "framework/cdef.h"
#include "framework/init.h"
#include "framework/rsc.h"

namespace clientapi_detail {

// A function-local static is built on first use from any file, so the callback registry never
// depends on the order in which statics of different files are initialized. Every Init function
// stores into it, and the receive paths read from it.
Slots& slots() {
    static Slots s;
    return s;
}

// Guards b_sysCmd. SysReceiveDataBuf also holds it while it calls the WAN callback, so closing the
// gate in vy_QuitCamt waits for a callback that is already running.
std::mutex& client_lock() {
    static std::mutex m;
    return m;
}

}  // namespace clientapi_detail

using namespace clientapi_detail;

namespace {

constexpr size_t kMaxUser = kLoginUserMax;
constexpr size_t kMaxText = kLoginTextMax;

// This is the result gate: only while it is true does SysReceiveDataBuf forward framework codes to
// the WAN callback. vy_StartLogin and OpenResultGate set it, and vy_QuitCamt clears it.
bool b_sysCmd = true;  // under client_lock()
// Set only after the caches and resource objects are loaded. vy_UnInitLAN clears it, so the next
// ClientSysInit loads them again.
std::atomic<bool> g_isInit{false};
// Tells whether SysInit has run. It is tested and set under g_init_mutex by both StartWanOnce and
// ClientSysInit. Nothing in this file resets it, so after vy_UnInitLAN a new ClientSysInit reloads
// the caches but does not call SysInit again.
std::atomic<bool> g_iWAN{false};
std::mutex g_init_mutex;

std::mutex g_login_mutex;  // the login texts and threads below
// aryUsr holds the session id "<six digits>$<user>", which LoginId returns. aryUserid holds the
// plain user name. aryPsw holds the password that the next password change must prove.
std::string aryUsr, aryUserid, aryPsw, aryhost;
// A requested account password, until the change is answered.
std::string g_pendingPsw;
// True from ChangeLoginPassword until SettlePassword sees code 4 or 5. vy_StartLogin clears it, so
// an answer to a change requested before a new login has no effect.
bool g_pending = false;

// The done flag is shared with the thread, which sets it as its last step. Once it is set,
// ReapLogins can join that thread without blocking.
struct LoginThread {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
};
// One entry is added per vy_StartLogin; ReapLogins removes the entries and joins them.
std::vector<LoginThread> g_logins;

// Joins the login threads that have ended (all of them with `all`).
void ReapLogins(bool all) {
    std::vector<LoginThread> ended;
    {
        std::lock_guard<std::mutex> lock(g_login_mutex);
        for (auto it = g_logins.begin(); it != g_logins.end();) {
            if (all || it->done->load()) {
                ended.push_back(std::move(*it));
                it = g_logins.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The joins happen after g_login_mutex is released, so a thread that still has to take that
    // lock (through SettlePassword or LoginId) can finish instead of waiting on its own reaper.
    for (LoginThread& t : ended) t.thread.join();
}

void thd_nonblock_login(std::string user, std::string password, std::string host,
                        std::shared_ptr<std::atomic<bool>> done) {
    char extra[64] = {0};
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "DevFlag", 0);
    DictEncode(extra, sizeof extra, dict);
    DictDestroy(dict);
    // Runs synchronously on this thread, with port 8080 and UDP fixed. The strings are copies
    // taken under g_login_mutex, so a later vy_StartLogin that rewrites the globals does not
    // change this run.
    SysLogin(user.c_str(), password.c_str(), extra, host.c_str(), 8080, "Protocol=UDP;");
    done->store(true);
}

// strnlen scans at most max + 1 bytes. For example, with max 3, "abcd" gives 4 and is refused. A
// null text is refused too.
bool TextFits(const char* text, size_t max) { return text && strnlen(text, max + 1) <= max; }

// The slot is set even when fn is null, which clears any earlier callback. The function returns
// the caller's success value only for a non-null fn, for example 1 for InitGetWifiSid and 0 for
// most others.
template <class F>
int Register(Slot<F>& slot, void* user, F fn, int stored) {
    slot.Set(user, fn);
    return fn ? stored : -1;
}

}  // namespace

namespace clientapi_detail {

// Returns a copy, so callers may use it after the lock is released.
std::string LoginId() {
    std::lock_guard<std::mutex> lock(g_login_mutex);
    return aryUsr;
}

void SetLoginId(const std::string& id) {
    std::lock_guard<std::mutex> lock(g_login_mutex);
    aryUsr = id;
}

void OpenResultGate() {
    std::lock_guard<std::mutex> lock(client_lock());
    b_sysCmd = true;
}

// The check and the set happen under g_init_mutex, so two racing callers cannot both run SysInit.
void StartWanOnce() {
    std::lock_guard<std::mutex> lock(g_init_mutex);
    if (g_iWAN.load()) return;
    g_iWAN.store(true);
    fw_set_session(rsc_session());
    SysInit(SysReceiveDataBuf);
}

// The pending password is recorded before the request goes out, so an answer that arrives quickly
// still finds it. The request is sent outside the lock so SettlePassword can take it. A second
// call before the answer replaces the pending password.
int ChangeLoginPassword(const char* fresh) {
    std::string user, old;
    {
        std::lock_guard<std::mutex> lock(g_login_mutex);
        user = aryUserid;
        old = aryPsw;
        g_pendingPsw = fresh;
        g_pending = true;
    }
    return DoSysUpdatePasswd(user.c_str(), old.c_str(), fresh);
}

}  // namespace clientapi_detail

namespace {

// An accepted change makes the requested password the one the next change
// proves; a refusal drops it.
void SettlePassword(int code) {
    if (code != 4 && code != 5) return;
    std::lock_guard<std::mutex> lock(g_login_mutex);
    // A code 4 or 5 with nothing pending, for example after a new login has reset g_pending,
    // changes nothing.
    if (!g_pending) return;
    if (code == 4) aryPsw = g_pendingPsw;
    g_pendingPsw.clear();
    g_pending = false;
}

}  // namespace

extern "C" {

// Registers the callback and then starts the client in mode 1. The result is the registration's,
// whatever ClientSysInit does.
int vy_InitLAN(void* user, LanDevCallBack callback) {
    int result = Register(slots().lan, user, callback, 0);
    ClientSysInit(1);
    return result;
}
int vy_InitVideo(void* user, MDataCallBack callback) { return Register(slots().video, user, callback, 0); }
int vy_InitWAN(void* user, WanSysCallBack callback) { return Register(slots().wan, user, callback, 0); }
int vy_InitAudio(void* user, AudioDataCallBack callback) { return Register(slots().audio, user, callback, 0); }
int InitGetWifiSid(void* user, WifiSidCallBack callback) { return Register(slots().wifi, user, callback, 1); }
int InitAlarmInfo(void* user, AlarmInfoCallBack callback) { return Register(slots().alarm, user, callback, 0); }
int InitSdFile(void* user, SdFileCallBack callback) { return Register(slots().sdFile, user, callback, 1); }
int vy_InitSdData(void* user, SdMDataCallBack callback) { return Register(slots().sdData, user, callback, 0); }

// The one-time part runs under g_init_mutex. The registration below it runs on every call: mode 1
// registers the LAN receiver, and any other mode registers the monitor receiver. The function
// returns 1 in every case.
int ClientSysInit(int mode) {
    fprintf(stderr, "[VYB] welcome 13.08.26\n");
    LOG_SetLevel(0);
    {
        std::lock_guard<std::mutex> lock(g_init_mutex);
        if (!g_isInit.load()) {
            CreateCaches();
            // This repeats StartWanOnce inline because g_init_mutex is already held here, and
            // std::mutex cannot be locked twice by the same thread.
            if (!g_iWAN.load()) {
                g_iWAN.store(true);
                fw_set_session(rsc_session());
                SysInit(SysReceiveDataBuf);
            }
            video_RSLoadObjects(SysRegisterDev);
            audio_RSLoadObjects(SysRegisterDev);
            audio_say_RSLoadObjects(SysRegisterDev);
            SD_RSLoadObjects(SysRegisterDev);
            // Set last, so a later caller sees the client as initialized only once every loader
            // has run.
            g_isInit.store(true);
        }
    }
    if (mode == 1) {
        LanNetworking(1);
        SysRegistASLan(AS_CLIENT, nullptr, OnLocalreceiveDataBuf);
    } else {
        // The lambda adapts the framework's u32 length to the int that OnMonReceiveDataBuf takes.
        SysRegistAS(AS_CLIENT, [](u32 length, char* data) { return OnMonReceiveDataBuf(static_cast<int>(length), data); });
    }
    return 1;
}

int vy_StartLogin(const char* user, const char* password, const char* host) {
    // The login buffers would cut longer texts silently.
    if (!TextFits(user, kMaxUser) || !TextFits(password, kMaxText) || !TextFits(host, kMaxText)) return -1;
    {
        std::lock_guard<std::mutex> lock(client_lock());
        // Opens the gate before logging in, so the results of this login reach the WAN callback
        // even after vy_QuitCamt closed it.
        b_sysCmd = true;
    }
    ClientSysInit(0);
    // A program that ends without vy_UnInitLAN: its login threads are joined
    // before the statics they use go, not left joinable to abort the exit.
    static std::once_flag at_exit;
    std::call_once(at_exit, [] { atexit([] { ReapLogins(true); }); });
    // Joins only the earlier logins that have finished, keeping g_logins from growing; threads
    // still running stay listed.
    ReapLogins(false);
    // Six digits plus the terminator, which the zero fill supplies because randseqNumber writes
    // none.
    char digits[7] = {0};
    randseqNumber(digits, 6, 0);
    // For example, digits "123456" and user "alice" give "123456$alice".
    std::string id = std::string(digits) + "$" + user;
    auto done = std::make_shared<std::atomic<bool>>(false);
    // The lock is held until the function returns, so the texts and the new thread entry change
    // together.
    std::lock_guard<std::mutex> lock(g_login_mutex);
    aryUsr = id;
    aryUserid = user;
    aryPsw = password;
    aryhost = host;
    g_pending = false;
    // The thread logs in with the session id as its user name, not with the plain user.
    g_logins.push_back(LoginThread{std::thread(thd_nonblock_login, id, aryPsw, aryhost, done), done});
    return 1;
}

// SettlePassword runs before the gate checks, so a password answer is settled even when its code
// is not forwarded. Codes 3, 6 and 14 never reach the WAN callback.
void SysReceiveDataBuf(int code, char*, int) {
    SettlePassword(code);
    std::lock_guard<std::mutex> lock(client_lock());
    if (code == 3 || code == 6 || code == 14) return;
    if (!b_sysCmd) return;
    slots().wan.Call(code, static_cast<char*>(nullptr), 0);
}

// This path skips both the gate and the code filter of SysReceiveDataBuf.
void CallbackFunForLogin(int code) { slots().wan.Call(code, static_cast<char*>(nullptr), 0); }

// Closes the gate first, so results produced by the logout do not reach the GUI. It returns
// NetSend's result, or -1 when encoding fails; SysLogout runs in either case.
int vy_QuitCamt(void) {
    {
        std::lock_guard<std::mutex> lock(client_lock());
        b_sysCmd = false;
    }
    // Not under the client lock: stopping the WAN waits for its thread, which
    // may itself wait at the gate.
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 147);
    DictSetStr(dict, "id", LoginId().c_str());
    // The buffer is sized by DictEncodedSize for this request.
    std::vector<char> text(DictEncodedSize(dict));
    int length = DictEncode(text.data(), text.size(), dict);
    DictDestroy(dict);
    int result = -1;
    if (length > 0) result = NetSend("RAZUVUdurod", text.data(), static_cast<u32>(length));
    SysLogout();
    return result;
}

// Clearing g_isInit first and joining every login thread before SysExit means no login is still
// running when the framework stops.
int vy_UnInitLAN(void) {
    g_isInit.store(false);
    ReapLogins(true);
    // The LAN threads may still write the caches until the framework stops.
    SysExit();
    DestroyCaches();
    return 0;
}

// Fills the buffer from the end. Each random value in 0..0x3ffff supplies three 6-bit groups, and
// each group taken mod 10 gives one digit; for example, 0x3ffff gives 63 three times, so "333". A
// count of 0 or less writes nothing, and no terminator is written.
void randseqNumber(char* buffer, int count, int) {
    if (!buffer) return;
    int i = count - 1;
    while (i >= 0) {
        u32 r = VYRandomRange(0, 0x3ffff);
        for (int k = 0; k < 3 && i >= 0; ++k, --i) buffer[i] = static_cast<char>('0' + ((r >> (6 * k)) & 63) % 10);
    }
}

void CallbackAudioDataServer(unsigned instance, char* data, int length) {
    slots().audio.Call(instance, data, length);
}

// The first two bytes form a little-endian header, and the rest is the payload. For example,
// header bytes 0x34 0x12 give h = 0x1234, which yields 3 from bits 4-7, 18 from bits 8-12, 1 from
// bits 2-3, 0 from bits 14-15 and 0 from bits 0-1. Frames shorter than two bytes are dropped.
void CallbackDataServer(const char* callid, unsigned instance, char* frame, int length) {
    if (!frame || length < 2) return;
    unsigned h = static_cast<unsigned char>(frame[0]) | static_cast<unsigned>(static_cast<unsigned char>(frame[1])) << 8;
    slots().video.Call(callid, instance, frame + 2, length - 2, static_cast<short>((h >> 4) & 15),
                       static_cast<short>((h >> 8) & 31), static_cast<short>((h >> 2) & 3),
                       static_cast<short>((h >> 14) & 3), static_cast<short>(h & 3));
}

}  // extern "C"
