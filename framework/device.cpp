// Tree records, the forest, the leaf index, branches and the tree walk.
#include "framework/device.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <new>
#include <string>
#include <vector>

#include "framework/init.h"
#include "framework/rsevents.h"
#include "framework/sysrecord.h"

namespace {

// The roots form a singly linked list behind a sentinel, so forest_->next is the first real root,
// and unlinking the head uses the same prev->next step as any other root.
std::mutex forest_mutex_;
MTreeRoot forest_sentinel_storage;
MTreeRoot* const forest_ = &forest_sentinel_storage;

// A node's children array grows by 8 slots at a time: 0, 8, 16 and so on.
constexpr u32 kChildStep = 8;

char* dup_text(const char* text) { return text ? strdup(text) : nullptr; }

bool is_wan(const DevClass* cls) { return cls && cls == get_wan_cdef(); }
bool is_lan(const DevClass* cls) { return cls && cls == get_lan_cdef(); }

// A "SessionDelete" owed to a peer, sent once the locks are released.
struct Closing {
    u32 uid;
    u32 as_code;
    // Holds a copy of the sid, because the leaf index entry that held it is freed before the
    // message is sent.
    char sid[SID_MAX + 1];
    const char* reason;
};

// Runs from respond() once the locks are released; it sends the message and deletes the record it
// owns.
void send_closing(response_rec* rec) {
    Closing* c = static_cast<Closing*>(rec->ptr);
    usync_closing(c->uid, c->as_code, c->sid, c->reason);
    delete c;
}

}  // namespace

