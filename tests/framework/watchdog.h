// Aborts the test process when a threaded test has not finished in time:
// a deadlock fails loudly instead of hanging until ctest's time-out.
#pragma once

#include <stdio.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/watchdog_deadline.h"

class Watchdog {
public:
    Watchdog(int seconds, const char* what) : m_thread([this, end = vytest::WatchdogDeadline(seconds), what] {
        while (!m_done) {
            if (std::chrono::steady_clock::now() > end) {
                fprintf(stderr, "%s: deadlock\n", what);
                abort();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }) {}
    ~Watchdog() {
        m_done = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};
