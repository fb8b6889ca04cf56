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
#include "NetFactory/VYUDPDataPool.h"
#include "Utils/VYCmdPacket.h"
#include "Utils/VYCritSection.h"
#include "Utils/VYEvent.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYThread.h"
#include "netfactory/VYNetBase.h"
#include "netfactory/VYTransportPacket.h"

// Link states of a WAN peer node; 9 and above count as connected.
enum VYWanNodeState : u16 {
    WANNODE_ACCEPTED = 0,  // its try answered with OK, ACK awaited
    WANNODE_TESTING = 4,   // reachability test, session index 1
    WANNODE_TRYING = 5,    // try sent, OK awaited
    WANNODE_OPENED = 9,    // opened here and up
    WANNODE_CONNECTED = 10,  // opened by the peer and up
};

// True for 10.x.x.x, 172.16.x.x (that /16 only) and 192.168.x.x.
bool VYIsLanIP(const std::string& host);

// One peer node.
struct _WANEPInfo {
    std::string host;  // dotted address as last recorded
    u16 port;
    i16 idle;       // keep-alive passes since the last valid packet
    u32 vyid;       // 0 while unknown
    bool accepted;  // the peer opened the link: its loss reports 8, not 7
    u16 index;      // session index, 12 bits used
    bool privateAddress;
    u16 state;      // a VYWanNodeState
    u32 created;    // low 32 bits of the clock when the node entered the table

    _WANEPInfo();
    // A node for a peer whose try this side answers.
    _WANEPInfo(u32 sessionIndex, bool acceptedFlag, const std::string& peerHost, u16 peerPort);

    bool IsConnected() const { return state >= WANNODE_OPENED; }
};

// One request that must be answered; resent by the timer until it is.
struct _LeqPacket {
    u16 type;                  // 6, 8, 9 or 11
    std::vector<char> payload;  // the request's text and one NUL, or empty
    std::string host;
    u16 port;
    u16 sends;  // resends made
    u16 limit;  // resends allowed
    bool nodeBound;  // resent through the node at host:port (form A), else form B
};

// What the control half needs of its transport. The raw send and the status
// entry are those of VYNetInter.
class VYUDPCenterBHOwner : public VYNetInter {
public:
    virtual u32 GetOwnVYID() = 0;
    // The transport's own handling of a control packet the state machine
    // does not consume; count includes the trailing NUL of received packets.
    virtual void DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) = 0;
    virtual void RemoveRTSession(const std::string& ip, u16 port) = 0;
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

class VYUDPCenterBH : public VYThread {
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
    // Waits until the control thread has left its loop (after StopBH). The
    // owner calls it before it drops the pointer a running job may still use.
    void JoinBH();

    // Queue items for the control thread: a received control packet (from
    // its head on), an internal command (12 or 16) for an address, or a job.
    void PushUDPDataBH(const char* data, u16 length, const std::string& host, u16 port);
    void DoBHCmd(u16 command, const std::string& host, u16 port);
    void DoBHTask(std::function<void()> task);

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
    void ClearLeqMap();

    // Records the request (replacing any other to the same address); the
    // caller sends the first copy itself.
    void AddLeqUDPData(u16 type, const std::string& host, u16 port, bool nodeBound);
    void AddLeqUDPData(u16 type, const std::string& host, u16 port, const VYCmdPacket& packet, bool nodeBound);
    // Completes the request pending at the address when answerType answers it.
    void RemoveLepUDPData(const std::string& host, u16 port, u16 answerType);

    // One pending pass and one keep-alive pass (the timer's work).
    void CheckLeqPacket();
    void CheckChildren(u16 unused);
    // The control thread's handling of one received packet or command.
    void DowithUDPData(VYUDPData* item);
    void DowithUDPCmd(VYUDPData* item);

    // The public-address server; asked at once.
    void SetStunAddr(const std::string& host, u16 port);
    bool IsStunAddr(const std::string& host, u16 port);

    VYCritSection* TableLock() { return &m_table; }
    // Held across each handling of the control and timer threads and its
    // reports; whoever holds it acts between two of them.
    VYCritSection* DispatchLock() { return &m_dispatch; }

protected:
    void ThreadMain() override;

private:
    typedef std::pair<std::string, u16> Address;

    // A received control packet, decoded.
    struct Packet {
        _RTSHead head;
        u8 type;
        u16 index;
        u32 sender;
        u8 version;
        std::string host;
        u16 port;
        char* bytes;  // head, payload and one NUL
        u16 count;
    };

    // Status reports, pass ups and session drops wait until the table lock
    // is released, so the listener may call back into the transport.
    struct Upcall {
        enum Kind { STATUS, PASSUP, DROP_SESSION } kind;
        u32 fallbackId;
        u32 peerId;
        u16 status;
        u32 version;
        std::string host;
        u16 port;
        _RTSHead head;
        std::vector<char> bytes;
    };

    template <class Handling>
    void InTurn(Handling handling);
    void HandlePacket(const VYUDPData& item);
    void HandleCommand(const VYUDPData& item);
    void RunLeqPass();
    void RunKeepAlivePass();
    void Flush();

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

    void AnswerTry(const _WANEPInfo& node);
    _WANEPInfo* MoveNode(const Address& from, const Address& to);
    u32 Age(const _WANEPInfo& node);
    void StoreLeq(_LeqPacket request);

    void SendA(const _WANEPInfo& node, u8 type, const VYControlPayload& payload = VYControlPayload());
    void SendB(const std::string& host, u16 port, u8 type, const VYControlPayload& payload = VYControlPayload());

    void Report(u32 fallbackId, u32 peerId, u16 status, const std::string& host, u16 port, u32 version);
    void ReportLost(const _WANEPInfo& node, u32 peerId);
    void PassUp(const Packet& p);
    void PassUpTestResult(VYCmdPacket& text);
    void DropSession(const std::string& host, u16 port);

    VYUDPCenterBHOwner* m_owner;
    VYClock& m_clock;
    u32 m_tickMs;
    std::atomic<bool> m_running;
    bool m_joined = false;

    VYCritSection m_table;  // the tables, the STUN address and m_upcalls
    std::map<u32, Address> m_ids;
    std::map<Address, _WANEPInfo> m_nodes;
    std::map<Address, _LeqPacket> m_leqs;
    std::string m_stunHost;
    u16 m_stunPort;
    std::vector<Upcall> m_upcalls;

    // Held by the control and timer threads across one handling and its
    // upcalls, so reports reach the transport in the order they were made.
    VYCritSection m_dispatch;

    VYEvent m_work;
    VYUDPDataPool m_queue;
    std::unique_ptr<VYUDPCenterBHTime> m_timer;
};
