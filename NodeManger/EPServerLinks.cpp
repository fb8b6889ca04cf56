// Links and connection candidates: the link tables and the statuses that
// change them, the server link's local endpoints, the per-destination
// candidate lists, the priority between UDP and TCP, the UDP pass with its
// reachability tests and pauses, connecting one candidate, moving on after
// a failure, and the one note of a destination's final failure.
#include "NodeManger/EPServerLinks.h"

#include <algorithm>
#include <set>

#include "NodeManger/EPLocalAddress.h"
#include "NodeManger/EPWire.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"

namespace {

// The nConType values of a candidate, and the three answers of bisNotifyRunConnect.
enum { TCP_CANDIDATE = 0, UDP_CANDIDATE = 1 };
enum { NO_LIST = 0, SOME_CONNECTING = 1, NONE_CONNECTING = 2 };

// The head start of LAN addresses, and the wait before a server candidate
// on port 53.
const int kPassPauseMs = 500;
// The pause happens once per pass, before the first such candidate.
const u16 kDnsPort = 53;

}  // namespace

// Connection priority: 0 unset, 1 UDP first, 2 TCP first. LinkUp and CreateProxySrv overwrite it,
// SetConPriority only fills it while it is 0, and with 0 CommitRemoteHostInfo starts nothing.
std::atomic<int> g_NETProi{0};

EPServerLinks::EPServerLinks(EPEndpointTable& endpoints, EPNodeMessage& intake, const std::atomic<u32>& self,
                             u32 serverId)
    : m_endpoints(endpoints),
      m_intake(intake),
      m_self(self),
      m_serverId(serverId),
      m_addressSource(CollectLocalAddresses),
      m_pause(VYSleep) {}

// ---- links ----

bool EPServerLinks::FindLink(u32 nodeId, u32* EPID) {
    VYAutoLock lock(&m_lock);
    auto it = m_DstEPMap.find(nodeId);
    if (it == m_DstEPMap.end()) return false;
    *EPID = it->second;
    return true;
}

u32 EPServerLinks::GetEPIDFromDstID(u32 nodeId) {
    // Takes no lock because Lost calls it with m_lock already held. 0 means no link.
    auto it = m_DstEPMap.find(nodeId);
    return it == m_DstEPMap.end() ? 0 : it->second;
}

u32 EPServerLinks::FindSYSRouterMap(u32 id) {
    VYAutoLock lock(&m_lock);
    auto it = m_SYSRouterMap.find(id);
    return it == m_SYSRouterMap.end() ? 0 : it->second;
}

// The server link is the router entry under id 0. EPID 0 never matches, so a missing entry (read
// as 0) does not count.
bool EPServerLinks::IsServerLink(u32 EPID) { return EPID != 0 && FindSYSRouterMap(0) == EPID; }

bool EPServerLinks::IsLinkOf(u32 nodeId, u32 EPID) {
    VYAutoLock lock(&m_lock);
    auto link = m_DstEPMap.find(nodeId);
    return link != m_DstEPMap.end() && link->second == EPID;
}

void EPServerLinks::AddSysConDstIDList(u32 id) {
    VYAutoLock lock(&m_lock);
    // No repeats, kept in the order added: Lost takes the front as the next server.
    if (std::find(m_SysConDstIDList.begin(), m_SysConDstIDList.end(), id) == m_SysConDstIDList.end())
        m_SysConDstIDList.push_back(id);
}

void EPServerLinks::DelSysConDstIDFromList(u32 id) {
    // No lock of its own; Lost calls it under m_lock.
    auto it = std::find(m_SysConDstIDList.begin(), m_SysConDstIDList.end(), id);
    if (it != m_SysConDstIDList.end()) m_SysConDstIDList.erase(it);
}

u32 EPServerLinks::GetSysConDstIDFromList() { return m_SysConDstIDList.empty() ? 0 : m_SysConDstIDList.front(); }

