#include "NodeManger/EPNoLostEngine.h"

#include <algorithm>

#include "NodeManger/EPWire.h"
#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"

EPNoLostEngine::EPNoLostEngine(u32 waitMs) : m_waitMs(waitMs) {}

std::shared_ptr<CNoLostDataBug> EPNoLostEngine::Find(u32 pipe) {
    VYAutoLock lock(&m_lock);
    auto it = m_stores.find(pipe);
    return it == m_stores.end() ? nullptr : it->second;
}

// ---- the source ----

bool EPNoLostEngine::AddDst(u32 pipe, u32 dst) {
    VYAutoLock lock(&m_lock);
    std::shared_ptr<CNoLostDataBug>& store = m_stores[pipe];
    if (!store) store = std::make_shared<CNoLostDataBug>();
    return store->AddDstVYID(dst);
}

// The writer holds the store while it waits in it (no lock held), so a
// store condemned meanwhile outlives it.
NoLostData EPNoLostEngine::Store(u16 channel, const _RTSHead& head, const char* payload, u16 len) {
    std::shared_ptr<CNoLostDataBug> store;
    {
        VYAutoLock lock(&m_lock);
        if (m_closed) return nullptr;
        auto it = m_stores.find(head.id);
        if (it == m_stores.end()) {
            LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "no reliable buffer for pipe %u", head.id);
            return nullptr;
        }
        store = it->second;
    }
    return store->PushDataBufList(channel, head, payload, len, m_waitMs);
}

void EPNoLostEngine::Ack(u32 pipe, u8 dataId, u32 acknowledger) {
    if (std::shared_ptr<CNoLostDataBug> store = Find(pipe)) store->AckDataBuf(dataId, acknowledger);
}

int EPNoLostEngine::WaitingWriters(u32 pipe) {
    std::shared_ptr<CNoLostDataBug> store = Find(pipe);
    return store ? store->GetWaitingWriters() : 0;
}

// Every stored frame goes once more on the new route: towards each
// destination that still lacks it when another one has it, else to all.
std::vector<NoLostSend> EPNoLostEngine::Resend(u32 pipe, u32 route) {
    std::vector<NoLostSend> out;
    std::shared_ptr<CNoLostDataBug> store = Find(pipe);
    if (!store) return out;
    const std::vector<_DataBuf> frames = store->GetNoAckDataBuf(true);
    if (frames.empty()) return out;
    const std::vector<u32> dsts = store->GetDstList();
    for (const _DataBuf& frame : frames) {
        NoLostSend send;
        send.channel = frame.nBoatType;
        send.head = frame.head;
        send.head.level = 0;
        send.head.seq = 0;
        send.head.forward = 1;
        send.head.route = route & 0x7;
        send.head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + frame.nLen);
        send.len = frame.nLen;
        if (!frame.bAcked) {
            send.payload = frame.pData;
            out.push_back(send);
            continue;
        }
        for (u32 dst : dsts) {
            std::vector<u8> lacking = store->GetUNAckDataIDFromDstID(dst);
            if (std::find(lacking.begin(), lacking.end(), frame.nDataID) == lacking.end()) continue;
            // The stored bytes may be on their way out on a writer's thread:
            // the destination goes into a copy.
            auto targeted = std::make_shared<std::vector<char>>(*frame.pData);
            EPWriteU32(&(*targeted)[4], dst);
            send.payload = targeted;
            out.push_back(send);
        }
    }
    return out;
}

void EPNoLostEngine::ResendDone(u32 pipe) {
    if (std::shared_ptr<CNoLostDataBug> store = Find(pipe)) store->RestoryReSendFlag();
}

void EPNoLostEngine::DropDst(u32 pipe, u32 dst) {
    VYAutoLock lock(&m_lock);
    auto it = m_stores.find(pipe);
    if (it == m_stores.end()) return;
    std::shared_ptr<CNoLostDataBug> store = it->second;
    store->DelDstVYID(dst);
    if (store->GetDstVYIDListSize() > 0) {
        store->ReCheckDataBuf();
        return;
    }
    // The last destination left: writers inside give up, and the store
    // goes with the last of them.
    m_stores.erase(it);
    store->SetDelFlag();
}

void EPNoLostEngine::Close() {
    VYAutoLock lock(&m_lock);
    m_closed = true;
    for (auto& entry : m_stores) entry.second->SetDelFlag();
    m_stores.clear();
}

// ---- a destination ----

// Frames taken in order go up without their delivery head; each one taken,
// and each repeat, is acknowledged up the route it came down, with the
// destination it named, or this node when it named none.
std::vector<NoLostStep> EPNoLostEngine::Receive(u32 self, u32 pipe, u16 tag, const char* frame, u16 len) {
    std::vector<CNoLostReceiver::Outcome> outcomes;
    {
        VYAutoLock lock(&m_lock);
        outcomes = m_receivers[pipe].Receive(tag, frame, len);
    }
    std::vector<NoLostStep> steps;
    for (CNoLostReceiver::Outcome& outcome : outcomes) {
        NoLostStep step;
        std::vector<char>& bytes = outcome.frame;
        _RTSHead received;
        received.Unpack(bytes.data());
        NoLostHead prefix;
        prefix.Unpack(bytes.data() + VY_RTS_HEAD_SIZE);
        step.deliver = outcome.deliver;
        if (outcome.deliver) {
            // The head moves up over the delivery head, so the payload lies
            // right behind it.
            step.up = received;
            step.up.length = static_cast<u16>(bytes.size() - EP_NOLOST_HEAD_SIZE);
            step.packet.assign(bytes.begin() + EP_NOLOST_HEAD_SIZE, bytes.end());
            step.up.Pack(step.packet.data());
        }
        step.ack.channel = outcome.tag;
        step.ack.head = received;
        step.ack.head.forward = 0;
        step.ack.head.length = VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE;
        NoLostHead ack = prefix;
        if (ack.nDstVYID == 0) ack.nDstVYID = self;
        step.ack.payload = std::make_shared<std::vector<char>>(EP_NOLOST_HEAD_SIZE);
        ack.Pack(step.ack.payload->data());
        step.ack.len = EP_NOLOST_HEAD_SIZE;
        steps.push_back(std::move(step));
    }
    return steps;
}

void EPNoLostEngine::Forget(u32 pipe) {
    VYAutoLock lock(&m_lock);
    m_receivers.erase(pipe);
}
