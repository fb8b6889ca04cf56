/*
 * Implements the control thread's queue. Each VYUDPData owns a NUL-terminated copy of a received
 * packet, or carries a command code or a job, together with the address it concerns. VYUDPDataPool
 * is a lock-guarded FIFO of owned pointers; it counts queued packets on push and pop so that only
 * packets are capped.
 */
#include "NetFactory/VYUDPDataPool.h"

#include <string.h>

#include "Utils/VYAutoLock.h"

VYUDPData::VYUDPData(const char* data, u16 length, const std::string& host, u16 port, u16 command)
    : m_host(host), m_port(port), m_size(0), m_command(command) {
    // An item without a buffer keeps its command and address; GetBuf returns null and the size is
    // 0. A length of 0xFFFF is refused because length + 1 would overflow m_size.
    if (data == nullptr || length == 0 || length == 0xFFFF) return;
    m_buffer.reset(new char[length + 1]);
    memcpy(m_buffer.get(), data, length);
    m_buffer[length] = '\0';
    // A 20-byte packet gives a 21-byte buffer and m_size 21.
    m_size = static_cast<u16>(length + 1);
}

VYUDPData::VYUDPData(std::function<void()> task)
    : m_port(0), m_size(0), m_command(VYUDPCMD_TASK), m_task(std::move(task)) {}

VYUDPData::~VYUDPData() {}

VYUDPDataPool::VYUDPDataPool() : m_packets(0) {}

VYUDPDataPool::~VYUDPDataPool() { ClearPool(); }

bool VYUDPDataPool::PushUDPData(VYUDPData* item) {
    if (item == nullptr) return false;
    VYAutoLock guard(&m_lock);
    const bool packet = item->GetCmd() == VYUDPCMD_PACKET;
    if (packet && m_packets >= kMaxQueuedPackets) {
        delete item;
        return false;
    }
    if (packet) ++m_packets;
    m_queue.push_back(item);
    return true;
}

VYUDPData* VYUDPDataPool::PopUDPData() {
    VYAutoLock guard(&m_lock);
    if (m_queue.empty()) return nullptr;
    VYUDPData* item = m_queue.front();
    m_queue.pop_front();
    // The decrement keeps m_packets equal to the packets queued, so each pop makes room for one
    // more.
    if (item->GetCmd() == VYUDPCMD_PACKET) --m_packets;
    return item;
}

int VYUDPDataPool::GetPoolSize() {
    VYAutoLock guard(&m_lock);
    return m_queue.empty() ? 0 : 1;
}

int VYUDPDataPool::GetPoolRealSize() {
    VYAutoLock guard(&m_lock);
    return static_cast<int>(m_queue.size());
}

void VYUDPDataPool::ClearPool() {
    VYAutoLock guard(&m_lock);
    // Items still queued are deleted unrun, jobs included.
    for (VYUDPData* item : m_queue) delete item;
    m_queue.clear();
    m_packets = 0;
}
