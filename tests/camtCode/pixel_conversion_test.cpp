/*
 * Tests the table-driven YUV 4:2:0 to packed RGB/BGR conversions, the mapping of pixel type codes
 * to FFmpeg formats, the FF_SWSScale wrapper and the BMP writer. The table converters are checked
 * against fixed BT.601 colour points and against a pixel-by-pixel reference built from the same
 * tables, including odd sizes, flipping and row padding. Scaler tests show that a successful
 * reconfig must come before execute, that both buffer sizes are checked, and that a repeated
 * reconfig rebuilds only the pictures whose size or type changed. The BMP test writes a file into
 * the shared scratch folder and has the ffmpeg tool read it back.
 */
#include "camtCode/SWSScale.h"
#include "camtCode/media_fixture.h"
#include "camtCode/yuv420torgb.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using ConvertFn = int (*)(uint8_t*, size_t, int, const uint8_t*, const uint8_t*,
                          const uint8_t*, int, int, int, int, int);

// A planar 4:2:0 picture with rows exactly as wide as the picture.
struct Yuv420 {
    int width;
    int height;
    Bytes y, u, v;

    // Chroma planes are rounded up to whole 2 x 2 blocks: a 3 x 3 picture gets 2 x 2 chroma
    // planes, a 5 x 3 one gets 3 x 2.
    Yuv420(int w, int h, uint8_t luma, uint8_t cu, uint8_t cv)
        : width(w), height(h), y(static_cast<size_t>(w) * h, luma),
          u(static_cast<size_t>(chromaWidth()) * ((h + 1) / 2), cu),
          v(static_cast<size_t>(chromaWidth()) * ((h + 1) / 2), cv)
    {
    }
    int chromaWidth() const { return (width + 1) / 2; }
    // Luma rows have no padding, so a pixel sits at row * width + x.
    uint8_t& luma(int x, int row) { return y[static_cast<size_t>(row) * width + x]; }
    // Because rows are unpadded, the plane row lengths passed are just width and chromaWidth(),
    // followed by the picture's width, height and the flip flag.
    int convert(ConvertFn fn, uint8_t* dst, size_t size, int stride, int flip = 0) const
    {
        return fn(dst, size, stride, y.data(), u.data(), v.data(), width, chromaWidth(), width,
                  height, flip);
    }
};

// One colour point: the Y, U and V bytes and the expected output, always listed in R, G, B order.
struct Vector {
    uint8_t y, u, v;
    std::array<uint8_t, 3> rgb;
};

// BT.601 points: mid grey, black, white (254, not 255), red, green, blue.
const Vector kVectors[] = {
    {128, 128, 128, {130, 130, 130}}, {16, 128, 128, {0, 0, 0}},
    {235, 128, 128, {254, 254, 254}}, {81, 90, 240, {254, 0, 0}},
    {145, 54, 34, {0, 255, 0}},       {41, 240, 110, {0, 0, 255}},
};

// A 2 x 2 picture holds a single chroma sample, so all four pixels must come out as the same
// colour. safe_packed_conv writes red first and yv12_to_bgr_c writes blue first, which is why the
// checks swap bytes 0 and 2.
TEST(TableConversion, KnownColoursInBothByteOrders)
{
    for (const Vector& t : kVectors) {
        const Yuv420 pic(2, 2, t.y, t.u, t.v);
        for (bool rgbOrder : {true, false}) {
            // 2 x 2 pixels x 3 bytes, with a stride of exactly 6 bytes (one row).
            uint8_t out[12];
            ASSERT_EQ(pic.convert(rgbOrder ? safe_packed_conv : yv12_to_bgr_c, out, sizeof out, 6),
                      0);
            for (int px = 0; px < 4; ++px) {
                const uint8_t* p = out + 3 * px;
                EXPECT_EQ(p[rgbOrder ? 0 : 2], t.rgb[0]) << int(t.y) << " pixel " << px;
                EXPECT_EQ(p[1], t.rgb[1]) << int(t.y) << " pixel " << px;
                EXPECT_EQ(p[rgbOrder ? 2 : 0], t.rgb[2]) << int(t.y) << " pixel " << px;
            }
        }
    }
}

