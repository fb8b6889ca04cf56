/*
 * A timed task queue in which each queue owns one worker thread that keeps its tasks in a list
 * sorted by due time. The worker runs each batch of due tasks outside the lock, and when the queue
 * stops it runs every task still pending early. A post copies the string arguments into the task's
 * own allocation, so callers may free theirs at once. tq_send and tq_cancel_if block until their
 * work has run on the worker. The system queue sits behind a shared mutex so that posts and stop
 * never overlap, and the response list holds calls to be run later in order.
 */
#include "framework/mque.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Utils/VYLog.h"

namespace {

using Clock = std::chrono::steady_clock;

// One block: the record, then the argument pointers, then the strings.
struct Task {
    Task* next;
    Clock::time_point due;
    tq_func func;
    void* user;
    unsigned count;
    // args points just past the record in the same malloc block, so one free releases the record,
    // the pointers and the strings.
    char** args;
};

// Does nothing: it is posted with stop set only so the worker wakes and sees stopping.
void exit_f(int, void*, unsigned, char**) {}

// Clamped to plus or minus 1e9 ms so the result fits an int. Example: a task due at 900 that runs
// at 1000 gets -100.
int OffsetMs(Clock::time_point due, Clock::time_point base) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(due - base).count();
    if (ms > 1000000000) return 1000000000;
    if (ms < -1000000000) return -1000000000;
    return static_cast<int>(ms);
}

Task* MakeTask(tq_func func, void* user, unsigned count, const char* const* strings) {
    if (!func) return nullptr;
    // Example: the strings "ab" and "c" need sizeof(Task), two pointers, and 3 + 2 bytes.
    size_t bytes = sizeof(Task) + sizeof(char*) * count;
    for (unsigned i = 0; i < count; ++i) bytes += strlen(strings[i]) + 1;
    Task* task = static_cast<Task*>(malloc(bytes));
    if (!task) return nullptr;
    task->next = nullptr;
    task->func = func;
    task->user = user;
    task->count = count;
    task->args = reinterpret_cast<char**>(task + 1);
    char* text = reinterpret_cast<char*>(task->args + count);
    for (unsigned i = 0; i < count; ++i) {
        size_t n = strlen(strings[i]) + 1;
        memcpy(text, strings[i], n);
        task->args[i] = text;
        text += n;
    }
    return task;
}

// Runs a detached list in order with offsets from base, freeing each task.
void RunList(Task* list, Clock::time_point base) {
    while (list) {
        Task* next = list->next;
        list->func(OffsetMs(list->due, base), list->user, list->count, list->args);
        free(list);
        list = next;
    }
}

void RunEarly(Task* list) {
    // The base is one second before the first task's due time, so every offset is 1000 or more and
    // marks the task as early. Tasks due at T and T+200 get 1000 and 1200.
    if (list) RunList(list, list->due - std::chrono::milliseconds(1000));
}

std::vector<const char*> CollectStrings(va_list ap) {
    std::vector<const char*> strings;
    // The strings are only collected here; MakeTask copies them.
    for (const char* s = va_arg(ap, const char*); s; s = va_arg(ap, const char*)) strings.push_back(s);
    return strings;
}

// Held shared by a post to the system queue, exclusively to change it: a
// queue taken out of service has no post still under way when it goes.
std::shared_mutex g_system_change;
tq_t* g_system = nullptr;  // under g_system_change

}  // namespace

struct tq {
    std::mutex mutex;
    std::condition_variable cond;
    Task* pending = nullptr;
    bool stopping = false;
    std::thread worker;

