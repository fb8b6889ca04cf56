// A stand-in for the camera service's account server and its router, for
// tests over loopback or between network namespaces. It runs a WAN UDP
// endpoint and/or a TCP server endpoint of the project's own transports
// (whose WAN UDP transport also echoes reachability tests and answers
// public-address queries), accepts nodes, answers a login request with 334
// (a new id and a service table) or 335, reports what nodes send it, and
// sends router messages on command.
//
//   vy_wanserver [--host H] [--port P] [--id N] [--first-id N] [--refuse]
//                [--transport udp|tcp|both]
//
// --transport chooses what listens: the WAN UDP transport (the default),
// the TCP server, or both on the same port number.
//
// Standard output, one line per event (flushed):
//   PORT <port>                     once listening (UDP's, or TCP's when alone)
//   STATUS <peer> <status>          a link status of the transport
//   LOGIN <id> <ip>:<port>          a login request answered with <id>
//   REFUSED <ip>:<port>             a login request answered with 335
//   ROUTER <id> <text>              a router message (101) from node <id>
//   PAYLOAD <code> <id>             any other server payload
// Standard input, one command per line:
//   router <id> <text>              sends the router message <text> to node <id>
//   quit                            stops (end of input does the same)
// Exit 77: this build has not the transport asked for.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "NodeManger/EPNode.h"
#include "NodeManger/EPTransportFactory.h"
#include "NodeManger/EPWire.h"
#include "Utils/VYCmdPacket.h"

namespace {

struct Options {
    std::string host = "127.0.0.1";
    u16 port = 0;
    u32 id = 1;
    u32 firstId = 70000;
    bool refuse = false;
    bool udp = true;
    bool tcp = false;
};

void Say(const std::string& line) {
    printf("%s\n", line.c_str());
    fflush(stdout);
}

// A TCP port nothing listens on at the moment; 0 when none can be had.
u16 FreeTcpPort(const std::string& host) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    socklen_t size = sizeof(address);
    u16 port = 0;
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1 &&
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

std::string Payload(u16 code, const std::string& body) {
    char bytes[2];
    EPWriteU16(bytes, code);
    return std::string(bytes, 2) + body;
}

// Transport reports are copied here and handled on the server's own
// thread, never on the transport's.
class WanTestServer : public EPNodeMessage {
public:
    explicit WanTestServer(const Options& options)
        : m_options(options),
          m_nextId(options.firstId),
          m_udp(this, options.id, UDP_EPID),
          m_tcp(this, options.id, TCP_EPID) {}

    ~WanTestServer() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_worker.joinable()) m_worker.join();
    }

    // False when a transport asked for could not be built or run.
    bool Start() {
        u16 port = m_options.port;
        if (m_options.udp) {
            if (!Listen(m_udp, VYNetProto::WANUDP, port)) return false;
            port = m_udp.GetEPListenPort();
        }
        if (m_options.tcp) {
            // The TCP server does not tell the port it bound: pick a free one first.
            if (port == 0) port = FreeTcpPort(m_options.host);
            if (port == 0 || !Listen(m_tcp, VYNetProto::TCPServer, port)) return false;
        }
        m_port = port;
        m_worker = std::thread([this] { Work(); });
        Say("PORT " + std::to_string(m_port));
        return true;
    }

    void SendRouterMessage(u32 node, const std::string& text) {
        u32 EPID = UDP_EPID;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto link = m_links.find(node);
            if (link != m_links.end()) EPID = link->second;
        }
        Send(EPID, node, Payload(101, text));
    }

    void OnUpdateEPStatus(u32 nodeId, u32, u16 status) override {
        Say("STATUS " + std::to_string(nodeId) + " " + std::to_string(status));
    }

    void OnReceiveData(u32 EPID, u16, _RTSHead& head, char* data, u16 len) override {
        if (head.type != VYTP_OCMD || !data || len < VY_RTS_HEAD_SIZE + 2) return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_packets.push_back(Packet{EPID, head, std::string(data + VY_RTS_HEAD_SIZE, len - VY_RTS_HEAD_SIZE)});
        m_wake.notify_all();
    }

