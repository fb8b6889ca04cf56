// The command queue and its thread, the media and in-band walks with their
// deferred network writes, the bulk clean-ups and the root readers.
#include <stdlib.h>
#include <string.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "framework/device.h"
#include "framework/init.h"
#include "framework/sysrecord.h"

namespace {

// Media is refused first; control jobs have room of their own.
constexpr u32 kMediaJobs = 2048;
constexpr u64 kMediaBytes = 32ull << 20;
constexpr u32 kControlJobs = 8192;

// One queued call. data is the queue's own malloc copy of the pushed bytes, or null when nothing
// was copied; the consumer frees it right after func returns, so a job must not keep that pointer.
struct Job {
    const char* tag;
    cmdq_fn func;
    void* name;
    char* data;
    u32 size;
};

// The mutex guards every other field. The three counters hold only what is still queued: media_*
// for Tree_inflate jobs and control_jobs for the rest. The end marker counts in neither. refused
// is never reset, not even by device_start.
struct CommandQueue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool accepting = false;  // false before the start and after the end marker
    u32 media_jobs = 0;
    u64 media_bytes = 0;
    u32 control_jobs = 0;
    u64 refused = 0;
    u32 max_media_jobs = kMediaJobs;
    u64 max_media_bytes = kMediaBytes;
    u32 max_control_jobs = kControlJobs;
    std::thread thread;
};

CommandQueue commandq_;

// Only Tree_inflate counts as media; Tree_inband jobs draw on the control room.
bool is_media(cmdq_fn func) { return func == Tree_inflate; }

// Pops one job under the lock and adjusts the counters, then runs it with the lock released, so a
// job may push further jobs without deadlocking. The wait ignores accepting: only running the end
// marker leaves the loop, and it comes after every job queued before it.
void Thread_commandq_consume() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(commandq_.mutex);
            commandq_.wake.wait(lock, [] { return !commandq_.jobs.empty(); });
            job = commandq_.jobs.front();
            commandq_.jobs.pop_front();
            if (is_media(job.func)) {
                --commandq_.media_jobs;
                // This mirrors cmdq_push, which adds size only for a copied payload, so the byte
                // count returns to zero when the queue drains.
                commandq_.media_bytes -= job.data ? job.size : 0;
            } else if (job.func != exitq) {
                --commandq_.control_jobs;
            }
        }
        job.func(job.name, job.data, job.size);
        free(job.data);
        if (job.func == exitq) break;
    }
    forest_make_clean();
}

// Deferred writes: rec.ptr the buffer, rec.value the pipe, rec.wide the flags.
// WAN: [u32 length][payload]. LAN: [u32 n][n x u32 peer][u32 length][payload].
char* pack_write(const u32* peers, u32 npeers, bool lan, const char* data, u32 length) {
    // WAN has no head. For LAN with npeers=3 the head is 4+12=16 bytes, and the buffer is
    // 16+4+length bytes.
    size_t head = lan ? 4 + 4 * static_cast<size_t>(npeers) : 0;
    char* buffer = static_cast<char*>(malloc(head + 4 + length));
    if (!buffer) return nullptr;
    if (lan) {
        memcpy(buffer, &npeers, 4);
        memcpy(buffer + 4, peers, 4 * static_cast<size_t>(npeers));
    }
    memcpy(buffer + head, &length, 4);
    memcpy(buffer + head + 4, data, length);
    return buffer;
}

// The buffer passes to the reply list, which respond() later hands to fn. If appending fails it is
// freed here. A null buffer from a failed pack_write drops that write without a log.
void queue_write(response_list* replies, response_fn fn, char* buffer, int pipe, u64 flags) {
    if (!buffer) return;
    response_rec rec{buffer, pipe, flags};
    if (append_response(replies, fn, &rec) < 0) free(buffer);
}

