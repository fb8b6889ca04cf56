// G.711 A-law and mu-law companding between 16-bit linear PCM and 8-bit codes.
#pragma once

#include <cstdint>

// Index of the first entry of `table` that is at least `value`, `size` when none is.
int search(int value, const int16_t* table, int size);

uint8_t linear2alaw(int16_t sample);
int16_t alaw2linear(int code);  // only the low 8 bits of `code` count
uint8_t linear2ulaw(int16_t sample);
int16_t ulaw2linear(int code);

// Encode `count` samples, one code byte each; return `count`.
int g711a_encode(uint8_t* out, const int16_t* samples, int count);
int g711u_encode(uint8_t* out, const int16_t* samples, int count);
// Decode `count` code bytes; return the PCM bytes written (count * 2).
int g711a_decode(int16_t* samples, const uint8_t* in, int count);
int g711u_decode(int16_t* samples, const uint8_t* in, int count);

extern "C" {
// Byte-counted wrappers: `pcm` holds host-order 16-bit samples (an odd last
// byte is ignored). The caller sizes the output: half the input for the
// encoders, twice the input for the decoders. -1 for a missing buffer or an
// empty input; the last argument is ignored.
int PCM2G711a(const char* pcm, char* code, int bytes, int unused);
int G711a2PCM(const char* code, char* pcm, int bytes, int unused);
int PCM2G711u(const char* pcm, char* code, int bytes, int unused);
int G711u2PCM(const char* code, char* pcm, int bytes, int unused);
}
