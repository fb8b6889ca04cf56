/*
 * Converts planar 4:2:0 pictures (one luma byte per pixel, one U and one V byte per 2 x 2 block)
 * into packed three-byte pixels, red first or blue first, optionally stored bottom row first.
 * colorspace_init builds shared fixed-point tables once. convert420 walks the picture two rows at
 * a time and hands each row pair to convertRows. convertRows takes 32-pixel AVX2 steps when the
 * processor has them, then 16-pixel SSE2 steps, then single blocks, all with the same integer
 * arithmetic. yuv2rgb_convert is a separate scalar path on tightly packed planes with its own
 * 16-bit-fraction tables; it leaves rows bottom-up and blue first, and yuv2rgb_create_bmp_header
 * writes the matching file header.
 */
#include "camtCode/yuv420torgb.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

#ifdef __SSE2__
#include <immintrin.h>
#endif

// First set, filled by colorspace_init: each entry is a coefficient times the centred sample, and
// the sums are shifted right by 13, so the coefficients carry 13 fraction bits; chroma terms add
// to luma for blue and red and are subtracted for green.
int32_t RGB_Y_tab[256];
int32_t B_U_tab[256];
int32_t G_U_tab[256];
int32_t G_V_tab[256];
int32_t R_V_tab[256];

// Second set, filled by yuv2rgb_init for yuv2rgb_convert, which shifts its sums right by 16; the
// 64-bit entries hold products with 16 fraction bits.
int64_t crv_tab[256];
int64_t cbu_tab[256];
int64_t cgu_tab[256];
int64_t cgv_tab[256];
int64_t tab_76309[256];
// Copy of the clamp table made by yuv2rgb_init, read at value + 384 as kClamp is.
uint8_t clp[1024];

