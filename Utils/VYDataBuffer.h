// Owned bytes waiting to be written (type 0, stamped with the tick) or an
// owned text (any other type, copied with a NUL).
#pragma once

#include <memory>

#include "Utils/VYTypes.h"

class VYDataBuffer {
public:
    VYDataBuffer();
    // No source or length 0 gives an empty buffer. A text of 65535 bytes
    // cannot be carried with its NUL and also gives an empty buffer.
    VYDataBuffer(const char* source, u16 length, u16 type);
    virtual ~VYDataBuffer();
    VYDataBuffer(const VYDataBuffer&) = delete;
    VYDataBuffer& operator=(const VYDataBuffer&) = delete;

    u32 GetBufferTime() const { return m_tick; }
    u16 GetBufferSize() const { return m_size; }
    char* GetDataBuffer() const { return m_data.get(); }
    u16 GetBufferType() const { return m_type; }

private:
    u32 m_tick;
    u16 m_size;
    std::unique_ptr<char[]> m_data;
    u16 m_type;
};
