// Reliable (level-0) delivery at this node: the engine decides, this file
// sends what it returns along the pipe's route and passes up what it takes.
#include "NodeManger/EPNodeManger.h"

// On the writer's thread; no manager lock is held while it waits.
NoLostData EPNodeManger::NoLostDataBufProcess(u16 channel, _RTSHead& head, char* payload, u16 len) {
    // A stopping manager has closed the engine, or is about to.
    if (!m_running) return nullptr;
    return m_noLost.Store(channel, head, payload, len);
}

void EPNodeManger::SendNoLost(const NoLostSend& send) {
    _RTSHead head = send.head;
    ProxyMedia(send.channel, head, send.payload->data(), send.len);
}

void EPNodeManger::ReSendNoLostDataBufProess(u32 pipe, u32 route) {
    std::vector<NoLostSend> frames = m_noLost.Resend(pipe, route);
    if (frames.empty()) return;
    for (const NoLostSend& frame : frames) SendNoLost(frame);
    m_noLost.ResendDone(pipe);
}

void EPNodeManger::DelDstVYIDFromPipeNoLostDataBuf(VYCmdPacket& command) {
    const u32 node = command.GetParam("VYID");
    const u32 dst = command.GetParam("DSTVYID");
    const u32 pipe = command.GetParam("PIPEID");
    if (node != m_nSelfVYID) return;
    m_noLost.DropDst(pipe, dst);
}

void EPNodeManger::OnReceiveNoLostData(u16 tag, _RTSHead& head, char* frame, u16 len) {
    if (!m_pipes.HasRecord(head.id)) return;
    for (NoLostStep& step : m_noLost.Receive(m_nSelfVYID, head.id, tag, frame, len)) {
        if (step.deliver && m_listener) m_listener->OnReceivePipeData(step.up, step.packet.data(), step.up.length);
        SendNoLost(step.ack);
    }
}
