// Frames for the video tile tests: records with malloc'd payloads as the
// video callback hands them over, and ffmpeg-made clips cut into them.
#pragma once

#include <QImage>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "camtCode/media_fixture.h"
#include "gui/VYGuiRecords.h"

namespace tiletest {

constexpr short kKey = 2;
constexpr short kPredicted = 0;
constexpr short kCodecH264 = 4;
constexpr short kCodecMJPEG = 2;

inline _CamtData frame(const char* callId, const char* data, int length, short type = kKey,
                       short fragment = 0, short codec = kCodecMJPEG, short resolution = 5)
{
    _CamtData f{};
    f.nResolution = resolution;
    f.nCodec = codec;
    f.nFrameType = type;
    f.nFragment = fragment;
    f.nLen = length;
    f.nPlayState = 4;
    f.pData = static_cast<char*>(std::malloc(length > 0 ? static_cast<size_t>(length) : 1));
    if (length > 0 && data != nullptr)
        std::memcpy(f.pData, data, static_cast<size_t>(length));
    std::strncpy(f.callid, callId, sizeof f.callid - 1);
    return f;
}

inline _CamtData frame(const char* callId, const std::vector<char>& data, short type = kKey,
                       short fragment = 0, short codec = kCodecMJPEG)
{
    return frame(callId, data.data(), static_cast<int>(data.size()), type, fragment, codec);
}

// A compressed picture as the camera sends it: whole, or cut into first,
// middle and last fragments.
inline std::vector<_CamtData> framesOf(const char* callId, const std::vector<char>& data,
                                       short type, short codec, bool fragmented)
{
    if (!fragmented)
        return {frame(callId, data, type, 0, codec)};
    const int n = static_cast<int>(data.size());
    const int a = n / 3;
    const int b = 2 * n / 3;
    return {frame(callId, data.data(), a, type, 3, codec),
            frame(callId, data.data() + a, b - a, type, 2, codec),
            frame(callId, data.data() + b, n - b, type, 1, codec)};
}

// Largest per-byte difference of a picture from a reference frame; -1 when
// the size is not the clip's.
inline int differenceFrom(const QImage& picture, const camt_test::Clip& clip, size_t index)
{
    if (picture.width() != clip.width || picture.height() != clip.height)
        return -1;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const uint8_t* ref = clip.referenceFrame(index);
    int worst = 0;
    for (int y = 0; y < clip.height; ++y) {
        const uint8_t* row = rgb.constScanLine(y);
        const uint8_t* r = ref + static_cast<size_t>(y) * clip.refWidth * 3;
        for (int i = 0; i < clip.width * 3; ++i)
            worst = std::max(worst, std::abs(row[i] - r[i]));
    }
    return worst;
}

struct TileClip {
    const char* name;
    short codec;     // the stream's codec value in the frames
    const char* encoder;
    const char* demuxer;
    int width;
    int height;
    int maxDiff;
};

// H.264 without B-frames and Motion-JPEG at an odd-looking width: rows of
// 3 x 642 bytes pad to 1928, rows of 3 x 322 are 966 bytes, not a multiple of 4.
const TileClip kH264 = {"tile_h264_642x480", kCodecH264, "-c:v libx264 -pix_fmt yuv420p -bf 0 -g 10",
                        "h264", 642, 480, 2};
const TileClip kMJPEG = {"tile_mjpeg_322x240", kCodecMJPEG, "-c:v mjpeg -pix_fmt yuvj422p", "mjpeg",
                         322, 240, 0};

inline const camt_test::Clip& clipFor(const TileClip& c)
{
    static std::map<std::string, camt_test::Clip> made;
    auto it = made.find(c.name);
    if (it == made.end())
        it = made.emplace(c.name, camt_test::makeClip(c.name, c.encoder, c.demuxer, c.width,
                                                      c.height, 5, c.codec != kCodecMJPEG))
                 .first;
    return it->second;
}

} // namespace tiletest