// A 3 x 3 picture into a buffer that ends at its last pixel, rows padded to
// 12 bytes: the lone last column and row are converted, nothing past a row's
// pixels is touched.
TEST(TableConversion, OddSizesStayInsideTheirRows)
{
    Yuv420 pic(3, 3, 16, 128, 128);
    for (int row = 0; row < 3; ++row)
        pic.luma(2, row) = 235; // white last column
    for (int x = 0; x < 3; ++x)
        pic.luma(x, 2) = 128; // grey last row
    const int stride = 12;
    // 2 * 12 + 9 = 33 bytes: the last row has only its 9 pixel bytes and no padding after it.
    const size_t size = 2 * stride + 9;
    auto dst = std::make_unique<uint8_t[]>(size); // exact size: ASan sees any overrun
    std::memset(dst.get(), 0xAA, size);
    ASSERT_EQ(pic.convert(safe_packed_conv, dst.get(), size, stride), 0);

    // Rows 0 and 1 are black, black, white; the grey last row also overwrites the white in column
    // 2.
    const uint8_t expected[3][3] = {{0, 0, 254}, {0, 0, 254}, {130, 130, 130}};
    for (int row = 0; row < 3; ++row) {
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(dst[row * stride + 3 * x + c], expected[row][x]) << row << "," << x;
        // Bytes 9 to 11 of the first two rows are padding and must keep their 0xAA fill; the last
        // row has no padding to check.
        for (int pad = 9; row < 2 && pad < stride; ++pad)
            EXPECT_EQ(dst[row * stride + pad], 0xAA) << "row " << row;
    }
}

TEST(TableConversion, FlipWritesTheLastRowFirst)
{
    // Black 2 x 3 picture whose third row is white, converted with flip set; 18 bytes = 3 rows of
    // 6.
    Yuv420 pic(2, 3, 16, 128, 128);
    pic.luma(0, 2) = pic.luma(1, 2) = 235;
    uint8_t out[18];
    ASSERT_EQ(pic.convert(safe_packed_conv, out, sizeof out, 6, 1), 0);
    EXPECT_EQ(out[0], 254);  // first row holds the last picture row
    EXPECT_EQ(out[12], 0);   // last row holds the first
}

TEST(TableConversion, RefusesWhatDoesNotFit)
{
    // A 4 x 2 picture needs 4 * 2 * 3 = 24 bytes. On refusal the buffer must be left untouched by
    // either converter.
    const Yuv420 pic(4, 2, 128, 128, 128);
    Bytes dst(23, 0xAA); // one byte short of 4 x 2 x 3
    EXPECT_EQ(pic.convert(safe_packed_conv, dst.data(), dst.size(), 12), -1);
    EXPECT_EQ(pic.convert(yv12_to_bgr_c, dst.data(), dst.size(), 12), -1);
    EXPECT_EQ(dst, Bytes(23, 0xAA));
    Bytes big(64);
    EXPECT_EQ(pic.convert(safe_packed_conv, big.data(), big.size(), 11), -1); // row under 3 x width
    // A null luma plane is refused even when the buffer is big enough.
    EXPECT_EQ(safe_packed_conv(big.data(), big.size(), 12, nullptr, pic.u.data(), pic.v.data(), 4,
                               2, 4, 2, 0),
              -1);
}

