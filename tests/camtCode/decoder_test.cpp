#include "camtCode/VYCodecFactoryEx.h"
#include "camtCode/media_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

using camt_test::Clip;

struct ClipCase : camt_test::ClipRecipe {
    int maxDiff; // largest allowed difference per byte from ffmpeg's rgb24
};

constexpr int kFrames = 5;

// Five frames, one key frame: every later frame needs the one before it.
const ClipCase kClips[] = {
    {{"h264_642x480", VY_CODEC_H264, "-c:v libx264 -pix_fmt yuv420p -bf 0 -g 10", "h264", 642, 480}, 2},
    {{"h264_320x240", VY_CODEC_H264, "-c:v libx264 -pix_fmt yuv420p -bf 0 -g 10", "h264", 320, 240}, 2},
    {{"mpeg4_321x241", VY_CODEC_MPEG4, "-c:v mpeg4 -bf 0 -g 10 -q:v 3", "m4v", 321, 241}, 2},
    {{"mpeg4_322x240", VY_CODEC_MPEG4, "-c:v mpeg4 -bf 0 -g 10 -q:v 3", "m4v", 322, 240}, 2},
    {{"mjpeg422_322x240", VY_CODEC_MJPEG, "-c:v mjpeg -pix_fmt yuvj422p", "mjpeg", 322, 240}, 0},
    {{"mjpeg422_321x241", VY_CODEC_MJPEG, "-c:v mjpeg -pix_fmt yuvj422p", "mjpeg", 321, 241}, 0},
    {{"mjpeg422_320x240", VY_CODEC_MJPEG, "-c:v mjpeg -pix_fmt yuvj422p", "mjpeg", 320, 240}, 0},
    {{"mjpeg420_320x240", VY_CODEC_MJPEG, "-c:v mjpeg -pix_fmt yuvj420p", "mjpeg", 320, 240}, 0},
    {{"mjpeg420_322x240", VY_CODEC_MJPEG, "-c:v mjpeg -pix_fmt yuvj420p", "mjpeg", 322, 240}, 0},
    {{"mjpeg420_321x241", VY_CODEC_MJPEG, "-c:v mjpeg -pix_fmt yuvj420p", "mjpeg", 321, 241}, 0},
};

const ClipCase& clipCase(const std::string& name)
{
    for (const ClipCase& c : kClips)
        if (name == c.name)
            return c;
    std::abort();
}

// Each clip is made once per run; the scratch folder goes at the end. The
// table-converted codecs are compared with an even-sized reference.
const Clip& clipFor(const ClipCase& c)
{
    static std::map<std::string, Clip> made;
    auto it = made.find(c.name);
    if (it == made.end())
        it = made.emplace(c.name,
                          camt_test::makeClip(c.name, c.encoder, c.demuxer, c.width, c.height,
                                              kFrames, c.codecType != VY_CODEC_MJPEG))
                 .first;
    return it->second;
}

class ScratchCleanup : public ::testing::Environment {
public:
    void TearDown() override { camt_test::fs::remove_all(camt_test::scratchDir()); }
};
const auto* const kCleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

std::unique_ptr<VDec> makeDecoder(int codecType)
{
    VDecCreateParam param{codecType, 0, 0, 0};
    return std::unique_ptr<VDec>(VYCodecFactoryEx().create(&param));
}

int decode(VDec& dec, VDecParam& p, const std::vector<char>& input)
{
    p.pInput = const_cast<char*>(input.data());
    p.nInputLen = p.nSecondLen = static_cast<unsigned int>(input.size());
    return dec.decode(&p);
}

std::vector<char> joined(const std::vector<char>& a, const std::vector<char>& b)
{
    std::vector<char> both(a);
    both.insert(both.end(), b.begin(), b.end());
    return both;
}

// Largest per-byte difference between the decoded picture and a reference
// frame; -1 when the picture's shape is wrong or its row padding is not zero.
int differenceFromReference(const VDecParam& p, const Clip& clip, size_t frame)
{
    const size_t row = static_cast<size_t>(clip.width) * 3;
    if (!p.pOutput || p.nOutWidth != static_cast<unsigned>(clip.width)
        || p.nOutHeight != static_cast<unsigned>(clip.height) || p.nOutStride < row)
        return -1;
    const uint8_t* out = reinterpret_cast<const uint8_t*>(p.pOutput);
    const uint8_t* ref = clip.referenceFrame(frame);
    int worst = 0;
    for (int y = 0; y < clip.height; ++y) {
        const uint8_t* o = out + y * static_cast<size_t>(p.nOutStride);
        const uint8_t* r = ref + y * static_cast<size_t>(clip.refWidth) * 3;
        for (size_t i = 0; i < row; ++i)
            worst = std::max(worst, std::abs(o[i] - r[i]));
        for (size_t i = row; i < p.nOutStride; ++i)
            if (o[i] != 0)
                return -1;
    }
    return worst;
}