bool EPServerLinks::LinkUp(u32 EPID, u32 nodeId) {
    VYAutoLock lock(&m_lock);
    if (nodeId != 0) {
        // A peer's link replaces any older one; its candidate list goes, closing endpoints that
        // only its candidates used.
        m_DstEPMap[nodeId] = EPID;
        DelDstIDFromDstIDHostListMap(nodeId);
        return false;
    }
    // Only the first server link counts until FinalFailure for destination 0 or DelSysConnect
    // clears the flag; later ones return false.
    if (m_serverLinked) return false;
    m_serverLinked = true;
    m_SYSRouterMap[0] = EPID;
    // The server is reached under id 0 in both maps, whatever its own id.
    m_DstEPMap[0] = EPID;
    DelDstIDFromDstIDHostListMap(0);
    // The priority follows the protocol of the server link and overwrites any earlier value.
    m_endpoints.WithEndpoint(EPID, [](EPNode& node) {
        if (node.GetProto() == VYNetProto::TCPDirect) g_NETProi = 2;
        if (node.GetProto() == VYNetProto::WANUDP) g_NETProi = 1;
    });
    return true;
}

void EPServerLinks::Connected(u32 EPID, u32 nodeId) {
    VYAutoLock lock(&m_lock);
    m_DstEPMap[nodeId] = EPID;
    // Unlike LinkUp, this leaves the node's candidate list in place; the router map gets the link
    // only while this node's id is below 65535.
    if (m_self < 65535) m_SYSRouterMap[nodeId] = EPID;
}

// The failed endpoint goes once nothing uses it any more, so a reachable
// candidate on the same endpoint can still be tried. A failure for a
// destination without a list is late (its link is up, or it was given up)
// and reports nothing.
void EPServerLinks::Failed(u32 EPID, u32 nodeId) {
    VYAutoLock lock(&m_lock);
    bool hadList = m_DstIDHostListMap.count(nodeId) != 0;
    // True when candidates remain after the connecting one was removed and the next step was
    // started.
    bool goesOn = DelHostInfoFromDstIDHostListMap(nodeId);
    // Released after the list changed, so the removed candidate no longer keeps the endpoint open.
    ReleaseIfUnused(EPID);
    if (hadList && !goesOn) FinalFailure(nodeId);
}

EPServerLinks::LinkLoss EPServerLinks::Lost(u32 EPID, u32 nodeId, u32* newServer) {
    VYAutoLock lock(&m_lock);
    // A shared local endpoint stays open; any other endpoint closes even if other maps still name
    // it.
    if (!FindUDPEPIDFromUDPConList(EPID)) m_endpoints.Close(EPID);
    if (nodeId < 65535) DelSysConDstIDFromList(nodeId);
    m_DstEPMap.erase(nodeId);
    u32 server = m_serverId;
    // For any peer other than the server, only its link entry goes and nothing else changes.
    if (nodeId != 0 && nodeId != server) return PEER_LOST;
    m_SYSRouterMap.erase(0);
    m_DstEPMap.erase(0);
    m_DstEPMap.erase(server);
    *newServer = GetSysConDstIDFromList();
    if (m_SysConDstIDList.empty()) return SERVER_LOST;
    u32 link = GetEPIDFromDstID(*newServer);
    // The new server's link from m_DstEPMap becomes the id-0 entry; GetEPIDFromDstID gives 0 when
    // the new server has none.
    m_SYSRouterMap[0] = link;
    m_DstEPMap[0] = link;
    m_serverId = *newServer;
    return SERVER_SWITCHED;
}

void EPServerLinks::ForgetNode(u32 nodeId, bool alsoRouterEntry) {
    VYAutoLock lock(&m_lock);
    if (alsoRouterEntry) m_SYSRouterMap.erase(nodeId);
    // The endpoint is left open.
    m_DstEPMap.erase(nodeId);
}

void EPServerLinks::DropLink(u32 dst) {
    VYAutoLock lock(&m_lock);
    auto it = m_DstEPMap.find(dst);
    if (it == m_DstEPMap.end()) return;
    u32 EPID = it->second;
    m_DstEPMap.erase(it);
    // Closed only when no candidate, link or router entry still names it, and never when it is
    // shared.
    ReleaseIfUnused(EPID);
}