// The conversion written out with the tables themselves, pixel by pixel.
Bytes tableReference(const Yuv420& pic, bool rgbOrder, int stride, int flip)
{
    // colorspace_init runs before any table is read.
    colorspace_init();
    // The 0xAA fill stays in the padding bytes, matching what the converter must leave there.
    Bytes out(static_cast<size_t>(stride) * pic.height, 0xAA);
    const auto clamp = [](int32_t v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    for (int row = 0; row < pic.height; ++row) {
        // With flip set, source row r goes to output row height - 1 - r.
        uint8_t* d = out.data() + static_cast<size_t>(flip ? pic.height - 1 - row : row) * stride;
        for (int x = 0; x < pic.width; ++x) {
            // One chroma sample per 2 x 2 block: for x = 5, row = 3 at width 17 (chroma width 9),
            // the index is 1 * 9 + 2 = 11.
            const size_t c = static_cast<size_t>(row / 2) * pic.chromaWidth() + x / 2;
            // The table entries are fixed-point values; their sums are shifted right by 13 and
            // clamped to get each 8-bit channel.
            const int32_t yv = RGB_Y_tab[pic.y[static_cast<size_t>(row) * pic.width + x]];
            const uint8_t b = clamp((yv + B_U_tab[pic.u[c]]) >> 13);
            const uint8_t g = clamp((yv - (G_U_tab[pic.u[c]] + G_V_tab[pic.v[c]])) >> 13);
            const uint8_t r = clamp((yv + R_V_tab[pic.v[c]]) >> 13);
            d[3 * x] = rgbOrder ? r : b;
            d[3 * x + 1] = g;
            d[3 * x + 2] = rgbOrder ? b : r;
        }
    }
    return out;
}

// Random pictures (every byte value, saturating colours included) of sizes
// around the widths the conversion takes in one step, odd sizes and a full
// HD row: every byte equals what the tables give, rows keep their padding.
TEST(TableConversion, EveryPixelMatchesTheTables)
{
    struct Size {
        int width, height;
    };
    // Sizes include 1 x 1, odd widths and heights, and 1920/1921 for a full HD row with and
    // without an odd column.
    const Size kSizes[] = {{1, 1},  {2, 2},   {15, 3},  {16, 2},  {17, 5},   {31, 4},
                           {32, 2}, {33, 3},  {47, 6},  {48, 1},  {64, 64},  {100, 7},
                           {322, 9}, {1280, 4}, {1920, 3}, {1921, 2}};
    std::mt19937 rng(46);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const Size& size : kSizes) {
        Yuv420 pic(size.width, size.height, 0, 0, 0);
        for (Bytes* plane : {&pic.y, &pic.u, &pic.v})
            for (uint8_t& b : *plane)
                b = static_cast<uint8_t>(byte(rng));
        for (bool rgbOrder : {true, false}) {
            for (int flip : {0, 1}) {
                // Padding varies with width: 17 gives 51 + 1 = 52, 15 gives 45 + 3 = 48, and 16
                // gives exactly 48 with none.
                const int stride = size.width * 3 + (size.width % 4);
                Bytes out(static_cast<size_t>(stride) * size.height, 0xAA);
                ASSERT_EQ(pic.convert(rgbOrder ? safe_packed_conv : yv12_to_bgr_c, out.data(),
                                      out.size(), stride, flip),
                          0);
                EXPECT_EQ(out, tableReference(pic, rgbOrder, stride, flip))
                    << size.width << "x" << size.height << (rgbOrder ? " rgb" : " bgr")
                    << (flip ? " flipped" : "");
            }
        }
    }
}

TEST(PixelTypes, MapToFfmpegFormats)
{
    // Indexed by type code from 0 to 10. Codes 0 and 10 have no format and must give -1; codes 1
    // and 2 both map to yuv420p.
    const char* const expected[] = {nullptr,    "yuv420p",  "yuv420p", "rgb24",
                                    "bgr24",    "rgb555le", "bgr555le", "bgra",
                                    "rgba",     "yuvj422p", nullptr};
    for (int code = 0; code <= 10; ++code) {
        const int fmt = get_ffswscale_type(code);
        if (!expected[code]) {
            EXPECT_EQ(fmt, -1) << code;
            continue;
        }
        ASSERT_GE(fmt, 0) << code;
        EXPECT_STREQ(av_get_pix_fmt_name(static_cast<AVPixelFormat>(fmt)), expected[code]);
    }
    // Negative codes are unmapped too.
    EXPECT_EQ(get_ffswscale_type(-1), -1);
}

