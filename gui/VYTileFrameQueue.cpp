/*
 * Implements the bounded frame queue, which accepts frames of one call only. push() runs the
 * admission checks under the queue lock and either keeps the frame's payload or releases it with
 * std::free. pop() hands out the oldest entry. bind() and reset() change which call is accepted.
 */
#include "gui/VYTileFrameQueue.h"

#include <cstdlib>
#include <cstring>

#include "Utils/VYAutoLock.h"

namespace {

void freePayload(_CamtData& frame)
{
    std::free(frame.pData);
    frame.pData = nullptr;
}

} // namespace

VYTileFrameQueue::VYTileFrameQueue() = default;

VYTileFrameQueue::~VYTileFrameQueue()
{
    clear();
}

VYTileFrameQueue::Push VYTileFrameQueue::push(_CamtData& frame, int64_t stamp)
{
    Push result;
    {
        VYAutoLock guard(&m_queueLock);
        if (!isCurrentCall(frame.callid)) {
            result = Push::OtherCall;
        } else if (static_cast<int>(m_frames.size()) >= kMaxFrames) {
            m_bWaitKeyFrame = true;
            result = Push::Full;
        } else if (!m_bWaitKeyFrame || frame.nFrameType == kKeyFrame) {
            m_frames.push_back(Entry{frame, stamp});
            m_bWaitKeyFrame = false;
            frame.pData = nullptr; // the queue's now
            return Push::Queued;
        } else {
            result = Push::WaitingForKey;
        }
    }
    // Each refused path leaves the locked block, and its payload is freed outside the lock.
    freePayload(frame);
    return result;
}

int VYTileFrameQueue::pop(Entry& out)
{
    VYAutoLock guard(&m_queueLock);
    const int before = static_cast<int>(m_frames.size());
    if (before > 0) {
        // The entry is copied out with its payload pointer, so the caller now owns the payload and
        // must free it.
        out = m_frames.front();
        m_frames.pop_front();
    }
    // The count from before the pop is returned, so a result of 1 means the queue is now empty.
    return before;
}

void VYTileFrameQueue::clear()
{
    VYAutoLock guard(&m_queueLock);
    clearLocked();
}

void VYTileFrameQueue::clearLocked()
{
    for (Entry& e : m_frames)
        freePayload(e.frame);
    m_frames.clear();
}

void VYTileFrameQueue::bind(const char* callId)
{
    VYAutoLock guard(&m_queueLock);
    std::memset(m_callId, 0, sizeof m_callId);
    if (callId != nullptr)
        std::strncpy(m_callId, callId, kCallIdChars);
}

void VYTileFrameQueue::reset()
{
    VYAutoLock guard(&m_queueLock);
    clearLocked();
    std::memset(m_callId, 0, sizeof m_callId);
    m_bWaitKeyFrame = true;
}

bool VYTileFrameQueue::isCurrentCall(const char* callId) const
{
    VYAutoLock guard(&m_queueLock);
    // An unbound queue, with an empty id, refuses every frame; reset() depends on this.
    if (m_callId[0] == '\0' || callId == nullptr)
        return false;
    // A frame's call id is a NUL-terminated field of at most 104 bytes.
    return strnlen(callId, sizeof(_CamtData::callid)) <= kCallIdChars
           && std::strcmp(m_callId, callId) == 0;
}

bool VYTileFrameQueue::waitingForKeyFrame() const
{
    VYAutoLock guard(&m_queueLock);
    return m_bWaitKeyFrame;
}

int VYTileFrameQueue::size() const
{
    VYAutoLock guard(&m_queueLock);
    return static_cast<int>(m_frames.size());
}
