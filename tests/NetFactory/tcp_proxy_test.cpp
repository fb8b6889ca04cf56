// The TCP client through real proxies started here on loopback (tinyproxy
// for HTTP CONNECT, dante for SOCKS5), and through a scripted SOCKS5 proxy
// for the user/password exchange and replies with a domain name.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NetFactory/VYTCPExchange.h"
#include "support/child_process.h"
#include "support/skip_or_fail.h"
#include "tcp_transport_util.h"

using namespace tcptest;

namespace {

std::string FindProgram(const std::string& name) {
    for (const char* dir : {"/usr/sbin", "/usr/bin", "/sbin", "/bin", "/usr/local/sbin", "/usr/local/bin"}) {
        const std::string path = std::string(dir) + "/" + name;
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    return std::string();
}

u16 FreePort() {
    u16 port = 0;
    const int fd = ListenLoopback(port);
    close(fd);
    return port;
}

// A proxy daemon of our own: its configuration in a temporary folder, run
// in the foreground and stopped when the test ends.
class Daemon {
public:
    ~Daemon() { Stop(); }

    // Writes the configuration, starts the program and waits until it listens.
    bool Start(const std::string& program, const std::string& config, std::vector<std::string> args, u16 port) {
        char pattern[] = "/tmp/vy_proxy_XXXXXX";
        if (!mkdtemp(pattern)) return false;
        dir_ = pattern;
        const std::string configPath = dir_ + "/proxy.conf";
        std::string text = config;
        for (size_t at; (at = text.find("@DIR@")) != std::string::npos;) text.replace(at, 5, dir_);
        std::ofstream(configPath) << text;
        std::vector<std::string> argv = {program};
        for (std::string& arg : args) argv.push_back(arg == "@CONF@" ? configPath : arg);
        child_.reset(new vytest::ChildProcess(argv, dir_ + "/output.log"));
        if (!child_->Started()) return false;
        return WaitFor(
            [&] {
                const int fd = ConnectLoopback(port);
                if (fd == -1) return false;
                close(fd);
                return true;
            },
            60000);
    }

    void Stop() {
        if (child_) child_->Stop(SIGTERM, 3000);
        child_.reset();
        if (!dir_.empty()) {
            const std::string remove = "rm -rf '" + dir_ + "'";
            if (system(remove.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir_;
            dir_.clear();
        }
    }

private:
    std::unique_ptr<vytest::ChildProcess> child_;
    std::string dir_;
};

class TCPProxyTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scope_.started()); }

    // One connection attempt through the proxy; the events it produced.
    std::string Attempt(u16 protocol, const VYTCPProxyInfo& proxy, u16 port, u32 peerId = 55) {
        ClientListener listener;
        VYTCPClient client(&listener, 100, 2, 0);
        // Refusals end at once; the time is for a success on a stalled machine.
        client.SetTimeouts(30000, 30000);
        EXPECT_TRUE(client.SetProxyInfo(proxy));
        _VYHOSTInfo target = Record("127.0.0.1", port, protocol);
        client.VYConnect(target, peerId);
        WaitFor([&] { return !listener.Events().empty(); }, 60000);
        return listener.Events();
    }

    FactoryScope scope_;
};

}  // namespace

