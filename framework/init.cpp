// Framework start and stop, the two link callbacks and the small services
// around them (call ids, guest names, LAN presence).
#include "framework/init.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "Utils/VYRandom.h"
#include "Utils/cpacket.h"
#include "framework/asc.h"
#include "framework/fwnet.h"
#include "framework/lan_links.h"
#include "framework/mque.h"
#include "framework/rsevents.h"
#include "framework/sysrecord.h"

namespace fw_detail {

// Never destroyed, as the other statics the framework's threads use: they
// run until the exit handler below stops them.
SysRecord& sys() {
    static SysRecord* record = new SysRecord;
    return *record;
}

namespace {
std::mutex g_session_mutex;
fw_session g_session{};
}  // namespace

fw_session session() {
    std::lock_guard<std::mutex> lock(g_session_mutex);
    return g_session;
}

void report(int code, char* text, int length) {
    sys_callback callback = sys().callback.load();
    if (callback) callback(code, text, length);
}

}  // namespace fw_detail

using fw_detail::report;
using fw_detail::session;
using fw_detail::sys;

namespace {

// LAN links as the link callback reports them, and the sends held for a
// link coming up. On the heap: a thread still using it at exit must not find
// it gone.
constexpr u32 kLanHoldMs = 3000;        // a held send waits this long for its link
constexpr u32 kLanFailMemoryMs = 5000;  // a failed try refuses sends this long

struct LanLinks {
    std::mutex mutex;
    fw_detail::LanLinkTable table{kLanHoldMs, kLanFailMemoryMs};
};
LanLinks& lan_links() {
    static LanLinks* links = new LanLinks;
    return *links;
}

u64 now_ms() {
    using namespace std::chrono;
    return static_cast<u64>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

using Held = std::vector<fw_detail::HeldSend>;

// Runs `job` on the framework's worker, never on the caller's thread: the
// callers hold locks of the transport or wait on the GUI. Without a worker
// (stopped) it is dropped.
template <class Job>
void on_worker(int delay_ms, Job job) {
    auto* owned = new Job(std::move(job));
    tq_func run = [](int, void* user, unsigned, char**) {
        std::unique_ptr<Job> job(static_cast<Job*>(user));
        (*job)();
    };
    if (!tq_post_system(delay_ms, run, owned, 0, nullptr)) delete owned;
}

void report_failed(Held failed) {
    if (failed.empty()) return;
    on_worker(0, [failed = std::move(failed)]() mutable {
        for (fw_detail::HeldSend& s : failed)
            if (s.failed) s.failed();
    });
}

// Sends what was held for a link now up, on the worker, oldest first, one
// at a time so that nothing sent meanwhile overtakes it. A flush whose link
// was lost meanwhile stops: the peer's new link has its own.
void flush_held(u16 peer, u64 flush) {
    on_worker(0, [peer, flush] {
        LanLinks& links = lan_links();
        fw_detail::HeldSend next;
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(links.mutex);
                if (!links.table.next_to_send(peer, flush, &next)) return;
            }
            if (next.send() < 0 && next.failed) next.failed();
        }
    });
}

void expire_held() {
    Held failed;
    {
        LanLinks& links = lan_links();
        std::lock_guard<std::mutex> lock(links.mutex);
        links.table.expire(now_ms(), &failed);
    }
    report_failed(std::move(failed));
}

void lan_link_report(u16 peer, u16 status) {
    LanLinks& links = lan_links();
    Held failed;
    u64 flush = 0;
    {
        std::lock_guard<std::mutex> lock(links.mutex);
        if (status == VYNETS_SUCCESS || status == VYNETS_CONNECTED)
            flush = links.table.up(peer);
        else if (status == VYNETS_FAIL)
            links.table.try_failed(peer, now_ms(), &failed);
        else
            links.table.lost(peer, &failed);
    }
    if (flush) flush_held(peer, flush);
    report_failed(std::move(failed));
}

// report: false when nobody is left to tell (the framework is stopping).
void lan_links_forget(bool report) {
    LanLinks& links = lan_links();
    Held failed;
    {
        std::lock_guard<std::mutex> lock(links.mutex);
        links.table.clear(&failed);
    }
    if (report) report_failed(std::move(failed));
}

// Between SysInit and SysExit.
std::atomic<bool> g_started{false};

// A program that ends without SysExit: the framework's threads are ended
// before the statics they use are destroyed under them. Function-local
// statics first made after this is registered are destroyed before it runs:
// those the threads use are never destroyed.
void stop_at_exit() {
    if (!g_started.load()) return;
    SysLogout();
    SysExit();
}

std::mutex g_evt_mutex;
std::atomic<u16> g_uuid_counter{4080};
std::atomic<u16> g_guest_counter{3855};

const char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_.";

// Random characters from the process's OS-seeded generator.
void fill_random(char* out, int count) {
    for (int i = 0; i < count; ++i) out[i] = kAlphabet[VYRandomRange(0, 63)];
}

u16 time_low16() { return static_cast<u16>(time(nullptr) & 0xffff); }

