// Recursive mutex: the lock of shared tables and queues.
#pragma once

#include <pthread.h>

class VYCritSection {
public:
    VYCritSection();
    virtual ~VYCritSection();
    VYCritSection(const VYCritSection&) = delete;
    VYCritSection& operator=(const VYCritSection&) = delete;

    void Lock();
    void Unlock();

    // Diagnostics only; there is no condition attached to this lock.
    void Wait();
    void Notify();
    void NotifyAll();

private:
    pthread_mutex_t m_mutex;
};
