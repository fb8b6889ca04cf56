// Connection candidates: the per-destination lists, the priority between
// UDP and TCP, the UDP pass with its reachability tests and pauses,
// connecting one candidate, moving on after a failure, and the one report
// of a destination's final failure.
#include <algorithm>
#include <set>

#include "NodeManger/EPLocalAddress.h"
#include "NodeManger/EPNodeManger.h"
#include "NodeManger/EPWire.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"

namespace {

enum { TCP_CANDIDATE = 0, UDP_CANDIDATE = 1 };
enum { NO_LIST = 0, SOME_CONNECTING = 1, NONE_CONNECTING = 2 };

// The head start of LAN addresses, and the wait before a server candidate
// on port 53.
const int kPassPauseMs = 500;
const u16 kDnsPort = 53;

}  // namespace

void EPNodeManger::SetConPriority(int priority) {
    VYAutoLock lock(&m_nodeLock);
    int unset = 0;
    g_NETProi.compare_exchange_strong(unset, priority);
}

void EPNodeManger::SetPause(PauseFunction pause) {
    VYAutoLock lock(&m_nodeLock);
    m_pause = std::move(pause);
}

std::vector<HostInfoStruct> EPNodeManger::GetCandidates(u32 dst) {
    VYAutoLock lock(&m_nodeLock);
    auto it = m_DstIDHostListMap.find(dst);
    return it == m_DstIDHostListMap.end() ? std::vector<HostInfoStruct>() : it->second;
}

bool EPNodeManger::AddRemoteHostInfo(const _VYHOSTInfo& host, u16 state, u16 dataId, u32 dst, u32 EPID) {
    AddHostInfoToDstIDHostListMap(dst, host, state, dataId, EPID);
    return true;
}

bool EPNodeManger::AddHostInfoToDstIDHostListMap(u32 dst, const _VYHOSTInfo& host, u16 state, u16 dataId, u32 EPID) {
    VYAutoLock lock(&m_nodeLock);
    std::vector<HostInfoStruct>& list = m_DstIDHostListMap[dst];
    HostInfoStruct candidate;
    candidate.host = host;
    candidate.nState = state;
    candidate.nDataID = dataId;
    if (host.protocol == VYNetProto::TCPDirect) {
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
    if (EPID != 0) {
        candidate.nEPID = EPID;
        list.push_back(candidate);
    }
    return true;
}

bool EPNodeManger::CommitRemoteHostInfo(u32 dst, bool lanFirst) {
    bool started = false;
    {
        VYAutoLock lock(&m_nodeLock);
        switch (g_NETProi) {
        case 1: started = PriorityUDPCon(dst, lanFirst); break;
        case 2: started = PriorityTCPCon(dst, lanFirst); break;
        default: break;
        }
    }
    ReportFailures();
    return started;
}

bool EPNodeManger::PriorityUDPCon(u32 dst, bool lanFirst) {
    if (!bisNotifyUDPConnect(dst)) return ConTCPFromDstIDHost(dst);
    TryConUDP(dst, lanFirst);
    return true;
}

bool EPNodeManger::PriorityTCPCon(u32 dst, bool lanFirst) {
    if (ConTCPFromDstIDHost(dst)) return true;
    if (!bisNotifyUDPConnect(dst)) return false;
    TryConUDP(dst, lanFirst);
    return true;
}

// One pass over the UDP candidates. Each is tested from its endpoint, except
// a lone candidate, which is connected at once. The list may shrink under
// the pass (a test that cannot be sent removes its candidate), so it is
// looked up again for every step.
void EPNodeManger::TryConUDP(u32 dst, bool lanFirst) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return;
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
            ConRemoteHostInfo(chosen.host, dst, chosen.nEPID);
            ++index;
            continue;
        }
        HostInfoStruct tested = candidate;
        // LAN addresses listed first get a head start over the first public one.
        if (lanHeadStart && !IsLanIP(tested.host.host)) {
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
bool EPNodeManger::TestCandidate(u32 dst, const HostInfoStruct& candidate) {
    VYCmdPacket text;
    text.SetParam("MainCmd", 14);
    text.SetParam("DSTVYID", dst);
    text.SetParam("Ip", std::string(candidate.host.host));
    text.SetParam("Prot", static_cast<int>(candidate.host.port));
    text.SetParam("DATAID", static_cast<int>(candidate.nDataID));
    text.SetParam("EPID", candidate.nEPID);
    _VYHOSTInfo host = candidate.host;
    int sent = -1;
    m_endpoints.WithEndpoint(candidate.nEPID, [&](EPNode& node) { sent = node.TestConnect(host, text, dst); });
    return sent != -1;
}

// The first TCP candidate not connecting already.
bool EPNodeManger::ConTCPFromDstIDHost(u32 dst) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    for (HostInfoStruct& candidate : it->second) {
        if (candidate.nConType != TCP_CANDIDATE || candidate.nState == CANDIDATE_CONNECTING) continue;
        candidate.nState = CANDIDATE_CONNECTING;
        _VYHOSTInfo host = candidate.host;
        ConRemoteHostInfo(host, dst, 0);
        return true;
    }
    return false;
}

