// Records every GUI callback of the client API as one line of text, for
// tests that drive the real library.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "clientapi/clientapi.h"

namespace client_record {

inline std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
inline std::condition_variable& Changed() {
    static std::condition_variable c;
    return c;
}
inline std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}
inline void Add(const std::string& line) {
    std::lock_guard<std::mutex> lock(Mutex());
    Lines().push_back(line);
    Changed().notify_all();
}
inline std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(Mutex());
    std::vector<std::string> out;
    out.swap(Lines());
    return out;
}
// Waits (generously) for a line; true when it came.
inline bool WaitFor(const std::string& line) {
    std::unique_lock<std::mutex> lock(Mutex());
    return Changed().wait_for(lock, std::chrono::seconds(30), [&] {
        for (const std::string& l : Lines())
            if (l == line) return true;
        return false;
    });
}

inline std::string S(const char* text) { return text ? text : "(null)"; }

inline void Lan(void*, const char* devid, const char* video, int handle, int count, int status,
                const char* audio) {
    Add("LANDEV " + S(devid) + " " + S(video) + " " + std::to_string(handle) + " " + std::to_string(count) + " " +
        std::to_string(status) + " " + S(audio));
}
inline void Wan(void*, int code, char* text, int length) {
    Add("WAN " + std::to_string(code) + " " + S(text) + " " + std::to_string(length));
}
// A video frame by call id, length and payload (a frame's bytes are not kept).
inline void Video(void*, const char* callid, unsigned instance, char* payload, int length, short, short, short,
                  short, short) {
    Add("VIDEO " + S(callid) + " " + std::to_string(instance) + " " + (payload ? "data" : "(null)") + " " +
        std::to_string(length));
}
inline void Wifi(void*, const char* list, int count) { Add("WIFI " + S(list) + " " + std::to_string(count)); }
inline void Alarm(void*, int code, const char* devid, int a, int b) {
    Add("ALARM " + std::to_string(code) + " " + S(devid) + " " + std::to_string(a) + " " + std::to_string(b));
}

}  // namespace client_record
