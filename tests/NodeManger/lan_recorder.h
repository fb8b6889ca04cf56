// Test listeners that record what reaches them, with bounded waits.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NodeManger/EPLANodeMangerMessage.h"
#include "netfactory/VYNetMessage.h"

// One report as it reached a listener: a status (type 0) or a packet.
struct LanEvent {
    u16 who;
    u16 status;  // statuses only
    u16 type;    // head type; 0 for a status
    u32 id;      // head id
    std::string data;
    std::thread::id thread;
};

// Records events; Wait() blocks (with a deadline) until a condition holds.
// A closed gate holds the calling thread inside the callback, for the lane
// named by the gate, until it is opened.
class LanLog {
public:
    void Add(LanEvent event, bool media) {
        std::unique_lock<std::mutex> lock(m_mutex);
        bool& open = media ? m_mediaOpen : m_controlOpen;
        if (!open) {
            ++m_held;
            m_changed.notify_all();
            m_changed.wait_for(lock, std::chrono::seconds(60), [&] { return open; });
        }
        m_events.push_back(std::move(event));
        m_changed.notify_all();
    }
    // Waits until `n` callbacks in all have been held at a closed gate.
    bool WaitHeld(size_t n) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(60), [&] { return m_held >= n; });
    }
    bool Wait(const std::function<bool(const std::vector<LanEvent>&)>& done, int ms = 120000) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return done(m_events); });
    }
    bool WaitCount(size_t n, int ms = 120000) {
        return Wait([n](const std::vector<LanEvent>& e) { return e.size() >= n; }, ms);
    }
    std::vector<LanEvent> Events() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    void SetGate(bool media, bool open) {
        std::lock_guard<std::mutex> lock(m_mutex);
        (media ? m_mediaOpen : m_controlOpen) = open;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<LanEvent> m_events;
    bool m_controlOpen = true;
    bool m_mediaOpen = true;
    size_t m_held = 0;
};

// What a LAN node manager reports to its router.
class ManagerRecorder : public EPLANodeMangerMessage, public LanLog {
public:
    void OnUpdateLANPipeStatus(u16 who, u16 status) override {
        Add(LanEvent{who, status, 0, 0, std::string(), std::this_thread::get_id()}, false);
    }
    void OnReceiveLANPipeData(u16 who, _RTSHead& head, char* packet, u16 len) override {
        Add(LanEvent{who, 0, head.type, head.id, std::string(packet, len), std::this_thread::get_id()},
            head.type == 4 || head.type == 5);
    }
};

// What a LAN UDP transport reports (a camera's side of the fake LAN).
class TransportRecorder : public VYUDPLanMessage, public LanLog {
public:
    void OnUDPLanReceiveDataBuf(u16 tag, _RTSHead& head, char* data, int length) override {
        Add(LanEvent{tag, 0, head.type, head.id, std::string(data, length), std::this_thread::get_id()}, false);
    }
    void UpdateUDPLanStatus(u16 lanIndex, u32, u16 status) override {
        Add(LanEvent{lanIndex, status, 0, 0, std::string(), std::this_thread::get_id()}, false);
    }
};
