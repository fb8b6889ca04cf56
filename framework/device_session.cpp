// Session lifecycle on the trees: building a session's branch on either
// side of the pipe, activating it, the checks that destroy branches never
// activated, destruction, and the session messages they send. Every job
// runs on the command-queue thread; messages leave after the locks are
// released.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <string>
#include <vector>

#include "Utils/cpacket.h"
#include "framework/asc.h"
#include "framework/device.h"
#include "framework/rsc.h"
#include "framework/sysrecord.h"

namespace {

const char kSendFail[] = "Send fail";
constexpr size_t kFailText = 192;

// "RUN_FAIL" as written; 0 when it does not fit.
int fail_text(char (&text)[kFailText], const char* sid, const char* reason) {
    int n = snprintf(text, sizeof text, "%s=RUN_FAIL;%s=%s;coz=%s;", "MainCmd", "sidN", sid ? sid : "",
                     reason ? reason : "");
    return n > 0 && n < static_cast<int>(sizeof text) ? n : 0;
}

std::atomic<int> g_request_check_ms{RSC_REQUEST_CHECK_MS};
std::atomic<int> g_partial_check_ms{RSC_PARTIAL_CHECK_MS};

bool is_lan(const DevClass* cls) { return cls && cls == get_lan_cdef(); }
bool is_wan(const DevClass* cls) { return cls && cls == get_wan_cdef(); }

bool is_pipe_name(const char* name) { return name && strncmp(name, "net.", 4) == 0; }

MTreeRoot* root_of(MTreeNode* node) { return reinterpret_cast<MTreeRoot*>(get_parent(node, nullptr)); }

// A sid with its NUL inside size and of 1 to 63 bytes with that NUL.
const char* checked_sid(const char* sid, u32 size) {
    if (!sid || size == 0 || !memchr(sid, '\0', size)) return nullptr;
    size_t length = strlen(sid) + 1;
    if (length < 1 || length > SID_MAX) return nullptr;
    return sid;
}

// A request as queued: its size, a terminated sid and user, a chain of 1 to
// 63 elements.
TreeRequest* checked_request(char* data, u32 size) {
    if (!data || size != sizeof(TreeRequest)) return nullptr;
    TreeRequest* request = reinterpret_cast<TreeRequest*>(data);
    request->sid[SID_MAX] = '\0';
    request->user[RSC_USER_MAX] = '\0';
    if (request->length > RSC_CHAIN_MAX) request->length = 0;
    return request;
}

// The peer recorded for a session: the server for a branch that crosses the
// WAN, else the entry's LAN peer.
bool sender_matches(const LeafIndexEntry* entry, const RscSender* from) {
    if (!from || from->link == RSC_FROM_LOCAL) return true;
    bool wan = false;
    for (MTreeNode* n = entry->leaf; n; n = n->parent)
        if (is_wan(n->device)) wan = true;
    if (from->link == RSC_FROM_WAN) return wan;
    return !wan && from->peer != 0 && from->peer == entry->uid;
}

void post_check(int delay, MTreeNode* node, const char* sid) {
    if (!tq_post_system_v(delay, Tree_timed_check, node, sid, static_cast<const char*>(nullptr)))
        FW_LOG(LOG_LEVEL_ERROR, "%s: no check posted for %s", __func__, sid);
}

// "SessionStart" from node up to its root; the caller holds the root's mutex.
int link_result_text(char* out, u32 size, const char* sid, MTreeNode* node) {
    Dict* dict = DictCreate(nullptr, 0);
    if (!dict) return 0;
    DictSetStr(dict, "MainCmd", "SessionStart");
    DictSetStr(dict, "sidN", sid);
    int i = 0;
    for (MTreeNode* n = node; n; n = n->parent, ++i) {
        char key[16];
        snprintf(key, sizeof key, "ftN%d", i);
        DictSetStr(dict, key, n->name ? n->name : "");
        if (n->xfd > 0) {
            snprintf(key, sizeof key, "FD%d", i);
            DictSetInt(dict, key, n->xfd);
        }
    }
    int n = DictEncodedSize(dict) <= size ? DictEncode(out, size, dict) : 0;
    DictDestroy(dict);
    return n;
}

// The send's result; a local delivery counts as sent.
int send_link_result(u32 uid, u32 as_code, char* text, int length) {
    if (length <= 0) return -1;
    u32 with_nul = static_cast<u32>(length) + 1;
    if (uid != 0 || as_code == AS_RSC) return sendasc(uid, as_code, text, with_nul, SYS_FLAGS_CONTROL);
    asdispatch(get_lan_cdef(), 0, as_code, text, with_nul);
    return 0;
}

// A per-peer node below a pipe node: the existing one for that peer, else a
// new one. *made tells which.
MTreeNode* peer_node(MTreeNode* pipe, const MNodeInfo* element, u32 peer, bool* made) {
    *made = false;
    for (u32 i = 0; i < pipe->nchildren; ++i)
        if (pipe->children[i]->device == pipe->device && pipe->children[i]->xfd == static_cast<int>(peer))
            return pipe->children[i];
    // A LAN node with fd 0 would take a pipe number of its own.
    if (is_lan(pipe->device) && peer == 0) return nullptr;
    MNodeInfo info{pipe->device, element->name, element->args, static_cast<int>(peer)};
    MTreeNode* node = create_node(pipe, &info);
    *made = node != nullptr;
    return node;
}

// Takes a session's branch down (the leaving event to a device root first);
// the node where it stopped, null when nothing went.
MTreeNode* end_session(const char* sid, const RscSender* from, u32* uid, u32* as_code) {
    MTreeRoot* root = forest_ref_tree_by_sid(sid);
    if (!root) {
        FW_LOG(LOG_LEVEL_WARNING, "%s(%s):forest_ref_tree_by_sid: NOT found", "Tree_destroy_branch", sid);
        return nullptr;
    }
    MTreeNode* stopped = nullptr;
    {
        std::lock_guard<std::mutex> lock(root->mutex);
        LeafIndexEntry* entry = root_find_leaf_by_sid(root, sid);
        if (entry && !sender_matches(entry, from)) {
            FW_LOG(LOG_LEVEL_WARNING, "%s(%s): not the session's peer (%u), dropped", "Tree_destroy_branch", sid,
                   from->peer);
        } else if (entry) {
            if (!is_network_dev(root->node.device))
                evt_doctrl(&root->node, "Follower", "MainCmd=%d;event=Follower;Status=Leaving;sidN=%s;", 17, sid);
            stopped = _cleanup_sid(root, sid, uid, as_code);
        }
    }
    __unref_tree(root);
    return stopped;
}

void destroy_session(const char* reason, const char* sid, const RscSender* from) {
    u32 uid = 0, as_code = 0;
    if (end_session(sid, from, &uid, &as_code)) usync_closing(uid, as_code, sid, reason ? reason : "");
}

// A chain that failed: "RUN_FAIL" to the peer as always, and to the code this
// node dialled it with, so that whoever dialled learns it now.
void report_fail(const TreeRequest* request, const char* reason) {
    raise_link_fail(request->uid, request->as_code, request->sid, reason);
    if (request->dialled_code == 0 || request->dialled_code == request->as_code) return;
    char text[kFailText];
    int n = fail_text(text, request->sid, reason);
    if (n > 0) asdispatch(get_lan_cdef(), 0, request->dialled_code, text, static_cast<u32>(n) + 1);
}

// An answer that could not be sent would leave the session waiting for a
// start that never comes: it ends now and the failure is reported.
void end_unsent(const TreeRequest* request) {
    FW_LOG(LOG_LEVEL_ERROR, "%s: the answer to %u could not be sent", request->sid, request->uid);
    u32 uid = 0, as_code = 0;
    end_session(request->sid, nullptr, &uid, &as_code);
    report_fail(request, kSendFail);
}

void timed_check_job(void* node, char* data, u32 size) {
    const char* sid = checked_sid(data, size);
    if (!sid) return;
    MTreeRoot* root = forest_ref_tree_by_sid(sid);
    if (!root) return;
    u32 uid = 0, as_code = 0;
    MTreeNode* stopped = nullptr;
    {
        std::lock_guard<std::mutex> lock(root->mutex);
        LeafIndexEntry* entry = root_find_leaf_by_sid(root, sid);
        if (entry && entry->leaf == node && !is_branch_actived(entry->leaf)) {
            FW_LOG(LOG_LEVEL_WARNING, "branch(sid=%s) timeout, destroy now.", sid);
            stopped = _cleanup_sid(root, sid, &uid, &as_code);
        }
    }
    __unref_tree(root);
    if (stopped) raise_link_fail(uid, as_code, sid, "Time out");
}

}  // namespace

