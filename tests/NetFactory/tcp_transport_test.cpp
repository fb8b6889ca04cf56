// The TCP client and server on 127.0.0.1: the id handshake, streams in both
// directions, registration and release, reconnects, failed attempts, the
// tunnel mode and raw frames.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "NetFactory/VYTCPExchange.h"
#include "tcp_transport_util.h"

using namespace tcptest;

namespace {

// Sends `total` bytes as media frames of up to 4000 bytes on the pipe,
// cycling through the four channels; what went out on each channel.
std::map<u16, std::string> SendMedia(VYNetBase& transport, u32 peerId, u32 pipe, size_t total, u32 seed) {
    std::mt19937 random(seed);
    std::map<u16, std::string> sent;
    for (size_t done = 0, n = 0; done < total; ++n) {
        std::string payload(std::min<size_t>(total - done, 1 + random() % 4000), '\0');
        for (char& c : payload) c = static_cast<char>(random());
        const u16 channel = static_cast<u16>(n % 4);
        _RTSHead head = Head(VYTP_RTP, pipe, payload.size());
        if (transport.SendNetData(peerId, channel, head, payload.data(), static_cast<u16>(payload.size()), true) != 0)
            return {};
        sent[channel] += payload;
        done += payload.size();
    }
    return sent;
}

// Opens pipe 77 from the client (100) to the server (7) and pipe 78 back;
// the client's, to close it again.
VYCmdPacket OpenPipes(VYTCPClient& client, VYTCPServer& server) {
    VYCmdPacket clientPipe = Keys({{"VYID", 7}, {"PIPEID", 77}});
    VYCmdPacket serverPipe = Keys({{"VYID", 100}, {"PIPEID", 78}});
    client.SetNetBaseOption(VYNetOption::DoAddPipe, clientPipe);
    server.SetNetBaseOption(VYNetOption::DoAddPipe, serverPipe);
    return clientPipe;
}

class TCPTransportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scope_.started()); }
    FactoryScope scope_;
};

}  // namespace

TEST_F(TCPTransportTest, DirectLinkCarriesStreamsBothWays) {
    RunningServer server(7);
    ASSERT_NE(server.port, 0);
    ClientListener listener;
    VYTCPClient client(&listener, 100, 2, 0);
    _VYHOSTInfo target = Record("127.0.0.1", server.port, VYNetProto::TCPDirect);
    EXPECT_EQ(client.VYConnect(target, 55), 1);

    // Success names the id the caller gave; afterwards the server's id is the peer.
    ASSERT_TRUE(listener.WaitEvents("success:55 "));
    Received ok;
    ASSERT_TRUE(listener.log.Find(VYTP_OK, ok));
    EXPECT_EQ(ok.head.id, 7u);
    EXPECT_EQ(ok.Payload(), "d2:Ip9:127.0.0.1e");
    EXPECT_EQ(client.GetPeerID(), 7u);
    EXPECT_EQ(client.GetState(), VYTCPClient::kConnected);
    EXPECT_EQ(client.VYConnect(target, 55), 1);  // refused while connected
    EXPECT_EQ(client.GetState(), VYTCPClient::kConnected);

    // The claimed id leads to the session once the overlay confirms it.
    EXPECT_EQ(SendCommand(server.server, 100, 7, VY_SRV_ROUTER, "x"), -1);
    ASSERT_TRUE(server.Confirm(100, 1));

    VYCmdPacket clientPipe = OpenPipes(client, server.server);

    const size_t kUp = 10u << 20, kDown = 1u << 20;
    std::map<u16, std::string> down;
    std::thread back([&] {
        // The server's side of the stream starts once the client's VYTP_OK is in.
        WaitFor([&] { return server.listener.log.MediaSize() > 0; });
        down = SendMedia(server.server, 100, 78, kDown, 2);
    });
    const std::map<u16, std::string> up = SendMedia(client, 7, 77, kUp, 1);
    back.join();
    ASSERT_EQ(up.size(), 4u);
    ASSERT_EQ(down.size(), 4u);
    ASSERT_TRUE(WaitFor([&] { return server.listener.log.MediaSize() == kUp; }, 60000))
        << server.listener.log.MediaSize();
    ASSERT_TRUE(WaitFor([&] { return listener.log.MediaSize() == kDown; }, 60000)) << listener.log.MediaSize();
    EXPECT_TRUE(server.listener.log.Media() == up);
    EXPECT_TRUE(listener.log.Media() == down);

    // A closed pipe lets nothing more through.
    client.SetNetBaseOption(VYNetOption::DoRemPipe, clientPipe);
    SendMedia(client, 7, 77, 100, 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server.listener.log.MediaSize(), kUp);

    client.VYDisConnect(0);  // no report
    EXPECT_TRUE(server.listener.WaitStatuses("100:10 100:8 "));
    EXPECT_EQ(client.GetState(), VYTCPClient::kDisconnected);
    EXPECT_EQ(listener.Events(), "success:55 ");
    EXPECT_TRUE(WaitFor([&] { return SendCommand(server.server, 100, 7, VY_SRV_ROUTER, "x") == -1; }));
}

