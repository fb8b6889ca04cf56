// Many cameras into one client: N sending WAN transports, each in a process
// of its own, stream 40,000-byte frames at 25 per second (1 MB/s) into one
// receiving transport. Beside it, the same processes send the same frames as
// 900-byte datagrams into one plain socket read by one thread with recvmmsg.
// In alternating windows: the receiving process's CPU per MB, the latency of
// each frame from the send time it carries to the consumer, and how many
// frames arrived. Each sender starts at its own point of the frame period,
// as cameras do.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <netinet/in.h>
#include <pthread.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "NetFactory/stream_path_util.h"
#include "NetFactory/wan_harness.h"  // the tests' loopback helpers
#include "support/child_process.h"
#include "support/say.h"

namespace streampath {
namespace {

const int kRounds = 5;
const size_t kCameraFrame = 40000;
const double kCameraFps = 25;
const size_t kChunk = 900;
const double kWarmS = 0.5, kTailS = 0.2, kDrainS = 0.4;
const u32 kReceiverId = 11;
const int kMaxSenders = 64;

// Environment: STREAMPATH_WINDOW_S lengthens the measured windows (3 s),
// STREAMPATH_TRACE=1 writes each window's start and end to standard error
// with the CPU time of every thread of this process (the plain loop's thread
// id is written first), so that a profiler can be pointed at the window.
double WindowSeconds() {
    const char* s = getenv("STREAMPATH_WINDOW_S");
    const double v = s ? atof(s) : 0;
    return v > 0 ? v : 3.0;
}
bool Trace() { return getenv("STREAMPATH_TRACE") != nullptr; }

// A plain datagram: send time, sender, index and count, then its chunk.
struct PlainHead {
    u64 stamp;
    u16 sender;
    u16 index;
    u16 count;
    u16 spare;
};
static_assert(sizeof(PlainHead) == 16, "packed as written");

// ---------------------------------------------------------------- sender process

class SenderListener : public VYUDPCenterMessage {
public:
    void OnUDPReceiveDataBuf(u16, _RTSHead&, char*, int) override {}
    void UpdateUDPStatus(u32 peerId, u32, u16 status) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_statuses.emplace_back(peerId, status);
        m_changed.notify_all();
    }
    bool Wait(u32 peer, u16 status, int ms) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            for (const auto& s : m_statuses)
                if (s.first == peer && s.second == status) return true;
            return false;
        });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::pair<u32, u16>> m_statuses;
};

// Latencies of the frames that arrive while timed.
class Latencies {
public:
    void Add(u64 sentNs) {
        const double ms = static_cast<double>(NowNs() - sentNs) / 1e6;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ms.push_back(ms);
    }
    std::vector<double> Take() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<double> out;
        out.swap(m_ms);
        return out;
    }

private:
    std::mutex m_mutex;
    std::vector<double> m_ms;
};

// When the last packet of each frame leaves the sender: the pacing of the
// stream's sending end, which no receiver can beat. Fed with the stream's
// data packets as the transport writes them; resends are left out. It
// outlives the transport that feeds it.
class Departures {
public:
    void Queued(u64 stampNs) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queued += VY_RTS_HEAD_SIZE + kCameraFrame;
        m_frames.push_back(Frame{m_queued, stampNs});
    }
    void Sent(const char* data, u16 length) {
        if (length < VY_TP_PREFIX_SIZE) return;
        const u16 seq = VYGetU16(data);
        if (seq == 0) return;  // a control packet
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_next != 0 && seq != m_next) return;  // sent before: a resend
        m_next = seq == 65500 ? 1 : static_cast<u16>(seq + 1);
        m_sent += StreamBytes(data, length);
        for (; !m_frames.empty() && m_frames.front().end <= m_sent; m_frames.pop_front())
            m_left.Add(m_frames.front().stamp);
    }
    std::vector<double> Take() { return m_left.Take(); }

