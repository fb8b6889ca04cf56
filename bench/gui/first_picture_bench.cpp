// Time to the first picture on the LAN: the simulated camera serves a 720p25
// H.264 clip (2 Mb/s, a key frame every 50) from its start, the client API
// in this process opens it as a double-click does (invite, then the tile
// bound to the call), frames go to a real tile as the window's callback
// hands them over. For each of 20 openings it takes, on CLOCK_MONOTONIC:
// the invite, the first key frame leaving the camera (camsim's KEYOUT), its
// first unit and its last unit reaching the client's video callback, the
// tile's first decoded
// picture and the end of the first paint that shows
// it; it reports the median and worst of each span.
//
// It runs itself again in a private network namespace, so nothing reaches
// the host's LAN. Run it built Release:
//   taskset -c 4-7 bench/gui/gui_first_picture_bench
// VY_FIRST_PICTURE_OPENINGS changes the number of openings.

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <errno.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <iostream>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "camtCode/media_fixture.h"
#include "clientapi/clientapi.h"
#include "gui/VYAppEntry.h"
#include "gui/VYPlayWidget.h"
#include "support/child_process.h"

namespace {

constexpr int kTile = 0;

int64_t monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// The first decoded and the first shown picture of the current opening.
class Timing : public VYTileTiming {
public:
    int64_t now() override { return monotonicNs(); }
    void frameRefused(int) override {}
    void pictureDecoded(int) override
    {
        int64_t none = 0;
        decoded.compare_exchange_strong(none, monotonicNs());
    }
    void pictureShown(int, int64_t, int64_t painted) override
    {
        if (shown == 0)
            shown = painted;
    }
    std::atomic<int64_t> decoded{0};
    int64_t shown = 0; // GUI thread only
};

std::atomic<int> g_handle{0};
VYPlayWidget* g_tile = nullptr;
std::mutex g_callMutex;
std::string g_call; // the call bound to the tile; frames of others are dropped as the window drops them
std::atomic<int64_t> g_arrived{0}; // the first unit of the bound call at the callback
std::atomic<int64_t> g_whole{0};   // the first whole frame (or last fragment) of it

void onLan(void*, const char* devid, const char*, int handle, int, int, const char*)
{
    if (devid && std::strcmp(devid, "firstcam") == 0)
        g_handle.store(handle);
}

// What the window's video callback does with a frame for a bound tile.
void onVideo(void*, const char* callid, unsigned instance, char* data, int length, short resolution, short codec,
             short bits, short frameType, short fragment)
{
    if (!callid || length <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(g_callMutex);
        if (g_call.empty() || g_call != callid)
            return;
    }
    int64_t none = 0;
    g_arrived.compare_exchange_strong(none, monotonicNs());
    none = 0;
    if (fragment == 0 || fragment == 1)
        g_whole.compare_exchange_strong(none, monotonicNs());
    _CamtData frame{};
    frame.nResolution = resolution;
    frame.nCodec = codec;
    frame.nBits = bits;
    frame.nFrameType = frameType;
    frame.nFragment = fragment;
    frame.nLen = length;
    frame.nPlayState = 4;
    frame.nInstance = instance;
    frame.pData = static_cast<char*>(std::malloc(static_cast<size_t>(length)));
    if (!frame.pData)
        return;
    std::memcpy(frame.pData, data, static_cast<size_t>(length));
    vyCopyText(frame.callid, callid);
    g_tile->setCamtVData(frame);
}

// The run's one tile, shown in `window` and fed by the LAN and video callbacks.
VYPlayWidget* showTile(QWidget& window, Timing& timing)
{
    auto* tile = new VYPlayWidget(&window);
    tile->m_iWidgetNum = kTile;
    tile->setTiming(&timing);
    tile->resize(640, 360);
    window.resize(640, 360);
    window.show();
    g_tile = tile;
    vy_InitLAN(nullptr, onLan);
    vy_InitVideo(nullptr, onVideo);
    return tile;
}

bool waitUntil(const std::function<bool()>& done, int ms)
{
    const int64_t deadline = monotonicNs() + int64_t(ms) * 1'000'000;
    while (!done()) {
        if (monotonicNs() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

std::string makeClip()
{
    const auto dir = camt_test::scratchDir() / "first_picture_bench";
    camt_test::fs::remove_all(dir);
    camt_test::fs::create_directories(dir);
    const std::string clip = (dir / "clip.h264").string();
    const std::string cmd = camt_test::kFfmpeg
                            + "-f lavfi -i testsrc2=size=1280x720:rate=25 -frames:v 100"
                              " -vf noise=alls=12:allf=t -c:v libx264 -pix_fmt yuv420p -bf 0 -g 50"
                              " -b:v 2M -maxrate 2M -bufsize 1M -f h264 '"
                            + clip + "'";
    return camt_test::shell(cmd) ? clip : std::string();
}

struct Span {
    const char* name;
    std::vector<double> ms;
};

void report(benchmark::State& state, Span& s)
{
    std::sort(s.ms.begin(), s.ms.end());
    const double median = s.ms.empty() ? 0 : s.ms[s.ms.size() / 2];
    const double worst = s.ms.empty() ? 0 : s.ms.back();
    std::printf("%-26s median %7.1f ms  worst %7.1f ms\n", s.name, median, worst);
    state.counters[std::string(s.name) + "_median_ms"] = median;
    state.counters[std::string(s.name) + "_worst_ms"] = worst;
}

void BM_FirstPictureLan(benchmark::State& state)
{
    const char* env = std::getenv("VY_FIRST_PICTURE_OPENINGS");
    const int openings = env ? std::max(1, std::atoi(env)) : 20;
    const std::string clip = makeClip();
    if (clip.empty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    // Served from its key frame at 25 frames per second, long enough for any opening.
    vytest::ChildProcess camera({VY_CAMSIM, "--video", clip, "--devid", "firstcam", "--repeat", "1000",
                                 "--announce-ms", "1000"});
    std::string line;
    if (!camera.Started() || !camera.WaitFor("READY", line, 60000)) {
        state.SkipWithError("the camera did not start");
        return;
    }
    Timing timing;
    QWidget window;
    VYPlayWidget* tile = showTile(window, timing);
    if (!waitUntil([] { return vy_LanRefresh() == 0 && g_handle.load() > 0; }, 60000)) {
        state.SkipWithError("the camera was not found");
        vy_UnInitLAN();
        return;
    }

    Span toKey{"invite_to_keyout", {}}, keyArrived{"keyout_to_callback", {}},
        keyWhole{"keyout_to_whole_frame", {}}, keyDecoded{"keyout_to_decoded", {}}, keyPainted{"keyout_to_painted", {}},
        invitePainted{"invite_to_painted", {}};
    for (auto _ : state) {
        for (int n = 0; n < openings; ++n) {
            timing.decoded = 0;
            g_arrived = 0;
            g_whole = 0;
            timing.shown = 0;
            char callid[40] = {0};
            const int64_t invite = monotonicNs();
            // The LAN link comes up with the presences: the first invite may have to be sent again.
            if (!waitUntil([&] { return vy_DoLanInvite(callid, g_handle.load(), "H264", 0) == 0; }, 60000)) {
                state.SkipWithError("the invite was refused");
                break;
            }
            {
                std::lock_guard<std::mutex> lock(g_callMutex);
                g_call = callid;
            }
            tile->boundPlayInfo(1, true, callid, "firstcam", "H264", "G711", nullptr);
            tile->setPaintState(PaintWaiting);
            if (!camera.WaitFor("KEYOUT", line, 60000)
                || !waitUntil([&] { return timing.shown != 0; }, 60000)) {
                state.SkipWithError("no picture");
                break;
            }
            const int64_t key = std::atoll(line.substr(line.rfind(' ') + 1).c_str());
            toKey.ms.push_back((key - invite) / 1e6);
            keyArrived.ms.push_back((g_arrived.load() - key) / 1e6);
            keyWhole.ms.push_back((g_whole.load() - key) / 1e6);
            keyDecoded.ms.push_back((timing.decoded.load() - key) / 1e6);
            keyPainted.ms.push_back((timing.shown - key) / 1e6);
            invitePainted.ms.push_back((timing.shown - invite) / 1e6);
            std::printf("opening %2d: invite->keyout %6.1f  keyout->callback %6.1f  keyout->whole %6.1f"
                        "  keyout->decoded %6.1f  keyout->painted %6.1f ms\n",
                        n, toKey.ms.back(), keyArrived.ms.back(), keyWhole.ms.back(), keyDecoded.ms.back(),
                        keyPainted.ms.back());
            {
                std::lock_guard<std::mutex> lock(g_callMutex);
                g_call.clear();
            }
            vy_DoLanClose(callid);
            tile->closeVideo();
            if (!camera.WaitFor("CLOSE", line, 60000)) {
                state.SkipWithError("the camera kept its source");
                break;
            }
        }
    }
    vy_UnInitLAN();
    g_tile = nullptr;
    report(state, toKey);
    report(state, keyArrived);
    report(state, keyWhole);
    report(state, keyDecoded);
    report(state, keyPainted);
    report(state, invitePainted);
}
BENCHMARK(BM_FirstPictureLan)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Through the test server's pipe (bench/gui/first_picture_wan.py): this
// program is the client, spoken to by lines, in the driver's namespace. The
// driver plays router and lays each call's pipe; the tile is bound at the
// invite as on the LAN.
//   login <user> <password> <host>  /  register  /  invite <devid>  /  close <devid>  /  quit
// It prints READY, "WAN <code> <text>" for each WAN report, "CALL <callid>
// <result>", and once the call's first picture is painted "SHOWN <invite>
// <first unit> <whole frame> <decoded> <painted>" (CLOCK_MONOTONIC ns).
void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void say(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
}

void onWan(void*, int code, char* text, int length)
{
    // A text comes with its length, or as a string with length 0.
    const int shown = !text ? 0 : length > 0 ? std::min(length, 512) : int(strnlen(text, 512));
    say("WAN %d %.*s", code, shown, text ? text : "");
}

int wanClient()
{
    Timing timing;
    QWidget window;
    VYPlayWidget* tile = showTile(window, timing);
    vy_InitWAN(nullptr, onWan);

    std::mutex linesMutex;
    std::vector<std::string> lines;
    std::atomic<bool> ended{false};
    std::thread reader([&] {
        std::string line;
        while (std::getline(std::cin, line)) {
            std::lock_guard<std::mutex> lock(linesMutex);
            lines.push_back(line);
        }
        ended = true;
    });
    say("READY");
    std::string call;
    int64_t invite = 0;
    bool reported = true;
    bool quit = false;
    while (!quit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!reported && timing.shown != 0) {
            reported = true;
            say("SHOWN %lld %lld %lld %lld %lld", (long long)invite, (long long)g_arrived.load(),
                (long long)g_whole.load(), (long long)timing.decoded.load(), (long long)timing.shown);
        }
        std::vector<std::string> taken;
        {
            std::lock_guard<std::mutex> lock(linesMutex);
            taken.swap(lines);
        }
        if (taken.empty()) {
            if (ended)
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        for (const std::string& line : taken) {
            char a[128] = {0}, b[128] = {0}, c[128] = {0};
            char command[32] = {0};
            std::sscanf(line.c_str(), "%31s %127s %127s %127s", command, a, b, c);
            if (std::strcmp(command, "quit") == 0) {
                quit = true;
            } else if (std::strcmp(command, "login") == 0) {
                say("RESULT login %d", vy_StartLogin(a, b, c));
            } else if (std::strcmp(command, "register") == 0) {
                say("RESULT register %d", vy_RegionMonServer());
            } else if (std::strcmp(command, "invite") == 0) {
                timing.decoded = 0;
                timing.shown = 0;
                g_arrived = 0;
                g_whole = 0;
                char callid[40] = {0};
                invite = monotonicNs();
                const int result = vy_DoInvite(callid, a, "H264", 0);
                call = callid;
                {
                    std::lock_guard<std::mutex> lock(g_callMutex);
                    g_call = call;
                }
                tile->boundPlayInfo(1, true, callid, a, "H264", "G711", nullptr);
                tile->setPaintState(PaintWaiting);
                reported = false;
                say("CALL %s %d", callid, result);
            } else if (std::strcmp(command, "close") == 0) {
                {
                    std::lock_guard<std::mutex> lock(g_callMutex);
                    g_call.clear();
                }
                const int result = vy_DoMonCloseDialog(a, call.c_str());
                tile->closeVideo();
                reported = true;
                say("RESULT close %d", result);
            }
        }
    }
    vy_QuitCamt();
    vy_UnInitLAN();
    g_tile = nullptr;
    // The reader may sit in getline on a driver that keeps its end open.
    if (ended)
        reader.join();
    else
        reader.detach();
    say("BYE");
    return 0;
}

// Runs this program again under unshare with the LAN broadcast kept on the
// namespace's loopback; the inner run brings the loopback up.
int enterNamespace(int argc, char** argv)
{
    setenv("VY_BENCH_INSIDE", "1", 1);
    setenv("VY_LAN_BCAST_ADDR", "127.255.255.255", 1);
    setenv("VY_LAN_BCAST_RECV_PORT", "2726", 1);
    setenv("VY_LAN_BCAST_SEND_PORT", "2726", 1);
    char self[4096] = {0};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    std::vector<char*> args = {const_cast<char*>("unshare"), const_cast<char*>(geteuid() == 0 ? "-n" : "-rn"), self};
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("unshare", args.data());
    std::fprintf(stderr, "no private network namespace: %s\n", std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool wan = argc > 1 && std::strcmp(argv[1], "--wan-client") == 0;
    if (wan) {
        if (!getenv("QT_QPA_PLATFORM") && !getenv("DISPLAY"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        QApplication app(argc, argv);
        vyInitGuiResources();
        return wanClient();
    }
    if (!getenv("VY_BENCH_INSIDE"))
        return enterNamespace(argc, argv);
    if (system("ip link set lo up") != 0)
        std::fprintf(stderr, "the loopback may be down\n");
    if (!getenv("QT_QPA_PLATFORM") && !getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    vyInitGuiResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