// The client's VYTP_OK follows the handshake answer at once and may be read
// before the server has filed the session: the session must know its own id
// by then, or that VYTP_OK starts no stream and every media frame from the
// client is dropped. The hook holds the building thread (validation or
// accept) until the poll thread has read it.
TEST_F(TCPTransportTest, AcceptedSessionKnowsItsIdBeforeItReads) {
    struct Case {
        const char* name;
        u16 serverProtocol, clientProtocol;
    };
    const Case cases[] = {{"direct", VYNetProto::TCPServer, VYNetProto::TCPDirect},
                          {"tunnel", VYNetProto::TCPServerTunnel, VYNetProto::TCPTunnel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool tunnel = c.clientProtocol == VYNetProto::TCPTunnel;
        std::atomic<int> streamBeforeFiling(-1);
        RunningServer server(7, c.serverProtocol, [&](VYTCPSession& session) {
            streamBeforeFiling = WaitFor([&] { return session.HasStream(); }, 60000) ? 1 : 0;
        });
        ASSERT_NE(server.port, 0);
        ClientListener listener;
        VYTCPClient client(&listener, 100, 2, 0);
        _VYHOSTInfo target = Record("127.0.0.1", server.port, c.clientProtocol);
        client.VYConnect(target, 55);
        ASSERT_TRUE(listener.WaitEvents("success:55 "));
        if (tunnel) {
            // In tunnel mode this client starts its stream only at login; a peer may at once.
            std::vector<char> ok;
            ASSERT_TRUE(VYEncodeControlPacket(VYTP_OK, 0, 100, nullptr, 0, ok));
            ASSERT_EQ(client.SendData(ok.data(), static_cast<u16>(ok.size())), 0);
        }
        ASSERT_TRUE(WaitFor([&] { return streamBeforeFiling.load() != -1; }));
        EXPECT_EQ(streamBeforeFiling.load(), 1) << "the client's VYTP_OK was read without the server's id";
        // Media needs a stream at both ends, which only the direct client starts.
        if (tunnel) continue;
        ASSERT_TRUE(server.Confirm(100, 1));
        OpenPipes(client, server.server);
        const size_t kUp = 256u << 10, kDown = 64u << 10;
        const std::map<u16, std::string> up = SendMedia(client, 7, 77, kUp, 5);
        ASSERT_TRUE(WaitFor([&] { return server.listener.log.MediaSize() == kUp; }))
            << server.listener.log.MediaSize();
        const std::map<u16, std::string> down = SendMedia(server.server, 100, 78, kDown, 6);
        ASSERT_TRUE(WaitFor([&] { return listener.log.MediaSize() == kDown; })) << listener.log.MediaSize();
        EXPECT_TRUE(server.listener.log.Media() == up);
        EXPECT_TRUE(listener.log.Media() == down);
    }
}

// A peer that connects again with its id keeps the new session, whatever
// order the old connection's clean-up and the confirmation come in.
TEST_F(TCPTransportTest, ReconnectWithTheSameIdKeepsTheNewSession) {
    RunningServer server(7);
    ClientListener firstListener, secondListener;
    VYTCPClient first(&firstListener, 100, 2, 0);
    VYTCPClient second(&secondListener, 100, 2, 0);
    _VYHOSTInfo target = Record("127.0.0.1", server.port, VYNetProto::TCPDirect);
    first.VYConnect(target, 7);
    ASSERT_TRUE(firstListener.WaitEvents("success:7 "));
    ASSERT_TRUE(server.Confirm(100, 1));

    // A second connection claiming the same id displaces nothing by itself.
    second.VYConnect(target, 7);
    ASSERT_TRUE(secondListener.WaitEvents("success:7 "));
    ASSERT_EQ(SendCommand(server.server, 100, 7, VY_SRV_ROUTER, "one"), 0);
    Received got;
    ASSERT_TRUE(firstListener.log.Find(VYTP_OCMD, got));
    EXPECT_EQ(got.Payload().substr(2), "one");

    // Once confirmed, it does: the older connection is closed.
    ASSERT_TRUE(server.Confirm(100, 2));
    EXPECT_TRUE(firstListener.WaitEvents("success:7 lost:7 "));
    // The old connection's late clean-up spares the new session.
    server.server.ClearIIDSession(1, 100);
    ASSERT_EQ(SendCommand(server.server, 100, 7, VY_SRV_ROUTER, "two"), 0);
    ASSERT_TRUE(secondListener.log.Find(VYTP_OCMD, got));
    EXPECT_EQ(got.Payload().substr(2), "two");
    EXPECT_EQ(server.listener.Statuses(), "100:10 100:10 ");
}

// A node without an id registers over the link, is given one, and is
// released again: first keeping the connection, then losing it.
TEST_F(TCPTransportTest, RegistrationLoginAndRelease) {
    RunningServer server(7);
    ClientListener listener;
    VYTCPClient client(&listener, 0, 2, 0);
    _VYHOSTInfo target = Record("127.0.0.1", server.port, VYNetProto::TCPDirect);
    client.VYConnect(target, 0);
    ASSERT_TRUE(listener.WaitEvents("success:0 "));

    // Only the registration request of a node without id goes up, stamped.
    ASSERT_EQ(SendCommand(client, 0, 0, VY_SRV_ROUTER, "d1:ai1ee"), 0);
    ASSERT_EQ(SendCommand(client, 0, 0, VY_SYS_REG, "d4:Name3:abce"), 0);
    Received request;
    ASSERT_TRUE(server.listener.log.Find(VYTP_OCMD, request));
    EXPECT_EQ(server.listener.log.Count(), 1u);
    EXPECT_EQ(request.head.id, 7u);
    EXPECT_EQ(VYGetU32(request.bytes.data() + 5), 0u);  // the wire head keeps id 0
    EXPECT_EQ(VYGetU16(request.bytes.data() + 9), VY_SYS_REG);
    const VYCmdPacket stamped(request.bytes.substr(11));
    EXPECT_EQ(static_cast<std::string>(stamped.GetParam("Name")), "abc");
    EXPECT_EQ(static_cast<u32>(stamped.GetParam("EPID")), 3u);
    const u32 number = stamped.GetParam("Prot");
    EXPECT_EQ(number, 1u);

    // The overlay gives it id 555 and answers; the client starts its stream.
    VYCmdPacket confirm = Keys({{"VYID", 555}, {"Prot", number}});
    server.server.SetNetBaseOption(VYNetOption::UpdateVYID, confirm);
    std::string id(4, '\0');
    VYPutU32(&id[0], 555);
    ASSERT_EQ(SendCommand(server.server, 555, 7, VY_SYS_REG_OK, id), 0);
    Received answer;
    ASSERT_TRUE(listener.log.Find(VYTP_OCMD, answer));
    EXPECT_EQ(answer.tag, 0);
    EXPECT_EQ(VYGetU16(answer.bytes.data() + 9), VY_SYS_REG_OK);
    VYCmdPacket pipe = Keys({{"VYID", 7}, {"PIPEID", 9}});
    client.SetNetBaseOption(VYNetOption::DoAddPipe, pipe);
    const std::map<u16, std::string> sent = SendMedia(client, 7, 9, 5000, 4);
    ASSERT_TRUE(WaitFor([&] { return server.listener.log.MediaSize() == 5000; }));
    EXPECT_TRUE(server.listener.log.Media() == sent);
    EXPECT_EQ(server.listener.Statuses(), "");  // no claim was confirmed

    // Released by id: told so, connection kept.
    VYCmdPacket release = Keys({{"VYID", 555}});
    server.server.SetNetBaseOption(VYNetOption::ReleaseEP, release);
    // The log holds the link's VYTP_OK and the 334 before it.
    ASSERT_TRUE(WaitFor([&] { return listener.log.Count() == 3; }));
    EXPECT_EQ(VYGetU16(listener.log.At(2).bytes.data() + 9), VY_SYS_REG_FAIL);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(listener.Events(), "success:0 ");

    // Released by session number: told so before the connection goes.
    VYCmdPacket drop = Keys({{"VYID", 0}, {"Prot", number}});
    server.server.SetNetBaseOption(VYNetOption::ReleaseEP, drop);
    ASSERT_TRUE(listener.WaitEvents("success:0 lost:7 "));
    ASSERT_EQ(listener.log.Count(), 4u);
    EXPECT_EQ(VYGetU16(listener.log.At(3).bytes.data() + 9), VY_SYS_REG_FAIL);
}

TEST_F(TCPTransportTest, FailedAttemptsAndRetries) {
    ClientListener listener;
    VYTCPClient client(&listener, 100, 2, 0);
    client.SetTimeouts(2000, 300);

    // A protocol code without a method fails at once.
    _VYHOSTInfo none = Record("127.0.0.1", 1, VYNetProto::TCPFail);
    client.VYConnect(none, 9);
    ASSERT_TRUE(listener.WaitEvents("fail:9 "));
    EXPECT_EQ(client.GetState(), VYTCPClient::kFailed);

    // A server that answers without the marker.
    u16 port = 0;
    const int impostor = ListenLoopback(port);
    std::thread answer([&] {
        const int fd = accept(impostor, nullptr, nullptr);
        char id[4];
        if (recv(fd, id, 4, MSG_WAITALL) == 4) send(fd, "XXXX\x07\x00\x00\x00", 8, MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        close(fd);
    });
    _VYHOSTInfo wrong = Record("127.0.0.1", port, VYNetProto::TCPDirect);
    client.VYConnect(wrong, 9);
    ASSERT_TRUE(listener.WaitEvents("fail:9 fail:9 "));
    answer.join();

    // A server that accepts and stays silent: the handshake runs out of time.
    const auto start = std::chrono::steady_clock::now();
    client.VYReConnect(9);
    ASSERT_TRUE(listener.WaitEvents("fail:9 fail:9 fail:9 "));
    // The set 300 ms, not the 10-s default (which would take 30 s).
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25));
    close(impostor);

    // The next attempt goes to a real server, with time enough for a stalled machine.
    RunningServer server(7);
    _VYHOSTInfo good = Record("127.0.0.1", server.port, VYNetProto::TCPDirect);
    client.SetTimeouts(120000, 120000);
    client.VYConnect(good, 9);
    EXPECT_TRUE(listener.WaitEvents("fail:9 fail:9 fail:9 success:9 "));
}

