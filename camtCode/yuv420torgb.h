#pragma once
// Planar 4:2:0 to packed 24-bit conversion with fixed-point BT.601 tables,
// and a planar-to-BMP conversion with a second, finer table set.

#include <cstddef>
#include <cstdint>

// First set: 13 fraction bits, filled by colorspace_init().
extern int32_t RGB_Y_tab[256];
extern int32_t B_U_tab[256];
extern int32_t G_U_tab[256];
extern int32_t G_V_tab[256];
extern int32_t R_V_tab[256];

// Second set: 16 fraction bits, filled by yuv2rgb_init(); clp is read at
// value + 384 and clamps to 0..255.
extern int64_t crv_tab[256];
extern int64_t cbu_tab[256];
extern int64_t cgu_tab[256];
extern int64_t cgv_tab[256];
extern int64_t tab_76309[256];
extern uint8_t clp[1024];

// Both fill their tables once per process, whichever thread asks first.
void colorspace_init();
void yuv2rgb_init();

// Converts width x height pixels into rows of dstStride bytes (at least
// 3 * width), bytes red, green, blue; flip writes the last row first.
// Odd sizes are handled without touching a byte past the last pixel.
// Returns 0, or -1 when an argument is bad or the picture does not fit in
// dstSize bytes (then nothing is written).
int safe_packed_conv(uint8_t* dst, size_t dstSize, int dstStride,
                     const uint8_t* y, const uint8_t* u, const uint8_t* v,
                     int yStride, int uvStride, int width, int height, int flip);

// The same with the bytes of each pixel in the order blue, green, red.
int yv12_to_bgr_c(uint8_t* dst, size_t dstSize, int dstStride,
                  const uint8_t* y, const uint8_t* u, const uint8_t* v,
                  int yStride, int uvStride, int width, int height, int flip);

// Converts a planar 4:2:0 picture (luma rows of width bytes, chroma rows of
// (width + 1) / 2 bytes) into the bottom-up blue-green-red rows of a BMP
// file, width * 3 bytes each. Returns 0, or -1 on a bad argument, a
// destination under width * height * 3 bytes, or no memory for the scratch
// row (then the rows are converted but neither turned nor reordered).
int yuv2rgb_convert(const uint8_t* y, const uint8_t* u, const uint8_t* v,
                    uint8_t* dst, size_t dstSize, int width, int height);

constexpr size_t kBmpHeaderSize = 54;

// Writes the 54-byte header of a 24-bit BMP file of width x height pixels.
// Returns 0, or -1 when header is null or shorter than kBmpHeaderSize.
int yuv2rgb_create_bmp_header(uint8_t* header, size_t headerSize, int width, int height);
