// A stand-in for the camera service's account server and its router, for
// tests over loopback or between network namespaces. It runs a WAN UDP
// endpoint and/or a TCP server endpoint of the project's own transports
// (whose WAN UDP transport also echoes reachability tests and answers
// public-address queries), accepts nodes, answers a login request with 334
// (a new id and a service table) or 335, reports what nodes send it, and
// sends router messages on command.
//
//   vy_wanserver [--host H] [--port P] [--id N] [--first-id N] [--refuse]
//                [--transport udp|tcp|both] [--service TYPE:CODE:NAME]...
//                [--accounts FILE] [--device-list FILE] [--settings FILE]
//                [--refuse-monitor MAINCMD]
//
// --transport chooses what listens: the WAN UDP transport (the default),
// the TCP server, or both on the same port number; --port 0 (the default)
// takes a free port that the kernel picks. --service sets the
// service table of the login answer (default 1:201:RAZUVUdurod). With
// --accounts (lines "user password [email]") logins are checked: the user
// is the part of "id" after "$" and "Psw" must be the password's digest;
// "vertype" 2 registers a new user, "vertype" 5 retrieves a password by
// "email". Refusals are 335 with "errorcod" (1 unknown or wrong, 9 taken)
// and the request's "SEQ". The account service (code 999) answers a
// password change (MainCmd 25) with "Flag" 1 when "OldPsw" matches.
//
// The service named "RAZUVUdurod" in the table is the monitor service; its
// requests are answered at its own code, where the client reads them:
// registration (101) with "Flag" 1, the device list (104) with the user's
// cameras, a call (140) with a 141 that grants it ("authstatus" 2, "popedom"
// 3, no sessions) and echoes the call's keys. Each signed-in user starts
// with the cameras of --device-list FILE (bencoded "Count" and "ValueN<i>";
// none without one) and keeps its own list: adding a camera (174) answers
// "Flag" 2 and lists it (as administrator, online, in the first group, of
// the first camera's type), or "Flag" 0 when it is listed already; a rename
// (108) changes its alias to "DEVNAME" and a removal (176) unlists it. The
// account requests (108, 156, 158, 163, 165, 174, 176, 233 answered as 161,
// 234) get "Flag" 1 (174: 2) and their "lParam" echoed; 174 also echoes
// "devid" and "devAlias", 234 echoes "id" and "popedom" with "friendid" 1,
// and 163 lists one user "friend" with "popedom" 3. --refuse-monitor (which
// may be given more than once) answers that MainCmd with "Flag" 0 instead,
// and leaves the list as it is.
// A settings get (237) is answered with the first line of --settings FILE
// (bencoded dictionaries) whose "SubCmd" is the request's, "To" being the
// request's "id" (the device). Anything else is sent with `payload`.
//
// Standard output, one line per event (flushed):
//   PORT <port>                     once listening (UDP's, or TCP's when alone)
//   STATUS <peer> <status>          a link status of the transport
//   LOGIN <id> <ip>:<port>          a login request answered with <id>
//   REFUSED <ip>:<port> [<errorcod>]  a login request answered with 335
//   ROUTER <id> <text>              a router message (101) from node <id>
//   MONITOR <id> <text>             a payload to the monitor service
//   PAYLOAD <code> <id> <text>      any other server payload (text to its first NUL)
// Standard input, one command per line:
//   router <id> <text>              sends the router message <text> to node <id>
//   payload <id> <code> <text>      sends any server payload to node <id>
//   quit                            stops (end of input does the same)
// Exit 77: this build has not the transport asked for.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctype.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "NodeManger/EPNode.h"
#include "NodeManger/EPTransportFactory.h"
#include "NodeManger/EPWire.h"
#include "Utils/VYCmdPacket.h"
#include "Utils/md5.h"

