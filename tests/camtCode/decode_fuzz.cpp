// Arbitrary bytes into one decoder from the factory (VY_FUZZ_CODEC, one
// target per decoder): whole, then split in two calls so that state carried
// between calls is exercised too. One decoder serves every input, reset in
// between: opening one costs far more than decoding a small input (H.264
// alone clears megabytes). A codec may keep some stream state over a reset,
// so a finding that does not replay alone needs the inputs run before it.

#include "camtCode/VYCodecFactoryEx.h"

extern "C" {
#include <libavutil/log.h>
}

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const size_t kMaxInput = 16384;
// Small pictures keep every input cheap; a header claiming a huge picture is
// refused before anything is allocated for it. The cap is also checked
// against the decoders' own scratch sizes, which exceed the picture: the
// MPEG-4 decoder asks for 192x280 even for a 48x32 picture, so a smaller cap
// refused every input before a picture came out.
const int64_t kMaxPixels = 320 * 240;

// The first and last byte of every row of a delivered picture are read, so
// a buffer shorter than the picture it claims to hold shows up as an
// out-of-bounds read without a pass over every pixel.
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
    const size_t rowBytes = static_cast<size_t>(p.nOutWidth) * 3;
    for (size_t row = 0; row < p.nOutHeight; ++row) {
        const char* line = p.pOutput + row * p.nOutStride;
        sum = sum + static_cast<uint8_t>(line[0]) + static_cast<uint8_t>(line[rowBytes - 1]);
    }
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
    // Small inputs make small pictures: a few packets' worth is all a
    // decoder's parser needs to be exercised.
    if (size > kMaxInput)
        return 0;
    static VDec* const dec = [] {
        VYCodecFactoryEx factory;
        factory.setMaxPixels(kMaxPixels);
        VDecCreateParam param{VY_FUZZ_CODEC, 0, 0, 0};
        return factory.create(&param);
    }();
    if (!dec)
        std::abort();
    dec->reset();
    decodeAndRead(*dec, data, size);
    decodeAndRead(*dec, data, size / 2);
    decodeAndRead(*dec, data + size / 2, size - size / 2);
    return 0;
}
