// A fake owner and clocks for driving the connection controls of the UDP
// transports without sockets or real time.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "NetFactory/VYClock.h"
#include "NetFactory/VYUDPCenterBH.h"
#include "Utils/VYUtilAPI.h"
#include "wan_wire.h"

// Moved by hand.
class FakeClock : public VYClock {
public:
    u64 NowMs() override { return m_now; }
    void Advance(u64 ms) { m_now += ms; }

private:
    std::atomic<u64> m_now{0xFFFFFF00u};  // the low 32 bits wrap soon after
};

// Moved by the test; counts its reads, so a test can wait until a thread
// that reads it once a turn has seen a step before taking the next.
class DrivenClock : public VYClock {
public:
    u64 NowMs() override {
        ++m_reads;
        return m_now;
    }
    void Advance(u64 ms) { m_now += ms; }
    // True once `n` more reads came, within a generous real-time bound.
    bool WaitReads(u64 n, int boundMs = 30000) {
        const u64 target = m_reads.load() + n;
        for (int waited = 0; m_reads.load() < target; ++waited) {
            if (waited >= boundMs) return false;
            VYSleep(1);
        }
        return true;
    }

private:
    std::atomic<u64> m_now{0xFFFFF000u};  // the low 32 bits wrap during a run
    std::atomic<u64> m_reads{0};
};

// The monotonic tick, sped up: tests run seconds of timers in milliseconds.
class FastClock : public VYClock {
public:
    explicit FastClock(u64 factor) : m_factor(factor) {}
    u64 NowMs() override { return VYMSGetTick() * m_factor; }

private:
    u64 m_factor;
};

class FakeOwner : public VYUDPCenterBHOwner {
public:
    struct Sent {
        std::string host;
        u16 port;
        wanwire::Control packet;
        std::string raw;  // the datagram as handed to the raw send
    };
    struct Status {
        u32 fallbackId;
        u32 peerId;
        u16 status;
        std::string host;
        u16 port;
        u32 version;
    };
    struct Up {
        unsigned type;
        std::string bytes;
        std::string host;
        u16 port;
    };
    typedef std::pair<std::string, u16> Address;

    u32 ownId = 7;
    std::atomic<u16> natPort{0};
    std::function<void(const Status&)> onStatus;  // runs on the reporting thread

    u32 GetOwnVYID() override { return ownId; }
    u16 GetMyNatPort() override { return natPort; }

    void TranslateData(const char* ip, u16 port, const char* data, u16 length) override {
        Sent s;
        s.host = ip;
        s.port = port;
        s.raw.assign(data, length);
        const bool ok = wanwire::Parse(s.raw, s.packet);
        Record([&] {
            if (!ok) ++malformed;
            sent.push_back(s);
        });
    }
    void StatusUpdate(u32 fallbackId, u32 peerId, u16 status, const std::string& ip, u16 port,
                      u32 version) override {
        const Status s{fallbackId, peerId, status, ip, port, version};
        if (onStatus) onStatus(s);
        Record([&] {
            statuses.push_back(s);
            order.push_back('S');
        });
    }
    void ReachOnePacket(u16, _RTSHead&, char*, u16, const char*, u16) override {}
    void DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) override {
        Record([&] {
            ups.push_back(Up{head.type, std::string(data, count), ip, port});
            order.push_back('U');
        });
    }
    void RemoveRTSession(const std::string& ip, u16 port) override {
        Record([&] { drops.push_back(Address(ip, port)); });
    }

    // Everything sent since the last call.
    std::vector<Sent> TakeSent() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Sent> out;
        out.swap(sent);
        return out;
    }
    std::vector<Status> TakeStatuses() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Status> out;
        out.swap(statuses);
        return out;
    }
    std::vector<Up> TakeUps() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Up> out;
        out.swap(ups);
        return out;
    }
    // Waits (bounded) until pred holds over the recorded state.
    bool WaitFor(std::function<bool()> pred, int ms = 120000) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), pred);
    }

    std::vector<Sent> sent;
    std::vector<Status> statuses;
    std::vector<Up> ups;
    std::vector<Address> drops;
    std::string order;  // 'S' status, 'U' pass up, in the order they came
    int malformed = 0;

private:
    template <class F>
    void Record(F f) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            f();
        }
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
};