private:
    enum : u32 { UDP_EPID = 1, TCP_EPID = 2 };
    struct Packet {
        u32 EPID;
        _RTSHead head;
        std::string payload;
    };

    bool Listen(EPNode& node, u16 protocol, u16 port) {
        _VYHOSTInfo local;
        local.SetHost(m_options.host);
        local.port = port;
        local.protocol = protocol;
        if (!node.RunNetEP(local) || !node.HasTransport()) return false;
        VYCmdPacket self;
        self.SetParam("VYID", m_options.id);
        node.SetSelVYID(self);
        return true;
    }

    void Work() {
        for (;;) {
            Packet packet;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_packets.empty(); });
                if (m_stopping) return;
                packet = std::move(m_packets.front());
                m_packets.pop_front();
            }
            Handle(packet);
        }
    }

    void Handle(const Packet& packet) {
        u16 code = EPReadU16(packet.payload.data());
        std::string text = EPTextAt(packet.payload.data() + 2, packet.payload.size() - 2);
        if (code == 333) return Login(packet.EPID, text);
        if (code == 101) return Say("ROUTER " + std::to_string(packet.head.id) + " " + text);
        Say("PAYLOAD " + std::to_string(code) + " " + std::to_string(packet.head.id));
    }

    // The transport hands a request from a node without an id up with the
    // node's "Ip" and "Prot" added.
    void Login(u32 EPID, const std::string& text) {
        EPNode& node = EPID == TCP_EPID ? m_tcp : m_udp;
        VYCmdPacket request(text);
        std::string ip = request.GetParam("Ip");
        u16 port = request.GetParam("Prot");
        std::string where = ip + ":" + std::to_string(port);
        if (m_options.refuse) {
            VYCmdPacket release;
            release.SetParam("VYID", 0);
            release.SetParam("Ip", ip);
            release.SetParam("Prot", static_cast<int>(port));
            node.ReleaseEP(release);
            return Say("REFUSED " + where);
        }
        u32 id;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            id = m_nextId++;
            m_links[id] = EPID;
        }
        VYCmdPacket address;
        address.SetParam("Prot", static_cast<int>(port));
        address.SetParam("Ip", ip);
        node.UpdateVYID(id, address);

        VYCmdPacket answer;
        answer.SetParam("SEQ", static_cast<std::string>(request.GetParam("SEQ")));
        answer.SetParam("ServerIP", m_options.host);
        answer.SetParam("ServerPort", static_cast<int>(m_port));
        VYCmdPacket monitor;
        monitor.SetParam("AsType", 1);
        monitor.SetParam("AsCode", 201);
        monitor.SetParam("AsName", "RAZUVUdurod");
        answer.SetParam("ValueN0", monitor.PacketToString());
        char idBytes[4] = {static_cast<char>(id), static_cast<char>(id >> 8), static_cast<char>(id >> 16),
                           static_cast<char>(id >> 24)};
        Send(EPID, id, Payload(334, std::string(idBytes, 4) + answer.PacketToString()));
        Say("LOGIN " + std::to_string(id) + " " + where);
    }

    void Send(u32 EPID, u32 node, std::string payload) {
        if (payload.size() > 0xFFFF - VY_RTS_HEAD_SIZE) return;
        _RTSHead head;
        head.type = VYTP_OCMD;
        head.id = m_options.id;
        head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + payload.size());
        EPNode& endpoint = EPID == TCP_EPID ? m_tcp : m_udp;
        endpoint.SendNetData(node, 0, head, &payload[0], static_cast<u16>(payload.size()), true);
    }

    Options m_options;
    u32 m_nextId;
    u16 m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Packet> m_packets;
    std::map<u32, u32> m_links;  // node id -> the endpoint it logged in on
    bool m_stopping = false;
    std::thread m_worker;
    // Last: their transports stop before the rest goes.
    EPNode m_udp;
    EPNode m_tcp;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        bool hasValue = i + 1 < argc;
        if (flag == "--refuse") {
            options.refuse = true;
        } else if (flag == "--host" && hasValue) {
            options.host = argv[++i];
        } else if (flag == "--port" && hasValue) {
            options.port = static_cast<u16>(strtoul(argv[++i], nullptr, 10));
        } else if (flag == "--id" && hasValue) {
            options.id = static_cast<u32>(strtoul(argv[++i], nullptr, 10));
        } else if (flag == "--first-id" && hasValue) {
            options.firstId = static_cast<u32>(strtoul(argv[++i], nullptr, 10));
        } else if (flag == "--transport" && hasValue) {
            std::string kind = argv[++i];
            if (kind != "udp" && kind != "tcp" && kind != "both") return false;
            options.udp = kind != "tcp";
            options.tcp = kind != "udp";
        } else {
            return false;
        }
    }
    return options.id != 0 && options.id <= 65534;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        fprintf(stderr,
                "usage: %s [--host H] [--port P] [--id 1..65534] [--first-id N] [--refuse] "
                "[--transport udp|tcp|both]\n",
                argv[0]);
        return 2;
    }
    // The transports' shared state (the TCP sessions' reactor) outlives the server.
    struct SharedState {
        SharedState() { DefaultTransportFactory()->OpenShared(); }
        ~SharedState() { DefaultTransportFactory()->CloseShared(); }
    } shared;
    WanTestServer server(options);
    if (!server.Start()) {
        fprintf(stderr, "the transport asked for could not be run in this build\n");
        return 77;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "quit") break;
        if (line.compare(0, 7, "router ") == 0) {
            size_t space = line.find(' ', 7);
            if (space == std::string::npos) continue;
            server.SendRouterMessage(static_cast<u32>(strtoul(line.c_str() + 7, nullptr, 10)), line.substr(space + 1));
        }
    }
    return 0;
}
