// The node's links and its connection candidates, apart from the dispatcher:
// which endpoint carries the link to each node (the server's under key 0),
// the server link's local endpoints and the ids that may take its place,
// and per destination the candidates still to try, with the UDP pass and
// moving on after a failure. It reaches endpoints through the endpoint
// table, and queues a failure of its own as a transport would; what it
// finds for the router or the listener it hands back to the caller. Its
// lock is the manager's node lock, taken before every other one.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "NodeManger/EPEndpointTable.h"
#include "Utils/VYCmdPacket.h"
#include "Utils/VYCritSection.h"
#include "Utils/VYTypes.h"

// The process-wide connection priority: 0 unset, 1 UDP first, 2 TCP first.
extern std::atomic<int> g_NETProi;

// One local endpoint opened for the server link.
struct _NetInfo {
    u16 port = 0;  // the port it listens on
    u16 protocol = 0;
    u32 EPID = 0;
};

// One connection candidate of a destination.
struct HostInfoStruct {
    _VYHOSTInfo host;
    u16 nState = 0;    // CANDIDATE_ADDED, _CONNECTING or _REACHABLE
    u16 nDataID = 0;   // its number in the plan that added it
    u32 nEPID = 0;     // the local WAN UDP endpoint it is tried from; 0 for TCP
    u16 nConType = 0;  // 1 UDP, 0 TCP
};

class EPServerLinks {
public:
    enum { CANDIDATE_ADDED = 0, CANDIDATE_CONNECTING = 1, CANDIDATE_REACHABLE = 2 };
    using LocalAddressSource = std::function<int(std::vector<std::string>&)>;
    using PauseFunction = std::function<void(int)>;

    // `intake` gets the failures found here as statuses; `self` is the
    // node's own id, which new endpoints take.
    EPServerLinks(EPEndpointTable& endpoints, EPNodeMessage& intake, const std::atomic<u32>& self, u32 serverId);
    EPServerLinks(const EPServerLinks&) = delete;
    EPServerLinks& operator=(const EPServerLinks&) = delete;

    VYCritSection& Lock() { return m_lock; }

    // ---- links ----
    bool FindLink(u32 nodeId, u32* EPID);
    u32 FindSYSRouterMap(u32 id);
    bool IsServerLink(u32 EPID);
    bool IsLinkOf(u32 nodeId, u32 EPID);  // the node's link is on EPID
    u32 ServerId() const { return m_serverId; }
    void AddSysConDstIDList(u32 id);
    // A link this node opened is up; true when it is the server link's
    // first (status 9 to report).
    bool LinkUp(u32 EPID, u32 nodeId);
    void Connected(u32 EPID, u32 nodeId);  // a link the peer opened is up
    void Failed(u32 EPID, u32 nodeId);     // an attempt failed
    enum LinkLoss { PEER_LOST, SERVER_LOST, SERVER_SWITCHED };
    // A link this node opened is lost; `newServer` the id now serving.
    LinkLoss Lost(u32 EPID, u32 nodeId, u32* newServer);
    void ForgetNode(u32 nodeId, bool alsoRouterEntry);
    // The peer's earlier link is no longer looked up; an endpoint only it used goes.
    void DropLink(u32 dst);
    void DisconnectPeer(u32 peer);  // router command 10
    // The first acceptance since the reset, on the pending server link, names
    // the server; true when this one did.
    bool TakeServerAcceptance(u32 sender, u32 EPID);

    // ---- the server link's local endpoints ----
    void InitMonHostInfoList();
    void SetMonHostInfoList(const char* text);
    void DelSysConnect();  // every link, candidate and endpoint goes
    bool CreateLocalSrv();
    u32 NewEPNode(_VYHOSTInfo& local);
    bool CreateProxySrv(_VYHOSTInfo& local);
    // After a refusal: no link is looked up and no endpoint is shared.
    void DropLinks();
    void DropShared();
    bool FirstLocal(_NetInfo* info);
    void ForEachShared(const std::function<void(u32 EPID, const _VYHOSTInfo& host)>& use);
    // The public-address server in the login answer, or the server link's
    // own address, to every shared endpoint.
    void SetStunSrvToLocalEP(VYCmdPacket& answer);
    void SetLocalAddressSource(LocalAddressSource source);
    LocalAddressSource AddressSource();

    // ---- candidates ----
    void SetConPriority(int priority);
    void SetPause(PauseFunction pause);
    std::vector<HostInfoStruct> GetCandidates(u32 dst);
    bool AddHostInfoToDstIDHostListMap(u32 dst, const _VYHOSTInfo& host, u16 state, u16 dataId, u32 EPID);
    bool CommitRemoteHostInfo(u32 dst, bool lanFirst);
    void DelDstIDFromDstIDHostListMap(u32 dst);
    void DoTestConnectSuccess(VYCmdPacket& result);
    void DoTestConnectTimeOut(VYCmdPacket& result);
    // Destinations whose every candidate failed since the last call, once each.
    std::vector<u32> TakeFailures();

private:
    // Callers hold the lock.
    u32 GetEPIDFromDstID(u32 nodeId);
    void DelSysConDstIDFromList(u32 id);
    u32 GetSysConDstIDFromList();
    bool NewLocalEPNode(_VYHOSTInfo& host);
    bool PriorityUDPCon(u32 dst, bool lanFirst);
    bool PriorityTCPCon(u32 dst, bool lanFirst);
    void TryConUDP(u32 dst, bool lanFirst);
    bool TestCandidate(u32 dst, const HostInfoStruct& candidate);
    bool ConTCPFromDstIDHost(u32 dst);
    bool ConRemoteHostInfo(const _VYHOSTInfo& host, u32 dst, u32 EPID);
    int ConEPNode(u32 EPID, _VYHOSTInfo& host, u32 dst);
    bool DelHostInfoFromDstIDHostListMap(u32 dst);
    bool DelTimeOutHostInfoFromDstIDHostListMap(u32 dst, u16 dataId, u32 EPID);
    bool ConTestSuccessFromDstIDHost(u32 dst);
    bool FindEPIDFromDstIDHost(u32 dst, u32 EPID);
    bool FindUDPEPIDFromUDPConList(u32 EPID);
    bool bisNotifyUDPConnect(u32 dst);
    u16 bisNotifyRunConnect(u32 dst);
    bool IsConnectingFrom(u32 dst, u32 EPID);
    // Deletes an endpoint that is neither shared nor used by a link or a
    // candidate any more (a temporary one, or a TCP candidate's).
    void ReleaseIfUnused(u32 EPID);
    void FinalFailure(u32 dst);

    VYCritSection m_lock;  // the node lock
    EPEndpointTable& m_endpoints;
    EPNodeMessage& m_intake;
    const std::atomic<u32>& m_self;
    std::map<u32, u32> m_DstEPMap;
    std::map<u32, u32> m_SYSRouterMap;
    std::vector<_NetInfo> m_localEPs;
    bool m_serverLinked = false;
    std::map<u32, std::vector<HostInfoStruct>> m_DstIDHostListMap;
    std::atomic<u32> m_serverId;
    std::map<u32, _VYHOSTInfo> m_UDPConList;
    std::vector<_VYHOSTInfo> m_MonHostInfoList;
    std::string m_serverHost;  // the server candidate last connected
    u16 m_serverPort = 0;
    std::vector<u32> m_SysConDstIDList;
    LocalAddressSource m_addressSource;
    PauseFunction m_pause;
    std::vector<u32> m_failedDsts;  // final failures not yet reported
};
