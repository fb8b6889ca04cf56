// Threads, locks and auto-reset events; run under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "Utils/VYAutoLock.h"
#include "Utils/VYAutoRWLock.h"
#include "Utils/VYEvent.h"
#include "Utils/VYNodeMsg.h"
#include "Utils/VYThread.h"
#include "Utils/VYUtilAPI.h"

namespace {

using Clock = std::chrono::steady_clock;

long long msSince(Clock::time_point start) {
    // Counts whole milliseconds on the steady clock, so changes to the wall clock do not affect
    // it.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Polls cond every millisecond for up to 5 s.
template <class F>
bool eventually(F cond) {
    // 5000 polls of about 1 ms each make the 5 s limit; cond is checked once more after the last
    // sleep.
    for (int i = 0; i < 5000; ++i) {
        if (cond()) return true;
        VYSleep(1);
    }
    return cond();
}

}  // namespace

TEST(Event, DeadlineNormalisation) {
    struct Case {
        time_t sec;
        long nsec;
        u32 ms;
        time_t wantSec;
        long wantNsec;
    };
    // 10 s + 999000000 ns plus 1 ms reaches 1000000000 ns and carries to 11 s, 0 ns; 999999999 ns
    // plus 1 ms gives 11 s, 999999 ns; 500000000 ns plus 1500 ms is 2000000000 ns, so 12 s;
    // 4294967294 ms is 4294967 s and 294 ms, so a u32 near its limit adds without overflow.
    const std::vector<Case> cases = {
        {10, 999000000, 1, 11, 0},
        {10, 999999999, 1, 11, 999999},
        {10, 500000000, 1500, 12, 0},
        {0, 0, 4294967294u, 4294967, 294000000},
    };
    for (const Case& c : cases) {
        const timespec t = vy_detail::AddMilliseconds(timespec{c.sec, c.nsec}, c.ms);
        EXPECT_EQ(t.tv_sec, c.wantSec);
        EXPECT_EQ(t.tv_nsec, c.wantNsec);
    }
}

TEST(Event, TimedWaitReturnsFalseAfterItsTime) {
    VYEvent event;
    const auto start = Clock::now();
    EXPECT_FALSE(event.WaitVYEvent(100));
    // A timed-out wait may return late but never before its 100 ms.
    EXPECT_GE(msSince(start), 100);
}

TEST(Event, SetsMergeAndReleaseOneWaitEach) {
    VYEvent event;
    event.SetVYEvent();
    event.SetVYEvent();  // no wait in between: one release only
    // Two sets before any wait leave a single release: the first wait takes it and resets the
    // event, so the next wait times out.
    EXPECT_TRUE(event.WaitVYEvent(1000));
    EXPECT_FALSE(event.WaitVYEvent(20));

    event.SetVYEvent();
    // ReSetVYEvent drops a set that no wait has taken yet.
    event.ReSetVYEvent();
    EXPECT_FALSE(event.WaitVYEvent(20));
}

TEST(Event, UnlimitedWaitEndsOnSet) {
    VYEvent event;
    std::atomic<bool> returned{false};
    std::thread waiter([&] {
        // A wait of 0 ms has no time limit and returns true only once the event is set.
        EXPECT_TRUE(event.WaitVYEvent(0));
        returned = true;
    });
    // After 50 ms the waiter must still be blocked.
    VYSleep(50);
    EXPECT_FALSE(returned);
    event.SetVYEvent();
    waiter.join();
    EXPECT_TRUE(returned);
}

TEST(Event, OneSetWakesExactlyOneOfTwoWaiters) {
    VYEvent event;
    std::atomic<int> waiting{0}, released{0}, timedOut{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 2; ++i)
        waiters.emplace_back([&] {
            // waiting is raised before the wait starts, which is why the test sleeps after seeing
            // 2 to give both threads time to block.
            ++waiting;
            if (event.WaitVYEvent(60000))
                ++released;
            else
                ++timedOut;
        });
    ASSERT_TRUE(eventually([&] { return waiting == 2; }));
    VYSleep(50);  // let both reach the wait
    event.SetVYEvent();
    // One set releases one waiter; 100 ms later the count must still be 1, which shows the event
    // reset itself on that release.
    ASSERT_TRUE(eventually([&] { return released == 1; }));
    VYSleep(100);
    EXPECT_EQ(released, 1);  // the other still waits
    // The second set releases the remaining waiter so that both threads can be joined.
    event.SetVYEvent();
    for (std::thread& t : waiters) t.join();
    EXPECT_EQ(released, 2);
    EXPECT_EQ(timedOut, 0);
}

namespace {

class CountingThread : public VYThread {
public:
    std::atomic<int> runs{0};
    std::atomic<bool> stop{false};
    VYEvent started;

protected:
    // runs counts how often ThreadMain starts; the thread then spins until stop is set, so it is
    // still running when the second start is tried.
    void ThreadMain() override {
        ++runs;
        started.SetVYEvent();
        while (!stop) VYSleep(1);
    }
};

class QuickThread : public VYThread {
public:
    std::atomic<bool> done{false};

protected:
    void ThreadMain() override { done = true; }
};

}  // namespace

TEST(Thread, StartsOnceAndIsWaitedOnce) {
    CountingThread worker;
    EXPECT_TRUE(worker.StartVYThread());
    // A second start while the thread runs returns true without running ThreadMain again.
    EXPECT_TRUE(worker.StartVYThread());
    ASSERT_TRUE(worker.started.WaitVYEvent(60000));
    // stop must be set before the wait, or WaitForVYThread would block on the spinning loop for
    // good.
    worker.stop = true;
    worker.WaitForVYThread();
    EXPECT_EQ(worker.runs, 1);
}

TEST(Thread, NeverStartedOrAlreadyFinished) {
    {
        QuickThread idle;
        const auto start = Clock::now();
        idle.WaitForVYThread();  // returns at once
        EXPECT_LT(msSince(start), 1000);
    }  // and destroying it joins nothing

    auto finished = std::make_unique<QuickThread>();
    ASSERT_TRUE(finished->StartVYThread());
    ASSERT_TRUE(eventually([&] { return finished->done.load(); }));
    // The 10 ms sleep lets ThreadMain return after setting done, so the wait and the destruction
    // meet a thread that has already ended.
    VYSleep(10);
    finished->WaitForVYThread();
    finished.reset();  // joins a thread that has already ended
}

namespace {

// Runs `wait` on a thread of its own; false when it has not returned within
// 10 s. The caller then leaks what `wait` uses, as the thread may still run.
template <class F>
bool returnsWithin10s(F wait) {
    // done is held by a shared_ptr so that a detached thread still running after the caller
    // returns writes to live memory.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread([done, wait] {
        wait();
        *done = true;
    }).detach();
    // Two 5 s polls make the 10 s limit.
    return eventually([&] { return done->load(); }) || eventually([&] { return done->load(); });
}

