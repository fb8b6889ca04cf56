// A media buffer queued in a real-time stream session: an owned payload copy
// with its head, delivery level and block flag.
#pragma once

#include <memory>

#include "Utils/VYRTSHead.h"
#include "Utils/VYTypes.h"

class VYRTSBuffer {
public:
    // With data and a nonzero length: copies the head and the payload;
    // otherwise no payload and the default head.
    VYRTSBuffer(u16 level, const _RTSHead& head, const char* data, u16 length, bool block);
    // Default head, payload copied as above.
    VYRTSBuffer(u16 level, const char* data, u16 length, bool block);
    virtual ~VYRTSBuffer();
    VYRTSBuffer(const VYRTSBuffer&) = delete;
    VYRTSBuffer& operator=(const VYRTSBuffer&) = delete;

    u16 GetRTSLevel() const { return m_level; }
    _RTSHead& GetRTSHead() { return m_head; }
    char* GetRTSBuffer() const { return m_data.get(); }
    u16 GetRTSBufferSize() const { return m_size; }
    bool IsBlock() const { return m_block; }

private:
    u16 m_level;
    bool m_block;
    _RTSHead m_head;
    u16 m_size;
    std::unique_ptr<char[]> m_data;
};
