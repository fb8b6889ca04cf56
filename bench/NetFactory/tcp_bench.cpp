// One framed session over loopback against a plain blocking TCP loop that
// moves the same frames: u16 length, body. Both ends parse the frames.
#include <benchmark/benchmark.h>

#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "NetFactory/NetFactory.h"
#include "NetFactory/VYTCPSession.h"
#include "NetFactory/tcp_test_util.h"
#include "netfactory/VYTransportPacket.h"

namespace {

// Bytes each iteration moves: each benchmark sends kBytesPerRun / size frames, so 1024-byte frames
// give 16384 and 65533-byte frames give 256, with the remainder dropped.
const size_t kBytesPerRun = 16u << 20;

class Counter : public VYTCPSessionMessage {
public:
    // Called once per received frame; the counters are atomic because the benchmark thread polls
    // frames while the session delivers them.
    void OnTCPReceiveDataBuf(u32, u32, char*, u16 length) override {
        bytes += length;
        ++frames;
    }
    std::atomic<size_t> bytes{0};
    std::atomic<size_t> frames{0};
};

void BM_FramedSession(benchmark::State& state) {
    const size_t size = static_cast<size_t>(state.range(0));
    const size_t count = kBytesPerRun / size;
    tcptest::FactoryScope scope;
    const auto fds = tcptest::TCPPair();
    Counter sink, none;
    VYTCPSession sender(&none, fds.first, 1, 0, 0, true);
    VYTCPSession receiver(&sink, fds.second, 2, 0, 0, true);
    const std::string body(size, 'b');
    for (auto _ : state) {
        // The target is taken from the running total, so frames left over from earlier iterations
        // never end this one early.
        const size_t target = sink.frames.load() + count;
        for (size_t i = 0; i < count;) {
            // A nonzero return leaves i unchanged, so the same frame is retried after a yield
            // until the session takes it.
            if (sender.SendData(body.data(), static_cast<u16>(size)) == 0)
                ++i;
            else
                std::this_thread::yield();
        }
        while (sink.frames.load() < target) std::this_thread::yield();
    }
    // Counts frame bodies only, not framing bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * count * size));
}

void BM_PlainBlockingLoop(benchmark::State& state) {
    const size_t size = static_cast<size_t>(state.range(0));
    const size_t count = kBytesPerRun / size;
    const auto fds = tcptest::TCPPair();
    // Each frame is a 2-byte length holding size, then the body; 65533 gives 65535 bytes on the
    // wire.
    std::string frame(2 + size, 'b');
    VYPutU16(&frame[0], static_cast<u16>(size));
    for (auto _ : state) {
        std::thread reader([&] {
            // Twice 64 KiB, so a leftover partial frame never fills the buffer and each recv has
            // room.
            std::string buffer(65536 * 2, '\0');
            size_t fill = 0, frames = 0;
            while (frames < count) {
                const ssize_t got = recv(fds.second, &buffer[fill], buffer.size() - fill, 0);
                if (got <= 0) return;
                fill += static_cast<size_t>(got);
                size_t at = 0;
                // Consumes every whole frame in the buffer: with 1030 bytes of 1024-byte frames,
                // one 1026-byte frame is counted and the 4 leftover bytes move to the front for
                // the next recv.
                while (fill - at >= 2 && fill - at >= 2u + VYGetU16(&buffer[at])) {
                    at += 2u + VYGetU16(&buffer[at]);
                    ++frames;
                }
                fill -= at;
                memmove(&buffer[0], &buffer[at], fill);
            }
        });
        // Sends each frame in full, looping over partial sends; join waits until the reader has
        // counted count frames.
        for (size_t i = 0; i < count; ++i) {
            size_t sent = 0;
            while (sent < frame.size()) {
                const ssize_t n = send(fds.first, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
        }
        reader.join();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * count * size));
    close(fds.first);
    close(fds.second);
}

}  // namespace

BENCHMARK(BM_FramedSession)->Arg(64)->Arg(1024)->Arg(16384)->Arg(65533)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBlockingLoop)->Arg(64)->Arg(1024)->Arg(16384)->Arg(65533)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
