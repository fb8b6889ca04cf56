// Reliable (level-0) pipe delivery at this node: the source's stores of
// unacknowledged frames, the destinations the router gives them, the
// acknowledgements that release frames, the resend when the pipe's run
// route changes, and a destination's in-order intake.
#include <algorithm>

#include "NodeManger/EPNodeManger.h"
#include "NodeManger/EPWire.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"

// ---- the source ----

bool EPNodeManger::AddDstVYIDToPipeNoLostDatabuf(u32 pipe, u32 dst) {
    VYAutoLock lock(&m_nodeLock);
    std::shared_ptr<CNoLostDataBug>& store = m_noLostBufMap[pipe];
    if (!store) store = std::make_shared<CNoLostDataBug>();
    return store->AddDstVYID(dst);
}

std::shared_ptr<CNoLostDataBug> EPNodeManger::FindNoLostDataBuf(u32 pipe) {
    VYAutoLock lock(&m_nodeLock);
    auto it = m_noLostBufMap.find(pipe);
    return it == m_noLostBufMap.end() ? nullptr : it->second;
}

int EPNodeManger::GetNoLostWaitingWriters(u32 pipe) {
    std::shared_ptr<CNoLostDataBug> store = FindNoLostDataBuf(pipe);
    return store ? store->GetWaitingWriters() : 0;
}

// On the writer's thread. The writer holds the store while it waits in it
// (no manager lock held), so a store condemned meanwhile outlives it.
NoLostData EPNodeManger::NoLostDataBufProcess(u16 channel, _RTSHead& head, char* payload, u16 len) {
    std::shared_ptr<CNoLostDataBug> store;
    {
        VYAutoLock lock(&m_nodeLock);
        // A stopping manager has condemned every store it had.
        if (!m_running) return nullptr;
        auto it = m_noLostBufMap.find(head.id);
        if (it == m_noLostBufMap.end()) {
            LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "no reliable buffer for pipe %u", head.id);
            return nullptr;
        }
        store = it->second;
    }
    return store->PushDataBufList(channel, head, payload, len, m_noLostWaitMs);
}

void EPNodeManger::AckNoLostDataBufProcess(u8 dataId, u32 acknowledger, u32 pipe) {
    if (std::shared_ptr<CNoLostDataBug> store = FindNoLostDataBuf(pipe)) store->AckDataBuf(dataId, acknowledger);
}

std::vector<_DataBuf> EPNodeManger::GetNoAckDataBufList(u32 pipe) {
    std::shared_ptr<CNoLostDataBug> store = FindNoLostDataBuf(pipe);
    return store ? store->GetNoAckDataBuf(true) : std::vector<_DataBuf>();
}

void EPNodeManger::RestoryReSendFlag(u32 pipe) {
    if (std::shared_ptr<CNoLostDataBug> store = FindNoLostDataBuf(pipe)) store->RestoryReSendFlag();
}

std::vector<u32> EPNodeManger::GetDstListFromNoLostDataBuf(u32 pipe) {
    std::shared_ptr<CNoLostDataBug> store = FindNoLostDataBuf(pipe);
    return store ? store->GetDstList() : std::vector<u32>();
}

std::vector<u8> EPNodeManger::GetDataIDListFromNoLostDataBuf(u32 pipe, u32 dst) {
    std::shared_ptr<CNoLostDataBug> store = FindNoLostDataBuf(pipe);
    return store ? store->GetUNAckDataIDFromDstID(dst) : std::vector<u8>();
}