// An attempt that cannot start (no endpoint) fails through the status
// queue, like a transport's, so the next candidate or the final failure
// follows.
bool EPNodeManger::ConRemoteHostInfo(const _VYHOSTInfo& host, u32 dst, u32 EPID) {
    VYAutoLock lock(&m_nodeLock);
    if (dst == 0) {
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
            OnUpdateEPStatus(dst, 0, VYNETS_FAIL);
            return true;
        }
        ConEPNode(made, target, dst);
        return true;
    }
    if (EPID == 0) return true;
    if (!m_endpoints.WithEndpoint(EPID, [&](EPNode& node) { node.EPConnect(target, dst); }))
        OnUpdateEPStatus(dst, EPID, VYNETS_FAIL);
    return true;
}

u32 EPNodeManger::NewEPNode(_VYHOSTInfo& local) {
    return m_endpoints.Open(local, m_nSelfVYID);
}

u32 EPNodeManger::NewProxyEPNode(_VYHOSTInfo& local) {
    VYAutoLock lock(&m_nodeLock);
    u32 EPID = NewEPNode(local);
    if (EPID != 0) AddUDPEPIDHostInfo(EPID, local);
    return EPID;
}

bool EPNodeManger::CreateProxySrv(_VYHOSTInfo& local) {
    if (NewProxyEPNode(local) == 0) return false;
    g_NETProi = 1;
    return true;
}

int EPNodeManger::ConEPNode(u32 EPID, _VYHOSTInfo& host, u32 dst) {
    int result = -1;
    m_endpoints.WithEndpoint(EPID, [&](EPNode& node) { result = node.EPConnect(host, dst); });
    return result;
}

// The destination's link is up (or its order is dropped): the list goes,
// and with it every endpoint that only its candidates used.
bool EPNodeManger::DelDstIDFromDstIDHostListMap(u32 dst, u32 EPID) {
    (void)EPID;  // recorded as the destination's link by the caller, so kept
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    std::set<u32> used;
    for (const HostInfoStruct& candidate : it->second) used.insert(candidate.nEPID);
    m_DstIDHostListMap.erase(it);
    for (u32 endpoint : used) ReleaseIfUnused(endpoint);
    return true;
}

bool EPNodeManger::DelHostInfoFromDstIDHostListMap(u32 dst) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    std::vector<HostInfoStruct>& list = it->second;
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
        return false;
    }
    if (failedType == UDP_CANDIDATE)
        ConTestSuccessFromDstIDHost(dst);
    else if (!ConTCPFromDstIDHost(dst))
        TryConUDP(dst, false);
    return true;
}

// Only UDP candidates are tested, so a result never names a TCP one.
bool EPNodeManger::DelTimeOutHostInfoFromDstIDHostListMap(u32 dst, u16 dataId, u32 EPID) {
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
        ReleaseIfUnused(EPID);
        return true;
    }
    ReleaseIfUnused(EPID);
    if (!bisNotifyUDPConnect(dst)) ConTCPFromDstIDHost(dst);
    return false;
}