int wan_data(u32 id, u16 type, char* data, u16 length) {
    fw_session hooks = session();
    if (hooks.wan_data) hooks.wan_data(id, type, data, length);
    return 0;
}

void wan_clean() {
    fw_session hooks = session();
    if (hooks.wan_clean) hooks.wan_clean();
}

}  // namespace

extern "C" {

void cbignore(int, char*, int) {}
u32 ipv4(void) { return 0; }

void fw_set_session(const fw_session* s) {
    std::lock_guard<std::mutex> lock(fw_detail::g_session_mutex);
    fw_detail::g_session = s ? *s : fw_session{};
}

int sys_wan_state(void) { return sys().wan.load(); }
int sys_lan_state(void) { return sys().lan.load(); }

int evt_mutex_lock(void) {
    g_evt_mutex.lock();
    return 0;
}

int evt_mutex_unlock(void) {
    g_evt_mutex.unlock();
    return 0;
}

int evt_emit_func(const evt_filter* filter, int peer, int code, const char* text) {
    if (!text) return 0;
    if (filter && (filter->peer != peer || filter->code != code)) return 0;
    if (peer != 0) return sendasc(static_cast<u32>(peer), static_cast<u32>(code), text, static_cast<u32>(strlen(text)), 0);
    std::string copy(text, strlen(text) + 1);  // handlers get the NUL too
    return evt_local_asc(code, &copy[0], static_cast<u32>(copy.size()));
}

int SysInit(sys_callback callback) {
    sys().wan = -1;
    sys().lan = -1;
    sys().callback = callback ? callback : cbignore;
    evt_init(evt_mutex_lock, evt_mutex_unlock, evt_emit_func);
    FW_LOG(LOG_LEVEL_INFO, "load 'dev' directory: %s", "dev");
    cdef_init("dev");
    fw_session hooks = session();
    fw_output output{sendasc, hooks.post_data, hooks.post_event};
    fw_set_output(&output);
    if (hooks.init) hooks.init();
    asc_init();
    fwnet()->NetOpen();
    tq_system_start();
    g_started = true;
    // Registered while main runs: it runs before the statics made earlier go.
    static std::once_flag at_exit;
    std::call_once(at_exit, [] { atexit(stop_at_exit); });
    return 0;
}

void SysExit(void) {
    g_started = false;
    tq_system_stop();
    asc_uninit();
    fw_session hooks = session();
    if (hooks.uninit) hooks.uninit();
    if (sys().lan.exchange(-1) >= 0) fwnet()->UnInitLAN();
    lan_links_forget(false);
    fwnet()->NetClose();
    cdef_uninit();
    fw_set_output(nullptr);
}

int LanNetworking(int on) {
    if (on) {
        int state = fwnet()->InitLAN(on_lan_callback);
        if (state < 0) FW_LOG(LOG_LEVEL_ERROR, "InitLAN error: %d", state);
        sys().lan = state;
        return state;
    }
    sys().lan = -1;
    fwnet()->UnInitLAN();
    lan_links_forget(true);
    return -1;
}

}  // extern "C"

int LanSendLinked(u32 peer, const std::string& key, std::function<int()> send, std::function<void()> failed) {
    if (!send || peer == 0 || peer > 0xffff || sys().lan.load() < 0) return -1;
    const u16 id = static_cast<u16>(peer);
    LanLinks& links = lan_links();
    fw_detail::HeldSend held;
    held.key = key;
    held.send = std::move(send);
    held.failed = std::move(failed);
    fw_detail::LanLinkTable::Ask ask;
    {
        std::lock_guard<std::mutex> lock(links.mutex);
        ask = links.table.request(id, now_ms(), held);
    }
    using Ask = fw_detail::LanLinkTable::Ask;
    switch (ask) {
    case Ask::Send: return held.send();
    case Ask::Refuse: return -1;
    case Ask::Hold: break;
    case Ask::Open: {
        // Opens the link, or tries again when a try is under way; the try's
        // end comes through the link callback.
        int opened = fwnet()->LANConRemoteHostInfo(id);
        fw_detail::HeldSend own;
        Held others;
        u64 flush;
        {
            std::lock_guard<std::mutex> lock(links.mutex);
            flush = links.table.opened(id, opened, held.id, &own, &others);
        }
        report_failed(std::move(others));
        if (own.send) return -1;  // refused while still ours to answer for
        if (!flush) break;
        // Up already: the caller's own send, the oldest held, goes from here
        // as a send to a link known up would, with its own result. What
        // other callers held behind it goes on the worker, after it.
        fw_detail::HeldSend first;
        bool mine;
        {
            std::lock_guard<std::mutex> lock(links.mutex);
            mine = links.table.take_first(id, flush, held.id, &first);
        }
        const int sent = mine ? first.send() : 0;
        bool done;
        {
            std::lock_guard<std::mutex> lock(links.mutex);
            done = mine && links.table.flush_done(id, flush);
        }
        if (!done) flush_held(id, flush);
        return sent;
    }
    }
    on_worker(static_cast<int>(kLanHoldMs) + 1, [] { expire_held(); });
    return 0;
}

