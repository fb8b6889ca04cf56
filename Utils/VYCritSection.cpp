/*
 * Wraps a pthread mutex made recursive, so a thread that already holds it can lock again and must
 * unlock once per lock. The wait and notify calls only write a debug line.
 */
#include "Utils/VYCritSection.h"

#include "Utils/VYLog.h"

VYCritSection::VYCritSection() {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    // Recursive, so that nested guards on the same thread do not deadlock themselves.
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_mutex, &attr);
    pthread_mutexattr_destroy(&attr);
}

// The mutex must not be held by anyone when the section is destroyed.
VYCritSection::~VYCritSection() { pthread_mutex_destroy(&m_mutex); }

void VYCritSection::Lock() { pthread_mutex_lock(&m_mutex); }
void VYCritSection::Unlock() { pthread_mutex_unlock(&m_mutex); }

void VYCritSection::Wait() { LOG_Print(LOG_LEVEL_DEBUG, __FILE__, __func__, __LINE__, "VYCritSection::Wait!\n"); }
void VYCritSection::Notify() { LOG_Print(LOG_LEVEL_DEBUG, __FILE__, __func__, __LINE__, "VYCritSection::Notify!\n"); }
void VYCritSection::NotifyAll() {
    LOG_Print(LOG_LEVEL_DEBUG, __FILE__, __func__, __LINE__, "VYCritSection::NotifyAll!\n");
}