namespace {

struct Service {
    int type;
    int code;
    std::string name;
};

struct Account {
    std::string digest;  // of the password, as logins carry it
    std::string email;
};

struct Options {
    std::vector<Service> services;
    std::string accountsFile;
    std::string deviceList;  // the text of the 104 answer
    std::vector<std::string> settings;  // answers to 237, one dictionary each
    std::vector<int> refuseMonitor;      // the MainCmds answered with "Flag" 0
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

// A port of the kernel's choice (its ephemeral range) that nothing of the
// type uses at the moment; 0 when none can be had.
u16 FreePort(const std::string& host, int type) {
    int fd = socket(AF_INET, type, 0);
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

std::string Digest(const std::string& password) {
    char out[24] = {0};
    MakeMD5Int64(password.data(), password.size(), out);
    return out;
}

// The user of a login id "digits$user" (the whole id without a "$").
std::string UserOf(const std::string& id) {
    size_t dollar = id.find('$');
    return dollar == std::string::npos ? id : id.substr(dollar + 1);
}

bool LoadAccounts(const std::string& path, std::map<std::string, Account>& accounts) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string user, password, email;
        if (!(fields >> user >> password)) continue;
        fields >> email;
        accounts[user] = Account{Digest(password), email};
    }
    return true;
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
          m_tcp(this, options.id, TCP_EPID) {
        if (m_options.services.empty()) m_options.services.push_back(Service{1, 201, "RAZUVUdurod"});
    }

