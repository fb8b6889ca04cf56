#include "NodeManger/EPNodeManger.h"

#include <algorithm>

#include "NodeManger/EPLocalAddress.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"

std::atomic<int> g_NETProi{0};

namespace {

// The MediaHeader word after the head carries the frame type in bits 14-15.
enum { MEDIA_HEADER_END = VY_RTS_HEAD_SIZE + 2 };

// The longest a level-0 writer waits for room, and how often the
// destructor looks whether the writers have left.
const u32 NOLOST_WAIT_MS = 600000;
const int WRITERS_POLL_MS = 5;

}  // namespace

EPNodeManger::EPNodeManger(EPNodeMangerMessage* listener, u32 ownId, bool block, EPTransportFactory* factory)
    : m_endpoints(this, factory ? factory : DefaultTransportFactory()),
      m_listener(listener),
      m_nSelfVYID(ownId),
      m_block(block),
      m_running(true),
      m_serverLinked(false),
      m_serverId(ownId),
      m_serverPort(0),
      m_addressSource(CollectLocalAddresses),
      m_pause(VYSleep),
      m_noLost(NOLOST_WAIT_MS),
      m_writersInside(0) {
    StartVYThread();
    InitMonHostInfoList();
}

EPNodeManger::~EPNodeManger() {
    m_running = false;
    m_pipes.ClearBinds();
    // Level-0 writers waiting for room give up now.
    m_noLost.Close();
    m_wake.SetVYEvent();
    WaitForVYThread();
    {
        VYAutoLock lock(&m_nodeLock);
        m_DstEPMap.clear();
        m_UDPConList.clear();
        m_MonHostInfoList.clear();
    }
    m_queue.Clear();
    m_endpoints.CloseAll();
    // Writers still inside have seen the running flag or their store
    // condemned; nothing they touch may go before they leave.
    while (m_writersInside.load() > 0) VYSleep(WRITERS_POLL_MS);
    // What the transports queued while they stopped.
    m_queue.Clear();
}

void EPNodeManger::SetLocalAddressSource(LocalAddressSource source) {
    VYAutoLock lock(&m_nodeLock);
    m_addressSource = std::move(source);
}

// ---- intake and worker ----

void EPNodeManger::OnUpdateEPStatus(u32 nodeId, u32 EPID, u16 status) {
    m_queue.Push(new VYNodeMsg(EPNodeMsgQueue::MSG_STATUS, EPID, nodeId, status));
    m_wake.SetVYEvent();
}

void EPNodeManger::OnReceiveData(u32 EPID, u16 tag, _RTSHead& head, char* data, u16 len) {
    if (!m_running || !data || len < VY_RTS_HEAD_SIZE) return;
    if (head.type == VYTP_RTP && tag > 1 && head.level >= 2) {
        // The frame type of a media frame follows the level it was sent at.
        if (len < MEDIA_HEADER_END) return;
        u8& high = reinterpret_cast<u8&>(data[VY_RTS_HEAD_SIZE + 1]);
        high = static_cast<u8>((high & 0x3F) | (head.level << 6));
    }
    bool media = head.type == VYTP_RTP || head.type == VYTP_INBAND;
    u16 type = media ? EPNodeMsgQueue::MSG_MEDIA : EPNodeMsgQueue::MSG_COMMAND;
    m_queue.Push(new VYNodeMsg(type, EPID, tag, head, data, len));
    m_wake.SetVYEvent();
}

void EPNodeManger::ThreadMain() {
    while (m_running) {
        std::unique_ptr<VYNodeMsg> msg = m_queue.Pop();
        if (!msg) {
            m_wake.WaitVYEvent(0);
            continue;
        }
        switch (msg->GetMsgType()) {
        case EPNodeMsgQueue::MSG_STATUS:
            DoEPNodeStutas(msg->GetDstID(), msg->GetEPID(), msg->GetStatus());
            break;
        case EPNodeMsgQueue::MSG_COMMAND:
            DoEPNodeCmd(msg->GetEPID(), msg->GetRTSHead(), msg->GetDataBuf(), msg->GetDataSize());
            break;
        case EPNodeMsgQueue::MSG_MEDIA:
            DoMediaData(msg->GetEPID(), msg->GetLevel(), msg->GetRTSHead(), msg->GetDataBuf(), msg->GetDataSize());
            break;
        default:
            break;
        }
    }
}

