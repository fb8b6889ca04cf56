#pragma once
// The decoder factory: a VDec handle per video stream, over the decoders of
// h264Dec.h. The audio half of the factory is an inert stub.

#include <cstdint>
#include <memory>

class CVideoDecodeBase;

enum VYVideoCodecType {
    VY_CODEC_H264 = 10,
    VY_CODEC_MPEG4 = 11,
    VY_CODEC_MJPEG = 12,
};

struct VDecCreateParam {
    int nCodecType;   // VYVideoCodecType; the only field the factory reads
    int nResolution;  // camera resolution index, carried along
    int nWidth;       // nominal frame size, carried along
    int nHeight;
};

struct VDecParam {
    char* pInput;              // one compressed frame (set by the caller)
    char* pOutput;             // the decoder's picture, or null without one
    unsigned int nInputLen;    // bytes at pInput (set by the caller)
    unsigned int nSecondLen;   // the caller's copy of nInputLen; not read
    unsigned int nOutWidth;    // picture size in pixels, 0 without a picture
    unsigned int nOutHeight;
    int nResult;               // copy of decode()'s result
    unsigned int nOutStride;   // bytes per picture row, 0 without a picture
};

class VDec {
public:
    VDec(); // a handle without a decoder
    explicit VDec(std::unique_ptr<CVideoDecodeBase> decoder);
    virtual ~VDec();
    VDec(const VDec&) = delete;
    VDec& operator=(const VDec&) = delete;

    // 0 without a decoder (param untouched), -1 for a null param, else the
    // decoder's result, also stored in param->nResult. The picture stays
    // valid until the next decode or the handle's end.
    int decode(VDecParam* param);
    // Drops the bytes and pictures earlier inputs left in the decoder, which
    // stays open (a stream's parameter sets may stay known to it).
    void reset();
    int frameWidth() { return 1; }
    int frameHeight() { return 1; }

private:
    std::unique_ptr<CVideoDecodeBase> m_decoder;
};

// Audio codecs never come from the factory; these only keep their parameter.
struct AEncCreateParam;
struct ADecCreateParam;
struct AEncParam;
struct ADecParam;

class AEnc {
public:
    explicit AEnc(AEncCreateParam* param) : m_param(param) {}
    int encode(AEncParam*) { return 1; }

private:
    [[maybe_unused]] AEncCreateParam* m_param;
};

class ADec {
public:
    explicit ADec(ADecCreateParam* param) : m_param(param) {}
    int decode(ADecParam*) { return 1; }

private:
    [[maybe_unused]] ADecCreateParam* m_param;
};

class VYCodecFactoryEx {
public:
    VYCodecFactoryEx();
    // An opened decoder for the codec type, or null (unknown type, null
    // param, or a decoder that cannot open). The caller deletes the result.
    VDec* create(VDecCreateParam* param);
    AEnc* create(AEncCreateParam* param) { return new AEnc(param); }
    ADec* create(ADecCreateParam* param) { return new ADec(param); }

    // Decoders made after this refuse pictures of more than `pixels` pixels
    // (at most, and by default, 8192 x 8192; 0 or less restores that).
    void setMaxPixels(int64_t pixels);

private:
    int64_t m_maxPixels;
};
