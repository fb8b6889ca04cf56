// What the two topologies of the stream path benchmark share: process CPU
// time, the monotonic clock that stamps frames (CLOCK_MONOTONIC, the same in
// every process of the machine), medians and percentiles.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Utils/VYTypes.h"

namespace streampath {

using Clock = std::chrono::steady_clock;

inline double CpuSeconds() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

inline u64 NowNs() {
    return static_cast<u64>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count());
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

inline double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// The figures both topologies give: medians of the rounds' CPU per MB and
// ratios, percentiles of the frame latencies of all rounds.
inline void ReportRounds(benchmark::State& state, const std::vector<double>& stream, const std::vector<double>& plain,
                         const std::vector<double>& ratio, const std::vector<double>& streamMs,
                         const std::vector<double>& plainMs) {
    state.counters["stream_cpu_ms_per_MB"] = Median(stream);
    state.counters["plain_cpu_ms_per_MB"] = Median(plain);
    state.counters["ratio"] = Median(ratio);
    state.counters["stream_p50_ms"] = Percentile(streamMs, 0.5);
    state.counters["stream_p99_ms"] = Percentile(streamMs, 0.99);
    state.counters["plain_p50_ms"] = Percentile(plainMs, 0.5);
    state.counters["plain_p99_ms"] = Percentile(plainMs, 0.99);
}

// The sender process of the fan-in topology; argv[1] is kSenderFlag.
const char kSenderFlag[] = "--fan-in-sender";
int FanInSenderMain(int argc, char** argv);

}  // namespace streampath