class DecodeClip : public ::testing::TestWithParam<ClipCase> {};

// Frames one per call, then two in one call (the second must be delivered
// and the first decoded, since the next frame is predicted from it).
TEST_P(DecodeClip, MatchesFfmpegFrameByFrameAndTwoInOneInput)
{
    const ClipCase& c = GetParam();
    const Clip& clip = clipFor(c);
    ASSERT_TRUE(clip.ok()) << "ffmpeg could not make " << c.name;
    auto dec = makeDecoder(c.codecType);
    ASSERT_TRUE(dec);

    // Motion-JPEG rows are exactly 3 x width; the others pad to 4 bytes.
    const unsigned expectedStride = c.codecType == VY_CODEC_MJPEG
                                        ? static_cast<unsigned>(c.width) * 3
                                        : (static_cast<unsigned>(c.width) * 3 + 3) & ~3u;
    VDecParam p{};
    char* firstOutput = nullptr;
    const auto check = [&](const std::vector<char>& input, size_t lastFrame) {
        const int r = decode(*dec, p, input);
        EXPECT_EQ(r, static_cast<int>(clip.frames[lastFrame].size())) << "frame " << lastFrame;
        EXPECT_EQ(p.nResult, r);
        EXPECT_EQ(p.nOutStride, expectedStride);
        const int diff = differenceFromReference(p, clip, lastFrame);
        EXPECT_GE(diff, 0) << "frame " << lastFrame;
        EXPECT_LE(diff, c.maxDiff) << "frame " << lastFrame;
        if (!firstOutput)
            firstOutput = p.pOutput;
        EXPECT_EQ(p.pOutput, firstOutput) << "same size, same buffer";
    };
    check(clip.frames[0], 0);
    check(clip.frames[1], 1);
    check(joined(clip.frames[2], clip.frames[3]), 3);
    check(clip.frames[4], 4);
}

INSTANTIATE_TEST_SUITE_P(Clips, DecodeClip, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodecFactory, MakesDecodersForTheThreeCodecsOnly)
{
    VYCodecFactoryEx factory;
    EXPECT_EQ(factory.create(static_cast<VDecCreateParam*>(nullptr)), nullptr);
    for (int type : {0, 9, 13, -1}) {
        VDecCreateParam param{type, 0, 0, 0};
        EXPECT_EQ(factory.create(&param), nullptr) << type;
    }
    for (int type : {VY_CODEC_H264, VY_CODEC_MPEG4, VY_CODEC_MJPEG})
        EXPECT_TRUE(makeDecoder(type)) << type;
}

TEST(CodecFactory, HandleWithoutDecoderLeavesTheRecordAlone)
{
    VDec empty;
    char picture[4];
    VDecParam p{};
    p.pOutput = picture;
    p.nOutWidth = 5;
    p.nResult = 7;
    EXPECT_EQ(empty.decode(&p), 0);
    EXPECT_EQ(p.pOutput, picture);
    EXPECT_EQ(p.nOutWidth, 5u);
    EXPECT_EQ(p.nResult, 7);
}

enum class Input { Empty, HeadersOnly, Garbage, Truncated, TruncatedThenWhole };

// The stream's headers: everything before the first picture's start code.
std::vector<char> headersOf(const std::vector<char>& frame, const std::string& pictureStart)
{
    auto it = std::search(frame.begin(), frame.end(), pictureStart.begin(), pictureStart.end());
    return std::vector<char>(frame.begin(), it);
}

std::vector<char> makeInput(Input kind, int codecType, const std::vector<char>& keyFrame)
{
    switch (kind) {
    case Input::Empty:
        return {};
    case Input::HeadersOnly:
        // The H.264 IDR slice and the MPEG-4 picture start.
        return headersOf(keyFrame, codecType == VY_CODEC_H264 ? std::string("\0\0\1\x65", 4)
                                                              : std::string("\0\0\1\xb6", 4));
    case Input::Garbage: {
        std::mt19937 gen(7);
        std::vector<char> bytes(3000);
        for (char& b : bytes)
            b = static_cast<char>(gen());
        return bytes;
    }
    case Input::Truncated:
        return std::vector<char>(keyFrame.begin(), keyFrame.begin() + keyFrame.size() / 2);
    case Input::TruncatedThenWhole:
        return joined(makeInput(Input::Truncated, codecType, keyFrame), keyFrame);
    }
    return {};
}

