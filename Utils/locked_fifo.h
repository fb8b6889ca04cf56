// The locked FIFO of owned record pointers behind the three record pools;
// not for use outside Utils.
#pragma once

#include <stddef.h>

#include <deque>

#include "Utils/VYAutoLock.h"
#include "Utils/VYCritSection.h"

namespace vy_detail {

// Owns every pointer it holds. Null pointers are never queued, so a null from PopFront always
// means the queue was empty. The destructor deletes whatever is still queued. A pointer taken out
// with PopFront belongs to the caller from then on.
template <class T>
class LockedFifo {
public:
    LockedFifo() = default;
    ~LockedFifo() { Clear(); }
    LockedFifo(const LockedFifo&) = delete;
    LockedFifo& operator=(const LockedFifo&) = delete;

    void PushBack(T* record) {
        if (!record) return;
        VYAutoLock guard(&m_lock);
        m_queue.push_back(record);
    }
    void PushFront(T* record) {
        if (!record) return;
        VYAutoLock guard(&m_lock);
        m_queue.push_front(record);
    }
    T* PopFront() {
        VYAutoLock guard(&m_lock);
        if (m_queue.empty()) return nullptr;
        T* front = m_queue.front();
        m_queue.pop_front();
        return front;
    }
    size_t Size() {
        VYAutoLock guard(&m_lock);
        return m_queue.size();
    }
    void Clear() {
        VYAutoLock guard(&m_lock);
        // Deletes each queued record while holding the lock; records already popped are not
        // touched.
        for (T* record : m_queue) delete record;
        m_queue.clear();
    }

private:
    std::deque<T*> m_queue;
    VYCritSection m_lock;
};

}  // namespace vy_detail
