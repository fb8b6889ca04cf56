// Session control's side of the links: session ids, dial and hang-up, the
// dispatch of every session-control message, presence, the neighbours that
// read only the compact form, and the hand-over of pipe data to the command
// queue. Nothing here touches a tree: it parses, checks, copies and queues.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Utils/VYRandom.h"
#include "Utils/cpacket.h"
#include "framework/asc.h"
#include "framework/fwnet.h"
#include "framework/mque.h"
#include "framework/rsc.h"
#include "framework/rsevents.h"
#include "framework/strutils.h"
#include "framework/sysrecord.h"

namespace {

const char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_.";

std::atomic<u16> g_sid_counter{0x7fff};

std::mutex g_policy_mutex;
rsc_access_policy g_policy{nullptr, nullptr};

std::mutex g_neigh_mutex;
std::vector<u32> lowvneigh_;

// Sids this node dialled to a LAN peer, waiting for that peer's answer.
struct PendingDial {
    u32 peer;
    std::string sid;
    u32 as_code;
    u32 since;  // the peer's stream loss generation at the dial
    u64 at;
};
std::mutex g_pending_mutex;
std::deque<PendingDial> g_pending;

u64 monotonic_ms() {
    return static_cast<u64>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now().time_since_epoch())
                                .count());
}
std::atomic<u64 (*)(void)> g_clock{monotonic_ms};

// A LAN peer's hang-up travels as a command and can overtake media that the
// peer sent before it and that is still in flight or being resent. So the
// session ends only once the peer's stream has taken in everything: no gap
// awaits a resend and nothing came for three of the stream sender's 500-ms
// state queries (it keeps asking while anything lacks an acknowledgement).
// After 10 s it ends anyway, as a cut, not as the peer's end; so does a
// hang-up whose peer has no stream left or whose stream lost data for good
// (-1).
constexpr u32 kHangupQuietMs = 1500;
constexpr u64 kHangupSettleMs = 10000;
constexpr int kHangupPollMs = 20;

// Set on the command-queue thread while a session ends by its peer's
// hang-up (a LAN peer's once its stream settled).
thread_local bool t_peer_hangup = false;

// Set while an event from a LAN peer is handed to the local subscribers: it
// keeps its origin and is never relayed to the server.
thread_local bool t_lan_origin = false;

// A peer's stream also carries its other sessions (live video beside an SD
// download), so it may never go quiet. A session whose own pipe has carried
// nothing for the quiet time, while no gap awaits a resend, has taken in all
// the peer sent it before the hang-up: anything missing would show as a gap
// under the newer packets that keep arriving. A session's pipe is noted when
// the session is made and watched only from its peer's hang-up on, so that
// media packets pay one atomic load while no hang-up is settling.
// The entry also keeps the stream's loss generation from the session's
// start (its dial when this node dialled): the stream's sessions that ended
// with data missing before then are not this session's loss. Bounded: the
// oldest entry gives way and its session falls back to the stream's quiet,
// and to every loss the stream still knows of.
struct SessionPipe {
    u32 peer;
    u32 pipe;  // 0: the session names none
    std::string sid;
    u32 since;
    bool watched;
    u64 last_data;  // while watched
};
constexpr size_t kSessionPipesMax = 256;
std::mutex g_pipes_mutex;
std::deque<SessionPipe> g_pipes;
std::atomic<int> g_pipes_watched{0};

bool is_pipe_name(const char* name) { return name && strncmp(name, "net.", 4) == 0; }

// The caller holds g_pipes_mutex.
void pipe_erase(std::deque<SessionPipe>::iterator it) {
    if (it->watched) g_pipes_watched.fetch_sub(1, std::memory_order_relaxed);
    g_pipes.erase(it);
}

// The pipe a dialled peer's answer names for the session's data; 0 none.
u32 request_pipe(const TreeRequest& request) {
    for (u32 i = 0; i < request.length; ++i) {
        const MNodeInfo& e = request.elements[i];
        if (is_pipe_name(e.name) && e.fd >= 1) return static_cast<u32>(e.fd);
    }
    return 0;
}

// A session that ended otherwise than by a hang-up leaves its entry: a new
// session under its sid takes its place.
void pipe_add(u32 peer, const char* sid, u32 pipe, u32 since) {
    std::lock_guard<std::mutex> lock(g_pipes_mutex);
    for (auto it = g_pipes.begin(); it != g_pipes.end(); ++it)
        if (it->peer == peer && it->sid == sid) {
            pipe_erase(it);
            break;
        }
    if (g_pipes.size() >= kSessionPipesMax) pipe_erase(g_pipes.begin());
    g_pipes.push_back(SessionPipe{peer, pipe, sid, since, false, 0});
}

// The loss generation the session started at; 0 (every loss counts) when
// its entry gave way.
u32 pipe_since(u32 peer, const char* sid) {
    std::lock_guard<std::mutex> lock(g_pipes_mutex);
    for (const SessionPipe& p : g_pipes)
        if (p.peer == peer && p.sid == sid) return p.since;
    return 0;
}

