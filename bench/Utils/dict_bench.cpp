// Messages per second through the Dict codecs, for a typical 20-key control
// message, and the reading cost per key of messages from 5 to 1280 keys.
#include <benchmark/benchmark.h>

#include <string>

#include "Utils/cpacket.h"

namespace {

// Builds a new Dict holding the 20 pairs of the table, each set as a string in table order. The
// caller owns the result and must DictDestroy it, as both callers do.
Dict* controlMessage() {
    static const char* const kEntries[][2] = {
        {"MainCmd", "140"},
        {"SubCmd", "1"},
        {"VYID", "1048577"},
        {"DSTVYID", "2097153"},
        {"Callid", "5f0c2a7e-9b41-4d2e-8a55-1c3d7e9f0b12"},
        {"sidN", "A1B2C3D4E5F6G7"},
        {"ftN0", "video.vbVideo.MPEG4"},
        {"ftN1", "net.0"},
        {"ftN2", "VYPCPresent.VYPCPresent"},
        {"opN0", "Resolution=1;Rate=25;"},
        {"FD0", "3"},
        {"Ip", "192.168.1.64"},
        {"Prot", "2726"},
        {"EPID", "7"},
        {"TIME", "1718035200"},
        {"endTime", "1718038800"},
        {"userType", "1"},
        {"status", "0"},
        {"MacIP", "00:1A:2B:3C:4D:5E_192.168.1.64"},
        {"VERSION", "81"},
    };
    Dict* d = DictCreate(nullptr, 0);
    for (const auto& e : kEntries) DictSetStr(d, e[0], e[1]);
    return d;
}

// Each iteration encodes the same message into a 2048-byte stack buffer. DoNotOptimize on the
// length and ClobberMemory stop the compiler from dropping the call or its writes to the buffer as
// unused. One message counts as one item.
void BM_DictEncode(benchmark::State& state) {
    Dict* d = controlMessage();
    char buffer[2048];
    for (auto _ : state) {
        const int n = DictEncode(buffer, sizeof buffer, d);
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(DictEncodedSize(d) - 1) + " bytes");
    DictDestroy(d);
}
BENCHMARK(BM_DictEncode);

// The message is encoded once, outside the timed loop, and its source freed. Each iteration then
// parses the n bytes into a new Dict and destroys it, so the time includes allocation and
// teardown.
void BM_DictDecode(benchmark::State& state) {
    Dict* d = controlMessage();
    char buffer[2048];
    const int n = DictEncode(buffer, sizeof buffer, d);
    DictDestroy(d);
    for (auto _ : state) {
        Dict* parsed = DictCreate(buffer, static_cast<size_t>(n));
        benchmark::DoNotOptimize(parsed);
        DictDestroy(parsed);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DictDecode);

// Messages of n keys like those of a control message (short names, short
// values): the time per key should not grow with n.
void BM_DictDecodeKeys(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Dict* d = DictCreate(nullptr, 0);
    // Keys and values stay short: n = 5 gives key0..key4 with the values 1000..1004.
    for (int i = 0; i < n; ++i) {
        const std::string key = "key" + std::to_string(i);
        DictSetStr(d, key.c_str(), std::to_string(1000 + i).c_str());
    }
    // DictEncodedSize serves only as the buffer's capacity. The string is then cut to the count
    // DictEncode returns, so DictCreate sees only the encoded bytes.
    std::string text(DictEncodedSize(d), '\0');
    text.resize(static_cast<size_t>(DictEncode(&text[0], text.size(), d)));
    DictDestroy(d);
    for (auto _ : state) {
        Dict* parsed = DictCreate(text.data(), text.size());
        benchmark::DoNotOptimize(parsed);
        DictDestroy(parsed);
    }
    state.SetItemsProcessed(state.iterations() * n);
    // The iteration-invariant rate multiplies n by the iterations and divides by the time, giving
    // keys per second; kInvert turns that into seconds per key. For example, 1280 keys in 128 µs
    // per message is 10 M keys/s, shown as 100 ns per key.
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(n),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_DictDecodeKeys)->Arg(5)->Arg(20)->Arg(80)->Arg(320)->Arg(1280);

}  // namespace

BENCHMARK_MAIN();
