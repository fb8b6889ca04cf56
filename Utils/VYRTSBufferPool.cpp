/*
 * Forwards each call to one LockedFifo: pushes go to the back, or to the front for a record that
 * must leave next, and pops take from the front.
 */
#include "Utils/VYRTSBufferPool.h"

VYRTSBufferPool::VYRTSBufferPool() {}
VYRTSBufferPool::~VYRTSBufferPool() {}

void VYRTSBufferPool::PushRTSBuffer(VYRTSBuffer* buffer) { m_queue.PushBack(buffer); }
void VYRTSBufferPool::PushRTSBufferAtFront(VYRTSBuffer* buffer) { m_queue.PushFront(buffer); }
VYRTSBuffer* VYRTSBufferPool::PopRTSBuffer() { return m_queue.PopFront(); }
int VYRTSBufferPool::GetRTSPoolSize() { return m_queue.Size() > 0 ? 1 : 0; }
int VYRTSBufferPool::GetPoolSize() { return static_cast<int>(m_queue.Size()); }
void VYRTSBufferPool::ClearRTSPool() { m_queue.Clear(); }