TEST_F(TCPTransportTest, TunnelModeCarriesPackets) {
    RunningServer server(7, VYNetProto::TCPServerTunnel);
    ASSERT_NE(server.port, 0);
    ClientListener listener;
    VYTCPClient client(&listener, 100, 2, 0);
    _VYHOSTInfo target = Record("127.0.0.1", server.port, VYNetProto::TCPTunnel);
    client.VYConnect(target, 55);
    ASSERT_TRUE(listener.WaitEvents("success:55 "));
    EXPECT_EQ(client.GetPeerID(), 55u);  // the tunnel does not name the server
    ASSERT_EQ(SendCommand(client, 0, 100, VY_SRV_ROUTER, "d1:ai1ee"), 0);
    Received got;
    ASSERT_TRUE(server.listener.log.Find(VYTP_OCMD, got));
    EXPECT_EQ(got.head.id, 100u);

    // A plain client is not let in.
    ClientListener plainListener;
    VYTCPClient plain(&plainListener, 101, 2, 0);
    plain.SetTimeouts(2000, 500);
    _VYHOSTInfo direct = Record("127.0.0.1", server.port, VYNetProto::TCPDirect);
    plain.VYConnect(direct, 56);
    EXPECT_TRUE(plainListener.WaitEvents("fail:56 "));
}

