// Pipes at this node: letting a pipe through a link, the frames this node
// writes into a pipe, the frames it receives, the relay, and the router
// commands that start, stop and steer a pipe. The pipe table decides; the
// frames leave here.
#include "NodeManger/EPNodeManger.h"
#include "NodeManger/EPWire.h"
#include "Utils/VYLog.h"

namespace {

enum { LEVEL_RELIABLE = 0 };

}  // namespace

// ---- route membership and the links' pipe admission ----

bool EPNodeManger::AddEPToPIPE(u32 down, u32 up, u32 pipe, u32 route) {
    if (!m_pipes.JoinRoute(down, up, pipe, route)) return true;
    if (up != 0 && !EPDoAddPipe(pipe, up)) return false;
    m_pipes.AddRecord(pipe);
    return true;
}

bool EPNodeManger::EPDoAddPipe(u32 pipe, u32 neighbour) { return SetPipeOption(VYNetOption::DoAddPipe, pipe, neighbour); }

bool EPNodeManger::EPDoRemPipe(u32 pipe, u32 neighbour) { return SetPipeOption(VYNetOption::DoRemPipe, pipe, neighbour); }

// The link's transport admits (23) or forgets (24) the pipe; false when no
// endpoint carries a link to the neighbour.
bool EPNodeManger::SetPipeOption(u16 code, u32 pipe, u32 neighbour) {
    VYCmdPacket packet;
    packet.SetParam("PIPEID", pipe);
    packet.SetParam("VYID", neighbour);
    u32 EPID = 0;
    if (!m_links.FindLink(neighbour, &EPID)) return false;
    m_endpoints.WithEndpoint(EPID, [&](EPNode& node) {
        if (code == VYNetOption::DoAddPipe)
            node.DoAddPipe(packet);
        else
            node.DoRemPipe(packet);
    });
    return true;
}

// The upstream links forget the pipe; a pipe gone from this node starts its
// reliable intake again from nothing.
void EPNodeManger::ReleasePipe(u32 pipe, const PipeLeave& left) {
    for (u32 up : left.release) EPDoRemPipe(pipe, up);
    if (left.recordGone) m_noLost.Forget(pipe);
}

// ---- sending ----

// Levels 1-3 leave from the caller's buffer; a level-0 frame leaves from
// the reliable buffer's copy, which begins with its delivery head.
int EPNodeManger::WritePipeFrame(const _VYPacketInfo& info, char* data, u16 len) {
    if (!data || len == 0) {
        LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "Write Pipe Data Err .................\n");
        return -1;
    }
    const bool reliable = (info.nLevel & 0x3) == LEVEL_RELIABLE;
    const size_t payload = len + (reliable ? EP_NOLOST_HEAD_SIZE : 0);
    _RTSHead head;
    if (!MakeFrameHead(info, info.nVYID, payload, head)) return -1;
    // Held until the send below has returned, whatever happens to the store.
    NoLostData stored;
    if (reliable) {
        stored = NoLostDataBufProcess(info.nBoatType, head, data, len);
        if (!stored) {
            LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "Write Pipe Data Err .................\n");
            return -1;
        }
        data = stored->data();
    }
    u32 route = m_pipes.RouteForWrite(head.id, head.level, head.type);
    if (route == 0) return 0;
    if (!reliable) {
        u16 seq = 0;
        if (!m_pipes.NextSendSeq(head.id, seq)) {
            LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__,
                      "GetPipeMangerSendData nPipeID = %d fail ....\n ", head.id);
            return -1;
        }
        head.seq = seq;
    }
    head.route = route & 0x7;
    head.forward = 1;
    ProxyMedia(info.nBoatType, head, data, static_cast<u16>(payload));
    return 0;
}

// ---- receiving ----

void EPNodeManger::DoMediaData(u32 EPID, u16 tag, _RTSHead& head, char* frame, u16 len) {
    if (!frame || len < VY_RTS_HEAD_SIZE) return;
    ProxyMedia(tag, head, frame + VY_RTS_HEAD_SIZE, static_cast<u16>(len - VY_RTS_HEAD_SIZE));
    OnReceiveMediaData(EPID, tag, head, frame, len);
}