    bool LoadAccounts() {
        m_checked = !m_options.accountsFile.empty();
        return !m_checked || ::LoadAccounts(m_options.accountsFile, m_accounts);
    }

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
            if (!ListenUdp(port)) return false;
            port = m_udp.GetEPListenPort();
        }
        if (m_options.tcp) {
            // The TCP server does not tell the port it bound: pick a free one first.
            if (port == 0) port = FreePort(m_options.host, SOCK_STREAM);
            if (port == 0 || !Listen(m_tcp, VYNetProto::TCPServer, port)) return false;
        }
        m_port = port;
        m_worker = std::thread([this] { Work(); });
        Say("PORT " + std::to_string(m_port));
        return true;
    }

    void SendRouterMessage(u32 node, const std::string& text) { SendPayload(node, 101, text); }

    void SendPayload(u32 node, u16 code, const std::string& text) { Send(LinkOf(node), node, Payload(code, text)); }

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

    // Port 0: one the kernel picks. The UDP transport's own draw
    // (1024..16383) holds ports that the client's server-link plan tries
    // over TCP only, so no login would reach this server there.
    bool ListenUdp(u16 port) {
        if (port != 0) return Listen(m_udp, VYNetProto::WANUDP, port);
        for (int tries = 0; tries < 20; ++tries) {
            const u16 free = FreePort(m_options.host, SOCK_DGRAM);
            if (free == 0) return false;
            if (free == 8000 || free == 2628 || free == 53) continue;
            if (Listen(m_udp, VYNetProto::WANUDP, free)) return true;
        }
        return false;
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
        if (code == MonitorCode()) {
            Say("MONITOR " + std::to_string(packet.head.id) + " " + text);
            return Monitor(packet.head.id, code, text);
        }
        Say("PAYLOAD " + std::to_string(code) + " " + std::to_string(packet.head.id) + " " + text);
        if (code == 999) AccountService(packet.head.id, text);
    }

    int MonitorCode() const {
        for (const Service& service : m_options.services)
            if (service.name == "RAZUVUdurod") return service.code;
        return -1;
    }

    void Monitor(u32 node, u16 code, const std::string& text) {
        VYCmdPacket request(text);
        int command = request.GetParam("MainCmd");
        VYCmdPacket answer;
        if (command == 101) {
            answer.SetParam("MainCmd", 101);
            answer.SetParam("Flag", 1);
        } else if (command == 104) {
            answer = DeviceList(node);
        } else if (command == 140) {
            answer.SetParam("MainCmd", 141);
            answer.SetParam("Flag", 1);
            answer.SetParam("authstatus", 2);
            answer.SetParam("popedom", 3);
            for (const char* key : {"To", "Callid", "input", "echo", "resouce"}) {
                std::string value = request.GetParam(key);
                if (!value.empty()) answer.SetParam(key, value);
            }
            answer.SetParam("sidNum", 0);
        } else if (command == 237) {
            answer = Settings(request);
        } else if (!AccountAnswer(node, command, request, answer)) {
            return;
        }
        SendPayload(node, code, answer.PacketToString());
    }

    // Flag 1 (0 for --refuse-monitor) and the request's lParam; false when
    // the request is not an account request.
    bool AccountAnswer(u32 node, int command, const VYCmdPacket& request, VYCmdPacket& answer) {
        static const int kAccount[] = {108, 156, 158, 163, 165, 174, 176, 233, 234};
        bool known = false;
        for (int c : kAccount) known = known || c == command;
        if (!known) return false;
        int flag = 1;
        for (int refused : m_options.refuseMonitor) flag = refused == command ? 0 : flag;
        if (flag == 1 && (command == 108 || command == 174 || command == 176))
            flag = ChangeDevices(node, command, request);
        answer.SetParam("MainCmd", command == 233 ? 161 : command);
        answer.SetParam("Flag", flag);
        answer.SetParam("lParam", static_cast<std::string>(request.GetParam("lParam")));
        if (command == 174) {
            for (const char* key : {"devid", "devAlias"}) {
                std::string value = request.GetParam(key);
                if (!value.empty()) answer.SetParam(key, value);
            }
        } else if (command == 234) {
            answer.SetParam("friendid", 1);
            answer.SetParam("id", static_cast<std::string>(request.GetParam("id")));
            answer.SetParam("popedom", static_cast<std::string>(request.GetParam("popedom")));
        } else if (command == 163) {
            VYCmdPacket user;
            user.SetParam("friendid", "friend");
            user.SetParam("popedom", 3);
            answer.SetParam("Count", 1);
            answer.SetParam("ValueN0", user.PacketToString());
        }
        return true;
    }

    // The cameras of the user signed in as node, as "ValueN" items; the
    // fixture's until the user changes them. Only the worker thread uses it.
    std::vector<std::string>& DevicesOf(u32 node) {
        const std::string& user = m_users[node];
        auto found = m_devices.find(user);
        if (found != m_devices.end()) return found->second;
        std::vector<std::string>& items = m_devices[user];
        if (!m_options.deviceList.empty()) {
            VYCmdPacket fixture(m_options.deviceList);
            int count = fixture.GetParam("Count");
            for (int i = 0; i < count && static_cast<size_t>(i) < kMaxDevices; ++i)
                items.push_back(fixture.GetParam("ValueN" + std::to_string(i)));
        }
        return items;
    }

    VYCmdPacket DeviceList(u32 node) {
        const std::vector<std::string>& items = DevicesOf(node);
        VYCmdPacket answer;
        answer.SetParam("MainCmd", 104);
        if (!m_options.deviceList.empty()) answer.SetParam("Flag", 1);
        answer.SetParam("Count", static_cast<int>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) answer.SetParam("ValueN" + std::to_string(i), items[i]);
        return answer;
    }

    // The index of the camera devid in items; -1 when it is not listed.
    static int FindDevice(const std::vector<std::string>& items, const std::string& devid) {
        for (size_t i = 0; i < items.size(); ++i) {
            VYCmdPacket item(items[i]);
            if (static_cast<int>(item.GetParam("TreeType")) == 2 &&
                static_cast<std::string>(item.GetParam("devid")) == devid)
                return static_cast<int>(i);
        }
        return -1;
    }

    // A camera the user adds: in the first group, of the first camera's type.
    static std::string NewDevice(const std::vector<std::string>& items, const std::string& devid,
                                 const std::string& alias) {
        VYCmdPacket device;
        device.SetParam("TreeType", 2);
        device.SetParam("formid", 0);
        for (const std::string& text : items) {
            VYCmdPacket item(text);
            if (static_cast<int>(item.GetParam("TreeType")) != 1) continue;
            device.SetParam("formid", static_cast<std::string>(item.GetParam("formid")));
            break;
        }
        device.SetParam("alias", alias.empty() ? devid : alias);
        device.SetParam("devid", devid);
        device.SetParam("Count", 1);
        for (const std::string& text : items) {
            VYCmdPacket item(text);
            if (static_cast<int>(item.GetParam("TreeType")) != 2) continue;
            for (const char* key : {"userType", "DevFlag"}) {
                std::string value = item.GetParam(key);
                if (!value.empty()) device.SetParam(key, value);
            }
            break;
        }
        device.SetParam("admindid", 1);
        device.SetParam("status", 1);
        device.SetParam("popedom", 3);
        return device.PacketToString();
    }

    // Adds (174), renames (108) or removes (176) a camera of the user's
    // list; the answer's "Flag".
    int ChangeDevices(u32 node, int command, const VYCmdPacket& request) {
        std::vector<std::string>& items = DevicesOf(node);
        std::string devid = request.GetParam("devid");
        int at = FindDevice(items, devid);
        if (command == 174) {
            if (at >= 0 || devid.empty() || items.size() >= kMaxDevices) return 0;
            items.push_back(NewDevice(items, devid, request.GetParam("devAlias")));
            return 2;
        }
        if (at < 0) return 1;
        if (command == 176) {
            items.erase(items.begin() + at);
        } else {
            VYCmdPacket item(items[at]);
            item.SetParam("alias", static_cast<std::string>(request.GetParam("DEVNAME")));
            items[at] = item.PacketToString();
        }
        return 1;
    }

    VYCmdPacket Settings(const VYCmdPacket& request) {
        int sub = request.GetParam("SubCmd");
        VYCmdPacket answer;
        for (const std::string& line : m_options.settings) {
            VYCmdPacket candidate(line);
            if (static_cast<int>(candidate.GetParam("SubCmd")) == sub) {
                answer = candidate;
                break;
            }
        }
        answer.SetParam("MainCmd", 237);
        answer.SetParam("SubCmd", sub);
        answer.SetParam("To", static_cast<std::string>(request.GetParam("id")));
        return answer;
    }

    u32 LinkOf(u32 node) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto link = m_links.find(node);
        return link != m_links.end() ? link->second : UDP_EPID;
    }

    // A password change: {"MainCmd" 25, "Flag" 1} when "OldPsw" matches.
    void AccountService(u32 node, const std::string& text) {
        VYCmdPacket request(text);
        if (static_cast<int>(request.GetParam("MainCmd")) != 25) return;
        std::string user = UserOf(request.GetParam("id"));
        std::string oldDigest = request.GetParam("OldPsw");
        int flag = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto account = m_accounts.find(user);
            if (account != m_accounts.end() && account->second.digest == oldDigest) {
                account->second.digest = static_cast<std::string>(request.GetParam("Psw"));
                flag = 1;
            }
        }
        VYCmdPacket answer;
        answer.SetParam("MainCmd", 25);
        answer.SetParam("Flag", flag);
        SendPayload(node, 999, answer.PacketToString());
    }

    // 0 when the request may log in, else the refusal's "errorcod".
    int CheckAccount(const VYCmdPacket& request) {
        if (!m_checked) return 0;
        std::string user = UserOf(request.GetParam("id"));
        std::string email = request.GetParam("email");
        int vertype = request.GetParam("vertype");
        std::lock_guard<std::mutex> lock(m_mutex);
        auto account = m_accounts.find(user);
        bool known = account != m_accounts.end();
        if (vertype == 2) {
            if (known || user.empty()) return 9;
            m_accounts[user] = Account{request.GetParam("Psw"), email};
            return 0;
        }
        if (vertype == 5) return known && !email.empty() && account->second.email == email ? 0 : 1;
        return known && account->second.digest == static_cast<std::string>(request.GetParam("Psw")) ? 0 : 1;
    }

    // The transport hands a request from a node without an id up with the
    // node's "Ip" and "Prot" added.
    void Login(u32 EPID, const std::string& text) {
        EPNode& node = EPID == TCP_EPID ? m_tcp : m_udp;
        VYCmdPacket request(text);
        std::string ip = request.GetParam("Ip");
        u16 port = request.GetParam("Prot");
        std::string where = ip + ":" + std::to_string(port);
        int error = CheckAccount(request);
        if (m_options.refuse || error != 0) {
            VYCmdPacket release;
            release.SetParam("VYID", 0);
            release.SetParam("Ip", ip);
            release.SetParam("Prot", static_cast<int>(port));
            if (error != 0) {
                release.SetParam("errorcod", error);
                release.SetParam("SEQ", static_cast<std::string>(request.GetParam("SEQ")));
            }
            node.ReleaseEP(release);
            return Say("REFUSED " + where + (error != 0 ? " " + std::to_string(error) : std::string()));
        }
        u32 id;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            id = m_nextId++;
            m_links[id] = EPID;
        }
        m_users[id] = UserOf(request.GetParam("id"));
        VYCmdPacket address;
        address.SetParam("Prot", static_cast<int>(port));
        address.SetParam("Ip", ip);
        node.UpdateVYID(id, address);

        VYCmdPacket answer;
        answer.SetParam("SEQ", static_cast<std::string>(request.GetParam("SEQ")));
        answer.SetParam("ServerIP", m_options.host);
        answer.SetParam("ServerPort", static_cast<int>(m_port));
        for (size_t i = 0; i < m_options.services.size(); ++i) {
            VYCmdPacket service;
            service.SetParam("AsType", m_options.services[i].type);
            service.SetParam("AsCode", m_options.services[i].code);
            service.SetParam("AsName", m_options.services[i].name);
            answer.SetParam("ValueN" + std::to_string(i), service.PacketToString());
        }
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
    bool m_checked = false;      // logins checked against m_accounts
    std::map<std::string, Account> m_accounts;
    // Worker thread only: the user of each node and each user's cameras.
    static constexpr size_t kMaxDevices = 256;
    std::map<u32, std::string> m_users;
    std::map<std::string, std::vector<std::string>> m_devices;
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
        } else if (flag == "--service" && hasValue) {
            Service service{0, 0, ""};
            std::string text = argv[++i];
            size_t first = text.find(':');
            size_t second = first == std::string::npos ? first : text.find(':', first + 1);
            if (second == std::string::npos) return false;
            service.type = atoi(text.substr(0, first).c_str());
            service.code = atoi(text.substr(first + 1, second - first - 1).c_str());
            service.name = text.substr(second + 1);
            if (service.type <= 0 || service.code <= 0 || service.name.empty()) return false;
            options.services.push_back(service);
        } else if (flag == "--accounts" && hasValue) {
            options.accountsFile = argv[++i];
        } else if (flag == "--device-list" && hasValue) {
            std::ifstream in(argv[++i], std::ios::binary);
            if (!in) return false;
            options.deviceList.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            while (!options.deviceList.empty() && isspace(static_cast<unsigned char>(options.deviceList.back())))
                options.deviceList.pop_back();
        } else if (flag == "--settings" && hasValue) {
            std::ifstream in(argv[++i]);
            if (!in) return false;
            for (std::string line; std::getline(in, line);)
                if (!line.empty()) options.settings.push_back(line);
        } else if (flag == "--refuse-monitor" && hasValue) {
            options.refuseMonitor.push_back(atoi(argv[++i]));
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
                "[--transport udp|tcp|both] [--service TYPE:CODE:NAME]... [--accounts FILE] "
                "[--device-list FILE] [--settings FILE] [--refuse-monitor MAINCMD]\n",
                argv[0]);
        return 2;
    }
    // The transports' shared state (the TCP sessions' reactor) outlives the server.
    struct SharedState {
        SharedState() { DefaultTransportFactory()->OpenShared(); }
        ~SharedState() { DefaultTransportFactory()->CloseShared(); }
    } shared;
    WanTestServer server(options);
    if (!server.LoadAccounts()) {
        fprintf(stderr, "cannot read %s\n", options.accountsFile.c_str());
        return 2;
    }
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
        } else if (line.compare(0, 8, "payload ") == 0) {
            std::istringstream fields(line.substr(8));
            u32 node = 0;
            unsigned code = 0;
            if (!(fields >> node >> code) || code > 0xFFFF) continue;
            std::string text;
            std::getline(fields >> std::ws, text);
            server.SendPayload(node, static_cast<u16>(code), text);
        }
    }
    return 0;
}