void EPServerLinks::DisconnectPeer(u32 peer) {
    VYAutoLock lock(&m_lock);
    auto it = m_DstEPMap.find(peer);
    if (it == m_DstEPMap.end()) return;
    u32 EPID = it->second;
    // The endpoint is told to drop the peer before the link goes and, if unused, the endpoint too.
    m_endpoints.WithEndpoint(EPID, [peer](EPNode& node) { node.EPDisConnect(peer); });
    m_DstEPMap.erase(peer);
    ReleaseIfUnused(EPID);
}

bool EPServerLinks::TakeServerAcceptance(u32 sender, u32 EPID) {
    VYAutoLock lock(&m_lock);
    // Accepted only while no server is known or linked, and only from an endpoint on which a UDP
    // candidate for the server is connecting. m_serverLinked is not set here.
    if (m_serverId != 0 || sender == 0 || m_serverLinked || !IsConnectingFrom(0, EPID)) return false;
    m_serverId = sender;
    m_DstEPMap[sender] = EPID;
    return true;
}

// ---- the server link's local endpoints ----

void EPServerLinks::InitMonHostInfoList() {
    VYAutoLock lock(&m_lock);
    // Three wildcard UDP entries (port 0); NewLocalEPNode records the port that Open actually
    // listens on.
    m_MonHostInfoList.assign(3, AnyAddress(0, VYNetProto::WANUDP));
}

void EPServerLinks::SetMonHostInfoList(const char* text) {
    VYAutoLock lock(&m_lock);
    m_MonHostInfoList.clear();
    // Example: UDPSize 2, UDPPort0 5000, UDPPort1 0, TCPSize 1, TCPPort0 6000 gives UDP 5000, a
    // wildcard UDP entry, then a TCP server on 6000; entries with port 0 are skipped.
    VYCmdPacket ports{std::string(text)};
    u16 udp = ports.GetParam("UDPSize");
    for (u32 i = 0; i < udp; ++i) {
        u32 port = ports.GetParam("UDPPort" + std::to_string(i));
        if (port != 0) m_MonHostInfoList.push_back(AnyAddress(static_cast<u16>(port), VYNetProto::WANUDP));
    }
    // One wildcard UDP entry always follows the configured UDP ports, even when none are
    // configured.
    m_MonHostInfoList.push_back(AnyAddress(0, VYNetProto::WANUDP));
    u16 tcp = ports.GetParam("TCPSize");
    for (u32 i = 0; i < tcp; ++i) {
        u32 port = ports.GetParam("TCPPort" + std::to_string(i));
        if (port != 0) m_MonHostInfoList.push_back(AnyAddress(static_cast<u16>(port), VYNetProto::TCPServer));
    }
}

void EPServerLinks::DelSysConnect() {
    VYAutoLock lock(&m_lock);
    m_endpoints.CloseAll();
    // Every table is emptied and the server flags are cleared, so the next server link is taken as
    // new.
    m_endpoints.ResetIds();
    m_DstEPMap.clear();
    m_SYSRouterMap.clear();
    m_localEPs.clear();
    m_DstIDHostListMap.clear();
    m_UDPConList.clear();
    m_SysConDstIDList.clear();
    m_serverId = 0;
    m_serverLinked = false;
}

bool EPServerLinks::CreateLocalSrv() {
    VYAutoLock lock(&m_lock);
    // Iterates over a copy; returns true even when no endpoint could be opened.
    std::vector<_VYHOSTInfo> entries = m_MonHostInfoList;
    for (_VYHOSTInfo& entry : entries) NewLocalEPNode(entry);
    return true;
}

