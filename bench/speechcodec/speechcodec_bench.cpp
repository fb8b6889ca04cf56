// G.726 encode and decode speed in samples per second at each rate, and
// G.711 A-law for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "mediatools/MediaTools.h"
#include "speechcodec/g711.h"
#include "speechcodec/g726.h"

namespace {

const std::vector<int16_t>& speech()
{
    static const std::vector<int16_t> s = mediatest::testSpeech(8000);
    return s;
}

void BM_G726Encode(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    G726State* s = G726_Init(nullptr, type);
    std::vector<uint8_t> out(speech().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(g726_encode(s, out.data(), speech().data(), static_cast<int>(speech().size())));
    std::free(s);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(speech().size()));
}

void BM_G726Decode(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    G726State* s = G726_Init(nullptr, type);
    std::vector<uint8_t> code(speech().size());
    const int bytes = g726_encode(s, code.data(), speech().data(), static_cast<int>(speech().size()));
    std::vector<int16_t> out(speech().size() + 8);
    for (auto _ : state)
        benchmark::DoNotOptimize(g726_decode(s, out.data(), code.data(), bytes));
    std::free(s);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bytes) * 8 / type);
}

void BM_G711aEncode(benchmark::State& state)
{
    std::vector<uint8_t> out(speech().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(g711a_encode(out.data(), speech().data(), static_cast<int>(speech().size())));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(speech().size()));
}

BENCHMARK(BM_G726Encode)->DenseRange(2, 5);
BENCHMARK(BM_G726Decode)->DenseRange(2, 5);
BENCHMARK(BM_G711aEncode);

}  // namespace

BENCHMARK_MAIN();
