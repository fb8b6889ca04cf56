/*
 * Checks the AVI reader against files from the library's own writer and from ffmpeg: header
 * fields, frame bytes, audio read in pieces and from positions, the chunk-order walk without an
 * index, the fallback when idx1 cannot be used, error codes for damaged headers, refused writer
 * calls and error text. One recording is written per suite in SetUpTestSuite. It has eight MJPEG
 * frames and eight audio blocks, including a 2-byte, a 1282-byte and an empty one. Tests that need
 * a damaged file patch a copy of it into their own folder through variant. The fixed offsets
 * follow the writer's layout: the header ends with the movie list at 2036, and its "movi" tag is
 * at 2044.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "AviTestUtil.h"

using namespace avitest;
using mediatest::q;
using mediatest::run;
using mediatest::TempDir;

namespace {

// Closes the handle once on scope exit; avi is null when the open failed, and tests check that
// before use. Copying is deleted so no handle is closed twice.
struct AviFile {
    explicit AviFile(const std::string& path, int getIndex = 1)
        : avi(AVI_open_input_file(path.c_str(), getIndex))
    {
    }
    ~AviFile()
    {
        if (avi != nullptr)
            AVI_close(avi);
    }
    AviFile(const AviFile&) = delete;
    AviFile& operator=(const AviFile&) = delete;
    avi_handle* avi;
};

// Relies on each AVI_read_frame reading the frame at the current video position and moving on, so
// the frames come out in index order.
std::vector<Bytes> readFrames(avi_handle* avi)
{
    std::vector<Bytes> frames;
    for (long i = 0; i < AVI_video_frames(avi); ++i) {
        Bytes f(static_cast<size_t>(AVI_frame_size(avi, i)));
        if (AVI_read_frame(avi, reinterpret_cast<char*>(f.data())) != static_cast<long>(f.size()))
            ADD_FAILURE() << "frame " << i;
        frames.push_back(std::move(f));
    }
    return frames;
}

// Reads from the current audio position until a read gives 0 or less. The guard bounds a reader
// that never reports the end; the 4164-byte test stream read one byte at a time needs 4165 calls.
Bytes readAllAudio(avi_handle* avi, long piece)
{
    Bytes all;
    Bytes buf(static_cast<size_t>(piece));
    for (int guard = 0; guard < 100000; ++guard) {
        const long n = AVI_read_audio(avi, reinterpret_cast<char*>(buf.data()), piece);
        if (n <= 0)
            break;
        all.insert(all.end(), buf.begin(), buf.begin() + n);
    }
    return all;
}

class AviReaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        clips_ = new TempDir;
        rec_.codecTag = "JPEG";
        rec_.fps = 25.0;
        rec_.frames = mediatest::encodeClip(*clips_, "-c:v mjpeg", 8, "jpg");
        // The blocks total 4164 bytes. writeInto puts block i after frame i, so the empty block
        // follows frame 4.
        rec_.audioBlocks = pcmBlocks({640, 2, 1282, 640, 0, 640, 320, 640});
        own_ = *clips_ / "own.avi";
        ASSERT_EQ(writeRecording(own_, rec_), 0);
    }
    static void TearDownTestSuite()
    {
        delete clips_;
        clips_ = nullptr;
    }

    // A copy of the file our writer made, changed by `change`.
    std::string variant(const std::string& name, const std::function<void(Bytes&)>& change)
    {
        // Each variant starts from the unchanged file, so changes never pile up between cases.
        Bytes b = mediatest::readFile(own_);
        change(b);
        const std::string path = dir_ / name;
        mediatest::writeFile(path, b);
        return path;
    }

    static size_t idx1Offset()
    {
        const Bytes b = mediatest::readFile(own_);
        // The u32 at 2040 is the movie list's size, counted from its "movi" tag at 2044. idx1
        // follows right after: a size of 4 puts it at 2048.
        return 2044 + u32(b, 2040);
    }

    // Per-test folder; the shared recording lives in clips_ for the whole suite.
    TempDir dir_;
    static TempDir* clips_;
    static Recording rec_;
    static std::string own_;
};

TempDir* AviReaderTest::clips_ = nullptr;
Recording AviReaderTest::rec_;
std::string AviReaderTest::own_;

TEST_F(AviReaderTest, ReadsItsOwnFilesBack)
{
    AviFile f(own_);
    ASSERT_NE(f.avi, nullptr) << AVI_strerror();
    EXPECT_EQ(AVI_video_width(f.avi), 160);
    EXPECT_EQ(AVI_video_height(f.avi), 120);
    EXPECT_DOUBLE_EQ(AVI_frame_rate(f.avi), 25.0);
    EXPECT_STREQ(AVI_video_compressor(f.avi), "JPEG");
    EXPECT_EQ(AVI_audio_channels(f.avi), 1);
    EXPECT_EQ(AVI_audio_bits(f.avi), 16);
    EXPECT_EQ(AVI_audio_format(f.avi), 1);
    EXPECT_EQ(AVI_audio_rate(f.avi), 8000);
    const Bytes audio = rec_.audioBytes();
    EXPECT_EQ(AVI_audio_bytes(f.avi), static_cast<long>(audio.size()));

    EXPECT_EQ(readFrames(f.avi), rec_.frames);
    EXPECT_EQ(AVI_read_frame(f.avi, nullptr), 0);  // past the last frame
    // There are eight frames, 0 to 7, so 8 and -1 are outside the index and give 0.
    EXPECT_EQ(AVI_frame_size(f.avi, 8), 0);
    EXPECT_EQ(AVI_frame_size(f.avi, -1), 0);
    // Audio chunk 1 is the 2-byte block; chunk 8 is past the last block.
    EXPECT_EQ(AVI_chunk_size(f.avi, 1), 2);
    EXPECT_EQ(AVI_chunk_size(f.avi, 8), 0);

    // Audio across chunk boundaries in pieces of any size, then from a
    // position in the middle of a chunk.
    for (long piece : {1L, 333L, 640L, 100000L}) {
        // The position is reset for each piece size. One byte splits every sample, 333 straddles
        // chunk borders, and 100000 is larger than the whole stream.
        ASSERT_EQ(AVI_set_audio_position(f.avi, 0), 0);
        EXPECT_EQ(readAllAudio(f.avi, piece), audio) << piece;
    }
    char byte;
    EXPECT_EQ(AVI_read_audio(f.avi, &byte, 1), 0);  // at the end
    // The first two blocks hold 642 bytes, so 700 starts 58 bytes into the 1282-byte block.
    ASSERT_EQ(AVI_set_audio_position(f.avi, 700), 0);
    EXPECT_EQ(readAllAudio(f.avi, 97), Bytes(audio.begin() + 700, audio.end()));
    // A position far past the end is accepted, and reads from it give 0 bytes.
    ASSERT_EQ(AVI_set_audio_position(f.avi, 1L << 40), 0);
    EXPECT_EQ(AVI_read_audio(f.avi, &byte, 1), 0);

    ASSERT_EQ(AVI_set_video_position(f.avi, 5), 0);
    Bytes frame(static_cast<size_t>(AVI_frame_size(f.avi, 5)));
    EXPECT_EQ(AVI_read_frame(f.avi, reinterpret_cast<char*>(frame.data())), static_cast<long>(frame.size()));
    EXPECT_EQ(frame, rec_.frames[5]);
}

TEST_F(AviReaderTest, ReadDataWalksTheChunksInFileOrder)
{
    // Opened without the index: AVI_read_data gives 1 for a frame, 2 for audio, 0 at the end, and
    // -2 with the chunk's length when audio does not fit the buffer.
    AviFile f(own_, 0);
    ASSERT_NE(f.avi, nullptr);
    std::vector<Bytes> frames;
    std::vector<Bytes> blocks;
    Bytes video(100000);
    Bytes audio(1000);  // smaller than the 1282-byte block: that one is skipped
    long length = 0;
    for (int guard = 0; guard < 100; ++guard) {
        const int kind = AVI_read_data(f.avi, reinterpret_cast<char*>(video.data()), static_cast<long>(video.size()),
                                       reinterpret_cast<char*>(audio.data()), static_cast<long>(audio.size()), &length);
        if (kind == 0)
            break;
        if (kind == 1) {
            frames.emplace_back(video.begin(), video.begin() + length);
        } else if (kind == 2) {
            blocks.emplace_back(audio.begin(), audio.begin() + length);
        } else {
            EXPECT_EQ(kind, -2);
            EXPECT_EQ(length, 1282);
        }
    }
    ASSERT_EQ(frames.size(), rec_.frames.size());
    for (size_t i = 0; i < frames.size(); ++i)  // lengths come rounded up to even
        EXPECT_EQ(Bytes(frames[i].begin(), frames[i].begin() + rec_.frames[i].size()), rec_.frames[i]);
    // Every block that fits, the empty one included, must come back in order as an audio chunk of
    // its own length.
    std::vector<Bytes> want;
    for (const Bytes& b : rec_.audioBlocks)
        if (b.size() <= audio.size())
            want.push_back(b);
    EXPECT_EQ(blocks, want);

    // Without an index the index-based calls say so.
    AVI_errno = 0;
    EXPECT_EQ(AVI_frame_size(f.avi, 0), -1);
    EXPECT_EQ(AVI_errno, AVI_ERR_NO_IDX);
    EXPECT_EQ(AVI_read_frame(f.avi, reinterpret_cast<char*>(video.data())), -1);
    // After the rewind the walk gives the first chunk again, which is a frame.
    EXPECT_EQ(AVI_seek_start(f.avi), 0);
    EXPECT_EQ(AVI_read_data(f.avi, reinterpret_cast<char*>(video.data()), static_cast<long>(video.size()),
                            reinterpret_cast<char*>(audio.data()), static_cast<long>(audio.size()), &length), 1);
}

// Files muxed by ffmpeg use relative index offsets, "00dc" chunks and
// OpenDML extras; every frame must carry the digest ffmpeg reports.
TEST_F(AviReaderTest, ReadsFilesMuxedByFfmpeg)
{
    for (const char* codec : {"mjpeg", "mpeg4"}) {
        SCOPED_TRACE(codec);
        const std::string file = dir_ / (std::string(codec) + ".avi");
        const auto mux = run(mediatest::ffmpeg(
            "-f lavfi -i testsrc=size=176x144:rate=25 -f lavfi -i sine=frequency=440:sample_rate=8000 "
            "-t 1.2 -c:v " + std::string(codec) + " -c:a pcm_s16le -ac 1 " + q(file)));
        ASSERT_EQ(mux.status, 0) << mux.out;

        AviFile f(file);
        ASSERT_NE(f.avi, nullptr) << AVI_strerror();
        EXPECT_EQ(AVI_video_width(f.avi), 176);
        EXPECT_EQ(AVI_video_height(f.avi), 144);
        EXPECT_DOUBLE_EQ(AVI_frame_rate(f.avi), 25.0);
        EXPECT_EQ(AVI_audio_rate(f.avi), 8000);
        const auto digests = mediatest::packetDigests(file, "0:v");
        // Thirty frames: 1.2 seconds at 25 frames per second.
        EXPECT_EQ(digests.size(), 30u);
        EXPECT_EQ(mediatest::md5sums(readFrames(f.avi)), digests);

        const std::string raw = dir_ / (std::string(codec) + ".s16");
        ASSERT_EQ(run(mediatest::ffmpeg("-i " + q(file) + " -map 0:a -c copy -f s16le " + q(raw))).status, 0);
        EXPECT_EQ(readAllAudio(f.avi, 4096), mediatest::readFile(raw));
    }
}

TEST_F(AviReaderTest, UnusableIndexFallsBackToScanning)
{
    // Entries start at idx1 + 8, 16 bytes each. Byte 9 of an entry is the second byte of its
    // offset, so XOR with 0x40 moves the offset by 0x4000.
    const size_t idx1 = idx1Offset();
    const std::string noIndex = variant("noidx.avi", [&](Bytes& b) { b.resize(idx1); });
    const std::string shifted = variant("shifted.avi", [&](Bytes& b) {
        for (size_t e = idx1 + 8; e + 16 <= b.size(); e += 16)
            b[e + 9] ^= 0x40;  // offsets off by 16 KB
    });
    const std::string outside = variant("outside.avi", [&](Bytes& b) {
        // Byte 14 of the last entry is the third byte of its length, so the length becomes at
        // least 0x7F0000.
        b[b.size() - 16 + 14] = 0x7F;  // the last entry's length reaches past the end
    });
    for (const std::string& path : {noIndex, shifted, outside}) {
        SCOPED_TRACE(path);
        AviFile f(path);
        ASSERT_NE(f.avi, nullptr) << AVI_strerror();
        EXPECT_EQ(readFrames(f.avi), rec_.frames);
        EXPECT_EQ(readAllAudio(f.avi, 512), rec_.audioBytes());
    }
}

TEST_F(AviReaderTest, DamagedFilesGiveTheirErrorCode)
{
    const size_t idx1 = idx1Offset();
    struct Case {
        const char* name;
        std::function<void(Bytes&)> change;
        long code;
    };
    // Patched offsets: 0 "RIFF", 8 "AVI ", 18 and 19 the high bytes of the header list's size, 20
    // "hdrl", 93 the video stream list's size, 108 "vids", 140 the video stream's length, 172
    // "strf", 2044 "movi". In idx1, +6 and +7 are the high bytes of its size, and +2 in an entry
    // is the third letter of its id, so "00db" no longer names a frame.
    const Case cases[] = {
        {"short", [](Bytes& b) { b.resize(8); }, AVI_ERR_READ},
        {"not-riff", [](Bytes& b) { b[0] = 'X'; }, AVI_ERR_NO_AVI},
        {"not-avi", [](Bytes& b) { b[8] = 'W'; }, AVI_ERR_NO_AVI},
        {"no-hdrl", [](Bytes& b) { b[20] = 'x'; }, AVI_ERR_NO_HDRL},
        {"no-movi", [](Bytes& b) { b[2044] = 'x'; }, AVI_ERR_NO_MOVI},
        {"no-video-header", [](Bytes& b) { b[108] = 'x'; }, AVI_ERR_NO_VIDS},
        {"no-video-format", [](Bytes& b) { b[172] = 'x'; }, AVI_ERR_NO_VIDS},
        {"zero-frames", [](Bytes& b) { std::memset(&b[140], 0, 4); }, AVI_ERR_NO_VIDS},
        {"index-without-video", [&](Bytes& b) {
             for (size_t e = idx1 + 8; e < b.size(); e += 16)
                 b[e + 2] = 'x';
         }, AVI_ERR_NO_VIDS},
        {"header-list-past-end", [](Bytes& b) { b[18] = 0x08; }, AVI_ERR_READ},
        {"header-list-huge", [](Bytes& b) { b[19] = 0x7F; }, AVI_ERR_NO_MEM},
        {"index-past-end", [&](Bytes& b) { b[idx1 + 6] = 0x10; }, AVI_ERR_READ},
        {"index-huge", [&](Bytes& b) { b[idx1 + 7] = 0x7F; }, AVI_ERR_NO_MEM},
        // A stream list that claims more than its parent holds ends the walk
        // before the video format.
        {"strl-past-hdrl", [](Bytes& b) { b[93] = 0x10; }, AVI_ERR_NO_VIDS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = variant(std::string(c.name) + ".avi", c.change);
        // The error code is cleared before each open, so a stale code cannot make a case pass.
        AVI_errno = 0;
        AviFile f(path);
        EXPECT_EQ(f.avi, nullptr);
        EXPECT_EQ(AVI_errno, c.code);
    }
    AVI_errno = 0;
    AviFile missing(dir_ / "missing.avi");
    EXPECT_EQ(missing.avi, nullptr);
    EXPECT_EQ(AVI_errno, AVI_ERR_OPEN);
}

TEST_F(AviReaderTest, CallsOfTheOtherModeAreRefused)
{
    avi_handle* w = AVI_open_output_file((dir_ / "w.avi").c_str());
    ASSERT_NE(w, nullptr);
    char buf[8];
    AVI_errno = 0;
    EXPECT_EQ(AVI_read_frame(w, buf), -1);
    EXPECT_EQ(AVI_errno, AVI_ERR_NOT_PERM);
    EXPECT_EQ(AVI_read_audio(w, buf, 8), -1);
    EXPECT_EQ(AVI_frame_size(w, 0), -1);
    long length = 0;
    // On an output handle the chunk walk gives 0, as at the end of a file.
    EXPECT_EQ(AVI_read_data(w, buf, 8, buf, 8, &length), 0);
    EXPECT_EQ(AVI_close(w), 0);

    AviFile r(own_);
    ASSERT_NE(r.avi, nullptr);
    AVI_errno = 0;
    EXPECT_EQ(AVI_write_frame(r.avi, "abcd", 4), -1);
    EXPECT_EQ(AVI_errno, AVI_ERR_NOT_PERM);
    EXPECT_EQ(AVI_write_audio(r.avi, "abcd", 4), -1);
    EXPECT_EQ(AVI_dup_frame(r.avi), -1);
    EXPECT_EQ(AVI_bytes_remain(r.avi), 0);
    // A reader ignores new video settings: the compressor stays the one from the file.
    AVI_set_video(r.avi, 1, 1, 1.0, "XVID");
    EXPECT_STREQ(AVI_video_compressor(r.avi), "JPEG");
}

TEST(AviErrorText, MessagesAndSystemReasons)
{
    struct Case {
        long code;
        int err;
        std::string text;
    };
    // Text is "aviio - " plus the message. The open (2), write (4) and close (6) codes append " -
    // " and strerror(errno); the size-limit code (1) does not, even when errno is set. Codes from
    // 14 up share one message.
    const Case cases[] = {
        {0, 0, "aviio - No Error"},
        {1, ENOSPC, "aviio - AVI file size limit reached"},
        {4, ENOSPC, std::string("aviio - Error writing to AVI file - ") + std::strerror(ENOSPC)},
        {2, ENOENT, std::string("aviio - Error opening AVI file - ") + std::strerror(ENOENT)},
        {13, 0, "aviio - operation needs an index"},
        {14, 0, "aviio - Unkown Error"},
        {99, 0, "aviio - Unkown Error"},
    };
    for (const Case& c : cases) {
        AVI_errno = c.code;
        errno = c.err;
        EXPECT_EQ(AVI_strerror(), c.text) << c.code;
    }
    AVI_errno = 6;
    errno = EIO;
    // AVI_print_error writes "name: text". Codes that carry a system reason get a second "REASON:"
    // line; 12 gets none.
    testing::internal::CaptureStderr();
    AVI_print_error("rec");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("rec: aviio - Error closing AVI file\nREASON: ") + std::strerror(EIO) + "\n");
    AVI_errno = 12;
    testing::internal::CaptureStderr();
    AVI_print_error("rec");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "rec: aviio - AVI file has no video data\n");
}

}  // namespace