bool EPServerLinks::NewLocalEPNode(_VYHOSTInfo& host) {
    u16 listening = 0;
    u32 EPID = m_endpoints.Open(host, m_self, &listening);
    if (EPID == 0) return false;
    _NetInfo info;
    // A wildcard entry gets the port the endpoint actually listens on.
    info.port = host.port != 0 ? host.port : listening;
    info.protocol = host.protocol;
    info.EPID = EPID;
    m_localEPs.push_back(info);
    // Every local endpoint, TCP server ones included, becomes shared, so ReleaseIfUnused and Lost
    // leave it open.
    m_UDPConList[EPID] = host;
    LOG_Print(LOG_LEVEL_INFO, __FILE__, __func__, __LINE__, "NewLocalEPNode Success nPort = %d \n ", host.port);
    return true;
}

void EPServerLinks::DropLinks() {
    VYAutoLock lock(&m_lock);
    m_DstEPMap.clear();
}

void EPServerLinks::DropShared() {
    VYAutoLock lock(&m_lock);
    m_UDPConList.clear();
}

bool EPServerLinks::FirstLocal(_NetInfo* info) {
    VYAutoLock lock(&m_lock);
    if (m_localEPs.empty()) return false;
    *info = m_localEPs.front();
    return true;
}

void EPServerLinks::ForEachShared(const std::function<void(u32 EPID, const _VYHOSTInfo& host)>& use) {
    VYAutoLock lock(&m_lock);
    // `use` runs with m_lock held.
    for (const auto& entry : m_UDPConList) use(entry.first, entry.second);
}

void EPServerLinks::SetStunSrvToLocalEP(VYCmdPacket& answer) {
    VYAutoLock lock(&m_lock);
    std::string ip = answer.GetParam("ServerIP");
    u16 port = answer.GetParam("ServerPort");
    // An answer that lacks a server address gets the last address ConRemoteHostInfo tried for
    // destination 0, before every shared endpoint receives the answer.
    if (ip.empty() || port == 0) {
        answer.SetParam("ServerIP", m_serverHost);
        answer.SetParam("ServerPort", static_cast<int>(m_serverPort));
    }
    for (auto& entry : m_UDPConList)
        m_endpoints.WithEndpoint(entry.first, [&](EPNode& node) { node.SetStunSrv(answer); });
}

// ---- candidates ----

void EPServerLinks::SetConPriority(int priority) {
    VYAutoLock lock(&m_lock);
    int unset = 0;
    // Takes effect only while the priority is unset (0).
    g_NETProi.compare_exchange_strong(unset, priority);
}

void EPServerLinks::SetLocalAddressSource(LocalAddressSource source) {
    VYAutoLock lock(&m_lock);
    m_addressSource = std::move(source);
}

EPServerLinks::LocalAddressSource EPServerLinks::AddressSource() {
    VYAutoLock lock(&m_lock);
    return m_addressSource;
}

void EPServerLinks::SetPause(PauseFunction pause) {
    VYAutoLock lock(&m_lock);
    m_pause = std::move(pause);
}

std::vector<HostInfoStruct> EPServerLinks::GetCandidates(u32 dst) {
    VYAutoLock lock(&m_lock);
    auto it = m_DstIDHostListMap.find(dst);
    return it == m_DstIDHostListMap.end() ? std::vector<HostInfoStruct>() : it->second;
}

bool EPServerLinks::AddHostInfoToDstIDHostListMap(u32 dst, const _VYHOSTInfo& host, u16 state, u16 dataId, u32 EPID) {
    VYAutoLock lock(&m_lock);
    std::vector<HostInfoStruct>& list = m_DstIDHostListMap[dst];
    HostInfoStruct candidate;
    candidate.host = host;
    candidate.nState = state;
    candidate.nDataID = dataId;
    if (host.protocol == VYNetProto::TCPDirect) {
        // A TCP candidate is a single entry; its endpoint is opened only when it is connected.
        candidate.nConType = TCP_CANDIDATE;
        list.push_back(candidate);
        return true;
    }
    // A UDP address is tried from every local WAN UDP endpoint.
    candidate.nConType = UDP_CANDIDATE;
    for (const auto& local : m_UDPConList) {
        if (local.second.protocol != VYNetProto::WANUDP) continue;
        candidate.nEPID = local.first;
        list.push_back(candidate);
    }
    // Example: two shared WAN UDP endpoints and EPID 7 give three candidates with the same address
    // and data id, differing only in endpoint.
    if (EPID != 0) {
        candidate.nEPID = EPID;
        list.push_back(candidate);
    }
    return true;
}