bool EPNodeManger::ConTestSuccessFromDstIDHost(u32 dst) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    for (HostInfoStruct& candidate : it->second) {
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

bool EPNodeManger::FindEPIDFromDstIDHost(u32 dst, u32 EPID) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [EPID](const HostInfoStruct& candidate) { return candidate.nEPID == EPID; });
}

bool EPNodeManger::FindUDPEPIDFromUDPConList(u32 EPID) { return m_UDPConList.count(EPID) != 0; }

bool EPNodeManger::bisNotifyUDPConnect(u32 dst) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [](const HostInfoStruct& candidate) { return candidate.nConType == UDP_CANDIDATE; });
}

u16 EPNodeManger::bisNotifyRunConnect(u32 dst) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return NO_LIST;
    bool connecting = std::any_of(it->second.begin(), it->second.end(), [](const HostInfoStruct& candidate) {
        return candidate.nState == CANDIDATE_CONNECTING;
    });
    return connecting ? SOME_CONNECTING : NONE_CONNECTING;
}

bool EPNodeManger::IsConnectingFrom(u32 dst, u32 EPID) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [EPID](const HostInfoStruct& candidate) {
        return candidate.nConType == UDP_CANDIDATE && candidate.nState == CANDIDATE_CONNECTING &&
               candidate.nEPID == EPID;
    });
}

void EPNodeManger::ReleaseIfUnused(u32 EPID) {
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

void EPNodeManger::DoTestConnect(const char* text, u16 len) {
    if (!text || len == 0) return;
    VYCmdPacket result(EPTextAt(text, len));
    switch (static_cast<int>(result.GetParam("Status"))) {
    case 0: DoTestConnectSuccess(result); break;
    case -1: DoTestConnectTimeOut(result); break;
    default: break;
    }
}

// Only a result that this node's transport wrote ("Status" present) moves
// the candidate to the address it names; the tested node's own echo counts
// as an answer at the address that was tested.
void EPNodeManger::DoTestConnectSuccess(VYCmdPacket& result) {
    u32 dst = result.GetParam("DSTVYID");
    u16 port = result.GetParam("Prot");
    std::string ip = result.GetParam("Ip");
    u16 dataId = result.GetParam("DATAID");
    u32 EPID = result.GetParam("EPID");
    bool fromTransport = !static_cast<std::string>(result.GetParam("Status")).empty();
    VYAutoLock lock(&m_nodeLock);
    u16 running = bisNotifyRunConnect(dst);
    if (running == NO_LIST) return;
    for (HostInfoStruct& candidate : m_DstIDHostListMap[dst]) {
        if (candidate.nConType != UDP_CANDIDATE || candidate.nDataID != dataId || candidate.nEPID != EPID) continue;
        if (fromTransport) {
            candidate.host.SetHost(ip);
            candidate.host.port = port;
        }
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

void EPNodeManger::DoTestConnectTimeOut(VYCmdPacket& result) {
    u32 dst = result.GetParam("DSTVYID");
    u16 dataId = result.GetParam("DATAID");
    u32 EPID = result.GetParam("EPID");
    VYAutoLock lock(&m_nodeLock);
    if (DelTimeOutHostInfoFromDstIDHostListMap(dst, dataId, EPID)) FinalFailure(dst);
}

// ---- final failure ----

void EPNodeManger::FinalFailure(u32 dst) {
    if (dst == 0) m_serverLinked = false;
    m_failedDsts.push_back(dst);
}

void EPNodeManger::ReportFailures() {
    std::vector<u32> failed;
    {
        VYAutoLock lock(&m_nodeLock);
        failed.swap(m_failedDsts);
    }
    for (u32 dst : failed) {
        LOG_Print(LOG_LEVEL_INFO, __FILE__, __func__, __LINE__, "every candidate of %u failed", dst);
        if (dst == 0)
            Report(0, VYNETS_FAIL);
        else
            NotifyRouterConFail(dst);
    }
}