void pipe_forget(u32 peer, const char* sid) {
    std::lock_guard<std::mutex> lock(g_pipes_mutex);
    for (auto it = g_pipes.begin(); it != g_pipes.end(); ++it)
        if (it->peer == peer && it->sid == sid) {
            pipe_erase(it);
            break;
        }
}

// From the peer's hang-up on, the session's pipe counts as busy until its
// data stops for the quiet time.
void pipe_watch(u32 peer, const char* sid) {
    std::lock_guard<std::mutex> lock(g_pipes_mutex);
    for (SessionPipe& p : g_pipes)
        if (p.peer == peer && p.sid == sid && p.pipe != 0 && !p.watched) {
            p.watched = true;
            p.last_data = g_clock.load()();
            g_pipes_watched.fetch_add(1, std::memory_order_relaxed);
            return;
        }
}

void pipe_data(u32 peer, u32 pipe) {
    if (g_pipes_watched.load(std::memory_order_relaxed) == 0) return;
    const u64 now = g_clock.load()();
    std::lock_guard<std::mutex> lock(g_pipes_mutex);
    for (SessionPipe& p : g_pipes)
        if (p.watched && p.peer == peer && p.pipe == pipe) p.last_data = now;
}

// 1 the session's pipe is quiet, 0 not yet, -1 not known.
int pipe_quiet(u32 peer, const char* sid, u32 quietMs) {
    const u64 now = g_clock.load()();
    std::lock_guard<std::mutex> lock(g_pipes_mutex);
    for (const SessionPipe& p : g_pipes)
        if (p.peer == peer && p.sid == sid && p.watched) return now - p.last_data >= quietMs ? 1 : 0;
    return -1;
}

void pending_add(u32 peer, const char* sid, u32 as_code, u32 since) {
    std::lock_guard<std::mutex> lock(g_pending_mutex);
    if (g_pending.size() >= RSC_PENDING_DIALS) g_pending.pop_front();
    g_pending.push_back(PendingDial{peer, sid, as_code, since, g_clock.load()()});
}

// *as_code: the code the sid was dialled with; *since: the loss generation
// at the dial.
bool pending_take(u32 peer, const char* sid, u32* as_code, u32* since) {
    std::lock_guard<std::mutex> lock(g_pending_mutex);
    u64 now = g_clock.load()();
    while (!g_pending.empty() && now - g_pending.front().at >= RSC_PENDING_MS) g_pending.pop_front();
    for (auto it = g_pending.begin(); it != g_pending.end(); ++it) {
        if (it->peer != peer || it->sid != sid) continue;
        *as_code = it->as_code;
        *since = it->since;
        g_pending.erase(it);
        return true;
    }
    return false;
}

void pending_remove(u32 peer, const char* sid) {
    std::lock_guard<std::mutex> lock(g_pending_mutex);
    for (auto it = g_pending.begin(); it != g_pending.end(); ++it)
        if (it->peer == peer && it->sid == sid) {
            g_pending.erase(it);
            return;
        }
}

// Sids hung up here. The camera may still answer one (its dial had left, or
// goes out as the hang-up runs): that answer builds nothing and the camera
// is told to stop. Noted for every hang-up, since the answer's own way
// through the threads may overtake the hang-up's; kept as long as a dial
// waits for its answer, the oldest giving way beyond as many as may wait.
// A sid closed again keeps one place, the newest.
struct HungUp {
    std::string sid;
    u64 at;
};
std::deque<HungUp> g_hung_up;  // under g_pending_mutex

void hung_up_add(const char* sid) {
    std::lock_guard<std::mutex> lock(g_pending_mutex);
    g_pending.erase(std::remove_if(g_pending.begin(), g_pending.end(),
                                   [sid](const PendingDial& d) { return d.sid == sid; }),
                    g_pending.end());
    g_hung_up.erase(std::remove_if(g_hung_up.begin(), g_hung_up.end(), [sid](const HungUp& h) { return h.sid == sid; }),
                    g_hung_up.end());
    if (g_hung_up.size() >= RSC_PENDING_DIALS) g_hung_up.pop_front();
    g_hung_up.push_back(HungUp{sid, g_clock.load()()});
}

bool hung_up(const char* sid) {
    std::lock_guard<std::mutex> lock(g_pending_mutex);
    const u64 now = g_clock.load()();
    while (!g_hung_up.empty() && now - g_hung_up.front().at >= RSC_PENDING_MS) g_hung_up.pop_front();
    for (const HungUp& h : g_hung_up)
        if (h.sid == sid) return true;
    return false;
}

rsc_access_policy policy() {
    std::lock_guard<std::mutex> lock(g_policy_mutex);
    return g_policy;
}


// Activation, hang-up and the checks take a sid of at most 62 characters; a
// longer one would make a session nothing could end.
bool sid_fits(const char* sid) { return sid && strlen(sid) < SID_MAX; }

const char* user_of(Dict* message) {
    const char* user = DictGetStr(message, "user");
    if (!user) user = DictGetStr(message, "To");
    return user ? user : "unknown name";
}

