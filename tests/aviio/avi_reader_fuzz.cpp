// Feeds damaged AVI files to the reader. The first input byte picks the
// form: odd means the input is the whole file; even means the rest of the
// input patches a valid recording (pairs of a 16-bit offset and a run of
// bytes), so that the fuzzer starts deep inside real structure.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "aviio/aviio.h"

namespace {

// Image of a small valid recording, built on first use; while it stays empty, the patch form hands
// the reader an empty file.
std::vector<uint8_t> g_template;

// Copies the bytes into an anonymous in-memory file, looping because write may take fewer bytes
// than asked; returns the descriptor, which the caller closes, or -1.
int memFile(const uint8_t* data, size_t size)
{
    const int fd = memfd_create("avi", 0);
    if (fd < 0)
        return -1;
    size_t done = 0;
    while (done < size) {
        const ssize_t w = write(fd, data + done, size - done);
        if (w <= 0) {
            close(fd);
            return -1;
        }
        done += static_cast<size_t>(w);
    }
    return fd;
}

std::string fdPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

void buildTemplate()
{
    // Each of the three rounds writes a frame one byte shorter than the last and then 40, 38 or 36
    // audio bytes, so chunk lengths differ and some are odd. A short read-back clears the
    // template, so the next input tries again.
    const int fd = memfd_create("tmpl", 0);
    if (fd < 0)
        return;
    avi_handle* avi = AVI_open_output_file(fdPath(fd).c_str());
    if (avi != nullptr) {
        AVI_set_video(avi, 32, 24, 25.0, "JPEG");
        AVI_set_audio(avi, 1, 8000, 16, 1);
        const char frame[] = "\xFF\xD8 not really a picture \xFF\xD9";
        const char pcm[40] = {1, 2, 3};
        for (int i = 0; i < 3; ++i) {
            AVI_write_frame(avi, frame, static_cast<long>(sizeof frame) - i);
            AVI_write_audio(avi, pcm, 40 - 2 * i);
        }
        AVI_close(avi);
        const off_t size = lseek(fd, 0, SEEK_END);
        g_template.resize(static_cast<size_t>(size));
        if (pread(fd, g_template.data(), g_template.size(), 0) != size)
            g_template.clear();
    }
    close(fd);
}

// Index-based frame reads, audio reads from an offset, then a walk through the chunks. Each loop
// is capped at 64, 64 or 256 rounds, so a damaged count cannot make one input run long.
void exercise(avi_handle* avi)
{
    std::vector<char> buf;
    for (long i = 0; i < AVI_video_frames(avi) && i < 64; ++i) {
        const long size = AVI_frame_size(avi, i);
        if (size < 0)
            break;
        // The extra byte keeps the buffer non-empty, with a usable pointer, when the reported size
        // is 0.
        buf.resize(static_cast<size_t>(size) + 1);
        AVI_read_frame(avi, buf.data());
    }
    char audio[97];
    AVI_set_audio_position(avi, 3);
    for (int i = 0; i < 64 && AVI_read_audio(avi, audio, sizeof audio) > 0; ++i) {
    }
    AVI_seek_start(avi);
    std::vector<char> video(4096);
    long length = 0;
    for (int i = 0; i < 256; ++i)
        if (AVI_read_data(avi, video.data(), static_cast<long>(video.size()), audio, sizeof audio, &length) == 0)
            break;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (g_template.empty())
        buildTemplate();
    if (size == 0)
        return 0;
    std::vector<uint8_t> file;
    if (data[0] & 1) {
        file.assign(data + 1, data + size);
    } else {
        file = g_template;
        size_t p = 1;
        while (p + 3 <= size && !file.empty()) {
            // Little-endian 16-bit offset wrapped into the file: bytes 0x10 0x27 give 10000, which
            // lands at 1000 in a 3000-byte file.
            const size_t at = (data[p] | data[p + 1] << 8) % file.size();
            // Runs hold 0 to 15 bytes and stop at the end of the input or the file, so patching
            // never changes the file's size.
            const size_t run = data[p + 2] & 15;
            p += 3;
            for (size_t i = 0; i < run && p < size && at + i < file.size(); ++i, ++p)
                file[at + i] = data[p];
        }
    }
    const int fd = memFile(file.data(), file.size());
    if (fd < 0)
        return 0;
    // Each input is opened once with the index loaded (1) and once without (0).
    for (int getIndex : {1, 0}) {
        avi_handle* avi = AVI_open_input_file(fdPath(fd).c_str(), getIndex);
        if (avi != nullptr) {
            exercise(avi);
            AVI_close(avi);
        }
    }
    close(fd);
    return 0;
}
