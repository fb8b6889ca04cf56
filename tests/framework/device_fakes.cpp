/*
 * Implements the fake driver classes around one process-wide State, guarded by its mutex and
 * signalled through its condition variable whenever something a test may wait on changes. Open
 * hands out rising instance numbers and records names, while Close, Write and Read update the
 * counters, logs and scripted block queues. Wait blocks on the condition until a predicate over
 * State holds or the deadline passes. The three classes share these hooks, differ only in Write or
 * convert, and each is built once on first use.
 */
#include "framework/device_fakes.h"

#include <string.h>

#include "framework/rsc.h"

#include <chrono>

namespace fakes {
namespace {

int Open(const char* name, const char*, int* threading) {
    std::string full = name;
    // A name starting with bad. fails by returning 0, before any counter changes.
    if (full.rfind("bad.", 0) == 0) return 0;
    // A name ending in .Thread sets *threading, asking the framework for a reader on this
    // instance.
    if (threading && full.size() > 7 && full.compare(full.size() - 7, 7, ".Thread") == 0) *threading = 1;
    std::lock_guard<std::mutex> lock(state().mutex);
    // Numbers start at State::next, which is 1, so 0 never names an open instance.
    int instance = state().next++;
    state().names[instance] = full;
    ++state().opens;
    return instance;
}

int Close(int instance) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().names.erase(instance);
    ++state().closes;
    // Counts closes made while rsc_in_peer_hangup reports a peer hang-up in progress.
    if (rsc_in_peer_hangup()) ++state().hangup_closes;
    state().changed.notify_all();
    return 0;
}

int DoEvent(const char*, int, const char* text) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().events.push_back(text);
    return 0;
}

int Write(int instance, const char* data, int length, u64 flags) {
    std::lock_guard<std::mutex> lock(state().mutex);
    State& s = state();
    s.written_bytes += static_cast<u64>(length);
    // In count_only mode only the byte total grows and no bytes are kept.
    if (!s.count_only) s.writes.push_back(Written{s.names[instance], instance, std::string(data, length), flags});
    s.changed.notify_all();
    return length;
}

// Marks that a writer arrived and wakes waiters, then blocks until SetGate(true); the lock is
// released before Write takes it again.
int GateWrite(int instance, const char* data, int length, u64 flags) {
    {
        std::unique_lock<std::mutex> lock(state().mutex);
        state().gate_entered = true;
        state().changed.notify_all();
        state().changed.wait(lock, [] { return state().gate_open; });
    }
    return Write(instance, data, length, flags);
}

int Read(int instance, char* buffer, int size, int* flags) {
    std::lock_guard<std::mutex> lock(state().mutex);
    auto& blocks = state().reads[instance];
    state().changed.notify_all();  // waiters watch the reader's state too
    if (blocks.empty()) return 0;
    std::string block = blocks.front();
    blocks.pop_front();
    if (block == "!") return -1;
    // A block larger than size is cut to size.
    int n = static_cast<int>(block.size()) < size ? static_cast<int>(block.size()) : size;
    memcpy(buffer, block.data(), static_cast<size_t>(n));
    *flags = 0x0102;  // boat 1, level 2
    return n;
}

// Called twice: with out null it only reports the output size, otherwise it records the input and
// copies it. An input over 8 bytes keeps its last 3 back by lowering *consumed, so 10 bytes in
// give 7 out and 3 left for the next call.
int Convert(int, const char* data, int* consumed, char* out, int* size, u64*) {
    int keep = *consumed > 8 ? 3 : 0;
    if (!out) {
        *size = *consumed - keep;
        return 0;
    }
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().converted.emplace_back(data, static_cast<size_t>(*consumed));
    }
    *consumed -= keep;
    memcpy(out, data, static_cast<size_t>(*consumed));
    *size = *consumed;
    return 0;
}

DevClass MakeClass() {
    DevClass c{};
    c.Open = Open;
    c.Close = Close;
    c.DoEvent = DoEvent;
    c.Write = Write;
    c.Read = Read;
    return c;
}

}  // namespace

State& state() {
    static State s;
    return s;
}

// Resets counters, logs and the gate; next and names are kept, so instance numbers keep rising
// across tests.
void Reset() {
    std::lock_guard<std::mutex> lock(state().mutex);
    State& s = state();
    s.opens = s.closes = s.hangup_closes = 0;
    s.writes.clear();
    s.events.clear();
    s.reads.clear();
    s.converted.clear();
    s.gate_open = true;
    s.gate_entered = false;
    s.count_only = false;
    s.written_bytes = 0;
}

DevClass* Local() {
    static DevClass c = MakeClass();
    return &c;
}

DevClass* Conv() {
    // Built once on first use from MakeClass, with convert added.
    static DevClass c = [] {
        DevClass d = MakeClass();
        d.convert = Convert;
        return d;
    }();
    return &c;
}

DevClass* Gate() {
    static DevClass c = [] {
        DevClass d = MakeClass();
        d.Write = GateWrite;
        return d;
    }();
    return &c;
}

void Script(int instance, const std::string& block) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().reads[instance].push_back(block);
}

void SetGate(bool open) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().gate_open = open;
    // Shutting the gate also clears gate_entered, so a later Wait for it sees only a writer
    // arriving after this call.
    if (!open) state().gate_entered = false;
    state().changed.notify_all();
}

// Returns the predicate's last value, false only when 60 seconds pass without it holding.
bool Wait(const std::function<bool(State&)>& pred) {
    std::unique_lock<std::mutex> lock(state().mutex);
    return state().changed.wait_for(lock, std::chrono::seconds(60), [&] { return pred(state()); });
}

std::string WrittenTo(const std::string& node) {
    std::lock_guard<std::mutex> lock(state().mutex);
    return WrittenToLocked(state(), node);
}

// Joins, in write order, the bytes of every write to that node; the caller holds the mutex.
std::string WrittenToLocked(State& s, const std::string& node) {
    std::string all;
    for (const Written& w : s.writes)
        if (w.node == node) all += w.bytes;
    return all;
}

}  // namespace fakes
