/*
 * Converts pictures between the header's type codes through libswscale. reconfig maps both codes
 * to FFmpeg formats, keeps one padded AVFrame per side and a cached scaling context, and rebuilds
 * only the side whose size or format changed. Both execute overloads gather the caller's planes
 * and put them in FFmpeg's order; convert copies them into the padded source frame, scales, flips
 * packed pictures through a negative stride, and copies the result out contiguously in the
 * caller's plane order. Every failed reconfig leaves the context null, so convert refuses until a
 * reconfig succeeds.
 */
#include "camtCode/SWSScale.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <utility>

// The header keeps the plain value so that it needs no libswscale include; this assertion ties
// that value to SWS_BICUBIC.
static_assert(sws_flags == SWS_BICUBIC, "scaling algorithm");

namespace {

// Codes 3 to 8 are single-plane packed pictures, the only ones convert flips.
bool isPacked(int type)
{
    return type >= 3 && type <= 8;
}

// Codes 1, 2 and 9 are three-plane pictures, for which convert requires both chroma pointers.
bool isPlanar(int type)
{
    return type == 1 || type == 2 || type == 9;
}

// Planes as the caller orders them (type 2 keeps V before U) to planes as
// FFmpeg orders them, and back.
template <typename T>
void toFFmpegOrder(int type, T planes[])
{
    // A swap is its own inverse, so this one call serves both directions: type 2's Y,V,U becomes
    // Y,U,V and back.
    if (type == 2)
        std::swap(planes[1], planes[2]);
}

} // namespace

// Codes 1 and 2 share one format and differ only in plane order, which toFFmpegOrder handles;
// reconfig rejects the -1 returned for unknown codes.
int get_ffswscale_type(int code)
{
    switch (code) {
    case 1:
    case 2:
        return AV_PIX_FMT_YUV420P;
    case 3:
        return AV_PIX_FMT_RGB24;
    case 4:
        return AV_PIX_FMT_BGR24;
    case 5:
        return AV_PIX_FMT_RGB555LE;
    case 6:
        return AV_PIX_FMT_BGR555LE;
    case 7:
        return AV_PIX_FMT_BGRA;
    case 8:
        return AV_PIX_FMT_RGBA;
    case 9:
        return AV_PIX_FMT_YUVJ422P;
    default:
        return -1;
    }
}

int FF_SWSScale::Picture::allocate(int fmt, int w, int h)
{
    // n is the unpadded contiguous size (alignment 1); it becomes size, the minimum source length
    // and the output length, and not the frame's padded buffer size.
    const int n = av_image_get_buffer_size(static_cast<AVPixelFormat>(fmt), w, h, 1);
    if (n <= 0)
        return -1;
    // Rows padded as FFmpeg pads its frames: the scaler's vector paths work
    // on groups of pixels and leave a row's last pixels unconverted when the
    // row has no room for a whole group.
    AVFrame* f = av_frame_alloc();
    if (!f)
        return -1;
    f->format = fmt;
    f->width = w;
    f->height = h;
    if (av_frame_get_buffer(f, 0) < 0) {
        av_frame_free(&f);
        return -1;
    }
    // The new picture exists before the old one goes, so a rebuilt picture
    // never reuses the old address.
    release();
    frame = f;
    width = w;
    height = h;
    format = fmt;
    size = n;
    return 0;
}

void FF_SWSScale::Picture::release()
{
    av_frame_free(&frame);
    // With frame null, matches() fails for every size, so the next reconfig reallocates.
    width = height = size = 0;
    format = -1;
}

FF_SWSScale::~FF_SWSScale()
{
    dropContext();
    m_src.release();
    m_dst.release();
}

void FF_SWSScale::dropContext()
{
    sws_freeContext(m_ctx);
    m_ctx = nullptr;
}

