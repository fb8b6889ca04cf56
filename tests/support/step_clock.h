// A clock that stands wherever the test puts it. It starts just below the
// 32-bit wrap, so that code reading the low 32 bits meets the wrap early.
#pragma once

#include "NetFactory/VYClock.h"

class StepClock : public VYClock {
public:
    u64 NowMs() override { return now; }
    u64 now = 0xFFFF0000u;
};
