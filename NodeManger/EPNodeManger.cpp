#include "NodeManger/EPNodeManger.h"

#include "Utils/VYLog.h"
#include "Utils/VYUtilAPI.h"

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
      m_links(m_endpoints, *this, m_nSelfVYID, ownId),
      m_running(true),
      m_noLost(NOLOST_WAIT_MS),
      m_writersInside(0) {
    StartVYThread();
    m_links.InitMonHostInfoList();
}

EPNodeManger::~EPNodeManger() {
    m_running = false;
    m_pipes.ClearBinds();
    // Level-0 writers waiting for room give up now.
    m_noLost.Close();
    m_wake.SetVYEvent();
    WaitForVYThread();
    m_links.DropLinks();
    m_links.DropShared();
    m_queue.Clear();
    m_endpoints.CloseAll();
    // Writers still inside have seen the running flag or their store
    // condemned; nothing they touch may go before they leave.
    while (m_writersInside.load() > 0) VYSleep(WRITERS_POLL_MS);
    // What the transports queued while they stopped.
    m_queue.Clear();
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

// ---- link statuses ----
//
// The handlers change the tables under the node lock and report after
// releasing it, so a listener may call back into WritePipeData (a login
// request on status 9) without holding up the manager's other threads.

void EPNodeManger::Report(u32 id, u16 status) {
    if (m_listener) m_listener->OnUpdatePipeStatus(id, status);
}

void EPNodeManger::DoConSuccess(u32 EPID, u32 nodeId) {
    if (m_links.LinkUp(EPID, nodeId)) Report(0, VYNETS_SUCCESS);
}

void EPNodeManger::DoConnected(u32 EPID, u32 nodeId) {
    if (nodeId == 0) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "EPNodeManger::DoConnected nDstID = 0 error \n");
        return;
    }
    m_links.Connected(EPID, nodeId);
}

void EPNodeManger::DoConFail(u32 EPID, u32 nodeId) { m_links.Failed(EPID, nodeId); }

void EPNodeManger::DoDisConnect(u32 EPID, u32 nodeId) {
    u32 newServer = 0;
    switch (m_links.Lost(EPID, nodeId, &newServer)) {
    case EPServerLinks::SERVER_LOST: Report(nodeId, VYNETS_DISCONNECT); break;
    case EPServerLinks::SERVER_SWITCHED: NotifyRouterSysConChange(newServer); break;
    default: NotifyRouterConDisConnect(nodeId); break;
    }
}

void EPNodeManger::DoConOut(u32 EPID, u32 nodeId) {
    (void)EPID;
    // A node without an id that connected in is no table's key; its loss
    // must not touch the server link's entries under key 0.
    if (nodeId == 0) return;
    const bool speaksForRouter = m_nSelfVYID < 65535;
    if (speaksForRouter) Report(nodeId, VYNETS_CONOUT);
    m_links.ForgetNode(nodeId, speaksForRouter);
}

void EPNodeManger::DoConWarn(u32 EPID, u32 nodeId) {
    if (EPID == 0 || EPID == m_links.FindSYSRouterMap(0)) return;
    NotifyRouter(13, nodeId);
}