TEST_F(TCPProxyTest, HTTPProxyReachesTheServerOrRefuses) {
    const std::string tinyproxy = FindProgram("tinyproxy");
    if (tinyproxy.empty()) VY_SKIP_OR_FAIL("tinyproxy is not installed");
    RunningServer server(7);
    ASSERT_NE(server.port, 0);
    const u16 proxyPort = FreePort();
    Daemon daemon;
    const std::string config = "Port " + std::to_string(proxyPort) +
                               "\nListen 127.0.0.1\nTimeout 30\nMaxClients 20\nAllow 127.0.0.1\n"
                               "ConnectPort " + std::to_string(server.port) +
                               "\nBasicAuth camera s3cret\nLogFile \"@DIR@/tinyproxy.log\"\nLogLevel Info\n";
    ASSERT_TRUE(daemon.Start(tinyproxy, config, {"-d", "-c", "@CONF@"}, proxyPort));

    VYTCPProxyInfo proxy;
    proxy.host = "127.0.0.1";
    proxy.port = proxyPort;
    proxy.user = "camera";
    proxy.password = "s3cret";
    proxy.httpTargetPort = server.port;

    // Through the proxy, then the id handshake: success carries the server's id.
    ClientListener listener;
    VYTCPClient client(&listener, 100, 2, 0);
    client.SetTimeouts(30000, 30000);  // above the 10-s default: a loaded machine stalls for seconds
    ASSERT_TRUE(client.SetProxyInfo(proxy));
    _VYHOSTInfo target = Record("127.0.0.1", 1, VYNetProto::TCPHttpProxy);
    client.VYConnect(target, 55);
    ASSERT_TRUE(listener.WaitEvents("success:7 ", 60000)) << listener.Events();
    ASSERT_TRUE(server.Confirm(100, 1));
    ASSERT_EQ(SendCommand(server.server, 100, 7, VY_SRV_ROUTER, "via proxy"), 0);
    Received got;
    ASSERT_TRUE(listener.log.Find(VYTP_OCMD, got));
    EXPECT_EQ(got.Payload().substr(2), "via proxy");

    // Refusals: a wrong password (407), no credentials, a port the proxy does not open (403).
    VYTCPProxyInfo wrong = proxy;
    wrong.password = "guess";
    EXPECT_EQ(Attempt(VYNetProto::TCPHttpProxy, wrong, 1), "fail:55 ");
    VYTCPProxyInfo anonymous = proxy;
    anonymous.user.clear();
    anonymous.password.clear();
    EXPECT_EQ(Attempt(VYNetProto::TCPHttpProxy, anonymous, 1), "fail:55 ");
    VYTCPProxyInfo closed = proxy;
    closed.httpTargetPort = FreePort();
    EXPECT_EQ(Attempt(VYNetProto::TCPHttpProxy, closed, 1), "fail:55 ");
}

TEST_F(TCPProxyTest, SOCKS5ProxyReachesTheServerOrRefuses) {
    const std::string danted = FindProgram("danted");
    if (danted.empty()) VY_SKIP_OR_FAIL("danted (dante-server) is not installed");
    RunningServer server(7);
    ASSERT_NE(server.port, 0);
    const u16 proxyPort = FreePort();
    std::string config = "logoutput: @DIR@/danted.log\n"
                         "internal: 127.0.0.1 port = " + std::to_string(proxyPort) +
                         "\nexternal: 127.0.0.1\nclientmethod: none\nsocksmethod: none\n";
    if (geteuid() == 0) config += "user.privileged: root\nuser.unprivileged: nobody\n";
    config += "client pass {\n  from: 127.0.0.0/8 to: 0.0.0.0/0\n}\n"
              "socks pass {\n  from: 127.0.0.0/8 to: 127.0.0.1/32 port = " + std::to_string(server.port) +
              "\n  command: connect\n}\n"
              "socks block {\n  from: 0.0.0.0/0 to: 0.0.0.0/0\n}\n";
    Daemon daemon;
    ASSERT_TRUE(daemon.Start(danted, config, {"-f", "@CONF@", "-p", "/dev/null"}, proxyPort));

    VYTCPProxyInfo proxy;
    proxy.host = "127.0.0.1";
    proxy.port = proxyPort;
    ClientListener listener;
    VYTCPClient client(&listener, 100, 2, 0);
    client.SetTimeouts(30000, 30000);  // above the 10-s default: a loaded machine stalls for seconds
    ASSERT_TRUE(client.SetProxyInfo(proxy));
    _VYHOSTInfo target = Record("127.0.0.1", server.port, VYNetProto::TCPSocks5);
    client.VYConnect(target, 55);
    ASSERT_TRUE(listener.WaitEvents("success:55 ", 60000)) << listener.Events();
    EXPECT_EQ(client.GetPeerID(), 7u);
    ASSERT_EQ(SendCommand(client, 7, 100, VY_SRV_ROUTER, "via socks"), 0);
    Received got;
    ASSERT_TRUE(server.listener.log.Find(VYTP_OCMD, got));
    EXPECT_EQ(got.Payload().substr(2), "via socks");

    // The proxy refuses a destination its rules block.
    EXPECT_EQ(Attempt(VYNetProto::TCPSocks5, proxy, FreePort()), "fail:55 ");
}

