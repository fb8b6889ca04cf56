// Connection control of the LAN UDP transport: the LAN peer records, known
// by address, by LAN index and by instance tag; the pending requests; and
// one control thread that runs the try/OK/ACK state machine on received
// control packets and, in the same loop, the resends and keep-alive checks.
// It reaches the wire and the upper layers only through its owner, so a
// test can drive it with a fake owner and a fake clock.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "NetFactory/VYClock.h"
#include "NetFactory/VYUDPControl.h"

// Link states of a LAN peer record; 9 and above count as connected.
enum VYLanNodeState : u16 {
    LANNODE_KNOWN = 0,       // entered by the overlay, or accepted with OK sent and ACK awaited
    LANNODE_TRYING = 5,      // try sent, OK awaited
    LANNODE_OPENED = 9,      // opened here and up
    LANNODE_CONNECTED = 10,  // opened by the peer and up
};

// One LAN peer.
struct _LANEPInfo : VYUDPPeerInfo {
    std::string tag;  // its "MacIP" instance tag; empty until it names one
    u16 lanIndex;     // 0 until the record enters the tables

    _LANEPInfo() : lanIndex(0) {}
    // A record for a peer whose try this side answers.
    _LANEPInfo(u32 sessionIndex, bool acceptedFlag, const std::string& peerHost, u16 peerPort)
        : VYUDPPeerInfo(sessionIndex, acceptedFlag, peerHost, peerPort), lanIndex(0) {}
};

class VYUDPLanBH : public VYUDPControl {
public:
    enum : u32 {
        kLeqPeriodMs = 2000,   // a pending check after more than this
        kPeerPeriodMs = 5000,  // a peer check after more than this
        kWaitMs = 2000,        // the longest idle wait for work
    };

    // clock null: the monotonic tick. waitMs: the longest idle wait of the
    // control thread (tests that speed the clock up shorten it).
    explicit VYUDPLanBH(VYUDPControlOwner* owner, VYClock* clock = nullptr, u32 waitMs = kWaitMs);
    ~VYUDPLanBH() override;

    // Starts the control thread; false when already running.
    bool StartBH();
    // Drops what is queued and every pending request, sends QUIT to every
    // connected peer and forgets every record. Remembered indexes stay, and
    // the thread runs on until the destructor.
    void StopBH();

    void LockBH() { m_table.Lock(); }
    void UnLockBH() { m_table.Unlock(); }

    // Raw finders: the caller holds the table lock; the record lives while it does.
    _LANEPInfo* FindUDPLANode(u16 lanIndex);
    _LANEPInfo* FindUDPLANode(const std::string& host, u16 port);
    _LANEPInfo* FindUDPLANodeByTag(const std::string& tag);
    // Copying finders; they take the lock themselves.
    bool FindUDPLANode(u16 lanIndex, _LANEPInfo& out);
    bool FindUDPLANode(const std::string& host, u16 port, _LANEPInfo& out);
    // The LAN index remembered for the address; 0 when none.
    u16 FindUDPLanIndex(const std::string& host, u16 port);

    // Enters a record and returns its LAN index, also written into the
    // record when one is assigned. An address that has a record, or a tag
    // that names one elsewhere while the address remembers an index, enters
    // nothing and gives the index the address already has.
    u16 AddUDPLANode(_LANEPInfo& node);
    // Removals send nothing and report nothing; all but the EX form complete
    // the request pending at the address. Remembered indexes stay.
    void RemoveUDPLANode(u16 lanIndex);
    void RemoveUDPLANode(const std::string& host, u16 port);
    void RemoveUDPLANodeEX(const std::string& host, u16 port);
    // Forgets the index remembered for the address.
    void RemoveUDPLanIndex(const std::string& host, u16 port);
    void ClearLANodeMap();

    // Discards whatever request is pending at the address.
    void RemoveLepUDPData(const std::string& host, u16 port);

protected:
    // The pending check and the peer check run on the control thread,
    // between its packets and commands.
    void OnControlStart() override;
    void RunDueChecks() override;
    u32 IdleWaitMs() const override { return m_waitMs; }
    void RunAlivePass() override;
    bool PeerIndexAt(const std::string& host, u16 port, u16& index) override;
    void OnLeqExpired(const _LeqPacket& request) override;
    void RemovePeerEX(const std::string& host, u16 port) override { RemoveUDPLANodeEX(host, port); }
    u16 LeqLimit(u16 type, bool withText) const override;

    // The state machine.
    void HandlePacket(const VYUDPData& item) override;
    void OnKeepLive(const std::string& host, u16 port) override;
    void OnLinkBroken(const std::string& host, u16 port) override;

private:
    void OnEvent(const Packet& p);
    void OnData(const Packet& p);
    void OnStatus(const Packet& p);
    void OnLive(const Packet& p);
    void OnAddressNotice(const Packet& p, const std::string& tag);
    void OnTry(const Packet& p, const std::string& tag);
    void OnOk(const Packet& p);
    void OnAck(const Packet& p);
    void OnTest(const Packet& p);
    void OnQuit(const Packet& p);

    void Refresh(_LANEPInfo& node);
    bool MoveNode(const Address& from, const Address& to);
    u16 DrawIndex();
    void ReportLost(const _LANEPInfo& node) { VYUDPControl::ReportLost(node, node.lanIndex); }
    void ReportNode(const _LANEPInfo& node, u16 status, u32 version = 0);

    VYClock& m_clock;
    u32 m_waitMs;
    u32 m_lastLeq;   // control thread only
    u32 m_lastPeer;

    // Under the table lock.
    u16 m_counter;                          // the LAN index handed out last
    std::map<u16, Address> m_indexes;       // LAN index -> address of its record
    std::map<Address, _LANEPInfo> m_nodes;  // at most one record per address
    std::map<Address, u16> m_remembered;    // outlives the records
};
