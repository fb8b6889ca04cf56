// Scoped guard of a VYCritSectionEX: mode 1 holds a read lock, mode 0 the
// write lock; a null lock or any other mode locks nothing.
#pragma once

#include "Utils/VYCritSectionEX.h"
#include "Utils/VYTypes.h"

class VYAutoRWLock {
public:
    VYAutoRWLock(VYCritSectionEX* lock, i16 mode);
    virtual ~VYAutoRWLock();
    VYAutoRWLock(const VYAutoRWLock&) = delete;
    VYAutoRWLock& operator=(const VYAutoRWLock&) = delete;

private:
    VYCritSectionEX* m_lock;
    i16 m_mode;
};
