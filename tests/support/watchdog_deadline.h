// When an abort-on-timeout watchdog gives up: not before the time its test
// names, and under ctest (VY_TEST_TIMEOUT, seconds, set where the test is
// registered) not before a minute short of ctest's time-out, counted from
// the program's start. A starved machine can make a test take many times its
// usual time; a deadlock still ends in the watchdog's message, before ctest
// kills the program without one.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <chrono>

namespace vytest {

inline const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

// ctest's time-out of this test in seconds; 0 outside ctest.
inline long TestTimeoutSeconds() {
    const char* timeout = getenv("VY_TEST_TIMEOUT");
    return timeout ? strtol(timeout, nullptr, 10) : 0;
}

// How long an abort watchdog may wait at least under ctest: a minute short
// of ctest's time-out; 0 outside ctest.
inline long AbortAfterSeconds() {
    const long limit = TestTimeoutSeconds();
    return limit > 60 ? limit - 60 : 0;
}

inline std::chrono::steady_clock::time_point WatchdogDeadline(int seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    if (const long floor = AbortAfterSeconds()) deadline = std::max(deadline, kProgramStart + std::chrono::seconds(floor));
    return deadline;
}

}  // namespace vytest
