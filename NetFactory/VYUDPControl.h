// What the connection controls of the two UDP transports (VYUDPCenterBH on
// the WAN, VYUDPLanBH on the LAN) share: the pending request, the owner
// interface, and a base with the work queue of the control thread, the
// table and dispatch locks and the reports that wait until the table lock
// is released.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "NetFactory/VYUDPDataPool.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYCritSection.h"
#include "Utils/VYEvent.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYThread.h"
#include "netfactory/VYNetBase.h"
#include "netfactory/VYTransportPacket.h"

// True for 10.x.x.x, 172.16.x.x (that /16 only) and 192.168.x.x.
bool VYIsLanIP(const std::string& host);

// One request that must be answered; resent until it is.
struct _LeqPacket {
    u16 type;                   // 6, 8, 9 or 11
    std::vector<char> payload;  // the request's text and one NUL, or empty
    std::string host;
    u16 port;
    u16 sends;       // resends made
    u16 limit;       // resends allowed
    bool nodeBound;  // resent through the peer at host:port (form A), else form B
};

// What a WAN node and a LAN peer record share.
struct VYUDPPeerInfo {
    enum : u16 { kConnected = 9 };  // states from here on count as connected

    std::string host;  // dotted address as last recorded
    u16 port;
    i16 idle;       // keep-alive passes since the last valid packet
    bool accepted;  // the peer opened the link: its loss reports 8, not 7
    u16 index;      // session index, 12 bits used; 0 = none
    bool privateAddress;
    u16 state;
    u32 created;  // low 32 bits of the clock when the record entered the table

    // An empty record, or one for a peer whose try this side answers.
    explicit VYUDPPeerInfo(u32 sessionIndex = 0, bool acceptedFlag = false, const std::string& peerHost = std::string(),
                           u16 peerPort = 0);

    bool IsConnected() const { return state >= kConnected; }
};

// What a connection control needs of its transport. The raw send and the
// status entry are those of VYNetInter.
class VYUDPControlOwner : public VYNetInter {
public:
    virtual u32 GetOwnVYID() = 0;
    // The transport's own handling of a control packet the state machine
    // does not consume; count includes the trailing NUL of received packets.
    virtual void DoSelfMsg(_RTSHead& head, char* data, u16 count, const std::string& ip, u16 port) = 0;
    virtual void RemoveRTSession(const std::string& ip, u16 port) = 0;
};

class VYUDPControl : public VYThread {
public:
    // Queue items for the control thread: a received control packet (from
    // its head on), an internal command (12 or 16) for an address, or a job.
    void PushUDPDataBH(const char* data, u16 length, const std::string& host, u16 port);
    void DoBHCmd(u16 command, const std::string& host, u16 port);
    void DoBHTask(std::function<void()> task);

    // Waits until the control thread has left its loop. The owner calls it
    // before it drops the pointer a running job may still use.
    void JoinBH();

    // The control thread's handling of one received packet or command.
    void DowithUDPData(VYUDPData* item);
    void DowithUDPCmd(VYUDPData* item);

    // One pending pass (resends and give-ups) and one keep-alive pass.
    void CheckLeqPacket();
    void CheckChildren(u16 unused);

    // Records the request, replacing whatever is pending at the address; the
    // caller sends the first copy itself.
    void AddLeqUDPData(u16 type, const std::string& host, u16 port, bool nodeBound);
    _LeqPacket* FindLeqUDPData(const std::string& host, u16 port);  // caller holds the lock
    void ClearLeqMap();

    // Keep-alive passes run so far, plus one (never 0).
    u32 AlivePasses() const { return m_alivePasses.load(); }

    VYCritSection* TableLock() { return &m_table; }
    // Held across each handling of the control half and its reports;
    // whoever holds it acts between two of them.
    VYCritSection* DispatchLock() { return &m_dispatch; }

protected:
    typedef std::pair<std::string, u16> Address;

    explicit VYUDPControl(VYUDPControlOwner* owner);
    ~VYUDPControl() override;

    // Starts the control thread; false (diagnostic `already`) when running.
    bool StartControl(const char* already);

    // The control thread: due checks, then the queue, then a wait for work.
    void ThreadMain() override;
    virtual void OnControlStart() {}
    virtual void RunDueChecks() {}
    virtual u32 IdleWaitMs() const { return 0; }  // 0: no limit