namespace {

// Each fill runs once even when several threads make the first call together; later calls return
// without refilling.
std::once_flag g_firstSetOnce;
std::once_flag g_secondSetOnce;

// Clamping by table, read at value + 384: the first set's sums shifted by
// 13 stay within -277..534 (blue), -172..432 (green), -223..480 (red).
struct ClampTable {
    uint8_t v[1024];
    // Index 0..383 gives 0, 384..639 gives index - 384 and 640..1023 gives 255, so any value from
    // -384 to 639 clamps to 0..255; for instance -277 reads index 107 and gives 0, 100 gives 100,
    // and 534 reads index 918 and gives 255.
    constexpr ClampTable() : v()
    {
        for (int i = 0; i < 1024; ++i)
            v[i] = static_cast<uint8_t>(i < 384 ? 0 : (i < 640 ? i - 384 : 255));
    }
};
// Built at compile time, so the SIMD-free path can clamp before any initialisation call.
constexpr ClampTable kClamp;

// Valid only for v from -384 to 639; other values index outside the table.
inline uint8_t clamp8(int32_t v)
{
    return kClamp.v[v + 384];
}

// The chroma terms of one 2 x 2 block, looked up once and shared by its four pixels; guv is the
// sum of both green terms, later subtracted from luma.
struct BlockChroma {
    int32_t bu;
    int32_t guv;
    int32_t rv;
};

// Reads the first table set, so colorspace_init must have run; cu and cv are raw 0..255 samples,
// centred by the tables.
inline BlockChroma blockChroma(int cu, int cv)
{
    return {B_U_tab[cu], G_U_tab[cu] + G_V_tab[cv], R_V_tab[cv]};
}

// Blue is luma plus bu, green luma minus guv and red luma plus rv, each shifted by 13 and clamped.
// For instance, luma 235 with both chroma at 128 gives 9535 x 219 = 2088165, which shifts to 254
// in all three, and luma 16 gives 0. With kRgbOrder, red lands at the lowest byte; otherwise blue
// does.
template <bool kRgbOrder>
inline void putPixel(uint8_t* d, int luma, const BlockChroma& c)
{
    const int32_t yv = RGB_Y_tab[luma];
    const uint8_t b = clamp8((yv + c.bu) >> 13);
    const uint8_t g = clamp8((yv - c.guv) >> 13);
    const uint8_t r = clamp8((yv + c.rv) >> 13);
    if (kRgbOrder) {
        d[0] = r;
        d[1] = g;
        d[2] = b;
    } else {
        d[0] = b;
        d[1] = g;
        d[2] = r;
    }
}

#ifdef __SSE2__
// Sixteen pixels per step with the tables' own arithmetic: the entries are
// exact products (9535 x (Y - 16) and so on), so pmaddwd on 16-bit pairs
// gives the same 32-bit sums, the same arithmetic shift by 13, and the
// saturating packs clamp to 0..255 as the clamp table does (the sums stay
// within -277..534, inside 16 bits).
struct Chroma16 {
    // bu[i], guv[i] and rv[i] hold the 32-bit terms of pixels 4i to 4i+3 of the sixteen.
    __m128i bu[4], guv[4], rv[4];  // per pixel, four pixels per vector
};

// Reads eight U and eight V bytes, the chroma of sixteen pixels, widens them to 16 bits minus 128
// and pairs each U with its V in one 32-bit lane, so a single pmaddwd per term yields the table
// product.
inline Chroma16 chroma16(const uint8_t* u, const uint8_t* v)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i bias = _mm_set1_epi16(128);
    const __m128i cu = _mm_sub_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(u)), zero), bias);
    const __m128i cv = _mm_sub_epi16(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(v)), zero), bias);
    const __m128i uv[2] = {_mm_unpacklo_epi16(cu, cv), _mm_unpackhi_epi16(cu, cv)};
    const __m128i kBu = _mm_set1_epi32(16531);          // (16531, 0) pairs
    // The low half multiplies U by 3203 and the high half V by 6660, so one madd gives the G_U_tab
    // plus G_V_tab sum.
    const __m128i kGuv = _mm_set1_epi32(6660 << 16 | 3203);
    const __m128i kRv = _mm_set1_epi32(13074 << 16);     // (0, 13074) pairs
    Chroma16 c;
    // Half 0 covers chroma samples 0 to 3, thus pixels 0 to 7; half 1 covers samples 4 to 7,
    // pixels 8 to 15.
    for (int half = 0; half < 2; ++half) {
        const __m128i bu = _mm_madd_epi16(uv[half], kBu);
        const __m128i guv = _mm_madd_epi16(uv[half], kGuv);
        const __m128i rv = _mm_madd_epi16(uv[half], kRv);
        // Each chroma sample serves two neighbouring pixels.
        c.bu[2 * half] = _mm_unpacklo_epi32(bu, bu);
        c.bu[2 * half + 1] = _mm_unpackhi_epi32(bu, bu);
        c.guv[2 * half] = _mm_unpacklo_epi32(guv, guv);
        c.guv[2 * half + 1] = _mm_unpackhi_epi32(guv, guv);
        c.rv[2 * half] = _mm_unpacklo_epi32(rv, rv);
        c.rv[2 * half + 1] = _mm_unpackhi_epi32(rv, rv);
    }
    return c;
}

// Four vectors of four 0x00BBGGRR-style pixels to 48 packed bytes.
inline void store48(uint8_t* d, const __m128i p[4])
{
    // low24 keeps the even pixel of each 64-bit lane in bytes 0 to 2; next24 keeps bytes 3 to 5,
    // where shifting the lane right by 8 brings the odd pixel's three bytes.
    const __m128i low24 = _mm_set_epi32(0, 0xFFFFFF, 0, 0xFFFFFF);
    const __m128i next24 = _mm_set_epi32(0xFFFF, static_cast<int>(0xFF000000u), 0xFFFF, static_cast<int>(0xFF000000u));
    const __m128i lowQword = _mm_set_epi32(0, 0, -1, -1);
    __m128i t[4];
    for (int i = 0; i < 4; ++i) {
        // Each 64-bit lane: pixel 0 in bytes 0-2, pixel 1 in bytes 3-5.
        const __m128i q = _mm_or_si128(_mm_and_si128(p[i], low24), _mm_and_si128(_mm_srli_epi64(p[i], 8), next24));
        // Twelve bytes at the bottom of the vector.
        t[i] = _mm_or_si128(_mm_and_si128(q, lowQword), _mm_srli_si128(_mm_andnot_si128(lowQword, q), 2));
    }
    // Each t[i] holds twelve bytes with its top four zero, so each store ORs the tail of one t
    // with the head of the next (12 + 4, 8 + 8, then 4 + 12 bytes), writing exactly 48 bytes at d.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(t[0], _mm_slli_si128(t[1], 12)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16), _mm_or_si128(_mm_srli_si128(t[1], 4), _mm_slli_si128(t[2], 8)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 32), _mm_or_si128(_mm_srli_si128(t[2], 8), _mm_slli_si128(t[3], 4)));
}