    // Takes the task; false (task freed) when the queue is stopping.
    bool Insert(Task* task, int delay, bool stop) {
        task->due = Clock::now() + std::chrono::milliseconds(delay);
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!stopping) {
                Task** at = &pending;
                while (*at && (*at)->due <= task->due) at = &(*at)->next;
                task->next = *at;
                *at = task;
                // stopping is set under the same lock after this insert, so the stop task is the
                // last one accepted; later posts are freed and get null.
                if (stop) stopping = true;
                cond.notify_all();
                return true;
            }
        }
        free(task);
        return false;
    }

    void Run() {
        std::unique_lock<std::mutex> lock(mutex);
        // Once stopping is set, the loop ends and every task still pending, including exit_f, runs
        // through RunEarly.
        while (!stopping) {
            if (!pending) {
                cond.wait(lock);
                continue;
            }
            Clock::time_point now = Clock::now();
            if (now < pending->due) {
                cond.wait_until(lock, pending->due);
                continue;
            }
            Task* batch = pending;
            Task* last = batch;
            while (last->next && last->next->due <= now) last = last->next;
            pending = last->next;
            last->next = nullptr;
            // Running unlocked lets tasks post to this queue and lets CancelTask lock it.
            lock.unlock();
            RunList(batch, now);
            lock.lock();
        }
        Task* rest = pending;
        pending = nullptr;
        lock.unlock();
        RunEarly(rest);
    }
};

namespace {

void* Post(tq_t* q, int delay, tq_func func, void* user, unsigned count, const char* const* strings,
           bool stop = false) {
    Task* task = MakeTask(func, user, count, strings);
    if (!task) return nullptr;
    // The handle is the task's address, and that memory is freed once the task has run.
    return q->Insert(task, delay, stop) ? task : nullptr;
}

// Lives on the waiting caller's stack; SendTask sets done only after the real function has
// returned.
struct SendWait {
    tq_func func;
    void* user;
    std::mutex mutex;
    std::condition_variable cond;
    bool done = false;
};

void SendTask(int due, void* user, unsigned count, char** args) {
    SendWait* wait = static_cast<SendWait*>(user);
    wait->func(due, wait->user, count, args);
    std::lock_guard<std::mutex> lock(wait->mutex);
    wait->done = true;
    wait->cond.notify_all();
}

void* SendAndWait(tq_t* q, int delay, tq_func func, void* user, const std::vector<const char*>& strings) {
    // Waiting on the worker thread would block the only thread that can run the task. A non-null
    // handle tells only that the task was posted and has run.
    if (!func || std::this_thread::get_id() == q->worker.get_id()) return nullptr;
    SendWait wait;
    wait.func = func;
    wait.user = user;
    void* handle = Post(q, delay, SendTask, &wait, static_cast<unsigned>(strings.size()), strings.data());
    if (!handle) return nullptr;
    std::unique_lock<std::mutex> lock(wait.mutex);
    wait.cond.wait(lock, [&] { return wait.done; });
    return handle;
}

// Kept on the caller's stack, which is why tq_cancel_if must wait.
struct CancelPass {
    tq_t* q;
    tq_pred pred;
    void* data;
};

// Runs on the worker, so no batch is running at the same time. Matching tasks are unlinked in list
// order, which is due order, and run early once the lock is released.
void CancelTask(int, void* user, unsigned, char**) {
    CancelPass* pass = static_cast<CancelPass*>(user);
    tq_t* q = pass->q;
    Task* selected = nullptr;
    Task** tail = &selected;
    {
        std::lock_guard<std::mutex> lock(q->mutex);
        for (Task** at = &q->pending; *at;) {
            Task* task = *at;
            if (pass->pred(pass->data, task->func, task->user, task->count, task->args)) {
                *at = task->next;
                task->next = nullptr;
                *tail = task;
                tail = &task->next;
            } else {
                at = &task->next;
            }
        }
    }
    RunEarly(selected);
}

}  // namespace

