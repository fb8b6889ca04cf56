/*
 * A thin wrapper over a LockedFifo; GetPoolSize reports only whether the pool is empty (0) or not
 * (1), never the count.
 */
#include "Utils/VYDataBufferPool.h"

VYDataBufferPool::VYDataBufferPool() {}
VYDataBufferPool::~VYDataBufferPool() {}

void VYDataBufferPool::PushDataBuffer(VYDataBuffer* buffer) { m_queue.PushBack(buffer); }
VYDataBuffer* VYDataBufferPool::PopDataBuffer() { return m_queue.PopFront(); }
int VYDataBufferPool::GetPoolSize() { return m_queue.Size() > 0 ? 1 : 0; }
void VYDataBufferPool::ClearPool() { m_queue.Clear(); }
