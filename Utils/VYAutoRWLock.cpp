/*
 * Takes a read or write lock when built and releases the same kind when destroyed, chosen by the
 * mode fixed at construction; a null lock or an unknown mode only logs.
 */
#include "Utils/VYAutoRWLock.h"

#include "Utils/VYLog.h"

namespace {
const u32 kLockWaitMs = 120000;  // passed on; the lock itself waits without limit
}

VYAutoRWLock::VYAutoRWLock(VYCritSectionEX* lock, i16 mode) : m_lock(lock), m_mode(mode) {
    if (!m_lock) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "No Sec, Lock WHAT .");
        return;
    }
    // The mode is stored, so the destructor releases the kind of lock that was taken here.
    if (m_mode == 1)
        m_lock->RLock(kLockWaitMs);
    else if (m_mode == 0)
        m_lock->WLock(kLockWaitMs);
    else
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "Lock WHAT.");
}

VYAutoRWLock::~VYAutoRWLock() {
    if (!m_lock) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "No Sec, UNLock WHAT .");
        return;
    }
    // Uses the stored mode, so the release matches what the constructor took and nothing is
    // unlocked for an unknown mode.
    if (m_mode == 1)
        m_lock->UNRLock();
    else if (m_mode == 0)
        m_lock->UNWLock();
    else
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "UNLock WHAT.");
}