struct NoPictureCase {
    const char* name;
    const char* clip;
    Input input;
    int expected;
};

const NoPictureCase kNoPicture[] = {
    {"h264_empty", "h264_320x240", Input::Empty, -1},
    {"mpeg4_empty", "mpeg4_322x240", Input::Empty, 0},
    {"mjpeg_empty", "mjpeg422_322x240", Input::Empty, -1},
    {"h264_headers", "h264_320x240", Input::HeadersOnly, -1},
    // libavcodec refuses a packet of MPEG-4 headers without a picture.
    {"mpeg4_headers", "mpeg4_322x240", Input::HeadersOnly, -1},
    {"h264_garbage", "h264_320x240", Input::Garbage, -1},
    {"mpeg4_garbage", "mpeg4_322x240", Input::Garbage, -1},
    {"mjpeg_garbage", "mjpeg422_322x240", Input::Garbage, -1},
    {"h264_truncated", "h264_320x240", Input::Truncated, -1},
    {"mpeg4_truncated", "mpeg4_322x240", Input::Truncated, -1},
    {"mjpeg_truncated", "mjpeg420_322x240", Input::Truncated, -1},
    // A refused picture ends the call, whatever follows it.
    {"h264_truncated_then_whole", "h264_320x240", Input::TruncatedThenWhole, -1},
    {"mpeg4_truncated_then_whole", "mpeg4_322x240", Input::TruncatedThenWhole, -1},
    {"mjpeg_truncated_then_whole", "mjpeg420_322x240", Input::TruncatedThenWhole, -1},
};

class NoPicture : public ::testing::TestWithParam<NoPictureCase> {};

// After a good picture, an input without one gives the codec's result and
// clears the picture, so nothing stale or freed can be read; nothing of it
// lingers to spoil the next key frame.
TEST_P(NoPicture, GivesTheCodecsResultAndClearsThePicture)
{
    const NoPictureCase& c = GetParam();
    const ClipCase& cc = clipCase(c.clip);
    const Clip& clip = clipFor(cc);
    ASSERT_TRUE(clip.ok());
    auto dec = makeDecoder(cc.codecType);
    ASSERT_TRUE(dec);
    VDecParam p{};
    ASSERT_GE(decode(*dec, p, clip.frames[0]), 0);
    ASSERT_NE(p.pOutput, nullptr);

    const std::vector<char> input = makeInput(c.input, cc.codecType, clip.frames[0]);
    if (c.input == Input::HeadersOnly)
        ASSERT_TRUE(!input.empty() && input.size() < clip.frames[0].size());
    EXPECT_EQ(decode(*dec, p, input), c.expected);
    EXPECT_EQ(p.nResult, c.expected);
    EXPECT_EQ(p.pOutput, nullptr);
    EXPECT_EQ(p.nOutWidth, 0u);
    EXPECT_EQ(p.nOutHeight, 0u);
    EXPECT_EQ(p.nOutStride, 0u);

    EXPECT_GE(decode(*dec, p, clip.frames[0]), 0);
    const int diff = differenceFromReference(p, clip, 0);
    EXPECT_GE(diff, 0);
    EXPECT_LE(diff, cc.maxDiff);
}

INSTANTIATE_TEST_SUITE_P(Inputs, NoPicture, ::testing::ValuesIn(kNoPicture),
                         [](const auto& info) { return std::string(info.param.name); });

// A new picture size on the same decoder gives a new buffer of the new size.
TEST(DecoderOutput, NewPictureSizeGivesNewBuffer)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"h264_320x240", "h264_642x480"},
        {"mjpeg422_322x240", "mjpeg420_321x241"},
    };
    for (const auto& [first, second] : pairs) {
        const ClipCase& a = clipCase(first);
        const ClipCase& b = clipCase(second);
        ASSERT_TRUE(clipFor(a).ok() && clipFor(b).ok());
        auto dec = makeDecoder(a.codecType);
        ASSERT_TRUE(dec);
        VDecParam p{};
        ASSERT_GE(decode(*dec, p, clipFor(a).frames[0]), 0);
        const char* before = p.pOutput;
        ASSERT_GE(decode(*dec, p, clipFor(b).frames[0]), 0) << second;
        EXPECT_NE(p.pOutput, before) << second;
        const int diff = differenceFromReference(p, clipFor(b), 0);
        EXPECT_GE(diff, 0) << second;
        EXPECT_LE(diff, b.maxDiff) << second;
    }
}