void EPNodeManger::OnReceiveMediaData(u32 EPID, u16 tag, _RTSHead& head, char* frame, u16 len) {
    (void)EPID;
    if (!head.forward) {
        // Acknowledgements of reliable delivery travel back up; other
        // frames going up were only relayed.
        if (head.level != LEVEL_RELIABLE || len < VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE) return;
        const char* ack = frame + VY_RTS_HEAD_SIZE;
        m_noLost.Ack(head.id, static_cast<u8>(EPReadU32(ack) & 0xFF), EPReadU32(ack + 4));
        return;
    }
    if (!m_pipes.IsBound(head.id)) return;  // this node only relays the pipe
    if (head.level == LEVEL_RELIABLE) {
        OnReceiveNoLostData(tag, head, frame, len);
        return;
    }
    if (tag == PIPE_TEST_CHANNEL) {
        OnReceiveTestBufMediaData(frame + VY_RTS_HEAD_SIZE, static_cast<u16>(len - VY_RTS_HEAD_SIZE));
        return;
    }
    if (!m_pipes.AcceptFrame(head.id, head.seq, head.route, head.level, head.type)) return;
    if (m_listener) m_listener->OnReceivePipeData(head, frame, len);
}

void EPNodeManger::OnReceiveTestBufMediaData(char* aggregate, u16 len) {
    SplitTestBuf(aggregate, len, [this](const _RTSHead& found, const char* record, u16 size) {
        _RTSHead head = found;
        if (!m_pipes.AcceptFrame(head.id, head.seq, head.route, head.level, head.type)) return;
        std::vector<char> copy(record, record + size);
        if (m_listener) m_listener->OnReceivePipeData(head, copy.data(), size);
    });
}

// ---- the relay ----

bool EPNodeManger::SendDataToEP(u32 node, u16 channel, _RTSHead& head, char* payload, u16 len) {
    u32 EPID = 0;
    m_links.FindLink(node, &EPID);
    int sent = -1;
    if (!m_endpoints.WithEndpoint(EPID, [&](EPNode& endpoint) {
            sent = endpoint.SendNetData(node, channel, head, payload, len, m_block);
        })) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "SendDataToEP error 2 .....\n ");
        return false;
    }
    if (sent == -1) {
        LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "SendDataToEP error 1...... \n");
        return false;
    }
    return true;
}

// The same buffer goes to each neighbour in turn; send failures are not
// looked at.
void EPNodeManger::ProxyMedia(u16 channel, _RTSHead& head, char* payload, u16 len) {
    PipeRelay relay = m_pipes.Relay(channel, head, payload, len);
    if (relay.to.empty()) return;
    if (!relay.aggregated) {
        for (u32 node : relay.to) SendDataToEP(node, channel, head, payload, len);
        return;
    }
    _RTSHead outer = head;
    outer.length = static_cast<u16>(VY_RTS_HEAD_SIZE + relay.aggregate.size());
    for (u32 node : relay.to)
        SendDataToEP(node, channel, outer, relay.aggregate.data(), static_cast<u16>(relay.aggregate.size()));
}

// ---- router commands: run, stop, run route ----

void EPNodeManger::RunPIPE(VYCmdPacket& command) {
    u32 pipe = command.GetParam("PIPEID");
    Report(pipe, VYNETS_PIPERUN);
}

void EPNodeManger::StopPIPE(VYCmdPacket& command) {
    if (!RouterRemPipe(command)) return;
    u32 pipe = command.GetParam("PIPEID");
    Report(pipe, VYNETS_PIPESTOP);
}

void EPNodeManger::SetPipeRunRountID(VYCmdPacket& command) {
    u32 route = command.GetParam("ROUNTID");
    u32 pipe = command.GetParam("PIPEID");
    if (m_pipes.SetRunRoute(pipe, route)) ReSendNoLostDataBufProess(pipe, route);
}
