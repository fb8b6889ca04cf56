#pragma once
// Video decoders over libavcodec: each turns compressed frames into packed
// red-green-blue pictures held in a buffer of its own.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct AVCodec;
struct AVCodecContext;
struct AVCodecParserContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;
class FF_SWSScale;

// Larger pictures are refused by the decoder, whatever the stream claims,
// unless its maker sets a smaller cap.
constexpr int64_t kMaxDecodePixels = 8192LL * 8192;

class CVideoDecodeBase {
public:
    virtual ~CVideoDecodeBase() = default;
    // Decodes one input. On a picture, output points at it (valid until the
    // next call or the decoder's end) and width, height and stride (bytes per
    // row) describe it; when the call yields no picture they are all cleared.
    virtual int decode(int, char* input, unsigned int length, char** output,
                       unsigned int& width, unsigned int& height, unsigned int& stride);
    // Drops the bytes and pictures earlier inputs left inside; the decoder
    // stays open and keeps its output buffer.
    virtual void reset() {}

protected:
    std::unique_ptr<char[]> m_output;
};

// What libavcodec, its parser and the output buffer need, shared by the
// three decoders. Each input is fed whole: the parser splits it into
// pictures and every picture is converted, the last one delivered.
class VYFFVideoDec : public CVideoDecodeBase {
public:
    // Pictures of more than maxPixels pixels are refused.
    explicit VYFFVideoDec(int codecId, int64_t maxPixels = kMaxDecodePixels);
    ~VYFFVideoDec() override;
    VYFFVideoDec(const VYFFVideoDec&) = delete;
    VYFFVideoDec& operator=(const VYFFVideoDec&) = delete;

    int open_dec();  // 1, or -1
    int close_dec(); // frees the codec context; later decodes fail
    void reset() override;

protected:
    struct FeedResult {
        int lastSize = 0;            // bytes of the last packet sent, 0 when none
        bool lastHadPicture = false; // that packet gave a converted picture
        bool delivered = false;      // the output holds this call's last picture
    };

    // -1 when the decoder refuses a packet, else 0.
    int feed(const char* input, unsigned int length, FeedResult& result);
    // Converts one decoded picture into the output buffer.
    virtual bool takePicture(const AVFrame* frame);
    // Output buffer for a w x h picture of size bytes with rows of stride
    // bytes; a new buffer whenever the size changes. Null without memory.
    char* prepareOutput(int w, int h, size_t size, size_t stride);
    // Feeds the input and hands out the picture. The result is the byte count
    // of the last packet, or -1 when the decoder refused the input or, with
    // needPicture, when that packet gave no picture.
    int run(bool needPicture, char* input, unsigned int length, char** output,
            unsigned int& width, unsigned int& height, unsigned int& stride);

    // Frees the output buffer, if any, with a one-line trace.
    void freeOutput(const char* trace);

    unsigned int m_width = 0;
    unsigned int m_height = 0;
    size_t m_stride = 0;
    size_t m_outputSize = 0;
    const int64_t m_maxPixels;

private:
    int sendPacket(const uint8_t* data, int size, FeedResult& result);

    int m_codecId;
    const AVCodec* m_codec = nullptr;
    AVCodecContext* m_ctx = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    AVCodecParserContext* m_parser = nullptr;
    std::vector<uint8_t> m_input; // the input with zeroed padding for FFmpeg's readers
};

// H.264: the byte count of the last packet when it gave a picture, else -1.
class VY264Dec : public VYFFVideoDec {
public:
    explicit VY264Dec(int codecId, int64_t maxPixels = kMaxDecodePixels)
        : VYFFVideoDec(codecId, maxPixels) {}
    ~VY264Dec() override;
    int decode(int, char* input, unsigned int length, char** output, unsigned int& width,
               unsigned int& height, unsigned int& stride) override;
};

// MPEG-4 part 2: the byte count of the last packet (0 for none), picture or
// not; -1 only when the decoder refuses the input.
class VYMP4Dec : public VYFFVideoDec {
public:
    explicit VYMP4Dec(int codecId, int64_t maxPixels = kMaxDecodePixels)
        : VYFFVideoDec(codecId, maxPixels) {}
    ~VYMP4Dec() override;
    int decode(int, char* input, unsigned int length, char** output, unsigned int& width,
               unsigned int& height, unsigned int& stride) override;
};

// Motion-JPEG: every layout goes straight from the decoded picture through
// libswscale with FF_SWSScale's filter; rows are exactly 3 x width bytes.
// Returns as the H.264 decoder does.
class VYMJPEGDec : public VYFFVideoDec {
public:
    explicit VYMJPEGDec(int codecId, int64_t maxPixels = kMaxDecodePixels);
    ~VYMJPEGDec() override;
    int decode(int, char* input, unsigned int length, char** output, unsigned int& width,
               unsigned int& height, unsigned int& stride) override;

protected:
    bool takePicture(const AVFrame* frame) override;

private:
    // Kept while the picture's size and layout stay: libswscale's own cache
    // never matches the full-range layouts JPEG decodes to.
    SwsContext* m_toRgb = nullptr;
    int m_toRgbWidth = 0;
    int m_toRgbHeight = 0;
    int m_toRgbFormat = -1;
    AVFrame* m_rgb = nullptr; // padded rows, for widths the output rows do not suit
};