void EPNodeManger::DoEPNodeStutas(u32 nodeId, u32 EPID, u16 status) {
    switch (status) {
    case VYNETS_FAIL: DoConFail(EPID, nodeId); break;
    case VYNETS_DISCONNECT: DoDisConnect(EPID, nodeId); break;
    case VYNETS_CONOUT: DoConOut(EPID, nodeId); break;
    case VYNETS_SUCCESS: DoConSuccess(EPID, nodeId); break;
    case VYNETS_CONNECTED: DoConnected(EPID, nodeId); break;
    case VYNETS_WARN: DoConWarn(EPID, nodeId); break;
    default: break;
    }
    ReportFailures();
}

void EPNodeManger::DoEPNodeCmd(u32 EPID, _RTSHead& head, char* data, u16 len) {
    // len counts the head, the payload and the NUL the queue added.
    if (!data || len <= VY_RTS_HEAD_SIZE) return;
    char* payload = data + VY_RTS_HEAD_SIZE;
    u16 size = static_cast<u16>(len - VY_RTS_HEAD_SIZE);
    switch (head.type) {
    case VYTP_IBCMD: DoIBCmd(head, payload, size); break;
    case VYTP_OCMD: DoOCommand(EPID, head, data, len); break;
    case VYTP_OK: DoVYOKCommand(EPID, head, payload, size); break;
    case VYTP_TEST: DoTestConnect(payload, size); break;
    case VYTP_NATRSP: DoRspStun(EPID, payload, size); break;
    default: break;
    }
    ReportFailures();
}

// ---- links ----

bool EPNodeManger::FindLink(u32 nodeId, u32* EPID) {
    VYAutoLock lock(&m_nodeLock);
    auto it = m_DstEPMap.find(nodeId);
    if (it == m_DstEPMap.end()) return false;
    *EPID = it->second;
    return true;
}

u32 EPNodeManger::GetEPIDFromDstID(u32 nodeId) {
    auto it = m_DstEPMap.find(nodeId);
    return it == m_DstEPMap.end() ? 0 : it->second;
}

u32 EPNodeManger::FindSYSRouterMap(u32 id) {
    VYAutoLock lock(&m_nodeLock);
    auto it = m_SYSRouterMap.find(id);
    return it == m_SYSRouterMap.end() ? 0 : it->second;
}

bool EPNodeManger::IsServerLink(u32 EPID) { return EPID != 0 && FindSYSRouterMap(0) == EPID; }

void EPNodeManger::AddSysConDstIDList(u32 id) {
    VYAutoLock lock(&m_nodeLock);
    if (std::find(m_SysConDstIDList.begin(), m_SysConDstIDList.end(), id) == m_SysConDstIDList.end())
        m_SysConDstIDList.push_back(id);
}

void EPNodeManger::DelSysConDstIDFromList(u32 id) {
    auto it = std::find(m_SysConDstIDList.begin(), m_SysConDstIDList.end(), id);
    if (it != m_SysConDstIDList.end()) m_SysConDstIDList.erase(it);
}

u32 EPNodeManger::GetSysConDstIDFromList() { return m_SysConDstIDList.empty() ? 0 : m_SysConDstIDList.front(); }

// ---- link statuses ----
//
// The handlers change the tables under the node lock and report after
// releasing it, so a listener may call back into WritePipeData (a login
// request on status 9) without holding up the manager's other threads.

void EPNodeManger::Report(u32 id, u16 status) {
    if (m_listener) m_listener->OnUpdatePipeStatus(id, status);
}

