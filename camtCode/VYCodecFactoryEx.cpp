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
    param->nResult =
        m_decoder->decode(0, param->pInput, param->nInputLen, &param->pOutput, param->nOutWidth,
                          param->nOutHeight, param->nOutStride);
    return param->nResult;
}

namespace {

template <typename Decoder>
VDec* openDecoder(AVCodecID codecId, const char* failure)
{
    auto decoder = std::make_unique<Decoder>(codecId);
    if (decoder->open_dec() < 0) {
        std::puts(failure);
        return nullptr;
    }
    return new VDec(std::move(decoder));
}

} // namespace

VDec* VYCodecFactoryEx::create(VDecCreateParam* param)
{
    if (!param)
        return nullptr;
    switch (param->nCodecType) {
    case VY_CODEC_H264:
        return openDecoder<VY264Dec>(AV_CODEC_ID_H264, "h.264 Decoder fail");
    case VY_CODEC_MPEG4:
        return openDecoder<VYMP4Dec>(AV_CODEC_ID_MPEG4, "mpeg4 Decoder fail");
    case VY_CODEC_MJPEG:
        return openDecoder<VYMJPEGDec>(AV_CODEC_ID_MJPEG, "MJPEG Decoder fail");
    default:
        return nullptr;
    }
}
