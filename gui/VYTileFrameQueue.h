// The tile's frame queue. Frames come from the framework's delivery thread
// and wait here for the tile's decode thread. The queue is bounded; once it
// fills it refuses everything up to the next key frame, so a slow tile sheds
// whole groups of pictures instead of growing. It is bound to the call id of
// the tile's video call: frames of any other call (late frames of a closed
// call, frames for a reused tile) are refused. A refused frame's payload is
// freed at once; a queued one belongs to the queue until popped.
#pragma once

#include <cstdint>
#include <deque>

#include "Utils/VYCritSection.h"
#include "gui/VYGuiRecords.h"

class VYTileFrameQueue {
public:
    static constexpr int kMaxFrames = 31;
    static constexpr int kKeyFrame = 2;
    static constexpr int kCallIdChars = 39;

    struct Entry {
        _CamtData frame;
        int64_t stamp = 0; // when it was queued, for a measurement hook; 0 when none
    };

    enum class Push { Queued, Full, WaitingForKey, OtherCall };

    VYTileFrameQueue();
    ~VYTileFrameQueue();
    VYTileFrameQueue(const VYTileFrameQueue&) = delete;
    VYTileFrameQueue& operator=(const VYTileFrameQueue&) = delete;

    // Takes the frame's payload whatever the outcome.
    Push push(_CamtData& frame, int64_t stamp = 0);
    // The number of frames queued before the call; 0 when empty (out untouched).
    int pop(Entry& out);
    // Frees every queued payload.
    void clear();

    // Binds the queue to a call (cut to kCallIdChars characters). Drop mode
    // stays as it is: a bound tile still starts at a key frame.
    void bind(const char* callId);
    // Unbinds, empties the queue and waits for a key frame again.
    void reset();

    bool isCurrentCall(const char* callId) const;
    bool waitingForKeyFrame() const;
    int size() const;

    // Held by the tile around its own steps that must see the queue unchanged.
    VYCritSection& lock() { return m_queueLock; }

private:
    void clearLocked();

    mutable VYCritSection m_queueLock;
    std::deque<Entry> m_frames;
    bool m_bWaitKeyFrame = true;
    char m_callId[kCallIdChars + 1] = {};
};
