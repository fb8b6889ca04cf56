// Little-endian fields and whole reads and writes at explicit offsets.
#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace riff {

inline void put32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

inline void put16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

inline void putTag(uint8_t* p, const char* tag)
{
    std::memcpy(p, tag, 4);
}

inline uint32_t get32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

inline uint16_t get16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Four-character codes compare without regard to case.
bool tagEquals(const void* a, const char* b, size_t n = 4);

// Writes every byte of `iov` at `offset`, going on after short writes;
// false on an error (errno tells which).
bool writeAllAt(int fd, const iovec* iov, int count, off_t offset);
// Reads exactly `n` bytes at `offset`; false on an error or a short file.
bool readAllAt(int fd, void* buf, size_t n, off_t offset);
// Reads exactly `n` bytes at the descriptor's position.
bool readAll(int fd, void* buf, size_t n);

}  // namespace riff
