/*
 * Turns stream frames into RGB pictures for one tile. process() creates its two parameter records
 * on first use and builds the decoder from a frame's codec and resolution through fillCreateParam.
 * It then passes each fragment through the assembler and hands whole frames to decodeInput.
 * decodeInput copies the decoder's strided output into one of three reused QImages. A failed
 * decode flags the decoder for a rebuild on the next frame, and reset() returns everything to the
 * state of a fresh tile.
 */
#include "gui/VYTileDecoder.h"

#include <cstring>

namespace {

const unsigned arrRateWidth[VYTileDecoder::kResolutions] = {160, 320, 352, 320, 640, 640,
                                                            704, 704, 1024, 1280, 1280};
const unsigned arrRateHeight[VYTileDecoder::kResolutions] = {120, 180, 228, 240, 360, 480,
                                                             480, 576, 768, 720, 1024};

} // namespace

VYTileDecoder::VYTileDecoder() = default;
VYTileDecoder::~VYTileDecoder() = default;

int VYTileDecoder::codecType(short codec, int current)
{
    // Codecs 4, 5 and 6 give H.264, 2 gives MJPEG and 1 gives MPEG-4. Any other value keeps the
    // type already chosen, so a frame with an unknown codec does not erase a known one.
    switch (codec) {
    case 4:
    case 5:
    case 6:
        return VY_CODEC_H264;
    case 2:
        return VY_CODEC_MJPEG;
    case 1:
        return VY_CODEC_MPEG4;
    default:
        return current;
    }
}

bool VYTileDecoder::resolutionSize(short index, unsigned& width, unsigned& height)
{
    // The cast through uint16_t turns a negative index into a large one, so -1 becomes 65535 and
    // fails the bound check instead of reading before the table.
    const unsigned i = static_cast<uint16_t>(index);
    if (i >= kResolutions)
        return false;
    width = arrRateWidth[i];
    height = arrRateHeight[i];
    return true;
}

void VYTileDecoder::fillCreateParam(const _CamtData& frame)
{
    VDecCreateParam& p = *m_pCreateParam;
    p.nCodecType = codecType(frame.nCodec, p.nCodecType);
    p.nResolution = frame.nResolution;
    unsigned w = 0;
    unsigned h = 0;
    // An index outside the table leaves the record's previous width and height in place, and the
    // frame size below repeats them.
    if (resolutionSize(frame.nResolution, w, h)) {
        p.nWidth = static_cast<int>(w);
        p.nHeight = static_cast<int>(h);
    }
    m_iFrameWidth = static_cast<unsigned>(p.nWidth);
    m_iFrameHeight = static_cast<unsigned>(p.nHeight);
    // The index is stored even when it is outside the table, so a short of -1 is reported as
    // 4294967295.
    m_resolution = static_cast<unsigned>(p.nResolution);
}

int VYTileDecoder::initCreateParam(short codec, unsigned index)
{
    if (!m_pCreateParam)
        return -1;
    // The zeroed frame carries only codec and resolution, so fillCreateParam sees zeros for every
    // other field.
    _CamtData frame{};
    frame.nCodec = codec;
    frame.nResolution = static_cast<short>(index);
    fillCreateParam(frame);
    return 1;
}

