// One stream between two WAN transports over loopback next to a plain UDP
// send/receive loop of the same payloads: frames and bytes per second; and
// how long a linked transport takes to be destroyed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "NetFactory/wan_harness.h"  // the tests' recording listener and loopback helpers

namespace {

const int kFrames = 2000;

std::vector<std::string> Frames(size_t size) {
    std::vector<std::string> frames;
    for (int i = 0; i < kFrames; ++i) frames.push_back(WanTestFrame(5, i, size));
    return frames;
}

void Rates(benchmark::State& state, size_t size) {
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["MB/s"] = benchmark::Counter(frames * size / 1e6, benchmark::Counter::kIsRate);
}

// Frames of type 4, level 0, sent waiting, until the far side has them all.
void BM_WanStream(benchmark::State& state) {
    const size_t size = static_cast<size_t>(state.range(0));
    Recorder aRec, bRec;
    u16 aPort = 0, bPort = 0;
    auto a = StartCenter(&aRec, 11, aPort);
    auto b = StartCenter(&bRec, 22, bPort);
    if (!Link(*a, aRec, 11, bPort, bRec, 22)) {
        state.SkipWithError("no link");
        return;
    }
    const std::vector<std::string> frames = Frames(size);
    u64 expected = 0;
    for (auto _ : state) {
        for (const std::string& frame : frames) SendFrame(*a, 22, frame);
        expected += kFrames;
        if (!bRec.WaitFor([&] { return bRec.digest.frames >= expected; }, 60000)) {
            state.SkipWithError("frames lost");
            return;
        }
    }
    Rates(state, size);
}
BENCHMARK(BM_WanStream)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same payloads as single datagrams, each sent and received in turn.
void BM_PlainUdp(benchmark::State& state) {
    const size_t size = static_cast<size_t>(state.range(0));
    PlainPeer sender, receiver;
    const std::vector<std::string> frames = Frames(size);
    for (auto _ : state) {
        for (const std::string& frame : frames) {
            sender.Send(receiver.port, frame);
            if (!receiver.ReceiveRaw(1000)) {
                state.SkipWithError("datagram lost");
                return;
            }
        }
    }
    Rates(state, size);
}
BENCHMARK(BM_PlainUdp)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A transport started, linked to a running peer and destroyed: the time the
// destroy takes (it joins the receive and control threads).
void BM_WanDestroy(benchmark::State& state) {
    Recorder peerRec;
    u16 peerPort = 0;
    auto peer = StartCenter(&peerRec, 99, peerPort);
    u32 id = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        Recorder rec;
        u16 port = 0;
        auto wan = StartCenter(&rec, ++id, port);
        _VYHOSTInfo target = Loopback(peerPort);
        wan->VYConnect(target, 99);
        if (!rec.WaitStatus(99, VYNETS_SUCCESS, 30000)) {
            state.SkipWithError("no link");
            return;
        }
        state.ResumeTiming();
        wan.reset();
    }
}
BENCHMARK(BM_WanDestroy)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