// Runs from respond(), after the root's mutex is released. It reads the u32 length prefix, sends
// the bytes after it, and frees the buffer whatever the result.
void wanwrite(response_rec* rec) {
    const char* buffer = static_cast<const char*>(rec->ptr);
    u32 length;
    memcpy(&length, buffer, 4);
    DevClass* wan = get_wan_cdef();
    int result = wan->Write ? wan->Write(rec->value, buffer + 4, static_cast<int>(length), rec->wide) : -1;
    if (result < 0) FW_LOG(LOG_LEVEL_ERROR, "%s: pipe=%d, len=%u: %d", __func__, rec->value, length, result);
    free(rec->ptr);
}

// One send per peer; a peer whose send fails loses its sessions when
// drop_failed is set (media), otherwise the failure is only logged (events).
void lan_send_all(response_rec* rec, bool drop_failed) {
    const char* buffer = static_cast<const char*>(rec->ptr);
    u32 n, length;
    memcpy(&n, buffer, 4);
    // The length sits after the n peer entries. With n=2 it is at offset 12 and the payload starts
    // at 16.
    memcpy(&length, buffer + 4 + 4 * static_cast<size_t>(n), 4);
    const char* payload = buffer + 8 + 4 * static_cast<size_t>(n);
    for (u32 i = 0; i < n; ++i) {
        u32 peer;
        memcpy(&peer, buffer + 4 + 4 * static_cast<size_t>(i), 4);
        if (sendasc(peer, static_cast<u32>(rec->value), payload, length, static_cast<u32>(rec->wide)) >= 0) continue;
        FW_LOG(LOG_LEVEL_ERROR, "lanwr: peer=%u, pipe=%d failed", peer, rec->value);
        if (drop_failed)
            cmdq_push("Tree_cleanup_byuid", Tree_cleanup_byuid, const_cast<char*>("Lan_Write_error"), nullptr, peer);
    }
    free(rec->ptr);
}
void lanwrite(response_rec* rec) { lan_send_all(rec, true); }
void lanevt_write(response_rec* rec) { lan_send_all(rec, false); }

void leaf_write(MTreeNode* node, const char* data, int length, u64 flags) {
    if (!node->device || !node->device->Write) return;
    // A short or failed write is only logged; nothing is retried or buffered.
    int written = node->device->Write(node->xfd, data, length, flags);
    if (written < 0 || written < length)
        FW_LOG(LOG_LEVEL_WARNING, "%s: %s wrote %d of %d", __func__, node->name, written, length);
}

bool is_wan(const DevClass* cls) { return cls == get_wan_cdef(); }
bool is_lan(const DevClass* cls) { return cls == get_lan_cdef(); }

// Reads a PipeDataJob; null when the record does not hold its payload.
const char* read_job(const char* job, u32 size, PipeDataJob* head) {
    // Checking size first keeps the later subtraction from wrapping. Bytes past head->length are
    // ignored.
    if (!job || size < sizeof(PipeDataJob)) return nullptr;
    memcpy(head, job, sizeof *head);
    if (head->length > size - sizeof(PipeDataJob)) return nullptr;
    return job + sizeof(PipeDataJob);
}

// The caller has already taken a reference on root; this consumes it. The walk runs under the
// root's mutex, while the network writes it collected are sent only after the mutex is released.
void walk_root(MTreeRoot* root, tree_step step, const char* data, u32 length, u64 flags) {
    response_list replies{};
    {
        std::lock_guard<std::mutex> lock(root->mutex);
        tree_travels(&replies, &root->node, step, data, static_cast<int>(length), flags);
    }
    respond(&replies);
    free(replies.items);
    __unref_tree(root);
}

