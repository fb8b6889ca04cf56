/*
 * Runs a background thread that waits on a condition variable until the destructor sets m_done or
 * the given interval passes. If the interval passes first, it prints a banner and attaches gdb to
 * this same process to print every thread's backtrace. The destructor sets the flag, then
 * notifies, then joins, so a test that finishes early does not wait out the interval.
 */
#include "gui/support/stack_watchdog.h"

#include "support/watchdog_deadline.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

extern char** environ;

StackWatchdog::StackWatchdog(std::chrono::seconds after)
{
    // A zero or negative interval starts no thread, so the destructor finds nothing joinable.
    if (after.count() <= 0)
        return;
    m_thread = std::thread([this, after] {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate covers spurious wake-ups and a notify that arrived before the wait began.
        if (m_cv.wait_for(lock, after, [this] { return m_done; }))
            return;
        lock.unlock();
        std::fprintf(stderr, "stack watchdog: still running after %lld s; thread stacks follow\n",
                     static_cast<long long>(after.count()));
        dump();
    });
}

StackWatchdog::~StackWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

std::chrono::seconds StackWatchdog::fromEnvironment()
{
    const long limit = vytest::TestTimeoutSeconds();
    const long margin = 30;
    // With a limit of 1500 s this gives 1470 s; a limit of 60 s or less gives 0, and so no
    // watchdog.
    return std::chrono::seconds(limit > 2 * margin ? limit - margin : 0);
}

void StackWatchdog::dump()
{
    // Flushed first so the banner comes before gdb's output, which shares stderr.
    std::fflush(stderr);
    const std::string pid = std::to_string(getpid());
    const char* argv[] = {"gdb", "-nx", "-batch", "-p", pid.c_str(),
                          "-ex", "set pagination off", "-ex", "thread apply all bt", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes this process's stderr, so the traces land beside the test's other
    // diagnostics.
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t child = -1;
    const int rc = posix_spawnp(&child, "gdb", &actions, nullptr,
                                const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "stack watchdog: cannot start gdb (%d)\n", rc);
        return;
    }
    int status = 0;
    // Retries only on EINTR, so a signal does not end the wait while gdb is still attached.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}