TEST(Scaler, RefusesUntilConfigured)
{
    FF_SWSScale s;
    char in[64] = {};
    char out[64];
    int length = 0;
    EXPECT_EQ(s.execute(in, sizeof in, out, sizeof out, length), -1);
    // Each call fails because one type code (10 as source, 0 as destination) has no FFmpeg format,
    // so execute keeps refusing.
    EXPECT_EQ(s.reconfig(10, 4, 2, 3, 4, 2, 0), -1);
    EXPECT_EQ(s.reconfig(9, 4, 2, 0, 4, 2, 0), -1);
    EXPECT_EQ(s.execute(in, sizeof in, out, sizeof out, length), -1);
    // Code 9 (yuvj422p) to code 3 (rgb24), both pictures 4 x 2; after this, execute succeeds even
    // on an all-zero input.
    ASSERT_EQ(s.reconfig(9, 4, 2, 3, 4, 2, 0), 0);
    EXPECT_EQ(s.execute(in, sizeof in, out, sizeof out, length), 0);
    // A later bad type leaves it refusing again.
    EXPECT_EQ(s.reconfig(9, 4, 2, 42, 4, 2, 0), -1);
    EXPECT_EQ(s.execute(in, sizeof in, out, sizeof out, length), -1);
}

// Full-range 4:2:2 to packed RGB at 4 x 2: 16 bytes in, 24 out; flip turns
// the picture upside down.
TEST(Scaler, FullRange422ToRgb)
{
    // Top row white, bottom row black, neutral chroma.
    char in[16];
    // 16 bytes in: 8 luma bytes (row 0 white, row 1 black), then U and V planes of 2 x 2 each set
    // to neutral 128.
    std::memset(in, 255, 4);
    std::memset(in + 4, 0, 4);
    std::memset(in + 8, 128, 8);
    for (int flip : {0, 1}) {
        FF_SWSScale s;
        ASSERT_EQ(s.reconfig(9, 4, 2, 3, 4, 2, flip), 0);
        char out[24];
        int length = 0;
        ASSERT_EQ(s.execute(in, sizeof in, out, sizeof out, length), 0);
        EXPECT_EQ(length, 24);
        const uint8_t top = static_cast<uint8_t>(out[0]);
        // Byte 12 starts the second output row, since 4 pixels x 3 bytes = 12.
        const uint8_t bottom = static_cast<uint8_t>(out[12]);
        EXPECT_EQ(top, flip ? 0 : 255);
        EXPECT_EQ(bottom, flip ? 255 : 0);
    }
}

TEST(Scaler, YvuToYuvSwapsChromaPlanesOnly)
{
    // The luma plane is 15 bytes; each chroma plane is 6 bytes, laid out U then V or V then U.
    const int w = 5, h = 3; // odd: chroma planes of 3 x 2
    const int lumaSize = w * h, chromaSize = 3 * 2;
    std::vector<char> in(lumaSize + 2 * chromaSize);
    std::mt19937 gen(1);
    for (char& b : in)
        b = static_cast<char>(gen());
    FF_SWSScale s;
    // Codes 2 and 1 both map to yuv420p, yet going from 2 to 1 must exchange the two chroma planes
    // while copying luma unchanged.
    ASSERT_EQ(s.reconfig(2, w, h, 1, w, h, 0), 0);
    std::vector<char> out(in.size());
    int length = 0;
    ASSERT_EQ(s.execute(in.data(), static_cast<int>(in.size()), out.data(),
                        static_cast<int>(out.size()), length),
              0);
    EXPECT_EQ(length, static_cast<int>(in.size()));
    const auto plane = [](const std::vector<char>& v, int from, int n) {
        return std::vector<char>(v.begin() + from, v.begin() + from + n);
    };
    EXPECT_EQ(plane(out, 0, lumaSize), plane(in, 0, lumaSize));
    EXPECT_EQ(plane(out, lumaSize, chromaSize), plane(in, lumaSize + chromaSize, chromaSize));
    EXPECT_EQ(plane(out, lumaSize + chromaSize, chromaSize), plane(in, lumaSize, chromaSize));
}