// Reads sixteen luma bytes at y and writes 48 bytes at d; c must hold the chroma of these same
// sixteen pixels.
template <bool kRgbOrder>
inline void putPixels16(uint8_t* d, const uint8_t* y, const Chroma16& c)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i luma = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
    const __m128i bias = _mm_set1_epi16(16);
    const __m128i ly[2] = {_mm_sub_epi16(_mm_unpacklo_epi8(luma, zero), bias),
                           _mm_sub_epi16(_mm_unpackhi_epi8(luma, zero), bias)};
    // Pairing each Y - 16 with zero makes madd give 9535 x (Y - 16), the RGB_Y_tab entry.
    const __m128i kY = _mm_set1_epi32(9535);  // (9535, 0) pairs
    __m128i b16[2], g16[2], r16[2];
    for (int half = 0; half < 2; ++half) {
        __m128i b32[2], g32[2], r32[2];
        for (int q = 0; q < 2; ++q) {
            const __m128i y32 = _mm_madd_epi16(q == 0 ? _mm_unpacklo_epi16(ly[half], zero) : _mm_unpackhi_epi16(ly[half], zero), kY);
            // Pixels 8 x half + 4q to 8 x half + 4q + 3, the same grouping chroma16 gives its
            // vectors.
            const int i = 2 * half + q;
            b32[q] = _mm_srai_epi32(_mm_add_epi32(y32, c.bu[i]), 13);
            g32[q] = _mm_srai_epi32(_mm_sub_epi32(y32, c.guv[i]), 13);
            r32[q] = _mm_srai_epi32(_mm_add_epi32(y32, c.rv[i]), 13);
        }
        // Signed 32-to-16 packs keep the shifted sums unchanged, as they fit in 16 bits; the
        // unsigned 16-to-8 packs below then clamp to 0..255 as clamp8 does.
        b16[half] = _mm_packs_epi32(b32[0], b32[1]);
        g16[half] = _mm_packs_epi32(g32[0], g32[1]);
        r16[half] = _mm_packs_epi32(r32[0], r32[1]);
    }
    const __m128i first = kRgbOrder ? _mm_packus_epi16(r16[0], r16[1]) : _mm_packus_epi16(b16[0], b16[1]);
    const __m128i green = _mm_packus_epi16(g16[0], g16[1]);
    const __m128i third = kRgbOrder ? _mm_packus_epi16(b16[0], b16[1]) : _mm_packus_epi16(r16[0], r16[1]);
    // First and green interleave into 16-bit pairs and the third plane pairs with zero, so the
    // 16-bit unpacks give each pixel as first, green, third, zero, the layout store48 expects.
    const __m128i fg[2] = {_mm_unpacklo_epi8(first, green), _mm_unpackhi_epi8(first, green)};
    const __m128i t0[2] = {_mm_unpacklo_epi8(third, zero), _mm_unpackhi_epi8(third, zero)};
    const __m128i px[4] = {_mm_unpacklo_epi16(fg[0], t0[0]), _mm_unpackhi_epi16(fg[0], t0[0]),
                           _mm_unpacklo_epi16(fg[1], t0[1]), _mm_unpackhi_epi16(fg[1], t0[1])};
    store48(d, px);
}

// The same arithmetic on 32 pixels with AVX2, for processors that have it:
// each 128-bit lane does what the SSE2 code does for 16 pixels, and byte
// shuffles interleave the three colour planes.
#define VY_AVX2 __attribute__((target("avx2")))

// Per 128-bit lane as Chroma16: bu[i] holds pixels 4i to 4i+3 in its low lane and 16 + 4i to 19 +
// 4i in its high lane.
struct Chroma32 {
    __m256i bu[4], guv[4], rv[4];
};

// AVX2 unpacks work inside each 128-bit lane, so the low lane gets chroma bytes 0 to 7 and the
// high lane bytes 8 to 15, each serving that lane's sixteen pixels.
VY_AVX2 inline __m256i loadLanes8(const uint8_t* p)
{
    return _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))),
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 8)), 1);
}

