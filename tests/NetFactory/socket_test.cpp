// The socket wrappers on 127.0.0.1, checked against the system's own view
// (getsockname, getsockopt, fcntl) rather than against the wrappers.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/tcp.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "NetFactory/VYNetResolve.h"
#include "NetFactory/VYTCPSocket.h"
#include "NetFactory/VYUDPSocket.h"
#include "netfactory/VYNetCodes.h"

namespace {

// A dotted address on purpose: Create and SendTo refuse host names, as the tests below show, so
// every bind and send here uses this literal.
const char kLoopback[] = "127.0.0.1";

// Asks the kernel, not the wrapper, which port a descriptor is bound to; any failure comes back as
// port 0, which the callers' checks against zero catch.
u16 SystemPort(int fd) {
    sockaddr_in local;
    socklen_t size = sizeof(local);
    memset(&local, 0, sizeof(local));
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
    return ntohs(local.sin_port);
}

// Reads one integer option straight from the kernel; value starts at -1 and -1 is also returned on
// failure, so a failed read never matches the 0 or 1 the tests expect.
int IntOption(int fd, int level, int option) {
    int value = -1;
    socklen_t size = sizeof(value);
    if (getsockopt(fd, level, option, &value, &size) != 0) return -1;
    return value;
}

// Preset to {0, 99} so a getsockopt that leaves the struct alone fails both checks; on with a zero
// timeout is the setting under which close sends a reset instead of lingering.
void ExpectLingerReset(int fd) {
    linger l = {0, 99};
    socklen_t size = sizeof(l);
    ASSERT_EQ(getsockopt(fd, SOL_SOCKET, SO_LINGER, &l, &size), 0);
    EXPECT_EQ(l.l_onoff, 1);
    EXPECT_EQ(l.l_linger, 0);
}

// A TCP listener on loopback, on a port of the wrapper's choosing.
struct Listener {
    // Created on port 0, so the wrapper picks the port; port stays 0 when Create or Listen fails,
    // which each test asserts against.
    VYTCPSocket socket;
    u16 port = 0;

    Listener() {
        if (socket.Create(kLoopback, 0) && socket.Listen(8)) port = SystemPort(socket.GetTCPSocket());
    }
};

// Runs f on another thread; false when it has not finished within 60 s.
template <class F>
bool FinishesSoon(std::future<F>& done) {
    // Waits up to 60 s on a future the caller already started with std::async; a blocked call that
    // never wakes turns into a failed assertion instead of a hung test run.
    return done.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
}

}  // namespace

TEST(UDPSocket, CreateReportsThePortTheSystemBound) {
    VYUDPSocket random;
    ASSERT_TRUE(random.Create("", 0));
    // The socket converts to its descriptor here, so the range check below is on the kernel's view
    // of the port the wrapper chose.
    const u16 port = SystemPort(random);
    EXPECT_GE(port, 1024);
    EXPECT_LE(port, 16383);
    EXPECT_EQ(random.ReturnBindPort(), port);
    EXPECT_EQ(random.GetListenPort(), port);
    EXPECT_EQ(random.GetClass(), VYCLASS_UDPSOCKET);

    // An explicit port that is taken: false, and the socket stays closed.
    VYUDPSocket taken;
    EXPECT_FALSE(taken.Create("0.0.0.0", port));
    EXPECT_EQ(taken.ReturnSocket(), -1);
    // A failed Create leaves the object closed for good: even a free port is refused afterwards,
    // and no bind port is recorded.
    EXPECT_FALSE(taken.Create("0.0.0.0", 0));
    EXPECT_EQ(taken.ReturnBindPort(), 0);

    VYUDPSocket badAddress;
    EXPECT_FALSE(badAddress.Create("localhost", 0));  // a bind address is never looked up
}