// The request's head from a message; the elements are read separately.
void fill_request(TreeRequest* request, u32 uid, u32 as_code, const char* sid, Dict* message) {
    memset(request, 0, sizeof *request);
    request->uid = uid;
    request->as_code = as_code;
    snprintf(request->sid, sizeof request->sid, "%s", sid);
    snprintf(request->user, sizeof request->user, "%s", user_of(message));
    request->exclusive = DictGetInt(message, "exclusively");
}

// Names and args become the request's own copies; false (nothing owned) when
// memory runs out.
bool own_elements(TreeRequest* request) {
    for (u32 i = 0; i < request->length; ++i) {
        MNodeInfo& e = request->elements[i];
        bool had_args = e.args != nullptr;
        e.name = stringdup(e.name ? e.name : "");
        e.args = had_args ? stringdup(e.args) : nullptr;
        if (!e.name || had_args != (e.args != nullptr)) {
            request->length = i + 1;
            rsc_free_request(request);
            return false;
        }
    }
    return true;
}

int queue_request(const char* tag, cmdq_fn job, TreeRequest* request, void* name = nullptr) {
    if (!own_elements(request)) return -1;
    if (cmdq_push(tag, job, name, request, sizeof *request)) return 0;
    rsc_free_request(request);
    return -1;
}

// The answer to a call hung up meanwhile: the camera is told, as the hang-up
// would have told it had the session been built.
void refuse_answer(u32 peer, u32 code, const char* sid) {
    FW_LOG(LOG_LEVEL_INFO, "SessionCreate(%s) from %u: hung up, refused", sid, peer);
    pipe_forget(peer, sid);
    usync_closing(peer, code, sid, "");
}

// Marks an answer whose call was found hung up as it arrived: refused
// whatever the notes hold by the time its job runs (the note may have run
// out or given way meanwhile).
char kHungUpAnswer[] = "hung up";

// An answer on the command queue. One to a call hung up here is refused:
// so marked on arrival, or, let in by its dial, the policy or the server,
// when the hang-up came while it waited.
void answer_job(void* admitted, char* data, u32 size) {
    if (data && size == sizeof(TreeRequest)) {
        TreeRequest* request = reinterpret_cast<TreeRequest*>(data);
        request->sid[SID_MAX] = '\0';
        if (admitted == kHungUpAnswer || hung_up(request->sid)) {
            refuse_answer(request->uid, request->as_code, request->sid);
            rsc_free_request(request);
            return;
        }
    }
    Tree_new_partial(nullptr, data, size);
}

// False when the job could not be queued.
bool queue_session(const char* tag, cmdq_fn job, const char* reason, const RscSender& from, const char* sid) {
    char data[sizeof(RscSender) + SID_MAX + 1];
    int n = session_job(data, sizeof data, &from, sid);
    return n > 0 && cmdq_push(tag, job, const_cast<char*>(reason), data, static_cast<u32>(n));
}

void peer_hangup_job(void* reason, char* data, u32 size) {
    t_peer_hangup = true;
    Tree_peer_destroy(reason, data, size);
    t_peer_hangup = false;
}

// The peer's "SessionDelete" as a job; settled false turns it into a cut.
void queue_hangup(const RscSender& from, const char* sid, bool settled) {
    if (from.link == RSC_FROM_LAN) pipe_forget(from.peer, sid);
    queue_session("Tree_destroy_branch", settled ? peer_hangup_job : Tree_peer_destroy, "Peer_SessionDelete", from,
                  sid);
}

// The same, run at once by a job on the command queue; data is the job's
// (a RscSender, then the sid).
void end_hangup(const RscSender& from, const char* sid, char* data, u32 size, bool settled) {
    pipe_forget(from.peer, sid);
    char* reason = const_cast<char*>("Peer_SessionDelete");
    if (settled)
        peer_hangup_job(reason, data, size);
    else
        Tree_peer_destroy(reason, data, size);
}

// Hang-ups whose stream is being waited for: only for a live session of the
// peer that sent it, one per (peer, sid). Bounded: beyond it a hang-up ends
// its session at once, as a cut.
constexpr size_t kSettlingMax = 64;
std::mutex g_settling_mutex;
std::set<std::pair<u32, std::string>> g_settling;  // (peer, sid)

enum class Added { kYes, kAlready, kFull };

Added settling_add(u32 peer, const char* sid) {
    std::lock_guard<std::mutex> lock(g_settling_mutex);
    if (g_settling.count({peer, sid})) return Added::kAlready;
    if (g_settling.size() >= kSettlingMax) return Added::kFull;
    g_settling.emplace(peer, sid);
    return Added::kYes;
}

bool settling_has(u32 peer, const char* sid) {
    std::lock_guard<std::mutex> lock(g_settling_mutex);
    return g_settling.count({peer, sid}) != 0;
}

// Whoever takes the entry decides how the session ends.
bool settling_take(u32 peer, const char* sid) {
    std::lock_guard<std::mutex> lock(g_settling_mutex);
    return g_settling.erase({peer, sid}) != 0;
}

