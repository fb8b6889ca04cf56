// The handle record shared by the writer and the reader.
#pragma once

#include <cstdint>
#include <vector>

#include "aviio/aviio.h"

struct avi_video_entry {
    int64_t pos;  // file offset of the data
    int64_t len;
};

struct avi_audio_entry {
    int64_t pos;
    int64_t len;
    int64_t tot;  // audio bytes in all chunks before this one
};

constexpr int kAviHeaderBytes = 2048;
constexpr int kAviIndexEntryBytes = 16;

struct avi_handle {
    int fdes = -1;
    long mode = 0;  // 0 writing, 1 reading
    long width = 0;
    long height = 0;
    double fps = 0;
    char compressor[8] = {};
    long video_strn = 0;
    long video_frames = 0;
    char video_tag[4] = {};
    long video_pos = 0;
    long a_fmt = 0;
    long a_chans = 0;
    long a_rate = 0;
    long a_bits = 0;
    long audio_strn = 0;
    long audio_bytes = 0;
    long audio_chunks = 0;
    char audio_tag[4] = {};
    long audio_posc = 0;
    long audio_posb = 0;
    long pos = 0;    // writing: where the next chunk goes (the file length)
    long n_idx = 0;
    std::vector<uint8_t> idx;  // idx1 entries exactly as stored in the file
    std::vector<avi_video_entry> video_index;
    std::vector<avi_audio_entry> audio_index;
    long last_pos = 0;
    long last_len = 0;
    int32_t must_use_index = 0;
    long movi_start = 0;  // reading: offset just after the "movi" list type

    bool has_index = false;      // reading: the index vectors are built
    bool draft_written = false;  // writing: a provisional header is in place
    long file_size = 0;          // reading: bytes in the file at open
};

inline void avi_fail(long code)
{
    AVI_errno = code;
}

// Appends one 16-byte idx1 entry; -1 with AVI_ERR_NO_MEM when it cannot grow.
int avi_add_index_entry(avi_handle* avi, const char* id, uint32_t flags, uint32_t offset,
                        uint32_t length);
// Writes one chunk at the write position and advances it; -1 with
// AVI_ERR_WRITE when the chunk did not reach the file whole.
int avi_add_chunk(avi_handle* avi, const char* id, const void* data, int length);
// Closes the descriptor and frees the handle; false when close() failed.
bool avi_release(avi_handle* avi);
