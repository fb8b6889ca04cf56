// Locked, unbounded FIFO of owned VYDataBuffer records. A pushed record
// belongs to the pool until popped; the popping thread deletes it.
#pragma once

#include "Utils/VYDataBuffer.h"
#include "Utils/locked_fifo.h"

class VYDataBufferPool {
public:
    VYDataBufferPool();
    virtual ~VYDataBufferPool();
    VYDataBufferPool(const VYDataBufferPool&) = delete;
    VYDataBufferPool& operator=(const VYDataBufferPool&) = delete;

    virtual void PushDataBuffer(VYDataBuffer* buffer);  // null is ignored
    virtual VYDataBuffer* PopDataBuffer();              // null when empty
    virtual int GetPoolSize();                          // 1 when anything is queued, else 0
    virtual void ClearPool();

private:
    vy_detail::LockedFifo<VYDataBuffer> m_queue;
};
