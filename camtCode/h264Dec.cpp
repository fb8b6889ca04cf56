#include "camtCode/h264Dec.h"

#include "camtCode/SWSScale.h"
#include "camtCode/yuv420torgb.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

int CVideoDecodeBase::decode(int, char*, unsigned int, char**, unsigned int&, unsigned int&,
                             unsigned int&)
{
    return -1;
}

VYFFVideoDec::VYFFVideoDec(int codecId, int64_t maxPixels)
    : m_maxPixels(maxPixels), m_codecId(codecId)
{
}

VYFFVideoDec::~VYFFVideoDec()
{
    av_frame_free(&m_frame);
    avcodec_free_context(&m_ctx);
    av_parser_close(m_parser);
    av_packet_free(&m_packet);
}

int VYFFVideoDec::open_dec()
{
    if (m_ctx)
        return 1;
    m_codec = avcodec_find_decoder(static_cast<AVCodecID>(m_codecId));
    if (!m_codec) {
        std::puts("codec err ");
        return -1;
    }
    m_ctx = avcodec_alloc_context3(m_codec);
    if (!m_frame)
        m_frame = av_frame_alloc();
    if (!m_packet)
        m_packet = av_packet_alloc();
    if (!m_parser)
        m_parser = av_parser_init(m_codecId);
    if (!m_ctx || !m_frame || !m_packet || !m_parser) {
        std::puts("codec open err ");
        return -1;
    }
    m_ctx->max_pixels = m_maxPixels;
    // A damaged picture is a failed call, not a concealed picture.
    m_ctx->err_recognition |= AV_EF_EXPLODE;
    // Frame threading holds every picture back by a call; slices may share
    // threads, but one thread per tile is plenty.
    m_ctx->thread_count = 1;
    m_ctx->thread_type = FF_THREAD_SLICE;
    if (avcodec_open2(m_ctx, m_codec, nullptr) < 0) {
        std::puts("codec open err ");
        return -1;
    }
    yuv2rgb_init();
    return 1;
}

int VYFFVideoDec::close_dec()
{
    avcodec_free_context(&m_ctx);
    return 0;
}

void VYFFVideoDec::reset()
{
    if (m_ctx)
        avcodec_flush_buffers(m_ctx);
    // A parser has no flush of its own; a new one is cheap.
    if (m_parser) {
        av_parser_close(m_parser);
        m_parser = av_parser_init(m_codecId);
    }
}

int VYFFVideoDec::feed(const char* input, unsigned int length, FeedResult& result)
{
    result = FeedResult();
    if (!m_ctx || !m_parser)
        return -1;
    if (length == 0)
        return 0;
    if (!input || length > static_cast<unsigned int>(INT_MAX - AV_INPUT_BUFFER_PADDING_SIZE))
        return -1;
    m_input.assign(input, input + length);
    m_input.resize(length + AV_INPUT_BUFFER_PADDING_SIZE, 0);

    const uint8_t* p = m_input.data();
    int left = static_cast<int>(length);
    int stalls = 0;
    while (left > 0) {
        uint8_t* out = nullptr;
        int outSize = 0;
        const int used = av_parser_parse2(m_parser, m_ctx, &out, &outSize, p, left,
                                          AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        if (used < 0 || used > left)
            return -1;
        // After the flush of the previous input the parser takes no bytes
        // once; a parser that keeps taking none would spin.
        stalls = used == 0 ? stalls + 1 : 0;
        if (stalls > 2)
            return -1;
        p += used;
        left -= used;
        if (outSize > 0 && sendPacket(out, outSize, result) < 0)
            return -1;
    }
    // Every input ends on a picture boundary: take what the parser holds now
    // rather than when the next input closes it.
    uint8_t* out = nullptr;
    int outSize = 0;
    av_parser_parse2(m_parser, m_ctx, &out, &outSize, nullptr, 0, AV_NOPTS_VALUE, AV_NOPTS_VALUE,
                     0);
    if (outSize > 0 && sendPacket(out, outSize, result) < 0)
        return -1;
    return 0;
}

int VYFFVideoDec::sendPacket(const uint8_t* data, int size, FeedResult& result)
{
    // The decoder copies a packet that owns no buffer, so it may point into
    // the parser's memory.
    m_packet->data = const_cast<uint8_t*>(data);
    m_packet->size = size;
    const int sent = avcodec_send_packet(m_ctx, m_packet);
    m_packet->data = nullptr;
    m_packet->size = 0;
    if (sent < 0) {
        // Drop what the refused packet still left behind, so that it does
        // not come out of the next call.
        while (avcodec_receive_frame(m_ctx, m_frame) == 0)
            av_frame_unref(m_frame);
        return -1;
    }
    result.lastSize = size;
    result.lastHadPicture = false;
    for (;;) {
        const int got = avcodec_receive_frame(m_ctx, m_frame);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return 0;
        if (got < 0)
            return -1;
        const bool converted = takePicture(m_frame);
        av_frame_unref(m_frame);
        result.lastHadPicture = converted;
        result.delivered = converted;
    }
}

bool VYFFVideoDec::takePicture(const AVFrame* frame)
{
    // The tables convert 8-bit 4:2:0 only, and both chroma planes are read
    // with one row length.
    if (frame->format != AV_PIX_FMT_YUV420P && frame->format != AV_PIX_FMT_YUVJ420P)
        return false;
    if (frame->linesize[1] != frame->linesize[2])
        return false;
    const int w = frame->width;
    const int h = frame->height;
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > m_maxPixels)
        return false;
    const size_t rowBytes = static_cast<size_t>(w) * 3;
    const size_t stride = (rowBytes + 3) & ~static_cast<size_t>(3);
    char* out = prepareOutput(w, h, stride * static_cast<size_t>(h), stride);
    if (!out)
        return false;
    uint8_t* dst = reinterpret_cast<uint8_t*>(out);
    if (stride != rowBytes) {
        for (int row = 0; row < h; ++row)
            std::memset(dst + static_cast<size_t>(row) * stride + rowBytes, 0, stride - rowBytes);
    }
    return safe_packed_conv(dst, m_outputSize, static_cast<int>(stride), frame->data[0],
                            frame->data[1], frame->data[2], frame->linesize[0],
                            frame->linesize[1], w, h, 0)
           == 0;
}

