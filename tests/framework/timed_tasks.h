// The tests' own way into the framework's task queue: no pointer to it
// leaves the framework, so they post through tq_post_system like any other
// thread.
#pragma once

#include <future>

#include "framework/mque.h"

namespace timed_tasks {

// Returns once the queue has run everything posted before; false when the
// framework runs no queue.
inline bool Flush() {
    std::promise<void> ran;
    auto done = [](int, void* p, unsigned, char**) { static_cast<std::promise<void>*>(p)->set_value(); };
    if (!tq_post_system_v(0, done, &ran, static_cast<const char*>(nullptr))) return false;
    ran.get_future().wait();
    return true;
}

}  // namespace timed_tasks