int FF_SWSScale::reconfig(int srcType, int srcWidth, int srcHeight, int dstType, int dstWidth,
                          int dstHeight, int flip)
{
    m_srcType = srcType;
    m_dstType = dstType;
    m_flip = flip;
    const int srcFmt = get_ffswscale_type(srcType);
    const int dstFmt = get_ffswscale_type(dstType);
    if (srcFmt < 0 || dstFmt < 0 || srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0
        || dstHeight <= 0) {
        dropContext();
        return -1;
    }
    // A picture kept across a change of type would be filled past its end.
    if (!m_src.matches(srcWidth, srcHeight, srcFmt)) {
        // A side rebuilt for a new size or format also drops the context, which was built for the
        // old one; changing only the destination size keeps the source frame and still gets a new
        // context below.
        dropContext();
        if (m_src.allocate(srcFmt, srcWidth, srcHeight) < 0)
            return -1;
    }
    if (!m_dst.matches(dstWidth, dstHeight, dstFmt)) {
        dropContext();
        if (m_dst.allocate(dstFmt, dstWidth, dstHeight) < 0)
            return -1;
    }
    // Reached with a surviving context when both sides matched: a change of flip, or between types
    // 1 and 2, needs no rebuild because convert and execute apply those on each call.
    if (m_ctx)
        return 0;
    m_ctx = sws_getContext(srcWidth, srcHeight, static_cast<AVPixelFormat>(srcFmt), dstWidth,
                           dstHeight, static_cast<AVPixelFormat>(dstFmt), sws_flags, nullptr,
                           nullptr, nullptr);
    if (!m_ctx) {
        std::puts("Cannot initialize the conversion context");
        return -1;
    }
    return 0;
}

int FF_SWSScale::execute(FrameData1* planes, char* dst, int dstSize, int& length)
{
    if (!planes)
        return -1;
    const uint8_t* in[3];
    for (int i = 0; i < 3; ++i)
        in[i] = reinterpret_cast<const uint8_t*>(planes->data[i]);
    toFFmpegOrder(m_srcType, in);
    return convert(in, dst, dstSize, length);
}

int FF_SWSScale::execute(char* src, int srcLength, char* dst, int dstSize, int& length)
{
    // A short buffer is refused before it is split; for example, 640x480 of type 1 needs
    // 640*480*3/2 = 460800 bytes.
    if (!src || !m_ctx || srcLength < m_src.size)
        return -1;
    uint8_t* planes[4];
    int lines[4];
    // Alignment 1 splits the contiguous buffer at the unpadded plane offsets; for type 2 the
    // second plane is V.
    if (av_image_fill_arrays(planes, lines, reinterpret_cast<const uint8_t*>(src),
                             static_cast<AVPixelFormat>(m_src.format), m_src.width,
                             m_src.height, 1)
        < 0)
        return -1;
    const uint8_t* in[3] = {planes[0], planes[1], planes[2]};
    toFFmpegOrder(m_srcType, in);
    return convert(in, dst, dstSize, length);
}