TEST_F(TCPTransportTest, RawFramesBothWays) {
    ServerListener serverListener;
    VYTCPServer server(&serverListener, 7, 3);
    server.EnableSegAB();
    _VYHOSTInfo local = Record("127.0.0.1", 0, VYNetProto::TCPServer);
    ASSERT_TRUE(server.Run(local));
    ClientListener listener;
    VYTCPClient client(&listener, 100, 2, 0);
    client.EnableSegAB();
    _VYHOSTInfo target = Record("127.0.0.1", server.GetListenPort(), VYNetProto::TCPDirect);
    client.VYConnect(target, 55);
    ASSERT_TRUE(listener.WaitEvents("success:55 "));

    VYCmdPacket text = Keys({{"a", 1}});
    ASSERT_EQ(client.SendASCmdPacket(11, 22, 101, text), 0);
    ASSERT_TRUE(WaitFor([&] { return serverListener.RawCount() == 1; }));
    const std::string body = serverListener.raw[0];
    EXPECT_EQ(body, std::string("\x0B\x00\x00\x00\x65\x00\x00\x00\x16\x00\x00\x00", 12) + "d1:a1:1e");
    VYCmdPacket confirm = Keys({{"VYID", 100}, {"Prot", 1}});
    server.SetNetBaseOption(VYNetOption::UpdateVYID, confirm);
    ASSERT_EQ(server.SendCmdData(100, "back", 4), 0);
    ASSERT_TRUE(WaitFor([&] { return listener.RawCount() == 1; }));
    EXPECT_EQ(listener.raw[0], "back");
    EXPECT_EQ(listener.rawPeer, 7u);
}

