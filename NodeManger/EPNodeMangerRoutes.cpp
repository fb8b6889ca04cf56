// Routes of pipes: the hop-by-hop set-up the router orders, the removal of
// a route or a pipe at this node, and the relay that passes every pipe
// frame on to the neighbours its route names (channel-1 frames of a pipe
// this node runs go as aggregates of the newest frames).
#include <algorithm>
#include <string>

#include "NodeManger/EPNodeManger.h"
#include "NodeManger/EPWire.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYAutoRWLock.h"
#include "Utils/VYLog.h"

namespace {

enum { READ_LOCK = 1 };
enum { LEVEL_RELIABLE = 0 };
enum { ROUTER_REPORT_ADDED = 20, ROUTER_REPORT_ADD_FAILED = 21 };

// The node at one position of a route's path: "VYID1", "VYID2", ...
std::string PathKey(int position) { return "VYID" + std::to_string(position); }

}  // namespace

// ---- set-up (command 5) ----

bool EPNodeManger::RouterAddPipe(VYCmdPacket& command) {
    const u16 size = command.GetParam("VYSIZE");
    const u32 pipe = command.GetParam("PIPEID");
    const u32 dst = command.GetParam("DSTVYID");
    const u16 pos = command.GetParam("Pos");
    const u32 source = command.GetParam("VYID");
    const u32 route = command.GetParam("ROUNTID");
    auto fail = [&]() {
        NotifyRounterAddFail(source, pipe, dst, route);
        return false;
    };
    if (size == 0 || pipe == 0 || size < pos) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "error RouterAddPipe size == %d,pipe = %d,nPos = %d\n",
                  size, pipe, pos);
        return fail();
    }
    const u32 up = command.GetParam(PathKey(pos + 1));
    const u32 self = m_nSelfVYID;
    if (dst == self) {
        // A node of the new path that this destination still feeds on the
        // route is fed by the new path from now on.
        for (int hop = 1; hop < size; ++hop)
            if (!ProcessBackRouter(pipe, route, command.GetParam(PathKey(hop)))) break;
        if (!AddEPToPIPE(0, up, pipe, route)) return fail();
        {
            VYAutoLock lock(&m_nodeLock);
            m_pipeBindMap[pipe] = source;
            command.SetParam("Pos", pos + 1);
        }
        return ForwardRouterAddPipe(command, pipe, up) || fail();
    }
    const u32 down = command.GetParam(PathKey(pos - 1));
    command.SetParam("Pos", pos + 1);
    if (!EPDoAddPipe(pipe, down)) return fail();
    if (!AddEPToPIPE(down, up, pipe, route)) return fail();
    AddRountNextIDTOPipeDstIDMap(pipe, dst, route, down);
    if (source != self) return ForwardRouterAddPipe(command, pipe, up) || fail();
    SetPipeStartRunRountID(pipe, route);
    m_noLost.AddDst(pipe, dst);
    NotifyRounterAddSuccess(source, pipe, dst, route);
    return true;
}

// The message goes on to the upstream neighbour, which reads it as if the
// router had sent it.
bool EPNodeManger::ForwardRouterAddPipe(VYCmdPacket& command, u32 pipe, u32 up) {
    command.SetParam("MAINID", up);
    const std::string text = command.PacketToString();
    if (text.empty() || VY_RTS_HEAD_SIZE + 2 + text.size() > 0xFFFF) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "error pData is NULL \n");
        return false;
    }
    std::string payload(2, '\0');
    EPWriteU16(&payload[0], VY_SRV_ROUTER);
    payload += text;
    _RTSHead head;
    head.type = VYTP_OCMD;
    head.level = 0;
    head.id = pipe;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + payload.size());
    return SendDataToEP(up, 0, head, &payload[0], static_cast<u16>(payload.size()));
}

bool EPNodeManger::ProcessBackRouter(u32 pipe, u32 route, u32 hop) {
    VYAutoLock lock(&m_nodeLock);
    auto it = m_mediaRountMap.find(PipeRoute(pipe, route));
    if (it == m_mediaRountMap.end()) return false;
    std::vector<u32>& downstream = it->second.DstIDList;
    auto found = std::find(downstream.begin(), downstream.end(), hop);
    if (found != downstream.end()) downstream.erase(found);
    return true;
}