extern "C" {

tq_t* tq_create(void) {
    tq_t* q = new (std::nothrow) tq_t;
    if (!q) return nullptr;
    // The thread starts only after the queue is fully built.
    q->worker = std::thread([q] { q->Run(); });
    return q;
}

void tq_destroy(tq_t* q) {
    if (!q) return;
    // Insert sets stopping with this task, and join waits while the worker runs everything pending
    // early. Only then is the queue deleted.
    Post(q, 0, exit_f, nullptr, 0, nullptr, true);
    if (q->worker.joinable()) q->worker.join();
    delete q;
}

void* tq_post(tq_t* q, int delay, tq_func func, void* user, unsigned count, const char* const* strings) {
    if (!q) return nullptr;
    for (unsigned i = 0; i < count; ++i)
        if (!strings[i]) return nullptr;
    return Post(q, delay, func, user, count, strings);
}

void* tq_post_v(tq_t* q, int delay, tq_func func, void* user, ...) {
    if (!q) return nullptr;
    va_list ap;
    va_start(ap, user);
    std::vector<const char*> strings = CollectStrings(ap);
    va_end(ap);
    return Post(q, delay, func, user, static_cast<unsigned>(strings.size()), strings.data());
}

void* tq_send(tq_t* q, int delay, tq_func func, void* user, ...) {
    if (!q) return nullptr;
    va_list ap;
    va_start(ap, user);
    std::vector<const char*> strings = CollectStrings(ap);
    va_end(ap);
    return SendAndWait(q, delay, func, user, strings);
}

void tq_cancel_if(tq_t* q, tq_pred pred, void* data) {
    if (!q || !pred) return;
    CancelPass pass{q, pred, data};
    SendAndWait(q, 0, CancelTask, &pass, {});
}

int tq_system_start(void) {
    // The exclusive lock waits for every post under way to finish, and a second start returns -1.
    std::unique_lock<std::shared_mutex> lock(g_system_change);
    if (g_system) return -1;
    g_system = tq_create();
    return g_system ? 0 : -1;
}

void tq_system_stop(void) {
    tq_t* q = nullptr;
    {
        std::unique_lock<std::shared_mutex> lock(g_system_change);
        // Later posts see null. The queue is destroyed after the lock is released, so a post
        // arriving during stop gets null at once.
        std::swap(q, g_system);
    }
    tq_destroy(q);
}

void* tq_post_system(int delay, tq_func func, void* user, unsigned count, const char* const* strings) {
    // The shared lock is held through the whole post, so tq_system_stop cannot free the queue in
    // the middle of it.
    std::shared_lock<std::shared_mutex> lock(g_system_change);
    return tq_post(g_system, delay, func, user, count, strings);
}

void* tq_post_system_v(int delay, tq_func func, void* user, ...) {
    va_list ap;
    va_start(ap, user);
    std::vector<const char*> strings = CollectStrings(ap);
    va_end(ap);
    return tq_post_system(delay, func, user, static_cast<unsigned>(strings.size()), strings.data());
}

int append_response(response_list* list, response_fn func, const response_rec* rec) {
    if (!list || !func) return 0;
    if (list->count == list->capacity) {
        // Capacity grows by 8 each time the list is full: 0, 8, 16 and so on. On a realloc failure
        // the list is unchanged and -1 is returned.
        u32 grown = list->capacity + 8;
        void* items = realloc(list->items, sizeof(response_item) * grown);
        if (!items) return -1;
        list->items = static_cast<response_item*>(items);
        list->capacity = grown;
    }
    response_item& item = list->items[list->count];
    item.func = func;
    if (rec)
        item.rec = *rec;
    else
        item.rec = response_rec{nullptr, 0, 0};
    // The first item's index is 0, the same value a null function returns.
    return static_cast<int>(list->count++);
}

int respond(response_list* list) {
    if (!list) return 0;
    int calls = 0;
    // After the calls the items are freed and the list is reset to empty, so it can be reused.
    for (u32 i = 0; i < list->count; ++i, ++calls) list->items[i].func(&list->items[i].rec);
    free(list->items);
    list->items = nullptr;
    list->count = 0;
    list->capacity = 0;
    return calls;
}

}  // extern "C"
