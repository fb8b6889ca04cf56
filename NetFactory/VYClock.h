// Where the transports' timers read the time. The monotonic tick in normal
// use; tests hand in a clock they move by hand.
#pragma once

#include "Utils/VYTypes.h"

class VYClock {
public:
    virtual ~VYClock() {}
    virtual u64 NowMs() = 0;

    // The process's monotonic millisecond tick (VYMSGetTick).
    static VYClock& Monotonic();
};
