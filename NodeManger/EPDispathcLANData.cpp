/*
 * Hands LAN media to the listener on a thread of its own. ReceiveLANData copies each frame into a
 * queued record and wakes the thread. ThreadMain pops the records and calls OnReceiveLANPipeData.
 * m_queuedBytes counts what the queue holds: the sender raises it and the thread lowers it as each
 * record is taken, so a full queue drops new frames instead of growing.
 */
#include "NodeManger/EPDispathcLANData.h"

#include <memory>

#include "Utils/VYLog.h"

EPDispathcLANData::EPDispathcLANData(EPLANodeMangerMessage* listener, size_t byteLimit)
    : m_listener(listener), m_running(false), m_byteLimit(byteLimit), m_queuedBytes(0), m_dropped(0) {}

EPDispathcLANData::~EPDispathcLANData() {
    // Stopping comes before the join, because the thread leaves its loop only once m_running is
    // false and the event is set.
    StopLANDispatch();
    WaitForVYThread();
}

bool EPDispathcLANData::StartLANDispatch() {
    m_running = true;
    return StartVYThread();
}

void EPDispathcLANData::StopLANDispatch() {
    m_running = false;
    m_queue.ClearPool();
    m_wake.SetVYEvent();
}

// Record overhead counts too, so a flood of tiny frames is bounded as well.
size_t EPDispathcLANData::Cost(u16 length) { return length + sizeof(VYNodeMsg); }

void EPDispathcLANData::ReceiveLANData(u32 EPID, u16 tag, _RTSHead& head, char* packet, u16 length) {
    if (!m_running || !packet || length == 0) return;
    size_t cost = Cost(length);
    // The cost is reserved before the check, so senders racing for the last room cannot both pass;
    // the one that goes over the limit gives its cost back.
    if (m_queuedBytes.fetch_add(cost) + cost > m_byteLimit) {
        m_queuedBytes -= cost;
        // Only every thousandth drop is logged, starting with the first.
        if (m_dropped++ % 1000 == 0)
            LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "media queue full, frame dropped");
        return;
    }
    // The tag travels in the record's level field.
    m_queue.PushNodeMsg(new VYNodeMsg(0, EPID, tag, head, packet, length));
    m_wake.SetVYEvent();
}

void EPDispathcLANData::ThreadMain() {
    while (m_running) {
        std::unique_ptr<VYNodeMsg> msg(m_queue.PopNodeMsg());
        if (!msg) {
            m_wake.WaitVYEvent(0);
            continue;
        }
        m_queuedBytes -= Cost(msg->GetDataSize());
        if (m_listener)
            m_listener->OnReceiveLANPipeData(msg->GetLevel(), msg->GetRTSHead(), msg->GetDataBuf(),
                                             msg->GetDataSize());
    }
}
