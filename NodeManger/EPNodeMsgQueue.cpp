/*
 * Keeps the node's messages in one locked deque, charging each its data size plus a fixed overhead
 * against a running byte total. Push adds that cost and Pop removes it under the same mutex, and
 * Clear zeroes it.
 */
#include "NodeManger/EPNodeMsgQueue.h"

EPNodeMsgQueue::EPNodeMsgQueue(size_t mediaLimit, size_t commandLimit, size_t statusLimit)
    : m_mediaLimit(mediaLimit), m_commandLimit(commandLimit), m_statusLimit(statusLimit) {}

size_t EPNodeMsgQueue::LimitOf(u16 type) const {
    switch (type) {
    case MSG_MEDIA: return m_mediaLimit;
    case MSG_STATUS: return m_statusLimit;
    default: return m_commandLimit;
    }
}

bool EPNodeMsgQueue::Push(VYNodeMsg* msg) {
    std::unique_ptr<VYNodeMsg> owned(msg);
    if (!owned) return false;
    size_t cost = Cost(*owned);
    std::lock_guard<std::mutex> guard(m_lock);
    // Every type is checked against the total of all types: with the defaults, at 10 MiB held a
    // media message is refused while commands and statuses still enter.
    if (m_bytes + cost > LimitOf(owned->GetMsgType())) {
        ++m_dropped;
        return false;
    }
    m_bytes += cost;
    m_queue.push_back(std::move(owned));
    return true;
}

std::unique_ptr<VYNodeMsg> EPNodeMsgQueue::Pop() {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_queue.empty()) return nullptr;
    std::unique_ptr<VYNodeMsg> msg = std::move(m_queue.front());
    m_queue.pop_front();
    m_bytes -= Cost(*msg);
    return msg;
}

bool EPNodeMsgQueue::IsEmpty() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_queue.empty();
}

void EPNodeMsgQueue::Clear() {
    std::deque<std::unique_ptr<VYNodeMsg>> doomed;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        doomed.swap(m_queue);
        m_bytes = 0;
    }
}

size_t EPNodeMsgQueue::Dropped() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_dropped;
}
