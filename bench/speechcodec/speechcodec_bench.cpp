// G.726 encode and decode speed in samples per second at each rate, and
// G.711 A-law for comparison; at 16 kbit/s side by side with libavcodec's
// G.726 on the same speech in the same blocks.
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <cstdlib>
#include <cstring>
#include <vector>

#include "mediatools/MediaTools.h"
#include "speechcodec/g711.h"
#include "speechcodec/g726.h"

namespace {

// A function-local static, built once on first use and shared by every benchmark: 8 * 4096 = 32768
// samples, which is exactly 8 blocks of kBlock.
const std::vector<int16_t>& speech()
{
    static const std::vector<int16_t> s = mediatest::testSpeech(8 * 4096);
    return s;
}

void BM_G726Encode(benchmark::State& state)
{
    // The G.726 type comes from DenseRange(2, 5); the decode count below treats it as bits per
    // code.
    const int type = static_cast<int>(state.range(0));
    // The state adapts across iterations rather than restarting each pass; it is released with
    // std::free.
    G726State* s = G726_Init(nullptr, type);
    // One output byte per sample is more than any type from 2 to 5 bits per code needs.
    std::vector<uint8_t> out(speech().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(g726_encode(s, out.data(), speech().data(), static_cast<int>(speech().size())));
    std::free(s);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(speech().size()));
}

void BM_G726Decode(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    G726State* s = G726_Init(nullptr, type);
    std::vector<uint8_t> code(speech().size());
    // The code is encoded once, before the timed loop, so only decoding is measured; bytes is the
    // encoded length.
    const int bytes = g726_encode(s, code.data(), speech().data(), static_cast<int>(speech().size()));
    std::vector<int16_t> out(speech().size() + 8);
    for (auto _ : state)
        benchmark::DoNotOptimize(g726_decode(s, out.data(), code.data(), bytes));
    std::free(s);
    // Samples are recovered as bits over bits per code: at type 2, 8192 bytes * 8 / 2 = 32768
    // samples.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bytes) * 8 / type);
}

void BM_G711aEncode(benchmark::State& state)
{
    std::vector<uint8_t> out(speech().size());
    for (auto _ : state)
        benchmark::DoNotOptimize(g711a_encode(out.data(), speech().data(), static_cast<int>(speech().size())));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(speech().size()));
}

// Samples per call: the frame libavcodec's G.726 encoder takes at 16 kbit/s.
constexpr int kBlock = 4096;

// Our codec at 16 kbit/s in the blocks libavcodec gets below.
void BM_G726Encode16Blocks(benchmark::State& state)
{
    G726State* s = G726_Init(nullptr, 2);
    // 32768 / 4096 = 8 blocks.
    const int blocks = static_cast<int>(speech().size()) / kBlock;
    std::vector<uint8_t> out(kBlock);
    for (auto _ : state)
        for (int b = 0; b < blocks; ++b)
            benchmark::DoNotOptimize(g726_encode(s, out.data(), speech().data() + b * kBlock, kBlock));
    std::free(s);
    state.SetItemsProcessed(state.iterations() * blocks * kBlock);
}

void BM_G726Decode16Blocks(benchmark::State& state)
{
    G726State* s = G726_Init(nullptr, 2);
    const int blocks = static_cast<int>(speech().size()) / kBlock;
    // At 2 bits per sample, 4 samples fit in a byte, so a 4096-sample block takes 1024 bytes.
    std::vector<uint8_t> code(speech().size() / 4);
    g726_encode(s, code.data(), speech().data(), blocks * kBlock);
    std::free(s);
    // A fresh state lets decoding start from the initial state, as the encoding did, and not from
    // the state the encoder left behind.
    s = G726_Init(nullptr, 2);
    std::vector<int16_t> out(kBlock);
    for (auto _ : state)
        for (int b = 0; b < blocks; ++b)
            benchmark::DoNotOptimize(g726_decode(s, out.data(), code.data() + b * kBlock / 4, kBlock / 4));
    std::free(s);
    state.SetItemsProcessed(state.iterations() * blocks * kBlock);
}

