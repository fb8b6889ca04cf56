/*
 * Implements an auto-reset event as a flag guarded by a mutex, with a condition variable on the
 * monotonic clock. SetVYEvent raises the flag and wakes every waiter. The first waiter to see the
 * flag clears it in WaitVYEvent, so one set releases one wait. ReSetVYEvent drops a pending set.
 */
#include "Utils/VYEvent.h"

#include <errno.h>

#include "Utils/VYLog.h"

namespace {
const u32 kInfinite = 4294967295u;
}

timespec vy_detail::AddMilliseconds(const timespec& base, u32 ms) {
    timespec t = base;
    t.tv_sec += static_cast<time_t>(ms / 1000);
    // Example: 2500 ms adds 2 s and 500000000 ns; if now held 700000000 ns, the sum 1200000000
    // carries one second and leaves 200000000 ns.
    t.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
    if (t.tv_nsec >= 1000000000L) {
        t.tv_sec += t.tv_nsec / 1000000000L;
        t.tv_nsec %= 1000000000L;
    }
    return t;
}

// The argument is ignored, so m_manual is always false.
VYEvent::VYEvent(bool) : m_manual(false), m_signalled(false) {
    pthread_mutex_init(&m_mutex, nullptr);
    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    // The condition must use the same monotonic clock as the deadline built in WaitVYEvent;
    // otherwise timed waits would be measured on another clock.
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    pthread_cond_init(&m_cond, &attr);
    pthread_condattr_destroy(&attr);
}

VYEvent::~VYEvent() {
    m_manual = false;
    m_signalled = false;
    pthread_cond_destroy(&m_cond);
    pthread_mutex_destroy(&m_mutex);
}

void VYEvent::SetVYEvent() {
    pthread_mutex_lock(&m_mutex);
    m_signalled = true;
    // Every waiter wakes; the first to retake the mutex clears the flag and
    // the others wait on until their own deadlines.
    pthread_cond_broadcast(&m_cond);
    pthread_mutex_unlock(&m_mutex);
}

bool VYEvent::WaitVYEvent(u32 ms) {
    // 0 is treated as no limit, the same as 4294967295.
    if (ms == 0) ms = kInfinite;
    pthread_mutex_lock(&m_mutex);
    if (ms == kInfinite) {
        while (!m_signalled) pthread_cond_wait(&m_cond, &m_mutex);
    } else {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        const timespec deadline = vy_detail::AddMilliseconds(now, ms);
        while (!m_signalled) {
            const int rc = pthread_cond_timedwait(&m_cond, &m_mutex, &deadline);
            // A wake-up that finds the flag already cleared by another waiter waits again, up to
            // the same deadline.
            if (rc == 0) continue;  // woken, or spurious: look at the flag again
            if (rc != ETIMEDOUT)
                LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "Wait Event Eroor!!!.");
            // A timeout and an error both leave the loop; the flag read below still reports a set
            // that arrived meanwhile.
            break;
        }
    }
    const bool result = m_signalled;
    m_signalled = false;
    pthread_mutex_unlock(&m_mutex);
    return result;
}

void VYEvent::ReSetVYEvent() {
    pthread_mutex_lock(&m_mutex);
    m_signalled = false;
    pthread_mutex_unlock(&m_mutex);
}
