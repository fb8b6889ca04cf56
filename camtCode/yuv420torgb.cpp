#include "camtCode/yuv420torgb.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

int32_t RGB_Y_tab[256];
int32_t B_U_tab[256];
int32_t G_U_tab[256];
int32_t G_V_tab[256];
int32_t R_V_tab[256];

int64_t crv_tab[256];
int64_t cbu_tab[256];
int64_t cgu_tab[256];
int64_t cgv_tab[256];
int64_t tab_76309[256];
uint8_t clp[1024];

namespace {

std::once_flag g_firstSetOnce;
std::once_flag g_secondSetOnce;

// Clamping by table, read at value + 384: the first set's sums shifted by
// 13 stay within -277..534 (blue), -172..432 (green), -223..480 (red).
struct ClampTable {
    uint8_t v[1024];
    constexpr ClampTable() : v()
    {
        for (int i = 0; i < 1024; ++i)
            v[i] = static_cast<uint8_t>(i < 384 ? 0 : (i < 640 ? i - 384 : 255));
    }
};
constexpr ClampTable kClamp;

inline uint8_t clamp8(int32_t v)
{
    return kClamp.v[v + 384];
}

struct BlockChroma {
    int32_t bu;
    int32_t guv;
    int32_t rv;
};

inline BlockChroma blockChroma(int cu, int cv)
{
    return {B_U_tab[cu], G_U_tab[cu] + G_V_tab[cv], R_V_tab[cv]};
}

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

// One row pair of 2 x 2 blocks, or the lone last row of an odd height
// (kRows 1). An odd width ends with a half block of one column.
template <bool kRgbOrder, int kRows>
void convertRows(uint8_t* d0, uint8_t* d1, const uint8_t* y0, const uint8_t* y1,
                 const uint8_t* u, const uint8_t* v, int width)
{
    int x = 0;
    for (; x + 1 < width; x += 2) {
        const BlockChroma c = blockChroma(u[x >> 1], v[x >> 1]);
        putPixel<kRgbOrder>(d0 + 3 * x, y0[x], c);
        putPixel<kRgbOrder>(d0 + 3 * x + 3, y0[x + 1], c);
        if (kRows == 2) {
            putPixel<kRgbOrder>(d1 + 3 * x, y1[x], c);
            putPixel<kRgbOrder>(d1 + 3 * x + 3, y1[x + 1], c);
        }
    }
    if (x < width) {
        const BlockChroma c = blockChroma(u[x >> 1], v[x >> 1]);
        putPixel<kRgbOrder>(d0 + 3 * x, y0[x], c);
        if (kRows == 2)
            putPixel<kRgbOrder>(d1 + 3 * x, y1[x], c);
    }
}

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
    colorspace_init();

    const ptrdiff_t step = flip ? -static_cast<ptrdiff_t>(dstStride) : dstStride;
    uint8_t* out = flip ? dst + static_cast<ptrdiff_t>(height - 1) * dstStride : dst;
    int row = 0;
    for (; row + 1 < height; row += 2) {
        const uint8_t* y0 = y + static_cast<ptrdiff_t>(row) * yStride;
        const ptrdiff_t c = static_cast<ptrdiff_t>(row / 2) * uvStride;
        convertRows<kRgbOrder, 2>(out, out + step, y0, y0 + yStride, u + c, v + c, width);
        out += 2 * step;
    }
    if (row < height) {
        const ptrdiff_t c = static_cast<ptrdiff_t>(row / 2) * uvStride;
        convertRows<kRgbOrder, 1>(out, nullptr, y + static_cast<ptrdiff_t>(row) * yStride,
                                  nullptr, u + c, v + c, width);
    }
    return 0;
}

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
    colorspace_init();
    std::call_once(g_secondSetOnce, [] {
        for (int i = 0; i < 256; ++i) {
            crv_tab[i] = 104597LL * (i - 128);
            cbu_tab[i] = 132201LL * (i - 128);
            cgu_tab[i] = 25675LL * (i - 128);
            cgv_tab[i] = 53279LL * (i - 128);
            tab_76309[i] = 76309LL * i - 1220944;
        }
        std::memcpy(clp, kClamp.v, sizeof clp);
    });
}

int safe_packed_conv(uint8_t* dst, size_t dstSize, int dstStride, const uint8_t* y,
                     const uint8_t* u, const uint8_t* v, int yStride, int uvStride,
                     int width, int height, int flip)
{
    return convert420<true>(dst, dstSize, dstStride, y, u, v, yStride, uvStride, width,
                            height, flip);
}

int yv12_to_bgr_c(uint8_t* dst, size_t dstSize, int dstStride, const uint8_t* y,
                  const uint8_t* u, const uint8_t* v, int yStride, int uvStride, int width,
                  int height, int flip)
{
    return convert420<false>(dst, dstSize, dstStride, y, u, v, yStride, uvStride, width,
                             height, flip);
}

int yuv2rgb_convert(const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* dst,
                    size_t dstSize, int width, int height)
{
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
            d[0] = clp[((crv_tab[cv] + luma) >> 16) + 384];
            d[1] = clp[((luma - cgu_tab[cu] - cgv_tab[cv]) >> 16) + 384];
            d[2] = clp[((cbu_tab[cu] + luma) >> 16) + 384];
        }
    }

    // A BMP file holds its rows bottom-up, each pixel blue first.
    uint8_t* scratch = static_cast<uint8_t*>(std::malloc(rowBytes));
    if (!scratch) {
        std::puts("[Yuv2RgbConv::convert]error malloc for tmp_buf.");
        return -1;
    }
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = dst + static_cast<size_t>(top) * rowBytes;
        uint8_t* b = dst + static_cast<size_t>(bottom) * rowBytes;
        std::memcpy(scratch, a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, scratch, rowBytes);
    }
    std::free(scratch);
    const size_t total = rowBytes * static_cast<size_t>(height);
    for (size_t i = 0; i < total; i += 3)
        std::swap(dst[i], dst[i + 2]);
    return 0;
}

int yuv2rgb_create_bmp_header(uint8_t* header, size_t headerSize, int width, int height)
{
    if (!header || headerSize < kBmpHeaderSize || width <= 0 || height <= 0)
        return -1;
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
