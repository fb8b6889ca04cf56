// G.726 ADPCM at 16, 24, 32 and 40 kbit/s between 16-bit linear PCM and
// code words packed most significant bit first.
#pragma once

#include <cstdint>

struct G726State;
typedef int (*G726Encoder)(G726State* s, int sample);
typedef int (*G726Decoder)(G726State* s, int code);

// One record per stream and direction; plain data so that its owner can
// release it with free().
struct G726State {
    int32_t rate;
    int32_t code_bits;
    int32_t yl;      // locked (slow) quantizer scale factor
    int16_t yu;      // unlocked (fast) quantizer scale factor
    int16_t dms;     // short-term average of F[I]
    int16_t dml;     // long-term average of F[I]
    int16_t ap;      // adaptation speed control
    int16_t a[2];    // pole coefficients
    int16_t b[6];    // zero coefficients
    int16_t pk[2];   // signs of the last two partially reconstructed samples
    int16_t dq[6];   // past quantized differences, floating form
    int16_t sr[2];   // past reconstructed samples, floating form
    int32_t td;      // tone detected
    uint32_t bit_acc;
    int32_t bit_count;
    G726Encoder encoder;
    G726Decoder decoder;
};

// Initialise `s` for 16000, 24000, 32000 or 40000 bit/s; null for another rate.
G726State* g726_init(G726State* s, int rate);
// Encode `count` samples; return the bytes written. Bits that do not fill a
// byte stay in the state for the next call.
int g726_encode(G726State* s, uint8_t* out, const int16_t* samples, int count);
// Decode `length` bytes; return the samples written, -1 for a null state.
int g726_decode(G726State* s, int16_t* samples, const uint8_t* in, int length);

extern "C" {
// `type` 2, 3, 4, 5 = 16, 24, 32, 40 kbit/s. Returns a malloc'ed state the
// caller frees, or null. The first argument is ignored.
G726State* G726_Init(void* unused, int type);
// Encode bytes / 2 samples; return the code bytes written or -1. The output
// must hold (samples * code bits + 7) / 8 bytes.
int PCM2G726(int type, G726State* s, const char* pcm, char* code, int bytes, int unused);
// Decode all `bytes`; return the samples written (not bytes) or -1. The
// output must hold (bytes * 8 + 7) / code bits samples.
int G726_2PCM(int type, G726State* s, const char* code, char* pcm, int bytes, int unused);
}