void EPNodeManger::DoConSuccess(u32 EPID, u32 nodeId) {
    {
        VYAutoLock lock(&m_nodeLock);
        if (nodeId != 0) {
            m_DstEPMap[nodeId] = EPID;
            DelDstIDFromDstIDHostListMap(nodeId, EPID);
            return;
        }
        if (m_serverLinked) return;
        m_serverLinked = true;
        m_SYSRouterMap[0] = EPID;
        m_DstEPMap[0] = EPID;
        DelDstIDFromDstIDHostListMap(0, EPID);
        m_endpoints.WithEndpoint(EPID, [](EPNode& node) {
            if (node.GetProto() == VYNetProto::TCPDirect) g_NETProi = 2;
            if (node.GetProto() == VYNetProto::WANUDP) g_NETProi = 1;
        });
    }
    Report(0, VYNETS_SUCCESS);
}

void EPNodeManger::DoConnected(u32 EPID, u32 nodeId) {
    if (nodeId == 0) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "EPNodeManger::DoConnected nDstID = 0 error \n");
        return;
    }
    VYAutoLock lock(&m_nodeLock);
    m_DstEPMap[nodeId] = EPID;
    if (m_nSelfVYID < 65535) m_SYSRouterMap[nodeId] = EPID;
}

// The failed endpoint goes once nothing uses it any more, so a reachable
// candidate on the same endpoint can still be tried. A failure for a
// destination without a list is late (its link is up, or it was given up)
// and reports nothing.
void EPNodeManger::DoConFail(u32 EPID, u32 nodeId) {
    VYAutoLock lock(&m_nodeLock);
    bool hadList = m_DstIDHostListMap.count(nodeId) != 0;
    bool goesOn = DelHostInfoFromDstIDHostListMap(nodeId);
    ReleaseIfUnused(EPID);
    if (hadList && !goesOn) FinalFailure(nodeId);
}

void EPNodeManger::DoDisConnect(u32 EPID, u32 nodeId) {
    enum { PEER_LOST, SERVER_LOST, SERVER_SWITCHED } outcome = PEER_LOST;
    u32 newServer = 0;
    {
        VYAutoLock lock(&m_nodeLock);
        if (!FindUDPEPIDFromUDPConList(EPID)) m_endpoints.Close(EPID);
        if (nodeId < 65535) DelSysConDstIDFromList(nodeId);
        m_DstEPMap.erase(nodeId);
        u32 server = m_serverId;
        if (nodeId == 0 || nodeId == server) {
            m_SYSRouterMap.erase(0);
            m_DstEPMap.erase(0);
            m_DstEPMap.erase(server);
            newServer = GetSysConDstIDFromList();
            if (!m_SysConDstIDList.empty()) {
                u32 link = GetEPIDFromDstID(newServer);
                m_SYSRouterMap[0] = link;
                m_DstEPMap[0] = link;
                m_serverId = newServer;
                outcome = SERVER_SWITCHED;
            } else {
                outcome = SERVER_LOST;
            }
        }
    }
    switch (outcome) {
    case SERVER_LOST: Report(nodeId, VYNETS_DISCONNECT); break;
    case SERVER_SWITCHED: NotifyRouterSysConChange(newServer); break;
    default: NotifyRouterConDisConnect(nodeId); break;
    }
}

void EPNodeManger::DoConOut(u32 EPID, u32 nodeId) {
    (void)EPID;
    // A node without an id that connected in is no table's key; its loss
    // must not touch the server link's entries under key 0.
    if (nodeId == 0) return;
    if (m_nSelfVYID < 65535) {
        Report(nodeId, VYNETS_CONOUT);
        VYAutoLock lock(&m_nodeLock);
        m_SYSRouterMap.erase(nodeId);
    }
    VYAutoLock lock(&m_nodeLock);
    m_DstEPMap.erase(nodeId);
}

void EPNodeManger::DoConWarn(u32 EPID, u32 nodeId) {
    if (EPID == 0 || EPID == FindSYSRouterMap(0)) return;
    NotifyRouter(13, nodeId);
}
