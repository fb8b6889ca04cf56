/*
 * Writes AVI files: opening reserves a zeroed header area, and each media chunk is appended at
 * avi->pos while its 16-byte index entry is kept in memory in avi->idx. Before the first video
 * chunk, a draft header with zero lengths is written at offset 0. AVI_close then appends the idx1
 * chunk, rewrites the header with the final lengths and flags, and truncates the file at pos. Mode
 * 0 marks a write handle, and every writing call here refuses other modes. The first video frame's
 * draft header takes whatever AVI_set_video and AVI_set_audio have set by then, and the close
 * takes them again.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "aviio/avi_handle.h"
#include "aviio/riff_io.h"

using riff::put16;
using riff::put32;
using riff::putTag;

namespace {

constexpr uint32_t kFlagHasIndex = 0x10;
constexpr uint32_t kFlagMustUseIndex = 0x20;
constexpr uint32_t kFlagWasCapture = 0x10000;
constexpr uint32_t kKeyFrame = 0x10;
// The movie list head is a tag, a length and "movi" at 2036, 2040 and 2044, so it ends at byte
// 2048, where the first chunk starts.
constexpr int kMoviListOffset = 2036;  // "LIST" of the movie data
// End of the header list with the video stream list only (88 + 8 + 124) or with the audio list too
// (220 + 8 + 100); the JUNK filler begins here.
constexpr int kVideoListEnd = 220;
constexpr int kAudioListEnd = 328;

// Microseconds per frame, rounded: 25 fps gives 40000 and 29.97 gives 33367; a zero, negative or
// tiny rate gives 0.
long frameTime(double fps)
{
    if (fps < 0.001)
        return 0;
    return static_cast<long>(1000000.0 / fps + 0.5);
}

// At close the audio list is written only if audio was set up and some audio was written.
bool writesAudioList(const avi_handle* avi)
{
    return avi->a_chans != 0 && avi->audio_bytes != 0;
}

// Hard links of an open file drop to 0 when it (or its folder) is removed:
// whatever is written afterwards is lost when the descriptor closes. Looked
// at on a failed write and at the close only: a stat per chunk costs as much
// as the write itself.
bool fileRemoved(int fd)
{
    struct stat st;
    return fstat(fd, &st) == 0 && st.st_nlink == 0;
}

struct HeaderSizes {
    uint32_t riffLen;  // RIFF chunk length (file length - 8)
    uint32_t moviLen;  // movie list length ("movi" and its chunks)
    uint32_t flags;
    bool audio;        // with the audio stream list
};

// The 2048-byte area in front of the movie data: main header, the stream
// lists, a JUNK filler and the head of the movie list.
void buildHeader(const avi_handle* avi, const HeaderSizes& sz, uint8_t* h)
{
    std::memset(h, 0, kAviHeaderBytes);
    const bool audio = sz.audio;
    const uint32_t listEnd = audio ? kAudioListEnd : kVideoListEnd;
    const auto frameUs = static_cast<uint32_t>(frameTime(avi->fps));
    const auto frames = static_cast<uint32_t>(avi->video_frames);
    const auto width = static_cast<uint32_t>(avi->width);
    const auto height = static_cast<uint32_t>(avi->height);

    putTag(h + 0, "RIFF");
    put32(h + 4, sz.riffLen);
    putTag(h + 8, "AVI ");
    putTag(h + 12, "LIST");
    // The list length counts from "hdrl" up to listEnd: 200 without audio, 308 with it.
    put32(h + 16, listEnd - 20);
    putTag(h + 20, "hdrl");
    putTag(h + 24, "avih");
    put32(h + 28, 56);
    put32(h + 32, frameUs);
    put32(h + 36, 10000000);
    put32(h + 44, sz.flags);
    put32(h + 48, frames);
    put32(h + 56, audio ? 2 : 1);  // one per stream list written
    put32(h + 64, width);
    put32(h + 68, height);

    putTag(h + 88, "LIST");
    // The video strl is 4 ("strl") + 8 + 64 (strh) + 8 + 40 (strf) = 124 bytes, ending at 220.
    put32(h + 92, 124);
    putTag(h + 96, "strl");
    putTag(h + 100, "strh");
    put32(h + 104, 64);
    putTag(h + 108, "vids");
    std::memcpy(h + 112, avi->compressor, 4);
    // Scale and rate give the frame rate as rate / scale: 1000000 / 40000 = 25.
    put32(h + 128, frameUs);
    put32(h + 132, 1000000);
    put32(h + 140, frames);
    put32(h + 148, 0xFFFFFFFFu);
    putTag(h + 172, "strf");
    put32(h + 176, 40);
    put32(h + 180, 40);
    put32(h + 184, width);
    put32(h + 188, height);
    put16(h + 192, 1);
    put16(h + 194, 24);
    std::memcpy(h + 196, avi->compressor, 4);
    put32(h + 200, width * height);

    if (audio) {
        // Bytes per sample frame, with each sample rounded up to whole bytes: stereo 16-bit gives
        // 4, and mono 12-bit gives 2; 0 becomes 1 so the division below cannot be by zero.
        const long perSample = avi->a_chans * ((avi->a_bits + 7) / 8);
        const auto s = static_cast<uint32_t>(perSample != 0 ? perSample : 1);
        putTag(h + 220, "LIST");
        // The audio strl is 4 + 8 + 64 + 8 + 16 = 100 bytes, ending at 328.
        put32(h + 224, 100);
        putTag(h + 228, "strl");
        putTag(h + 232, "strh");
        put32(h + 236, 64);
        putTag(h + 240, "auds");
        // The scale is the sample frame size and the rate is bytes per second, so the stream
        // length counts sample frames: 44100 Hz stereo 16-bit gives 176400 bytes/s, and 705600
        // bytes make a length of 176400.
        put32(h + 260, s);
        put32(h + 264, s * static_cast<uint32_t>(avi->a_rate));
        put32(h + 272, static_cast<uint32_t>(avi->audio_bytes / static_cast<long>(s)));
        put32(h + 280, 0xFFFFFFFFu);
        put32(h + 284, s);
        putTag(h + 304, "strf");
        put32(h + 308, 16);
        put16(h + 312, static_cast<uint16_t>(avi->a_fmt));
        put16(h + 314, static_cast<uint16_t>(avi->a_chans));
        put32(h + 316, static_cast<uint32_t>(avi->a_rate));
        put32(h + 320, s * static_cast<uint32_t>(avi->a_rate));
        put16(h + 324, static_cast<uint16_t>(s));
        put16(h + 326, static_cast<uint16_t>(avi->a_bits));
    }

    // JUNK fills the gap up to the movie list: its length is 2036 - listEnd - 8, for example 1808
    // without audio.
    putTag(h + listEnd, "JUNK");
    put32(h + listEnd + 4, 2028 - listEnd);
    putTag(h + kMoviListOffset, "LIST");
    put32(h + kMoviListOffset + 4, sz.moviLen);
    putTag(h + kMoviListOffset + 8, "movi");
}

bool writeHeader(avi_handle* avi, const HeaderSizes& sz)
{
    uint8_t h[kAviHeaderBytes];
    buildHeader(avi, sz, h);
    const iovec iov{h, sizeof h};
    return riff::writeAllAt(avi->fdes, &iov, 1, 0);
}

// Until the close, the header says "length unknown" (0), which readers
// take as "up to the end of the file": a recording cut short by a crash or
// a power loss still plays up to its last whole chunk. Audio that is set
// up gets its stream list even before its first chunk.
bool writeDraftHeader(avi_handle* avi)
{
    // No index flag in the draft, since no idx1 exists yet; the audio list follows whether
    // channels are set, even with no audio bytes.
    if (!writeHeader(avi, HeaderSizes{0, 0, kFlagWasCapture, avi->a_chans != 0}))
        return false;
    avi->draft_written = true;
    return true;
}

int writeMediaChunk(avi_handle* avi, bool video, bool keyFrame, const char* data, long bytes)
{
    const char* id = video ? "00db" : "01wb";
    const uint32_t flags = video && keyFrame ? kKeyFrame : 0;
    // A nonzero mode is a read handle.
    if (avi->mode != 0) {
        avi_fail(AVI_ERR_NOT_PERM);
        return -1;
    }
    if (bytes < 0 || (bytes > 0 && data == nullptr)) {
        errno = EINVAL;
        avi_fail(AVI_ERR_WRITE);
        return -1;
    }
    // The index written at close must fit as well.
    if (bytes > AVI_MAX_LEN - 32 - avi->pos - kAviIndexEntryBytes * avi->n_idx) {
        avi_fail(AVI_ERR_SIZELIM);
        return -1;
    }
    // Audio chunks written before the first video frame do not trigger the draft.
    if (video && !avi->draft_written && !writeDraftHeader(avi)) {
        avi_fail(AVI_ERR_WRITE);
        return -1;
    }
    const long offset = avi->pos;
    // The entry goes in first; if the chunk write fails it is taken back out, so idx and n_idx
    // stay in step with the chunks on disk.
    if (avi_add_index_entry(avi, id, flags, static_cast<uint32_t>(offset),
                            static_cast<uint32_t>(bytes)) != 0)
        return -1;
    if (avi_add_chunk(avi, id, data, static_cast<int>(bytes)) != 0) {
        avi->idx.resize(avi->idx.size() - kAviIndexEntryBytes);
        --avi->n_idx;
        // A removed file reports ENOENT rather than the write's own error.
        if (fileRemoved(avi->fdes))
            errno = ENOENT;
        return -1;
    }
    if (video) {
        // Kept for AVI_dup_frame, which indexes this chunk again.
        avi->last_pos = offset;
        avi->last_len = bytes;
        ++avi->video_frames;
    } else {
        avi->audio_bytes += bytes;
    }
    return 0;
}

}  // namespace

// Appends one 16-byte entry (tag, flags, offset, length); n_idx is counted only when the append
// succeeds.
int avi_add_index_entry(avi_handle* avi, const char* id, uint32_t flags, uint32_t offset,
                        uint32_t length)
{
    uint8_t e[kAviIndexEntryBytes];
    putTag(e, id);
    put32(e + 4, flags);
    put32(e + 8, offset);
    put32(e + 12, length);
    try {
        avi->idx.insert(avi->idx.end(), e, e + sizeof e);
    } catch (const std::bad_alloc&) {
        avi_fail(AVI_ERR_NO_MEM);
        return -1;
    }
    ++avi->n_idx;
    return 0;
}

// Writes the 8-byte chunk head, the data and, for an odd length, one zero pad byte in a single
// positional write. For example, length 5 advances pos by 8 + 5 + 1 = 14.
int avi_add_chunk(avi_handle* avi, const char* id, const void* data, int length)
{
    uint8_t head[8];
    putTag(head, id);
    put32(head + 4, static_cast<uint32_t>(length));
    static const char pad = 0;
    const size_t padLen = static_cast<size_t>(length & 1);
    const iovec iov[3] = {{head, sizeof head},
                          {const_cast<void*>(data), static_cast<size_t>(length)},
                          {const_cast<char*>(&pad), padLen}};
    // Nothing is advanced on failure: the next chunk overwrites the broken one.
    if (!riff::writeAllAt(avi->fdes, iov, 3, avi->pos)) {
        avi_fail(AVI_ERR_WRITE);
        return -1;
    }
    avi->pos += 8 + length + static_cast<long>(padLen);
    return 0;
}

bool avi_release(avi_handle* avi)
{
    // With no descriptor there is nothing to close, and that counts as success; the handle is
    // deleted either way.
    const bool ok = avi->fdes < 0 || close(avi->fdes) == 0;
    delete avi;
    return ok;
}

avi_handle* AVI_open_output_file(const char* path)
{
    auto* avi = new (std::nothrow) avi_handle;
    if (avi == nullptr) {
        avi_fail(AVI_ERR_NO_MEM);
        return nullptr;
    }
    // Without O_TRUNC an existing file keeps its old bytes until the close truncates them at the
    // new end.
    avi->fdes = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (avi->fdes < 0) {
        avi_fail(AVI_ERR_OPEN);
        avi_release(avi);
        return nullptr;
    }
    // Zeros hold the header area until the draft or final header overwrites it.
    uint8_t zeros[kAviHeaderBytes] = {};
    const iovec iov{zeros, sizeof zeros};
    if (!riff::writeAllAt(avi->fdes, &iov, 1, 0)) {
        // The error of the write is saved and restored across the close in avi_release, so it is
        // still set when avi_fail runs.
        const int err = errno;
        avi_release(avi);
        errno = err;
        avi_fail(AVI_ERR_WRITE);
        return nullptr;
    }
    avi->pos = kAviHeaderBytes;
    return avi;
}

void AVI_set_video(avi_handle* avi, int width, int height, double fps, const char* compressor)
{
    if (avi->mode != 0)
        return;
    avi->width = width;
    avi->height = height;
    avi->fps = fps;
    // Codes shorter than four characters are zero-padded; the header copies exactly four bytes.
    std::memset(avi->compressor, 0, sizeof avi->compressor);
    if (compressor != nullptr)
        std::strncpy(avi->compressor, compressor, 4);
}

void AVI_set_audio(avi_handle* avi, int channels, long rate, int bits, int format)
{
    if (avi->mode != 0)
        return;
    avi->a_chans = channels;
    avi->a_rate = rate;
    avi->a_bits = bits;
    avi->a_fmt = format;
}

int AVI_write_frame(avi_handle* avi, const char* data, long bytes)
{
    return writeMediaChunk(avi, true, true, data, bytes);
}

int AVI_write_frame(avi_handle* avi, const char* data, long bytes, int keyFrame)
{
    return writeMediaChunk(avi, true, keyFrame != 0, data, bytes);
}

int AVI_write_audio(avi_handle* avi, const char* data, long bytes)
{
    return writeMediaChunk(avi, false, false, data, bytes);
}

int AVI_dup_frame(avi_handle* avi)
{
    if (avi->mode != 0) {
        avi_fail(AVI_ERR_NOT_PERM);
        return -1;
    }
    // The first chunk lies at 2048 or later, so 0 means no frame has been written yet; nothing is
    // added and the call succeeds.
    if (avi->last_pos == 0)
        return 0;
    if (avi_add_index_entry(avi, "00db", kKeyFrame, static_cast<uint32_t>(avi->last_pos),
                            static_cast<uint32_t>(avi->last_len)) != 0) {
        avi_fail(AVI_ERR_NOT_PERM);
        return -1;
    }
    ++avi->video_frames;
    // The repeated index entry points at the last frame's chunk without new data, so the header
    // tells readers they must follow the index.
    avi->must_use_index = 1;
    return 0;
}

long AVI_bytes_remain(avi_handle* avi)
{
    if (avi->mode != 0)
        return 0;
    // Room left under the size limit after the file so far, 8 bytes for the idx1 head and the
    // index; read handles get 0.
    return AVI_MAX_LEN - 8 - avi->pos - kAviIndexEntryBytes * avi->n_idx;
}

int AVI_close(avi_handle* avi)
{
    int rc = 0;
    if (avi->mode == 0) {
        // Taken before idx1 is appended, so the movie list length covers the media chunks only.
        const long moviEnd = avi->pos;
        const bool indexed =
            avi_add_chunk(avi, "idx1", avi->idx.data(), static_cast<int>(avi->idx.size())) == 0;
        if (!indexed) {
            avi_fail(AVI_ERR_WRITE_INDEX);
            rc = -1;
        }
        uint32_t flags = kFlagWasCapture;
        if (indexed)
            flags |= avi->must_use_index ? kFlagHasIndex | kFlagMustUseIndex : kFlagHasIndex;
        // With one 100-byte frame, pos goes from 2048 to 2156 and then 2164 with the idx1 head, so
        // riffLen is 2156 and moviLen is 2156 - 2044 = 112.
        const HeaderSizes sz{static_cast<uint32_t>(avi->pos - 8),
                             static_cast<uint32_t>(moviEnd - (kMoviListOffset + 8)), flags,
                             writesAudioList(avi)};
        // The header is rewritten even without an index. Truncating at pos drops bytes left beyond
        // the end by an older file or a failed write.
        if (!writeHeader(avi, sz) || ftruncate(avi->fdes, avi->pos) != 0) {
            avi_fail(AVI_ERR_CLOSE);
            rc = -1;
        } else if (fileRemoved(avi->fdes)) {
            errno = ENOENT;
            avi_fail(AVI_ERR_CLOSE);
            rc = -1;
        }
    }
    // The handle is freed on every path, read handles included.
    if (!avi_release(avi)) {
        avi_fail(AVI_ERR_CLOSE);
        rc = -1;
    }
    return rc;
}
