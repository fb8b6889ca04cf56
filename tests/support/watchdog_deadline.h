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

inline std::chrono::steady_clock::time_point WatchdogDeadline(int seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    const long limit = TestTimeoutSeconds();
    if (limit > 60) deadline = std::max(deadline, kProgramStart + std::chrono::seconds(limit - 60));
    return deadline;
}

}  // namespace vytest
