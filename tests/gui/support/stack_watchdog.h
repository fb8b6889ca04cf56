#pragma once
// Prints every thread's stack (through gdb) when a test program is still
// running shortly before ctest would kill it: a hang then leaves a trace
// instead of a bare time-out.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class StackWatchdog {
public:
    // No watchdog when after is zero.
    explicit StackWatchdog(std::chrono::seconds after);
    ~StackWatchdog();
    StackWatchdog(const StackWatchdog&) = delete;
    StackWatchdog& operator=(const StackWatchdog&) = delete;

    // The time before ctest's limit (VY_TEST_TIMEOUT, seconds) less a margin
    // for the dump; zero when the variable is missing or too small.
    static std::chrono::seconds fromEnvironment();

private:
    void dump();

    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_thread;
};
