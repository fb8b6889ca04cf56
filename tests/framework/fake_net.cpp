/*
 * Implements the flat network API as a table of functions that tests install and then inspect.
 * Every function works on one shared State, built on first use and guarded by a single mutex and
 * condition variable. Writes, reflashes, the registered callbacks and the call counters collect
 * there, and the test-side getters copy them out under the lock. Injected reports go into a queue
 * that a detached worker thread runs one at a time with the lock released, so a callback may call
 * back into the fake. Drain and the Wait functions block on the same condition variable, which
 * recorded writes, LAN connects and finished reports all notify.
 */
#include "framework/fake_net.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace fake_net {
namespace {

// All of the fake's mutable data, guarded by mutex; changed is notified when writes, the LAN
// connect count or the report queue change.
struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Write> writes;
    std::vector<std::string> reflashes;
    WANCallBack wan = nullptr;
    LANCallBack lan = nullptr;
    int initWan = 0;
    int uninitWan = 0;
    // Returned by ConRemoteHostInfo; tests change it through SetConnectResult.
    int connectResult = 1;
    int lanConnectResult = 1;  // the link is up
    int lanConnects = 0;
    std::function<void()> lanConnectGate;
    _VYHOSTInfo host;
    std::deque<std::function<void()>> reports;
    // True while a report runs outside the lock, so an empty queue alone does not mean delivery is
    // done.
    bool delivering = false;
    std::thread worker;

    State() {
        // Started in the constructor body, after every member has been built, because Run uses
        // them at once.
        worker = std::thread([this] { Run(); });
        worker.detach();  // lives as long as the test process
    }
    void Run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return !reports.empty(); });
            std::function<void()> report = std::move(reports.front());
            reports.pop_front();
            delivering = true;
            // The lock is dropped while the report runs because the callbacks may call NetWrite
            // and the other fake functions, which take this same non-recursive mutex.
            lock.unlock();
            report();
            lock.lock();
            delivering = false;
            // Wakes Drain and DrainWithin, which test delivering together with the queue.
            changed.notify_all();
        }
    }
    void Record(bool lan, u16 destination, const _VYPacketInfo* info, const char* data, u16 len) {
        std::lock_guard<std::mutex> lock(mutex);
        // Descriptor and bytes are copied, so the caller may reuse its buffer once this returns;
        // all len bytes are kept, NULs included.
        writes.push_back(Write{lan, destination, *info, std::string(data, len)});
        changed.notify_all();
    }
};

State& state() {
    // Built on first use and never destroyed, so the detached worker never sees it torn down at
    // process exit.
    static State* s = new State;
    return *s;
}

int NetOpen() { return 0; }
void NetClose() {}
int InitWAN(WANCallBack callback) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().wan = callback;
    ++state().initWan;
    return 0;
}
void UnInitWAN() {
    std::lock_guard<std::mutex> lock(state().mutex);
    ++state().uninitWan;
}
int ConRemoteHostInfo(_VYHOSTInfo* host) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().host = *host;
    return state().connectResult;
}
int NetWrite(const _VYPacketInfo* info, char* data, u16 len) {
    state().Record(false, 0, info, data, len);
    return 0;
}
int InitLAN(LANCallBack callback) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().lan = callback;
    return 1;
}
void UnInitLAN() {}
// A fixed 42 lets a test check that the caller hands this result back unchanged.
int AddLANEP(const char*, u16) { return 42; }
int LANNetWrite(u16 dst, const _VYPacketInfo* info, char* data, u16 len) {
    state().Record(true, dst, info, data, len);
    return 0;
}
int LANConRemoteHostInfo(u16) {
    // The gate is copied under the lock but run outside it, so a gate that blocks does not stop
    // other threads from using the fake meanwhile.
    std::function<void()> gate;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        gate = state().lanConnectGate;
    }
    if (gate) gate();
    std::lock_guard<std::mutex> lock(state().mutex);
    // Counted only after the gate returns; the notify wakes WaitLanConnectCalls.
    ++state().lanConnects;
    state().changed.notify_all();
    return state().lanConnectResult;
}
void LANReFlash(const char* text, u16 length) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().reflashes.emplace_back(text, length);
}

