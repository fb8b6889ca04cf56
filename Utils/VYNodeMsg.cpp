/*
 * Builds the messages queued between threads. One form carries only a status and a destination;
 * the other copies a head and a payload through CopyPayload. VYNodeMsgPool is a LockedFifo of
 * these messages whose size is the real count.
 */
#include "Utils/VYNodeMsg.h"

#include "Utils/payload_detail.h"

// A status above 65535 loses its high bits: 65537 is kept as 1.
VYNodeMsg::VYNodeMsg(u16 messageType, u32 EPID, u32 destinationId, u32 status)
    : m_size(0), m_type(messageType), m_level(0), m_status(static_cast<u16>(status)), m_dstId(destinationId),
      m_epid(EPID) {}

VYNodeMsg::VYNodeMsg(u16 messageType, u32 EPID, u16 level, const _RTSHead& head, const char* data, u16 length)
    : m_head(head), m_size(0), m_type(messageType), m_level(level), m_status(0), m_dstId(0), m_epid(EPID) {
    if (data && length > 0) m_data = vy_detail::CopyPayload(data, length, messageType != 0, &m_size);
}

VYNodeMsg::~VYNodeMsg() {}

VYNodeMsgPool::VYNodeMsgPool() {}
VYNodeMsgPool::~VYNodeMsgPool() {}

void VYNodeMsgPool::PushNodeMsg(VYNodeMsg* msg) { m_queue.PushBack(msg); }
VYNodeMsg* VYNodeMsgPool::PopNodeMsg() { return m_queue.PopFront(); }
bool VYNodeMsgPool::IsEmpty() { return m_queue.Size() == 0; }
int VYNodeMsgPool::GetPoolSize() { return static_cast<int>(m_queue.Size()); }
void VYNodeMsgPool::ClearPool() { m_queue.Clear(); }