// Owns a libavcodec context, frame and packet; ctx stays null when the codec is missing or fails
// to open, and every user checks it.
struct AvCodec {
    AVCodecContext* ctx = nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    AvCodec(bool encoder)
    {
        const AVCodec* c = encoder ? avcodec_find_encoder(AV_CODEC_ID_ADPCM_G726)
                                   : avcodec_find_decoder(AV_CODEC_ID_ADPCM_G726);
        ctx = c ? avcodec_alloc_context3(c) : nullptr;
        if (!ctx)
            return;
        ctx->sample_rate = 8000;
        ctx->sample_fmt = AV_SAMPLE_FMT_S16;
        av_channel_layout_default(&ctx->ch_layout, 1);
        ctx->bit_rate = 16000;
        // 2 bits at 8000 Hz gives 16 kbit/s.
        ctx->bits_per_coded_sample = 2;
        ctx->thread_count = 1;
        if (avcodec_open2(ctx, c, nullptr) < 0)
            avcodec_free_context(&ctx);
    }
    ~AvCodec()
    {
        avcodec_free_context(&ctx);
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
};

void BM_FfmpegG726Encode16Blocks(benchmark::State& state)
{
    AvCodec enc(true);
    // Any other frame size would cut the speech into blocks that differ from those of our codec's
    // benchmark.
    if (!enc.ctx || enc.ctx->frame_size != kBlock) {
        state.SkipWithError("no libavcodec G.726 encoder with the expected frame size");
        return;
    }
    const int blocks = static_cast<int>(speech().size()) / kBlock;
    enc.frame->format = AV_SAMPLE_FMT_S16;
    enc.frame->nb_samples = kBlock;
    enc.frame->sample_rate = 8000;
    av_channel_layout_default(&enc.frame->ch_layout, 1);
    av_frame_get_buffer(enc.frame, 0);
    for (auto _ : state) {
        for (int b = 0; b < blocks; ++b) {
            // The encoder may still reference the frame's buffer; this call makes it copy the
            // buffer before it is overwritten.
            av_frame_make_writable(enc.frame);
            // 2 bytes per S16 sample.
            std::memcpy(enc.frame->data[0], speech().data() + b * kBlock, kBlock * 2);
            if (avcodec_send_frame(enc.ctx, enc.frame) < 0) {
                state.SkipWithError("encode failed");
                return;
            }
            // Every pending packet is drained and released, so none pile up across blocks.
            while (avcodec_receive_packet(enc.ctx, enc.packet) == 0)
                av_packet_unref(enc.packet);
        }
    }
    state.SetItemsProcessed(state.iterations() * blocks * kBlock);
}

void BM_FfmpegG726Decode16Blocks(benchmark::State& state)
{
    AvCodec dec(false);
    if (!dec.ctx) {
        state.SkipWithError("no libavcodec G.726 decoder");
        return;
    }
    G726State* s = G726_Init(nullptr, 2);
    const int blocks = static_cast<int>(speech().size()) / kBlock;
    std::vector<uint8_t> code(speech().size() / 4 + AV_INPUT_BUFFER_PADDING_SIZE);
    // Our encoder's output is decoded, so both decoders take the same bitstream.
    g726_encode(s, code.data(), speech().data(), blocks * kBlock);
    std::free(s);
    for (auto _ : state) {
        for (int b = 0; b < blocks; ++b) {
            // Each block gets a newly allocated, padded packet, released after sending.
            av_new_packet(dec.packet, kBlock / 4);
            std::memcpy(dec.packet->data, code.data() + b * kBlock / 4, kBlock / 4);
            if (avcodec_send_packet(dec.ctx, dec.packet) < 0) {
                state.SkipWithError("decode failed");
                return;
            }
            av_packet_unref(dec.packet);
            while (avcodec_receive_frame(dec.ctx, dec.frame) == 0)
                av_frame_unref(dec.frame);
        }
    }
    state.SetItemsProcessed(state.iterations() * blocks * kBlock);
}

// The registration order places each of our benchmarks next to its libavcodec counterpart.
BENCHMARK(BM_G726Encode16Blocks);
BENCHMARK(BM_FfmpegG726Encode16Blocks);
BENCHMARK(BM_G726Decode16Blocks);
BENCHMARK(BM_FfmpegG726Decode16Blocks);
BENCHMARK(BM_G726Encode)->DenseRange(2, 5);
BENCHMARK(BM_G726Decode)->DenseRange(2, 5);
BENCHMARK(BM_G711aEncode);

}  // namespace

BENCHMARK_MAIN();