char* VYFFVideoDec::prepareOutput(int w, int h, size_t size, size_t stride)
{
    if (!m_output || static_cast<unsigned int>(w) != m_width
        || static_cast<unsigned int>(h) != m_height || size != m_outputSize) {
        // The new buffer exists before the old one goes, so a caller can tell
        // a new picture size by its pointer.
        std::unique_ptr<char[]> fresh(new (std::nothrow) char[size]);
        if (!fresh)
            return nullptr;
        m_output = std::move(fresh);
        m_outputSize = size;
    }
    m_width = static_cast<unsigned int>(w);
    m_height = static_cast<unsigned int>(h);
    m_stride = stride;
    return m_output.get();
}

void VYFFVideoDec::freeOutput(const char* trace)
{
    if (m_output) {
        std::puts(trace);
        m_output.reset();
    }
}

int VYFFVideoDec::run(bool needPicture, char* input, unsigned int length, char** output,
                      unsigned int& width, unsigned int& height, unsigned int& stride)
{
    FeedResult r;
    const int fed = feed(input, length, r);
    const int result = fed < 0 || (needPicture && !r.lastHadPicture) ? -1 : r.lastSize;
    const bool picture = result >= 0 && r.delivered && m_output;
    if (output)
        *output = picture ? m_output.get() : nullptr;
    width = picture ? m_width : 0;
    height = picture ? m_height : 0;
    stride = picture ? static_cast<unsigned int>(m_stride) : 0;
    return result;
}

VY264Dec::~VY264Dec()
{
    freeOutput("free decode data h264");
}

int VY264Dec::decode(int, char* input, unsigned int length, char** output, unsigned int& width,
                     unsigned int& height, unsigned int& stride)
{
    return run(true, input, length, output, width, height, stride);
}

VYMP4Dec::~VYMP4Dec()
{
    freeOutput("free decode data mp4");
}

int VYMP4Dec::decode(int, char* input, unsigned int length, char** output, unsigned int& width,
                     unsigned int& height, unsigned int& stride)
{
    return run(false, input, length, output, width, height, stride);
}

VYMJPEGDec::VYMJPEGDec(int codecId, int64_t maxPixels) : VYFFVideoDec(codecId, maxPixels) {}

VYMJPEGDec::~VYMJPEGDec()
{
    sws_freeContext(m_toRgb);
    av_frame_free(&m_rgb);
    freeOutput("free decode data mj");
}

int VYMJPEGDec::decode(int, char* input, unsigned int length, char** output,
                       unsigned int& width, unsigned int& height, unsigned int& stride)
{
    return run(true, input, length, output, width, height, stride);
}

bool VYMJPEGDec::takePicture(const AVFrame* frame)
{
    const int w = frame->width;
    const int h = frame->height;
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > m_maxPixels)
        return false;
    const size_t stride = static_cast<size_t>(w) * 3;
    char* out = prepareOutput(w, h, stride * static_cast<size_t>(h), stride);
    if (!out)
        return false;

    // The same scaler FF_SWSScale builds (same sizes, formats and filter),
    // fed from the decoded planes without copying them into one block.
    if (!m_toRgb || w != m_toRgbWidth || h != m_toRgbHeight || frame->format != m_toRgbFormat) {
        sws_freeContext(m_toRgb);
        m_toRgb = sws_getContext(w, h, static_cast<AVPixelFormat>(frame->format), w, h,
                                 AV_PIX_FMT_RGB24, sws_flags, nullptr, nullptr, nullptr);
        m_toRgbWidth = w;
        m_toRgbHeight = h;
        m_toRgbFormat = frame->format;
    }
    if (!m_toRgb)
        return false;

    // libswscale's converters work in blocks of pixels and may write up to
    // a block past the width where the rows leave room: straight into the
    // output only when its rows are whole blocks and aligned.
    const bool direct = w % 16 == 0 && reinterpret_cast<uintptr_t>(out) % 16 == 0;
    if (direct) {
        uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(out), nullptr, nullptr, nullptr};
        const int lines[4] = {static_cast<int>(stride), 0, 0, 0};
        return sws_scale(m_toRgb, frame->data, frame->linesize, 0, h, planes, lines) == h;
    }

    if (!m_rgb || m_rgb->width != w || m_rgb->height != h) {
        AVFrame* rgb = av_frame_alloc();
        if (!rgb)
            return false;
        rgb->format = AV_PIX_FMT_RGB24;
        rgb->width = w;
        rgb->height = h;
        if (av_frame_get_buffer(rgb, 0) < 0) {
            av_frame_free(&rgb);
            return false;
        }
        av_frame_free(&m_rgb);
        m_rgb = rgb;
    }
    if (sws_scale(m_toRgb, frame->data, frame->linesize, 0, h, m_rgb->data, m_rgb->linesize) != h)
        return false;
    av_image_copy_plane(reinterpret_cast<uint8_t*>(out), static_cast<int>(stride),
                        m_rgb->data[0], m_rgb->linesize[0], static_cast<int>(stride), h);
    return true;
}