// The reader loop owns the reference taken in tree_confirm_threading and drops it on exit. It
// copies active and xfd under the mutex and reads without it. An inactive root is polled every 3
// ms and an empty read retried after 1 ms. The loop ends on a stop request, a failed read, a
// closed fd or a root with no children left.
void thread_read_root(MTreeRoot* root) {
    char* buffer = static_cast<char*>(malloc(RD_SIZE));
    while (buffer && root->use_thread.load() >= USE_THREAD_WANTED) {
        int active, xfd;
        {
            std::lock_guard<std::mutex> lock(root->mutex);
            active = root->node.active;
            xfd = root->node.xfd;
        }
        if (!active) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            continue;
        }
        if (xfd == -1) break;
        int read_flags = 0;
        DevClass* cls = root->node.device;
        int n = cls->Read ? cls->Read(xfd, buffer, RD_SIZE, &read_flags) : -1;
        // The device's read flags fill the low 32 bits; PACKET_MEDIA marks the data as media for
        // the walk.
        u64 flags = static_cast<u64>(static_cast<u32>(read_flags)) | PACKET_MEDIA;
        // Checked after the read too, so a stop requested while Read was blocked ends the loop
        // before the data is walked.
        if (root->use_thread.load() < 0) break;
        if (n < 0 || n > RD_SIZE) {
            FW_LOG(LOG_LEVEL_ERROR, "%s: %s: read %d", __func__, root->node.name, n);
            break;
        }
        if (n == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        response_list replies{};
        u32 nchildren;
        {
            std::lock_guard<std::mutex> lock(root->mutex);
            nchildren = root->node.nchildren;
            if (nchildren != 0 && root->node.active) tree_travels(&replies, &root->node, transf, buffer, n, flags);
        }
        if (nchildren == 0) break;
        u32 queued = replies.count;
        respond(&replies);
        free(replies.items);
        // Children exist but nothing was queued, for instance because the root is inactive or no
        // branch below it is active.
        if (queued == 0)
            FW_LOG(LOG_LEVEL_WARNING, "%s: no actived?: use-thread=%d, nchildren=%u, nread=%d", root->node.name,
                   root->use_thread.load(), nchildren, n);
    }
    // Set last, after the final use of the root's fields, so a waiter that sees ENDED knows the
    // reader has finished.
    root->use_thread = USE_THREAD_ENDED;
    free(buffer);
    __unref_tree(root);
}

// A program that ends without stopping the queue: its thread is ended before
// the statics it uses go, instead of a joinable thread aborting the exit.
void stop_at_exit() {
    // Normally this queues the end marker and joins the consumer. It is refused when a marker is
    // already queued; then any thread still held is joined below.
    device_stop();  // refused, and no wait, when the end marker is already queued
    std::thread left;
    {
        std::lock_guard<std::mutex> lock(commandq_.mutex);
        if (!commandq_.thread.joinable()) return;
        // Joining itself would throw; the thread is detached instead.
        if (commandq_.thread.get_id() == std::this_thread::get_id()) {
            commandq_.thread.detach();  // exit called by a job: this thread is ending anyway
            return;
        }
        left = std::move(commandq_.thread);
    }
    left.join();
}

}  // namespace

