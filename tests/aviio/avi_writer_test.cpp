/*
 * Writes recordings with the library and checks the files two ways: by reading header fields at
 * fixed offsets, and with ffmpeg and ffprobe, whose packet digests and decoded audio must match
 * what was written. The suite encodes 12 MJPEG frames and 12 H.264 frames (a key frame every 6, no
 * B-frames) once and shares them. The layout the offsets assume starts with a 2048-byte header
 * that ends with the movie list tag at 2044. Chunks follow it, each with an 8-byte header and data
 * padded to an even length, and idx1 comes last with 16 bytes per entry. Some tests change process
 * state (file size limit, SIGXFSZ handling, fork, a second thread) and restore or contain it
 * themselves.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "AviTestUtil.h"

using namespace avitest;
using mediatest::q;
using mediatest::run;
using mediatest::TempDir;

namespace {

class AviWriterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        clips_ = new TempDir;
        mjpeg_ = mediatest::encodeClip(*clips_, "-c:v mjpeg", 12, "jpg");
        h264_ = mediatest::encodeClip(*clips_, "-c:v libx264 -g 6 -bf 0 -pix_fmt yuv420p", 12, "h264");
    }
    static void TearDownTestSuite()
    {
        delete clips_;
        clips_ = nullptr;
    }

    // What ffmpeg finds in a file: the packet digests of the video and the
    // decoded audio must be exactly what was written.
    static void expectSameMedia(const std::string& file, const std::vector<Bytes>& frames, const Bytes& audio)
    {
        EXPECT_EQ(mediatest::packetDigests(file, "0:v"), mediatest::md5sums(frames));
        if (!audio.empty()) {
            const std::string raw = file + ".s16";
            const auto r = run(mediatest::ffmpeg("-i " + q(file) + " -map 0:a -f s16le " + q(raw)));
            EXPECT_EQ(r.status, 0) << r.out;
            EXPECT_EQ(mediatest::readFile(raw), audio);
        }
    }

    TempDir dir_;
    static TempDir* clips_;
    static std::vector<Bytes> mjpeg_;
    static std::vector<Bytes> h264_;
};

TempDir* AviWriterTest::clips_ = nullptr;
std::vector<Bytes> AviWriterTest::mjpeg_;
std::vector<Bytes> AviWriterTest::h264_;

TEST_F(AviWriterTest, FilesPlayInFfmpegAsWritten)
{
    struct Case {
        const char* name;
        const std::vector<Bytes>* frames;
        const char* tag;
        double fps;
        bool audio;
        const char* rate;
        const char* codec;
    };
    // 15 fps is stored as whole microseconds per frame, 66667, so ffprobe reports 1000000/66667.
    // 25 fps gives an exact 40000, which reduces to 25/1.
    const Case cases[] = {
        {"jpeg-15fps-audio", &mjpeg_, "JPEG", 15.0, true, "1000000/66667", "mjpeg"},
        {"h264-25fps-audio", &h264_, "H264", 25.0, true, "25/1", "h264"},
        {"h264-25fps-video-only", &h264_, "H264", 25.0, false, "25/1", "h264"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recording rec;
        rec.codecTag = c.tag;
        rec.fps = c.fps;
        rec.audio = c.audio;
        rec.frames = *c.frames;
        if (c.audio)  // blocks of camera size and a few others, all whole samples
            rec.audioBlocks = pcmBlocks({640, 640, 2, 1282, 640, 320, 640, 640, 960, 640, 6, 640});
        const std::string file = dir_ / (std::string(c.name) + ".avi");
        ASSERT_EQ(writeRecording(file, rec), 0);

        auto v = mediatest::probeStream(file, "v:0", "codec_name,codec_tag_string,nb_frames,r_frame_rate,width,height");
        EXPECT_EQ(v["codec_name"], c.codec);
        EXPECT_EQ(v["codec_tag_string"], c.tag);
        EXPECT_EQ(v["nb_frames"], std::to_string(rec.frames.size()));
        EXPECT_EQ(v["r_frame_rate"], c.rate);
        EXPECT_EQ(v["width"], "160");
        EXPECT_EQ(v["height"], "120");
        auto a = mediatest::probeStream(file, "a", "codec_name,sample_rate,channels,bits_per_sample");
        if (c.audio) {
            EXPECT_EQ(a["codec_name"], "pcm_s16le");
            EXPECT_EQ(a["sample_rate"], "8000");
            EXPECT_EQ(a["channels"], "1");
            EXPECT_EQ(a["bits_per_sample"], "16");
        } else {
            EXPECT_TRUE(a.empty());
        }
        // Offset 56 is the stream count in the main header: 2 with the audio list, 1 without.
        EXPECT_EQ(u32(mediatest::readFile(file), 56), c.audio ? 2u : 1u);  // streams in the main header

        const auto decode = run(mediatest::ffmpeg("-i " + q(file) + " -f null -"));
        EXPECT_EQ(decode.status, 0);
        // Empty output means ffmpeg printed nothing while decoding.
        EXPECT_EQ(decode.out, "");
        expectSameMedia(file, rec.frames, rec.audioBytes());
    }
}

TEST_F(AviWriterTest, EmptyFileGetsFullHeader)
{
    const std::string file = dir_ / "empty.avi";
    avi_handle* avi = AVI_open_output_file(file.c_str());
    ASSERT_NE(avi, nullptr);
    AVI_set_video(avi, 640, 480, 25.0, "H264");
    ASSERT_EQ(AVI_close(avi), 0);

    const Bytes b = mediatest::readFile(file);
    // 2048 bytes of header plus an empty 8-byte idx1; the RIFF size at 4 leaves out the first 8
    // bytes.
    ASSERT_EQ(b.size(), 2056u);
    EXPECT_EQ(tag(b, 0), "RIFF");
    EXPECT_EQ(u32(b, 4), 2048u);
    EXPECT_EQ(u32(b, 16), 200u);       // header list ends at 220
    EXPECT_EQ(u32(b, 32), 40000u);     // microseconds per frame
    // 0x10000 marks a captured file and 0x10 marks one with an index.
    EXPECT_EQ(u32(b, 44), 0x10010u);   // was captured, has an index
    EXPECT_EQ(u32(b, 48), 0u);         // frames
    EXPECT_EQ(u32(b, 56), 1u);         // streams
    EXPECT_EQ(tag(b, 112), "H264");
    EXPECT_EQ(u32(b, 200), 640u * 480u);
    EXPECT_EQ(tag(b, 220), "JUNK");
    // The padding runs from 228 to 228 + 1808 = 2036, where the movie list starts.
    EXPECT_EQ(u32(b, 224), 1808u);
    EXPECT_EQ(tag(b, 2036), "LIST");
    EXPECT_EQ(u32(b, 2040), 4u);
    EXPECT_EQ(tag(b, 2044), "movi");
    EXPECT_EQ(tag(b, 2048), "idx1");
    EXPECT_EQ(u32(b, 2052), 0u);
}

TEST_F(AviWriterTest, OddChunksArePaddedAndIndexedWithTheirLength)
{
    const std::string file = dir_ / "odd.avi";
    avi_handle* avi = AVI_open_output_file(file.c_str());
    ASSERT_NE(avi, nullptr);
    AVI_set_video(avi, 16, 16, 0.0, "JPEG");
    AVI_set_audio(avi, 1, 8000, 16, 1);
    ASSERT_EQ(AVI_write_frame(avi, "abc", 3), 0);
    ASSERT_EQ(AVI_write_audio(avi, "\x01\x02\x03", 3), 0);
    ASSERT_EQ(AVI_write_frame(avi, "wxyz", 4), 0);
    ASSERT_EQ(AVI_close(avi), 0);

    const Bytes b = mediatest::readFile(file);
    // Chunks: 2048 "00db" 3 + pad, 2060 "01wb" 3 + pad, 2072 "00db" 4, then idx1.
    EXPECT_EQ(tag(b, 2048), "00db");
    EXPECT_EQ(u32(b, 2052), 3u);
    EXPECT_EQ(b.at(2059), 0);
    EXPECT_EQ(tag(b, 2060), "01wb");
    EXPECT_EQ(u32(b, 2064), 3u);
    EXPECT_EQ(tag(b, 2072), "00db");
    EXPECT_EQ(u32(b, 2040), 2084u - 2044u);  // movie list ends where idx1 starts
    ASSERT_EQ(tag(b, 2084), "idx1");
    ASSERT_EQ(u32(b, 2088), 48u);
    const struct {
        const char* id;
        uint32_t flags, offset, length;
    } want[] = {{"00db", 0x10, 2048, 3}, {"01wb", 0, 2060, 3}, {"00db", 0x10, 2072, 4}};
    for (size_t i = 0; i < 3; ++i) {
        const size_t e = 2092 + 16 * i;
        EXPECT_EQ(tag(b, e), want[i].id);
        EXPECT_EQ(u32(b, e + 4), want[i].flags);
        EXPECT_EQ(u32(b, e + 8), want[i].offset);
        EXPECT_EQ(u32(b, e + 12), want[i].length);
    }
    EXPECT_EQ(b.size(), 2092u + 48u);
    EXPECT_EQ(u32(b, 4), b.size() - 8);
    // Frames per second of 0: frame time and video scale 0.
    EXPECT_EQ(u32(b, 32), 0u);
    EXPECT_EQ(u32(b, 128), 0u);
    // The audio list of the recorder's format.
    EXPECT_EQ(u32(b, 56), 2u);
    EXPECT_EQ(tag(b, 240), "auds");
    // Scale is the block size (2) and rate is bytes per second (16000), so the length counts
    // 2-byte blocks: 3 bytes give 1.
    EXPECT_EQ(u32(b, 260), 2u);      // scale
    EXPECT_EQ(u32(b, 264), 16000u);  // rate
    EXPECT_EQ(u32(b, 272), 1u);      // 3 bytes / 2
    EXPECT_EQ(u16(b, 312), 1u);
    EXPECT_EQ(u16(b, 314), 1u);
    EXPECT_EQ(u32(b, 316), 8000u);
    EXPECT_EQ(u32(b, 320), 16000u);
    EXPECT_EQ(u16(b, 324), 2u);
    EXPECT_EQ(u16(b, 326), 16u);
    EXPECT_EQ(tag(b, 328), "JUNK");
    // 336 + 1700 = 2036: the padding still ends where the movie list starts.
    EXPECT_EQ(u32(b, 332), 1700u);
}

TEST_F(AviWriterTest, StreamCountMatchesStreamListsWritten)
{
    // Audio data without an audio format set: no audio list, so one stream.
    const std::string file = dir_ / "noformat.avi";
    avi_handle* avi = AVI_open_output_file(file.c_str());
    ASSERT_NE(avi, nullptr);
    AVI_set_video(avi, 160, 120, 25.0, "JPEG");
    ASSERT_EQ(AVI_write_frame(avi, reinterpret_cast<const char*>(mjpeg_[0].data()), static_cast<long>(mjpeg_[0].size())), 0);
    ASSERT_EQ(AVI_write_audio(avi, "\0\0\0\0", 4), 0);
    ASSERT_EQ(AVI_close(avi), 0);
    const Bytes b = mediatest::readFile(file);
    EXPECT_EQ(u32(b, 56), 1u);
    // JUNK right at 220 means no audio list follows the video list.
    EXPECT_EQ(tag(b, 220), "JUNK");
    EXPECT_EQ(run(mediatest::ffmpeg("-i " + q(file) + " -f null -")).out, "");
}

TEST_F(AviWriterTest, ReusedLongerFileIsCutToTheNewContents)
{
    const std::string file = dir_ / "reuse.avi";
    mediatest::writeFile(file, Bytes(100000, 0xEE));
    avi_handle* avi = AVI_open_output_file(file.c_str());
    ASSERT_NE(avi, nullptr);
    AVI_set_video(avi, 160, 120, 25.0, "JPEG");
    ASSERT_EQ(AVI_write_frame(avi, "12345678", 8), 0);
    ASSERT_EQ(AVI_close(avi), 0);
    // One 16-byte chunk (8-byte header, 8 data bytes), an 8-byte idx1 header and one 16-byte
    // entry; none of the earlier 100000 bytes remain.
    EXPECT_EQ(mediatest::readFile(file).size(), 2048u + 16u + 8u + 16u);
}

TEST_F(AviWriterTest, SizeLimitRefusesAndLeavesTheFileAlone)
{
    const std::string file = dir_ / "limit.avi";
    avi_handle* avi = AVI_open_output_file(file.c_str());
    ASSERT_NE(avi, nullptr);
    AVI_set_video(avi, 160, 120, 25.0, "JPEG");
    ASSERT_EQ(AVI_write_frame(avi, "1234", 4), 0);
    const long before = AVI_bytes_remain(avi);
    // One 12-byte chunk is written and one 16-byte entry is counted against the limit.
    EXPECT_EQ(before, 1999999992L - (2048 + 12) - 16);
    // Only the size is looked at: the data is never read.
    const long tooBig = AVI_MAX_LEN - (2048 + 12) - 16 - 32 + 1;
    AVI_errno = 0;
    EXPECT_EQ(AVI_write_frame(avi, "x", tooBig), -1);
    EXPECT_EQ(AVI_errno, AVI_ERR_SIZELIM);
    EXPECT_EQ(AVI_write_audio(avi, "x", tooBig), -1);
    EXPECT_EQ(AVI_write_frame(avi, "x", std::numeric_limits<long>::max()), -1);
    EXPECT_EQ(AVI_errno, AVI_ERR_SIZELIM);
    // A negative size is refused as a write error, not a size-limit one.
    EXPECT_EQ(AVI_write_frame(avi, "x", -1), -1);
    EXPECT_EQ(AVI_errno, AVI_ERR_WRITE);
    // The refused calls change neither the room left nor the file: it still ends after the first
    // chunk.
    EXPECT_EQ(AVI_bytes_remain(avi), before);
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 2048 + 12);
    EXPECT_EQ(AVI_write_frame(avi, "5678", 4), 0);
    ASSERT_EQ(AVI_close(avi), 0);
    const Bytes b = mediatest::readFile(file);
    EXPECT_EQ(u32(b, 48), 2u);
    // Two 12-byte chunks, the idx1 header and two entries.
    EXPECT_EQ(b.size(), 2048u + 24u + 8u + 32u);
}

TEST_F(AviWriterTest, DupFrameIndexesTheLastFrameAgain)
{
    const std::string file = dir_ / "dup.avi";
    avi_handle* avi = AVI_open_output_file(file.c_str());
    ASSERT_NE(avi, nullptr);
    AVI_set_video(avi, 160, 120, 25.0, "JPEG");
    // With no frame written, the call succeeds but adds nothing: the header counts 2 frames, the
    // written one and one repeat.
    EXPECT_EQ(AVI_dup_frame(avi), 0);  // nothing to repeat yet
    ASSERT_EQ(AVI_write_frame(avi, "12345", 5), 0);
    EXPECT_EQ(AVI_dup_frame(avi), 0);
    ASSERT_EQ(AVI_close(avi), 0);
    const Bytes b = mediatest::readFile(file);
    // 0x20 is added to the flags once a frame is repeated.
    EXPECT_EQ(u32(b, 44), 0x10030u);  // must use the index
    EXPECT_EQ(u32(b, 48), 2u);
    // 2048 + 8 + 5 + 1 pad = 2062.
    ASSERT_EQ(tag(b, 2062), "idx1");
    ASSERT_EQ(u32(b, 2066), 32u);
    for (size_t e : {2070u, 2086u}) {
        EXPECT_EQ(tag(b, e), "00db");
        EXPECT_EQ(u32(b, e + 8), 2048u);
        EXPECT_EQ(u32(b, e + 12), 5u);
    }
}

// The index flags only what the caller calls a key frame, so a player that
// seeks lands on a picture it can decode; the old call flags every frame.
TEST_F(AviWriterTest, KeyFrameFlagReachesTheIndex)
{
    struct Case {
        const char* name;
        bool flagged;
        const char* expected;
    };
    // h264_ has key frames at 0 and 6.
    for (const Case& c : {Case{"given", true, "K_____K_____"}, Case{"every", false, "KKKKKKKKKKKK"}}) {
        SCOPED_TRACE(c.name);
        const std::string file = dir_ / (std::string(c.name) + "-key.avi");
        avi_handle* avi = AVI_open_output_file(file.c_str());
        ASSERT_NE(avi, nullptr);
        AVI_set_video(avi, 160, 120, 25.0, "H264");
        for (size_t i = 0; i < h264_.size(); ++i) {
            const char* data = reinterpret_cast<const char*>(h264_[i].data());
            const long size = static_cast<long>(h264_[i].size());
            // Frames 0 and 6 are flagged, matching the clip's key frames.
            ASSERT_EQ(c.flagged ? AVI_write_frame(avi, data, size, i % 6 == 0) : AVI_write_frame(avi, data, size), 0);
        }
        ASSERT_EQ(AVI_close(avi), 0);
        // ffprobe takes H.264 key flags from its parser, not from the index:
        // read the index itself.
        const Bytes b = mediatest::readFile(file);
        const std::string all(b.begin(), b.end());
        // Searched from the end: frame bytes could contain the same four letters, while the index
        // is the last chunk.
        const size_t idx = all.rfind("idx1");
        ASSERT_NE(idx, std::string::npos);
        const size_t end = idx + 8 + u32(b, idx + 4);
        ASSERT_LE(end, b.size());
        std::string flags;
        for (size_t e = idx + 8; e + 16 <= end; e += 16)
            if (tag(b, e) == "00db")
                flags += (u32(b, e + 4) & 0x10) ? 'K' : '_';
        EXPECT_EQ(flags, c.expected);
        // Counts only the frames ffprobe treats as key frames; the clip holds two.
        const auto keys = run("ffprobe -v error -skip_frame nokey -select_streams v:0 -count_frames "
                              "-show_entries stream=nb_read_frames -of csv=p=0 " + q(file));
        EXPECT_EQ(keys.out, "2\n");
        EXPECT_EQ(mediatest::packetDigests(file, "0:v"), mediatest::md5sums(h264_));
    }
}

// A full disk partway through a recording: the failed writes say so, the
// frames written before stay, and the file still plays without its index.
TEST_F(AviWriterTest, DiskFullIsReportedAndTheFileStillPlays)
{
    const std::string file = dir_ / "full.avi";
    Recording rec;
    rec.codecTag = "JPEG";
    rec.frames = mjpeg_;
    size_t limit = 2048;
    for (size_t i = 0; i < 6; ++i)
        limit += 8 + ((mjpeg_[i].size() + 1) & ~size_t{1});
    limit += 100;  // room for part of the seventh frame, not for the index

    avi_handle* avi = openRecording(file, rec);
    ASSERT_NE(avi, nullptr);
    struct rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending the
    // process.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    std::vector<int> results;
    std::vector<long> codes;
    for (const Bytes& f : mjpeg_) {
        AVI_errno = 0;
        results.push_back(AVI_write_frame(avi, reinterpret_cast<const char*>(f.data()), static_cast<long>(f.size())));
        codes.push_back(AVI_errno);
    }
    AVI_errno = 0;
    const int closed = AVI_close(avi);
    const long closeCode = AVI_errno;
    // Restored before any checks, so ffmpeg runs started later do not inherit the small limit.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    for (size_t i = 0; i < mjpeg_.size(); ++i) {
        // The first six frames fit and the remaining six fail with a write error. The close then
        // cannot write the index.
        EXPECT_EQ(results[i], i < 6 ? 0 : -1) << i;
        EXPECT_EQ(codes[i], i < 6 ? AVI_ERR_NONE : AVI_ERR_WRITE) << i;
    }
    EXPECT_EQ(closed, -1);
    EXPECT_EQ(closeCode, AVI_ERR_WRITE_INDEX);

    const Bytes b = mediatest::readFile(file);
    // The index flag is cleared and the count is six frames, so a player reads the file by
    // scanning.
    EXPECT_EQ(u32(b, 44), 0x10000u);  // no index
    EXPECT_EQ(u32(b, 48), 6u);
    EXPECT_EQ(b.size(), limit - 100);  // the broken seventh chunk is cut off
    const std::vector<Bytes> kept(mjpeg_.begin(), mjpeg_.begin() + 6);
    expectSameMedia(file, kept, {});
}

TEST_F(AviWriterTest, RemovedFileOrFolderIsReported)
{
    const std::string folder = dir_ / "gone";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string file = folder + "/rec.avi";
    avi_handle* avi = AVI_open_output_file(file.c_str());
    ASSERT_NE(avi, nullptr);
    AVI_set_video(avi, 160, 120, 25.0, "JPEG");
    ASSERT_EQ(AVI_write_frame(avi, "1234", 4), 0);
    // The open file stays writable after its folder is removed.
    std::filesystem::remove_all(folder);

    // Chunks are not checked one by one (a stat per chunk costs as much as
    // the write); the close says the recording is lost.
    AVI_errno = 0;
    EXPECT_EQ(AVI_write_frame(avi, "1234", 4), 0);
    AVI_errno = 0;
    EXPECT_EQ(AVI_close(avi), -1);
    EXPECT_EQ(AVI_errno, AVI_ERR_CLOSE);
}

TEST_F(AviWriterTest, OpenFailuresGiveNullAndTheReason)
{
    AVI_errno = 0;
    EXPECT_EQ(AVI_open_output_file((dir_ / "missing/rec.avi").c_str()), nullptr);
    EXPECT_EQ(AVI_errno, AVI_ERR_OPEN);
    // Every write to /dev/full fails, so an open that writes the header gives null with a write
    // error.
    if (access("/dev/full", W_OK) == 0) {  // every write fails with "no space"
        AVI_errno = 0;
        EXPECT_EQ(AVI_open_output_file("/dev/full"), nullptr);
        EXPECT_EQ(AVI_errno, AVI_ERR_WRITE);
    }
}

// A recording whose program dies before the close plays up to its last chunk.
TEST_F(AviWriterTest, InterruptedRecordingStillPlays)
{
    const std::string file = dir_ / "crash.avi";
    Recording rec;
    rec.codecTag = "H264";
    rec.frames = h264_;
    // Each frame is followed by a 640-byte audio block.
    rec.audioBlocks = pcmBlocks(std::vector<size_t>(h264_.size(), 640));
    // The child writes every chunk and leaves through _exit without AVI_close, so no index or
    // final header sizes are written. The file is then checked from the parent.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        avi_handle* avi = openRecording(file, rec);
        _exit(avi != nullptr && writeInto(avi, rec) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    EXPECT_EQ(run(mediatest::ffmpeg("-i " + q(file) + " -f null -")).out, "");
    expectSameMedia(file, rec.frames, rec.audioBytes());
}

TEST_F(AviWriterTest, ErrorCodeIsKeptPerThread)
{
    AVI_errno = 0;
    // A failure in another thread must not change this thread's AVI_errno, which was set to 0
    // before it ran.
    std::thread other([] {
        EXPECT_EQ(AVI_open_output_file("/nonexistent-folder/x.avi"), nullptr);
        EXPECT_EQ(AVI_errno, AVI_ERR_OPEN);
    });
    other.join();
    EXPECT_EQ(AVI_errno, AVI_ERR_NONE);
}

}  // namespace