bool VYTileDecoder::process(const _CamtData& frame, int64_t stamp, Picture& out)
{
    if (!m_pDecParam)
        m_pDecParam = std::make_unique<VDecParam>();
    if (!m_pCreateParam)
        m_pCreateParam = std::make_unique<VDecCreateParam>();

    // The flag set by a failed decode is consumed here, on the decode thread, so the decoder is
    // rebuilt from this frame's codec and resolution.
    if (m_bResetDecoder) {
        m_pVDec.reset();
        m_bResetDecoder = false;
    }
    if (!m_pVDec) {
        fillCreateParam(frame);
        // The type stays 0 until a frame brings codec 1, 2, 4, 5 or 6, because codecType keeps the
        // current value for any other codec.
        if (m_pCreateParam->nCodecType == 0)
            return false; // no codec known yet: the frame is discarded
        // Null when the decoder cannot open; the next frame asks again.
        m_pVDec.reset(m_codecFactory.create(m_pCreateParam.get()));
    }

    // Fragments are collected even when the decoder failed to open; decodeInput then just returns
    // false. An unfragmented frame is decoded straight from the caller's buffer, and a completed
    // set is decoded from the assembler's buffer.
    switch (m_assembler.add(frame.nFragment, frame.pData, frame.nLen)) {
    case VYFrameAssembler::Step::Whole:
        return decodeInput(frame.pData, frame.nLen, stamp, out);
    case VYFrameAssembler::Step::Held:
        // A picture built from fragments carries the stamp of its first fragment, which is kept
        // here until Complete.
        if (frame.nFragment == VYFrameAssembler::kFirst)
            m_assemblyStamp = stamp;
        return false;
    case VYFrameAssembler::Step::Complete:
        return decodeInput(m_assembler.data(), m_assembler.size(), m_assemblyStamp, out);
    case VYFrameAssembler::Step::Dropped:
        break;
    }
    return false;
}

bool VYTileDecoder::decodeInput(char* input, int length, int64_t stamp, Picture& out)
{
    if (!m_pVDec)
        return false;
    VDecParam& p = *m_pDecParam;
    p.pInput = input;
    p.nInputLen = p.nSecondLen = static_cast<unsigned>(length);
    const int result = m_pVDec->decode(&p);
    const unsigned w = p.nOutWidth;
    const unsigned h = p.nOutHeight;
    // Rows are nOutStride bytes apart; only 3 x width of each are pixels.
    if (result < 0 || p.pOutput == nullptr || w == 0 || h == 0 || p.nOutStride < 3 * w) {
        // Any unusable result makes the next frame rebuild the decoder. The picture buffers and
        // the assembler are kept.
        m_bResetDecoder = true;
        return false;
    }
    QImage* picture = freeImage(static_cast<int>(w), static_cast<int>(h));
    if (picture->isNull())
        return false;
    // Each row copies 3 × width bytes and skips any padding in the stride; a width of 352, for
    // example, copies 1056 bytes per row.
    const size_t row = 3 * static_cast<size_t>(w);
    for (unsigned y = 0; y < h; ++y)
        std::memcpy(picture->scanLine(static_cast<int>(y)),
                    p.pOutput + static_cast<size_t>(y) * p.nOutStride, row);
    // out.image now shares the buffer with the slot in m_images. That shared reference keeps
    // freeImage from writing over the buffer while the picture is still shown.
    out.image = *picture;
    out.stamp = stamp;
    return true;
}

// A picture is megabytes: a fresh one each frame costs a page fault per page
// touched, most of the tile's time in a sanitizer build. One that nobody
// else holds any more is written again; one still shown is never touched.
QImage* VYTileDecoder::freeImage(int width, int height)
{
    QImage* spare = nullptr;
    // The scan skips images that someone else still shares. A free image of the right size is
    // returned at once; otherwise the last free image found is kept to be reallocated.
    for (QImage& image : m_images) {
        if (!image.isNull() && !image.isDetached())
            continue;
        if (image.width() == width && image.height() == height && !image.isNull())
            return &image;
        spare = &image;
    }
    if (!spare)
        spare = &m_images[m_nextImage++ % kImages];
    *spare = QImage(width, height, QImage::Format_RGB888);
    return spare;
}

void VYTileDecoder::reset()
{
    m_assembler.release();
    m_assemblyStamp = 0;
    m_pVDec.reset();
    m_pDecParam.reset();
    m_pCreateParam.reset();
    for (QImage& image : m_images)
        image = QImage();
    m_bResetDecoder = false;
    m_iFrameWidth = 0;
    m_iFrameHeight = 0;
    // kResolutions means there is no record, as at construction.
    m_resolution = kResolutions;
}