bool EPServerLinks::CommitRemoteHostInfo(u32 dst, bool lanFirst) {
    bool started = false;
    {
        VYAutoLock lock(&m_lock);
        // With priority 0 nothing starts and false is returned. The lock covers the whole attempt,
        // pauses included.
        switch (g_NETProi) {
        case 1: started = PriorityUDPCon(dst, lanFirst); break;
        case 2: started = PriorityTCPCon(dst, lanFirst); break;
        default: break;
        }
    }
    return started;
}

bool EPServerLinks::PriorityUDPCon(u32 dst, bool lanFirst) {
    // With no UDP candidate, the first free TCP one is used. Otherwise a UDP pass runs, reported
    // as started even when every test failed.
    if (!bisNotifyUDPConnect(dst)) return ConTCPFromDstIDHost(dst);
    TryConUDP(dst, lanFirst);
    return true;
}

bool EPServerLinks::PriorityTCPCon(u32 dst, bool lanFirst) {
    // TCP comes first; UDP is used only when no free TCP candidate is left.
    if (ConTCPFromDstIDHost(dst)) return true;
    if (!bisNotifyUDPConnect(dst)) return false;
    TryConUDP(dst, lanFirst);
    return true;
}

// One pass over the UDP candidates. Each is tested from its endpoint, except
// a lone candidate, which is connected at once. The list may shrink under
// the pass (a test that cannot be sent removes its candidate), so it is
// looked up again for every step.
void EPServerLinks::TryConUDP(u32 dst, bool lanFirst) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return;
    // Counted on the whole list as first found, TCP candidates included, so a lone UDP candidate
    // beside a TCP one is tested, not connected.
    const bool single = it->second.size() == 1;
    bool lanHeadStart = lanFirst;
    bool dnsPause = dst == 0;
    size_t index = 0;
    for (;;) {
        it = m_DstIDHostListMap.find(dst);
        if (it == m_DstIDHostListMap.end() || index >= it->second.size()) return;
        HostInfoStruct& candidate = it->second[index];
        if (candidate.nConType != UDP_CANDIDATE) {
            ++index;
            continue;
        }
        if (single) {
            candidate.nState = CANDIDATE_CONNECTING;
            HostInfoStruct chosen = candidate;
            // A copy is passed so that the call holds no reference into the list.
            ConRemoteHostInfo(chosen.host, dst, chosen.nEPID);
            ++index;
            continue;
        }
        HostInfoStruct tested = candidate;
        // LAN addresses listed first get a head start over the first public one.
        if (lanHeadStart && !IsLanIP(tested.host.host)) {
            // No pause when the first candidate is already public; the head start is given once
            // per pass.
            if (index != 0) m_pause(kPassPauseMs);
            lanHeadStart = false;
        }
        if (dnsPause && tested.host.port == kDnsPort) {
            m_pause(kPassPauseMs);
            dnsPause = false;
        }
        if (TestCandidate(dst, tested)) {
            ++index;
            continue;
        }
        // Counted as an expired test. The removed candidate is at or before
        // this index, so the index stays.
        if (DelTimeOutHostInfoFromDstIDHostListMap(dst, tested.nDataID, tested.nEPID)) {
            FinalFailure(dst);
            return;
        }
    }
}

