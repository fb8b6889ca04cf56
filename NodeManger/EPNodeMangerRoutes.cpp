// Routes of pipes: the hop-by-hop set-up the router orders and the removal
// of a route or a pipe at this node.
#include <algorithm>
#include <string>

#include "NodeManger/EPNodeManger.h"
#include "NodeManger/EPWire.h"
#include "Utils/VYLog.h"

namespace {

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
    // Every failing exit below reports an add failure for this source, pipe, destination and route
    // to the router and returns false.
    auto fail = [&]() {
        NotifyRounterAddFail(source, pipe, dst, route);
        return false;
    };
    // A zero path size or pipe, or a position past the path size, ends the set-up here.
    if (size == 0 || pipe == 0 || size < pos) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "error RouterAddPipe size == %d,pipe = %d,nPos = %d\n",
                  size, pipe, pos);
        return fail();
    }
    // The set-up moves toward higher positions: up is the node one position on, and down is the
    // node one position back, whose link delivered this message.
    const u32 up = command.GetParam(PathKey(pos + 1));
    const u32 self = m_nSelfVYID;
    // At the destination the route begins: there is no downstream node, so it joins with down 0
    // and binds the pipe to the source.
    if (dst == self) {
        // A node of the new path that this destination still feeds on the
        // route is fed by the new path from now on.
        for (int hop = 1; hop < size; ++hop)
            if (!m_pipes.DropDownstream(pipe, route, command.GetParam(PathKey(hop)))) break;
        // AddEPToPIPE returns true without touching a link when JoinRoute refuses, and fails only
        // when the upstream link cannot take the pipe.
        if (!AddEPToPIPE(0, up, pipe, route)) return fail();
        m_pipes.Bind(pipe, source);
        command.SetParam("Pos", pos + 1);
        // True only when the frame left; a failed forward reports the failure and returns false.
        return ForwardRouterAddPipe(command, pipe, up) || fail();
    }
    const u32 down = command.GetParam(PathKey(pos - 1));
    command.SetParam("Pos", pos + 1);
    // The downstream link must take the pipe before this node joins the route and admits the
    // upstream link.
    if (!EPDoAddPipe(pipe, down)) return fail();
    if (!AddEPToPIPE(down, up, pipe, route)) return fail();
    m_pipes.AddNextHop(pipe, dst, route, down);
    // The source does not forward: it starts running the route, adds dst to reliable delivery and
    // reports success.
    if (source != self) return ForwardRouterAddPipe(command, pipe, up) || fail();
    m_pipes.StartRunRoute(pipe, route);
    m_noLost.AddDst(pipe, dst);
    NotifyRounterAddSuccess(source, pipe, dst, route);
    return true;
}

// The message goes on to the upstream neighbour, which reads it as if the
// router had sent it.
bool EPNodeManger::ForwardRouterAddPipe(VYCmdPacket& command, u32 pipe, u32 up) {
    // MAINID names the receiver, so the upstream node's router handling takes the message as
    // addressed to itself.
    command.SetParam("MAINID", up);
    const std::string text = command.PacketToString();
    // The frame length is a u16 covering the head, the 2-byte code and the text, so longer text is
    // refused, as is empty text.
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

// ---- removal (command 6) ----

bool EPNodeManger::RouterRemPipe(VYCmdPacket& command) {
    const u32 pipe = command.GetParam("PIPEID");
    const u32 node = command.GetParam("VYID");
    const u32 dst = command.GetParam("DSTVYID");
    const u32 next = command.GetParam("NEXTID");
    const u32 route = command.GetParam("ROUNTID");
    const u32 self = m_nSelfVYID;
    // Removal acts only on a command naming this node as VYID; a false return keeps StopPIPE from
    // reporting the stop.
    if (node != self) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "error RouterRemPipe DstID = %d, EPID = %d \n", dst,
                  self);
        return false;
    }
    if (pipe == 0) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "error RouterRemPipe pipe = %d\n", pipe);
        return false;
    }
    // At the destination the pipe is unbound and its whole record dropped; elsewhere only the link
    // to next, the route membership and the next-hop entry go.
    if (dst == self) {
        m_pipes.Unbind(pipe);
        ReleasePipe(pipe, m_pipes.LeaveRoute(0, pipe, 0));
        m_pipes.DropRecord(pipe);
        m_noLost.Forget(pipe);
    } else {
        EPDoRemPipe(pipe, next);
        ReleasePipe(pipe, m_pipes.LeaveRoute(next, pipe, route));
        m_pipes.DelNextHop(pipe, dst, route, next);
    }
    return true;
}