void EPNodeManger::NotifyRounterAddSuccess(u32 source, u32 pipe, u32 dst, u32 route) {
    NotifyRounterAdd(ROUTER_REPORT_ADDED, source, pipe, dst, route);
}

void EPNodeManger::NotifyRounterAddFail(u32 source, u32 pipe, u32 dst, u32 route) {
    NotifyRounterAdd(ROUTER_REPORT_ADD_FAILED, source, pipe, dst, route);
}

void EPNodeManger::NotifyRounterAdd(int mainCmd, u32 source, u32 pipe, u32 dst, u32 route) {
    VYCmdPacket report;
    report.SetParam("VYID", source);
    report.SetParam("PIPEID", pipe);
    report.SetParam("DSTVYID", dst);
    report.SetParam("ROUNTID", route);
    report.SetParam("MainCmd", mainCmd);
    SendDataToRouter(report.PacketToString());
}

void EPNodeManger::AddRountNextIDTOPipeDstIDMap(u32 pipe, u32 dst, u32 route, u32 next) {
    VYAutoLock lock(&m_nodeLock);
    std::vector<RountIDNextID>& hops = m_nextHopMap[PipeDst(pipe, dst)];
    for (RountIDNextID& hop : hops) {
        if (hop.nRountID == route) {
            hop.nNextID = next;
            return;
        }
    }
    RountIDNextID hop;
    hop.nRountID = route;
    hop.nNextID = next;
    hops.push_back(hop);
}

void EPNodeManger::DelRountNextIDFromPipeDstIDMap(u32 pipe, u32 dst, u32 route, u32 next) {
    auto it = m_nextHopMap.find(PipeDst(pipe, dst));
    if (it == m_nextHopMap.end()) return;
    std::vector<RountIDNextID>& hops = it->second;
    auto found = std::find_if(hops.begin(), hops.end(), [&](const RountIDNextID& hop) {
        return hop.nRountID == route && hop.nNextID == next;
    });
    if (found != hops.end()) hops.erase(found);
    if (hops.empty()) m_nextHopMap.erase(it);
}

// ---- removal (command 6) ----

bool EPNodeManger::RouterRemPipe(VYCmdPacket& command) {
    const u32 pipe = command.GetParam("PIPEID");
    const u32 node = command.GetParam("VYID");
    const u32 dst = command.GetParam("DSTVYID");
    const u32 next = command.GetParam("NEXTID");
    const u32 route = command.GetParam("ROUNTID");
    const u32 self = m_nSelfVYID;
    if (node != self) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "error RouterRemPipe DstID = %d, EPID = %d \n", dst,
                  self);
        return false;
    }
    if (pipe == 0) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "error RouterRemPipe pipe = %d\n", pipe);
        return false;
    }
    VYAutoLock lock(&m_nodeLock);
    if (dst == self) {
        m_pipeBindMap.erase(pipe);
        RemoveEPFromPIPE(0, pipe, 0);
        DelPipeManger(pipe);
    } else {
        EPDoRemPipe(pipe, next);
        RemoveEPFromPIPE(next, pipe, route);
        DelRountNextIDFromPipeDstIDMap(pipe, dst, route, next);
    }
    return true;
}

// ---- lookups (copies) ----

bool EPNodeManger::GetDstListFromPipeAndRouter(std::vector<u32>& out, u32 pipe, u32 route) {
    VYAutoLock lock(&m_nodeLock);
    auto it = m_mediaRountMap.find(PipeRoute(pipe, route));
    if (it == m_mediaRountMap.end()) return false;
    out = it->second.DstIDList;
    return true;
}

u32 EPNodeManger::GetNextFromPipeIDAndDstRouter(u32 pipe, u32 dst, u32 route) {
    VYAutoLock lock(&m_nodeLock);
    auto it = m_nextHopMap.find(PipeDst(pipe, dst));
    if (it == m_nextHopMap.end()) return 0;
    for (const RountIDNextID& hop : it->second)
        if (hop.nRountID == route) return hop.nNextID;
    return 0;
}

