// Arbitrary bytes into each decoder from the factory: whole, then split in
// two calls so that state carried between calls is exercised too.

#include "camtCode/VYCodecFactoryEx.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace {

// A delivered picture is read whole, so a buffer shorter than the picture
// it claims to hold shows up as an out-of-bounds read.
void decodeAndRead(VDec& dec, const uint8_t* data, size_t size)
{
    VDecParam p{};
    p.pInput = const_cast<char*>(reinterpret_cast<const char*>(data));
    p.nInputLen = p.nSecondLen = static_cast<unsigned int>(size);
    const int result = dec.decode(&p);
    if (!p.pOutput) {
        if (p.nOutWidth || p.nOutHeight || p.nOutStride)
            std::abort();
        return;
    }
    if (result < 0 || p.nOutWidth == 0 || p.nOutHeight == 0 || p.nOutStride < p.nOutWidth * 3)
        std::abort();
    volatile unsigned sum = 0;
    const size_t bytes = static_cast<size_t>(p.nOutStride) * p.nOutHeight;
    for (size_t i = 0; i < bytes; ++i)
        sum = sum + static_cast<uint8_t>(p.pOutput[i]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The decoders' one-line traces and FFmpeg's complaints would drown the
    // fuzzer's own output.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return std::freopen("/dev/null", "w", stdout) != nullptr;
    }();
    (void)quiet;
    VYCodecFactoryEx factory;
    for (int type : {VY_CODEC_H264, VY_CODEC_MPEG4, VY_CODEC_MJPEG}) {
        VDecCreateParam param{type, 0, 0, 0};
        std::unique_ptr<VDec> dec(factory.create(&param));
        if (!dec)
            std::abort();
        decodeAndRead(*dec, data, size);
        decodeAndRead(*dec, data, size / 2);
        decodeAndRead(*dec, data + size / 2, size - size / 2);
    }
    return 0;
}
