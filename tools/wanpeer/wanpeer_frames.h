// Frames both ends of a WAN test can build and check: the bytes follow from
// a seed and the frame's number, and a running digest covers them in order.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

inline std::string WanTestFrame(uint32_t seed, uint32_t number, size_t size) {
    std::string out(size, '\0');
    uint64_t x = (static_cast<uint64_t>(seed) << 32) ^ (number * 0x9E3779B97F4A7C15ull) ^ 0x5DEECE66Dull;
    for (size_t i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        out[i] = static_cast<char>(x >> 24);
    }
    return out;
}

// FNV-1a over every byte of every frame, with each frame's length mixed in.
struct WanFrameDigest {
    uint64_t frames = 0;
    uint64_t bytes = 0;
    uint64_t hash = 1469598103934665603ull;

    void Add(const char* data, size_t length) {
        ++frames;
        bytes += length;
        Mix(static_cast<unsigned char>(length & 0xFF));
        Mix(static_cast<unsigned char>(length >> 8));
        for (size_t i = 0; i < length; ++i) Mix(static_cast<unsigned char>(data[i]));
    }
    bool operator==(const WanFrameDigest& o) const { return frames == o.frames && bytes == o.bytes && hash == o.hash; }

private:
    void Mix(unsigned char b) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
};
