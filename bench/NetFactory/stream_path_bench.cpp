// The stream path of the WAN UDP transport on loopback, side by side with a
// plain UDP loop that carries the same frames in 900-byte datagrams. Two
// topologies: one sending transport into N receiving ones, all in this
// process (here), and N senders in processes of their own into one receiving
// transport, as a client watching N cameras (stream_fanin.cpp).
//  - CPU per MB (process CPU time, not wall time) for 1, 4 and 16 streams
//    at 1 MB/s each, the ratio stream / plain, and the frame latency from
//    send to the listener in the same windows;
//  - CPU of 16 links that are up and idle, in % of one core;
//  - latency of 1000-byte frames at 100 per second;
//  - one stream at saturation (MB/s).
// Each figure is a median over kRounds rounds; the stream and the plain
// loop alternate within each round.
//
// The whole table of both topologies (about five minutes):
//   netfactory_stream_path_bench --benchmark_filter='OneToN|NToOne' --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NetFactory/stream_path_util.h"
#include "NetFactory/wan_harness.h"  // the tests' loopback helpers

namespace {

using namespace streampath;

const int kRounds = 5;
const size_t kDatagram = 900;
const double kStreamRate = 1e6;  // bytes per second and stream
const size_t kMediaFrame = 10000;
const double kWindowS = 3.0;

// Counts media bytes; frames whose payload starts with a send time give a latency.
class Sink : public VYUDPCenterMessage {
public:
    void OnUDPReceiveDataBuf(u16, _RTSHead& head, char* data, int length) override {
        if (head.type != VYTP_RTP || length <= VY_RTS_HEAD_SIZE) return;
        bytes.fetch_add(static_cast<u64>(length - VY_RTS_HEAD_SIZE));
        if (timed.load()) Arrived(data + VY_RTS_HEAD_SIZE);
    }
    void UpdateUDPStatus(u32 peerId, u32, u16 status) override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_statuses.emplace_back(peerId, status);
    }
    bool WaitStatus(u32 peer, u16 status, int ms = 5000) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < end) {
            {
                std::lock_guard<std::mutex> lock(m_lock);
                for (const auto& s : m_statuses)
                    if (s.first == peer && s.second == status) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void Arrived(const char* stamp) {
        u64 sent = 0;
        memcpy(&sent, stamp, sizeof sent);
        std::lock_guard<std::mutex> lock(m_lock);
        latenciesMs.push_back(static_cast<double>(NowNs() - sent) / 1e6);
    }
    std::vector<double> TakeLatencies() {
        std::lock_guard<std::mutex> lock(m_lock);
        std::vector<double> out;
        out.swap(latenciesMs);
        return out;
    }

    std::atomic<u64> bytes{0};
    std::atomic<bool> timed{false};

private:
    std::mutex m_lock;
    std::vector<std::pair<u32, u16>> m_statuses;
    std::vector<double> latenciesMs;
};

// One sending transport linked to n receiving transports.
struct StreamRig {
    explicit StreamRig(int n) {
        sender = StartCenter(&senderSink, kSenderId, senderPort);
        for (int i = 0; i < n; ++i) {
            sinks.emplace_back(new Sink());
            u16 port = 0;
            receivers.push_back(StartCenter(sinks.back().get(), PeerId(i), port));
            ports.push_back(port);
        }
        for (int i = 0; i < n; ++i) {
            _VYHOSTInfo target = Loopback(ports[i]);
            sender->VYConnect(target, PeerId(i));
            ok = ok && senderSink.WaitStatus(PeerId(i), VYNETS_SUCCESS) &&
                 sinks[i]->WaitStatus(kSenderId, VYNETS_CONNECTED);
        }
    }
    static u32 PeerId(int i) { return 100 + static_cast<u32>(i); }
    void Send(int i, const std::string& frame) { SendFrame(*sender, PeerId(i), frame, true); }
    u64 Bytes() {
        u64 total = 0;
        for (auto& s : sinks) total += s->bytes.load();
        return total;
    }
    void Timed(bool on) {
        for (auto& s : sinks) s->timed.store(on);
    }
    std::vector<double> TakeLatencies() {
        std::vector<double> all;
        for (auto& s : sinks) {
            const std::vector<double> l = s->TakeLatencies();
            all.insert(all.end(), l.begin(), l.end());
        }
        return all;
    }

    static const u32 kSenderId = 11;
    Sink senderSink;
    u16 senderPort = 0;
    std::unique_ptr<VYUDPCenter> sender;
    std::vector<std::unique_ptr<Sink>> sinks;
    std::vector<std::unique_ptr<VYUDPCenter>> receivers;
    std::vector<u16> ports;
    bool ok = true;
};

// n sender sockets and n receiver threads; a frame leaves in 900-byte datagrams.
struct PlainRig {
    explicit PlainRig(int n) : stop(false) {
        for (int i = 0; i < n; ++i) {
            senders.emplace_back(new PlainPeer());
            receiversPeers.emplace_back(new PlainPeer());
        }
        for (int i = 0; i < n; ++i)
            threads.emplace_back([this, i] {
                std::string datagram;
                while (!stop.load()) {
                    if (!receiversPeers[i]->Receive(datagram, 50)) continue;
                    bytes.fetch_add(datagram.size());
                    // The last datagram of a frame carries the frame's send time.
                    if (timed.load() && datagram.size() >= 8 && datagram[0] == 'T') Arrived(datagram.data() + 1);
                }
            });
    }
    ~PlainRig() {
        stop.store(true);
        for (auto& t : threads) t.join();
    }
    void Send(int i, const std::string& frame) {
        for (size_t off = 0; off < frame.size(); off += kDatagram) {
            const size_t n = std::min(kDatagram, frame.size() - off);
            std::string datagram = frame.substr(off, n);
            if (timed.load()) datagram[0] = off + n >= frame.size() ? 'T' : 'x';
            senders[i]->Send(receiversPeers[i]->port, datagram);
        }
    }
    void Arrived(const char* stamp) {
        u64 sent = 0;
        memcpy(&sent, stamp, sizeof sent);
        std::lock_guard<std::mutex> lock(m_lock);
        latenciesMs.push_back(static_cast<double>(NowNs() - sent) / 1e6);
    }
    u64 Bytes() { return bytes.load(); }
    void Timed(bool on) { timed.store(on); }
    std::vector<double> TakeLatencies() {
        std::lock_guard<std::mutex> lock(m_lock);
        std::vector<double> out;
        out.swap(latenciesMs);
        return out;
    }

    std::vector<std::unique_ptr<PlainPeer>> senders, receiversPeers;
    std::vector<std::thread> threads;
    std::atomic<bool> stop;
    std::atomic<u64> bytes{0};
    std::atomic<bool> timed{false};
    std::mutex m_lock;
    std::vector<double> latenciesMs;
};

// Paced senders, one thread per stream, for seconds; send(i, frame).
template <class SendFn>
void Paced(int streams, size_t frameSize, double framesPerSecond, double seconds, bool stamp, SendFn send) {
    std::vector<std::thread> threads;
    for (int i = 0; i < streams; ++i)
        threads.emplace_back([=] {
            std::string frame(frameSize, static_cast<char>('a' + i));
            const auto interval = std::chrono::nanoseconds(static_cast<long long>(1e9 / framesPerSecond));
            const auto start = Clock::now();
            const auto end = start + std::chrono::nanoseconds(static_cast<long long>(seconds * 1e9));
            auto next = start;
            while (next < end) {
                std::this_thread::sleep_until(next);
                if (stamp) {
                    const u64 now = NowNs();
                    // The stream reads it at the start; the plain loop one
                    // byte into the frame's last datagram, after its marker.
                    memcpy(&frame[0], &now, sizeof now);
                    const size_t last = (frameSize - 1) / kDatagram * kDatagram;
                    if (last > 0 && last + 1 + sizeof now <= frameSize) memcpy(&frame[last + 1], &now, sizeof now);
                }
                send(i, frame);
                next += interval;
            }
        });
    for (auto& t : threads) t.join();
}

// CPU ms per MB delivered while streams run at 1 MB/s each; the frames of
// the window carry their send time, and their latencies go to `latencies`.
template <class Rig>
double CpuPerMb(Rig& rig, int streams, std::vector<double>& latencies) {
    Paced(streams, kMediaFrame, kStreamRate / kMediaFrame, 0.5, false, [&](int i, const std::string& f) { rig.Send(i, f); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    rig.TakeLatencies();
    rig.Timed(true);
    const u64 bytes0 = rig.Bytes();
    const double cpu0 = CpuSeconds();
    Paced(streams, kMediaFrame, kStreamRate / kMediaFrame, kWindowS, true,
          [&](int i, const std::string& f) { rig.Send(i, f); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const double cpu = CpuSeconds() - cpu0;
    const double mb = static_cast<double>(rig.Bytes() - bytes0) / 1e6;
    rig.Timed(false);
    const std::vector<double> l = rig.TakeLatencies();
    latencies.insert(latencies.end(), l.begin(), l.end());
    return mb > 0 ? cpu * 1000.0 / mb : 0;
}

// One sending transport into n receiving ones, all in this process.
void BM_OneToN(benchmark::State& state) {
    const int streams = static_cast<int>(state.range(0));
    std::vector<double> stream, plain, ratio, streamMs, plainMs;
    for (auto _ : state) {
        StreamRig s(streams);
        if (!s.ok) {
            state.SkipWithError("no link");
            return;
        }
        PlainRig p(streams);
        for (int round = 0; round < kRounds; ++round) {
            stream.push_back(CpuPerMb(s, streams, streamMs));
            plain.push_back(CpuPerMb(p, streams, plainMs));
            ratio.push_back(plain.back() > 0 ? stream.back() / plain.back() : 0);
        }
    }
    ReportRounds(state, stream, plain, ratio, streamMs, plainMs);
}
BENCHMARK(BM_OneToN)->Arg(1)->Arg(4)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// 16 links up, nothing sent: the whole process's CPU in % of one core.
void BM_IdleLinks(benchmark::State& state) {
    std::vector<double> percent;
    for (auto _ : state) {
        StreamRig s(16);
        if (!s.ok) {
            state.SkipWithError("no link");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        for (int round = 0; round < kRounds; ++round) {
            const double cpu0 = CpuSeconds();
            const auto t0 = Clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(2));
            const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
            percent.push_back((CpuSeconds() - cpu0) / wall * 100.0);
        }
    }
    state.counters["idle_16_links_pct_core"] = Median(percent);
}
BENCHMARK(BM_IdleLinks)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// 1000-byte frames at 100 per second: latency from send to the listener.
void BM_Latency(benchmark::State& state) {
    std::vector<double> sp50, sp99, pp50, pp99;
    for (auto _ : state) {
        StreamRig s(1);
        if (!s.ok) {
            state.SkipWithError("no link");
            return;
        }
        PlainRig p(1);
        s.sinks[0]->timed.store(true);
        p.timed.store(true);
        for (int round = 0; round < kRounds; ++round) {
            Paced(1, 1000, 100, 2.0, true, [&](int i, const std::string& f) { s.Send(i, f); });
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::vector<double> l = s.sinks[0]->TakeLatencies();
            sp50.push_back(Percentile(l, 0.5));
            sp99.push_back(Percentile(l, 0.99));
            Paced(1, 1000, 100, 2.0, true, [&](int i, const std::string& f) { p.Send(i, f); });
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            l = p.TakeLatencies();
            pp50.push_back(Percentile(l, 0.5));
            pp99.push_back(Percentile(l, 0.99));
        }
    }
    state.counters["stream_p50_ms"] = Median(sp50);
    state.counters["stream_p99_ms"] = Median(sp99);
    state.counters["plain_p50_ms"] = Median(pp50);
    state.counters["plain_p99_ms"] = Median(pp99);
}
BENCHMARK(BM_Latency)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// One stream sent as fast as it takes frames (sends wait for room).
void BM_Saturation(benchmark::State& state) {
    std::vector<double> rates;
    for (auto _ : state) {
        StreamRig s(1);
        if (!s.ok) {
            state.SkipWithError("no link");
            return;
        }
        const std::string frame(8000, 's');
        for (int round = 0; round < kRounds; ++round) {
            const u64 bytes0 = s.Bytes();
            const auto t0 = Clock::now();
            const auto end = t0 + std::chrono::duration<double>(kWindowS);
            while (Clock::now() < end) s.Send(0, frame);
            const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
            rates.push_back(static_cast<double>(s.Bytes() - bytes0) / 1e6 / wall);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));  // drain before the next round
        }
    }
    state.counters["saturation_MB_per_s"] = Median(rates);
}
BENCHMARK(BM_Saturation)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], streampath::kSenderFlag) == 0) return streampath::FanInSenderMain(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
