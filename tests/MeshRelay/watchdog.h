// Aborts the process when a stress test's work does not end in time.
#pragma once

#include <stdio.h>
#include <stdlib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/watchdog_deadline.h"

// Aborts the process if the object is not destroyed before the deadline vytest::WatchdogDeadline
// gives. A thread waits on m_done for m_finished. The destructor sets the flag under the mutex,
// notifies and joins, so the watchdog must outlive the work it guards.
class Watchdog {
public:
    explicit Watchdog(int seconds)
        : m_thread([this, start = std::chrono::steady_clock::now(), end = vytest::WatchdogDeadline(seconds)] {
              std::unique_lock<std::mutex> lock(m_mutex);
              // The predicate covers both a spurious wakeup and a destructor that ran before the
              // wait began. A false result means the deadline passed with m_finished still false.
              if (!m_done.wait_until(lock, end, [this] { return m_finished; })) {
                  fprintf(stderr, "watchdog: no progress after %lld s, deadlock?\n",
                          static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(end - start).count()));
                  abort();
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    // Declared last, so the mutex, condition and flag exist before the thread starts using them.
    std::thread m_thread;
};