std::vector<std::string> settling_take_peer(u32 peer) {
    std::vector<std::string> sids;
    std::lock_guard<std::mutex> lock(g_settling_mutex);
    auto it = g_settling.lower_bound({peer, std::string()});
    while (it != g_settling.end() && it->first == peer) {
        sids.push_back(it->second);
        it = g_settling.erase(it);
    }
    return sids;
}

// The peer's stream loss generation now, for a session that starts; 0
// (every loss counts) when the stream cannot tell.
u32 stream_generation(u32 peer) {
    auto query = fwnet()->LANStreamSettled;
    u32 gen = 0;
    if (query) query(static_cast<u16>(peer), 0, 0, &gen);
    return gen;
}

int stream_settled(u32 peer, const char* sid) {
    auto query = fwnet()->LANStreamSettled;
    if (!query) return 1;
    const u32 since = pipe_since(peer, sid);
    const int settled = query(static_cast<u16>(peer), kHangupQuietMs, since, nullptr);
    if (settled != 0 || pipe_quiet(peer, sid, kHangupQuietMs) != 1) return settled;
    // A quiet pipe, but a gap may still await its resend.
    return query(static_cast<u16>(peer), 0, since, nullptr) == 1 ? 1 : 0;
}

// A poll's verdict is carried out on the command queue, where the peer's
// lost link is handled too: whichever job comes first takes the entry and
// ends the session, each by what arrived.
void decided_job(void* settled, char* data, u32 size) {
    RscSender from;
    const char* sid = session_job_sid(data, size, &from);
    if (sid && settling_take(from.peer, sid)) end_hangup(from, sid, data, size, settled != nullptr);
}

// A timed task polling the peer's stream; args: peer, sid, start (ms).
void hangup_settle(int due, void*, unsigned count, char** args) {
    if (count < 3 || !args[0] || !args[1] || !args[2]) return;
    const u32 peer = static_cast<u32>(strtoul(args[0], nullptr, 10));
    const u64 start = strtoull(args[2], nullptr, 10);
    const RscSender from{peer, static_cast<u32>(RSC_FROM_LAN)};
    if (!settling_has(peer, args[1])) return;  // decided when the peer's link went
    if (due < 1 && !rsc_peer_session(&from, args[1])) {  // ended otherwise meanwhile
        if (settling_take(peer, args[1])) pipe_forget(peer, args[1]);
        return;
    }
    // A stopping queue ends the session as it is, without asking a network
    // that may be going too.
    int settled = due >= 1 ? -1 : stream_settled(peer, args[1]);
    if (settled == 0 && g_clock.load()() - start >= kHangupSettleMs) {
        FW_LOG(LOG_LEVEL_WARNING, "SessionDelete(%s) from %u: stream not settled in %u ms", args[1], peer,
               static_cast<unsigned>(kHangupSettleMs));
        settled = -1;
    }
    if (settled == 0 && tq_post_system(kHangupPollMs, hangup_settle, nullptr, count, args)) return;
    if (queue_session("Tree_destroy_branch", decided_job, settled == 1 ? "settled" : nullptr, from, args[1])) return;
    // A full queue: the entry stays and the next poll decides again. A
    // stopped queue took the session with it; so does one about to stop
    // behind this stopping task queue.
    if (cmdq_running() && tq_post_system(kHangupPollMs, hangup_settle, nullptr, count, args)) return;
    if (settling_take(peer, args[1])) pipe_forget(peer, args[1]);
}

// A LAN peer's hang-up, on the command queue after every job its earlier
// texts made: a sid that names no live session of that peer, or whose
// hang-up already settles, costs nothing more.
void hangup_begin_job(void*, char* data, u32 size) {
    RscSender from;
    const char* sid = session_job_sid(data, size, &from);
    if (!sid || !rsc_peer_session(&from, sid)) return;
    const Added added = settling_add(from.peer, sid);
    if (added == Added::kAlready) return;
    if (added == Added::kFull) {
        FW_LOG(LOG_LEVEL_WARNING, "SessionDelete(%s) from %u: too many hang-ups settling, cut", sid, from.peer);
        end_hangup(from, sid, data, size, false);
        return;
    }
    pipe_watch(from.peer, sid);
    // No stream to the peer any more (-1): what did not arrive never will.
    const int settled = stream_settled(from.peer, sid);
    if (settled == 0) {
        const std::string peer = std::to_string(from.peer);
        const std::string start = std::to_string(g_clock.load()());
        const char* const args[] = {peer.c_str(), sid, start.c_str()};
        if (tq_post_system(kHangupPollMs, hangup_settle, nullptr, 3, args)) return;
    }
    if (settling_take(from.peer, sid)) end_hangup(from, sid, data, size, settled == 1);
}

// On the LAN command lane, which holds no lock of the transports.
void peer_hangup(const RscSender& from, const char* sid) {
    if (from.link != RSC_FROM_LAN || !sid_fits(sid)) {
        queue_hangup(from, sid, true);
        return;
    }
    if (settling_has(from.peer, sid)) return;
    queue_session("Peer_hangup", hangup_begin_job, nullptr, from, sid);
}

