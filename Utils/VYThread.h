// Base of every worker that owns one thread. The subclass writes ThreadMain
// and makes it return (through a stop flag of its own) before its members
// go: this destructor only joins, it cannot stop the thread.
#pragma once

#include <pthread.h>

#include "Utils/VYEvent.h"

class VYThread {
public:
    VYThread();
    virtual ~VYThread();
    VYThread(const VYThread&) = delete;
    VYThread& operator=(const VYThread&) = delete;

    // Starts the thread once; true when it runs now or ran before, false when
    // the system refuses a thread (the object stays startable).
    bool StartVYThread();
    // Blocks until ThreadMain has returned; at once when never started. Call
    // it once per started thread.
    void WaitForVYThread();

protected:
    virtual void ThreadMain() = 0;

private:
    static void* Entry(void* self);

    pthread_t m_thread;
    bool m_started;
    VYEvent m_done;
};
