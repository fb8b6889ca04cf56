#pragma once
// Conversion between the system's own pixel type codes over libswscale.
//
// Type codes: 1 planar 4:2:0 Y,U,V; 2 planar 4:2:0 Y,V,U; 3 packed R,G,B;
// 4 packed B,G,R; 5 RGB 5-5-5 LE; 6 BGR 5-5-5 LE; 7 B,G,R,A; 8 R,G,B,A;
// 9 planar full-range 4:2:2 Y,U,V. A contiguous planar picture holds its
// planes back to back, chroma rows (width + 1) / 2 bytes long.

#include <cstdint>

struct AVFrame;
struct SwsContext;

// Algorithm of every scaling context: bicubic (libswscale's SWS_BICUBIC).
constexpr int sws_flags = 4;

// FFmpeg pixel format of an own type code, -1 for an unknown code.
int get_ffswscale_type(int code);

// Plane 0 (luma, or the whole packed picture), then the two chroma planes in
// the order of the type code (null for packed types).
struct FrameData1 {
    char* data[3];
};

class FF_SWSScale {
public:
    FF_SWSScale() = default;
    ~FF_SWSScale();
    FF_SWSScale(const FF_SWSScale&) = delete;
    FF_SWSScale& operator=(const FF_SWSScale&) = delete;

    // Sets both sides; rebuilds only what a change of size or type requires.
    // With flip, packed pictures are addressed from their last row.
    // Returns 0, or -1 on an unknown type, a bad size or no memory; after a
    // failure execute() refuses until a reconfig succeeds.
    int reconfig(int srcType, int srcWidth, int srcHeight, int dstType, int dstWidth,
                 int dstHeight, int flip);

    // Converts one picture and copies it to dst when dst is not null. length
    // is set to the bytes of the converted picture either way. Returns 0, or
    // -1 when not configured or when the picture exceeds dstSize bytes.
    int execute(FrameData1* planes, char* dst, int dstSize, int& length);
    // The same for a source held in one contiguous buffer of srcLength bytes
    // (-1 when it holds less than a whole picture).
    int execute(char* src, int srcLength, char* dst, int dstSize, int& length);

    // Start of the internal source or destination picture (rows at the
    // picture's line sizes) and the size of a contiguous picture of its type
    // for types 1 to 5 (0 for the others).
    int src_data_ptr(char*& p, int& n);
    int dst_data_ptr(char*& p, int& n);
    AVFrame* src_picture_ptr() { return m_src.frame; }
    AVFrame* dst_picture_ptr() { return m_dst.frame; }
    // Copies three 4:2:0 planes of the configured size into the source or
    // destination picture; -1 when that picture is not planar.
    int fill_src_picture(char* y, char* u, char* v, int, int);
    int fill_dst_picture(char* y, char* u, char* v, int, int);

private:
    struct Picture {
        int width = 0;
        int height = 0;
        int format = -1;
        int size = 0; // bytes of the picture held contiguously
        AVFrame* frame = nullptr;

        bool matches(int w, int h, int fmt) const
        {
            return frame && width == w && height == h && format == fmt;
        }
        int allocate(int fmt, int w, int h);
        void release();
    };

    static int dataPtr(const Picture& pic, int type, char*& p, int& n);
    static int fillPlanar(Picture& pic, const char* y, const char* u, const char* v);
    int convert(const uint8_t* const in[3], char* dst, int dstSize, int& length);
    void dropContext();

    Picture m_src;
    Picture m_dst;
    int m_srcType = 0;
    int m_dstType = 0;
    int m_flip = 0;
    SwsContext* m_ctx = nullptr;
};