// The peer's link went, or it signed off: its sessions are cleaned up. One
// whose hang-up still settles ends by what arrived before (no gap open: the
// peer's end), not by the order in which the link's end overtook it.
void peer_gone_job(void* reason, char*, u32 peer) {
    const std::vector<std::string> sids = settling_take_peer(peer);
    if (!sids.empty()) {
        auto query = fwnet()->LANStreamSettled;
        const RscSender from{peer, static_cast<u32>(RSC_FROM_LAN)};
        char data[sizeof(RscSender) + SID_MAX + 1];
        for (const std::string& sid : sids) {
            const bool settled = !query || query(static_cast<u16>(peer), 0, pipe_since(peer, sid.c_str()), nullptr) == 1;
            const int n = session_job(data, sizeof data, &from, sid.c_str());
            if (n > 0) end_hangup(from, sid.c_str(), data, static_cast<u32>(n), settled);
        }
    }
    Tree_cleanup_byuid(reason, nullptr, peer);
}

void res_control_job(void*, char* text, u32 size) {
    if (text && size > 0) cdef_res_control("cdef_res_control", text, static_cast<int>(size));
}

void rsc_main(DevClass* net, u32 peer, u32 code, const char* word, Dict* message) {
    const char* sid = DictGetStr(message, "sidN");
    if (!sid || !word || !*word) return;
    bool wan = net == get_wan_cdef();
    RscSender from{peer, static_cast<u32>(wan ? RSC_FROM_WAN : RSC_FROM_LAN)};
    if (strcmp(word, "VY_RES_REQ") == 0) {
        if (!is_read_access_allow(peer, code)) {
            FW_LOG(LOG_LEVEL_WARNING, "VY_RES_REQ from %u at %u: not allowed", peer, code);
            return;
        }
        if (!sid_fits(sid)) return;
        TreeRequest request;
        fill_request(&request, peer, static_cast<u32>(DictGetInt(message, "AsCode")), sid, message);
        request.length = static_cast<u32>(parse_node_info(request.elements, RSC_CHAIN_MAX + 1, message, 0, net));
        if (request.length < 1) return;
        if (!wan && peer != 0) pipe_add(peer, sid, 0, stream_generation(peer));
        exec_request(net, &request);
    } else if (strcmp(word, "SessionCreate") == 0) {
        if (!sid_fits(sid)) return;
        u32 dialled = 0;
        u32 since = 0;
        const bool was_dialled = !wan && pending_take(peer, sid, &dialled, &since);
        // An answer to a call hung up here goes on only to be refused,
        // decided now for good.
        const bool noted = hung_up(sid);
        bool admitted = wan || was_dialled || noted;
        if (!admitted) {
            rsc_access_policy p = policy();
            admitted = p.session_create && p.session_create(peer, sid);
        }
        if (!admitted) {
            FW_LOG(LOG_LEVEL_WARNING, "SessionCreate(%s) from %u: not dialled, dropped", sid, peer);
            return;
        }
        TreeRequest request;
        fill_request(&request, peer, code, sid, message);
        request.dialled_code = dialled;
        request.length = static_cast<u32>(
            parse_node_info(request.elements, RSC_CHAIN_MAX + 1, message, peer != 0 ? 1 : 0, net));
        if (request.length < 1) return;
        // A refused answer takes no place in the bounded pipe table.
        if (!wan && peer != 0 && !noted)
            pipe_add(peer, sid, request_pipe(request), was_dialled ? since : stream_generation(peer));
        queue_request("Tree_new_partial", answer_job, &request, noted ? kHungUpAnswer : nullptr);
    } else if (strcmp(word, "SessionStart") == 0) {
        if (DictGetInt(message, "FD0") != 0 && DictGetStr(message, "ftN0"))
            queue_session("Tree_active_branch", Tree_active_branch, nullptr, from, sid);
    } else if (strcmp(word, "VYVPipeReady") == 0) {
        queue_session("Tree_active_branch", Tree_active_branch, nullptr, from, sid);
    } else if (strcmp(word, "SessionDelete") == 0) {
        peer_hangup(from, sid);
    } else if (strcmp(word, "RUN_FAIL") == 0) {
        if (!wan) {
            pending_remove(peer, sid);
            pipe_forget(peer, sid);
        }
        queue_session("Tree_destroy_branch", Tree_peer_destroy, "Peer_RUN_FAIL", from, sid);
    } else if (strcmp(word, "Sigoff") == 0) {
        if (!wan && peer != 0)
            cmdq_push("Tree_cleanup_byuid", peer_gone_job, const_cast<char*>("Sigoff"), nullptr, peer);
    }
}

int lan_link(u32 peer) { return fwnet()->LANConRemoteHostInfo(static_cast<u16>(peer)); }

// An emitter that marks the texts it hands on as coming from a LAN peer.
int emit_lan_origin(const evt_filter* filter, int peer, int code, const char* text) {
    bool saved = t_lan_origin;
    t_lan_origin = true;
    int result = evt_emit_func(filter, peer, code, text);
    t_lan_origin = saved;
    return result;
}

