/*
 * Forwards to a default pthread read/write lock and drops the millisecond arguments; both unlock
 * calls release whichever kind of lock the caller holds.
 */
#include "Utils/VYCritSectionEX.h"

VYCritSectionEX::VYCritSectionEX() { pthread_rwlock_init(&m_lock, nullptr); }
VYCritSectionEX::~VYCritSectionEX() { pthread_rwlock_destroy(&m_lock); }

void VYCritSectionEX::RLock(u32) { pthread_rwlock_rdlock(&m_lock); }
void VYCritSectionEX::WLock(u32) { pthread_rwlock_wrlock(&m_lock); }
void VYCritSectionEX::UNRLock() { pthread_rwlock_unlock(&m_lock); }
void VYCritSectionEX::UNWLock() { pthread_rwlock_unlock(&m_lock); }