int FF_SWSScale::convert(const uint8_t* const in[3], char* dst, int dstSize, int& length)
{
    if (!m_ctx || !m_src.frame || !m_dst.frame)
        return -1;
    // Packed types need plane 0 only; planar types need all three.
    if (!in[0] || (isPlanar(m_srcType) && (!in[1] || !in[2])))
        return -1;

    const AVPixelFormat srcFmt = static_cast<AVPixelFormat>(m_src.format);
    const AVPixelFormat dstFmt = static_cast<AVPixelFormat>(m_dst.format);
    int inLines[4];
    // Input rows are taken as tightly packed: for 4:2:0 at width 641, 641 luma bytes and 321 bytes
    // per chroma row.
    if (av_image_fill_linesizes(inLines, srcFmt, m_src.width) < 0)
        return -1;
    const uint8_t* inPlanes[4] = {in[0], in[1], in[2], nullptr};
    av_image_copy(m_src.frame->data, m_src.frame->linesize, inPlanes, inLines, srcFmt,
                  m_src.width, m_src.height);

    const uint8_t* srcPlanes[4];
    int srcLines[4];
    uint8_t* dstPlanes[4];
    int dstLines[4];
    for (int i = 0; i < 4; ++i) {
        srcPlanes[i] = m_src.frame->data[i];
        srcLines[i] = m_src.frame->linesize[i];
        dstPlanes[i] = m_dst.frame->data[i];
        dstLines[i] = m_dst.frame->linesize[i];
    }
    // Starting at the last row with a negated stride makes the scaler read the picture bottom up;
    // planar pictures are never flipped.
    if (m_flip && isPacked(m_srcType)) {
        srcPlanes[0] += static_cast<ptrdiff_t>(m_src.height - 1) * srcLines[0];
        srcLines[0] = -srcLines[0];
    }
    if (m_flip && isPacked(m_dstType)) {
        dstPlanes[0] += static_cast<ptrdiff_t>(m_dst.height - 1) * dstLines[0];
        dstLines[0] = -dstLines[0];
    }
    if (sws_scale(m_ctx, srcPlanes, srcLines, 0, m_src.height, dstPlanes, dstLines) <= 0)
        return -1;

    // length is set before dst is checked, so a call with a null dst, or a dst that is too small,
    // still reports the needed size, such as 320*240*3 = 230400 for RGB24.
    length = m_dst.size;
    if (!dst)
        return 0;
    if (dstSize < m_dst.size)
        return -1;
    const uint8_t* outPlanes[4] = {m_dst.frame->data[0], m_dst.frame->data[1],
                                   m_dst.frame->data[2], m_dst.frame->data[3]};
    // Put back in type order, so a type 2 output holds V before U.
    toFFmpegOrder(m_dstType, outPlanes);
    // Alignment 1 strips the frame's row padding, so exactly m_dst.size bytes are written.
    return av_image_copy_to_buffer(reinterpret_cast<uint8_t*>(dst), dstSize, outPlanes,
                                   m_dst.frame->linesize, dstFmt, m_dst.width, m_dst.height, 1)
                   < 0
               ? -1
               : 0;
}

int FF_SWSScale::dataPtr(const Picture& pic, int type, char*& p, int& n)
{
    // p points into the padded frame, so its rows are linesize apart, while n is the contiguous
    // size; the arithmetic is done in 64 bits before narrowing to int.
    p = pic.frame ? reinterpret_cast<char*>(pic.frame->data[0]) : nullptr;
    const int64_t pixels = static_cast<int64_t>(pic.width) * pic.height;
    switch (type) {
    case 1:
    case 2:
        n = static_cast<int>(pixels * 3 / 2);
        break;
    case 3:
    case 4:
        n = static_cast<int>(pixels * 3);
        break;
    case 5:
        n = static_cast<int>(pixels * 2);
        break;
    default:
        n = 0;
        break;
    }
    return 0;
}

int FF_SWSScale::src_data_ptr(char*& p, int& n)
{
    return dataPtr(m_src, m_srcType, p, n);
}

int FF_SWSScale::dst_data_ptr(char*& p, int& n)
{
    return dataPtr(m_dst, m_dstType, p, n);
}

int FF_SWSScale::fillPlanar(Picture& pic, const char* y, const char* u, const char* v)
{
    // A packed frame has no second or third plane, so it is refused here.
    if (!pic.frame || !pic.frame->data[1] || !pic.frame->data[2] || !y || !u || !v)
        return -1;
    const int w = pic.width;
    const int h = pic.height;
    // Chroma dimensions round up; for example, 641x481 gives 321x241 chroma planes, read with rows
    // exactly as long as they are wide.
    const int cw = (w + 1) / 2;
    const int ch = (h + 1) / 2;
    av_image_copy_plane(pic.frame->data[0], pic.frame->linesize[0],
                        reinterpret_cast<const uint8_t*>(y), w, w, h);
    av_image_copy_plane(pic.frame->data[1], pic.frame->linesize[1],
                        reinterpret_cast<const uint8_t*>(u), cw, cw, ch);
    av_image_copy_plane(pic.frame->data[2], pic.frame->linesize[2],
                        reinterpret_cast<const uint8_t*>(v), cw, cw, ch);
    return 0;
}

// The two trailing ints are ignored; the sizes come from the configured picture.
int FF_SWSScale::fill_src_picture(char* y, char* u, char* v, int, int)
{
    return fillPlanar(m_src, y, u, v);
}

int FF_SWSScale::fill_dst_picture(char* y, char* u, char* v, int, int)
{
    return fillPlanar(m_dst, y, u, v);
}
