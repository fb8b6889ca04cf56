/*
 * Opens an AVI file for reading and serves its video frames and audio bytes. Opening walks the
 * top-level chunks to find the header list, the movie list and an idx1 index. It takes size, rate
 * and format of the first video and first audio stream from the header list. When asked for an
 * index, it builds per-stream lists of chunk offsets, from idx1 if its offsets check out against
 * the file and otherwise by scanning the movie data. The index calls then read frames by number
 * and audio by byte position, keeping video_pos, audio_posc and audio_posb in the handle.
 * AVI_read_data reads chunks one after another from the file's current offset instead.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "aviio/avi_handle.h"
#include "aviio/riff_io.h"

using riff::get16;
using riff::get32;
using riff::tagEquals;

namespace {

// Limits on what a file may make us allocate: far above any recording the
// writer can produce (2 GB at 25 frames per second is under 1M chunks).
constexpr uint32_t kMaxHeaderList = 1u << 20;
// 4,194,304 entries, or 64 MiB of idx1 data.
constexpr size_t kMaxIndexEntries = size_t{1} << 22;
// Lists nested deeper than this in the header are skipped whole.
constexpr int kMaxListDepth = 8;
// Index offsets are 32-bit: chunks beyond cannot be indexed.
constexpr int64_t kMaxIndexedOffset = 0xFFFFFFFFLL;

enum class StreamKind { None, Video, Audio };

// errno is kept across the release, so AVI_strerror reports the error that made the open fail
// rather than the outcome of closing.
avi_handle* failOpen(avi_handle* avi, long code)
{
    const int err = errno;
    avi_release(avi);
    errno = err;
    avi_fail(code);
    return nullptr;
}

// Compares three characters, so stream 0's tag "00db" matches both "00db" and "00dc" chunks.
bool isVideoChunk(const avi_handle* avi, const uint8_t* id)
{
    return tagEquals(id, avi->video_tag, 3);
}

bool isAudioChunk(const avi_handle* avi, const uint8_t* id)
{
    return tagEquals(id, avi->audio_tag, 4);
}

// Any chunk whose last two characters are db, dc or wb, whatever its stream number.
bool isMediaChunk(const uint8_t* id)
{
    return tagEquals(id + 2, "db", 2) || tagEquals(id + 2, "dc", 2) || tagEquals(id + 2, "wb", 2);
}

// Two decimal digits and a suffix: stream 7 with "db" gives "07db". The stream numbers passed in
// are 99 or less.
void makeTag(char* tag, long stream, const char* suffix)
{
    tag[0] = static_cast<char>('0' + stream / 10);
    tag[1] = static_cast<char>('0' + stream % 10);
    tag[2] = suffix[0];
    tag[3] = suffix[1];
}

struct HeaderFacts {
    bool videoHeader = false;
    bool videoFormat = false;
    bool audioHeader = false;
};

// Takes only the first vids and the first auds header; the stream number is the count of strh
// chunks before this one. `last` tells the following strf which stream it describes, if any.
void readStreamHeader(avi_handle* avi, const uint8_t* body, uint32_t len, long stream,
                      HeaderFacts& facts, StreamKind& last)
{
    last = StreamKind::None;
    if (len < 4 || stream > 99)
        return;
    if (tagEquals(body, "vids") && !facts.videoHeader && len >= 36) {
        std::memcpy(avi->compressor, body + 4, 4);
        avi->compressor[4] = 0;
        // The frame rate is rate over scale, read at offsets 24 and 20: 30000 over 1001 gives
        // 29.97. A zero scale leaves fps at 0.
        const uint32_t scale = get32(body + 20);
        const uint32_t rate = get32(body + 24);
        if (scale != 0)
            avi->fps = static_cast<double>(rate) / scale;
        // The header's frame count; building the index replaces it.
        avi->video_frames = get32(body + 32);
        avi->video_strn = stream;
        facts.videoHeader = true;
        last = StreamKind::Video;
    } else if (tagEquals(body, "auds") && !facts.audioHeader) {
        avi->audio_strn = stream;
        facts.audioHeader = true;
        last = StreamKind::Audio;
    }
}

void readStreamFormat(avi_handle* avi, const uint8_t* body, uint32_t len, HeaderFacts& facts,
                      StreamKind last)
{
    // Video: width and height at offsets 4 and 8, read as signed. Audio: format, channels, sample
    // rate and bits per sample at offsets 0, 2, 4 and 14.
    if (last == StreamKind::Video && len >= 12) {
        avi->width = static_cast<int32_t>(get32(body + 4));
        avi->height = static_cast<int32_t>(get32(body + 8));
        facts.videoFormat = true;
    } else if (last == StreamKind::Audio && len >= 16) {
        avi->a_fmt = get16(body);
        avi->a_chans = get16(body + 2);
        avi->a_rate = get32(body + 4);
        avi->a_bits = get16(body + 14);
    }
}

// Walks the header list; every sub-chunk must lie inside its parent, and
// the walk stops at the first one that does not.
HeaderFacts parseHeaderList(avi_handle* avi, const std::vector<uint8_t>& hdrl)
{
    HeaderFacts facts;
    // ends[d] is the end of the list open at depth d; ends[0] is the end of the whole header list.
    size_t ends[kMaxListDepth + 1];
    int depth = 0;
    ends[0] = hdrl.size();
    size_t p = 0;
    long streams = 0;
    StreamKind last = StreamKind::None;
    for (;;) {
        // Closes every list whose end has been reached before reading the next sub-chunk.
        while (depth > 0 && p >= ends[depth])
            --depth;
        if (p + 8 > ends[depth])
            break;
        const uint8_t* c = hdrl.data() + p;
        const uint32_t len = get32(c + 4);
        const size_t body = p + 8;
        if (len > ends[depth] - body)
            break;
        // A body of odd length is followed by one pad byte.
        const size_t next = body + len + (len & 1);
        if (tagEquals(c, "LIST")) {
            // Enters the list past its 4-byte type. A list too short for a type, or past the depth
            // limit, is skipped whole.
            if (len >= 4 && depth < kMaxListDepth) {
                ends[++depth] = body + len;
                p = body + 4;
            } else {
                p = next;
            }
            continue;
        }
        if (tagEquals(c, "strh")) {
            readStreamHeader(avi, c + 8, len, streams, facts, last);
            // Every strh counts as a stream, taken or not, so stream numbers follow the file's
            // order.
            ++streams;
        } else if (tagEquals(c, "strf")) {
            readStreamFormat(avi, c + 8, len, facts, last);
            // Cleared so a second strf cannot overwrite the first one's format.
            last = StreamKind::None;
        }
        p = next;
    }
    return facts;
}

struct TopLevel {
    std::vector<uint8_t> hdrl;
    bool haveHdrl = false;
    bool haveMovi = false;
    int64_t moviEnd = 0;
};

// Walks the top-level chunks; returns 0 or an error code.
long walkTopLevel(avi_handle* avi, TopLevel& top)
{
    // Starts after the 12-byte RIFF header and goes chunk by chunk without entering lists. It
    // copies the first hdrl and the first idx1 and locates the first movi.
    const int64_t fsize = avi->file_size;
    int64_t p = 12;
    while (p + 8 <= fsize) {
        uint8_t head[12];
        if (!riff::readAllAt(avi->fdes, head, 8, p))
            return AVI_ERR_READ;
        const uint32_t len = get32(head + 4);
        int64_t next = p + 8 + len + (len & 1);
        if (tagEquals(head, "LIST")) {
            if (!riff::readAllAt(avi->fdes, head + 8, 4, p + 8))
                return AVI_ERR_READ;
            const uint32_t body = len >= 4 ? len - 4 : 0;
            if (tagEquals(head + 8, "hdrl") && !top.haveHdrl) {
                if (body > kMaxHeaderList)
                    return AVI_ERR_NO_MEM;
                // A header list reaching past the end of the file fails the open.
                if (p + 12 + body > fsize)
                    return AVI_ERR_READ;
                try {
                    top.hdrl.resize(body);
                } catch (const std::bad_alloc&) {
                    return AVI_ERR_NO_MEM;
                }
                if (!riff::readAllAt(avi->fdes, top.hdrl.data(), body, p + 12))
                    return AVI_ERR_READ;
                top.haveHdrl = true;
            } else if (tagEquals(head + 8, "movi") && !top.haveMovi) {
                // Points past the list type, at the first chunk of the movie list.
                avi->movi_start = p + 12;
                // A length of 0, or one past the end, is a recording that
                // was not finished: its movie data runs to the end.
                top.moviEnd = (len < 4 || p + 8 + len > fsize) ? fsize : p + 8 + len;
                if (len < 4)
                    next = fsize;
                top.haveMovi = true;
            }
        } else if (tagEquals(head, "idx1") && avi->idx.empty()) {
            // A trailing partial entry is dropped: a length of 40 keeps 32 bytes, which is two
            // entries.
            const uint32_t used = len - len % kAviIndexEntryBytes;
            if (used / kAviIndexEntryBytes > kMaxIndexEntries)
                return AVI_ERR_NO_MEM;
            if (p + 8 + used > fsize)
                return AVI_ERR_READ;
            try {
                avi->idx.resize(used);
            } catch (const std::bad_alloc&) {
                return AVI_ERR_NO_MEM;
            }
            if (!riff::readAllAt(avi->fdes, avi->idx.data(), used, p + 8))
                return AVI_ERR_READ;
            avi->n_idx = static_cast<long>(used / kAviIndexEntryBytes);
        }
        p = next;
    }
    return 0;
}

// True when a chunk header with this id and length lies at `offset`, inside the file.
bool chunkHeadIs(const avi_handle* avi, int64_t offset, const uint8_t* id, uint32_t len)
{
    uint8_t head[8];
    return offset >= 0 && offset + 8 <= avi->file_size &&
           riff::readAllAt(avi->fdes, head, 8, offset) && tagEquals(head, reinterpret_cast<const char*>(id)) &&
           get32(head + 4) == len;
}

// Offset to add to an idx1 entry's offset to reach the chunk's data, or -1
// when the index fits neither absolute nor movie-relative offsets, or points
// outside the file.
int64_t rawIndexBase(const avi_handle* avi, bool& noVideoEntry)
{
    noVideoEntry = false;
    const uint8_t* first = nullptr;
    for (long i = 0; i < avi->n_idx && first == nullptr; ++i) {
        const uint8_t* e = avi->idx.data() + i * kAviIndexEntryBytes;
        if (isVideoChunk(avi, e))
            first = e;
    }
    // An index without any video entry fails the open; an empty one is left to the scan.
    if (first == nullptr) {
        noVideoEntry = avi->n_idx > 0;
        return -1;
    }
    // The first video entry decides the base. If its chunk header is found at the entry's offset,
    // offsets are absolute and the data starts 8 bytes on. If it is found at the offset counted
    // from the movi type field, offsets are movie-relative: movi_start 1000 and offset 4 put the
    // header at 1000 and the data at 1008.
    const int64_t off = get32(first + 8);
    const uint32_t len = get32(first + 12);
    int64_t base;
    if (chunkHeadIs(avi, off, first, len))
        base = 8;
    else if (chunkHeadIs(avi, off + avi->movi_start - 4, first, len))
        base = avi->movi_start + 4;
    else
        return -1;
    // With that base, every video and audio entry must end inside the file; otherwise idx1 is
    // given up for a scan.
    for (long i = 0; i < avi->n_idx; ++i) {
        const uint8_t* e = avi->idx.data() + i * kAviIndexEntryBytes;
        if ((isVideoChunk(avi, e) || isAudioChunk(avi, e)) &&
            get32(e + 8) + base + int64_t{get32(e + 12)} > avi->file_size)
            return -1;
    }
    return base;
}

// Indexes the movie data chunk by chunk (offsets are absolute).
long scanMovie(avi_handle* avi, int64_t moviEnd)
{
    // Replaces what idx1 held with entries built from the chunks themselves, each offset pointing
    // at a chunk header, so the data lies 8 bytes on.
    avi->idx.clear();
    avi->n_idx = 0;
    // Offsets past 4 GB - 1 do not fit a 32-bit entry, so the scan stops there.
    const int64_t end = std::min({moviEnd, avi->file_size, kMaxIndexedOffset});
    int64_t p = avi->movi_start;
    while (p + 8 <= end) {
        uint8_t head[8];
        if (!riff::readAllAt(avi->fdes, head, 8, p))
            return AVI_ERR_READ;
        const uint32_t len = get32(head + 4);
        // A LIST inside the movie data is entered by skipping its header and type.
        if (tagEquals(head, "LIST")) {
            p += 12;
            continue;
        }
        if (p + 8 + len > avi->file_size)
            break;  // cut off: the last chunk is incomplete
        if (isMediaChunk(head)) {
            if (static_cast<size_t>(avi->n_idx) >= kMaxIndexEntries)
                return AVI_ERR_NO_MEM;
            if (avi_add_index_entry(avi, reinterpret_cast<const char*>(head), 0,
                                    static_cast<uint32_t>(p), len) != 0)
                return AVI_ERR_NO_MEM;
        }
        p += 8 + len + (len & 1);
    }
    return 0;
}

// Splits the entries by tag into video and audio lists. Each audio entry also records the bytes of
// all earlier audio chunks: lengths 100 and 200 give totals 0 and 100, and 300 audio bytes.
long buildIndexes(avi_handle* avi, int64_t base)
{
    int64_t total = 0;
    try {
        for (long i = 0; i < avi->n_idx; ++i) {
            const uint8_t* e = avi->idx.data() + i * kAviIndexEntryBytes;
            const int64_t pos = get32(e + 8) + base;
            const int64_t len = get32(e + 12);
            if (isVideoChunk(avi, e)) {
                avi->video_index.push_back({pos, len});
            } else if (isAudioChunk(avi, e)) {
                avi->audio_index.push_back({pos, len, total});
                total += len;
            }
        }
    } catch (const std::bad_alloc&) {
        return AVI_ERR_NO_MEM;
    }
    // A file with no indexed video chunk fails the open even when its header counted frames.
    if (avi->video_index.empty())
        return AVI_ERR_NO_VIDS;
    // The frame count now comes from the index, not from the header.
    avi->video_frames = static_cast<long>(avi->video_index.size());
    avi->audio_chunks = static_cast<long>(avi->audio_index.size());
    avi->audio_bytes = static_cast<long>(total);
    avi->has_index = true;
    return 0;
}

// Common checks of the index-based calls; 0 when the call may go on.
int needIndex(avi_handle* avi)
{
    if (avi->mode != 1) {
        avi_fail(AVI_ERR_NOT_PERM);
        return -1;
    }
    if (!avi->has_index) {
        avi_fail(AVI_ERR_NO_IDX);
        return -1;
    }
    return 0;
}

}  // namespace

// getIndex 0 skips the index: AVI_read_data and AVI_seek_start still work, and the index calls
// fail with AVI_ERR_NO_IDX.
avi_handle* AVI_open_input_file(const char* path, int getIndex)
{
    auto* avi = new (std::nothrow) avi_handle;
    if (avi == nullptr) {
        avi_fail(AVI_ERR_NO_MEM);
        return nullptr;
    }
    avi->mode = 1;
    avi->fdes = open(path, O_RDONLY | O_CLOEXEC);
    if (avi->fdes < 0)
        return failOpen(avi, AVI_ERR_OPEN);
    struct stat st;
    if (fstat(avi->fdes, &st) != 0)
        return failOpen(avi, AVI_ERR_READ);
    avi->file_size = st.st_size;

    uint8_t riffHead[12];
    if (!riff::readAllAt(avi->fdes, riffHead, sizeof riffHead, 0))
        return failOpen(avi, AVI_ERR_READ);
    if (!tagEquals(riffHead, "RIFF") || !tagEquals(riffHead + 8, "AVI "))
        return failOpen(avi, AVI_ERR_NO_AVI);

    TopLevel top;
    if (const long err = walkTopLevel(avi, top))
        return failOpen(avi, err);
    if (!top.haveHdrl)
        return failOpen(avi, AVI_ERR_NO_HDRL);
    if (!top.haveMovi)
        return failOpen(avi, AVI_ERR_NO_MOVI);

    const HeaderFacts facts = parseHeaderList(avi, top.hdrl);
    // The header must describe a video stream with a format and a nonzero frame count.
    if (!facts.videoHeader || !facts.videoFormat || avi->video_frames == 0)
        return failOpen(avi, AVI_ERR_NO_VIDS);
    makeTag(avi->video_tag, avi->video_strn, "db");
    // With no audio header, the audio tag is built for stream 99.
    makeTag(avi->audio_tag, facts.audioHeader ? avi->audio_strn : 99, "wb");
    // Positions sequential reading at the first movie chunk.
    if (lseek(avi->fdes, avi->movi_start, SEEK_SET) < 0)
        return failOpen(avi, AVI_ERR_READ);
    if (getIndex == 0)
        return avi;

    bool noVideoEntry = false;
    int64_t base = rawIndexBase(avi, noVideoEntry);
    if (noVideoEntry)
        return failOpen(avi, AVI_ERR_NO_VIDS);
    if (base < 0) {
        if (const long err = scanMovie(avi, top.moviEnd))
            return failOpen(avi, err);
        // Scanned entries hold absolute chunk-header offsets.
        base = 8;
    }
    if (const long err = buildIndexes(avi, base))
        return failOpen(avi, err);
    if (lseek(avi->fdes, avi->movi_start, SEEK_SET) < 0)
        return failOpen(avi, AVI_ERR_READ);
    avi->video_pos = 0;
    return avi;
}

long AVI_video_frames(avi_handle* avi) { return avi->video_frames; }
int AVI_video_width(avi_handle* avi) { return static_cast<int>(avi->width); }
int AVI_video_height(avi_handle* avi) { return static_cast<int>(avi->height); }
double AVI_frame_rate(avi_handle* avi) { return avi->fps; }
const char* AVI_video_compressor(avi_handle* avi) { return avi->compressor; }
int AVI_audio_channels(avi_handle* avi) { return static_cast<int>(avi->a_chans); }
int AVI_audio_bits(avi_handle* avi) { return static_cast<int>(avi->a_bits); }
int AVI_audio_format(avi_handle* avi) { return static_cast<int>(avi->a_fmt); }
long AVI_audio_rate(avi_handle* avi) { return avi->a_rate; }
long AVI_audio_bytes(avi_handle* avi) { return avi->audio_bytes; }

// Out-of-range frame numbers give 0, while a handle without an index gives -1.
long AVI_frame_size(avi_handle* avi, long frame)
{
    if (needIndex(avi) != 0)
        return -1;
    if (frame < 0 || frame >= avi->video_frames)
        return 0;
    return static_cast<long>(avi->video_index[static_cast<size_t>(frame)].len);
}

long AVI_chunk_size(avi_handle* avi, long chunk)
{
    if (needIndex(avi) != 0)
        return -1;
    if (chunk < 0 || chunk >= avi->audio_chunks)
        return 0;
    return static_cast<long>(avi->audio_index[static_cast<size_t>(chunk)].len);
}

// Needs no index: it rewinds sequential reading and the frame counter.
int AVI_seek_start(avi_handle* avi)
{
    if (avi->mode != 1) {
        avi_fail(AVI_ERR_NOT_PERM);
        return -1;
    }
    if (lseek(avi->fdes, avi->movi_start, SEEK_SET) < 0) {
        avi_fail(AVI_ERR_READ);
        return -1;
    }
    avi->video_pos = 0;
    return 0;
}

int AVI_set_video_position(avi_handle* avi, long frame)
{
    if (needIndex(avi) != 0)
        return -1;
    // Negative frames clamp to 0. Positions past the end are kept, and reading there returns 0.
    avi->video_pos = frame < 0 ? 0 : frame;
    return 0;
}

// The buffer must hold the size AVI_frame_size gives for this frame; the position advances only
// after a full read.
long AVI_read_frame(avi_handle* avi, char* buffer)
{
    if (needIndex(avi) != 0)
        return -1;
    if (avi->video_pos < 0 || avi->video_pos >= avi->video_frames)
        return 0;
    const avi_video_entry& e = avi->video_index[static_cast<size_t>(avi->video_pos)];
    if (!riff::readAllAt(avi->fdes, buffer, static_cast<size_t>(e.len), e.pos)) {
        avi_fail(AVI_ERR_READ);
        return -1;
    }
    ++avi->video_pos;
    return static_cast<long>(e.len);
}

int AVI_set_audio_position(avi_handle* avi, long byte)
{
    if (needIndex(avi) != 0)
        return -1;
    if (byte < 0)
        byte = 0;
    // First chunk that ends after `byte`.
    const auto& idx = avi->audio_index;
    // Finds the first chunk that ends after `byte`. With lengths 100 and 200, byte 150 gives chunk
    // 1 at offset 50, byte 100 gives chunk 1 at offset 0, and byte 300 or more gives the end,
    // where reads return 0.
    const auto it = std::upper_bound(idx.begin(), idx.end(), static_cast<int64_t>(byte),
                                     [](int64_t b, const avi_audio_entry& e) { return b < e.tot + e.len; });
    avi->audio_posc = static_cast<long>(it - idx.begin());
    avi->audio_posb = it == idx.end() ? 0 : static_cast<long>(byte - it->tot);
    return 0;
}

long AVI_read_audio(avi_handle* avi, char* buffer, long bytes)
{
    if (needIndex(avi) != 0)
        return -1;
    long done = 0;
    // Copies across chunk boundaries until `bytes` are done or the audio runs out; an empty chunk
    // gives n 0 and is passed over.
    while (done < bytes && avi->audio_posc < avi->audio_chunks) {
        const avi_audio_entry& e = avi->audio_index[static_cast<size_t>(avi->audio_posc)];
        const long n = std::min(static_cast<long>(e.len) - avi->audio_posb, bytes - done);
        if (n > 0 && !riff::readAllAt(avi->fdes, buffer + done, static_cast<size_t>(n), e.pos + avi->audio_posb)) {
            avi_fail(AVI_ERR_READ);
            return -1;
        }
        done += n;
        avi->audio_posb += n;
        if (avi->audio_posb >= e.len) {
            ++avi->audio_posc;
            avi->audio_posb = 0;
        }
    }
    return done;
}

// Returns the next video (1) or audio (2) chunk from the file's current offset, passing over list
// headers and other chunks. It returns 0 at the end or on a failed read or seek. It returns -1 or
// -2 when the chunk does not fit or its buffer is null, and that chunk is skipped.
int AVI_read_data(avi_handle* avi, char* videoBuffer, long videoMax, char* audioBuffer,
                  long audioMax, long* length)
{
    if (avi->mode != 1)
        return 0;
    for (;;) {
        uint8_t head[8];
        if (!riff::readAll(avi->fdes, head, 8))
            return 0;
        const uint32_t len = get32(head + 4);
        if (tagEquals(head, "LIST")) {
            if (lseek(avi->fdes, 4, SEEK_CUR) < 0)
                return 0;
            continue;
        }
        const long padded = static_cast<long>(len) + (len & 1);
        const bool video = isVideoChunk(avi, head);
        const bool audio = !video && isAudioChunk(avi, head);
        if (!video && !audio) {
            if (lseek(avi->fdes, padded, SEEK_CUR) < 0)
                return 0;
            continue;
        }
        char* buffer = video ? videoBuffer : audioBuffer;
        const long max = video ? videoMax : audioMax;
        *length = padded;
        if (static_cast<long>(len) > max || buffer == nullptr) {
            if (lseek(avi->fdes, padded, SEEK_CUR) < 0)
                return 0;
            return video ? -1 : -2;
        }
        // Reads the data, then steps over its pad byte so the next call starts at a chunk header.
        if (!riff::readAll(avi->fdes, buffer, len) || lseek(avi->fdes, len & 1, SEEK_CUR) < 0)
            return 0;
        // Only the frame counter moves; the audio position used by AVI_read_audio stays as it was.
        if (video)
            ++avi->video_pos;
        return video ? 1 : 2;
    }
}