// Reads sixteen U and sixteen V bytes, the chroma of 32 pixels, and forms the terms lane by lane
// exactly as chroma16 does.
VY_AVX2 inline Chroma32 chroma32(const uint8_t* u, const uint8_t* v)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i bias = _mm256_set1_epi16(128);
    const __m256i cu = _mm256_sub_epi16(_mm256_unpacklo_epi8(loadLanes8(u), zero), bias);
    const __m256i cv = _mm256_sub_epi16(_mm256_unpacklo_epi8(loadLanes8(v), zero), bias);
    const __m256i uv[2] = {_mm256_unpacklo_epi16(cu, cv), _mm256_unpackhi_epi16(cu, cv)};
    const __m256i kBu = _mm256_set1_epi32(16531);
    const __m256i kGuv = _mm256_set1_epi32(6660 << 16 | 3203);
    const __m256i kRv = _mm256_set1_epi32(13074 << 16);
    Chroma32 c;
    for (int half = 0; half < 2; ++half) {
        const __m256i bu = _mm256_madd_epi16(uv[half], kBu);
        const __m256i guv = _mm256_madd_epi16(uv[half], kGuv);
        const __m256i rv = _mm256_madd_epi16(uv[half], kRv);
        c.bu[2 * half] = _mm256_unpacklo_epi32(bu, bu);
        c.bu[2 * half + 1] = _mm256_unpackhi_epi32(bu, bu);
        c.guv[2 * half] = _mm256_unpacklo_epi32(guv, guv);
        c.guv[2 * half + 1] = _mm256_unpackhi_epi32(guv, guv);
        c.rv[2 * half] = _mm256_unpacklo_epi32(rv, rv);
        c.rv[2 * half + 1] = _mm256_unpackhi_epi32(rv, rv);
    }
    return c;
}

// Shuffle masks that put byte i of a plane at output byte 3i + component,
// for the three 16-byte parts of the 48 output bytes of a lane.
struct InterleaveMasks {
    // alignas(32) because putPixels32 reads each mask with an aligned 256-bit load.
    alignas(32) int8_t m[3][3][32];  // [part][component][byte of both lanes]
    // For output byte out of a lane's 48, the mask of component out % 3 picks plane byte out / 3,
    // and the other two give -128, which pshufb turns into zero; for instance output byte 4 takes
    // byte 1 of the green plane. Both lanes share indices, since pshufb indexes within its own
    // lane.
    constexpr InterleaveMasks() : m()
    {
        for (int part = 0; part < 3; ++part)
            for (int comp = 0; comp < 3; ++comp)
                for (int j = 0; j < 32; ++j) {
                    const int out = part * 16 + (j & 15);
                    m[part][comp][j] = static_cast<int8_t>(out % 3 == comp ? out / 3 : -128);
                }
    }
};
constexpr InterleaveMasks kInterleave;

template <bool kRgbOrder>
VY_AVX2 inline void putPixels32(uint8_t* d, const uint8_t* y, const Chroma32& c)
{
    const __m256i zero = _mm256_setzero_si256();
    // The low lane holds pixels 0 to 15 and the high lane 16 to 31, matching chroma32's lanes.
    const __m256i luma = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y));
    const __m256i bias = _mm256_set1_epi16(16);
    const __m256i ly[2] = {_mm256_sub_epi16(_mm256_unpacklo_epi8(luma, zero), bias),
                           _mm256_sub_epi16(_mm256_unpackhi_epi8(luma, zero), bias)};
    const __m256i kY = _mm256_set1_epi32(9535);
    __m256i b16[2], g16[2], r16[2];
    for (int half = 0; half < 2; ++half) {
        __m256i b32[2], g32[2], r32[2];
        for (int q = 0; q < 2; ++q) {
            const __m256i y32 = _mm256_madd_epi16(
                q == 0 ? _mm256_unpacklo_epi16(ly[half], zero) : _mm256_unpackhi_epi16(ly[half], zero), kY);
            const int i = 2 * half + q;
            b32[q] = _mm256_srai_epi32(_mm256_add_epi32(y32, c.bu[i]), 13);
            g32[q] = _mm256_srai_epi32(_mm256_sub_epi32(y32, c.guv[i]), 13);
            r32[q] = _mm256_srai_epi32(_mm256_add_epi32(y32, c.rv[i]), 13);
        }
        b16[half] = _mm256_packs_epi32(b32[0], b32[1]);
        g16[half] = _mm256_packs_epi32(g32[0], g32[1]);
        r16[half] = _mm256_packs_epi32(r32[0], r32[1]);
    }
    const __m256i red = _mm256_packus_epi16(r16[0], r16[1]);
    const __m256i blue = _mm256_packus_epi16(b16[0], b16[1]);
    // planes[0] supplies each pixel's first byte, chosen by kRgbOrder.
    const __m256i planes[3] = {kRgbOrder ? red : blue, _mm256_packus_epi16(g16[0], g16[1]),
                               kRgbOrder ? blue : red};
    __m256i part[3];
    // part[k] is output bytes 16k to 16k+15 of each lane, ORed from the three component shuffles.
    for (int k = 0; k < 3; ++k) {
        __m256i v = zero;
        for (int comp = 0; comp < 3; ++comp)
            v = _mm256_or_si256(v, _mm256_shuffle_epi8(planes[comp], _mm256_load_si256(
                                    reinterpret_cast<const __m256i*>(kInterleave.m[k][comp]))));
        part[k] = v;
    }
    // The low lane gives output bytes 0 to 47 and the high lane 48 to 95, so 32 pixels write 96
    // bytes.
    for (int k = 0; k < 3; ++k) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16 * k), _mm256_castsi256_si128(part[k]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 48 + 16 * k), _mm256_extracti128_si256(part[k], 1));
    }
}