namespace {

// One line of everything the client reports, in order. Its success handler
// holds the connect thread until a frame arrives or 2 s pass, so a frame
// read before the link is reported up lands ahead of the success every time.
class OrderListener : public VYTCPClientMessage {
public:
    void OnTCPConnectSuccess(u32 peerId) override {
        std::unique_lock<std::mutex> guard(lock_);
        line_ += "success:" + std::to_string(peerId) + " ";
        heard_.wait_for(guard, std::chrono::seconds(2), [&] { return frames_ > 0; });
    }
    void OnTCPReceiveDataBuf(u16, _RTSHead& head, char* data, u16 length) override {
        // A command's text follows its head and u16 sub-code.
        const size_t text = VY_RTS_HEAD_SIZE + 2;
        std::string what = "ok:";
        if (head.type != VYTP_OK) what = "packet:" + (length > text ? std::string(data + text, length - text) : "") + ":";
        Add(what + std::to_string(head.id));
    }
    void OnTCPReceiveDataBuf(u32 peerId, char* data, u16 length) override {
        Add("raw:" + std::string(data, length) + ":" + std::to_string(peerId));
    }
    void OnTCPConnectFail(u32 peerId) override { Add("fail:" + std::to_string(peerId)); }
    void OnTCPDisconnect(u32 peerId) override { Add("lost:" + std::to_string(peerId)); }

    std::string Line() {
        std::lock_guard<std::mutex> guard(lock_);
        return line_;
    }

private:
    void Add(const std::string& what) {
        std::lock_guard<std::mutex> guard(lock_);
        line_ += what + " ";
        ++frames_;
        heard_.notify_all();
    }
    std::mutex lock_;
    std::condition_variable heard_;
    std::string line_;
    int frames_ = 0;
};

// Plays a proxy's part, if any, then a server (id 7) that sends `first`
// in the same write as its handshake answer, and stays until the test ends.
struct EagerServer {
    u16 port = 0;
    int listener = -1;
    std::thread thread;
    std::atomic<bool> done{false};