// False when the test cannot be sent, also when the candidate's endpoint is
// gone: such a candidate could never be answered nor expire.
bool EPServerLinks::TestCandidate(u32 dst, const HostInfoStruct& candidate) {
    VYCmdPacket text;
    text.SetParam("MainCmd", 14);
    // DoTestConnectSuccess and DoTestConnectTimeOut find the candidate again by these DSTVYID,
    // DATAID and EPID values.
    text.SetParam("DSTVYID", dst);
    text.SetParam("Ip", std::string(candidate.host.host));
    text.SetParam("Prot", static_cast<int>(candidate.host.port));
    text.SetParam("DATAID", static_cast<int>(candidate.nDataID));
    text.SetParam("EPID", candidate.nEPID);
    _VYHOSTInfo host = candidate.host;
    int sent = -1;
    m_endpoints.WithEndpoint(candidate.nEPID, [&](EPNode& node) { sent = node.TestConnect(host, text, dst); });
    // Stays -1 when the endpoint is gone, because the lambda then never runs.
    return sent != -1;
}

// The first TCP candidate not connecting already.
bool EPServerLinks::ConTCPFromDstIDHost(u32 dst) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    for (HostInfoStruct& candidate : it->second) {
        if (candidate.nConType != TCP_CANDIDATE || candidate.nState == CANDIDATE_CONNECTING) continue;
        candidate.nState = CANDIDATE_CONNECTING;
        _VYHOSTInfo host = candidate.host;
        // TCP attempts pass endpoint 0, and ConRemoteHostInfo opens a fresh local endpoint for
        // each one.
        ConRemoteHostInfo(host, dst, 0);
        return true;
    }
    return false;
}

// An attempt that cannot start (no endpoint) fails through the status
// queue, like a transport's, so the next candidate or the final failure
// follows.
bool EPServerLinks::ConRemoteHostInfo(const _VYHOSTInfo& host, u32 dst, u32 EPID) {
    VYAutoLock lock(&m_lock);
    if (dst == 0) {
        // Remembered for SetStunSrvToLocalEP.
        m_serverHost = host.host;
        m_serverPort = host.port;
    }
    _VYHOSTInfo target = host;
    if (host.protocol == VYNetProto::TCPDirect) {
        _VYHOSTInfo local;
        local.SetHost("0.0.0.0");
        local.protocol = host.protocol;
        local.reserved = host.reserved;
        u32 made = NewEPNode(local);
        if (made == 0) {
            // Reported with endpoint 0, so Failed releases nothing.
            m_intake.OnUpdateEPStatus(dst, 0, VYNETS_FAIL);
            return true;
        }
        ConEPNode(made, target, dst);
        return true;
    }
    // A UDP candidate without an endpoint starts nothing.
    if (EPID == 0) return true;
    if (!m_endpoints.WithEndpoint(EPID, [&](EPNode& node) { node.EPConnect(target, dst); }))
        m_intake.OnUpdateEPStatus(dst, EPID, VYNETS_FAIL);
    return true;
}

u32 EPServerLinks::NewEPNode(_VYHOSTInfo& local) { return m_endpoints.Open(local, m_self); }

bool EPServerLinks::CreateProxySrv(_VYHOSTInfo& local) {
    {
        VYAutoLock lock(&m_lock);
        u32 EPID = NewEPNode(local);
        if (EPID == 0) return false;
        // Shared, so later UDP candidates are also tried from this endpoint; UDP priority is then
        // forced.
        m_UDPConList[EPID] = local;
    }
    g_NETProi = 1;
    return true;
}

int EPServerLinks::ConEPNode(u32 EPID, _VYHOSTInfo& host, u32 dst) {
    int result = -1;
    m_endpoints.WithEndpoint(EPID, [&](EPNode& node) { result = node.EPConnect(host, dst); });
    // -1 when the endpoint is gone; ConRemoteHostInfo does not look at the result.
    return result;
}

// The destination's link is up (or its order is dropped): the list goes,
// and with it every endpoint that only its candidates used.
void EPServerLinks::DelDstIDFromDstIDHostListMap(u32 dst) {
    VYAutoLock lock(&m_lock);
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return;
    std::set<u32> used;
    // Endpoints are gathered before the erase, so ReleaseIfUnused no longer sees this list's
    // candidates using them.
    for (const HostInfoStruct& candidate : it->second) used.insert(candidate.nEPID);
    m_DstIDHostListMap.erase(it);
    for (u32 endpoint : used) ReleaseIfUnused(endpoint);
}