// A LAN peer's in-band text keeps its origin through the walk: what the
// pipe root emits from it is not relayed to the server either.
void lan_inband(void* name, char* job, u32 size) {
    bool saved = t_lan_origin;
    t_lan_origin = true;
    Tree_inband(name, job, size);
    t_lan_origin = saved;
}

void wan_data_hook(u32 id, u16 type, char* data, u16 length) { rsc_wan_data_incoming(id, type, data, length); }
void lan_data_hook(u16 who, u16 channel, u16 type, char* data, u16 length) {
    rsc_lan_data_incoming(who, channel, type, data, length);
}
int is_low_version(u32 peer) { return neigh_index(peer) >= 0 ? 1 : 0; }

const fw_session kSession = {rsc_init,       rsc_uninit,    wan_data_hook,  lan_data_hook,
                             rsc_wan_clean,  is_low_version, rsc_post_data, rsc_post_event};

int queue_pipe_job(cmdq_fn job, const char* tag, u32 key, DevClass* cls, int xfd, u64 flags, const char* payload,
                   u32 length) {
    std::vector<char> buffer(sizeof(PipeDataJob) + length);
    if (pipe_data_job(buffer.data(), static_cast<u32>(buffer.size()), key, cls, xfd, flags, payload, length) < 0)
        return -1;
    return cmdq_push(tag, job, nullptr, buffer.data(), static_cast<u32>(buffer.size())) ? 0 : -1;
}

}  // namespace