    // What the derived control does with a packet, the two commands and a
    // keep-alive pass, each in its turn under the table lock: 16, the
    // peer's stream session is alive; 12, it broke or a send to it failed.
    virtual void HandlePacket(const VYUDPData& item) = 0;
    virtual void OnKeepLive(const std::string& host, u16 port) = 0;
    virtual void OnLinkBroken(const std::string& host, u16 port) = 0;
    virtual void RunAlivePass() = 0;

    // The pending pass asks: the session index of the peer at the address
    // (false when none), what a node-bound request that ran out reports,
    // and the removal of its peer (without touching the pending table).
    virtual bool PeerIndexAt(const std::string& host, u16 port, u16& index) = 0;
    virtual void OnLeqExpired(const _LeqPacket& request) = 0;
    virtual void RemovePeerEX(const std::string& host, u16 port) = 0;
    virtual u16 LeqLimit(u16 type, bool withText) const = 0;

    void StoreLeq(_LeqPacket request);
    _LeqPacket MakeLeq(u16 type, const std::string& host, u16 port, bool nodeBound, bool withText) const;

    // Our OK, pending until the peer's ACK.
    void AnswerTry(const VYUDPPeerInfo& node);
    void SendA(const VYUDPPeerInfo& node, u8 type, const VYControlPayload& payload = VYControlPayload());
    // 8 for a link the peer opened, else 7.
    void ReportLost(const VYUDPPeerInfo& node, u32 peerId);

    // The record an index table names; an entry that names no record, or
    // one that is not owned by it, is erased on the way.
    template <class Id, class Node, class Owns>
    static Node* FindThrough(std::map<Id, Address>& ids, Id id, std::map<Address, Node>& nodes, Owns owns) {
        auto byId = ids.find(id);
        if (byId == ids.end()) return nullptr;
        auto node = nodes.find(byId->second);
        if (node == nodes.end() || !owns(node->second)) {
            ids.erase(byId);
            return nullptr;
        }
        return &node->second;
    }

    // Files the record at `to`, its new address, instead of `from`.
    template <class Node>
    static Node& Rekey(std::map<Address, Node>& nodes, const Address& from, const Address& to) {
        Node node = nodes[from];
        nodes.erase(from);
        node.host = to.first;
        node.port = to.second;
        node.privateAddress = VYIsLanIP(node.host);
        return nodes[to] = node;
    }

    // A copy of the record the raw finder gave, under the table lock.
    template <class Node>
    static bool CopyOut(const Node* node, Node& out) {
        if (!node) return false;
        out = *node;
        return true;
    }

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
    // False (diagnostic "Some thing wrong!.") for an item without a head.
    static bool Decode(const VYUDPData& item, Packet& out);
    // False, after its diagnostic, when the packet names no record or one
    // with another session index.
    static bool Matches(const VYUDPPeerInfo* node, const Packet& p);

    // One queued item: a packet, a job or a command.
    void RunQueued(VYUDPData& item);

    // One handling under the table lock, then its reports without it.
    template <class Handling>
    void InTurn(Handling handling) {
        VYAutoLock dispatch(&m_dispatch);
        {
            VYAutoLock lock(&m_table);
            handling();
        }
        Flush();
    }

    // Reports made under the table lock; they reach the owner, in order,
    // once it is released, so the listener may call back into the transport.
    void Report(u32 fallbackId, u32 peerId, u16 status, const std::string& host, u16 port, u32 version);
    void PassUp(const _RTSHead& head, const char* bytes, size_t count, const std::string& host, u16 port);
    void PassUp(const Packet& p) { PassUp(p.head, p.bytes, p.count, p.host, p.port); }
    void DropSession(const std::string& host, u16 port);

    // The control-packet writers, with the owner's id as head id.
    void SendFormA(const std::string& host, u16 port, u16 index, u8 type,
                   const VYControlPayload& payload = VYControlPayload());
    void SendFormB(const std::string& host, u16 port, u8 type, const VYControlPayload& payload = VYControlPayload());

    VYUDPControlOwner* m_owner;
    std::atomic<bool> m_running;

    VYCritSection m_table;     // the derived class's tables and the reports
    VYCritSection m_dispatch;  // one handling and its reports at a time
    VYEvent m_work;
    std::atomic<u32> m_alivePasses{1};  // counted at the end of each keep-alive pass
    VYUDPDataPool m_queue;
    std::map<Address, _LeqPacket> m_leqs;  // at most one request per address; under the table lock

private:
    void RunLeqPass();
    void HandleCommand(const VYUDPData& item);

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

    void Flush();

    std::vector<Upcall> m_upcalls;  // guarded by m_table
    bool m_joined = false;
};