// Converts whole 32-pixel steps of one or two rows, reusing each chroma lookup for both rows, and
// returns the first column left undone, a multiple of 32, from which convertRows carries on.
template <bool kRgbOrder, int kRows>
VY_AVX2 int convertAvx2(uint8_t* d0, uint8_t* d1, const uint8_t* y0, const uint8_t* y1,
                        const uint8_t* u, const uint8_t* v, int width)
{
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        const Chroma32 c = chroma32(u + (x >> 1), v + (x >> 1));
        putPixels32<kRgbOrder>(d0 + 3 * x, y0 + x, c);
        if (kRows == 2)
            putPixels32<kRgbOrder>(d1 + 3 * x, y1 + x, c);
    }
    return x;
}

bool hasAvx2()
{
    // __builtin_cpu_init must run before __builtin_cpu_supports; the static keeps the answer after
    // the first call.
    static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return has;
}
#endif

// One row pair of 2 x 2 blocks, or the lone last row of an odd height
// (kRows 1). An odd width ends with a half block of one column.
template <bool kRgbOrder, int kRows>
void convertRows(uint8_t* d0, uint8_t* d1, const uint8_t* y0, const uint8_t* y1,
                 const uint8_t* u, const uint8_t* v, int width)
{
    // x moves through AVX2, SSE2 and scalar steps in turn: for width 51 that is columns 0 to 31 by
    // AVX2, 32 to 47 by SSE2, the pair 48-49, then lone column 50 with chroma sample 25. u and v
    // point at the chroma row, and column x uses sample x >> 1.
    int x = 0;
#ifdef __SSE2__
    if (hasAvx2())
        x = convertAvx2<kRgbOrder, kRows>(d0, d1, y0, y1, u, v, width);
    for (; x + 16 <= width; x += 16) {
        const Chroma16 c = chroma16(u + (x >> 1), v + (x >> 1));
        putPixels16<kRgbOrder>(d0 + 3 * x, y0 + x, c);
        if (kRows == 2)
            putPixels16<kRgbOrder>(d1 + 3 * x, y1 + x, c);
    }
#endif
    for (; x + 1 < width; x += 2) {
        const BlockChroma c = blockChroma(u[x >> 1], v[x >> 1]);
        putPixel<kRgbOrder>(d0 + 3 * x, y0[x], c);
        putPixel<kRgbOrder>(d0 + 3 * x + 3, y0[x + 1], c);
        if (kRows == 2) {
            putPixel<kRgbOrder>(d1 + 3 * x, y1[x], c);
            putPixel<kRgbOrder>(d1 + 3 * x + 3, y1[x + 1], c);
        }
    }
    // An odd width leaves the last column, which takes chroma sample (width - 1) / 2 on its own.
    if (x < width) {
        const BlockChroma c = blockChroma(u[x >> 1], v[x >> 1]);
        putPixel<kRgbOrder>(d0 + 3 * x, y0[x], c);
        if (kRows == 2)
            putPixel<kRgbOrder>(d1 + 3 * x, y1[x], c);
    }
}