namespace {

// Speaks the proxy's side of one SOCKS5 exchange as `script` says, then,
// if the exchange went through, the server's side of the id handshake. The
// connection stays open until the client lets it go: a close of its own,
// however late, could reach a slow client before the test has read its events.
struct ScriptedSocks {
    u16 port = 0;
    int listener = -1;
    std::thread thread;
    std::string seen;  // everything the client sent before the handshake; read after Finish

    ~ScriptedSocks() {
        Finish();
        if (listener != -1) close(listener);
    }

    // Returns once the client has closed its end.
    void Finish() {
        if (thread.joinable()) thread.join();
    }

    void Run(char method, char authStatus, const std::string& reply) {
        listener = ListenLoopback(port);
        thread = std::thread([=] {
            const int fd = accept(listener, nullptr, nullptr);
            VYTCPExchange exchange;
            exchange.Deadline(30000);
            auto take = [&](size_t n) {
                std::string bytes(n, '\0');
                if (n > 0 && !exchange.RecvExact(fd, &bytes[0], n)) return std::string();
                seen += bytes;
                return bytes;
            };
            auto give = [&](const std::string& bytes) { exchange.SendAll(fd, bytes.data(), bytes.size()); };
            take(4);
            give(std::string("\x05", 1) + method);
            if (method == 2) {
                take(1);
                take(static_cast<u8>(take(1)[0]));
                take(static_cast<u8>(take(1)[0]));
                give(std::string("\x01", 1) + authStatus);
            }
            if ((method == 0 || (method == 2 && authStatus == 0))) {
                take(4);
                take(static_cast<u8>(take(1)[0]) + 2u);
                give(reply);
                char id[4];
                if (exchange.RecvExact(fd, id, 4)) give(std::string(kVYTCPHandshakeMarker, 4) + std::string("\x07\0\0\0", 4));
            }
            char rest;
            while (recv(fd, &rest, 1, 0) > 0) {
            }
            close(fd);
        });
    }
};

}  // namespace

TEST_F(TCPProxyTest, SOCKS5UserPasswordAndEveryReplyAddressType) {
    VYTCPProxyInfo proxy;
    proxy.host = "127.0.0.1";
    proxy.user = "cam";
    proxy.password = "pw";

    const std::string domainReply = std::string("\x05\x00\x00\x03\x09", 5) + "localhost" + std::string("\x1F\x90", 2);
    const std::string ipv6Reply = std::string("\x05\x00\x00\x04", 4) + std::string(16, '\0') + std::string("\x1F\x90", 2);
    for (const std::string& reply : {domainReply, ipv6Reply}) {
        ScriptedSocks socks;
        socks.Run(2, 0, reply);
        proxy.port = socks.port;
        EXPECT_EQ(Attempt(VYNetProto::TCPSocks5, proxy, 8080), "success:55 ");
        socks.Finish();
        const std::string expected = std::string("\x05\x02\x00\x02", 4) + std::string("\x01\x03", 2) + "cam" +
                                     std::string("\x02", 1) + "pw" + std::string("\x05\x01\x00\x03\x09", 5) +
                                     "127.0.0.1" + std::string("\x1F\x90", 2);
        EXPECT_EQ(socks.seen, expected);
    }

    ScriptedSocks refusedLogin;
    refusedLogin.Run(2, 1, "");
    proxy.port = refusedLogin.port;
    EXPECT_EQ(Attempt(VYNetProto::TCPSocks5, proxy, 8080), "fail:55 ");

    ScriptedSocks noMethod;
    noMethod.Run('\xFF', 0, "");
    proxy.port = noMethod.port;
    EXPECT_EQ(Attempt(VYNetProto::TCPSocks5, proxy, 8080), "fail:55 ");
}
