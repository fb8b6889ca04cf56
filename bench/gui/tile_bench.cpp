// Sixteen tiles in a 4 x 4 grid, each fed by its own producer thread that
// paces an H.264 clip (720p25 at 2 Mb/s, or 1080p25 at 4 Mb/s; no B-frames,
// a key frame every 50) at 25 frames per second on the monotonic clock,
// large frames in three fragments, for 60 s. Reports the process's CPU,
// frames the queues refused, pictures decoded and shown per tile, the time
// from setCamtVData of a frame to the end of the paint that first shows its
// picture, and the memory the tiles take: the process's resident set at the
// end of the run less before the tiles were made, per tile (and its peak).
//
// Run it built Release, in an X server, on four cores:
//   xvfb-run -a -s "-screen 0 1920x1080x24" taskset -c 0-3 bench/gui/gui_tile_bench
// VY_TILE_BENCH_SECONDS shortens the run for a try; --benchmark_filter=720p
// or 1080p runs one size.

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "camtCode/media_fixture.h"
#include "gui/VYAppEntry.h"
#include "gui/VYPlayWidget.h"

namespace {

constexpr int kTiles = 16;
// Producers index the clip with n % 250, so it loops; 250 is a multiple of the key frame interval
// of 50, so every loop restarts at the start of an interval.
constexpr int kClipFrames = 250; // ten seconds, looped from its key frame
// A frame longer than this many bytes goes out in three fragments.
constexpr int kFragmentOver = 16384;
// One frame period at 25 frames per second: 40 ms.
constexpr int64_t kPeriodNs = 40'000'000;

int64_t monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// User plus system time of all the process's threads; its rise over the measured window divided by
// the wall time gives the CPU percent, where 400 % is four cores busy.
double cpuSeconds()
{
    rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_utime.tv_sec + ru.ru_stime.tv_sec + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// A line of /proc/self/status ("VmRSS", "VmHWM") in kB.
long statusKb(const char* key)
{
    // Read afresh on each call; atol skips the spaces after the colon and stops at " kB". A
    // missing key gives 0.
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(key) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::atol(line.c_str() + prefix.size());
    return 0;
}

struct Size {
    const char* name;
    const char* ffmpegSize;
    const char* rate;
};
const Size kSizes[] = {{"720p", "1280x720", "2M"}, {"1080p", "1920x1080", "4M"}};

// testsrc2 with temporal noise, so that x264 really spends the bit rate.
std::vector<std::vector<char>> makeClip(const Size& size)
{
    namespace fs = camt_test::fs;
    const fs::path dir = camt_test::scratchDir() / (std::string("tile_bench_") + size.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The image2 muxer writes each encoded frame to its own file, f001.bin to f250.bin; -bf 0
    // leaves out B-frames and -g 50 sets a key frame interval of 50.
    const std::string cmd = camt_test::kFfmpeg + "-f lavfi -i testsrc2=size=" + size.ffmpegSize
                            + ":rate=25 -frames:v " + std::to_string(kClipFrames)
                            + " -vf noise=alls=12:allf=t -c:v libx264 -pix_fmt yuv420p -bf 0 -g 50 -b:v "
                            + size.rate + " -maxrate " + size.rate + " -bufsize 1M -f image2 '"
                            + (dir / "f%03d.bin").string() + "'";
    std::vector<std::vector<char>> frames;
    if (!camt_test::shell(cmd))
        return frames;
    for (int i = 1; i <= kClipFrames; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "f%03d.bin", i);
        frames.push_back(camt_test::readFile(dir / name));
    }
    fs::remove_all(dir);
    return frames;
}

// Counters filled in by the tiles: refused and decoded are atomic, while shown and latencyNs are
// touched only on the GUI thread, as is measuring.
class Timing : public VYTileTiming {
public:
    int64_t now() override { return monotonicNs(); }
    void frameRefused(int) override { refused.fetch_add(1, std::memory_order_relaxed); }
    void pictureDecoded(int tile) override { decoded[tile].fetch_add(1, std::memory_order_relaxed); }
    // latencyNs gets painted less queued for each shown picture, but only while measuring, so the
    // settling seconds stay out of the percentiles.
    void pictureShown(int tile, int64_t queued, int64_t painted) override
    {
        // GUI thread only.
        ++shown[tile];
        if (measuring)
            latencyNs.push_back(painted - queued);
    }

    std::atomic<long> refused{0};
    std::atomic<long> decoded[kTiles] = {};
    long shown[kTiles] = {};
    bool measuring = false;
    std::vector<int64_t> latencyNs;
};

// Builds one frame record around its own malloc'd copy of the bytes, so the shared clip itself is
// never handed over.
_CamtData record(const std::string& call, const char* data, int len, short type, short fragment)
{
    _CamtData f{};
    f.nResolution = 9;
    f.nCodec = 4;
    f.nFrameType = type;
    f.nFragment = fragment;
    f.nLen = len;
    f.nPlayState = 4;
    f.pData = static_cast<char*>(std::malloc(static_cast<size_t>(len)));
    std::memcpy(f.pData, data, static_cast<size_t>(len));
    vyCopyText(f.callid, call.c_str());
    return f;
}

// One camera: the clip at 25 frames per second from `start`, until `stop`.
void produce(VYPlayWidget* tile, const std::string& call,
             const std::vector<std::vector<char>>& clip, int64_t start, const std::atomic<bool>& stop)
{
    // Deadlines are absolute, start + n * 40 ms, so a late wake-up does not push later frames
    // back; an interrupted sleep is simply repeated.
    for (long n = 0; !stop.load(); ++n) {
        const int64_t due = start + n * kPeriodNs;
        const timespec ts{static_cast<time_t>(due / 1'000'000'000), static_cast<long>(due % 1'000'000'000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
        }
        const size_t i = static_cast<size_t>(n % kClipFrames);
        const std::vector<char>& bits = clip[i];
        // Type 2 marks clip frames 0, 50, 100, 150 and 200, the starts of the key frame intervals;
        // the rest are type 0.
        const short type = i % 50 == 0 ? 2 : 0;
        const int len = static_cast<int>(bits.size());
        if (len <= kFragmentOver) {
            tile->setCamtVData(record(call, bits.data(), len, type, 0));
        } else {
            // Cut points at thirds, numbered 3, 2, 1 down to the last piece: 30001 bytes give a =
            // 10000, b = 20000 and pieces of 10000, 10000 and 10001.
            const int a = len / 3;
            const int b = 2 * len / 3;
            tile->setCamtVData(record(call, bits.data(), a, type, 3));
            tile->setCamtVData(record(call, bits.data() + a, b - a, type, 2));
            tile->setCamtVData(record(call, bits.data() + b, len - b, type, 1));
        }
    }
}

// Nearest rank with rounding, k = round(p * (n - 1)): with 1000 values, p 0.95 gives k = 949.
// nth_element only reorders v, so later calls and max_element still see every value. Result in ms,
// 0 when empty.
double percentile(std::vector<int64_t>& v, double p)
{
    if (v.empty())
        return 0;
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k] / 1e6;
}

void BM_SixteenTiles(benchmark::State& state, const Size& size)
{
    const char* env = std::getenv("VY_TILE_BENCH_SECONDS");
    // A missing variable gives 60 s; an unparsable or non-positive one is raised to 1 s.
    const int seconds = env ? std::max(1, std::atoi(env)) : 60;
    const std::vector<std::vector<char>> clip = makeClip(size);
    if (clip.size() != kClipFrames || clip[0].empty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    for (auto _ : state) {
        // Taken before any tile exists, so the growth to the end of the run is what the tiles and
        // their producers take.
        const long rssBefore = statusKb("VmRSS");
        Timing timing;
        QWidget window;
        auto* grid = new QGridLayout(&window);
        grid->setSpacing(2);
        grid->setContentsMargins(0, 0, 0, 0);
        std::vector<VYPlayWidget*> tiles;
        for (int n = 0; n < kTiles; ++n) {
            auto* tile = new VYPlayWidget(&window);
            tile->m_iWidgetNum = n;
            tile->m_pGridLayout = grid;
            tile->setTiming(&timing);
            const std::string call = "bench-" + std::to_string(n);
            tile->boundPlayInfo(1, true, call.c_str(), ("CAM" + std::to_string(n)).c_str(), "H264",
                                "G711", nullptr);
            tile->setPaintState(PaintWaiting);
            grid->addWidget(tile, n / 4, n % 4);
            tiles.push_back(tile);
        }
        window.resize(1280, 800);
        window.show();

        std::atomic<bool> stop{false};
        std::vector<std::thread> producers;
        // First frames are due 200 ms ahead, after all threads are made; each producer starts
        // 40/16 = 2.5 ms after the previous, so tile 15 starts 37.5 ms in and the sixteen streams
        // spread across one period.
        const int64_t start = monotonicNs() + 200'000'000;
        for (int n = 0; n < kTiles; ++n)
            producers.emplace_back(produce, tiles[n], "bench-" + std::to_string(n), std::cref(clip),
                                   start + n * (kPeriodNs / kTiles), std::cref(stop));

        // Two seconds to settle, then the measured run.
        QEventLoop loop;
        // The event loop runs two seconds unmeasured; counts are snapshotted after it so only the
        // measured window is reported.
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        const long refusedBefore = timing.refused.load();
        long decodedBefore[kTiles];
        long shownBefore[kTiles];
        for (int n = 0; n < kTiles; ++n) {
            decodedBefore[n] = timing.decoded[n].load();
            shownBefore[n] = timing.shown[n];
        }
        timing.measuring = true;
        const double cpu0 = cpuSeconds();
        const int64_t wall0 = monotonicNs();
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = cpuSeconds() - cpu0;
        const double wall = (monotonicNs() - wall0) / 1e9;
        // Read while tiles and producers are still alive, so the figures include the frames in
        // flight.
        const long rssRun = statusKb("VmRSS");
        const long rssPeak = statusKb("VmHWM");
        timing.measuring = false;
        // Producers check stop only between frames, so each join waits for the frame being slept
        // on or handed over.
        stop = true;
        for (std::thread& t : producers)
            t.join();

        const long refused = timing.refused.load() - refusedBefore;
        // -1 marks a minimum not yet set; the first tile's value replaces it.
        long decodedMin = -1, shownMin = -1, shownMax = 0, decodedSum = 0, shownSum = 0;
        // The expected frames per tile, 25 per second of wall time, counted before fragmenting.
        std::printf("\n%s\ntile  decoded  shown   (in %.1f s; %d frames sent per tile)\n", size.name, wall,
                    static_cast<int>(wall * 25));
        for (int n = 0; n < kTiles; ++n) {
            const long d = timing.decoded[n].load() - decodedBefore[n];
            const long s = timing.shown[n] - shownBefore[n];
            std::printf("%4d  %7ld  %5ld\n", n, d, s);
            decodedMin = decodedMin < 0 ? d : std::min(decodedMin, d);
            shownMin = shownMin < 0 ? s : std::min(shownMin, s);
            shownMax = std::max(shownMax, s);
            decodedSum += d;
            shownSum += s;
        }
        std::vector<int64_t>& lat = timing.latencyNs;
        const double p50 = percentile(lat, 0.50);
        const double p95 = percentile(lat, 0.95);
        const double p99 = percentile(lat, 0.99);
        const double max = lat.empty() ? 0 : *std::max_element(lat.begin(), lat.end()) / 1e6;
        // CPU is given against 400 %, the four cores of the documented run.
        std::printf("cpu %.0f %% of 400 %%; refused %ld; latency ms p50 %.1f p95 %.1f p99 %.1f max %.1f"
                    " (%zu pictures)\n",
                    100.0 * cpu / wall, refused, p50, p95, p99, max, lat.size());
        // kB to MB per tile: a 320000 kB rise is 312.5 MB, about 19.5 MB a tile.
        const double perTileMb = (rssRun - rssBefore) / 1024.0 / kTiles;
        std::printf("memory: resident %.0f MB before the tiles, %.0f MB at the end (%.1f MB a tile), peak %.0f MB\n",
                    rssBefore / 1024.0, rssRun / 1024.0, perTileMb, rssPeak / 1024.0);

        state.counters["cpu_percent"] = 100.0 * cpu / wall;
        state.counters["refused"] = static_cast<double>(refused);
        state.counters["decoded_per_tile_min"] = static_cast<double>(decodedMin);
        state.counters["decoded_per_tile_avg"] = static_cast<double>(decodedSum) / kTiles;
        state.counters["shown_per_tile_min"] = static_cast<double>(shownMin);
        state.counters["shown_per_tile_avg"] = static_cast<double>(shownSum) / kTiles;
        state.counters["shown_per_tile_max"] = static_cast<double>(shownMax);
        state.counters["latency_p50_ms"] = p50;
        state.counters["latency_p95_ms"] = p95;
        state.counters["latency_p99_ms"] = p99;
        state.counters["latency_max_ms"] = max;
        state.counters["rss_per_tile_mb"] = perTileMb;
        state.counters["rss_peak_mb"] = rssPeak / 1024.0;
        // Each tile's video is closed before the window and its tiles go out of scope at the end
        // of the iteration.
        for (VYPlayWidget* t : tiles)
            t->closeVideo();
    }
}
// One iteration each: the figures come from the counters above, not from the iteration time.
BENCHMARK_CAPTURE(BM_SixteenTiles, 720p, kSizes[0])->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SixteenTiles, 1080p, kSizes[1])->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The QApplication must exist before any benchmark builds widgets or runs an event loop.
    QApplication app(argc, argv);
    vyInitGuiResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
