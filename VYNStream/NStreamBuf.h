// One channel's queue of outgoing frames: a byte ring of whole frames (head
// then payload) that the packet builder cuts at any byte. The storage exists
// only while the ring holds bytes.
#pragma once

#include <atomic>
#include <memory>

#include "Utils/VYCritSection.h"
#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"

class NStreamBuf {
public:
    enum : u32 { kCapacity = 65535, kMaxCut = 1500 };

    NStreamBuf();
    virtual ~NStreamBuf();
    NStreamBuf(const NStreamBuf&) = delete;
    NStreamBuf& operator=(const NStreamBuf&) = delete;

    // Queues head and payload as one frame; false when it does not fit now.
    // The queued head's length is the frame's real length, so the receiver
    // cuts the stream where this frame ends.
    bool PushDataBuf(const _RTSHead& head, const char* data, u32 len);
    // Moves up to `want` (1..1500) queued bytes into out; returns how many.
    u32 CutDataBuf(char* out, u32 want);
    bool IsEmpty() const { return m_count.load(std::memory_order_acquire) == 0; }

private:
    std::unique_ptr<char[]> m_storage;
    u32 m_write;
    u32 m_read;
    u32 m_end;  // end of the valid bytes in the upper part
    std::atomic<u32> m_count;
    bool m_wrapped;
    VYCritSection m_lock;
};
