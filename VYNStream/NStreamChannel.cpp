/*
 * Rebuilds frames from one channel's slices. Append decides by m_state. With kShortHead, the held
 * head bytes are topped up and then split again from the buffer. With a positive state, the bytes
 * fill a frame of that known length, the frame is handed up, and the rest of the slice goes on.
 * TakeFrames walks frames by each head's length, hands up complete ones in place, and gives any
 * tail to Keep. Keep allocates the buffer on demand; Release drops it and returns to kFrameStart.
 */
#include "VYNStream/NStreamChannel.h"

#include <string.h>

#include <new>

#include "Utils/VYLog.h"

namespace {

void HandUp(VYNStreamInMsg* sink, u16 channel, char* frame, u32 length) {
    _RTSHead head;
    head.Unpack(frame);
    // The head is unpacked from the frame's own first bytes; the length passed on is the head's
    // length field.
    if (sink) sink->OnReachOnePacket(channel, head, frame, static_cast<u16>(length));
}

}  // namespace

void NStreamChannel::Reset() {
    Release();
}

void NStreamChannel::Release() {
    m_buffer.reset();
    m_state = kFrameStart;
    m_held = 0;
}

// Holds n bytes (which may already lie at the buffer's start) in the buffer.
bool NStreamChannel::Keep(const char* data, u32 n, i32 state) {
    // The buffer is allocated only when bytes must wait.
    if (!m_buffer) {
        m_buffer.reset(new (std::nothrow) char[kBufferSize]);
        if (!m_buffer) {
            // Nothing can be held: the channel starts again at the next slice.
            Release();
            return false;
        }
    }
    // Skipped when the bytes already lie at the buffer's start. memmove is used because the source
    // can lie inside the buffer.
    if (data != m_buffer.get()) memmove(m_buffer.get(), data, n);
    m_held = n;
    m_state = state;
    return true;
}

void NStreamChannel::Append(u16 channel, char* data, u32 n, VYNStreamInMsg* sink) {
    if (n == 0 || !data) return;
    if (m_state == kShortHead) {
        // At most 9 bytes wait here and a slice is at most 4091 bytes long.
        if (m_held + n > kBufferSize) {
            Release();
            return;
        }
        memcpy(m_buffer.get() + m_held, data, n);
        m_held += n;
        // The held bytes are split again only once they exceed a head's size.
        if (m_held <= VY_RTS_HEAD_SIZE) return;
        const u32 total = m_held;
        // The state is reset first because TakeFrames may call Keep on these very bytes, which
        // start at the buffer.
        m_held = 0;
        m_state = kFrameStart;
        TakeFrames(channel, m_buffer.get(), total, sink);
        return;
    }
    if (m_state > 0) {
        const u32 frame = static_cast<u32>(m_state);
        // Frame still incomplete. For example, frame 100, held 40, n 30 leaves 70 held.
        if (m_held + n < frame) {
            memcpy(m_buffer.get() + m_held, data, n);
            m_held += n;
            return;
        }
        // For example, frame 100, held 70 and n 50 give missing 30: the frame is handed up and 20
        // bytes go to TakeFrames.
        const u32 missing = frame - m_held;
        memcpy(m_buffer.get() + m_held, data, missing);
        m_held = 0;
        m_state = kFrameStart;
        HandUp(sink, channel, m_buffer.get(), frame);
        // The slice ended exactly with the frame, so nothing waits and the buffer is dropped.
        if (n == missing) {
            Release();
            return;
        }
        data += missing;
        n -= missing;
    }
    TakeFrames(channel, data, n, sink);
}

// Splits bytes that start with a frame; data may be the buffer itself.
void NStreamChannel::TakeFrames(u16 channel, char* data, u32 n, VYNStreamInMsg* sink) {
    for (;;) {
        if (n < VY_RTS_HEAD_SIZE) {
            Keep(data, n, kShortHead);
            return;
        }
        _RTSHead head;
        head.Unpack(data);
        const u32 frame = head.length;
        // A bad head drops anything held and the rest of this slice; the next slice is read as a
        // frame start.
        if (head.version == 0 || frame < VY_RTS_HEAD_SIZE) {
            LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "[%d]bad frame head len =%u\n", channel, frame);
            Release();
            return;
        }
        if (frame > n) {
            // The frame runs past this slice, so every remaining byte is held and the state
            // records the frame's length.
            Keep(data, n, static_cast<i32>(frame));
            return;
        }
        HandUp(sink, channel, data, frame);
        const u32 rest = n - frame;
        // Only a rest longer than a head goes round again; a rest of 1 to VY_RTS_HEAD_SIZE bytes
        // waits as a short head.
        if (rest > VY_RTS_HEAD_SIZE) {
            data += frame;
            n = rest;
            continue;
        }
        if (rest > 0) {
            LOG_Print(LOG_LEVEL_DEBUG, __FILE__, __func__, __LINE__, "[%d]appdata more len =%u\n", channel, rest);
            Keep(data + frame, rest, kShortHead);
        } else {
            Release();
        }
        return;
    }
}
