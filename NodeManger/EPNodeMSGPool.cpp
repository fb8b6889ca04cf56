/*
 * Keeps two lock-guarded deques of owned message pointers that share one capacity. Pushes, pops
 * and clears take the lock only to move pointers; deletion and logging happen after it is
 * released. Producers push, and the consumer pops priority entries first.
 */
#include "NodeManger/EPNodeMSGPool.h"

#include "Utils/VYAutoLock.h"
#include "Utils/VYLog.h"

// A capacity of 0 becomes 1, so the pool can always hold one message.
EPNodeMSGPool::EPNodeMSGPool(size_t capacity) : m_capacity(capacity ? capacity : 1) {}

EPNodeMSGPool::~EPNodeMSGPool() { ClearPool(); }

bool EPNodeMSGPool::PushEPMSG(EPNodeMSG* msg) {
    if (!msg) return false;
    {
        VYAutoLock guard(&m_lock);
        if (m_normal.size() + m_priority.size() < m_capacity) {
            m_normal.push_back(msg);
            return true;
        }
    }
    LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "queue full, text dropped");
    delete msg;
    return false;
}

bool EPNodeMSGPool::PushFrontEPMSG(EPNodeMSG* msg) {
    if (!msg) return false;
    EPNodeMSG* evicted = nullptr;
    {
        VYAutoLock guard(&m_lock);
        // When full, a priority push evicts the oldest normal message. With only priority messages
        // queued, the new one is refused instead, so priority entries are never displaced.
        if (m_normal.size() + m_priority.size() >= m_capacity) {
            if (m_normal.empty()) {
                evicted = msg;
                msg = nullptr;
            } else {
                evicted = m_normal.front();
                m_normal.pop_front();
            }
        }
        if (msg) m_priority.push_back(msg);
    }
    if (evicted) LOG_Print(LOG_LEVEL_WARNING, __FILE__, __func__, __LINE__, "queue full, message dropped");
    delete evicted;
    return msg != nullptr;
}

EPNodeMSG* EPNodeMSGPool::PopEPMSG() {
    VYAutoLock guard(&m_lock);
    std::deque<EPNodeMSG*>& list = m_priority.empty() ? m_normal : m_priority;
    if (list.empty()) return nullptr;
    EPNodeMSG* front = list.front();
    list.pop_front();
    return front;
}

int EPNodeMSGPool::GetPoolSize() {
    VYAutoLock guard(&m_lock);
    return m_normal.empty() && m_priority.empty() ? 0 : 1;
}

size_t EPNodeMSGPool::ClearPool() {
    std::deque<EPNodeMSG*> normal, priority;
    {
        VYAutoLock guard(&m_lock);
        normal.swap(m_normal);
        priority.swap(m_priority);
    }
    for (EPNodeMSG* msg : normal) delete msg;
    for (EPNodeMSG* msg : priority) delete msg;
    // The count comes from the local copies, so messages pushed while these were deleted stay
    // queued and are not counted.
    return normal.size() + priority.size();
}

size_t EPNodeMSGPool::ClearTexts() {
    std::deque<EPNodeMSG*> normal;
    {
        VYAutoLock guard(&m_lock);
        normal.swap(m_normal);
    }
    for (EPNodeMSG* msg : normal) delete msg;
    return normal.size();
}