extern "C" {

// ---- nodes ----

void node_init(MTreeNode* node, const MNodeInfo* info) {
    // A null info name becomes "", so a null node name means only that allocation failed; callers
    // test name for that case.
    memset(node, 0, sizeof *node);
    node->device = info->cls;
    node->name = dup_text(info->name ? info->name : "");
    node->args = dup_text(info->args);
    node->xfd = info->fd;
}

// A WAN node uses its given xfd and fails when that is negative. A LAN node with xfd 0 draws a new
// pipe id, otherwise it keeps the number given. Any other class is opened through Open, where 0
// and -1 both mean failure. Returns the xfd, or -1.
int node_open_device(MTreeNode* node, int* threading) {
    if (!node->device) {
        FW_LOG(LOG_LEVEL_ERROR, "%s: %s: drv not exist.", __func__, node->name ? node->name : "");
        return -1;
    }
    if (is_wan(node->device)) return node->xfd >= 0 ? node->xfd : -1;
    if (is_lan(node->device)) {
        // lan_pipe_alloc returns 0 when the pool is exhausted, and the check below then fails the
        // open.
        if (node->xfd == 0) node->xfd = static_cast<int>(lan_pipe_alloc());
        return node->xfd > 0 ? node->xfd : -1;
    }
    int wanted = 0;
    int xfd = node->device->Open ? node->device->Open(node->name, node->args, &wanted) : -1;
    if (threading) *threading = wanted;
    if (xfd == 0 || xfd == -1) {
        node->xfd = -1;
        return -1;
    }
    node->xfd = xfd;
    return xfd;
}

// A WAN node's number belongs to the link and is never closed. Other classes are closed once, and
// xfd is then set to -1, so a second call does nothing.
void node_close_device(MTreeNode* node) {
    if (!node || !node->device) return;
    if (is_lan(node->device)) {
        // Only the hand-off from a local device owns the number it holds.
        if (node->parent && !is_lan(node->parent->device) && node->xfd > 0) lan_pipe_free(static_cast<u32>(node->xfd));
        return;
    }
    if (is_wan(node->device)) return;
    if (node->xfd != -1) {
        if (node->device->Close) node->device->Close(node->xfd);
        node->xfd = -1;
    }
}

// Frees what the node owns, including the children array, but not the child nodes themselves.
void node_uninit(MTreeNode* node) {
    free(node->name);
    free(node->args);
    free(node->pending);
    free(node->children);
    memset(node, 0, sizeof *node);
}

// If realloc fails the child is not added and -1 is returned; the old array stays valid.
int node_add_child(MTreeNode* parent, MTreeNode* child) {
    if (parent->nchildren == parent->capacity) {
        u32 capacity = parent->capacity + kChildStep;
        void* grown = realloc(parent->children, capacity * sizeof(MTreeNode*));
        if (!grown) return -1;
        parent->children = static_cast<MTreeNode**>(grown);
        parent->capacity = capacity;
    }
    parent->children[parent->nchildren++] = child;
    return 0;
}

MTreeNode* node_remove_child(MTreeNode* parent, MTreeNode* child) {
    for (u32 i = 0; i < parent->nchildren; ++i) {
        if (parent->children[i] != child) continue;
        // Swap-remove: the last child takes slot i, so the order of children is not kept.
        parent->children[i] = parent->children[--parent->nchildren];
        return child;
    }
    return nullptr;
}

// Makes and opens a node that names its parent (the LAN pipe rules look at
// the parent's class); attach also enters it among the parent's children.
static MTreeNode* make_node(MTreeNode* parent, const MNodeInfo* info, bool attach) {
    MTreeNode* node = static_cast<MTreeNode*>(malloc(sizeof(MTreeNode)));
    if (!node) return nullptr;
    node_init(node, info);
    node->parent = parent;
    // Any failure (name allocation, open or attach) closes and frees the node. The close is
    // harmless after a failed open, since xfd is then -1, and for a LAN node it returns a drawn
    // pipe id.
    if (!node->name || node_open_device(node, nullptr) == -1 || (attach && parent && node_add_child(parent, node) != 0)) {
        node_close_device(node);
        node_uninit(node);
        free(node);
        return nullptr;
    }
    return node;
}

MTreeNode* create_node(MTreeNode* parent, const MNodeInfo* info) { return make_node(parent, info, true); }

// Does not touch the parent's children list; callers remove the node from it first.
void _destroy_node(MTreeNode* node) {
    node_close_device(node);
    node_uninit(node);
    free(node);
}

// Matches on the class pointer and the name; a null info name never matches.
MTreeNode* find_child(MTreeNode* node, const MNodeInfo* info) {
    for (u32 i = 0; i < node->nchildren; ++i) {
        MTreeNode* child = node->children[i];
        if (child->device == info->cls && info->name && strcmp(child->name, info->name) == 0) return child;
    }
    return nullptr;
}

// Returns the top of the chain, which for a tree node is the root's embedded node.
MTreeNode* get_parent(MTreeNode* node, void*) {
    while (node && node->parent) node = node->parent;
    return node;
}

// Counts the node itself: the root node has depth 1 and its child depth 2.
int getdepth(MTreeNode* node, void*) {
    int depth = 0;
    for (; node; node = node->parent) ++depth;
    return depth;
}

// ---- roots and the forest ----

MTreeRoot* _create_root(u32 key, const MNodeInfo* info) {
    // Allocated with new, because the root holds a mutex, a thread and atomics that need
    // construction.
    MTreeRoot* root = new (std::nothrow) MTreeRoot();
    if (!root) return nullptr;
    node_init(&root->node, info);
    root->key = key;
    root->use_count = 0;
    root->use_thread = USE_THREAD_NONE;
    int threading = 0;
    if (!root->node.name || node_open_device(&root->node, &threading) == -1) {
        node_uninit(&root->node);
        delete root;
        return nullptr;
    }
    // The class's wish for a reader thread is only recorded here. active_branch starts the thread
    // when the branch reaches the root.
    if (threading) root->use_thread = USE_THREAD_WANTED;
    return root;
}

void _destroy_root(MTreeRoot* root) {
    // Refuses to destroy a root whose leaf index is not empty; it logs and leaves the root in
    // place. Otherwise it joins any reader before freeing.
    if (root->leaves_size != 0) {
        FW_LOG(LOG_LEVEL_ERROR, "%s: %s still has %d leaves", __func__, root->node.name, root->leaves_size);
        return;
    }
    if (root->thread.joinable()) root->thread.join();
    free(root->leaves);
    node_uninit(&root->node);
    delete root;
}

// New roots go to the head of the list.
void forest_add_tree(MTreeRoot* root) {
    std::lock_guard<std::mutex> lock(forest_mutex_);
    root->next = forest_->next;
    forest_->next = root;
}

// Each top-level branch on a root's node holds one reference, and each lookup adds one that its
// caller drops with __unref_tree.
void __ref_tree(MTreeRoot* root) { root->use_count.fetch_add(1); }
void __unref_tree(MTreeRoot* root) {
    if (root) root->use_count.fetch_sub(1);
}

int forest_count(void) {
    std::lock_guard<std::mutex> lock(forest_mutex_);
    int n = 0;
    for (MTreeRoot* r = forest_->next; r; r = r->next) ++n;
    return n;
}

// Joins an ended reader after its sessions were cleaned up.
static void collect_ended_reader(MTreeRoot* root, const char* reason, response_list* replies) {
    {
        std::lock_guard<std::mutex> lock(root->mutex);
        _cleanup_all_leaves(root, reason, replies);
    }
    if (root->thread.joinable()) root->thread.join();
    root->use_thread = USE_THREAD_NONE;
}

// Makes one pass under the forest lock. Roots in use whose thread state is at or above
// USE_THREAD_STOP are skipped, unless they match key, class and xfd, in which case the first match
// gets a reference. Roots whose thread state is below USE_THREAD_STOP have their sessions ended
// and their reader joined. Roots with no users are unlinked and destroyed. Returns the match or
// null.
MTreeRoot* forest_ref_tree(DevClass* cls, u32 key, int xfd) {
    response_list replies{};
    MTreeRoot* found = nullptr;
    {
        std::lock_guard<std::mutex> lock(forest_mutex_);
        MTreeRoot* prev = forest_;
        while (MTreeRoot* root = prev->next) {
            if (!found && root->use_count.load() != 0 && root->use_thread.load() >= USE_THREAD_STOP) {
                if (root->key == key && root->node.device == cls && root->node.xfd == xfd) {
                    __ref_tree(root);
                    found = root;
                }
                prev = root;
                continue;
            }
            if (root->use_thread.load() < USE_THREAD_STOP) {
                collect_ended_reader(root, "Thread_Terminated", &replies);
                if (!found && root->use_count.load() != 0) continue;  // examined again, now without a reader
            }
            if (root->use_count.load() == 0) {
                prev->next = root->next;
                _destroy_root(root);
                continue;
            }
            prev = root;
        }
    }
    // The owed SessionDelete messages are sent only after the forest lock is released.
    respond(&replies);
    free(replies.items);
    return found;
}

// Skips exclusive roots and matches class, key and name; for the WAN and LAN classes the pipe
// number must also match. The first match gets a reference.
MTreeRoot* forest_ref_tree_sharable(DevClass* cls, u32 key, const char* name, int xfd) {
    std::lock_guard<std::mutex> lock(forest_mutex_);
    for (MTreeRoot* root = forest_->next; root; root = root->next) {
        if (root->exclusive || root->node.device != cls || root->key != key || strcmp(root->node.name, name) != 0)
            continue;
        // Two pipes may carry one name: a pipe root is its pipe.
        if (is_network_dev(cls) && root->node.xfd != xfd) continue;
        __ref_tree(root);
        return root;
    }
    return nullptr;
}

// Takes each root's lock while holding the forest lock, the same order the other walks use.
MTreeRoot* forest_ref_tree_by_sid(const char* sid) {
    if (!sid) return nullptr;
    std::lock_guard<std::mutex> lock(forest_mutex_);
    for (MTreeRoot* root = forest_->next; root; root = root->next) {
        std::lock_guard<std::mutex> root_lock(root->mutex);
        if (root_find_leaf_by_sid(root, sid)) {
            __ref_tree(root);
            return root;
        }
    }
    return nullptr;
}

// Repeats passes until the forest is empty, sleeping 100 ms between them. Each pass asks readers
// to stop, closes the root's device, ends all sessions with "Sys_Exit", joins ended readers and
// destroys roots that nobody references. A root still referenced elsewhere keeps the loop waiting.
void forest_make_clean(void) {
    for (;;) {
        response_list replies{};
        bool empty;
        {
            std::lock_guard<std::mutex> lock(forest_mutex_);
            MTreeRoot* prev = forest_;
            while (MTreeRoot* root = prev->next) {
                int state = root->use_thread.load();
                // compare_exchange_weak reloads state on failure, so the loop ends once the swap
                // succeeds or the state drops below USE_THREAD_WANTED.
                while (state >= USE_THREAD_WANTED && !root->use_thread.compare_exchange_weak(state, USE_THREAD_STOP)) {
                }
                {
                    std::lock_guard<std::mutex> root_lock(root->mutex);
                    node_close_device(&root->node);
                    _cleanup_all_leaves(root, "Sys_Exit", &replies);
                }
                if (root->use_thread.load() < USE_THREAD_STOP) {
                    if (root->thread.joinable()) root->thread.join();
                    root->use_thread = USE_THREAD_NONE;
                }
                if (root->use_count.load() == 0) {
                    prev->next = root->next;
                    _destroy_root(root);
                    continue;
                }
                prev = root;
            }
            empty = forest_->next == nullptr;
        }
        respond(&replies);
        free(replies.items);
        if (empty) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// ---- leaf index ----

int forest_index_leaf(u32 uid, u32 as_code, const char* sid, MTreeNode* leaf) {
    // Appends an entry to the index of the root at the top of the leaf's chain, growing the array
    // by one entry. The sid is copied. On any failure the index is unchanged and -1 is returned.
    if (!sid || !*sid || !leaf) return -1;
    MTreeRoot* root = reinterpret_cast<MTreeRoot*>(get_parent(leaf, nullptr));
    char* copy = strdup(sid);
    if (!copy) return -1;
    void* grown = realloc(root->leaves, (root->leaves_size + 1) * sizeof(LeafIndexEntry));
    if (!grown) {
        free(copy);
        return -1;
    }
    root->leaves = static_cast<LeafIndexEntry*>(grown);
    root->leaves[root->leaves_size++] = LeafIndexEntry{copy, leaf, uid, as_code};
    return 0;
}

LeafIndexEntry* root_find_leaf_by_sid(MTreeRoot* root, const char* sid) {
    for (int i = 0; i < root->leaves_size; ++i)
        if (strcmp(root->leaves[i].sid, sid) == 0) return &root->leaves[i];
    return nullptr;
}

// Removes the first entry that matches sid by moving the last entry into its place and frees the
// sid copy. Returns the leaf, or null when sid is not indexed.
MTreeNode* root_pop_leaf_index(u32* uid, u32* as_code, const char* sid, MTreeRoot* root) {
    LeafIndexEntry* entry = root_find_leaf_by_sid(root, sid);
    if (!entry) return nullptr;
    MTreeNode* leaf = entry->leaf;
    if (uid) *uid = entry->uid;
    if (as_code) *as_code = entry->as_code;
    free(entry->sid);
    *entry = root->leaves[--root->leaves_size];
    return leaf;
}

// Used after a pop: a non-null result means another sid still uses the leaf, so the branch must
// stay.
const char* is_leaf_shared(MTreeNode* leaf, const LeafIndexEntry* entries, int count) {
    for (int i = 0; i < count; ++i)
        if (entries[i].leaf == leaf) return entries[i].sid;
    return nullptr;
}

// ---- branches ----

MTreeNode* tree_create_branch(MTreeRoot*, MTreeNode* parent, const MNodeInfo* infos, int n) {
    // Chains the n nodes each under the previous one and returns the deepest; n of 0 returns
    // parent. On failure the nodes made so far are destroyed back up to parent.
    MTreeNode* last = parent;
    for (int i = 0; i < n; ++i) {
        MTreeNode* node = create_node(last, &infos[i]);
        if (!node) {
            FW_LOG(LOG_LEVEL_ERROR, "create_node(%s,%s) error", last ? last->name : "", infos[i].name);
            if (last != parent) destroy_branch(last, parent);
            return nullptr;
        }
        last = node;
    }
    return last;
}

// Builds the chain under a detached top node and attaches it to at only when the whole chain
// exists.
MTreeNode* do_tree_create_new(MTreeRoot* root, MTreeNode* at, const MNodeInfo* infos, int n) {
    if (n < 1) {
        FW_LOG(LOG_LEVEL_ERROR, "%s len=%d.", __func__, n);
        return nullptr;
    }
    // Built detached so a half-made chain is never seen by a walk.
    MTreeNode* top = make_node(at, &infos[0], false);
    if (!top) {
        FW_LOG(LOG_LEVEL_ERROR, "create_node(%s,%s) error", at ? at->name : "", infos[0].name);
        FW_LOG(LOG_LEVEL_ERROR, "%s len=%d.", __func__, n);
        return nullptr;
    }
    MTreeNode* leaf = n > 1 ? tree_create_branch(root, top, infos + 1, n - 1) : top;
    if (!leaf || node_add_child(at, top) != 0) {
        if (leaf && leaf != top) destroy_branch(leaf, top);
        _destroy_node(top);  // not yet among at's children
        FW_LOG(LOG_LEVEL_ERROR, "%s len=%d.", __func__, n);
        return nullptr;
    }
    // A branch attached directly to the root's node holds a root reference, which prune_branch
    // drops when destroy_branch reaches the root.
    if (at == &root->node) __ref_tree(root);
    return leaf;
}

// Frees childless nodes upward from leaf, stopping at stop, at a node that still has other
// children, or at a node missing from its parent. Returns where it stopped; e.g. for root→A→B→leaf
// where A has another child, it frees leaf and B and returns A.
MTreeNode* destroy_branch(MTreeNode* leaf, MTreeNode* stop) {
    MTreeNode* node = leaf;
    while (node && node != stop && node->nchildren == 0) {
        MTreeNode* parent = node->parent;
        if (parent && !node_remove_child(parent, node)) {
            FW_LOG(LOG_LEVEL_ERROR, "%s: %s missing from %s", __func__, node->name, parent->name);
            return node;
        }
        _destroy_node(node);
        node = parent;
    }
    return node;
}

// Returns null when sid is unknown or its leaf is still used by another sid; otherwise returns the
// node where pruning stopped.
MTreeNode* _cleanup_sid(MTreeRoot* root, const char* sid, u32* uid, u32* as_code) {
    MTreeNode* leaf = root_pop_leaf_index(uid, as_code, sid, root);
    if (!leaf) return nullptr;
    if (is_leaf_shared(leaf, root->leaves, root->leaves_size)) return nullptr;
    return prune_branch(root, leaf);
}

// When pruning reaches the root's node, the branch's reference is dropped. If no leaves remain,
// the reader is asked to stop, the root's device is closed and the index is freed. The root itself
// is freed later, by forest_ref_tree or forest_make_clean, once nobody references it.
MTreeNode* prune_branch(MTreeRoot* root, MTreeNode* leaf) {
    MTreeNode* stopped = destroy_branch(leaf, &root->node);
    if (stopped == &root->node) {
        __unref_tree(root);
        if (root->leaves_size == 0) {
            int state = root->use_thread.load();
            while (state >= USE_THREAD_RUNNING && !root->use_thread.compare_exchange_weak(state, USE_THREAD_STOP)) {
            }
            node_close_device(&root->node);
            free(root->leaves);
            root->leaves = nullptr;
            root->exclusive = 1;  // a dying root is never shared again
        }
    }
    return stopped;
}

// Always takes entry 0, and each _cleanup_sid pops one entry, so the loop ends. A SessionDelete is
// owed only when the leaf was not shared. The sid is copied because the pop frees it.
void _cleanup_all_leaves(MTreeRoot* root, const char* reason, response_list* replies) {
    while (root->leaves_size > 0) {
        Closing closing{};
        std::string sid = root->leaves[0].sid;
        snprintf(closing.sid, sizeof closing.sid, "%s", sid.c_str());
        closing.reason = reason;
        if (!_cleanup_sid(root, sid.c_str(), &closing.uid, &closing.as_code)) continue;
        Closing* owed = new (std::nothrow) Closing(closing);
        response_rec rec{owed, 0, 0};
        // If the append fails the record is deleted; if allocation failed, nothing is owed.
        if (owed && append_response(replies, send_closing, &rec) < 0) delete owed;
    }
}

// Follows matching children from node along infos and stops at the first that is missing. A
// matching WAN or LAN child is returned itself, and a matching last element is never reused. E.g.
// existing R→A→B with request A,B,C returns B, and request A,B returns A so that B is built fresh.
MTreeNode* maxdepth_reuse_except_edge(MTreeNode* node, const MNodeInfo* infos, int n) {
    while (n > 0) {
        MTreeNode* child = find_child(node, &infos[0]);
        if (!child) return node;
        if (is_network_dev(child->device)) return child;
        if (n == 1) return node;  // a leaf is never reused
        node = child;
        ++infos;
        --n;
    }
    return node;
}

int is_immediately_actable(MTreeRoot* root, MTreeNode* leaf) {
    // False only when the root is not a pipe but the leaf is; such a branch is not activated here.
    return !(!is_network_dev(root->node.device) && is_network_dev(leaf->device));
}

// Marks node and its ancestors active, stopping after the first node whose parent is already
// active, and returns the topmost node it marked. When that node is the root's and a reader thread
// is wanted, the thread is confirmed. The root's class then gets a MainCmd 24 control. hint is
// only logged.
MTreeNode* active_branch(MTreeRoot* root, MTreeNode* node, int hint) {
    MTreeNode* last = node;
    for (MTreeNode* n = node; n; n = n->parent) {
        n->active = 1;
        last = n;
        if (!n->parent || n->parent->active) break;
    }
    FW_LOG(LOG_LEVEL_DEBUG, "%s: %s (hint %d)", __func__, node->name, hint);
    if (last == &root->node && root->use_thread.load() == USE_THREAD_WANTED && !tree_confirm_threading(root))
        FW_LOG(LOG_LEVEL_ERROR, "%s: threading fail.", root->node.name);
    evt_doctrl(&root->node, nullptr, "MainCmd=%d;", 24);
    return last;
}

// Returns 1 only when every node up to the top is active.
int is_branch_actived(MTreeNode* node) {
    for (; node; node = node->parent)
        if (!node->active) return 0;
    return 1;
}

// Reuses a sharable root first and builds only the part missing under the longest reused prefix.
// depth equal to n means a WAN or LAN edge already ends the chain, and that node is returned. With
// no root to share, a new root gets the whole chain; n of 1 then yields null, since a root alone
// is no leaf.
MTreeNode* tree_new_branch(u32 key, const char* sid, int exclusive, const MNodeInfo* elements, int n) {
    if (!sid || !*sid || n < 1) return nullptr;
    MTreeRoot* root = exclusive ? nullptr
                                : forest_ref_tree_sharable(elements[0].cls, key, elements[0].name ? elements[0].name : "",
                                                           elements[0].fd);
    if (root) {
        MTreeNode* leaf = nullptr;
        {
            std::lock_guard<std::mutex> lock(root->mutex);
            MTreeNode* at = maxdepth_reuse_except_edge(&root->node, elements + 1, n - 1);
            int depth = getdepth(at, nullptr);
            if (depth < n) {
                leaf = do_tree_create_new(root, at, elements + depth, n - depth);
                if (leaf && is_immediately_actable(root, leaf)) active_branch(root, leaf, 0);
            } else if (depth == n) {
                leaf = at;
            }
        }
        __unref_tree(root);
        return leaf;
    }
    root = _create_root(key, &elements[0]);
    if (!root) return nullptr;
    root->exclusive = exclusive ? 1 : 0;
    MTreeNode* leaf = n > 1 ? do_tree_create_new(root, &root->node, elements + 1, n - 1) : nullptr;
    if (!leaf) {
        // Closed here because _destroy_root does not close the device.
        node_close_device(&root->node);
        _destroy_root(root);
        return nullptr;
    }
    if (is_immediately_actable(root, leaf)) active_branch(root, leaf, 0);
    forest_add_tree(root);
    return leaf;
}

// ---- walk and conversion ----

int tree_travels(response_list* replies, MTreeNode* node, tree_step step, const char* data, int length, u64 flags) {
    // step converts the data for node; when it yields output, each active child is walked with
    // that output. owned is freed only after all children are done. Returns the number of active
    // descendants reached.
    int out_length = 0;
    char* owned = nullptr;
    const char* out = step(replies, node, &out_length, data, length, flags, &owned);
    int visited = 0;
    if (out) {
        for (u32 i = 0; i < node->nchildren; ++i) {
            MTreeNode* child = node->children[i];
            if (!child->active) continue;
            visited += 1 + tree_travels(replies, child, step, out, out_length, flags);
        }
    }
    free(owned);
    return visited;
}

// The first convert call, with a null out, asks for the size; the second converts. A consumed
// value lower than length keeps the tail in pending; e.g. length 10 with consumed 7 keeps 3 bytes.
static const char* realconv(MTreeNode* node, int* out_length, const char* data, int length, u64 flags,
                            char** owned) {
    u64 class_flags = flags;
    int consumed = length;
    int size = 0;
    if (node->device->convert(node->xfd, data, &consumed, nullptr, &size, &class_flags) < 0 || size <= 0)
        return nullptr;
    char* out = static_cast<char*>(malloc(static_cast<size_t>(size)));
    if (!out) return nullptr;
    // Reset because the first call may have lowered consumed.
    consumed = length;
    if (node->device->convert(node->xfd, data, &consumed, out, &size, &class_flags) < 0) {
        free(out);
        return nullptr;
    }
    if (consumed >= 0 && consumed < length) {
        int tail = length - consumed;
        char* kept = static_cast<char*>(malloc(static_cast<size_t>(tail)));
        if (kept) {
            memcpy(kept, data + consumed, static_cast<size_t>(tail));
            free(node->pending);
            node->pending = kept;
            node->pending_size = tail;
        }
    }
    *owned = out;
    *out_length = size;
    return out;
}

// Prepends the tail kept from the previous call; e.g. a pending 3 bytes plus 10 new bytes are
// converted as 13. Pending is cleared first, because realconv may store a new tail. If malloc
// fails the old tail stays.
const char* convert(MTreeNode* node, int* out_length, const char* data, int length, u64 flags, char** owned) {
    if (node->pending_size <= 0) return realconv(node, out_length, data, length, flags, owned);
    size_t total = static_cast<size_t>(node->pending_size) + static_cast<size_t>(length);
    char* joined = static_cast<char*>(malloc(total));
    if (!joined) return nullptr;
    memcpy(joined, node->pending, static_cast<size_t>(node->pending_size));
    memcpy(joined + node->pending_size, data, static_cast<size_t>(length));
    free(node->pending);
    node->pending = nullptr;
    node->pending_size = 0;
    const char* out = realconv(node, out_length, joined, static_cast<int>(total), flags, owned);
    free(joined);
    return out;
}

// ---- bulk clean-ups ----

void Tree_cleanup_drv(void* cls_arg, char*, u32) {
    DevClass* cls = static_cast<DevClass*>(cls_arg);
    if (!cls) return;
    response_list replies{};
    {
        std::lock_guard<std::mutex> lock(forest_mutex_);
        for (MTreeRoot* root = forest_->next; root; root = root->next) {
            std::lock_guard<std::mutex> root_lock(root->mutex);
            if (root->node.device == cls) {
                _cleanup_all_leaves(root, "Cleanup_Drv/Wan", &replies);
                continue;
            }
            for (int i = 0; i < root->leaves_size;) {
                MTreeNode* leaf = root->leaves[i].leaf;
                if (leaf->device != cls && !(leaf->parent && leaf->parent->device == cls)) {
                    ++i;
                    continue;
                }
                // The last entry moves into slot i and is examined next.
                std::string sid = root->leaves[i].sid;
                _cleanup_sid(root, sid.c_str(), nullptr, nullptr);
            }
        }
    }
    respond(&replies);
    free(replies.items);
}

// Collects, up to CLEANUP_BYUID_MAX, the sids of LAN leaves whose pipe number equals peer, taking
// each root's entries from last to first. It then destroys each branch outside the locks; the size
// passed counts the terminator. A peer of 0 does nothing.
void Tree_cleanup_byuid(void* reason, char*, u32 peer) {
    if (peer == 0) return;
    std::vector<std::string> sids;
    {
        std::lock_guard<std::mutex> lock(forest_mutex_);
        for (MTreeRoot* root = forest_->next; root && sids.size() < CLEANUP_BYUID_MAX; root = root->next) {
            std::lock_guard<std::mutex> root_lock(root->mutex);
            for (int i = root->leaves_size - 1; i >= 0 && sids.size() < CLEANUP_BYUID_MAX; --i) {
                const MTreeNode* leaf = root->leaves[i].leaf;
                if (is_lan(leaf->device) && leaf->xfd == static_cast<int>(peer)) sids.push_back(root->leaves[i].sid);
            }
        }
    }
    for (std::string& sid : sids) Tree_destroy_branch(reason, &sid[0], static_cast<u32>(sid.size() + 1));
}

// ---- messages and events ----

int usync_closing(u32 uid, u32 as_code, const char* sid, const char* reason) {
    char text[128];
    // E.g. "sidN=abc;MainCmd=SessionDelete;coz=Sys_Exit;". Text that would not fit in 127
    // characters returns -1 without sending.
    int n = snprintf(text, sizeof text, "%s=%s;%s=%s;coz=%s;", "sidN", sid ? sid : "", "MainCmd", "SessionDelete",
                     reason ? reason : "");
    if (n <= 0 || n >= static_cast<int>(sizeof text)) return -1;
    return sendasc(uid, as_code, text, static_cast<u32>(n), SYS_FLAGS_CONTROL);
}

// The text is cut at EVT_TEXT_MAX characters. It goes to the node's class DoEvent with the node's
// name and xfd, and when event is given it is also posted as an event_emit task.
int evt_doctrl(MTreeNode* node, const char* event, const char* format, ...) {
    char text[EVT_TEXT_MAX + 1];
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n < 0) return -1;
    if (node->device && node->device->DoEvent) node->device->DoEvent(node->name, node->xfd, text);
    if (event) tq_post_system_v(0, event_emit, nullptr, node->name, event, text, static_cast<const char*>(nullptr));
    return 0;
}

}  // extern "C"
