// RIFF AVI files with one video stream and an optional PCM audio stream:
// a writer that lays down the index and the final header at close, and a
// reader for the same and for common AVI files.
#pragma once

struct avi_handle;

// Reason of the latest failure on this thread; never cleared by a success.
extern thread_local long AVI_errno;

enum AviErrorCode : long {
    AVI_ERR_NONE = 0,
    AVI_ERR_SIZELIM = 1,      // the file would pass the size limit
    AVI_ERR_OPEN = 2,
    AVI_ERR_READ = 3,
    AVI_ERR_WRITE = 4,
    AVI_ERR_WRITE_INDEX = 5,  // the file has a header but no index
    AVI_ERR_CLOSE = 6,
    AVI_ERR_NOT_PERM = 7,     // read call on a write handle or the reverse
    AVI_ERR_NO_MEM = 8,
    AVI_ERR_NO_AVI = 9,
    AVI_ERR_NO_HDRL = 10,
    AVI_ERR_NO_MOVI = 11,
    AVI_ERR_NO_VIDS = 12,
    AVI_ERR_NO_IDX = 13,
};

// Largest file the writer produces.
constexpr long AVI_MAX_LEN = 2000000000L;

// ---- writing ----
avi_handle* AVI_open_output_file(const char* path);
void AVI_set_video(avi_handle* avi, int width, int height, double fps, const char* compressor);
void AVI_set_audio(avi_handle* avi, int channels, long rate, int bits, int format);
// Flags the frame as a key frame in the index.
int AVI_write_frame(avi_handle* avi, const char* data, long bytes);
// The same with the key-frame flag given: players seek only onto frames
// flagged here, so a predicted frame must not be flagged.
int AVI_write_frame(avi_handle* avi, const char* data, long bytes, int keyFrame);
int AVI_write_audio(avi_handle* avi, const char* data, long bytes);
int AVI_dup_frame(avi_handle* avi);
long AVI_bytes_remain(avi_handle* avi);
// Finishes a written file (index, header, length) and frees the handle in
// every case; 0 or -1.
int AVI_close(avi_handle* avi);

// ---- reading ----
avi_handle* AVI_open_input_file(const char* path, int getIndex);
long AVI_video_frames(avi_handle* avi);
int AVI_video_width(avi_handle* avi);
int AVI_video_height(avi_handle* avi);
double AVI_frame_rate(avi_handle* avi);
const char* AVI_video_compressor(avi_handle* avi);
int AVI_audio_channels(avi_handle* avi);
int AVI_audio_bits(avi_handle* avi);
int AVI_audio_format(avi_handle* avi);
long AVI_audio_rate(avi_handle* avi);
long AVI_audio_bytes(avi_handle* avi);

long AVI_frame_size(avi_handle* avi, long frame);
long AVI_chunk_size(avi_handle* avi, long chunk);
int AVI_seek_start(avi_handle* avi);
int AVI_set_video_position(avi_handle* avi, long frame);
// `buffer` must hold AVI_frame_size() bytes of the next frame.
long AVI_read_frame(avi_handle* avi, char* buffer);
int AVI_set_audio_position(avi_handle* avi, long byte);
long AVI_read_audio(avi_handle* avi, char* buffer, long bytes);
// Next chunk in file order: 1 video, 2 audio, -1/-2 when it does not fit its
// buffer (skipped), 0 at the end or after a failed read.
int AVI_read_data(avi_handle* avi, char* videoBuffer, long videoMax, char* audioBuffer,
                  long audioMax, long* length);

// ---- errors ----
void AVI_print_error(const char* prefix);
const char* AVI_strerror();