// Kept outside State as atomics, so LANStreamSettled never takes the mutex.
std::atomic<int> g_settled{1};
std::atomic<bool> g_gap{false};
std::atomic<int> g_stream_queries{0};
std::atomic<u32> g_loss_gen{0};
// The loss generation wins over everything: after one StreamLoss g_loss_gen is 1, so a query with
// since 0 gets -1 and *gen 1, while a query with since 1 goes on. With no quiet time and g_settled
// 0, the answer is 0 if a gap is open and 1 if not; otherwise g_settled is returned.
int LANStreamSettled(u16, u32 quietMs, u32 since, u32* gen) {
    ++g_stream_queries;
    const u32 lost = g_loss_gen.load();
    if (gen) *gen = lost;
    if (lost > since) return -1;
    if (quietMs == 0 && g_settled.load() == 0) return g_gap.load() ? 0 : 1;
    return g_settled.load();
}

// Positional initialisation: the order must match the fields of fw_net.
const fw_net kFake = {NetOpen, NetClose, InitWAN,  UnInitWAN,   ConRemoteHostInfo,    NetWrite,
                      InitLAN, UnInitLAN, AddLANEP, LANNetWrite, LANConRemoteHostInfo, LANReFlash,
                      LANStreamSettled};

void Post(std::function<void()> report) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().reports.push_back(std::move(report));
    state().changed.notify_all();
}

}  // namespace

void Install() { fwnet_set(&kFake); }

void SetLanConnectGate(std::function<void()> gate) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().lanConnectGate = std::move(gate);
}
void SetStreamSettled(int settled) { g_settled.store(settled); }
void SetStreamGap(bool open) { g_gap.store(open); }
void StreamLoss() { ++g_loss_gen; }
int StreamQueries() { return g_stream_queries.load(); }

std::vector<Write> Writes() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().writes;
}

void ClearWrites() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().writes.clear();
}

bool WaitWrites(const std::function<bool(const std::vector<Write>&)>& pred) {
    std::unique_lock<std::mutex> lock(state().mutex);
    return state().changed.wait_for(lock, std::chrono::seconds(30), [&] { return pred(state().writes); });
}

void InjectWan(u32 id, u16 type, const std::string& data, bool status) {
    // The callback is read when the report is delivered, not when it is injected, so a later
    // registration still counts; with none registered the report is dropped.
    Post([=] {
        WANCallBack callback;
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            callback = state().wan;
        }
        if (!callback) return;
        std::string copy = data;
        // A status report passes length 0 and a null pointer; a data report passes a mutable copy,
        // since the callback takes a non-const char*.
        callback(id, type, status ? 0 : static_cast<u16>(copy.size()), status ? nullptr : &copy[0]);
    });
}

void InjectLan(u16 who, u16 channel, u16 type, const std::string& data, bool status) {
    Post([=] {
        LANCallBack callback;
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            callback = state().lan;
        }
        if (!callback) return;
        std::string copy = data;
        callback(who, channel, type, status ? 0 : static_cast<u16>(copy.size()), status ? nullptr : &copy[0]);
    });
}

void Drain() {
    std::unique_lock<std::mutex> lock(state().mutex);
    // Waits until the queue is empty and no report is running, so every report posted before the
    // call has returned from its callback.
    state().changed.wait(lock, [] { return state().reports.empty() && !state().delivering; });
}

bool DrainWithin(int seconds) {
    std::unique_lock<std::mutex> lock(state().mutex);
    return state().changed.wait_for(lock, std::chrono::seconds(seconds),
                                    [] { return state().reports.empty() && !state().delivering; });
}

std::vector<std::string> Reflashes() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().reflashes;
}

int InitWanCalls() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().initWan;
}

int UnInitWanCalls() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().uninitWan;
}

_VYHOSTInfo LastHost() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().host;
}

void SetConnectResult(int result) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().connectResult = result;
}

void SetLanConnectResult(int result) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().lanConnectResult = result;
}

int LanConnectCalls() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().lanConnects;
}

bool WaitLanConnectCalls(int count) {
    std::unique_lock<std::mutex> lock(state().mutex);
    return state().changed.wait_for(lock, std::chrono::seconds(30), [&] { return state().lanConnects >= count; });
}

// The code goes low byte first: 100 gives the bytes 0x64, 0x00, then the text and one NUL.
std::string ServerPayload(u16 code, const std::string& text) {
    std::string bytes;
    bytes += static_cast<char>(code & 0xff);
    bytes += static_cast<char>(code >> 8);
    bytes += text;
    bytes += '\0';
    return bytes;
}

}  // namespace fake_net
