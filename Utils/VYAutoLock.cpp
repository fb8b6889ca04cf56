/*
 * Locks the given section for this guard's lifetime; a null section is skipped.
 */
#include "Utils/VYAutoLock.h"

VYAutoLock::VYAutoLock(VYCritSection* lock) : m_lock(lock) {
    if (m_lock) m_lock->Lock();
}

VYAutoLock::~VYAutoLock() {
    if (m_lock) m_lock->Unlock();
}