// Returns -1 and writes nothing unless every pointer is set, sizes and stride are positive, each
// row fits its stride and the last row ends within dstSize. The last row needs no padding, so
// width 4, height 3 and stride 12 need 2 x 12 + 12 = 36 bytes.
template <bool kRgbOrder>
int convert420(uint8_t* dst, size_t dstSize, int dstStride, const uint8_t* y,
               const uint8_t* u, const uint8_t* v, int yStride, int uvStride,
               int width, int height, int flip)
{
    if (!dst || !y || !u || !v || width <= 0 || height <= 0 || dstStride <= 0)
        return -1;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    if (static_cast<size_t>(dstStride) < rowBytes)
        return -1;
    if ((static_cast<size_t>(height) - 1) * static_cast<size_t>(dstStride) + rowBytes > dstSize)
        return -1;
    // Builds the tables here, so callers of the two public wrappers need no separate
    // initialisation.
    colorspace_init();

    // With flip, output starts at the last row and walks upward by a negative step, storing the
    // picture bottom row first.
    const ptrdiff_t step = flip ? -static_cast<ptrdiff_t>(dstStride) : dstStride;
    uint8_t* out = flip ? dst + static_cast<ptrdiff_t>(height - 1) * dstStride : dst;
    int row = 0;
    // Rows row and row + 1 share chroma row row / 2.
    for (; row + 1 < height; row += 2) {
        const uint8_t* y0 = y + static_cast<ptrdiff_t>(row) * yStride;
        const ptrdiff_t c = static_cast<ptrdiff_t>(row / 2) * uvStride;
        convertRows<kRgbOrder, 2>(out, out + step, y0, y0 + yStride, u + c, v + c, width);
        out += 2 * step;
    }
    // An odd height leaves one row, which uses chroma row (height - 1) / 2.
    if (row < height) {
        const ptrdiff_t c = static_cast<ptrdiff_t>(row / 2) * uvStride;
        convertRows<kRgbOrder, 1>(out, nullptr, y + static_cast<ptrdiff_t>(row) * yStride,
                                  nullptr, u + c, v + c, width);
    }
    return 0;
}

// BMP fields are little-endian; writing byte by byte keeps them so whatever the host order.
void putLe16(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void putLe32(uint8_t* p, uint32_t v)
{
    putLe16(p, v & 0xFFFFu);
    putLe16(p + 2, v >> 16);
}

} // namespace

void colorspace_init()
{
    // Fills entries for samples 0..255 of the first set; repeated calls are cheap since the fill
    // runs once.
    std::call_once(g_firstSetOnce, [] {
        for (int i = 0; i < 256; ++i) {
            RGB_Y_tab[i] = 9535 * (i - 16);
            B_U_tab[i] = 16531 * (i - 128);
            G_U_tab[i] = 3203 * (i - 128);
            G_V_tab[i] = 6660 * (i - 128);
            R_V_tab[i] = 13074 * (i - 128);
        }
    });
}

void yuv2rgb_init()
{
    // Builds the first set too, so after this call both sets and clp are ready.
    colorspace_init();
    std::call_once(g_secondSetOnce, [] {
        for (int i = 0; i < 256; ++i) {
            crv_tab[i] = 104597LL * (i - 128);
            cbu_tab[i] = 132201LL * (i - 128);
            cgu_tab[i] = 25675LL * (i - 128);
            cgv_tab[i] = 53279LL * (i - 128);
            // 76309 x i - 1220944 equals 76309 x (i - 16), the luma term with 16 fraction bits.
            tab_76309[i] = 76309LL * i - 1220944;
        }
        std::memcpy(clp, kClamp.v, sizeof clp);
    });
}

int safe_packed_conv(uint8_t* dst, size_t dstSize, int dstStride, const uint8_t* y,
                     const uint8_t* u, const uint8_t* v, int yStride, int uvStride,
                     int width, int height, int flip)
{
    // Red first in each pixel; checks and results as in convert420.
    return convert420<true>(dst, dstSize, dstStride, y, u, v, yStride, uvStride, width,
                            height, flip);
}