private:
    struct Frame {
        u64 end;  // stream bytes queued up to this frame's end
        u64 stamp;
    };
    // The channel bytes a data packet carries: one slice, or sub-blocks.
    static u64 StreamBytes(const char* data, u16 length) {
        _VYRedBody red;
        red.Unpack(VYGetU16(data + 2));
        const u16 end = std::min<u16>(length, red.length);
        if (!red.aggregated) return end > VY_TP_PREFIX_SIZE ? end - VY_TP_PREFIX_SIZE : 0;
        u64 bytes = 0;
        for (u16 off = VY_TP_PREFIX_SIZE; off + 2 <= end;) {
            _VYRedBody sub;
            sub.Unpack(VYGetU16(data + off));
            if (sub.length < 3 || off + sub.length > end) break;
            bytes += sub.length - 2u;
            off = static_cast<u16>(off + sub.length);
        }
        return bytes;
    }

    std::mutex m_mutex;
    std::deque<Frame> m_frames;
    u64 m_queued = 0, m_sent = 0;
    u16 m_next = 0;
    Latencies m_left;
};

// The sender's transport, reporting its writes to a Departures.
class TimedCenter : public VYUDPCenter {
public:
    TimedCenter(VYUDPCenterMessage* listener, u32 ownId, Departures& departures)
        : VYUDPCenter(listener, ownId, 3, 0), m_departures(departures) {}
    void TranslateData(const char* ip, u16 port, const char* data, u16 length) override {
        VYUDPCenter::TranslateData(ip, port, data, length);
        m_departures.Sent(data, length);
    }

private:
    Departures& m_departures;
};

// Frames every 1/25 s from `phaseUs` on, for `seconds`; each carries its
// send time in its first 8 bytes. Returns the frames sent.
template <class Send>
unsigned PaceFrames(double seconds, long phaseUs, Send send) {
    std::string frame(kCameraFrame, 'c');
    const auto interval = std::chrono::nanoseconds(static_cast<long long>(1e9 / kCameraFps));
    auto next = Clock::now() + std::chrono::microseconds(phaseUs);
    const auto end = next + std::chrono::nanoseconds(static_cast<long long>(seconds * 1e9));
    unsigned sent = 0;
    for (; next < end; next += interval, ++sent) {
        std::this_thread::sleep_until(next);
        const u64 now = NowNs();
        memcpy(&frame[0], &now, sizeof now);
        send(frame, now);
    }
    return sent;
}

void SendPlain(int fd, u16 port, u16 sender, const std::string& frame, u64 stamp) {
    sockaddr_in to;
    memset(&to, 0, sizeof to);
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    const u16 count = static_cast<u16>((frame.size() + kChunk - 1) / kChunk);
    char datagram[sizeof(PlainHead) + kChunk];
    for (u16 i = 0; i < count; ++i) {
        const size_t off = i * kChunk, n = std::min(kChunk, frame.size() - off);
        const PlainHead head = {stamp, sender, i, count, 0};
        memcpy(datagram, &head, sizeof head);
        memcpy(datagram + sizeof head, frame.data() + off, n);
        sendto(fd, datagram, sizeof head + n, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
}

}  // namespace

// Lines on standard input: "link <port>", "stream <seconds> <phaseUs>",
// "plain <seconds> <phaseUs> <port>", "exit"; answers "ready", "linked" or
// "failed", "done <frames>" (after "stream" followed by each frame's
// departure time in ms).
int FanInSenderMain(int argc, char** argv) {
    const u32 ownId = argc > 2 ? static_cast<u32>(strtoul(argv[2], nullptr, 10)) : 100;
    const u16 index = argc > 3 ? static_cast<u16>(strtoul(argv[3], nullptr, 10)) : 0;
    SenderListener listener;
    Departures departures;
    std::unique_ptr<VYUDPCenter> wan(new TimedCenter(&listener, ownId, departures));
    _VYHOSTInfo local;
    local.SetHost("127.0.0.1");
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (!wan->Run(local) || fd < 0) {
        Say("error");
        return 1;
    }
    Say("ready");
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        double seconds = 0;
        long phaseUs = 0;
        unsigned to = 0;
        in >> command;
        if (Trace()) fprintf(stderr, "child %u: %s\n", ownId, line.c_str());
        if (command == "link") {
            in >> to;
            _VYHOSTInfo target = Loopback(static_cast<u16>(to));
            wan->VYConnect(target, kReceiverId);
            Say(listener.Wait(kReceiverId, VYNETS_SUCCESS, 30000) ? "linked" : "failed");
        } else if (command == "stream") {
            in >> seconds >> phaseUs;
            const unsigned sent = PaceFrames(seconds, phaseUs, [&](const std::string& frame, u64 stamp) {
                departures.Queued(stamp);
                SendFrame(*wan, kReceiverId, frame, true);
            });
            // The last frames leave within milliseconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::string line = "done " + std::to_string(sent);
            for (double ms : departures.Take()) line += " " + std::to_string(ms);
            Say("%s", line.c_str());
        } else if (command == "plain") {
            in >> seconds >> phaseUs >> to;
            const unsigned sent = PaceFrames(seconds, phaseUs, [&](const std::string& frame, u64 stamp) {
                SendPlain(fd, static_cast<u16>(to), index, frame, stamp);
            });
            Say("done %u", sent);
        } else if (command == "exit") {
            break;
        }
    }
    wan.reset();
    close(fd);
    return 0;
}

