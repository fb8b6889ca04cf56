// Shared pieces of the AVI tests: little-endian reads of a file image and a
// writer run over a list of frames and audio blocks.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "aviio/aviio.h"
#include "mediatools/MediaTools.h"

namespace avitest {

using mediatest::Bytes;

inline uint32_t u32(const Bytes& b, size_t off)
{
    return static_cast<uint32_t>(b.at(off)) | static_cast<uint32_t>(b.at(off + 1)) << 8 |
           static_cast<uint32_t>(b.at(off + 2)) << 16 | static_cast<uint32_t>(b.at(off + 3)) << 24;
}

inline uint16_t u16(const Bytes& b, size_t off)
{
    return static_cast<uint16_t>(b.at(off) | b.at(off + 1) << 8);
}

inline std::string tag(const Bytes& b, size_t off)
{
    return std::string(reinterpret_cast<const char*>(&b.at(off)), 4);
}

struct Recording {
    std::string codecTag;
    double fps = 25.0;
    int width = 160;
    int height = 120;
    bool audio = true;
    std::vector<Bytes> frames;
    std::vector<Bytes> audioBlocks;  // one after each frame while they last

    Bytes audioBytes() const
    {
        Bytes all;
        for (const Bytes& b : audioBlocks)
            all.insert(all.end(), b.begin(), b.end());
        return all;
    }
};

// Audio blocks of the sizes given, cut from a speech-like test sound.
inline std::vector<Bytes> pcmBlocks(const std::vector<size_t>& sizes)
{
    size_t total = 0;
    for (size_t s : sizes)
        total += s;
    const std::vector<int16_t> pcm = mediatest::testSpeech(total / 2 + 1);
    const auto* raw = reinterpret_cast<const uint8_t*>(pcm.data());
    std::vector<Bytes> blocks;
    size_t at = 0;
    for (size_t s : sizes) {
        blocks.emplace_back(raw + at, raw + at + s);
        at += s;
    }
    return blocks;
}

// Writes every frame and audio block; returns the number of failed calls.
inline int writeInto(avi_handle* avi, const Recording& rec)
{
    int failures = 0;
    for (size_t i = 0; i < rec.frames.size(); ++i) {
        const Bytes& f = rec.frames[i];
        failures += AVI_write_frame(avi, reinterpret_cast<const char*>(f.data()), static_cast<long>(f.size())) != 0;
        if (i < rec.audioBlocks.size()) {
            const Bytes& a = rec.audioBlocks[i];
            failures += AVI_write_audio(avi, reinterpret_cast<const char*>(a.data()), static_cast<long>(a.size())) != 0;
        }
    }
    return failures;
}

inline avi_handle* openRecording(const std::string& path, const Recording& rec)
{
    avi_handle* avi = AVI_open_output_file(path.c_str());
    if (avi == nullptr)
        return nullptr;
    AVI_set_video(avi, rec.width, rec.height, rec.fps, rec.codecTag.c_str());
    if (rec.audio)
        AVI_set_audio(avi, 1, 8000, 16, 1);
    return avi;
}

// Opens, writes and closes; the result of AVI_close, or -2 when a write failed.
inline int writeRecording(const std::string& path, const Recording& rec)
{
    avi_handle* avi = openRecording(path, rec);
    if (avi == nullptr)
        return -3;
    const int failures = writeInto(avi, rec);
    const int rc = AVI_close(avi);
    return failures != 0 ? -2 : rc;
}

}  // namespace avitest
