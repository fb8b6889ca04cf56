// LAN video through the whole stack: the simulated camera serves a 1280x720
// H.264 clip as fast as the pipe takes it (argument 0: testsrc as ffmpeg
// makes it; 1: with noise at 4 Mbit/s), this process is the client (LAN
// transports, session control, presenter driver, video callback). Reports
// frames per second and the client's CPU time per frame. It runs itself
// again in a private network namespace, so nothing reaches the host's LAN.
#include <benchmark/benchmark.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "clientapi/clientapi.h"
#include "support/child_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClipFrames = 100;  // 4 s at 25 frames per second
constexpr int kRepeat = 5;        // the camera serves the clip that often per call
constexpr int kCallFrames = kClipFrames * kRepeat;

// The clips: testsrc as it comes (frames of about 0.7 KB), and with noise at
// 4 Mbit/s (about 20 KB, what a camera sends).
const char* const kClipOptions[] = {"", "-vf noise=alls=12:allf=t -b:v 4M -maxrate 4M -bufsize 4M "};
constexpr int kClips = 2;

std::atomic<int> g_handle[kClips];
std::atomic<int> g_frames{0};

void OnLan(void*, const char* devid, const char*, int handle, int, int, const char*) {
    for (int i = 0; i < kClips; ++i)
        if (devid && devid == "benchcam" + std::to_string(i)) g_handle[i].store(handle);
}

// Counts whole frames: whole ones and last fragments.
void OnVideo(void*, const char*, unsigned, char*, int, short, short, short, short, short fragment) {
    if (fragment == 0 || fragment == 1) g_frames.fetch_add(1);
}

double CpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

bool WaitUntil(const std::function<bool()>& done, int seconds) {
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Both cameras and the client, made once.
struct Setup {
    std::string dir;
    bool client = false;
    std::unique_ptr<vytest::ChildProcess> camera[kClips];
    double clipBytes[kClips] = {0, 0};
    std::string error;

    Setup() {
        char pattern[] = "/tmp/vy_lan_video_bench_XXXXXX";
        if (!mkdtemp(pattern)) {
            error = "no temporary folder";
            return;
        }
        dir = pattern;
        for (int i = 0; i < kClips && error.empty(); ++i) {
            const std::string clip = dir + "/clip" + std::to_string(i) + ".h264";
            const std::string make = std::string("ffmpeg -hide_banner -loglevel error -y -f lavfi -i ") +
                                     "testsrc=size=1280x720:rate=25 -t 4 -bf 0 -c:v libx264 " + kClipOptions[i] +
                                     "-f h264 " + clip;
            FILE* f = nullptr;
            if (system(make.c_str()) != 0 || !(f = fopen(clip.c_str(), "rb"))) {
                error = "ffmpeg could not make the clip";
                break;
            }
            fseek(f, 0, SEEK_END);
            clipBytes[i] = static_cast<double>(ftell(f));
            fclose(f);
            camera[i].reset(new vytest::ChildProcess({VY_CAMSIM, "--video", clip, "--devid",
                                                      "benchcam" + std::to_string(i), "--fps", "0", "--repeat",
                                                      std::to_string(kRepeat), "--announce-ms", "1000"}));
            std::string line;
            if (!camera[i]->Started() || !camera[i]->WaitFor("READY", line, 60000)) error = "a camera did not start";
        }
        if (!error.empty()) return;
        client = true;
        vy_InitLAN(nullptr, OnLan);
        vy_InitVideo(nullptr, OnVideo);
        if (!WaitUntil([] { return vy_LanRefresh() == 0 && g_handle[0].load() > 0 && g_handle[1].load() > 0; }, 60))
            error = "the cameras were not found";
    }
    ~Setup() {
        if (client) vy_UnInitLAN();
        for (auto& c : camera) c.reset();
        if (!dir.empty()) system(("rm -rf " + dir).c_str());
    }
};

// Made by the first run, ended in main before the process exits (the
// client's threads must stop before static objects go).
std::unique_ptr<Setup> g_setup;

Setup& TheSetup() {
    if (!g_setup) g_setup.reset(new Setup);
    return *g_setup;
}

// One call per iteration, from the invite to the last of its frames.
void BM_LanVideo720p(benchmark::State& state) {
    Setup& setup = TheSetup();
    const int clip = static_cast<int>(state.range(0));
    if (!setup.error.empty()) {
        state.SkipWithError(setup.error.c_str());
        return;
    }
    double frames = 0, cpu = 0;
    for (auto _ : state) {
        g_frames.store(0);
        char callid[40] = {0};
        const double cpu0 = CpuSeconds();
        const auto t0 = Clock::now();
        // The LAN link comes up with the presences: dial until the chain leaves.
        if (!WaitUntil([&] { return vy_DoLanInvite(callid, g_handle[clip].load(), "H264", 0) == 0; }, 60) ||
            !WaitUntil([] { return g_frames.load() >= kCallFrames; }, 300)) {
            state.SkipWithError("the frames did not arrive");
            return;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        cpu += CpuSeconds() - cpu0;
        frames += g_frames.load();
        state.SetIterationTime(seconds);
        vy_DoLanClose(callid);
        std::string line;
        if (!setup.camera[clip]->WaitFor("CLOSE", line, 60000)) {
            state.SkipWithError("the camera kept its source");
            return;
        }
    }
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["cpu_us/frame"] = frames > 0 ? cpu * 1e6 / frames : 0;
    state.counters["KB/frame"] = setup.clipBytes[clip] / kClipFrames / 1000;
}
BENCHMARK(BM_LanVideo720p)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Runs this program again under unshare with the LAN broadcast kept on the
// namespace's loopback; the inner run brings the loopback up.
int EnterNamespace(int argc, char** argv) {
    setenv("VY_BENCH_INSIDE", "1", 1);
    setenv("VY_LAN_BCAST_ADDR", "127.255.255.255", 1);
    setenv("VY_LAN_BCAST_RECV_PORT", "2726", 1);
    setenv("VY_LAN_BCAST_SEND_PORT", "2726", 1);
    char self[4096] = {0};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return 1;
    std::vector<char*> args = {const_cast<char*>("unshare"), const_cast<char*>(geteuid() == 0 ? "-n" : "-rn"), self};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("unshare", args.data());
    fprintf(stderr, "no private network namespace: %s\n", strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (!getenv("VY_BENCH_INSIDE")) return EnterNamespace(argc, argv);
    if (system("ip link set lo up") != 0) fprintf(stderr, "the loopback may be down\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_setup.reset();
    benchmark::Shutdown();
    return 0;
}
