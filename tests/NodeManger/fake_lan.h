// An in-memory LAN for the overlay's tests: broadcast and LAN UDP transports
// that reach each other through one hub instead of sockets.
//
// What the hub does in place of the wire: a LAN UDP connect reaches the
// transport bound at the peer's address at once (statuses 9 and 10), a send
// goes straight into the peer's listener with the peer's local id for the
// sender as tag, a broadcast send is recorded (clients do not hear each
// other), and Announce() plays a camera's announcement to every broadcast
// transport the way the real one passes it up (bencode text, "Ip" added).
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "NodeManger/EPNode.h"
#include "NodeManger/EPTransportFactory.h"

class FakeLanUdp;
class FakeBroadcast;

class FakeLan {
public:
    // The frames (head and payload) that broadcast transports were asked to send.
    std::vector<std::string> Sent();
    void Announce(const std::string& fromIp, const std::string& text);
    // Local id that the LAN UDP transport at `ip:port` uses for the peer at
    // `peerIp:peerPort`; 0 when it has none.
    u16 LocalIdAt(const std::string& ip, u16 port, const std::string& peerIp, u16 peerPort);

private:
    friend class FakeLanUdp;
    friend class FakeBroadcast;
    static std::string Key(const std::string& ip, u16 port) { return ip + ":" + std::to_string(port); }

    std::recursive_mutex m_lock;
    std::map<std::string, FakeLanUdp*> m_lans;
    std::vector<FakeBroadcast*> m_broadcasts;
    std::vector<std::string> m_sent;
    u16 m_nextPort = 50000;
};

class FakeLanUdp : public VYNetBase {
public:
    FakeLanUdp(FakeLan& lan, std::string ip, u16 port, VYUDPLanMessage* listener, u32 EPID, u16 firstId,
               bool runs);
    ~FakeLanUdp() override;

    bool Run(_VYHOSTInfo& host) override;
    int SetNetBaseOption(u16 code, VYCmdPacket& packet) override;
    int GetNetBaseOption(u16 code, VYCmdPacket& packet) override;
    int VYTestConnect(_VYHOSTInfo&, VYCmdPacket&, u32) override { return 0; }
    int VYConnect(_VYHOSTInfo& host, u32 peerId) override;
    void VYReConnect(u32) override {}
    void VYDisConnect(u32 peerId) override;
    int SendNetData(u32 peerId, u16 channel, _RTSHead& head, const char* data, u16 length, bool block) override;
    int SendNetData(u32, u16, const char*, u16, bool) override { return -1; }

    std::string MacIP();  // what option 25 stored
    u16 Port() const { return m_port; }
    bool LastBlockFlag() const { return m_lastBlock; }

private:
    friend class FakeLan;
    struct Peer {
        std::string ip;
        u16 port;
        std::string macIP;
        bool connected;
    };
    // All of these run under the hub's lock.
    u16 AddPeer(const std::string& ip, u16 port, const std::string& macIP);
    u16 IdOf(const std::string& ip, u16 port) const;

    FakeLan& m_lan;
    std::string m_ip;
    u16 m_port;
    VYUDPLanMessage* m_listener;
    u32 m_EPID;
    u16 m_nextId;
    bool m_runs;
    bool m_registered = false;
    bool m_lastBlock = false;
    std::string m_macIP;
    std::map<u16, Peer> m_peers;
};

class FakeBroadcast : public VYNetBase {
public:
    FakeBroadcast(FakeLan& lan, VYBroadcastMsg* listener, bool runs);
    ~FakeBroadcast() override;

    bool Run(_VYHOSTInfo& host) override;
    int SetNetBaseOption(u16, VYCmdPacket&) override { return 0; }
    int GetNetBaseOption(u16, VYCmdPacket&) override { return 0; }
    int VYTestConnect(_VYHOSTInfo&, VYCmdPacket&, u32) override { return 0; }
    int VYConnect(_VYHOSTInfo&, u32) override { return 0; }
    void VYReConnect(u32) override {}
    void VYDisConnect(u32) override {}
    int SendNetData(u32 peerId, u16 channel, _RTSHead& head, const char* data, u16 length, bool block) override;
    int SendNetData(u32, u16, const char*, u16, bool) override { return 0; }

private:
    friend class FakeLan;
    FakeLan& m_lan;
    VYBroadcastMsg* m_listener;
    bool m_runs;
};

// Builds fake transports for one node at `ip`. The LAN UDP transport binds
// `lanPort` (0: the hub picks one) and numbers its peers from `firstId`.
class FakeFactory : public EPTransportFactory {
public:
    explicit FakeFactory(FakeLan& lan, std::string ip = "10.0.0.1", u16 lanPort = 0, u16 firstId = 10)
        : m_lan(lan), m_ip(std::move(ip)), m_lanPort(lanPort), m_firstId(firstId) {}

    VYNetBase* CreateTransport(VYTransportKind kind, EPNode& node, u32 ownId, u32 EPID) override;

    bool broadcastRuns = true;
    bool lanRuns = true;
    FakeLanUdp* lastLan = nullptr;  // the last LAN UDP transport built

private:
    FakeLan& m_lan;
    std::string m_ip;
    u16 m_lanPort;
    u16 m_firstId;
};