// Waits for its own end from inside, as a worker stopping itself would.
class SelfWaitingThread : public VYThread {
public:
    std::atomic<bool> done{false};

protected:
    void ThreadMain() override {
        // A wait on itself from ThreadMain must return rather than block, or done is never set.
        WaitForVYThread();
        done = true;
    }
};

}  // namespace

// Every way of waiting again returns once the thread has ended: a second
// wait, waiters at the same time, a start after the end, the thread itself.
TEST(Thread, EveryWaitReturnsOnceEnded) {
    auto twice = new QuickThread;
    ASSERT_TRUE(twice->StartVYThread());
    twice->WaitForVYThread();
    // The second wait runs on another thread, so a hang fails the test instead of stopping it; the
    // object is deleted only after that wait has returned.
    ASSERT_TRUE(returnsWithin10s([twice] { twice->WaitForVYThread(); })) << "second wait";
    delete twice;

    auto restarted = new QuickThread;
    ASSERT_TRUE(restarted->StartVYThread());
    restarted->WaitForVYThread();
    EXPECT_TRUE(restarted->StartVYThread());  // ran before: nothing new runs
    ASSERT_TRUE(returnsWithin10s([restarted] { restarted->WaitForVYThread(); })) << "wait after a start";
    delete restarted;

    auto shared = new CountingThread;
    ASSERT_TRUE(shared->StartVYThread());
    ASSERT_TRUE(shared->started.WaitVYEvent(60000));
    std::atomic<int> returned{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i)
        waiters.emplace_back([&] {
            shared->WaitForVYThread();
            ++returned;
        });
    VYSleep(20);  // let them reach the wait
    shared->stop = true;
    // On failure the waiters are detached rather than joined, since joining a hung waiter would
    // hang the test; shared is then never deleted.
    if (!eventually([&] { return returned.load() == 3; }) && !eventually([&] { return returned.load() == 3; })) {
        for (std::thread& t : waiters) t.detach();
        FAIL() << returned.load() << " of 3 waiters returned";
    }
    for (std::thread& t : waiters) t.join();
    delete shared;

    auto self = new SelfWaitingThread;
    ASSERT_TRUE(self->StartVYThread());
    ASSERT_TRUE(eventually([&] { return self->done.load(); })) << "the thread waited for itself";
    // A wait from outside still returns after the thread has waited on itself.
    self->WaitForVYThread();
    delete self;
}