namespace {

// ---------------------------------------------------------------- receiving side

// The consumer of the receiving transport.
class FanInSink : public VYUDPCenterMessage {
public:
    void OnUDPReceiveDataBuf(u16, _RTSHead& head, char* data, int length) override {
        if (head.type != VYTP_RTP || length < VY_RTS_HEAD_SIZE + 8) return;
        bytes.fetch_add(static_cast<u64>(length - VY_RTS_HEAD_SIZE));
        frames.fetch_add(1);
        if (!timed.load()) return;
        u64 sent = 0;
        memcpy(&sent, data + VY_RTS_HEAD_SIZE, sizeof sent);
        latencies.Add(sent);
    }
    void UpdateUDPStatus(u32, u32, u16 status) override {
        if (status == VYNETS_CONNECTED) connected.fetch_add(1);
    }

    std::atomic<u64> bytes{0}, frames{0};
    std::atomic<int> connected{0};
    std::atomic<bool> timed{false};
    Latencies latencies;
};

// The reference: one socket, one thread, recvmmsg into a fixed batch.
class PlainLoop {
public:
    explicit PlainLoop(int receiveBuffer) {
        m_fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a;
        memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        port = BoundPort(m_fd);
        if (receiveBuffer > 0) setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        m_thread = std::thread([this] { Run(); });
    }
    ~PlainLoop() {
        m_stop.store(true);
        shutdown(m_fd, SHUT_RDWR);  // ends the blocked receive
        m_thread.join();
        close(m_fd);
    }
    // The CPU time of the loop's thread alone.
    double CpuSeconds() {
        clockid_t clock;
        timespec t = {0, 0};
        if (pthread_getcpuclockid(m_thread.native_handle(), &clock) == 0) clock_gettime(clock, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    }

    u16 port = 0;
    std::atomic<u64> bytes{0}, frames{0};
    std::atomic<bool> timed{false};
    Latencies latencies;

private:
    void Run() {
        enum { kBatch = 64, kSize = 2048 };
        std::vector<char> buffers(kBatch * kSize);
        std::vector<iovec> iov(kBatch);
        std::vector<mmsghdr> msgs(kBatch);
        for (int i = 0; i < kBatch; ++i) {
            iov[i] = {buffers.data() + i * kSize, kSize};
            memset(&msgs[i], 0, sizeof msgs[i]);
            msgs[i].msg_hdr.msg_iov = &iov[i];
            msgs[i].msg_hdr.msg_iovlen = 1;
        }
        struct Partial {
            u64 stamp = 0;
            u16 got = 0;
        };
        std::vector<Partial> partial(kMaxSenders);
        if (Trace()) fprintf(stderr, "plain loop thread %ld fd %d\n", static_cast<long>(gettid()), m_fd);
        while (!m_stop.load()) {
            const int n = recvmmsg(m_fd, msgs.data(), kBatch, MSG_WAITFORONE, nullptr);
            if (n == 0) break;  // shut down
            for (int i = 0; i < n; ++i) {
                if (msgs[i].msg_len < sizeof(PlainHead)) continue;
                PlainHead head;
                memcpy(&head, buffers.data() + i * kSize, sizeof head);
                bytes.fetch_add(msgs[i].msg_len - sizeof head, std::memory_order_relaxed);
                Partial& p = partial[head.sender % kMaxSenders];
                if (p.stamp != head.stamp) p = Partial{head.stamp, 0};
                if (++p.got != head.count || head.index + 1 != head.count) continue;
                frames.fetch_add(1, std::memory_order_relaxed);
                if (timed.load(std::memory_order_relaxed)) latencies.Add(head.stamp);
            }
        }
    }

    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Datagrams the system dropped for want of room in the socket bound to port.
u64 SocketDrops(u16 port) {
    std::ifstream udp("/proc/net/udp");
    std::string line;
    char local[32];
    snprintf(local, sizeof local, "0100007F:%04X", port);
    while (std::getline(udp, line)) {
        if (line.find(local) == std::string::npos) continue;
        std::istringstream fields(line);
        std::string field, last;
        while (fields >> field) last = field;  // drops is the last column
        return strtoull(last.c_str(), nullptr, 10);
    }
    return 0;
}

// Each thread's time on a processor (ns), by thread id.
std::map<long, u64> ThreadTimes() {
    std::map<long, u64> out;
    DIR* dir = opendir("/proc/self/task");
    if (!dir) return out;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream stat(std::string("/proc/self/task/") + e->d_name + "/schedstat");
        u64 ns = 0;
        if (stat >> ns) out[strtol(e->d_name, nullptr, 10)] = ns;
    }
    closedir(dir);
    return out;
}

void PrintThreadTimes(const std::map<long, u64>& before, const std::map<long, u64>& after, double mb) {
    for (const auto& t : after) {
        auto b = before.find(t.first);
        const double ms = static_cast<double>(t.second - (b == before.end() ? 0 : b->second)) / 1e6;
        if (ms >= 1) fprintf(stderr, "  thread %ld: %.0f ms, %.2f ms/MB\n", t.first, ms, mb > 0 ? ms / mb : 0);
    }
}

int EffectiveReceiveBuffer(int fd) {
    int size = 0;
    socklen_t length = sizeof size;
    getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, &length);
    return size / 2;  // the system reports twice what was asked for
}

std::string SelfPath() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

struct FanInRig {
    explicit FanInRig(int n) {
        receiver = StartCenter(&sink, kReceiverId, port);
        if (!receiver) return;
        plain.reset(new PlainLoop(EffectiveReceiveBuffer(receiver->ReturnSocket())));
        const std::string self = SelfPath();
        for (int i = 0; i < n; ++i)
            senders.emplace_back(
                new vytest::ChildProcess({self, kSenderFlag, std::to_string(100 + i), std::to_string(i)}));
        std::string line;
        for (auto& s : senders) ok = ok && s->WaitFor("ready", line, 30000);
        for (auto& s : senders) ok = ok && s->Say("link " + std::to_string(port)) && s->WaitFor("linked", line, 30000);
        const auto end = Clock::now() + std::chrono::seconds(30);
        while (ok && sink.connected.load() < n && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ok = ok && sink.connected.load() >= n;
    }
    ~FanInRig() {
        senders.clear();  // their links end before the receiver goes
        receiver.reset();
    }

    // The plain side is its loop's thread; the stream side the rest of
    // this process, where the plain loop only waits meanwhile.
    double Cpu(PlainLoop&) { return plain->CpuSeconds(); }
    double Cpu(FanInSink&) { return streampath::CpuSeconds() - plain->CpuSeconds(); }

    // One window of one side: every sender sends for the warm-up, the window
    // and a tail; CPU and bytes are taken over the window. Returns CPU ms
    // per MB; adds the frames sent to `sent`.
    template <class Side>
    double Window(Side& side, const std::string& command, const std::string& extra, u64& sent) {
        const size_t n = senders.size();
        const double window = WindowSeconds();
        const double seconds = kWarmS + window + kTailS;
        for (size_t i = 0; i < n; ++i) {
            const long phaseUs = static_cast<long>(1e6 / kCameraFps * static_cast<double>(i) / static_cast<double>(n));
            senders[i]->Say(command + " " + std::to_string(seconds) + " " + std::to_string(phaseUs) + extra);
        }
        Sleep(kWarmS);
        const u64 bytes0 = side.bytes.load();
        const double cpu0 = Cpu(side), process0 = CpuSeconds(), plain0 = plain->CpuSeconds();
        const std::map<long, u64> threads0 = Trace() ? ThreadTimes() : std::map<long, u64>();
        side.timed.store(true);
        if (Trace()) fprintf(stderr, "window %s %zu start pid %d\n", command.c_str(), n, static_cast<int>(getpid()));
        Sleep(window);
        const double cpu = Cpu(side) - cpu0;
        const double mb = static_cast<double>(side.bytes.load() - bytes0) / 1e6;
        if (Trace()) {
            fprintf(stderr, "window %s %zu end: %.1f MB; process %.0f ms, plain loop thread %.0f ms\n", command.c_str(),
                    n, mb, (CpuSeconds() - process0) * 1000, (plain->CpuSeconds() - plain0) * 1000);
            PrintThreadTimes(threads0, ThreadTimes(), mb);
        }
        side.timed.store(false);
        std::string line;
        for (auto& s : senders) {
            if (!s->WaitFor("done", line, 60000)) continue;
            std::istringstream in(line.substr(5));
            u64 frames = 0;
            in >> frames;
            sent += frames;
            for (double ms; in >> ms;) departuresMs.push_back(ms);
        }
        Sleep(kDrainS);
        return mb > 0 ? cpu * 1000.0 / mb : 0;
    }
    static void Sleep(double s) {
        std::this_thread::sleep_for(std::chrono::nanoseconds(static_cast<long long>(s * 1e9)));
    }

    FanInSink sink;
    u16 port = 0;
    std::unique_ptr<VYUDPCenter> receiver;
    std::unique_ptr<PlainLoop> plain;
    std::vector<std::unique_ptr<vytest::ChildProcess>> senders;
    std::vector<double> departuresMs;  // stream frames: queued to last packet sent
    bool ok = true;
};

void BM_NToOne(benchmark::State& state) {
    const int streams = static_cast<int>(state.range(0));
    std::vector<double> stream, plain, ratio, streamMs, plainMs, departMs;
    u64 streamSent = 0, plainSent = 0, streamGot = 0, plainGot = 0, drops = 0;
    int socketBuffer = 0;
    for (auto _ : state) {
        FanInRig rig(streams);
        if (!rig.ok) {
            state.SkipWithError("no link");
            return;
        }
        const std::string plainPort = " " + std::to_string(rig.plain->port);
        socketBuffer = EffectiveReceiveBuffer(rig.receiver->ReturnSocket());
        const u64 streamFrames0 = rig.sink.frames.load(), plainFrames0 = rig.plain->frames.load();
        const u64 drops0 = SocketDrops(rig.port);
        for (int round = 0; round < kRounds; ++round) {
            // Alternate which side goes first, so that a drift of the
            // machine's load falls on both alike.
            if (round % 2 == 0) {
                stream.push_back(rig.Window(rig.sink, "stream", "", streamSent));
                plain.push_back(rig.Window(*rig.plain, "plain", plainPort, plainSent));
            } else {
                plain.push_back(rig.Window(*rig.plain, "plain", plainPort, plainSent));
                stream.push_back(rig.Window(rig.sink, "stream", "", streamSent));
            }
            ratio.push_back(plain.back() > 0 ? stream.back() / plain.back() : 0);
        }
        streamGot = rig.sink.frames.load() - streamFrames0;
        plainGot = rig.plain->frames.load() - plainFrames0;
        drops = SocketDrops(rig.port) - drops0;
        streamMs = rig.sink.latencies.Take();
        plainMs = rig.plain->latencies.Take();
        departMs = rig.departuresMs;
    }
    ReportRounds(state, stream, plain, ratio, streamMs, plainMs);
    state.counters["stream_depart_p50_ms"] = Percentile(departMs, 0.5);
    state.counters["stream_depart_p99_ms"] = Percentile(departMs, 0.99);
    state.counters["stream_frames_pct"] = streamSent ? 100.0 * static_cast<double>(streamGot) / streamSent : 0;
    state.counters["plain_frames_pct"] = plainSent ? 100.0 * static_cast<double>(plainGot) / plainSent : 0;
    state.counters["stream_socket_drops"] = static_cast<double>(drops);
    state.counters["socket_buffer_KB"] = socketBuffer / 1024.0;
}
BENCHMARK(BM_NToOne)->Arg(1)->Arg(4)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace streampath
