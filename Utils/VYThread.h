// Base of every worker that owns one thread. The subclass writes ThreadMain
// and makes it return (through a stop flag of its own) before its members
// go: this destructor only joins, it cannot stop the thread.
#pragma once

#include <pthread.h>

#include <mutex>

#include "Utils/VYEvent.h"  // most workers wake on one

class VYThread {
public:
    VYThread();
    virtual ~VYThread();
    VYThread(const VYThread&) = delete;
    VYThread& operator=(const VYThread&) = delete;

    // Starts the thread once; true when it runs now or ran before, false when
    // the system refuses a thread (the object stays startable).
    bool StartVYThread();
    // Blocks until ThreadMain has returned; at once when never started, when
    // already waited for, or when called from the thread itself. Any number
    // of callers may wait, also at the same time.
    void WaitForVYThread();

protected:
    virtual void ThreadMain() = 0;

private:
    static void* Entry(void* self);

    std::mutex m_lock;      // m_thread and m_started
    std::mutex m_joinLock;  // held through the join, so it happens once
    pthread_t m_thread;
    bool m_started;
    bool m_joined;
};