extern "C" {

void rsc_set_check_delays(int request_ms, int partial_ms) {
    g_request_check_ms = request_ms > 0 ? request_ms : RSC_REQUEST_CHECK_MS;
    g_partial_check_ms = partial_ms > 0 ? partial_ms : RSC_PARTIAL_CHECK_MS;
}

void rsc_free_request(TreeRequest* request) {
    if (!request) return;
    u32 n = request->length <= RSC_CHAIN_MAX ? request->length : RSC_CHAIN_MAX;
    for (u32 i = 0; i < n; ++i) {
        free(request->elements[i].name);
        free(request->elements[i].args);
        request->elements[i].name = nullptr;
        request->elements[i].args = nullptr;
    }
}

int session_job(char* out, u32 size, const RscSender* from, const char* sid) {
    if (!out || !from || !sid) return -1;
    size_t length = strlen(sid) + 1;
    if (size < sizeof(RscSender) || length > size - sizeof(RscSender)) return -1;
    memcpy(out, from, sizeof *from);
    memcpy(out + sizeof *from, sid, length);
    return static_cast<int>(sizeof *from + length);
}

const char* session_job_sid(const char* data, u32 size, RscSender* from) {
    if (!data || !from || size <= sizeof(RscSender)) return nullptr;
    memcpy(from, data, sizeof *from);
    return checked_sid(data + sizeof *from, size - static_cast<u32>(sizeof *from));
}

int pack_response(char* out, u32 size, const TreeRequest* request, u32 first) {
    if (!out || !request || first >= request->length) return 0;
    Dict* dict = DictCreate(nullptr, 0);
    if (!dict) return 0;
    DictSetStr(dict, "MainCmd", "SessionCreate");
    DictSetStr(dict, "sidN", request->sid);
    char number[16];
    snprintf(number, sizeof number, "%u", request->as_code);
    DictSetStr(dict, "AsCode", number);
    for (u32 i = first; i < request->length; ++i) {
        const MNodeInfo& e = request->elements[i];
        char key[16];
        snprintf(key, sizeof key, "ftN%u", i - first);
        DictSetStr(dict, key, e.name ? e.name : "");
        if (e.fd != 0) {
            snprintf(key, sizeof key, "FD%u", i - first);
            DictSetInt(dict, key, e.fd);
        }
        if (e.args) {
            snprintf(key, sizeof key, "opN%u", i - first);
            DictSetStr(dict, key, e.args);
        }
    }
    int n = DictEncodedSize(dict) <= size ? DictEncode(out, size, dict) : 0;
    DictDestroy(dict);
    return n;
}

int usync_link_result(u32 uid, u32 as_code, const char* sid, MTreeNode* node) {
    if (!sid || !node) return -1;
    char text[RSC_RESPONSE_MAX];
    int n = link_result_text(text, sizeof text, sid, node);
    if (n <= 0) return -1;
    return send_link_result(uid, as_code, text, n) < 0 ? -1 : 0;
}

int raise_link_fail(u32 uid, u32 as_code, const char* sid, const char* reason) {
    char text[kFailText];
    int n = fail_text(text, sid, reason);
    if (n <= 0) return -1;
    int result = sendasc(uid, as_code, text, static_cast<u32>(n), SYS_FLAGS_CONTROL);
    if (uid != 0) asdispatch(get_lan_cdef(), 0, as_code, text, static_cast<u32>(n) + 1);
    return result;
}

void Tree_new_request(void*, char* data, u32 size) {
    TreeRequest* request = checked_request(data, size);
    if (!request) return;
    int p = -1;
    for (u32 i = 0; i < request->length && p < 0; ++i)
        if (is_pipe_name(request->elements[i].name)) p = static_cast<int>(i);
    if (!request->sid[0] || !checked_sid(request->sid, sizeof request->sid) || p < 1 || p + 1 >= static_cast<int>(request->length) ||
        !is_lan(request->elements[p].cls)) {
        rsc_free_request(request);
        return;
    }
    MTreeNode* pipe = tree_new_branch(0, request->sid, request->exclusive, request->elements, p + 1);
    std::vector<char> answer(RSC_RESPONSE_MAX);
    int n = 0;
    bool made = false;
    MTreeNode* node = nullptr;
    if (pipe && is_lan(pipe->device)) {
        MTreeRoot* root = root_of(pipe);
        std::lock_guard<std::mutex> lock(root->mutex);
        node = peer_node(pipe, &request->elements[p], request->uid, &made);
        if (node) {
            request->elements[p].fd = pipe->xfd;
            n = pack_response(answer.data(), static_cast<u32>(answer.size()), request, static_cast<u32>(p));
        }
        if (n <= 0 || forest_index_leaf(request->uid, request->as_code, request->sid, node) != 0) {
            // Nothing may stay in a tree that no index names: a stop would wait on it.
            if (made) prune_branch(root, node);
            else prune_branch(root, pipe);
            node = nullptr;
        } else {
            evt_doctrl(&root->node, "Follower", "MainCmd=%d;event=Follower;Status=Joining;To=%s;sidN=%s;", 17,
                       request->user, request->sid);
        }
    } else if (pipe) {
        prune_branch(root_of(pipe), pipe);
    }
    if (!node) {
        report_fail(request, "Tree request fail");
    } else if (sendasc(request->uid, AS_RSC, answer.data(), static_cast<u32>(n), SYS_FLAGS_CONTROL) < 0) {
        end_unsent(request);
    } else if (made) {
        post_check(g_request_check_ms.load(), node, request->sid);
    }
    rsc_free_request(request);
}

void Tree_new_partial(void*, char* data, u32 size) {
    TreeRequest* request = checked_request(data, size);
    if (!request) return;
    if (!request->sid[0] || !checked_sid(request->sid, sizeof request->sid) || request->length < 1) {
        rsc_free_request(request);
        return;
    }
    int n = static_cast<int>(request->length);
    MTreeNode* leaf = tree_new_branch(request->uid, request->sid, request->exclusive, request->elements, n);
    MTreeNode* indexed = nullptr;
    std::vector<char> answer(RSC_RESPONSE_MAX);
    int length = 0;
    // A one-element chain on a shared root gives the root itself: no branch
    // of its own to index, as when that root is new.
    if (leaf && !leaf->parent) {
        FW_LOG(LOG_LEVEL_ERROR, "%s(%s): no branch below %s", __func__, request->sid, leaf->name);
        leaf = nullptr;
    }
    if (leaf) {
        MTreeRoot* root = root_of(leaf);
        std::lock_guard<std::mutex> lock(root->mutex);
        bool made = false;
        MTreeNode* node = is_network_dev(leaf->device)
                              ? peer_node(leaf, &request->elements[n - 1], request->uid, &made)
                              : leaf;
        if (node) length = link_result_text(answer.data(), static_cast<u32>(answer.size()), request->sid, leaf);
        if (node && length > 0 && forest_index_leaf(request->uid, request->as_code, request->sid, node) == 0) {
            indexed = node;
            if (node != leaf)
                evt_doctrl(&root->node, "Follower", "MainCmd=%d;event=Follower;Status=Joining;To=%s;sidN=%s;", 17,
                           request->user, request->sid);
        } else if (made || !node || node == leaf) {
            prune_branch(root, made ? node : leaf);
        }
    }
    if (!indexed) {
        report_fail(request, "Tree create fail");
    } else if (send_link_result(request->uid, request->as_code, answer.data(), length) < 0) {
        end_unsent(request);
    } else {
        post_check(g_partial_check_ms.load(), indexed, request->sid);
    }
    rsc_free_request(request);
}

void Tree_active_branch(void*, char* data, u32 size) {
    RscSender from;
    const char* sid = session_job_sid(data, size, &from);
    if (!sid) return;
    MTreeRoot* root = forest_ref_tree_by_sid(sid);
    if (!root) {
        FW_LOG(LOG_LEVEL_WARNING, "%s(%s):forest_ref_tree_by_sid: NOT found", __func__, sid);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(root->mutex);
        LeafIndexEntry* entry = root_find_leaf_by_sid(root, sid);
        if (!entry)
            FW_LOG(LOG_LEVEL_WARNING, "%s(%s):root_find_leaf_by_sid: NOT found", __func__, sid);
        else if (!sender_matches(entry, &from))
            FW_LOG(LOG_LEVEL_WARNING, "%s(%s): not the session's peer (%u), dropped", __func__, sid, from.peer);
        else
            active_branch(root, entry->leaf, 1);
    }
    __unref_tree(root);
}

int rsc_peer_session(const RscSender* from, const char* sid) {
    if (!from || !sid) return 0;
    MTreeRoot* root = forest_ref_tree_by_sid(sid);
    if (!root) return 0;
    int live = 0;
    {
        std::lock_guard<std::mutex> lock(root->mutex);
        LeafIndexEntry* entry = root_find_leaf_by_sid(root, sid);
        live = entry && sender_matches(entry, from) ? 1 : 0;
    }
    __unref_tree(root);
    return live;
}

void Tree_destroy_branch(void* reason, char* sid, u32 size) {
    const char* checked = checked_sid(sid, size);
    if (checked) destroy_session(static_cast<const char*>(reason), checked, nullptr);
}

void Tree_peer_destroy(void* reason, char* data, u32 size) {
    RscSender from;
    const char* sid = session_job_sid(data, size, &from);
    if (sid) destroy_session(static_cast<const char*>(reason), sid, &from);
}

// On the timed-task thread; the check itself runs as a job, so that only
// the command-queue thread ever takes nodes away from a tree it is building.
void Tree_timed_check(int due, void* node, unsigned count, char** args) {
    if (due >= 1 || count < 1 || !args[0]) return;  // the queue stops: no time-out happened
    cmdq_push("Tree_timed_check", timed_check_job, node, args[0], static_cast<u32>(strlen(args[0]) + 1));
}

}  // extern "C"
