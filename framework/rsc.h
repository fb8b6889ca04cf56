// Session control (service code 100): the chain request and its answers,
// session ids, dial and hang-up, the hand-over of pipe data to the command
// queue, event relaying and the list of LAN peers that read only the compact
// form. Every tree change is a job on the command-queue thread.
#pragma once

#include "Utils/VYTypes.h"
#include "Utils/cpacket.h"
#include "framework/device.h"
#include "framework/init.h"

extern "C" {

enum {
    RSC_SID_SIZE = 15,          // a session id and its NUL
    RSC_CHAIN_MAX = 63,         // elements of one chain
    RSC_USER_MAX = 95,
    RSC_REQ_MAX = 1024,         // an encoded "VY_RES_REQ"
    RSC_RESPONSE_MAX = 2048,    // an encoded "SessionCreate" / "SessionStart"
    RSC_INBAND_MAX = 2008,
    RSC_PENDING_DIALS = 64,
    RSC_PENDING_MS = 60000,
    RSC_REQUEST_CHECK_MS = 30000,
    RSC_PARTIAL_CHECK_MS = 60000,
    RSC_LOW_VERSION = 80,       // peers below it read only the compact form
};

// Where a session message came from. Local senders (hang-up, clean-ups,
// time-outs) pass every check.
enum { RSC_FROM_LOCAL = 0, RSC_FROM_LAN = 1, RSC_FROM_WAN = 2 };
typedef struct RscSender {
    u32 peer;
    u32 link;
} RscSender;

// A chain request or answer on its way to the command queue. Names and args
// are private heap copies once queued; the job frees them.
typedef struct TreeRequest {
    u32 uid;
    u32 as_code;
    char sid[SID_MAX + 1];
    char user[RSC_USER_MAX + 1];
    int exclusive;
    u32 length;
    MNodeInfo elements[RSC_CHAIN_MAX];
    u32 dialled_code;  // the answer to a chain this node dialled: the code it was dialled with, else 0
} TreeRequest;

// Admission of what peers ask. Null entries deny.
typedef struct rsc_access_policy {
    int (*read_access)(u32 peer, u32 code);           // a LAN peer's "VY_RES_REQ"
    int (*session_create)(u32 peer, const char* sid);  // an undialled "SessionCreate"
} rsc_access_policy;
void rsc_set_access_policy(const rsc_access_policy* policy);  // null: deny all
int is_read_access_allow(u32 peer, u32 code);

// The hook table that wires session control into the framework start.
const fw_session* rsc_session(void);

int rsc_init(void);
void rsc_uninit(void);

char* GenerateSID(char* buffer);
int ExecDial(u32 as_code, const char* sid, const char* chain);
int RSCHangup(int code, const char* sid);

int cb_wan(u32 length, char* text);
int cb_lan(u32 peer, u32 code, char* text, u32 length);
int ev_raise(u32 peer, u32 length, char* text);
int rsc_callback(DevClass* net, u32 peer, u32 code, const char* text, u32 length);
int RSCDoEvent(const char* ftN, int fd, const char* text, u32 length);

// Reads up to max - 1 elements; names and args point into message. With
// rename on and the LAN pipe class, a pipe element with an fd is renamed
// "net.<fd>", in the message too.
int parse_node_info(MNodeInfo* elements, int max, Dict* message, int rename, DevClass* pipe);
int exec_request(DevClass* pipe, TreeRequest* request);

void rsc_wan_data_incoming(u32 pipe, u16 type, char* data, u16 length);
void rsc_lan_data_incoming(u16 peer, u16 pipe, u16 type, char* data, u16 length);
int rsc_post_data(DevClass* cls, int xfd, const char* data, int length, int flags);
int rsc_post_event(DevClass* cls, int xfd, const char* text, int flags);
void rsc_wan_clean(void);

int neigh_index(u32 peer);
void neigh_update(u32 peer, int version, const char* ip);
void neigh_remove(u32 peer);

// Lifecycle jobs and their messages.
void Tree_new_request(void* name, char* request, u32 size);
void Tree_new_partial(void* name, char* request, u32 size);
// Data: a RscSender, then the sid and its NUL.
void Tree_active_branch(void* name, char* data, u32 size);
void Tree_peer_destroy(void* reason, char* data, u32 size);
// 1 when sid names a live session of that sender (a LAN peer: the session's
// own peer).
int rsc_peer_session(const RscSender* from, const char* sid);
// A timed task (args[0] the sid): queues the check as a job; a run forced
// early by a stopping queue checks nothing.
void Tree_timed_check(int due, void* node, unsigned count, char** args);
int session_job(char* out, u32 size, const RscSender* from, const char* sid);
// Reads such a job back: its sid (*from filled), or null when the data is no
// such job.
const char* session_job_sid(const char* data, u32 size, RscSender* from);

// "SessionCreate" for the elements from first on; 0 when it does not fit.
int pack_response(char* out, u32 size, const TreeRequest* request, u32 first);
// "SessionStart" from node up to its root, its NUL counted; the caller holds
// the root's mutex.
int usync_link_result(u32 uid, u32 as_code, const char* sid, MTreeNode* node);
int raise_link_fail(u32 uid, u32 as_code, const char* sid, const char* reason);

// 1 inside the driver calls of a session that ends by its peer's hang-up
// (for a LAN peer: once the peer's stream took in all it sent before the
// hang-up, or, when the peer's link goes while that is awaited, if what
// arrived holds no gap); 0 for every other end (own hang-up, time-out, lost
// link, a stream that did not settle in 10 s). Command-queue thread only.
int rsc_in_peer_hangup(void);

// For tests: the two check delays (0 restores), and the clock of the
// pending-dial table (null restores the monotonic clock).
void rsc_set_check_delays(int request_ms, int partial_ms);
void rsc_set_clock(u64 (*now_ms)(void));
void rsc_free_request(TreeRequest* request);

}  // extern "C"