extern "C" {

// Does nothing: it only marks the end. The consumer stops after running it.
void exitq(void*, char*, u32) {}

void device_initialize(void) {
    forest_make_clean();  // a fresh start owns no roots
    // Setting DEVICE_PATH reloads the device classes from that path.
    if (getenv("DEVICE_PATH")) {
        cdef_uninit();
        cdef_init(getenv("DEVICE_PATH"));
    }
}

int device_start(void) {
    // Registered while main runs: it runs before the statics made earlier go.
    static std::once_flag at_exit;
    std::call_once(at_exit, [] { atexit(stop_at_exit); });
    std::lock_guard<std::mutex> lock(commandq_.mutex);
    // A start is refused while accepting, or while a consumer thread from an earlier run is still
    // held. Jobs left from an earlier run are discarded.
    if (commandq_.accepting || commandq_.thread.joinable()) return -1;
    commandq_.jobs.clear();
    commandq_.media_jobs = 0;
    commandq_.media_bytes = 0;
    commandq_.control_jobs = 0;
    commandq_.accepting = true;
    commandq_.thread = std::thread(Thread_commandq_consume);
    return 0;
}

void device_stop(void) { cmdq_push("exitq", nullptr, nullptr, nullptr, 0); }

void device_exit(void) { FW_LOG(LOG_LEVEL_INFO, "%s", __func__); }

// Refusals come from not accepting, a full class or a failed copy; only the full-class case adds
// to refused. With the defaults, 31 MiB of media queued refuses a 2 MiB media job, while control
// jobs still fit.
cmdq_fn cmdq_push(const char* tag, cmdq_fn func, void* name, const void* data, u32 size) {
    cmdq_fn run = func ? func : exitq;
    std::thread ended;
    {
        std::lock_guard<std::mutex> lock(commandq_.mutex);
        if (!commandq_.accepting) {
            FW_LOG(LOG_LEVEL_WARNING, "%s: commandq end.", tag ? tag : "");
            return nullptr;
        }
        // Null data or a zero size queues a job with null data that still receives size. The peer
        // clean-up relies on this to carry a peer number.
        bool copy = data && size != 0;
        if (run == exitq) {
            // The end marker ignores the limits, and from here on every push is refused.
            commandq_.accepting = false;
        } else if (is_media(run)) {
            if (commandq_.media_jobs >= commandq_.max_media_jobs ||
                commandq_.media_bytes + (copy ? size : 0) > commandq_.max_media_bytes) {
                // Only every 1024th refusal is logged: the 1st, the 1025th, and so on.
                if (commandq_.refused++ % 1024 == 0)
                    FW_LOG(LOG_LEVEL_WARNING, "%s: commandq full, %llu refused", tag ? tag : "",
                           static_cast<unsigned long long>(commandq_.refused));
                return nullptr;
            }
        } else if (commandq_.control_jobs >= commandq_.max_control_jobs) {
            ++commandq_.refused;
            FW_LOG(LOG_LEVEL_ERROR, "%s: commandq full", tag ? tag : "");
            return nullptr;
        }
        char* copied = nullptr;
        if (copy) {
            copied = static_cast<char*>(malloc(size));
            if (!copied) return nullptr;
            memcpy(copied, data, size);
        }
        commandq_.jobs.push_back(Job{tag, run, name, copied, size});
        if (is_media(run)) {
            ++commandq_.media_jobs;
            commandq_.media_bytes += copy ? size : 0;
        } else if (run != exitq) {
            ++commandq_.control_jobs;
        }
        commandq_.wake.notify_one();
        // The join happens after the lock is released, because the consumer needs the mutex to
        // drain the queue. A marker pushed by a job on the consumer thread moves nothing, and the
        // consumer simply ends after that job.
        if (run == exitq && commandq_.thread.get_id() != std::this_thread::get_id())
            ended = std::move(commandq_.thread);
    }
    if (ended.joinable()) ended.join();
    return run;
}

int cmdq_running(void) {
    std::lock_guard<std::mutex> lock(commandq_.mutex);
    return commandq_.accepting ? 1 : 0;
}

cmdq_stats cmdq_get_stats(void) {
    std::lock_guard<std::mutex> lock(commandq_.mutex);
    return cmdq_stats{commandq_.media_jobs, commandq_.media_bytes, commandq_.control_jobs, commandq_.refused};
}

void cmdq_set_limits(u32 media_jobs, u64 media_bytes, u32 control_jobs) {
    std::lock_guard<std::mutex> lock(commandq_.mutex);
    // A zero means the default, so a limit can never be set to zero.
    commandq_.max_media_jobs = media_jobs ? media_jobs : kMediaJobs;
    commandq_.max_media_bytes = media_bytes ? media_bytes : kMediaBytes;
    commandq_.max_control_jobs = control_jobs ? control_jobs : kControlJobs;
}

int pipe_data_job(char* out, u32 size, u32 key, DevClass* cls, int xfd, u64 flags, const char* payload,
                  u32 length) {
    // Returns the bytes written, head plus payload, or -1 when out cannot hold both.
    if (size < sizeof(PipeDataJob) || length > size - sizeof(PipeDataJob)) return -1;
    PipeDataJob head{key, cls, xfd, flags, length};
    memcpy(out, &head, sizeof head);
    if (length) memcpy(out + sizeof head, payload, length);
    return static_cast<int>(sizeof head + length);
}

// The root passes the data down unchanged. A LAN pipe node sends one write to all its children,
// whose xfd are peer numbers. A WAN pipe node sends one write if any child is active. Neither
// passes data further down. A leaf writes to its device. Any other node converts when its class
// can, else passes the data as it is.
const char* transf(response_list* replies, MTreeNode* node, int* out_length, const char* data, int length,
                   u64 flags, char** owned) {
    *out_length = length;
    if (!node->parent) return data;
    if (is_lan(node->device)) {
        if (node->nchildren == 0) return nullptr;
        std::vector<u32> peers(node->nchildren);
        for (u32 i = 0; i < node->nchildren; ++i) peers[i] = static_cast<u32>(node->children[i]->xfd);
        queue_write(replies, lanwrite, pack_write(peers.data(), node->nchildren, true, data, static_cast<u32>(length)),
                    node->xfd, flags);
        return nullptr;
    }
    if (is_wan(node->device)) {
        for (u32 i = 0; i < node->nchildren; ++i) {
            if (!node->children[i]->active) continue;
            queue_write(replies, wanwrite, pack_write(nullptr, 0, false, data, static_cast<u32>(length)), node->xfd,
                        flags);
            break;
        }
        return nullptr;
    }
    if (node->nchildren == 0) {
        leaf_write(node, data, length, flags);
        return nullptr;
    }
    if (node->device && node->device->convert) return convert(node, out_length, data, length, flags, owned);
    return data;
}

const char* evt_inband(response_list* replies, MTreeNode* node, int* out_length, const char* data, int length,
                       u64 flags, char**) {
    *out_length = length;
    // An event crossing the WAN is forwarded unless it is an alarm, and it stops there.
    if (node->parent && is_wan(node->device)) {
        if (!strstr(data, "event=alarm;"))
            queue_write(replies, wanwrite, pack_write(nullptr, 0, false, data, static_cast<u32>(length)), node->xfd,
                        flags);
        return nullptr;
    }
    if (node->parent && is_lan(node->device)) {
        // A LAN pipe node passes the event to its per-peer children. Each child then sends it to
        // its own peer alone, through its parent's pipe.
        if (!is_lan(node->parent->device)) return data;
        u32 peer = static_cast<u32>(node->xfd);
        queue_write(replies, lanevt_write, pack_write(&peer, 1, true, data, static_cast<u32>(length)),
                    node->parent->xfd, flags);
        return nullptr;
    }
    if (node->device && node->device->DoEvent) node->device->DoEvent(node->name, node->xfd, data);
    return data;
}

void Tree_inflate(void*, char* job, u32 size) {
    PipeDataJob head;
    const char* payload = read_job(job, size, &head);
    if (!payload) {
        FW_LOG(LOG_LEVEL_ERROR, "%s: bad job of %u bytes", __func__, size);
        return;
    }
    // An empty payload is dropped before the root lookup, so no reference is taken.
    if (head.length == 0) return;
    MTreeRoot* root = forest_ref_tree(head.cls, head.key, head.xfd);
    if (!root) return;
    walk_root(root, transf, payload, head.length, head.flags | PACKET_MEDIA);
}

void Tree_inband(void*, char* job, u32 size) {
    PipeDataJob head;
    const char* text = read_job(job, size, &head);
    // A NUL inside the payload keeps the strstr in evt_inband within the job's bytes.
    if (!text || head.length == 0 || !memchr(text, '\0', head.length)) {
        FW_LOG(LOG_LEVEL_WARNING, "%s: no text in a job of %u bytes", __func__, size);
        return;
    }
    MTreeRoot* root = forest_ref_tree(head.cls, head.key, head.xfd);
    if (!root) {
        FW_LOG(LOG_LEVEL_WARNING, "%s: no root for xfd=%d", __func__, head.xfd);
        return;
    }
    walk_root(root, evt_inband, text, head.length, head.flags | PACKET_INBAND);
}

int tree_confirm_threading(MTreeRoot* root) {
    // The reader's reference and the RUNNING state are set before the thread starts, so its first
    // loop check passes. If the thread cannot start, both are undone and 0 tells the caller there
    // is no reader.
    __ref_tree(root);
    root->use_thread = USE_THREAD_RUNNING;
    try {
        root->thread = std::thread(thread_read_root, root);
    } catch (...) {
        root->use_thread = USE_THREAD_WANTED;
        __unref_tree(root);
        return 0;
    }
    return 1;
}

}  // extern "C"
