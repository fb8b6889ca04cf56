/*
 * Checks the G.711 A-law and μ-law functions against ffmpeg as an independent reference. Every
 * code is decoded, and every 16-bit sample is encoded with differences allowed only at decision
 * boundaries. Fixed code values, the decode-then-encode round trip and the byte-counting wrappers
 * are also checked. The kLaws table runs each check over both laws.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "mediatools/MediaTools.h"
#include "speechcodec/g711.h"

using mediatest::q;
using mediatest::run;

namespace {

// One law's functions, held as pointers so that each test loops over both laws with the same body.
struct Law {
    const char* name;  // ffmpeg's raw format
    uint8_t (*encode)(int16_t);
    int16_t (*decode)(int);
    // The wrappers take input, output and an input length in bytes. They return the number of
    // bytes written, or -1 when the input is refused.
    int (*wrapEncode)(const char*, char*, int, int);
    int (*wrapDecode)(const char*, char*, int, int);
};

const Law kLaws[] = {
    {"alaw", linear2alaw, alaw2linear, PCM2G711a, G711a2PCM},
    {"mulaw", linear2ulaw, ulaw2linear, PCM2G711u, G711u2PCM},
};

// Copies the bytes as native int16 values, dropping an odd last byte. ffmpeg's s16le output
// matches this only on a little-endian host.
std::vector<int16_t> asSamples(const mediatest::Bytes& b)
{
    std::vector<int16_t> s(b.size() / 2);
    std::memcpy(s.data(), b.data(), s.size() * 2);
    return s;
}

TEST(G711, DecodingEveryCodeMatchesFfmpeg)
{
    mediatest::TempDir dir;
    // A file with each code once, in order, so output sample c is ffmpeg's decoding of code c.
    mediatest::Bytes codes(256);
    for (int i = 0; i < 256; ++i)
        codes[i] = static_cast<uint8_t>(i);
    mediatest::writeFile(dir / "codes", codes);
    for (const Law& law : kLaws) {
        SCOPED_TRACE(law.name);
        const std::string out = dir / (std::string(law.name) + ".s16");
        ASSERT_EQ(run(mediatest::ffmpeg(std::string("-f ") + law.name + " -ar 8000 -ac 1 -i " + q(dir / "codes") +
                                        " -f s16le " + q(out))).status, 0);
        const std::vector<int16_t> ref = asSamples(mediatest::readFile(out));
        ASSERT_EQ(ref.size(), 256u);
        for (int c = 0; c < 256; ++c)
            EXPECT_EQ(law.decode(c), ref[c]) << "code " << c;
    }
}

// Every 16-bit sample: where our code differs from ffmpeg's, both codes are
// neighbouring levels and the sample lies between them (a decision boundary).
TEST(G711, EncodingMatchesFfmpegUpToBoundaries)
{
    mediatest::TempDir dir;
    std::vector<int16_t> all(65536);
    for (int i = 0; i < 65536; ++i)
        all[i] = static_cast<int16_t>(i - 32768);
    mediatest::writeFile(dir / "all.s16", all.data(), all.size() * 2);
    for (const Law& law : kLaws) {
        SCOPED_TRACE(law.name);
        const std::string out = dir / law.name;
        ASSERT_EQ(run(mediatest::ffmpeg("-f s16le -ar 8000 -ac 1 -i " + q(dir / "all.s16") + " -f " + law.name + " " +
                                        q(out))).status, 0);
        const mediatest::Bytes ref = mediatest::readFile(out);
        ASSERT_EQ(ref.size(), all.size());
        // Counts the samples where the two encoders disagree; at most 2047 of the 65536 may
        // differ.
        int differ = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            const int s = all[i];
            const uint8_t ours = law.encode(all[i]);
            if (ours == ref[i])
                continue;
            ++differ;
            const int a = law.decode(ours);
            const int b = law.decode(ref[i]);
            // No decoded level lies strictly between the two.
            for (int c = 0; c < 256; ++c) {
                const int v = law.decode(c);
                ASSERT_FALSE(v > std::min(a, b) && v < std::max(a, b)) << "sample " << s;
            }
            // One level of slack on each side of the two decoded levels.
            ASSERT_GE(s, std::min(a, b) - 1) << "sample " << s;
            ASSERT_LE(s, std::max(a, b) + 1) << "sample " << s;
        }
        EXPECT_LT(differ, 2048);
    }
}

TEST(G711, KnownCodes)
{
    struct Case {
        int16_t sample;
        uint8_t alaw, ulaw;
    } cases[] = {
        {0, 0xD5, 0xFF},
        {32767, 0xAA, 0x80},
        {-32768, 0x2A, 0x00},
        {-8, 0x55, 0x7E},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linear2alaw(c.sample), c.alaw) << c.sample;
        EXPECT_EQ(linear2ulaw(c.sample), c.ulaw) << c.sample;
    }
    EXPECT_EQ(alaw2linear(0xD5), 8);
    EXPECT_EQ(alaw2linear(0x55), -8);
    EXPECT_EQ(alaw2linear(0x1D5), 8);  // only the low byte counts
    EXPECT_EQ(alaw2linear(0xAA), 32256);
    EXPECT_EQ(ulaw2linear(0x80), 32124);
    // The smallest negative samples are quiet, not the loudest A-law code.
    for (int16_t s = -7; s <= -1; ++s)
        EXPECT_EQ(alaw2linear(linear2alaw(s)), -8) << s;
}

TEST(G711, DecodeThenEncodeGivesTheCodeBack)
{
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(linear2alaw(alaw2linear(c)), c);
        // 0x7F and 0xFF both decode to zero, and zero encodes as 0xFF, as KnownCodes shows.
        EXPECT_EQ(linear2ulaw(ulaw2linear(c)), c == 0x7F ? 0xFF : c);
    }
}

TEST(G711, WrappersCountBytesAndRefuseEmptyInput)
{
    // Three samples make 6 bytes; a length of 5 leaves two whole samples.
    const int16_t pcm[3] = {1000, -1000, 5};
    char in[6];
    std::memcpy(in, pcm, sizeof in);
    for (const Law& law : kLaws) {
        SCOPED_TRACE(law.name);
        char code[4] = {9, 9, 9, 9};
        EXPECT_EQ(law.wrapEncode(in, code, 5, 0), 2);  // the odd last byte is ignored
        EXPECT_EQ(static_cast<uint8_t>(code[0]), law.encode(1000));
        EXPECT_EQ(static_cast<uint8_t>(code[1]), law.encode(-1000));
        EXPECT_EQ(code[2], 9);

        char back[6] = {};
        EXPECT_EQ(law.wrapDecode(code, back, 2, 0), 4);
        int16_t s[2];
        std::memcpy(s, back, 4);
        EXPECT_EQ(s[0], law.decode(static_cast<uint8_t>(code[0])));
        // Two codes decode to exactly 4 bytes, so byte 4 stays 0.
        EXPECT_EQ(back[4], 0);

        // Each of the three refused calls prints one line to stderr.
        testing::internal::CaptureStderr();
        EXPECT_EQ(law.wrapEncode(nullptr, code, 4, 0), -1);
        EXPECT_EQ(law.wrapEncode(in, nullptr, 4, 0), -1);
        EXPECT_EQ(law.wrapDecode(code, back, 0, 0), -1);
        std::string want;
        for (int i = 0; i < 3; ++i)
            want += "Error, empty data or transmit failed, exit !\n";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), want);
        // The refused calls leave the output buffer as it was.
        EXPECT_EQ(code[2], 9);
    }
}

}  // namespace