u32 EPNodeManger::GetPreIDFromPipeAndRouter(u32 pipe, u32 route) {
    VYAutoLock lock(&m_nodeLock);
    auto it = m_mediaRountMap.find(PipeRoute(pipe, route));
    return it == m_mediaRountMap.end() ? 0 : it->second.nPreVYID;
}

// ---- the relay ----

bool EPNodeManger::SendDataToEP(u32 node, u16 channel, _RTSHead& head, char* payload, u16 len) {
    u32 EPID = 0;
    {
        VYAutoLock lock(&m_nodeLock);
        auto link = m_DstEPMap.find(node);
        if (link != m_DstEPMap.end()) EPID = link->second;
    }
    VYAutoRWLock read(&m_epLock, READ_LOCK);
    EPNode* endpoint = FindEPNodeMap(EPID);
    if (!endpoint) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "SendDataToEP error 2 .....\n ");
        return false;
    }
    if (endpoint->SendNetData(node, channel, head, payload, len, m_block) == -1) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "SendDataToEP error 1...... \n");
        return false;
    }
    return true;
}

// The same buffer goes to each downstream node in turn; send failures are
// not looked at.
void EPNodeManger::SendDataToDownstream(u16 channel, _RTSHead& head, char* payload, u16 len) {
    std::vector<u32> downstream;
    if (!GetDstListFromPipeAndRouter(downstream, head.id, head.route)) return;
    for (u32 node : downstream) SendDataToEP(node, channel, head, payload, len);
}

void EPNodeManger::ProxyMedia(u16 channel, _RTSHead& head, char* payload, u16 len) {
    const u32 pipe = head.id;
    const u32 route = head.route;
    if (!head.forward) {
        u32 up = GetPreIDFromPipeAndRouter(pipe, route);
        if (up != 0) SendDataToEP(up, channel, head, payload, len);
        return;
    }
    if (head.level == LEVEL_RELIABLE) {
        // Its delivery head names the one destination a resend is meant for (0: all).
        if (!payload || len < EP_NOLOST_HEAD_SIZE) return;
        u32 dst = EPReadU32(payload + 4);
        if (dst == 0) {
            SendDataToDownstream(channel, head, payload, len);
            return;
        }
        u32 next = GetNextFromPipeIDAndDstRouter(pipe, dst, route);
        if (next != 0) SendDataToEP(next, channel, head, payload, len);
        return;
    }
    if (channel == PIPE_TEST_CHANNEL && FindPipeRunRountID(pipe)) {
        ProxyTestBuf(channel, head, payload, len);
        return;
    }
    SendDataToDownstream(channel, head, payload, len);
}

// ---- test buffers ----

// Storing, building the aggregate and dropping the oldest are one step
// under the node lock: relayed frames and writers' frames of a pipe meet here.
void EPNodeManger::ProxyTestBuf(u16 channel, _RTSHead& head, char* payload, u16 len) {
    std::vector<char> aggregate;
    {
        VYAutoLock lock(&m_nodeLock);
        if (!m_testBufMap[head.id].Add(head, payload, len, aggregate)) {
            LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "AddTestBufPipeID error \n ");
            if (m_testBufMap[head.id].Size() == 0) m_testBufMap.erase(head.id);
            return;
        }
    }
    _RTSHead outer = head;
    outer.length = static_cast<u16>(VY_RTS_HEAD_SIZE + aggregate.size());
    SendDataToDownstream(channel, outer, aggregate.data(), static_cast<u16>(aggregate.size()));
}

void EPNodeManger::DelectPipeTestBuf(u32 pipe) {
    VYAutoLock lock(&m_nodeLock);
    m_testBufMap.erase(pipe);
}

void EPNodeManger::OnReceiveTestBufMediaData(char* aggregate, u16 len) {
    SplitTestBuf(aggregate, len, [this](const _RTSHead& found, const char* record, u16 size) {
        _RTSHead head = found;
        if (!SetPipeMangerReceiveData(head.id, head.seq, head.route, head.level, head.type)) return;
        std::vector<char> copy(record, record + size);
        if (m_listener) m_listener->OnReceivePipeData(head, copy.data(), size);
    });
}
