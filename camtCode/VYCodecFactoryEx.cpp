/*
 * Builds video decoders behind VDec handles. create chooses a decoder class by codec type, opens
 * it with the factory's pixel limit and wraps it; VDec forwards decode and reset, and a handle
 * without a decoder answers decode with 0.
 */
#include "camtCode/VYCodecFactoryEx.h"

#include "camtCode/h264Dec.h"

extern "C" {
#include <libavcodec/codec_id.h>
}

#include <cstdio>

VDec::VDec() = default;

VDec::VDec(std::unique_ptr<CVideoDecodeBase> decoder) : m_decoder(std::move(decoder)) {}

VDec::~VDec() = default;

int VDec::decode(VDecParam* param)
{
    if (!m_decoder)
        return 0;
    if (!param)
        return -1;
    // The decoder writes the picture pointer and its sizes straight into param's fields through
    // references.
    param->nResult =
        m_decoder->decode(0, param->pInput, param->nInputLen, &param->pOutput, param->nOutWidth,
                          param->nOutHeight, param->nOutStride);
    return param->nResult;
}

void VDec::reset()
{
    if (m_decoder)
        m_decoder->reset();
}

namespace {

template <typename Decoder>
VDec* openDecoder(AVCodecID codecId, int64_t maxPixels, const char* failure)
{
    auto decoder = std::make_unique<Decoder>(codecId, maxPixels);
    // On a failed open, the unique_ptr frees the decoder on return.
    if (decoder->open_dec() < 0) {
        std::puts(failure);
        return nullptr;
    }
    return new VDec(std::move(decoder));
}

} // namespace

VYCodecFactoryEx::VYCodecFactoryEx() : m_maxPixels(kMaxDecodePixels) {}

void VYCodecFactoryEx::setMaxPixels(int64_t pixels)
{
    // The limit is clamped: 0, -5 or anything at or above kMaxDecodePixels all become
    // kMaxDecodePixels.
    m_maxPixels = pixels > 0 && pixels < kMaxDecodePixels ? pixels : kMaxDecodePixels;
}

VDec* VYCodecFactoryEx::create(VDecCreateParam* param)
{
    if (!param)
        return nullptr;
    switch (param->nCodecType) {
    case VY_CODEC_H264:
        return openDecoder<VY264Dec>(AV_CODEC_ID_H264, m_maxPixels, "h.264 Decoder fail");
    case VY_CODEC_MPEG4:
        return openDecoder<VYMP4Dec>(AV_CODEC_ID_MPEG4, m_maxPixels, "mpeg4 Decoder fail");
    case VY_CODEC_MJPEG:
        return openDecoder<VYMJPEGDec>(AV_CODEC_ID_MJPEG, m_maxPixels, "MJPEG Decoder fail");
    default:
        return nullptr;
    }
}
