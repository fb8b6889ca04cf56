// Locked, unbounded FIFO of owned VYRTSBuffer records, with a push to the
// front for buffers that must go out next.
#pragma once

#include "Utils/VYRTSBuffer.h"
#include "Utils/locked_fifo.h"

class VYRTSBufferPool {
public:
    VYRTSBufferPool();
    virtual ~VYRTSBufferPool();
    VYRTSBufferPool(const VYRTSBufferPool&) = delete;
    VYRTSBufferPool& operator=(const VYRTSBufferPool&) = delete;

    virtual void PushRTSBuffer(VYRTSBuffer* buffer);         // null is ignored
    virtual void PushRTSBufferAtFront(VYRTSBuffer* buffer);  // null is ignored
    virtual VYRTSBuffer* PopRTSBuffer();                     // null when empty
    virtual int GetRTSPoolSize();                            // 1 when anything is queued, else 0
    virtual int GetPoolSize();                               // number of queued records
    virtual void ClearRTSPool();

private:
    vy_detail::LockedFifo<VYRTSBuffer> m_queue;
};