extern "C" {

void rsc_set_access_policy(const rsc_access_policy* p) {
    std::lock_guard<std::mutex> lock(g_policy_mutex);
    g_policy = p ? *p : rsc_access_policy{nullptr, nullptr};
}

int is_read_access_allow(u32 peer, u32 code) {
    rsc_access_policy p = policy();
    return p.read_access ? p.read_access(peer, code) : 0;
}

void rsc_set_clock(u64 (*now_ms)(void)) { g_clock = now_ms ? now_ms : monotonic_ms; }

int rsc_in_peer_hangup(void) { return t_peer_hangup ? 1 : 0; }

const fw_session* rsc_session(void) { return &kSession; }

int rsc_init(void) {
    device_initialize();
    device_start();
    SysRegistAS(AS_RSC, cb_wan);
    SysRegistASLan_0(AS_RSC, nullptr, cb_lan);
    SysRegistASLan(AS_LANEVENT, nullptr, ev_raise);
    return 0;
}

void rsc_uninit(void) {
    device_stop();
    device_exit();
}

char* GenerateSID(char* buffer) {
    if (!buffer) return nullptr;
    u16 counter = g_sid_counter.fetch_add(1);
    snprintf(buffer, RSC_SID_SIZE, "%6s%04x%04x", "", static_cast<unsigned>(time(nullptr) & 0xffff),
             static_cast<unsigned>(counter));
    for (int i = 0; i < 6; ++i) buffer[i] = kAlphabet[VYRandomRange(0, 63)];
    return buffer;
}

int parse_node_info(MNodeInfo* elements, int max, Dict* message, int rename, DevClass* pipe) {
    if (!elements || !message || max < 1) return 0;
    int limit = std::min(max - 1, static_cast<int>(RSC_CHAIN_MAX));
    char key[16];
    // Renaming first: the names taken below must not change under us.
    if (rename && pipe == get_lan_cdef()) {
        for (int i = 0; i < limit; ++i) {
            snprintf(key, sizeof key, "ftN%d", i);
            const char* name = DictGetStr(message, key);
            if (!name) break;
            snprintf(key, sizeof key, "FD%d", i);
            const char* fd_text = DictGetStr(message, key);
            int fd = fd_text && *fd_text ? DictGetInt(message, key) : 0;
            if (!is_pipe_name(name) || fd < 1) continue;
            char renamed[32];
            snprintf(renamed, sizeof renamed, "%s.%u", "net", static_cast<unsigned>(fd));
            snprintf(key, sizeof key, "ftN%d", i);
            DictSetStr(message, key, renamed);
        }
    }
    int n = 0;
    for (; n < limit; ++n) {
        MNodeInfo& e = elements[n];
        e = MNodeInfo{nullptr, nullptr, nullptr, 0};
        snprintf(key, sizeof key, "ftN%d", n);
        char* name = DictGetStr(message, key);
        if (!name) break;
        e.name = name;
        e.cls = is_pipe_name(name) ? pipe : cdef_find_by_fullname(name);
        snprintf(key, sizeof key, "opN%d", n);
        char* args = DictGetStr(message, key);
        if (args && *args) e.args = args;
        snprintf(key, sizeof key, "FD%d", n);
        const char* fd_text = DictGetStr(message, key);
        if (fd_text && *fd_text) e.fd = DictGetInt(message, key);
    }
    return n;
}

int exec_request(DevClass* pipe, TreeRequest* request) {
    if (!request || pipe == get_wan_cdef() || request->length < 1 || request->length > RSC_CHAIN_MAX) return -1;
    for (u32 i = 0; i < request->length; ++i) {
        const MNodeInfo& e = request->elements[i];
        if (is_pipe_name(e.name)) {
            if (e.cls != get_lan_cdef() || i == 0 || i + 1 == request->length) return -1;
            return queue_request("Tree_new_request", Tree_new_request, request);
        }
        if (!e.cls) {
            FW_LOG(LOG_LEVEL_WARNING, "%s: %s: no such class, dropped", __func__, e.name ? e.name : "");
            return -1;
        }
    }
    return queue_request("Tree_new_partial", Tree_new_partial, request);
}

int ExecDial(u32 as_code, const char* sid, const char* chain) {
    if (!sid_fits(sid) || !chain) return -1;
    Dict* message = DictCreate(chain, strlen(chain));
    if (!message) return -1;
    // Set one by one: a sid or user can never add keys of its own.
    char number[16];
    snprintf(number, sizeof number, "%u", as_code);
    DictSetStr(message, "sidN", sid);
    DictSetStr(message, "AsCode", number);
    DictSetStr(message, "MainCmd", "VY_RES_REQ");
    DictSetStr(message, "user", "Lan user");
    int id = DictGetInt(message, "id");
    int result = -1;
    if (id != 0) {
        if (id > 0 && id <= 0xffff) {
            std::vector<char> text(DictEncodedSize(message));
            int n = text.empty() ? 0 : DictEncode(text.data(), text.size(), message);
            if (n > 0) {
                pending_add(static_cast<u32>(id), sid, as_code, stream_generation(static_cast<u32>(id)));
                result = sendasc(static_cast<u32>(id), as_code, text.data(), static_cast<u32>(n), 0);
                if (result < 0) pending_remove(static_cast<u32>(id), sid);
            }
        }
    } else {
        TreeRequest request;
        fill_request(&request, static_cast<u32>(DictGetInt(message, "To")), as_code, sid, message);
        request.length =
            static_cast<u32>(parse_node_info(request.elements, RSC_CHAIN_MAX + 1, message, 0, get_lan_cdef()));
        if (request.length >= 1 && exec_request(get_lan_cdef(), &request) == 0) result = 0;
    }
    DictDestroy(message);
    return result;
}

int RSCHangup(int, const char* sid) {
    if (!sid || !*sid) return -1;
    size_t length = strlen(sid) + 1;
    if (length > SID_MAX) return -1;
    LanSendCancel(sid);  // a dial still waiting for its link never goes
    hung_up_add(sid);    // nor is one that went answered
    return cmdq_push("Tree_destroy_branch", Tree_destroy_branch, nullptr, sid, static_cast<u32>(length)) ? 0 : -1;
}

int cb_wan(u32 length, char* text) { return rsc_callback(get_wan_cdef(), 0, AS_RSC, text, length); }

int cb_lan(u32 peer, u32 code, char* text, u32 length) {
    if (!text || length == 0) return 0;
    Dict* message = DictCreate(text, length);
    if (!message) return 0;
    const char* word = DictGetStr(message, "MainCmd");
    if (!word || strcmp(word, "LocalData") != 0) {
        DictDestroy(message);
        return rsc_callback(get_lan_cdef(), peer, code, text, length);
    }
    int status = DictGetInt(message, "status");
    int result = 0;
    if (peer != 0 && status != 9) {
        if (status == 1 || status == 2) {
            neigh_update(peer, DictGetInt(message, "VERSION"), DictGetStr(message, "Ip"));
            result = lan_link(peer);
        } else {
            cmdq_push("Tree_cleanup_byuid", peer_gone_job, const_cast<char*>("Present_0"), nullptr, peer);
            neigh_remove(peer);
        }
    }
    DictDestroy(message);
    return result;
}

int ev_raise(u32 peer, u32 length, char* text) {
    if (!text || length == 0) return 0;
    std::string copy(text, strnlen(text, length));
    if (copy.find("LocalData") != std::string::npos) return 0;
    Dict* message = DictCreate(copy.data(), copy.size());
    if (!message) return 0;
    std::string resource = DictGetStrEx(message, "subResource", "");
    std::string event = DictGetStrEx(message, "event", "");
    bool complete = DictGetStr(message, "subResource") && DictGetStr(message, "event");
    DictDestroy(message);
    if (!complete) return 0;
    return RsEmitEvent(resource.c_str(), event.c_str(), copy.c_str(), peer != 0 ? emit_lan_origin : nullptr,
                       nullptr);
}

int rsc_callback(DevClass* net, u32 peer, u32 code, const char* text, u32 length) {
    if (!text || length == 0) return 0;
    Dict* message = DictCreate(text, length);
    if (!message) {
        FW_LOG(LOG_LEVEL_ERROR, "decode error");
        return 0;
    }
    const char* word = DictGetStr(message, "MainCmd");
    int command = DictGetInt(message, "MainCmd");
    bool has_event = DictGetStr(message, "event") != nullptr;
    if (command <= 0) {
        rsc_main(net, peer, code, word, message);
    } else if (command == 17) {
        // Only what this node raised goes up; a peer's event keeps its origin.
        bool local = net == get_lan_cdef() && peer == 0 && !t_lan_origin;
        if (has_event && code == AS_RSC && local) sendasc(0, AS_RSC, text, length, 0);
    } else if (command == 15) {
        if (has_event && net == get_wan_cdef())
            RsSubscribeEvent(0, AS_RSC, DictGetStr(message, "subResource"), DictGetStr(message, "event"), nullptr,
                             nullptr);
    } else if (const char* ftN = DictGetStr(message, "ftN")) {
        std::string name = ftN;
        int fd = DictGetInt(message, "FD");
        DictDestroy(message);
        RSCDoEvent(name.c_str(), fd, text, length);
        return 0;
    }
    DictDestroy(message);
    return 0;
}

int RSCDoEvent(const char* ftN, int fd, const char* text, u32 length) {
    if (!ftN || !text || length == 0) return 0;
    Dict* message = DictCreate(text, length);
    if (!message) return 0;
    DictSetStr(message, "ftN", ftN);
    if (fd != 0) DictSetInt(message, "FD", fd);
    char encoded[RSC_RESPONSE_MAX];
    int n = DictEncodedSize(message) <= sizeof encoded ? DictEncode(encoded, sizeof encoded, message) : 0;
    DictDestroy(message);
    if (n > 0) cmdq_push("cdef_res_control", res_control_job, nullptr, encoded, static_cast<u32>(n) + 1);
    return 0;
}

void rsc_wan_data_incoming(u32 pipe, u16 type, char* data, u16 length) {
    if (!data || length == 0) return;
    if (type == 4) {
        queue_pipe_job(Tree_inflate, "Tree_inflate", 0, get_wan_cdef(), static_cast<int>(pipe), 0, data, length);
    } else if (type == 5) {
        if (static_cast<u32>(length) + 64 >= RSC_INBAND_MAX) return;
        std::string text(data, strnlen(data, length));
        queue_pipe_job(Tree_inband, "Tree_inband", 0, get_wan_cdef(), static_cast<int>(pipe), 0, text.c_str(),
                       static_cast<u32>(text.size() + 1));
    } else {
        FW_LOG(LOG_LEVEL_WARNING, "VPipe input unhandled: pipe=%u, type=%u.", pipe, type);
    }
}

void rsc_lan_data_incoming(u16 peer, u16 pipe, u16 type, char* data, u16 length) {
    if (!data || length == 0) return;
    pipe_data(peer, pipe);
    if (type == 4) {
        queue_pipe_job(Tree_inflate, "Tree_inflate", peer, get_lan_cdef(), pipe, 0, data, length);
    } else if (type == 5) {
        Dict* message = DictCreate(data, length);
        if (!message) return;
        // The sender is who the link says it is, whatever the text claims.
        DictSetInt(message, "VYID", peer);
        char encoded[RSC_INBAND_MAX];
        int n = DictEncodedSize(message) <= sizeof encoded ? DictEncode(encoded, sizeof encoded, message) : 0;
        DictDestroy(message);
        if (n > 0)
            queue_pipe_job(lan_inband, "Tree_inband", peer, get_lan_cdef(), pipe, 0, encoded, static_cast<u32>(n) + 1);
    } else {
        FW_LOG(LOG_LEVEL_WARNING, "VPipe input unhandled: pipe=%u, type=%u.", pipe, type);
    }
}

int rsc_post_data(DevClass* cls, int xfd, const char* data, int length, int flags) {
    if (!cls || !data || length <= 0) return -1;
    return queue_pipe_job(Tree_inflate, "Tree_inflate", 0, cls, xfd, static_cast<u64>(static_cast<u32>(flags)), data,
                          static_cast<u32>(length));
}

int rsc_post_event(DevClass* cls, int xfd, const char* text, int flags) {
    if (!cls || !text) return -1;
    return queue_pipe_job(Tree_inband, "Tree_inband", 0, cls, xfd, static_cast<u64>(static_cast<u32>(flags)), text,
                          static_cast<u32>(strlen(text) + 1));
}

void rsc_wan_clean(void) { cmdq_push("Tree_cleanup_drv", Tree_cleanup_drv, get_wan_cdef(), nullptr, 0); }

int neigh_index(u32 peer) {
    std::lock_guard<std::mutex> lock(g_neigh_mutex);
    for (size_t i = 0; i < lowvneigh_.size(); ++i)
        if (lowvneigh_[i] == peer) return static_cast<int>(i);
    return -1;
}

void neigh_update(u32 peer, int version, const char*) {
    if (version >= RSC_LOW_VERSION) return;
    std::lock_guard<std::mutex> lock(g_neigh_mutex);
    if (std::find(lowvneigh_.begin(), lowvneigh_.end(), peer) != lowvneigh_.end()) return;
    if (lowvneigh_.size() == lowvneigh_.capacity()) lowvneigh_.reserve(lowvneigh_.size() + 8);
    lowvneigh_.push_back(peer);
}

void neigh_remove(u32 peer) {
    std::lock_guard<std::mutex> lock(g_neigh_mutex);
    auto it = std::find(lowvneigh_.begin(), lowvneigh_.end(), peer);
    if (it == lowvneigh_.end()) return;
    *it = lowvneigh_.back();
    lowvneigh_.pop_back();
}

}  // extern "C"