// Every stored frame goes once more on the new route: towards each
// destination that still lacks it when another one has it, else to all.
void EPNodeManger::ReSendNoLostDataBufProess(u32 pipe, u32 route) {
    std::vector<_DataBuf> frames = GetNoAckDataBufList(pipe);
    if (frames.empty()) return;
    const std::vector<u32> dsts = GetDstListFromNoLostDataBuf(pipe);
    for (const _DataBuf& frame : frames) {
        _RTSHead head = frame.head;
        head.level = 0;
        head.seq = 0;
        head.forward = 1;
        head.route = route & 0x7;
        head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + frame.nLen);
        if (!frame.bAcked) {
            ProxyMedia(frame.nBoatType, head, frame.pData->data(), frame.nLen);
            continue;
        }
        for (u32 dst : dsts) {
            std::vector<u8> lacking = GetDataIDListFromNoLostDataBuf(pipe, dst);
            if (std::find(lacking.begin(), lacking.end(), frame.nDataID) == lacking.end()) continue;
            // The stored bytes may be on their way out on a writer's thread:
            // the destination goes into a copy.
            std::vector<char> targeted(*frame.pData);
            EPWriteU32(&targeted[4], dst);
            ProxyMedia(frame.nBoatType, head, targeted.data(), frame.nLen);
        }
    }
    RestoryReSendFlag(pipe);
}

void EPNodeManger::DelDstVYIDFromPipeNoLostDataBuf(VYCmdPacket& command) {
    const u32 node = command.GetParam("VYID");
    const u32 dst = command.GetParam("DSTVYID");
    const u32 pipe = command.GetParam("PIPEID");
    if (node != m_nSelfVYID) return;
    VYAutoLock lock(&m_nodeLock);
    auto it = m_noLostBufMap.find(pipe);
    if (it == m_noLostBufMap.end()) return;
    std::shared_ptr<CNoLostDataBug> store = it->second;
    store->DelDstVYID(dst);
    if (store->GetDstVYIDListSize() > 0) {
        store->ReCheckDataBuf();
        return;
    }
    // The last destination left: writers inside give up, and the store
    // goes with the last of them.
    m_noLostBufMap.erase(it);
    store->SetDelFlag();
}

void EPNodeManger::ClearPipeNoLostDataBuf() {
    VYAutoLock lock(&m_nodeLock);
    for (auto& entry : m_noLostBufMap) entry.second->SetDelFlag();
    m_noLostBufMap.clear();
}

// ---- a destination ----

std::vector<CNoLostReceiver::Outcome> EPNodeManger::SetNoLostPipeMangerReceiveData(u32 pipe, u16 tag, char* frame,
                                                                                   u16 len) {
    VYAutoLock lock(&m_nodeLock);
    if (m_pipeMangerMap.count(pipe) == 0) return {};
    return m_noLostRecvMap[pipe].Receive(tag, frame, len);
}

// Frames taken in order are passed up without their delivery head; each
// one taken, and each repeat, is acknowledged up the route it came down.
void EPNodeManger::OnReceiveNoLostData(u16 tag, _RTSHead& head, char* frame, u16 len) {
    for (CNoLostReceiver::Outcome& outcome : SetNoLostPipeMangerReceiveData(head.id, tag, frame, len)) {
        std::vector<char>& bytes = outcome.frame;
        _RTSHead received;
        received.Unpack(bytes.data());
        NoLostHead prefix;
        prefix.Unpack(bytes.data() + VY_RTS_HEAD_SIZE);
        if (outcome.deliver && m_listener) {
            // The head moves up over the delivery head, so the listener finds
            // the payload right behind it.
            _RTSHead up = received;
            up.length = static_cast<u16>(bytes.size() - EP_NOLOST_HEAD_SIZE);
            char* packet = bytes.data() + EP_NOLOST_HEAD_SIZE;
            up.Pack(packet);
            m_listener->OnReceivePipeData(up, packet, up.length);
        }
        SendNoLostAck(outcome.tag, received, prefix);
    }
}

// The frame's own head going back up, and its data id with the destination
// it named, or this node when it named none.
void EPNodeManger::SendNoLostAck(u16 tag, const _RTSHead& received, const NoLostHead& prefix) {
    _RTSHead head = received;
    head.forward = 0;
    head.length = VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE;
    NoLostHead ack = prefix;
    if (ack.nDstVYID == 0) ack.nDstVYID = m_nSelfVYID;
    char payload[EP_NOLOST_HEAD_SIZE];
    ack.Pack(payload);
    ProxyMedia(tag, head, payload, EP_NOLOST_HEAD_SIZE);
}
