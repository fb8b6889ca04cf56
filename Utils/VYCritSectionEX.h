// Read/write lock for peer and session tables. Not recursive for the writer;
// the millisecond arguments are accepted but every wait is without limit.
#pragma once

#include <pthread.h>

#include "Utils/VYTypes.h"

class VYCritSectionEX {
public:
    VYCritSectionEX();
    virtual ~VYCritSectionEX();
    VYCritSectionEX(const VYCritSectionEX&) = delete;
    VYCritSectionEX& operator=(const VYCritSectionEX&) = delete;

    void RLock(u32 ms);
    void WLock(u32 ms);
    void UNRLock();
    void UNWLock();

private:
    pthread_rwlock_t m_lock;
};