TEST(UDPSocket, OptionsReadBack) {
    VYUDPSocket s;
    ASSERT_TRUE(s.Create(kLoopback, 0));
    const int fd = s;
    // 0xA0 is what Create sets on every socket, read back from the kernel rather than from the
    // wrapper.
    EXPECT_EQ(IntOption(fd, IPPROTO_IP, IP_TOS), 0xA0);
    EXPECT_EQ(IntOption(fd, SOL_SOCKET, SO_REUSEADDR), 0);  // a unicast socket shares no port
    EXPECT_GE(IntOption(fd, SOL_SOCKET, SO_RCVBUF), 65535);
    EXPECT_GE(IntOption(fd, SOL_SOCKET, SO_SNDBUF), 65535);
    ExpectLingerReset(fd);

    EXPECT_FALSE(s.IsBroadcast());
    EXPECT_TRUE(s.EnableBroadcast());
    EXPECT_TRUE(s.IsBroadcast());
    EXPECT_EQ(IntOption(fd, SOL_SOCKET, SO_BROADCAST), 1);
    EXPECT_TRUE(s.DisableBroadcast());
    EXPECT_FALSE(s.IsBroadcast());
    s.EnableReuse();
    EXPECT_EQ(IntOption(fd, SOL_SOCKET, SO_REUSEADDR), 1);
    const int ttl = 7;
    EXPECT_EQ(s.SetIntOptions(IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof(ttl)), 0);
    EXPECT_EQ(IntOption(fd, IPPROTO_IP, IP_MULTICAST_TTL), 7);

    EXPECT_TRUE(s.SetNoneBlocking(true));
    EXPECT_NE(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_TRUE(s.SetNoneBlocking(false));
    EXPECT_EQ(fcntl(fd, F_GETFL) & ~O_ACCMODE, 0);  // every status flag cleared

    // After Close every option call fails, so a stale object reports -1 or false instead of
    // touching a reused descriptor number.
    s.Close();
    EXPECT_EQ(s.ReturnSocket(), -1);
    EXPECT_FALSE(s.EnableBroadcast());
    EXPECT_FALSE(s.IsBroadcast());
    EXPECT_EQ(s.SetIntOptions(IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof(ttl)), -1);
}

TEST(UDPSocket, DatagramsCarryTheSendersAddress) {
    VYUDPSocket a, b;
    ASSERT_TRUE(a.Create(kLoopback, 0));
    ASSERT_TRUE(b.Create(kLoopback, 0));
    // sizeof counts the embedded zero bytes and the final NUL, so the whole buffer goes out; a
    // string length would stop at the first byte.
    const char payload[] = "\x00\x00\xD0\x00 datagram";
    ASSERT_EQ(a.SendTo(kLoopback, b.ReturnBindPort(), payload, sizeof(payload)), static_cast<int>(sizeof(payload)));
    char buffer[64] = {0};
    std::string ip;
    u16 port = 0;
    ASSERT_EQ(b.ReceiveFrom(ip, port, buffer, sizeof(buffer)), static_cast<int>(sizeof(payload)));
    EXPECT_EQ(memcmp(buffer, payload, sizeof(payload)), 0);
    EXPECT_EQ(ip, kLoopback);
    // The receiver reports the sender's bound port, which proves the datagram left from a's own
    // socket.
    EXPECT_EQ(port, a.ReturnBindPort());

    // Only dotted addresses are sent to; a name is not looked up.
    EXPECT_EQ(a.SendTo("localhost", b.ReturnBindPort(), payload, 4), -1);
    // Both directions fail with -1 once the socket is closed.
    a.Close();
    EXPECT_EQ(a.SendTo(kLoopback, b.ReturnBindPort(), payload, 4), -1);
    EXPECT_EQ(a.ReceiveFrom(ip, port, buffer, sizeof(buffer)), -1);
}

// One call takes every datagram already queued, each with its sender; a
// datagram longer than a slot keeps its first kSlotSize bytes.
TEST(UDPSocket, BatchTakesWhatIsQueued) {
    VYUDPSocket a, b, to;
    ASSERT_TRUE(a.Create(kLoopback, 0));
    ASSERT_TRUE(b.Create(kLoopback, 0));
    ASSERT_TRUE(to.Create(kLoopback, 0));
    // 100 bytes longer than a slot, so the third datagram checks truncation: substr in the loop
    // keeps its first kSlotSize bytes.
    const std::string big(VYUDPRecvBatch::kSlotSize + 100, 'z');
    const struct {
        VYUDPSocket* from;
        std::string bytes;
    } sent[] = {{&a, "first"}, {&b, std::string(900, 'x')}, {&a, big}, {&b, "last"}};
    for (const auto& d : sent)
        ASSERT_EQ(d.from->SendTo(kLoopback, to.ReturnBindPort(), d.bytes.data(), static_cast<int>(d.bytes.size())),
                  static_cast<int>(d.bytes.size()));
    VYUDPRecvBatch batch;
    int got = 0;
    while (got < 4) {  // one call as a rule; more only when the system delivers late
        const int n = to.ReceiveBatch(batch);
        ASSERT_GT(n, 0);
        // got indexes sent across calls, so the check relies on the four loopback datagrams
        // arriving in the order they were sent.
        for (int i = 0; i < n; ++i, ++got) {
            const std::string expected = sent[got].bytes.substr(0, VYUDPRecvBatch::kSlotSize);
            EXPECT_EQ(std::string(batch.Data(i), static_cast<size_t>(batch.Length(i))), expected) << got;
            EXPECT_EQ(batch.From(i).Ip(), kLoopback);
            EXPECT_EQ(batch.From(i).Port(), sent[got].from->ReturnBindPort()) << got;
        }
    }
    to.Close();
    EXPECT_EQ(to.ReceiveBatch(batch), -1);
}

TEST(UDPSocket, ConnectOnlyResolves) {
    VYUDPSocket s;
    struct Case {
        std::string host;
        bool ok;
        std::string after;
    };
    // Connect on UDP only resolves: a name becomes its dotted form in place, while the
    // any-address, broadcast, an unresolvable name and the empty string are refused and left as
    // they were.
    const Case cases[] = {
        {"10.1.2.3", true, "10.1.2.3"},
        {"localhost", true, "127.0.0.1"},
        {"0.0.0.0", false, "0.0.0.0"},
        {"255.255.255.255", false, "255.255.255.255"},
        {"no-such-host.invalid", false, "no-such-host.invalid"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        // Copied because Connect rewrites the string it is given.
        std::string host = c.host;
        EXPECT_EQ(s.Connect(host, 9), c.ok) << c.host;
        EXPECT_EQ(host, c.after);
    }
    s.Close();
    std::string host = "10.1.2.3";
    // Once closed, even an address that resolved before is refused.
    EXPECT_FALSE(s.Connect(host, 9));
}

TEST(UDPSocket, CloseWakesABlockedReceive) {
    VYUDPSocket s;
    ASSERT_TRUE(s.Create(kLoopback, 0));
    std::future<int> received = std::async(std::launch::async, [&s] {
        char buffer[16];
        std::string ip;
        u16 port = 0;
        return s.ReceiveFrom(ip, port, buffer, sizeof(buffer));
    });
    // Gives the other thread time to enter ReceiveFrom; if Close still came first the call returns
    // at once, so the check below accepts 0 or -1.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let it block
    s.Close();
    ASSERT_TRUE(FinishesSoon(received));
    EXPECT_LE(received.get(), 0);
}

// Port 0 on TCP means the first free port from 5000 upwards; second is bound but not listening and
// still gets a higher one, because first holds p1.
TEST(TCPSocket, CreateTakesTheFirstFreePortFrom5000) {
    VYTCPSocket first, second;
    ASSERT_TRUE(first.Create(kLoopback, 0));
    ASSERT_TRUE(first.Listen(4));
    const u16 p1 = SystemPort(first.GetTCPSocket());
    EXPECT_GE(p1, 5000);
    EXPECT_LE(p1, 9999);
    ASSERT_TRUE(second.Create(kLoopback, 0));
    EXPECT_GT(SystemPort(second.GetTCPSocket()), p1);
    EXPECT_EQ(first.GetClass(), VYCLASS_TCPSOCKET);

    VYTCPSocket taken;
    EXPECT_FALSE(taken.Create(kLoopback, p1));
    EXPECT_EQ(taken.GetTCPSocket(), -1);
    taken.InitSock();  // unlike UDP, a TCP socket can be opened again
    EXPECT_NE(taken.GetTCPSocket(), -1);
}

TEST(TCPSocket, AcceptedConnectionHasTheSystemsOptions) {
    Listener server;
    ASSERT_NE(server.port, 0);
    VYTCPSocket client;
    ASSERT_TRUE(client.Connect(kLoopback, server.port));

    int fd = 5;
    std::string ip;
    u16 port = 0;
    EXPECT_FALSE(server.socket.Accept(fd, ip, port));  // fd must be -1 on entry
    fd = -1;
    ASSERT_TRUE(server.socket.Accept(fd, ip, port));
    // Wraps the descriptor Accept returned so the peer address and port can be read through the
    // wrapper.
    VYTCPSocket accepted(fd);
    EXPECT_EQ(ip, kLoopback);
    EXPECT_EQ(port, SystemPort(client.GetTCPSocket()));
    EXPECT_EQ(accepted.GetDstAddr(), kLoopback);
    EXPECT_EQ(accepted.GetDstPort(), port);
    EXPECT_EQ(client.GetDstPort(), server.port);

    // Checked on the accepted descriptor, not set by the test: keep-alive after 5 s idle, probes
    // every 5 s, 3 probes before the connection is dropped, with Nagle off.
    EXPECT_EQ(IntOption(fd, SOL_SOCKET, SO_KEEPALIVE), 1);
    EXPECT_EQ(IntOption(fd, IPPROTO_TCP, TCP_KEEPIDLE), 5);
    EXPECT_EQ(IntOption(fd, IPPROTO_TCP, TCP_KEEPINTVL), 5);
    EXPECT_EQ(IntOption(fd, IPPROTO_TCP, TCP_KEEPCNT), 3);
    EXPECT_EQ(IntOption(fd, IPPROTO_TCP, TCP_NODELAY), 1);
    EXPECT_EQ(IntOption(fd, IPPROTO_IP, IP_TOS), 0xA0);
    EXPECT_EQ(IntOption(fd, SOL_SOCKET, SO_REUSEADDR), 1);
    ExpectLingerReset(fd);
    // The listening socket got them from Create.
    EXPECT_EQ(IntOption(server.socket.GetTCPSocket(), IPPROTO_TCP, TCP_KEEPIDLE), 5);

    const char hello[] = "hello";
    ASSERT_EQ(client.Send(hello, 5), 5);
    char buffer[16] = {0};
    ASSERT_EQ(accepted.Receive(buffer, sizeof(buffer)), 5);
    EXPECT_STREQ(buffer, hello);

    // Nothing pending on a non-blocking socket: 0, not a broken connection.
    ASSERT_TRUE(accepted.SetNoneBlocking(true));
    EXPECT_EQ(accepted.Receive(buffer, sizeof(buffer)), 0);

    // A socket that never connected reports an empty address and port 0.
    VYTCPSocket unconnected;
    EXPECT_EQ(unconnected.GetDstAddr(), "");
    EXPECT_EQ(unconnected.GetDstPort(), 0);
}

TEST(TCPSocket, SendToAClosedPeerFailsWithoutASignal) {
    Listener server;
    ASSERT_NE(server.port, 0);
    VYTCPSocket client;
    ASSERT_TRUE(client.Connect(kLoopback, server.port));
    // The peer closes the plain way (FIN, no reset), so the first send still
    // goes out and a later one meets the reset: the broken-pipe case.
    const int peer = accept(server.socket.GetTCPSocket(), nullptr, nullptr);
    ASSERT_GE(peer, 0);
    const linger plain = {0, 0};  // accepted sockets inherit the listener's reset-on-close
    setsockopt(peer, SOL_SOCKET, SO_LINGER, &plain, sizeof(plain));
    close(peer);

    char buffer[8];
    // Receive returns 0 for the peer's orderly close, distinct from the -1 of a failure.
    EXPECT_EQ(client.Receive(buffer, sizeof(buffer)), 0);  // orderly close
    int result = 0;
    // Up to 200 sends 5 ms apart, about one second, until one meets the reset; a send that raised
    // the broken-pipe signal would end the whole test process instead of returning -1.
    for (int i = 0; i < 200 && result >= 0; ++i) {
        result = client.Send("x", 1);
        if (result >= 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(result, -1);

    client.Close();
    EXPECT_EQ(client.Send("x", 1), -1);
    EXPECT_EQ(client.Receive(buffer, sizeof(buffer)), -1);
}

TEST(TCPSocket, ConnectFailuresCloseTheSocket) {
    u16 closedPort;
    {
        // The listener closes at the end of this block, so its port refuses connections below.
        Listener gone;
        ASSERT_NE(gone.port, 0);
        closedPort = gone.port;
    }
    VYTCPSocket refused;
    EXPECT_FALSE(refused.Connect(kLoopback, closedPort));
    // A refused Connect closes the socket, so the second attempt fails for want of a socket, not
    // for the refusal.
    EXPECT_EQ(refused.GetTCPSocket(), -1);
    EXPECT_FALSE(refused.Connect(kLoopback, closedPort));  // no socket now

    VYTCPSocket unresolved;
    EXPECT_FALSE(unresolved.Connect("cam.no-such-host.invalid", closedPort));
    EXPECT_EQ(unresolved.GetTCPSocket(), -1);
}

TEST(TCPSocket, UnresolvedServiceNameUsesTheFallbackServer) {
    Listener server;
    ASSERT_NE(server.port, 0);
    // Names ending in this suffix that do not resolve are sent to the loopback address; names
    // outside the suffix get no fallback.
    VYSetServiceFallback(".camsvc.invalid", kLoopback);
    VYTCPSocket viaFallback, other;
    const bool fallbackConnected = viaFallback.Connect("login.camsvc.invalid", server.port);
    const bool otherConnected = other.Connect("login.elsewhere.invalid", server.port);
    // Turned off before the checks so the process-wide setting cannot leak into later tests even
    // when one of them fails.
    VYSetServiceFallback("", "");
    EXPECT_TRUE(fallbackConnected);
    EXPECT_FALSE(otherConnected);
    // An empty result means no fallback applies to the name.
    EXPECT_EQ(VYServiceFallbackFor("login.camsvc.invalid"), "");  // off again
}

TEST(TCPSocket, CloseWakesBlockedAcceptAndReceive) {
    Listener server;
    ASSERT_NE(server.port, 0);
    std::future<bool> accepted = std::async(std::launch::async, [&server] {
        int fd = -1;
        std::string ip;
        u16 port = 0;
        return server.socket.Accept(fd, ip, port);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Close must wake the thread blocked in Accept, which then reports false instead of a
    // connection.
    server.socket.Close();
    ASSERT_TRUE(FinishesSoon(accepted));
    EXPECT_FALSE(accepted.get());

    Listener second;
    ASSERT_NE(second.port, 0);
    VYTCPSocket client;
    ASSERT_TRUE(client.Connect(kLoopback, second.port));
    std::future<int> received = std::async(std::launch::async, [&client] {
        char buffer[8];
        return client.Receive(buffer, sizeof(buffer));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Same for a blocked Receive on a connected client: it returns 0 or -1 once the socket is
    // closed.
    client.Close();
    ASSERT_TRUE(FinishesSoon(received));
    EXPECT_LE(received.get(), 0);
}
