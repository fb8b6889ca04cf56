// Auto-reset event: one set releases exactly one wait; sets that come while
// nobody waits merge into one. Waits run on the monotonic clock, so a change
// of the system time neither shortens nor stretches them.
#pragma once

#include <pthread.h>
#include <time.h>

#include "Utils/VYTypes.h"

class VYEvent {
public:
    explicit VYEvent(bool manual = false);  // every event is auto-reset; the flag is ignored
    virtual ~VYEvent();
    VYEvent(const VYEvent&) = delete;
    VYEvent& operator=(const VYEvent&) = delete;

    void SetVYEvent();
    // Waits up to `ms` milliseconds (0 and 4294967295: without limit). True when
    // the event was set; it is then cleared.
    bool WaitVYEvent(u32 ms);
    void ReSetVYEvent();

private:
    bool m_manual;
    bool m_signalled;
    pthread_mutex_t m_mutex;
    pthread_cond_t m_cond;
};

namespace vy_detail {
// `base` plus `ms` milliseconds, nanoseconds normalised below one second.
timespec AddMilliseconds(const timespec& base, u32 ms);
}  // namespace vy_detail