void LanSendCancel(const std::string& key) {
    LanLinks& links = lan_links();
    std::lock_guard<std::mutex> lock(links.mutex);
    links.table.cancel(key);
}

extern "C" {

void on_wan_callback(u32 id, u16 type, u16 len, char* data) {
    if (sys().wan.load() < 0) {
        FW_LOG(LOG_LEVEL_WARNING, "on_wan_callback: wan not avaliable");
        return;
    }
    if (id != 0) {
        wan_data(id, type, data, len);
        return;
    }
    switch (type) {
        case VYNETS_SUCCESS:
            sys().wan = type;
            tq_post_system_v(0, sign_in, nullptr, static_cast<const char*>(nullptr));
            report(6, nullptr, 0);
            return;
        case VYNETS_DISCONNECT:
            sys().wan = type;
            tq_post_system_v(0, wan_disconnect, reinterpret_cast<void*>(3), static_cast<const char*>(nullptr));
            return;
        case VYNETS_FAIL:
        case VYNETS_CONOUT: {
            sys().wan = type;
            FW_LOG(LOG_LEVEL_WARNING, "VYNETS: type=%d, connect FAIL..", type);
            fw_detail::post_sign_failure();
            wan_clean();
            return;
        }
        case 5:
        case 11:
        case VYNETS_WARN:
            sys().wan = type;
            FW_LOG(LOG_LEVEL_INFO, "VYNETS: type=%d", type);
            return;
        default:
            break;
    }
    if (!data || len < 2 || len > 65534) return;
    u32 code = static_cast<u8>(data[0]) | static_cast<u32>(static_cast<u8>(data[1])) << 8;
    char* body = data + 2;
    u32 length = len - 2u;
    if (on_login_resp(code, length, body)) return;
    asdispatch(get_wan_cdef(), 0, code, body, length);
}

void on_lan_callback(u16 who, u16 channel, u16 type, u16 len, char* data) {
    if (sys().lan.load() < 0) {
        FW_LOG(LOG_LEVEL_WARNING, "on_lan_callback: lan not avaliable");
        return;
    }
    if (type == VYNETS_FAIL) {
        // A try that failed: what waits for the link gives up. Not a loss of
        // the peer: its sessions and presence stay as they are.
        lan_link_report(who, type);
        return;
    }
    if (type == VYNETS_DISCONNECT || type == VYNETS_CONOUT) {
        lan_link_report(who, type);
        char text[128];
        int n = snprintf(text, sizeof text, "MainCmd=LocalData;status=10;VYID=%u;ErrorCode=%u;", who, type);
        asdispatch(get_lan_cdef(), who, 0, text, static_cast<u32>(n + 1));
        return;
    }
    if (type == VYNETS_SUCCESS || (type == VYNETS_CONNECTED && !data)) {
        lan_link_report(who, type);
        FW_LOG(LOG_LEVEL_INFO, "LAN peer %u linked", who);
        return;
    }
    if (!data || len == 0) return;
    if (channel == 0) {
        asdispatch(get_lan_cdef(), who, 0, data, len);
    } else if (channel < LAN_PIPE_FIRST) {
        asdispatch(get_lan_cdef(), who, channel, data, len);
    } else {
        fw_session hooks = session();
        if (hooks.lan_data) hooks.lan_data(who, channel, type, data, len);
    }
}

char* GetUUID(char* buffer, const char* prefix) {
    if (!buffer) return nullptr;
    if (!prefix) prefix = "";
    size_t length = strlen(prefix);
    if (length > FW_UUID_FIELD) length = FW_UUID_FIELD;
    int free_positions = FW_UUID_FIELD - static_cast<int>(length);
    fill_random(buffer, free_positions);
    memcpy(buffer + free_positions, prefix, length);
    u16 counter = g_uuid_counter.fetch_add(1);
    snprintf(buffer + FW_UUID_FIELD, FW_UUID_SIZE - FW_UUID_FIELD, "%04x%04x", time_low16(), counter);
    return buffer;
}

char* GetGuestUser(char* buffer, size_t size) {
    if (!buffer || size < FW_GUEST_SIZE) return buffer;
    char random[18];
    fill_random(random, sizeof random);
    u16 counter = g_guest_counter.fetch_add(1);
    snprintf(buffer, size, "%04x%.18s%04x@gust", time_low16(), random, counter);
    return buffer;
}

void LanPresent(const char* text, u32 length) {
    if (!text) return;
    Dict* dict = DictCreate(nullptr, 0);
    if (!dict || !DictAssign(dict, text, length)) {
        DictDestroy(dict);
        return;
    }
    // A password digest in a broadcast could be replayed: it is not announced.
    DictDeleteKey(dict, "Psw");
    char compact[FW_PRESENCE_MAX];
    int n = DictEncodeOld(compact, sizeof compact, dict);
    DictDestroy(dict);
    if (n > 0) fwnet()->LANReFlash(compact, static_cast<u16>(n));
}

u16 SysAddLanEP(const char* host, u16 port) {
    int id = fwnet()->AddLANEP(host, port);
    fwnet()->LANConRemoteHostInfo(static_cast<u16>(id));
    return static_cast<u16>(id);
}

}  // extern "C"