struct PackedCase {
    int srcType;
    int dstType;
    std::vector<uint8_t> pixel;
    std::vector<uint8_t> expected;
};

TEST(Scaler, PackedLayouts)
{
    // Source and destination codes follow the mapping above: 3 rgb24, 4 bgr24, 7 bgra, 8 rgba, 5
    // rgb555le, 6 bgr555le. Four-byte outputs add an alpha of 255.
    const PackedCase cases[] = {
        {3, 4, {10, 20, 30}, {30, 20, 10}},
        {4, 3, {30, 20, 10}, {10, 20, 30}},
        {3, 7, {10, 20, 30}, {30, 20, 10, 255}},
        {3, 8, {10, 20, 30}, {10, 20, 30, 255}},
        {3, 5, {255, 0, 0}, {0x00, 0x7C}}, // red in 5-5-5: 0x7C00
        {3, 6, {255, 0, 0}, {0x1F, 0x00}}, // red, blue-first: 0x001F
    };
    for (const PackedCase& c : cases) {
        std::vector<char> in;
        for (int px = 0; px < 4; ++px)
            in.insert(in.end(), c.pixel.begin(), c.pixel.end());
        FF_SWSScale s;
        ASSERT_EQ(s.reconfig(c.srcType, 2, 2, c.dstType, 2, 2, 0), 0);
        // A 2 x 2 picture of one repeated pixel, so the output is four copies of the expected
        // pattern, which the loop checks modulo its length.
        std::vector<char> out(4 * c.expected.size());
        int length = 0;
        ASSERT_EQ(s.execute(in.data(), static_cast<int>(in.size()), out.data(),
                            static_cast<int>(out.size()), length),
                  0)
            << c.srcType << "->" << c.dstType;
        ASSERT_EQ(length, static_cast<int>(out.size()));
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_EQ(static_cast<uint8_t>(out[i]), c.expected[i % c.expected.size()])
                << c.srcType << "->" << c.dstType << " byte " << i;
    }
}

TEST(Scaler, ChecksBothBufferSizes)
{
    FF_SWSScale s;
    ASSERT_EQ(s.reconfig(9, 4, 2, 3, 4, 2, 0), 0);
    char in[16] = {};
    char out[24];
    std::memset(out, 0x5A, sizeof out);
    int length = 0;
    // A 4 x 2 yuvj422p picture needs 16 bytes in and 24 bytes out.
    EXPECT_EQ(s.execute(in, 15, out, sizeof out, length), -1); // source one byte short
    EXPECT_EQ(s.execute(in, sizeof in, out, 23, length), -1);  // destination one byte short
    // A refused call writes nothing.
    EXPECT_EQ(out[0], 0x5A);
    // A null destination of size 0 only reports the output length.
    EXPECT_EQ(s.execute(in, sizeof in, nullptr, 0, length), 0); // length only
    EXPECT_EQ(length, 24);
    // Planes taken from the same buffer at offsets 0, 8 and 12: 8 luma bytes, then two chroma
    // planes of 4 bytes each.
    FrameData1 planes{{in, in + 8, in + 12}};
    EXPECT_EQ(s.execute(&planes, out, 23, length), -1);
    EXPECT_EQ(s.execute(&planes, out, sizeof out, length), 0);
}

