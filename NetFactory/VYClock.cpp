#include "NetFactory/VYClock.h"

#include "Utils/VYUtilAPI.h"

namespace {

class MonotonicClock : public VYClock {
public:
    u64 NowMs() override { return VYMSGetTick(); }
};

}  // namespace

VYClock& VYClock::Monotonic() {
    static MonotonicClock clock;
    return clock;
}
