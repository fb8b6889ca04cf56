// Device trees: every session is a branch below a root (an opened device or
// a network pipe); the roots form the forest. One command-queue thread makes
// every tree change and the media fan-out; threaded roots get a reader.
// Lock order: forest_mutex_ before a root's mutex; reference counts and
// reader states are atomics.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "Utils/VYTypes.h"
#include "framework/cdef.h"
#include "framework/mque.h"

extern "C" {

enum {
    RD_SIZE = 63488,           // one reader's read buffer
    SID_MAX = 63,              // characters of a session id
    CLEANUP_BYUID_MAX = 128,   // sessions destroyed per peer clean-up
    EVT_TEXT_MAX = 1023,       // formatted event text
    USE_THREAD_NONE = 0,
    USE_THREAD_WANTED = 1,
    USE_THREAD_RUNNING = 2,
    USE_THREAD_STOP = -1,
    USE_THREAD_ENDED = -111,
    PACKET_MEDIA = 0x40000,
    PACKET_INBAND = 0x50000,
};

typedef struct MNodeInfo {
    DevClass* cls;
    char* name;
    char* args;
    int fd;
} MNodeInfo;

typedef struct MTreeNode {
    struct MTreeNode* parent;
    u32 nchildren;
    u32 capacity;
    struct MTreeNode** children;
    int active;
    DevClass* device;
    char* name;
    char* args;
    int xfd;
    int pending_size;
    char* pending;
} MTreeNode;

typedef struct LeafIndexEntry {
    char* sid;
    MTreeNode* leaf;
    u32 uid;
    u32 as_code;
} LeafIndexEntry;

// Begins with its root node, so a root is also an MTreeNode.
typedef struct MTreeRoot {
    MTreeNode node;
    u32 key;
    int exclusive;
    int leaves_size;
    LeafIndexEntry* leaves;
    std::atomic<int> use_count;
    std::atomic<int> use_thread;
    std::mutex mutex;
    std::thread thread;
    struct MTreeRoot* next;
} MTreeRoot;

// A "Tree_inflate" / "Tree_inband" job's data: this head, then the payload.
typedef struct PipeDataJob {
    u32 key;
    DevClass* cls;
    int xfd;
    u64 flags;
    u32 length;
} PipeDataJob;

// Node operations.
void node_init(MTreeNode* node, const MNodeInfo* info);
int node_open_device(MTreeNode* node, int* threading);
void node_close_device(MTreeNode* node);
void node_uninit(MTreeNode* node);
MTreeNode* create_node(MTreeNode* parent, const MNodeInfo* info);
void _destroy_node(MTreeNode* node);
int node_add_child(MTreeNode* parent, MTreeNode* child);
MTreeNode* node_remove_child(MTreeNode* parent, MTreeNode* child);
MTreeNode* find_child(MTreeNode* node, const MNodeInfo* info);
MTreeNode* get_parent(MTreeNode* node, void* unused);
int getdepth(MTreeNode* node, void* unused);

// Roots and the forest.
MTreeRoot* _create_root(u32 key, const MNodeInfo* info);
void _destroy_root(MTreeRoot* root);
void forest_add_tree(MTreeRoot* root);
void __ref_tree(MTreeRoot* root);
void __unref_tree(MTreeRoot* root);
MTreeRoot* forest_ref_tree(DevClass* cls, u32 key, int xfd);
MTreeRoot* forest_ref_tree_sharable(DevClass* cls, u32 key, const char* name, int xfd);
MTreeRoot* forest_ref_tree_by_sid(const char* sid);
void forest_make_clean(void);
int forest_count(void);  // roots in the forest

// Leaf index; the caller holds the root's mutex.
int forest_index_leaf(u32 uid, u32 as_code, const char* sid, MTreeNode* leaf);
LeafIndexEntry* root_find_leaf_by_sid(MTreeRoot* root, const char* sid);
MTreeNode* root_pop_leaf_index(u32* uid, u32* as_code, const char* sid, MTreeRoot* root);
const char* is_leaf_shared(MTreeNode* leaf, const LeafIndexEntry* entries, int count);

// Branches; the caller holds the root's mutex once the root is published.
MTreeNode* tree_create_branch(MTreeRoot* root, MTreeNode* parent, const MNodeInfo* infos, int n);
MTreeNode* do_tree_create_new(MTreeRoot* root, MTreeNode* at, const MNodeInfo* infos, int n);
MTreeNode* destroy_branch(MTreeNode* leaf, MTreeNode* stop);
MTreeNode* _cleanup_sid(MTreeRoot* root, const char* sid, u32* uid, u32* as_code);
// Destroys the unshared part of a branch that no session holds; a root left
// without sessions is closed and never shared again.
MTreeNode* prune_branch(MTreeRoot* root, MTreeNode* leaf);
// Sessions whose branch went get their "SessionDelete" queued on replies,
// sent by respond() once the locks are released.
void _cleanup_all_leaves(MTreeRoot* root, const char* reason, response_list* replies);
MTreeNode* maxdepth_reuse_except_edge(MTreeNode* node, const MNodeInfo* infos, int n);
int is_immediately_actable(MTreeRoot* root, MTreeNode* leaf);
MTreeNode* tree_new_branch(u32 key, const char* sid, int exclusive, const MNodeInfo* elements, int n);
MTreeNode* active_branch(MTreeRoot* root, MTreeNode* node, int hint);
int is_branch_actived(MTreeNode* node);

// Walk and conversion. A step gives the data for the node's active children
// (or null); *owned is set when that data is the step's own buffer.
typedef const char* (*tree_step)(response_list* replies, MTreeNode* node, int* out_length, const char* data,
                                 int length, u64 flags, char** owned);
int tree_travels(response_list* replies, MTreeNode* node, tree_step step, const char* data, int length, u64 flags);
const char* convert(MTreeNode* node, int* out_length, const char* data, int length, u64 flags, char** owned);
const char* transf(response_list* replies, MTreeNode* node, int* out_length, const char* data, int length,
                   u64 flags, char** owned);
const char* evt_inband(response_list* replies, MTreeNode* node, int* out_length, const char* data, int length,
                       u64 flags, char** owned);

// Session messages and events the trees raise.
int usync_closing(u32 uid, u32 as_code, const char* sid, const char* reason);
int evt_doctrl(MTreeNode* node, const char* event, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// The command queue. name is stored as given (a static text or a class).
typedef void (*cmdq_fn)(void* name, char* data, u32 size);
void device_initialize(void);
int device_start(void);
void device_stop(void);
void device_exit(void);
// Gives func, or null when refused (after the end marker, or a full queue).
// A null func is the end marker; pushing it waits for the consumer's end.
cmdq_fn cmdq_push(const char* tag, cmdq_fn func, void* name, const void* data, u32 size);
// 1 from the start until the end marker is queued: a push refused meanwhile
// found the queue full.
int cmdq_running(void);

typedef struct cmdq_stats {
    u32 media_jobs;   // queued "Tree_inflate" jobs
    u64 media_bytes;  // their data bytes
    u32 control_jobs;
    u64 refused;      // pushes refused for a full queue
} cmdq_stats;
cmdq_stats cmdq_get_stats(void);
// Limits; zeros restore the defaults. For tests.
void cmdq_set_limits(u32 media_jobs, u64 media_bytes, u32 control_jobs);

void exitq(void* name, char* data, u32 size);
void Tree_inflate(void* name, char* job, u32 size);
void Tree_inband(void* name, char* job, u32 size);
void Tree_cleanup_drv(void* cls, char* unused, u32 size);
void Tree_cleanup_byuid(void* reason, char* unused, u32 peer);
void Tree_destroy_branch(void* reason, char* sid, u32 size);
int tree_confirm_threading(MTreeRoot* root);

// A PipeDataJob with its payload in one buffer, for cmdq_push.
int pipe_data_job(char* out, u32 size, u32 key, DevClass* cls, int xfd, u64 flags, const char* payload,
                  u32 length);

}  // extern "C"
