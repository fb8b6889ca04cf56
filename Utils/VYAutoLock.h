// Scoped guard of a VYCritSection; a null lock makes it do nothing.
#pragma once

#include "Utils/VYCritSection.h"

class VYAutoLock {
public:
    explicit VYAutoLock(VYCritSection* lock);
    virtual ~VYAutoLock();
    VYAutoLock(const VYAutoLock&) = delete;
    VYAutoLock& operator=(const VYAutoLock&) = delete;

private:
    VYCritSection* m_lock;
};
