// Sender to receiver over the simulated link of the tests: how fast the two
// ends work (frames and bytes per second of real time), what the protocol
// carries per second of simulated time, and how long a lost packet takes to
// be sent again (simulated milliseconds, 5 ms link delay).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "VYNStream/stream_sim.h"  // the tests' simulated link

namespace {

void BM_StreamOverLink(benchmark::State& state) {
    const double loss = state.range(0) / 100.0;
    const u32 framesPerChannel = 5000;
    u64 frames = 0, bytes = 0, simulatedMs = 0;
    std::vector<u32> latency;
    for (auto _ : state) {
        streamsim::StreamSim::Options options;
        options.link.loss = loss;
        options.link.duplicate = loss > 0 ? 0.01 : 0;
        options.link.reorder = loss > 0 ? 0.02 : 0;
        options.link.delay = 5;
        options.link.maxExtraDelay = 10;
        options.framesPerChannel = framesPerChannel;
        options.digest = false;
        streamsim::StreamSim sim(options);
        const u32 start = sim.Now();
        if (!sim.Run(50u * 1000 * 1000)) state.SkipWithError(sim.Failure().c_str());
        frames += 4ull * framesPerChannel;
        bytes += sim.BytesDelivered();
        simulatedMs += sim.Now() - start;
        const auto& l = sim.GetStats().lossToResendMs;
        latency.insert(latency.end(), l.begin(), l.end());
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["MB/s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsRate);
    state.counters["sim_MB/s"] = bytes / 1e6 / (simulatedMs / 1000.0);
    state.counters["sim_frames/s"] = frames / (simulatedMs / 1000.0);
    if (!latency.empty()) {
        std::sort(latency.begin(), latency.end());
        state.counters["resend_p50_ms"] = latency[latency.size() / 2];
        state.counters["resend_p90_ms"] = latency[latency.size() * 9 / 10];
        state.counters["resend_p99_ms"] = latency[latency.size() * 99 / 100];
    }
}
BENCHMARK(BM_StreamOverLink)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