int yv12_to_bgr_c(uint8_t* dst, size_t dstSize, int dstStride, const uint8_t* y,
                  const uint8_t* u, const uint8_t* v, int yStride, int uvStride, int width,
                  int height, int flip)
{
    // Blue first in each pixel; otherwise as safe_packed_conv.
    return convert420<false>(dst, dstSize, dstStride, y, u, v, yStride, uvStride, width,
                             height, flip);
}

int yuv2rgb_convert(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                    size_t dstSize, int width, int height)
{
    // Expects tightly packed planes: luma rows of width bytes, U and V rows of (width + 1) / 2
    // bytes. It writes rows of exactly 3 x width bytes, so width 5 and height 2 need 30 bytes of
    // dst and read chroma rows of 3 bytes.
    if (!y || !u || !v || !dst || width <= 0 || height <= 0)
        return -1;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    if (rowBytes * static_cast<size_t>(height) > dstSize)
        return -1;
    yuv2rgb_init();

    const size_t chromaWidth = (static_cast<size_t>(width) + 1) / 2;
    for (int row = 0; row < height; ++row) {
        const uint8_t* yr = y + static_cast<size_t>(row) * width;
        const uint8_t* ur = u + static_cast<size_t>(row / 2) * chromaWidth;
        const uint8_t* vr = v + static_cast<size_t>(row / 2) * chromaWidth;
        uint8_t* d = dst + static_cast<size_t>(row) * rowBytes;
        for (int x = 0; x < width; ++x, d += 3) {
            const int64_t luma = tab_76309[yr[x]];
            const int cu = ur[x >> 1];
            const int cv = vr[x >> 1];
            // This pass stores red, green, blue with the top row first; the steps below reorder
            // rows and bytes.
            d[0] = clp[((crv_tab[cv] + luma) >> 16) + 384];
            d[1] = clp[((luma - cgu_tab[cu] - cgv_tab[cv]) >> 16) + 384];
            d[2] = clp[((cbu_tab[cu] + luma) >> 16) + 384];
        }
    }

    // A BMP file holds its rows bottom-up, each pixel blue first.
    uint8_t* scratch = static_cast<uint8_t*>(std::malloc(rowBytes));
    // On this path the result is -1, yet dst already holds the converted pixels, top row first and
    // red first.
    if (!scratch) {
        std::puts("[Yuv2RgbConv::convert]error malloc for tmp_buf.");
        return -1;
    }
    // Swaps rows pairwise from the outside in; an odd height leaves the middle row in place, and
    // height 1 swaps nothing.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = dst + static_cast<size_t>(top) * rowBytes;
        uint8_t* b = dst + static_cast<size_t>(bottom) * rowBytes;
        std::memcpy(scratch, a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, scratch, rowBytes);
    }
    std::free(scratch);
    const size_t total = rowBytes * static_cast<size_t>(height);
    // Swaps bytes 0 and 2 of every pixel, turning red-first into blue-first.
    for (size_t i = 0; i < total; i += 3)
        std::swap(dst[i], dst[i + 2]);
    return 0;
}

int yuv2rgb_create_bmp_header(uint8_t* header, size_t headerSize, int width, int height)
{
    // Returns -1 when header is null, shorter than kBmpHeaderSize, or a size is not positive;
    // otherwise writes signature, file size, pixel data offset, a 40-byte info header size, width,
    // positive height for bottom-up rows, one plane, 24 bits per pixel and image size, with memset
    // leaving every other field zero.
    if (!header || headerSize < kBmpHeaderSize || width <= 0 || height <= 0)
        return -1;
    // Counts 3 x width bytes per row, the same tight rows yuv2rgb_convert writes.
    const uint32_t imageSize =
        static_cast<uint32_t>(static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 3);
    std::memset(header, 0, kBmpHeaderSize);
    header[0] = 'B';
    header[1] = 'M';
    putLe32(header + 2, static_cast<uint32_t>(kBmpHeaderSize) + imageSize);
    putLe32(header + 10, static_cast<uint32_t>(kBmpHeaderSize));
    putLe32(header + 14, 40);
    putLe32(header + 18, static_cast<uint32_t>(width));
    putLe32(header + 22, static_cast<uint32_t>(height));
    putLe16(header + 26, 1);
    putLe16(header + 28, 24);
    putLe32(header + 34, imageSize);
    return 0;
}
