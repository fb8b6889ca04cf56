/*
 * Converts between 16-bit linear PCM samples and 8-bit A-law or mu-law codes. Each encoder finds
 * the segment of the sample's magnitude by searching seg_end, packs the segment above four
 * mantissa bits, and flips bits with a mask chosen by the sign. Each decoder undoes the mask and
 * rebuilds a magnitude from segment and mantissa. The array functions and the byte wrappers all
 * loop over these per-sample converters. No state is kept between calls.
 */
#include "speechcodec/g711.h"

#include <cstdio>
#include <cstring>

namespace {

// Upper magnitude bound of each segment; search returns the first bound at or above a magnitude,
// so 1000 lands in segment 2 (above 0x1FF, not above 0x3FF).
const int16_t seg_end[8] = {0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF, 0x1FFF, 0x3FFF, 0x7FFF};

constexpr int kUlawBias = 0x84;

// Reports a null buffer or a non-positive byte count; the wrappers then return -1.
bool emptyInput(const void* in, const void* out, int bytes)
{
    if (in == nullptr || out == nullptr || bytes <= 0) {
        std::fputs("Error, empty data or transmit failed, exit !\n", stderr);
        return true;
    }
    return false;
}

// The byte buffers of the wrappers need not be aligned for int16_t.
template <typename Encode>
int encodeBytes(const char* pcm, char* code, int bytes, Encode encode)
{
    if (emptyInput(pcm, code, bytes))
        return -1;
    // An odd trailing byte is dropped, so a one-byte input yields 0 codes rather than -1.
    const int count = bytes / 2;
    for (int i = 0; i < count; ++i) {
        int16_t s;
        std::memcpy(&s, pcm + 2 * i, 2);
        code[i] = static_cast<char>(encode(s));
    }
    return count;
}

template <typename Decode>
int decodeBytes(const char* code, char* pcm, int bytes, Decode decode)
{
    if (emptyInput(code, pcm, bytes))
        return -1;
    for (int i = 0; i < bytes; ++i) {
        const int16_t s = decode(static_cast<uint8_t>(code[i]));
        std::memcpy(pcm + 2 * i, &s, 2);
    }
    return bytes * 2;
}

}  // namespace

int search(int value, const int16_t* table, int size)
{
    for (int i = 0; i < size; ++i)
        if (value <= table[i])
            return i;
    return size;
}

uint8_t linear2alaw(int16_t sample)
{
    int mask;
    int mag;
    if (sample >= 0) {
        mask = 0xD5;
        mag = sample;
    } else {
        mask = 0x55;
        // -1 .. -7 would give a negative magnitude and a loud wrong code;
        // they belong to the smallest negative step like -8 does.
        mag = -sample - 8;
        if (mag < 0)
            mag = 0;
    }
    // Worked: sample 1000 gives segment 2, mantissa (1000 >> 5) & 0xF = 15, code 0x2F, sent as
    // 0x2F ^ 0xD5 = 0xFA; alaw2linear(0xFA) returns 1008.
    const int seg = search(mag, seg_end, 8);
    if (seg >= 8)
        return static_cast<uint8_t>(0x7F ^ mask);
    int code = seg << 4;
    // Segments 0 and 1 share a step of 16, so both take magnitude bits 4-7; each higher segment
    // doubles the step.
    code |= seg < 2 ? (mag >> 4) & 0xF : (mag >> (seg + 3)) & 0xF;
    return static_cast<uint8_t>(code ^ mask);
}

int16_t alaw2linear(int code)
{
    // XOR with 0x55 restores the bits the encoder flipped; bit 7 is then set for a non-negative
    // sample.
    code = (code & 0xFF) ^ 0x55;
    int t = (code & 0xF) << 4;
    const int seg = (code & 0x70) >> 4;
    if (seg == 0)
        t += 8;
    else
        t = (t + 0x108) << (seg - 1);
    return static_cast<int16_t>((code & 0x80) ? t : -t);
}

uint8_t linear2ulaw(int16_t sample)
{
    int mag;
    int mask;
    if (sample < 0) {
        // The bias is added before the segment search and removed again by ulaw2linear; a
        // magnitude past 0x7FFF, such as -32768 plus the bias, takes the seg >= 8 path and clips
        // to the largest negative code, 0x00.
        mag = kUlawBias - sample;
        mask = 0x7F;
    } else {
        mag = sample + kUlawBias;
        mask = 0xFF;
    }
    const int seg = search(mag, seg_end, 8);
    if (seg >= 8)
        return static_cast<uint8_t>(0x7F ^ mask);
    // Worked: 1000 gives magnitude 1132, segment 3, mantissa (1132 >> 6) & 0xF = 1, code 0x31,
    // sent as 0xCE; ulaw2linear(0xCE) returns 988.
    const int code = (seg << 4) | ((mag >> (seg + 3)) & 0xF);
    return static_cast<uint8_t>(code ^ mask);
}

int16_t ulaw2linear(int code)
{
    // Mu-law codes travel inverted; the complement restores segment and mantissa, and bit 7 set
    // afterwards marks a negative sample.
    code = ~code & 0xFF;
    int t = ((code & 0xF) << 3) + kUlawBias;
    t <<= (code & 0x70) >> 4;
    return static_cast<int16_t>((code & 0x80) ? kUlawBias - t : t - kUlawBias);
}

// Unlike the byte wrappers these check nothing; a count of 0 or less writes nothing and is
// returned as it is.
int g711a_encode(uint8_t* out, const int16_t* samples, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = linear2alaw(samples[i]);
    return count;
}

int g711u_encode(uint8_t* out, const int16_t* samples, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = linear2ulaw(samples[i]);
    return count;
}

// Returns the byte size of the decoded samples, not their number.
int g711a_decode(int16_t* samples, const uint8_t* in, int count)
{
    for (int i = 0; i < count; ++i)
        samples[i] = alaw2linear(in[i]);
    return count * 2;
}

int g711u_decode(int16_t* samples, const uint8_t* in, int count)
{
    for (int i = 0; i < count; ++i)
        samples[i] = ulaw2linear(in[i]);
    return count * 2;
}

int PCM2G711a(const char* pcm, char* code, int bytes, int)
{
    return encodeBytes(pcm, code, bytes, linear2alaw);
}

int G711a2PCM(const char* code, char* pcm, int bytes, int)
{
    return decodeBytes(code, pcm, bytes, alaw2linear);
}

int PCM2G711u(const char* pcm, char* code, int bytes, int)
{
    return encodeBytes(pcm, code, bytes, linear2ulaw);
}

int G711u2PCM(const char* code, char* pcm, int bytes, int)
{
    return decodeBytes(code, pcm, bytes, ulaw2linear);
}
