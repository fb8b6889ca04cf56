/*
 * Tests the timed task queue, the response list and the string helpers. Queue tasks run on the
 * queue's worker thread and append to a mutex-guarded Log, which the test thread reads. Several
 * tests post a first task that spins until released. This holds the worker so every later post is
 * queued before it takes a batch. WaitFor polls for progress instead of asserting timings. Each
 * queue test creates its queue first and destroys it last.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/mque.h"
#include "framework/strutils.h"

namespace {

// What ran, in order: the task's name (first string) and its due offset.
struct Log {
    // Record runs on the worker thread while the test thread reads the log, so both sides lock
    // this mutex.
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<int> offsets;
    void Add(const char* name, int due) {
        std::lock_guard<std::mutex> lock(mutex);
        names.push_back(name);
        offsets.push_back(due);
    }
    // Returns a copy taken under the lock, so the caller can compare it while the worker may still
    // append.
    std::vector<std::string> Names() {
        std::lock_guard<std::mutex> lock(mutex);
        return names;
    }
};

// Logs the first string, or "(none)" when the task was posted with no strings.
void Record(int due, void* user, unsigned count, char** args) {
    static_cast<Log*>(user)->Add(count ? args[0] : "(none)", due);
}

// Waits for progress with a generous deadline; never a timing assertion.
template <class Pred>
bool WaitFor(Pred pred) {
    // Polls every 2 ms against a 30 s deadline and returns false rather than hanging.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

TEST(TimedQueue, RunsByDueTimeThenPostingOrder) {
    tq_t* q = tq_create();
    Log log;
    // Held back by a task that blocks the worker, so every post lands before
    // the first batch is taken: the order is decided by the due times alone.
    std::atomic<bool> release{false};
    struct Gate {
        std::atomic<bool>* release;
    } gate{&release};
    // Posted first with no delay, so the worker takes it and blocks until release is set.
    tq_post_v(q, 0, [](int, void* g, unsigned, char**) {
        while (!static_cast<Gate*>(g)->release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }, &gate, nullptr);
    // Delays 200, 0, 100 scaled by ten: posting would have to take a second
    // to change the order.
    tq_post_v(q, 2000, Record, &log, "d200", nullptr);
    tq_post_v(q, 0, Record, &log, "d0", nullptr);
    tq_post_v(q, 1000, Record, &log, "d100", nullptr);
    tq_post_v(q, 0, Record, &log, "same1", nullptr);
    const char* strings[] = {"same2"};
    // The same delay posted right after: never ahead of same1 (its due is not earlier).
    tq_post(q, 0, Record, &log, 1, strings);
    release = true;
    ASSERT_TRUE(WaitFor([&] { return log.Names().size() == 5; }));
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"d0", "same1", "same2", "d100", "d200"}));
    // Every task here ran at or after its due time, so each offset is zero or less; tasks run
    // early in the tests below get 1 or more.
    for (int offset : log.offsets) EXPECT_LE(offset, 0);
    tq_destroy(q);
}

// Carries the queue as well as the log, so a running task can post to its own queue.
struct Nested {
    tq_t* q;
    Log* log;
};

TEST(TimedQueue, PostFromATaskRunsInTheNextBatch) {
    tq_t* q = tq_create();
    Log log;
    Nested nested{q, &log};
    std::atomic<bool> release{false};
    tq_post_v(q, 0, [](int, void* r, unsigned, char**) {
        while (!static_cast<std::atomic<bool>*>(r)->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }, &release, nullptr);
    tq_post_v(q, 0, [](int due, void* user, unsigned, char**) {
        Nested* n = static_cast<Nested*>(user);
        n->log->Add("outer", due);
        // Posted while its own batch runs, so it lands after "sibling", which was already in that
        // batch: outer, sibling, inner.
        tq_post_v(n->q, 0, Record, n->log, "inner", nullptr);
    }, &nested, nullptr);
    tq_post_v(q, 0, Record, &log, "sibling", nullptr);
    release = true;
    ASSERT_TRUE(WaitFor([&] { return log.Names().size() == 3; }));
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"outer", "sibling", "inner"}));
    tq_destroy(q);
}

TEST(TimedQueue, DestroyRunsLaterTasksEarlyAndDropsLatePosts) {
    tq_t* q = tq_create();
    Log log;
    // Due in 30 s and 40 s; tq_destroy runs both at once, in due order.
    tq_post_v(q, 30000, Record, &log, "late", nullptr);
    tq_post_v(q, 40000, Record, &log, "later", nullptr);
    // Posted with no strings, so count is 0.
    tq_post_v(q, 0, [](int, void*, unsigned count, char**) { EXPECT_EQ(count, 0u); }, nullptr, nullptr);
    auto start = std::chrono::steady_clock::now();
    tq_destroy(q);
    // Not a timing assertion of the code's speed: 30 s is what waiting would cost.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25));
    ASSERT_EQ(log.names, (std::vector<std::string>{"late", "later"}));
    for (int offset : log.offsets) EXPECT_GE(offset, 1);
}

struct Stopper {
    tq_t* q;
    Log* log;
    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    // Starts non-null, so a null afterwards shows that the post was refused.
    void* late_handle = reinterpret_cast<void*>(1);
    void* late_send = reinterpret_cast<void*>(1);
};

TEST(TimedQueue, PostsAfterDestroyBeganNeverRun) {
    tq_t* q = tq_create();
    Log log;
    Stopper s{q, &log};
    // The blocking task keeps the worker busy while tq_destroy posts its marker.
    tq_post_v(q, 0, [](int, void* user, unsigned, char**) {
        Stopper* s = static_cast<Stopper*>(user);
        s->entered = true;
        while (!s->release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }, &s, nullptr);
    ASSERT_TRUE(WaitFor([&] { return s.entered.load(); }));
    // Called on its own thread because it blocks while the worker is held.
    std::thread destroyer([&] { tq_destroy(q); });
    // The marker is in once a post is refused.
    ASSERT_TRUE(WaitFor([&] {
        void* h = tq_post_v(q, 0, Record, &log, "probe", nullptr);
        return h == nullptr;
    }));
    s.late_handle = tq_post_v(q, 0, Record, &log, "after-stop", nullptr);
    s.late_send = tq_send(q, 0, Record, &log, "send-after-stop", nullptr);
    s.release = true;
    destroyer.join();
    EXPECT_EQ(s.late_handle, nullptr);
    EXPECT_EQ(s.late_send, nullptr);
    // Only probes accepted before the refusal may have run; neither post made after it did.
    for (const std::string& name : log.names) EXPECT_EQ(name, "probe");
}

// Threads that post to the framework's queue while it is taken out of
// service and destroyed never reach the destroyed queue: once it is unset
// every post is refused.
TEST(TimedQueue, SystemPostsEndBeforeTheQueueGoes) {
    for (int round = 0; round < 5; ++round) {
        ASSERT_EQ(tq_system_start(), 0);
        // While one system queue runs, a second start returns -1.
        EXPECT_EQ(tq_system_start(), -1) << "one runs already";
        std::atomic<bool> stop{false};
        std::atomic<int> posted{0};
        std::vector<std::thread> posters;
        for (int i = 0; i < 3; ++i)
            posters.emplace_back([&] {
                while (!stop) {
                    // Has one null entry but is passed with count 0.
                    const char* none[] = {nullptr};
                    if (tq_post_system(0, [](int, void*, unsigned, char**) {}, nullptr, 0, none)) ++posted;
                }
            });
        // Waits until a post has been accepted, so the stop comes while the posters are active.
        ASSERT_TRUE(WaitFor([&] { return posted.load() > 0; }));
        tq_system_stop();
        const char* none[] = {nullptr};
        // Once stopped, every post returns null.
        EXPECT_EQ(tq_post_system(0, [](int, void*, unsigned, char**) {}, nullptr, 0, none), nullptr);
        stop = true;
        for (std::thread& t : posters) t.join();
    }
}

TEST(TimedQueue, SendWaitsForItsTaskAndRefusesTheWorkerThread) {
    tq_t* q = tq_create();
    std::atomic<int> ran{0};
    // Due after a 50 ms delay; ran is checked right after tq_send returns, with no wait, so the
    // call must block until the task has stored 1.
    void* handle = tq_send(q, 50, [](int, void* user, unsigned, char**) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        static_cast<std::atomic<int>*>(user)->store(1);
    }, &ran, nullptr);
    EXPECT_NE(handle, nullptr);
    EXPECT_EQ(ran.load(), 1) << "tq_send returned before its task ran";

    struct Inner {
        tq_t* q;
        // Starts at 1 so that a null result shows the nested send was refused.
        void* result = reinterpret_cast<void*>(1);
    } inner{q};
    tq_send(q, 0, [](int, void* user, unsigned, char**) {
        Inner* in = static_cast<Inner*>(user);
        in->result = tq_send(in->q, 0, [](int, void*, unsigned, char**) {}, nullptr, nullptr);
    }, &inner, nullptr);
    EXPECT_EQ(inner.result, nullptr) << "a send on the worker thread would deadlock";
    tq_destroy(q);
}

TEST(TimedQueue, CancelRunsTheSelectedTasksEarlyInDueOrder) {
    tq_t* q = tq_create();
    Log log;
    tq_post_v(q, 30000, Record, &log, "keep-b", nullptr);
    tq_post_v(q, 20000, Record, &log, "drop-2", nullptr);
    tq_post_v(q, 10000, Record, &log, "drop-1", nullptr);
    tq_post_v(q, 25000, Record, &log, "keep-a", nullptr);
    // Selects Record tasks that have one string starting with "drop"; data carries Record's
    // address. Those run at once in due order, so drop-1 (10000) comes before drop-2 (20000)
    // although it was posted later; keep-a (25000) and keep-b (30000) wait for tq_destroy.
    tq_cancel_if(q, [](void* data, tq_func func, void*, unsigned count, char** args) {
        return func == reinterpret_cast<tq_func>(data) && count == 1 && strncmp(args[0], "drop", 4) == 0 ? 1 : 0;
    }, reinterpret_cast<void*>(Record));
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"drop-1", "drop-2"}));
    for (int offset : log.offsets) EXPECT_GE(offset, 1);
    tq_destroy(q);
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"drop-1", "drop-2", "keep-a", "keep-b"}));
}

int g_responses[16];
int g_response_calls = 0;

TEST(ResponseList, GrowsByEightAndRespondsInOrder) {
    // On an empty list, respond returns 0; a null callback is not appended and count stays 0.
    response_list list{0, 0, nullptr};
    EXPECT_EQ(respond(&list), 0);
    EXPECT_EQ(append_response(&list, nullptr, nullptr), 0);
    EXPECT_EQ(list.count, 0u);
    for (int i = 0; i < 9; ++i) {
        // The callback checks wide against value shifted by 40, so bits above 32 must reach it
        // intact.
        response_rec rec{&g_responses[i], i, static_cast<u64>(i) << 40};
        EXPECT_EQ(append_response(&list, [](response_rec* r) {
            EXPECT_EQ(r->wide, static_cast<u64>(r->value) << 40);
            *static_cast<int*>(r->ptr) = ++g_response_calls;
        }, &rec), i);
        // Capacity is 8 for the first eight appends and 16 at the ninth, growing by eight.
        EXPECT_EQ(list.capacity, i < 8 ? 8u : 16u);
    }
    // Callbacks run in append order, so g_responses[i] is i + 1; afterwards the list is empty and
    // its items are null.
    EXPECT_EQ(respond(&list), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(g_responses[i], i + 1);
    EXPECT_EQ(list.count, 0u);
    EXPECT_EQ(list.items, nullptr);
}

// The last allowed piece keeps the rest of the text, so "a.b.c" with max 2 gives "a" and "b.c",
// and max 1 gives the whole text. Empty text gives one empty piece, and a separator at either end
// gives an empty piece there.
TEST(StringUtils, SplitTable) {
    struct Case {
        const char* text;
        int max;
        char sep;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b,,c", 8, ',', {"a", "b", "", "c"}},
        {"abc", 8, ',', {"abc"}},
        {"", 8, ',', {""}},
        {"a.b.c", 2, '.', {"a", "b.c"}},
        {",a,", 8, ',', {"", "a", ""}},
        {"a,b", 1, ',', {"a,b"}},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        buffer.push_back('X');  // a split must never reach past the text
        // Sized for the largest max in the table, 8.
        char* pieces[8];
        int n = string_split(buffer.data(), pieces, c.max, c.sep);
        ASSERT_EQ(n, static_cast<int>(c.pieces.size())) << c.text;
        for (int i = 0; i < n; ++i) EXPECT_EQ(pieces[i], c.pieces[i]) << c.text;
        EXPECT_EQ(buffer.back(), 'X');
    }
}

TEST(StringUtils, MakeAndDup) {
    const char* text = "hello";
    // Copies the range from the first pointer up to the second; equal pointers give an allocated
    // empty string.
    char* empty = string_make(text, text);
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    free(empty);
    // An end before the start gives null.
    EXPECT_EQ(string_make(text + 3, text), nullptr);
    char* middle = string_make(text + 1, text + 4);
    EXPECT_STREQ(middle, "ell");
    free(middle);
    // A zero-length memorydup gives null, and so does stringdup of nullptr; a real copy is a
    // distinct buffer the caller frees.
    EXPECT_EQ(memorydup(text, 0), nullptr);
    EXPECT_EQ(stringdup(nullptr), nullptr);
    char* copy = stringdup(text);
    EXPECT_STREQ(copy, text);
    EXPECT_NE(copy, text);
    free(copy);
}

}  // namespace
