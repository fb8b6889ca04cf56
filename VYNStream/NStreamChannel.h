// Reassembly of one channel: its slices arrive in stream order and are split
// into frames by the length field of each frame's head. A frame that lies
// wholly in a slice is handed up from the slice; only the bytes of a frame
// that spans slices are held, in a buffer that exists only while they wait.
#pragma once

#include <memory>

#include "Utils/VYTypes.h"
#include "VYNStream/VYNStreamMsg.h"

class NStreamChannel {
public:
    enum : u32 { kBufferSize = 65535 };
    // What the held bytes are: the start of a frame too short to read its
    // head yet, or the first bytes of a frame of known length.
    enum : i32 { kFrameStart = 0, kShortHead = -1 };

    NStreamChannel() : m_state(kFrameStart), m_held(0) {}
    NStreamChannel(const NStreamChannel&) = delete;
    NStreamChannel& operator=(const NStreamChannel&) = delete;

    // Takes the next n bytes of the channel; every frame they complete goes
    // to sink->OnReachOnePacket(channel, ...), in order.
    void Append(u16 channel, char* data, u32 n, VYNStreamInMsg* sink);
    void Reset();

    i32 State() const { return m_state; }
    u32 Held() const { return m_held; }
    bool HasBuffer() const { return m_buffer != nullptr; }

private:
    void TakeFrames(u16 channel, char* data, u32 n, VYNStreamInMsg* sink);
    bool Keep(const char* data, u32 n, i32 state);
    void Release();

    std::unique_ptr<char[]> m_buffer;
    i32 m_state;  // kFrameStart, kShortHead or the length of the frame being joined
    u32 m_held;
};