bool EPServerLinks::DelHostInfoFromDstIDHostListMap(u32 dst) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    std::vector<HostInfoStruct>& list = it->second;
    // Without a connecting candidate, the failure is treated as a TCP one.
    u16 failedType = TCP_CANDIDATE;
    auto connecting = std::find_if(list.begin(), list.end(), [](const HostInfoStruct& candidate) {
        return candidate.nState == CANDIDATE_CONNECTING;
    });
    if (connecting != list.end()) {
        failedType = connecting->nConType;
        list.erase(connecting);
    }
    if (list.empty()) {
        m_DstIDHostListMap.erase(it);
        // False on an emptied list: the caller reports the final failure.
        return false;
    }
    // After a UDP failure, the next reachable UDP candidate connects, or the code waits while UDP
    // tests run, else TCP starts. After a TCP failure, the next TCP candidate connects, else a new
    // UDP pass runs. True even when nothing could start.
    if (failedType == UDP_CANDIDATE)
        ConTestSuccessFromDstIDHost(dst);
    else if (!ConTCPFromDstIDHost(dst))
        TryConUDP(dst, false);
    return true;
}

// Only UDP candidates are tested, so a result never names a TCP one.
bool EPServerLinks::DelTimeOutHostInfoFromDstIDHostListMap(u32 dst, u16 dataId, u32 EPID) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    std::vector<HostInfoStruct>& list = it->second;
    auto expired = std::find_if(list.begin(), list.end(), [dataId, EPID](const HostInfoStruct& candidate) {
        return candidate.nConType == UDP_CANDIDATE && candidate.nDataID == dataId && candidate.nEPID == EPID;
    });
    if (expired == list.end()) return false;
    list.erase(expired);
    if (list.empty()) {
        m_DstIDHostListMap.erase(it);
        // Released after the erase, so this list no longer counts as a user.
        ReleaseIfUnused(EPID);
        return true;
    }
    ReleaseIfUnused(EPID);
    // With no UDP candidate left, the next TCP one starts; false keeps the caller going.
    if (!bisNotifyUDPConnect(dst)) ConTCPFromDstIDHost(dst);
    return false;
}

bool EPServerLinks::ConTestSuccessFromDstIDHost(u32 dst) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    for (HostInfoStruct& candidate : it->second) {
        // The first UDP candidate whose test answered while another attempt was running.
        if (candidate.nConType != UDP_CANDIDATE || candidate.nState != CANDIDATE_REACHABLE) continue;
        candidate.nState = CANDIDATE_CONNECTING;
        HostInfoStruct chosen = candidate;
        ConRemoteHostInfo(chosen.host, dst, chosen.nEPID);
        return true;
    }
    // UDP candidates whose tests are still under way are waited for.
    if (bisNotifyUDPConnect(dst)) return false;
    return ConTCPFromDstIDHost(dst);
}

bool EPServerLinks::FindEPIDFromDstIDHost(u32 dst, u32 EPID) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [EPID](const HostInfoStruct& candidate) { return candidate.nEPID == EPID; });
}

bool EPServerLinks::FindUDPEPIDFromUDPConList(u32 EPID) { return m_UDPConList.count(EPID) != 0; }

bool EPServerLinks::bisNotifyUDPConnect(u32 dst) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [](const HostInfoStruct& candidate) { return candidate.nConType == UDP_CANDIDATE; });
}

u16 EPServerLinks::bisNotifyRunConnect(u32 dst) {
    auto it = m_DstIDHostListMap.find(dst);
    // NO_LIST means a late result, SOME_CONNECTING an attempt under way, and NONE_CONNECTING that
    // the answer may start one.
    if (it == m_DstIDHostListMap.end()) return NO_LIST;
    bool connecting = std::any_of(it->second.begin(), it->second.end(), [](const HostInfoStruct& candidate) {
        return candidate.nState == CANDIDATE_CONNECTING;
    });
    return connecting ? SOME_CONNECTING : NONE_CONNECTING;
}