    EagerServer(u16 protocol, const std::string& first) {
        listener = ListenLoopback(port);
        thread = std::thread([=] {
            const int fd = accept(listener, nullptr, nullptr);
            VYTCPExchange exchange;
            exchange.Deadline(60000);
            std::string answer;
            char bytes[300];
            if (protocol == VYNetProto::TCPHttpProxy) {
                if (!exchange.RecvHTTPHeader(fd, answer)) return close(fd), void();
                const char ok[] = "HTTP/1.1 200 Connection established\r\n\r\n";
                exchange.SendAll(fd, ok, strlen(ok));
            } else if (protocol == VYNetProto::TCPSocks5) {
                char length = 0;
                if (!exchange.RecvExact(fd, bytes, 4)) return close(fd), void();
                exchange.SendAll(fd, "\x05\x00", 2);
                if (!exchange.RecvExact(fd, bytes, 4) || !exchange.RecvExact(fd, &length, 1) ||
                    !exchange.RecvExact(fd, bytes, static_cast<u8>(length) + 2u))
                    return close(fd), void();
                exchange.SendAll(fd, "\x05\x00\x00\x01\x7f\x00\x00\x01\x1f\x90", 10);
            }
            if (exchange.RecvExact(fd, bytes, 4)) {
                std::string said = std::string(kVYTCPHandshakeMarker, 4) + std::string("\x07\0\0\0", 4);
                said += std::string(2, '\0') + first;
                VYPutU16(&said[8], static_cast<u16>(first.size()));
                exchange.SendAll(fd, said.data(), said.size());
            }
            while (!done.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            close(fd);
        });
    }
    ~EagerServer() {
        done = true;
        thread.join();
        close(listener);
    }
};

}  // namespace

// A server that speaks the moment its handshake answer is out is heard
// after the success report and the link's VYTP_OK, and its raw frames name
// the server, whichever way the connection was made.
TEST_F(TCPTransportTest, WhatTheServerSaysAtOnceComesAfterTheLinkIsReportedUp) {
    std::vector<char> packet;
    const std::string command = Command(VY_SRV_ROUTER, "first");
    ASSERT_TRUE(VYEncodeControlPacket(VYTP_OCMD, 0, 7, command.data(), command.size(), packet));
    const std::string framed(packet.begin(), packet.end());
    const struct {
        u16 protocol;
        bool raw;
        const char* expected;
    } cases[] = {
        {VYNetProto::TCPDirect, false, "success:55 ok:7 packet:first:7 "},
        {VYNetProto::TCPDirect, true, "success:55 ok:7 raw:first:7 "},
        {VYNetProto::TCPHttpProxy, false, "success:7 ok:7 packet:first:7 "},
        {VYNetProto::TCPHttpProxy, true, "success:7 ok:7 raw:first:7 "},
        {VYNetProto::TCPSocks5, false, "success:55 ok:7 packet:first:7 "},
        {VYNetProto::TCPSocks5, true, "success:55 ok:7 raw:first:7 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.protocol) + (c.raw ? " raw" : ""));
        EagerServer server(c.protocol, c.raw ? std::string("first") : framed);
        OrderListener listener;
        VYTCPClient client(&listener, 100, 2, 0);
        if (c.raw) client.EnableSegAB();
        client.SetTimeouts(60000, 60000);
        VYTCPProxyInfo proxy;
        proxy.host = "127.0.0.1";
        proxy.port = server.port;
        proxy.httpTargetPort = server.port;
        ASSERT_TRUE(client.SetProxyInfo(proxy));
        _VYHOSTInfo target = Record("127.0.0.1", server.port, c.protocol);
        client.VYConnect(target, 55);
        // Three reports, whatever their order.
        EXPECT_TRUE(WaitFor([&] {
            const std::string line = listener.Line();
            return std::count(line.begin(), line.end(), ' ') >= 3;
        }));
        EXPECT_EQ(listener.Line(), c.expected);
    }
}

// The server reads a client's id even when it comes in pieces, and closes
// a connection that never sends it.
TEST_F(TCPTransportTest, ValidationTakesIdsInPiecesAndDropsSilentConnections) {
    // A started server that gives a connection `ms` to send its id.
    auto serve = [](ServerListener& listener, u32 ms) {
        std::unique_ptr<VYTCPServer> server(new VYTCPServer(&listener, 7, 3));
        server->SetValidationTimeout(ms);
        _VYHOSTInfo local = Record("127.0.0.1", 0, VYNetProto::TCPServer);
        if (!server->Run(local)) server.reset();
        return server;
    };
    // The pieces go to a patient server: a stall between them must not end the connection.
    ServerListener patientListener;
    const std::unique_ptr<VYTCPServer> patient = serve(patientListener, 120000);
    ASSERT_TRUE(patient);

    const int slow = ConnectLoopback(patient->GetListenPort());
    ASSERT_EQ(send(slow, "\x64\x00", 2, MSG_NOSIGNAL), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_EQ(send(slow, "\x00\x00", 2, MSG_NOSIGNAL), 2);
    char answer[8];
    ASSERT_EQ(recv(slow, answer, sizeof(answer), MSG_WAITALL), 8);
    EXPECT_EQ(std::string(answer, 8), std::string(kVYTCPHandshakeMarker, 4) + std::string("\x07\0\0\0", 4));

    ServerListener listener;
    const std::unique_ptr<VYTCPServer> server = serve(listener, 200);
    ASSERT_TRUE(server);
    const int silent = ConnectLoopback(server->GetListenPort());
    const auto start = std::chrono::steady_clock::now();
    char byte;
    EXPECT_LE(recv(silent, &byte, 1, 0), 0);  // closed by the server
    // After the set 200 ms, not the 10-s default.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(9));
    close(silent);
    close(slow);
}
