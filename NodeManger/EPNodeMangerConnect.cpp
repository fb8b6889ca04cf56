// Connection candidates: the per-destination lists, the priority between
// UDP and TCP, connecting one candidate and moving on after a failure.
#include <algorithm>

#include "NodeManger/EPNodeManger.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYAutoRWLock.h"
#include "Utils/VYLog.h"

namespace {

enum { WRITE_LOCK = 0, READ_LOCK = 1 };
enum { TCP_CANDIDATE = 0, UDP_CANDIDATE = 1 };

}  // namespace

void EPNodeManger::SetConPriority(int priority) {
    VYAutoLock lock(&m_nodeLock);
    int unset = 0;
    g_NETProi.compare_exchange_strong(unset, priority);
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
    VYAutoLock lock(&m_nodeLock);
    switch (g_NETProi) {
    case 1:
        if (!bisNotifyUDPConnect(dst)) return ConTCPFromDstIDHost(dst);
        TryConUDP(dst, lanFirst);
        return true;
    case 2:
        if (ConTCPFromDstIDHost(dst)) return true;
        if (!bisNotifyUDPConnect(dst)) return false;
        TryConUDP(dst, lanFirst);
        return true;
    default:
        return false;
    }
}

void EPNodeManger::TryConUDP(u32 dst, bool lanFirst) {
    (void)lanFirst;
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return;
    std::vector<HostInfoStruct>& list = it->second;
    if (list.size() != 1) {
        // Several candidates are tested for reachability before one is
        // connected; this node manager has no reachability tests.
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "%zu candidates for %u left untried",
                  list.size(), dst);
        return;
    }
    if (list[0].nConType != UDP_CANDIDATE) return;
    list[0].nState = CANDIDATE_CONNECTING;
    HostInfoStruct candidate = list[0];
    ConRemoteHostInfo(candidate.host, dst, candidate.nEPID);
}

bool EPNodeManger::ConTCPFromDstIDHost(u32 dst) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    for (HostInfoStruct& candidate : it->second) {
        if (candidate.nConType != TCP_CANDIDATE) continue;
        candidate.nState = CANDIDATE_CONNECTING;
        _VYHOSTInfo host = candidate.host;
        ConRemoteHostInfo(host, dst, 0);
        return true;
    }
    return false;
}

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
        EPID = NewEPNode(local);
        if (EPID == 0) {
            // Without an endpoint no status could ever end this attempt.
            OnUpdateEPStatus(dst, 0, VYNETS_FAIL);
            return true;
        }
    }
    if (EPID != 0) ConEPNode(EPID, target, dst);
    return true;
}

u32 EPNodeManger::NewEPNode(_VYHOSTInfo& local) {
    VYAutoRWLock write(&m_epLock, WRITE_LOCK);
    u32 EPID = 0;
    return RunNewEPNode(local, &EPID) ? EPID : 0;
}

int EPNodeManger::ConEPNode(u32 EPID, _VYHOSTInfo& host, u32 dst) {
    VYAutoRWLock read(&m_epLock, READ_LOCK);
    EPNode* node = FindEPNodeMap(EPID);
    return node ? node->EPConnect(host, dst) : -1;
}

bool EPNodeManger::DelDstIDFromDstIDHostListMap(u32 dst, u32 EPID) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    // The destination's temporary endpoint, if it has one, is not needed any more.
    u32 temporary = 0;
    for (const HostInfoStruct& candidate : it->second) {
        u32 used = candidate.nEPID;
        if (used != 0 && used != EPID && !FindUDPEPIDFromUDPConList(used)) {
            temporary = used;
            break;
        }
    }
    m_DstIDHostListMap.erase(it);
    if (temporary != 0) DelEPNodeMap(temporary);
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

bool EPNodeManger::IsConnectingFrom(u32 dst, u32 EPID) {
    auto it = m_DstIDHostListMap.find(dst);
    if (it == m_DstIDHostListMap.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [EPID](const HostInfoStruct& candidate) {
        return candidate.nConType == UDP_CANDIDATE && candidate.nState == CANDIDATE_CONNECTING &&
               candidate.nEPID == EPID;
    });
}