bool EPServerLinks::IsConnectingFrom(u32 dst, u32 EPID) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [EPID](const HostInfoStruct& candidate) {
        return candidate.nConType == UDP_CANDIDATE && candidate.nState == CANDIDATE_CONNECTING &&
               candidate.nEPID == EPID;
    });
}

void EPServerLinks::ReleaseIfUnused(u32 EPID) {
    // Endpoint 0 and shared local endpoints are never closed; any other endpoint closes once no
    // candidate, link or router entry names it.
    if (EPID == 0 || FindUDPEPIDFromUDPConList(EPID)) return;
    for (const auto& entry : m_DstIDHostListMap)
        if (FindEPIDFromDstIDHost(entry.first, EPID)) return;
    for (const auto& link : m_DstEPMap)
        if (link.second == EPID) return;
    for (const auto& link : m_SYSRouterMap)
        if (link.second == EPID) return;
    m_endpoints.Close(EPID);
}

// ---- reachability test results ----

// Only a result that this node's transport wrote ("Status" present) moves
// the candidate to the address it names; the tested node's own echo counts
// as an answer at the address that was tested.
void EPServerLinks::DoTestConnectSuccess(VYCmdPacket& result) {
    u32 dst = result.GetParam("DSTVYID");
    u16 port = result.GetParam("Prot");
    std::string ip = result.GetParam("Ip");
    u16 dataId = result.GetParam("DATAID");
    u32 EPID = result.GetParam("EPID");
    bool fromTransport = !static_cast<std::string>(result.GetParam("Status")).empty();
    VYAutoLock lock(&m_lock);
    // Without a list the destination is linked or given up, and the result is ignored.
    u16 running = bisNotifyRunConnect(dst);
    if (running == NO_LIST) return;
    for (HostInfoStruct& candidate : m_DstIDHostListMap[dst]) {
        // Matched by data id and endpoint, the pair the test was sent with; only the first match
        // is used.
        if (candidate.nConType != UDP_CANDIDATE || candidate.nDataID != dataId || candidate.nEPID != EPID) continue;
        if (fromTransport) {
            candidate.host.SetHost(ip);
            candidate.host.port = port;
        }
        // With nothing connecting, this candidate connects at once; otherwise it waits as
        // REACHABLE for ConTestSuccessFromDstIDHost after the running attempt fails.
        if (running == NONE_CONNECTING) {
            candidate.nState = CANDIDATE_CONNECTING;
            HostInfoStruct chosen = candidate;
            ConRemoteHostInfo(chosen.host, dst, chosen.nEPID);
        } else if (candidate.nState != CANDIDATE_CONNECTING) {
            candidate.nState = CANDIDATE_REACHABLE;
        }
        return;
    }
}

void EPServerLinks::DoTestConnectTimeOut(VYCmdPacket& result) {
    u32 dst = result.GetParam("DSTVYID");
    u16 dataId = result.GetParam("DATAID");
    u32 EPID = result.GetParam("EPID");
    VYAutoLock lock(&m_lock);
    // True only when the expired candidate was the last one in the list.
    if (DelTimeOutHostInfoFromDstIDHostListMap(dst, dataId, EPID)) FinalFailure(dst);
}

// ---- final failure ----

void EPServerLinks::FinalFailure(u32 dst) {
    // Clearing the flag lets a later LinkUp for the server count again. Repeated failures of one
    // destination are not merged.
    if (dst == 0) m_serverLinked = false;
    m_failedDsts.push_back(dst);
}

std::vector<u32> EPServerLinks::TakeFailures() {
    std::vector<u32> failed;
    VYAutoLock lock(&m_lock);
    // The swap empties the queue, so each failure is handed out once.
    failed.swap(m_failedDsts);
    return failed;
}
