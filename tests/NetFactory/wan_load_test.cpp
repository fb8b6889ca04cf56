// The WAN transport under load: 10 MB through a relay that loses and
// reorders datagrams, and a thousand create/connect/destroy cycles.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "wan_harness.h"

namespace {

// Two plain sockets between transport A and transport B: what A sends to
// the first goes out of the second to B and back the other way. Each
// direction loses a share of the datagrams and now and then holds one back
// until the next has passed it.
class LossyRelay {
public:
    LossyRelay(u16 bPort, double loss, double hold, unsigned seed)
        : m_bPort(bPort), m_loss(loss), m_hold(hold), m_random(seed), m_stop(false) {
        m_toA = Open();
        m_toB = Open();
        portForA = BoundPort(m_toA);
        m_thread = std::thread([this] { Run(); });
    }
    ~LossyRelay() {
        m_stop = true;
        m_thread.join();
        close(m_toA);
        close(m_toB);
    }

    u16 portForA = 0;
    std::atomic<unsigned> dropped{0};
    std::atomic<unsigned> held{0};

private:
    struct Direction {
        int out;
        sockaddr_in to;
        std::string waiting;  // a datagram held back
    };

    static int Open() {
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a;
        memset(&a, 0, sizeof(a));
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        const int size = 1 << 20;
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
        return fd;
    }

    void Forward(Direction& d, const char* bytes, size_t size) {
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        if (chance(m_random) < m_loss) {
            ++dropped;
            return;
        }
        if (d.waiting.empty() && chance(m_random) < m_hold) {
            d.waiting.assign(bytes, size);
            ++held;
            return;
        }
        Emit(d, bytes, size);
        Release(d);
    }
    void Emit(Direction& d, const char* bytes, size_t size) {
        sendto(d.out, bytes, size, 0, reinterpret_cast<sockaddr*>(&d.to), sizeof(d.to));
    }
    void Release(Direction& d) {
        if (d.waiting.empty()) return;
        Emit(d, d.waiting.data(), d.waiting.size());
        d.waiting.clear();  // keeps its buffer for the next held datagram
    }

    void Run() {
        Direction toB{m_toB, {}, {}};
        toB.to.sin_family = AF_INET;
        toB.to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        toB.to.sin_port = htons(m_bPort);
        Direction toA{m_toA, {}, {}};
        bool knowA = false;
        char buffer[65536];
        while (!m_stop) {
            pollfd p[2] = {{m_toA, POLLIN, 0}, {m_toB, POLLIN, 0}};
            if (poll(p, 2, 5) <= 0) {  // quiet: let held datagrams go
                Release(toB);
                Release(toA);
                continue;
            }
            if (p[0].revents & POLLIN) {
                sockaddr_in from;
                socklen_t size = sizeof(from);
                const ssize_t n = recvfrom(m_toA, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &size);
                if (n > 0) {
                    toA.to = from;
                    knowA = true;
                    Forward(toB, buffer, static_cast<size_t>(n));
                }
            }
            if (p[1].revents & POLLIN) {
                const ssize_t n = recv(m_toB, buffer, sizeof(buffer), 0);
                if (n > 0 && knowA) Forward(toA, buffer, static_cast<size_t>(n));
            }
        }
    }

    u16 m_bPort;
    double m_loss;
    double m_hold;
    std::mt19937 m_random;
    std::atomic<bool> m_stop;
    int m_toA;
    int m_toB;
    std::thread m_thread;
};

}  // namespace

TEST(WanLoad, TenMegabytesCrossALossyReorderingRelay) {
    Recorder aRec, bRec;
    u16 aPort = 0, bPort = 0;
    auto a = StartCenter(&aRec, 11, aPort);
    auto b = StartCenter(&bRec, 22, bPort);
    LossyRelay relay(bPort, 0.05, 0.10, 20240501);
    ASSERT_TRUE(Link(*a, aRec, 11, relay.portForA, bRec, 22, 30000));

    const size_t total = 10 * 1024 * 1024;
    const size_t frameSize = 8000;
    WanFrameDigest sent;
    u32 number = 0;
    for (size_t done = 0; done < total; ++number) {
        const size_t size = std::min(frameSize, total - done);
        const std::string frame = WanTestFrame(7, number, size);
        ASSERT_EQ(SendFrame(*a, 22, frame), 0);
        sent.Add(frame.data(), frame.size());
        done += size;
    }
    ASSERT_TRUE(bRec.WaitFor([&] { return bRec.digest.frames >= number; }, 300000))
        << bRec.Digest().frames << " of " << number;
    EXPECT_TRUE(bRec.Digest() == sent);
    EXPECT_GT(relay.dropped.load(), 0u);
    EXPECT_GT(relay.held.load(), 0u);
}

TEST(WanLoad, ThousandCreateConnectDestroyCycles) {
    Recorder peerRec;
    u16 peerPort = 0;
    auto peer = StartCenter(&peerRec, 99, peerPort);
    ASSERT_TRUE(peer);
    // A hang, not a slow machine: one destroy was seen to take 21 s on two
    // starved cores, against 20 ms when the machine is idle.
    const auto limit = std::chrono::seconds(120);
    for (int cycle = 0; cycle < 1000; ++cycle) {
        Recorder rec;
        u16 port = 0;
        auto wan = StartCenter(&rec, 1000 + cycle, port);
        ASSERT_TRUE(wan) << cycle;
        _VYHOSTInfo target = Loopback(peerPort);
        wan->VYConnect(target, 99);
        if (cycle % 2 == 0) ASSERT_TRUE(rec.WaitStatus(99, VYNETS_SUCCESS, 30000)) << cycle;
        const auto start = std::chrono::steady_clock::now();
        wan.reset();
        ASSERT_LT(std::chrono::steady_clock::now() - start, limit) << cycle;
    }
}
