// The LAN node manager's queue: a priority list (statuses, commands) drained
// before the normal list (presence texts). It is fed from the network, so it
// is bounded: when full, a priority message pushes out the oldest normal one,
// and a message that finds no room is dropped.
#pragma once

#include <stddef.h>

#include <deque>

#include "NodeManger/EPNodeMSG.h"
#include "Utils/VYCritSection.h"

class EPNodeMSGPool {
public:
    enum { DEFAULT_CAPACITY = 4096 };

    explicit EPNodeMSGPool(size_t capacity = DEFAULT_CAPACITY);
    virtual ~EPNodeMSGPool();
    EPNodeMSGPool(const EPNodeMSGPool&) = delete;
    EPNodeMSGPool& operator=(const EPNodeMSGPool&) = delete;

    // Both take ownership (null is ignored); false when the message was
    // dropped for lack of room (it is then deleted).
    bool PushEPMSG(EPNodeMSG* msg);
    bool PushFrontEPMSG(EPNodeMSG* msg);
    EPNodeMSG* PopEPMSG();  // priority first; null when empty
    int GetPoolSize();      // 1 when anything is queued, else 0
    size_t ClearPool();   // both lists; the number of messages dropped
    size_t ClearTexts();  // the normal list alone; the number dropped

private:
    std::deque<EPNodeMSG*> m_normal;
    std::deque<EPNodeMSG*> m_priority;
    size_t m_capacity;
    VYCritSection m_lock;
};
