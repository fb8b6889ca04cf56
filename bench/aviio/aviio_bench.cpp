// AVI write throughput against a plain buffered fwrite of the same bytes
// (chunk heads, data and index), for frame sizes of a small and a large
// camera picture. Each iteration writes a 10-second recording at 25 frames
// per second with 8 kHz mono 16-bit sound.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "aviio/aviio.h"
#include "mediatools/MediaTools.h"

namespace {

constexpr int kFrames = 250;
constexpr size_t kAudioBlock = 640;

// Both sides start from a new file, so neither rewrites pages that are
// already in place.
void freshFile(benchmark::State& state, const std::string& path)
{
    state.PauseTiming();
    std::remove(path.c_str());
    state.ResumeTiming();
}

void BM_AviWrite(benchmark::State& state)
{
    const std::vector<char> frame(static_cast<size_t>(state.range(0)), 'v');
    const std::vector<char> audio(kAudioBlock, 'a');
    mediatest::TempDir dir;
    const std::string path = dir / "bench.avi";
    for (auto _ : state) {
        freshFile(state, path);
        avi_handle* avi = AVI_open_output_file(path.c_str());
        AVI_set_video(avi, 1280, 720, 25.0, "H264");
        AVI_set_audio(avi, 1, 8000, 16, 1);
        for (int i = 0; i < kFrames; ++i) {
            AVI_write_frame(avi, frame.data(), static_cast<long>(frame.size()));
            AVI_write_audio(avi, audio.data(), static_cast<long>(audio.size()));
        }
        if (AVI_close(avi) != 0)
            state.SkipWithError("AVI_close failed");
    }
    state.SetBytesProcessed(state.iterations() * kFrames * static_cast<int64_t>(frame.size() + audio.size()));
}

void BM_PlainFwrite(benchmark::State& state)
{
    const std::vector<char> frame(static_cast<size_t>(state.range(0)), 'v');
    const std::vector<char> audio(kAudioBlock, 'a');
    const std::vector<char> header(2048, 0);
    const std::vector<char> index(2 * kFrames * 16, 0);
    const char head[8] = {};
    mediatest::TempDir dir;
    const std::string path = dir / "bench.raw";
    for (auto _ : state) {
        freshFile(state, path);
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(header.data(), 1, header.size(), f);
        for (int i = 0; i < kFrames; ++i) {
            std::fwrite(head, 1, sizeof head, f);
            std::fwrite(frame.data(), 1, frame.size(), f);
            std::fwrite(head, 1, sizeof head, f);
            std::fwrite(audio.data(), 1, audio.size(), f);
        }
        std::fwrite(head, 1, sizeof head, f);
        std::fwrite(index.data(), 1, index.size(), f);
        std::fclose(f);
    }
    state.SetBytesProcessed(state.iterations() * kFrames * static_cast<int64_t>(frame.size() + audio.size()));
}

BENCHMARK(BM_AviWrite)->Arg(8 * 1024)->Arg(64 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFwrite)->Arg(8 * 1024)->Arg(64 * 1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
