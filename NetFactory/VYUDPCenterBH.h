// Connection control of the WAN UDP transport: the peer table, the pending
// requests, the control thread that runs the try/OK/ACK state machine on
// received control packets, and the timer that resends requests and keeps
// links alive. It reaches the wire and the upper layers only through its
// owner, so a test can drive it with a fake owner and a fake clock.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NetFactory/VYClock.h"
#include "NetFactory/VYUDPControl.h"
#include "Utils/VYCmdPacket.h"
#include "Utils/VYEvent.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYThread.h"
#include "netfactory/VYTransportPacket.h"

// Link states of a WAN peer node; 9 and above count as connected.
enum VYWanNodeState : u16 {
    WANNODE_ACCEPTED = 0,  // its try answered with OK, ACK awaited
    WANNODE_TESTING = 4,   // reachability test, session index 1
    WANNODE_TRYING = 5,    // try sent, OK awaited
    WANNODE_OPENED = 9,    // opened here and up
    WANNODE_CONNECTED = 10,  // opened by the peer and up
};

// One peer node.
struct _WANEPInfo : VYUDPPeerInfo {
    u32 vyid;  // 0 while unknown

    _WANEPInfo() : vyid(0) {}
    // A node for a peer whose try this side answers.
    _WANEPInfo(u32 sessionIndex, bool acceptedFlag, const std::string& peerHost, u16 peerPort)
        : VYUDPPeerInfo(sessionIndex, acceptedFlag, peerHost, peerPort), vyid(0) {}
};

// What the WAN control half needs of its transport beyond the shared owner.
class VYUDPCenterBHOwner : public VYUDPControlOwner {
public:
    // This node's public port as a public-address server reported it; 0 while unknown.
    virtual u16 GetMyNatPort() = 0;
};

class VYUDPCenterBH;

// The timer thread: a pending pass every 1000 ms and a keep-alive pass every
// 5000 ms of the clock, checked every tick of real time.
class VYUDPCenterBHTime : public VYThread {
public:
    VYUDPCenterBHTime(VYUDPCenterBH& control, VYClock& clock, u32 tickMs);
    ~VYUDPCenterBHTime() override;

protected:
    void ThreadMain() override;

private:
    VYUDPCenterBH& m_control;
    VYClock& m_clock;
    u32 m_tickMs;
    std::atomic<bool> m_running;
    VYEvent m_wake;
};

class VYUDPCenterBH : public VYUDPControl {
public:
    // clock null: the monotonic tick. tickMs: how long the timer sleeps
    // between looks at the clock.
    explicit VYUDPCenterBH(VYUDPCenterBHOwner* owner, VYClock* clock = nullptr, u32 tickMs = 1000);
    ~VYUDPCenterBH() override;

    // Starts the timer and the control thread; false when already running.
    bool StartBH();
    // Stops the timer, drops what is queued, sends QUIT to every connected
    // peer and forgets every node and request.
    void StopBH();

    // Raw finders: the caller holds TableLock(); the node lives while it does.
    _WANEPInfo* FindUDPNode(u32 id);
    _WANEPInfo* FindUDPNode(const std::string& host, u16 port);
    // Copying finders; they take the lock themselves.
    bool FindUDPNode(u32 id, _WANEPInfo& out);
    bool FindUDPNode(const std::string& host, u16 port, _WANEPInfo& out);

    // Adds a copy (a node at the same address is replaced); the node's VYID,
    // or -1 when its port is 0.
    int AddUDPNode(const _WANEPInfo& node);
    // Removal completes the request pending at the node's address (not the
    // EX form) and sends QUIT to a connected node.
    void RemoveUDPNode(const std::string& host, u16 port);
    void RemoveUDPNode(u32 id);
    void RemoveUDPNodeEX(const std::string& host, u16 port);
    // The node at host:port takes the VYID id; the id table follows only for
    // a connected node.
    bool ModifyEPInfo(u32 id, const std::string& host, u16 port);
    void ClearNodeMap();

    // Records the request (replacing any other to the same address); the
    // caller sends the first copy itself.
    using VYUDPControl::AddLeqUDPData;
    void AddLeqUDPData(u16 type, const std::string& host, u16 port, const VYCmdPacket& packet, bool nodeBound);
    // Completes the request pending at the address when answerType answers it.
    void RemoveLepUDPData(const std::string& host, u16 port, u16 answerType);

    // The public-address server; asked at once.
    void SetStunAddr(const std::string& host, u16 port);
    bool IsStunAddr(const std::string& host, u16 port);

protected:
    // The state machine (control thread).
    void HandlePacket(const VYUDPData& item) override;
    void OnKeepLive(const std::string& host, u16 port) override;
    void OnLinkBroken(const std::string& host, u16 port) override;

    // The timer's passes: a request that ran out, and silent peers.
    u16 LeqLimit(u16 type, bool withText) const override;
    bool PeerIndexAt(const std::string& host, u16 port, u16& index) override;
    void OnLeqExpired(const _LeqPacket& request) override;
    void RemovePeerEX(const std::string& host, u16 port) override { RemoveUDPNodeEX(host, port); }
    void RunAlivePass() override;

private:
    void OnTouch(const Packet& p);
    void OnCommand(const Packet& p);
    void OnInband(const Packet& p);
    void OnStatus(const Packet& p);
    void OnLive(const Packet& p);
    void OnTestAnswer(const Packet& p);
    void OnTry(const Packet& p);
    void OnOk(const Packet& p);
    void OnAck(const Packet& p);
    void OnTest(const Packet& p);
    void OnQuit(const Packet& p);
    void OnNatReq(const Packet& p);

    _WANEPInfo* MoveNode(const Address& from, const Address& to);
    u32 Age(const _WANEPInfo& node);
    void SendB(const std::string& host, u16 port, u8 type, const VYControlPayload& payload = VYControlPayload());
    void PassUpTestResult(VYCmdPacket& text);

    VYUDPCenterBHOwner* m_wanOwner;
    VYClock& m_clock;
    u32 m_tickMs;

    // Under the table lock: the tables and the STUN address.
    std::map<u32, Address> m_ids;
    std::map<Address, _WANEPInfo> m_nodes;
    std::string m_stunHost;
    u16 m_stunPort;

    std::unique_ptr<VYUDPCenterBHTime> m_timer;
};