TEST(Locks, RecursiveLockNestsAndExcludes) {
    VYCritSection lock;
    {
        // The same thread takes the lock twice without blocking; VYAutoLock with nullptr takes no
        // lock.
        VYAutoLock outer(&lock);
        VYAutoLock inner(&lock);
    }
    VYAutoLock none(nullptr);

    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                // counter is a plain long, so it reaches 4000 only if every increment happens
                // under the lock; ThreadSanitizer checks this too.
                VYAutoLock outer(&lock);
                VYAutoLock inner(&lock);
                ++counter;
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(counter, 4000);
}

TEST(Locks, ReadersShareWritersExclude) {
    VYCritSectionEX lock;
    std::atomic<int> readersInside{0};
    std::atomic<bool> sawTwoReaders{false};
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i)
        readers.emplace_back([&] {
            // Readers pass 1 as the mode and writers 0; each reader keeps its read lock while it
            // polls for the other reader.
            VYAutoRWLock guard(&lock, 1);
            ++readersInside;
            sawTwoReaders = sawTwoReaders || eventually([&] { return readersInside == 2; });
        });
    for (std::thread& t : readers) t.join();
    EXPECT_TRUE(sawTwoReaders);

    long counter = 0;
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                // Four writers each add 1000 under the write lock, and a plain long reaching 4000
                // shows that they excluded each other.
                VYAutoRWLock guard(&lock, 0);
                ++counter;
            }
        });
    for (std::thread& t : writers) t.join();
    EXPECT_EQ(counter, 4000);

    // WLock and UNWLock can be called directly on the lock, and VYAutoRWLock accepts a null lock.
    lock.WLock(0);
    lock.UNWLock();
    VYAutoRWLock none(nullptr, 1);
}

// Producers push and set a worker's event; the worker drains its queue.
TEST(Pools, ProducersAndAWorker) {
    VYNodeMsgPool queue;
    VYEvent wake;
    std::atomic<bool> producing{true};
    // Producer p sends EPIDs p*500 through p*500+499, so the 2000 ids are distinct and can index
    // seen directly.
    std::vector<int> seen(4 * 500, 0);
    std::thread worker([&] {
        for (;;) {
            // The worker owns each popped message and deletes it after counting its EPID.
            while (VYNodeMsg* m = queue.PopNodeMsg()) {
                ++seen[m->GetEPID()];
                delete m;
            }
            // The worker stops only when producing is false and the queue is empty after a full
            // drain; the 50 ms limit covers a set that lands between the drain and the wait.
            if (!producing && queue.IsEmpty()) break;
            wake.WaitVYEvent(50);
        }
    });
    std::vector<std::thread> producers;
    for (u32 p = 0; p < 4; ++p)
        producers.emplace_back([&, p] {
            for (u32 i = 0; i < 500; ++i) {
                queue.PushNodeMsg(new VYNodeMsg(1, p * 500 + i, 0, 0));
                wake.SetVYEvent();
            }
        });
    for (std::thread& t : producers) t.join();
    // producing is cleared before the last set, so the worker woken by that set sees false and
    // exits once the queue is drained.
    producing = false;
    wake.SetVYEvent();
    worker.join();
    // Each id seen exactly once means no message was lost and none was popped twice.
    for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], 1) << i;
}
