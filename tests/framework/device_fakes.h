// Fake driver classes for the device-tree tests and benchmark: they count
// opens, closes and writes, a reader class serves scripted blocks, a gate
// class holds its writer until released, and a converting class keeps a
// tail of every input.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "framework/device.h"

namespace fakes {

struct Written {
    std::string node;  // the instance's full name
    int instance;
    std::string bytes;
    u64 flags;
};

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    int next = 1;
    std::map<int, std::string> names;  // open instances
    int opens = 0;
    int closes = 0;
    int hangup_closes = 0;  // closes inside the end of a peer's hang-up
    std::vector<Written> writes;
    std::vector<std::string> events;               // DoEvent texts
    std::map<int, std::deque<std::string>> reads;  // scripted blocks; "!" fails
    std::vector<std::string> converted;            // inputs of the converting calls
    bool gate_open = true;
    bool gate_entered = false;
    bool count_only = false;  // keep no bytes (benchmark)
    u64 written_bytes = 0;
};
State& state();
void Reset();

DevClass* Local();   // "src.*", "mid.*", "sink.*"; "bad.*" opens as 0; "*.Thread" asks for a reader
DevClass* Conv();    // converts, keeping the last 3 bytes of an input longer than 8
DevClass* Gate();    // Write waits while the gate is shut

void Script(int instance, const std::string& block);  // "!" makes that Read fail
void SetGate(bool open);
bool Wait(const std::function<bool(State&)>& pred);  // generous deadline
std::string WrittenTo(const std::string& node);
std::string WrittenToLocked(State& s, const std::string& node);  // inside Wait

}  // namespace fakes