// Only what changed is rebuilt; a change of type counts, or a picture sized
// for one type would be filled with another.
TEST(Scaler, RebuildsOnlyWhatChanged)
{
    FF_SWSScale s;
    ASSERT_EQ(s.reconfig(9, 4, 2, 3, 4, 2, 0), 0);
    AVFrame* src = s.src_picture_ptr();
    AVFrame* dst = s.dst_picture_ptr();
    // Identical parameters keep both AVFrame pointers.
    ASSERT_EQ(s.reconfig(9, 4, 2, 3, 4, 2, 0), 0);
    EXPECT_EQ(s.src_picture_ptr(), src);
    EXPECT_EQ(s.dst_picture_ptr(), dst);

    // Changing only the source width rebuilds the source picture alone.
    ASSERT_EQ(s.reconfig(9, 8, 2, 3, 4, 2, 0), 0);
    EXPECT_NE(s.src_picture_ptr(), src);
    EXPECT_EQ(s.dst_picture_ptr(), dst);
    src = s.src_picture_ptr();

    // Changing only the destination size rebuilds the destination picture alone.
    ASSERT_EQ(s.reconfig(9, 8, 2, 3, 8, 4, 0), 0);
    EXPECT_EQ(s.src_picture_ptr(), src);
    EXPECT_NE(s.dst_picture_ptr(), dst);
    dst = s.dst_picture_ptr();

    // Changing only the source type from yuvj422p to rgb24 rebuilds the source picture.
    ASSERT_EQ(s.reconfig(3, 8, 2, 3, 8, 4, 0), 0);
    EXPECT_NE(s.src_picture_ptr(), src);
    EXPECT_EQ(s.dst_picture_ptr(), dst);
    // 8 x 2 rgb24 input is 48 bytes, scaled to an 8 x 4 rgb24 output of 96 bytes.
    std::vector<char> in(8 * 2 * 3, 100), out(8 * 4 * 3);
    int length = 0;
    EXPECT_EQ(s.execute(in.data(), static_cast<int>(in.size()), out.data(),
                        static_cast<int>(out.size()), length),
              0);
    EXPECT_EQ(length, static_cast<int>(out.size()));
}

// The BMP conversion read back by ffmpeg: header, bottom-up rows and
// blue-first pixels together give the picture that the first table set
// gives (the two sets round differently by at most one).
TEST(BmpConversion, FfmpegReadsTheSamePicture)
{
    const int w = 8, h = 6;
    Yuv420 pic(w, h, 0, 0, 0);
    std::mt19937 gen(3);
    // Every sample lies in 16..235 (16 + 0..219).
    for (auto* plane : {&pic.y, &pic.u, &pic.v})
        for (uint8_t& b : *plane)
            b = static_cast<uint8_t>(16 + gen() % 220);

    // The header is followed by 8 * 6 * 3 = 144 pixel bytes.
    Bytes file(kBmpHeaderSize + w * h * 3);
    // A header buffer one byte short is refused.
    ASSERT_EQ(yuv2rgb_create_bmp_header(file.data(), kBmpHeaderSize - 1, w, h), -1);
    ASSERT_EQ(yuv2rgb_create_bmp_header(file.data(), kBmpHeaderSize, w, h), 0);
    EXPECT_EQ(yuv2rgb_convert(pic.y.data(), pic.u.data(), pic.v.data(),
                              file.data() + kBmpHeaderSize, w * h * 3 - 1, w, h),
              -1);
    ASSERT_EQ(yuv2rgb_convert(pic.y.data(), pic.u.data(), pic.v.data(),
                              file.data() + kBmpHeaderSize, w * h * 3, w, h),
              0);

    const auto dir = camt_test::scratchDir();
    const auto bmp = dir / "picture.bmp";
    const auto rgb = dir / "picture.rgb";
    std::ofstream(bmp, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // ffmpeg decodes the BMP to top-down rgb24, so it compares directly with an unflipped
    // red-first conversion at stride w * 3.
    ASSERT_TRUE(camt_test::shell("ffmpeg -nostdin -v error -i '" + bmp.string()
                                 + "' -f rawvideo -pix_fmt rgb24 -y '" + rgb.string() + "'"));
    const std::vector<char> read = camt_test::readFile(rgb);
    ASSERT_EQ(read.size(), static_cast<size_t>(w * h * 3));

    Bytes expected(w * h * 3);
    ASSERT_EQ(pic.convert(safe_packed_conv, expected.data(), expected.size(), w * 3), 0);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(static_cast<uint8_t>(read[i]), expected[i], 1) << "byte " << i;
}

} // namespace