// A picture that claims more pixels than the decoder accepts is refused
// before anything is allocated for it.
TEST(DecoderOutput, RefusesPicturesAboveThePixelCap)
{
    const Clip& clip = clipFor(clipCase("mjpeg422_322x240"));
    ASSERT_TRUE(clip.ok());
    std::vector<char> jpeg = clip.frames[0];
    const std::string sof("\xff\xc0", 2);
    auto it = std::search(jpeg.begin(), jpeg.end(), sof.begin(), sof.end());
    ASSERT_NE(it, jpeg.end());
    // Marker, length (2), precision (1), then height and width, big-endian.
    const size_t at = static_cast<size_t>(it - jpeg.begin()) + 5;
    for (size_t i : {at, at + 2}) {
        jpeg[i] = static_cast<char>(8300 >> 8);
        jpeg[i + 1] = static_cast<char>(8300 & 0xFF);
    }
    auto dec = makeDecoder(VY_CODEC_MJPEG);
    ASSERT_TRUE(dec);
    VDecParam p{};
    EXPECT_EQ(decode(*dec, p, jpeg), -1);
    EXPECT_EQ(p.pOutput, nullptr);
}

} // namespace

namespace {

// The factory's cap holds for every decoder it makes after it is set. The
// codec checks it against its padded picture, a little larger than the one
// delivered, so the cap that lets a picture through is not exact.
TEST(CodecFactory, PixelCapRefusesLargerPicturesOnly)
{
    for (const char* name : {"h264_320x240", "mpeg4_322x240", "mjpeg420_322x240"}) {
        const ClipCase& c = clipCase(name);
        const Clip& clip = clipFor(c);
        ASSERT_TRUE(clip.ok()) << name;
        const int64_t pixels = static_cast<int64_t>(c.width) * c.height;
        for (const auto& [cap, fits] : {std::pair<int64_t, bool>{pixels - 1, false},
                                        {pixels * 2, true},
                                        {0, true}}) {
            VYCodecFactoryEx factory;
            factory.setMaxPixels(1);
            factory.setMaxPixels(cap);
            VDecCreateParam param{c.codecType, 0, 0, 0};
            std::unique_ptr<VDec> dec(factory.create(&param));
            ASSERT_TRUE(dec) << name;
            VDecParam p{};
            const int r = decode(*dec, p, clip.frames[0]);
            if (fits) {
                EXPECT_GE(r, 0) << name << " cap " << cap;
                EXPECT_GE(differenceFromReference(p, clip, 0), 0) << name << " cap " << cap;
            } else {
                EXPECT_EQ(p.pOutput, nullptr) << name << " cap " << cap;
                EXPECT_EQ(p.nOutWidth, 0u) << name << " cap " << cap;
            }
        }
    }
}

// After a reset the decoder holds no reference picture, and a stream that
// starts again decodes as on a new decoder.
TEST(DecoderOutput, ResetDropsReferencesAndKeepsTheDecoderUsable)
{
    for (const char* name : {"h264_320x240", "mpeg4_322x240", "mjpeg422_321x241"}) {
        const ClipCase& c = clipCase(name);
        const Clip& clip = clipFor(c);
        ASSERT_TRUE(clip.ok()) << name;
        auto dec = makeDecoder(c.codecType);
        ASSERT_TRUE(dec);
        VDecParam p{};
        for (size_t f = 0; f < 3; ++f)
            ASSERT_GE(decode(*dec, p, clip.frames[f]), 0) << name << " frame " << f;
        dec->reset();
        if (c.codecType != VY_CODEC_MJPEG) {
            // A predicted frame has nothing to be predicted from now.
            decode(*dec, p, clip.frames[3]);
            EXPECT_TRUE(p.pOutput == nullptr || differenceFromReference(p, clip, 3) != 0) << name;
            dec->reset();
        }
        for (size_t f = 0; f < 2; ++f) {
            EXPECT_EQ(decode(*dec, p, clip.frames[f]), static_cast<int>(clip.frames[f].size()))
                << name << " frame " << f;
            const int diff = differenceFromReference(p, clip, f);
            EXPECT_GE(diff, 0) << name << " frame " << f;
            EXPECT_LE(diff, c.maxDiff) << name << " frame " << f;
        }
    }
}

} // namespace
