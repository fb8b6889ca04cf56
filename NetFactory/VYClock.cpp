#include "NetFactory/VYClock.h"

#include "Utils/VYUtilAPI.h"

namespace {

class MonotonicClock : public VYClock {
public:
    u64 NowMs() override { return VYMSGetTick(); }
};

}  // namespace

// Never destroyed: transport threads still read it while a program that
// ends by exit() runs its exit handlers.
VYClock& VYClock::Monotonic() {
    static MonotonicClock* clock = new MonotonicClock;
    return *clock;
}
