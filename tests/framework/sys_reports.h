// Records what the framework reports through its system callback.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "framework/timed_tasks.h"

namespace sys_reports {

// One call to the system callback. has_text tells a null text from an empty one, and length is
// stored as the caller passed it, not measured from the text.
struct Report {
    int code;
    bool has_text;
    std::string text;
    int length;
};

// Being inline functions with function-local statics, these give one mutex, one condition variable
// and one list shared by every test file that includes this header.
inline std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
inline std::condition_variable& Changed() {
    static std::condition_variable c;
    return c;
}
inline std::vector<Report>& List() {
    static std::vector<Report> list;
    return list;
}

inline void Record(int code, char* text, int length) {
    std::lock_guard<std::mutex> lock(Mutex());
    // std::string(text) copies only up to the first NUL, whatever length says.
    List().push_back(Report{code, text != nullptr, text ? std::string(text) : std::string(), length});
    // notify_all wakes every waiting Wait, so each one re-checks its own predicate against the
    // grown list.
    Changed().notify_all();
}

inline std::vector<Report> Take() {
    std::lock_guard<std::mutex> lock(Mutex());
    std::vector<Report> taken;
    // Swapping under the lock empties the shared list, so later Wait calls see only reports
    // recorded after this Take.
    taken.swap(List());
    return taken;
}

inline bool Wait(const std::function<bool(const std::vector<Report>&)>& pred, int seconds = 120) {
    std::unique_lock<std::mutex> lock(Mutex());
    // The predicate runs under the lock over the whole list not yet taken. The result is false
    // when the seconds pass with the predicate still false.
    return Changed().wait_for(lock, std::chrono::seconds(seconds), [&] { return pred(List()); });
}

inline bool WaitCode(int code, int seconds = 120) {
    return Wait([code](const std::vector<Report>& list) {
        for (const Report& r : list)
            if (r.code == code) return true;
        return false;
    }, seconds);
}

// Returns once the framework's task queue has run everything posted before.
inline void FlushTasks() { timed_tasks::Flush(); }

}  // namespace sys_reports
