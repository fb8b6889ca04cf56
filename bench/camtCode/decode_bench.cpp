// Decode plus conversion to the 24-bit picture, frames per second, side by
// side with a plain libavcodec (one thread) + sws_scale loop into a reused
// buffer and with the ffmpeg tool decoding the same clips on one thread to
// rgb24, in the same run; and the table conversion against libswscale's on
// the same picture.

#include "camtCode/SWSScale.h"
#include "camtCode/VYCodecFactoryEx.h"
#include "camtCode/media_fixture.h"
#include "camtCode/yuv420torgb.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

using camt_test::Clip;

using BenchClip = camt_test::ClipRecipe;

// Each clip is encoded with this many frames. A clip with any other count is skipped, and
// ffmpegClip divides its time by this number.
constexpr int kFrames = 100;

// Each entry gives a name, the codec type, the encoder options, the demuxer used to read the clip
// back, and the picture size. main adds conversion benchmarks only for the first two entries, so
// their order matters.
const BenchClip kClips[] = {
    {"h264_1080p", VY_CODEC_H264, "-c:v libx264 -pix_fmt yuv420p -bf 0 -g 50", "h264", 1920, 1080},
    {"h264_720p", VY_CODEC_H264, "-c:v libx264 -pix_fmt yuv420p -bf 0 -g 50", "h264", 1280, 720},
    {"mpeg4_720p", VY_CODEC_MPEG4, "-c:v mpeg4 -bf 0 -g 50 -q:v 5", "m4v", 1280, 720},
    {"mjpeg_720p", VY_CODEC_MJPEG, "-c:v mjpeg -pix_fmt yuvj422p -q:v 5", "mjpeg", 1280, 720},
};

// Encodes each clip once per process and keeps it by name, because several benchmarks share it.
// std::map does not move its elements on insert, so returned references stay valid. Whatever
// encodeClip returns is kept, even a short clip, which is why every caller checks the frame count.
const Clip& clipFor(const BenchClip& c)
{
    static std::map<std::string, Clip> made;
    auto it = made.find(c.name);
    if (it == made.end())
        it = made.emplace(c.name, camt_test::encodeClip(c.name, c.encoder, c.width, c.height,
                                                        kFrames))
                 .first;
    return it->second;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One frame per iteration through the factory's decoder, the clip looping
// back to its key frame.
void decodeClip(benchmark::State& state, const BenchClip& c)
{
    const Clip& clip = clipFor(c);
    if (clip.frames.size() != kFrames) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    VDecCreateParam param{c.codecType, 0, c.width, c.height};
    // A null decoder is not checked here. It is caught inside the loop and reported as "decode
    // failed".
    std::unique_ptr<VDec> dec(VYCodecFactoryEx().create(&param));
    VDecParam p{};
    size_t next = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const std::vector<char>& frame = clip.frames[next];
        // The index wraps after the last frame: with 100 frames, iteration 100 reads frame 0
        // again.
        next = (next + 1) % clip.frames.size();
        p.pInput = const_cast<char*>(frame.data());
        p.nInputLen = p.nSecondLen = static_cast<unsigned int>(frame.size());
        // A frame fails on a missing decoder, a negative return, or no output picture.
        if (!dec || dec->decode(&p) < 0 || !p.pOutput) {
            state.SkipWithError("decode failed");
            break;
        }
        benchmark::DoNotOptimize(p.pOutput);
    }
    // fps comes from this function's own clock, measured the same way as in avcodecSwsClip, so the
    // two counters compare directly.
    state.counters["fps"] = static_cast<double>(state.iterations()) / secondsSince(start);
}

// The same frames through libavcodec on one thread and sws_scale to rgb24
// (with the scaler flags the decoders use) into one reused buffer.
void avcodecSwsClip(benchmark::State& state, const BenchClip& c)
{
    const Clip& clip = clipFor(c);
    if (clip.frames.size() != kFrames) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    // Any codec type other than H264 and MPEG4 falls through to MJPEG.
    const AVCodecID id = c.codecType == VY_CODEC_H264    ? AV_CODEC_ID_H264
                         : c.codecType == VY_CODEC_MPEG4 ? AV_CODEC_ID_MPEG4
                                                         : AV_CODEC_ID_MJPEG;
    const AVCodec* codec = avcodec_find_decoder(id);
    AVCodecContext* ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    SwsContext* sws = nullptr;
    std::vector<uint8_t> rgb(static_cast<size_t>(c.width) * 3 * c.height);
    if (ctx) {
        // One thread, so the decoder starts no worker threads and the libavcodec side is
        // single-threaded.
        ctx->thread_count = 1;
        ctx->thread_type = FF_THREAD_SLICE;
    }
    // In both branches the cleanup at the end runs. The libav free functions accept null, so a
    // failed allocation or open is still released correctly.
    if (!ctx || avcodec_open2(ctx, codec, nullptr) < 0) {
        state.SkipWithError("no decoder");
    } else {
        size_t next = 0;
        const auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            const std::vector<char>& f = clip.frames[next];
            next = (next + 1) % clip.frames.size();
            // av_new_packet allocates the frame size plus libavcodec's padding. The packet is
            // released right after sending, since the decoder has taken its own reference or copy
            // of the data.
            av_new_packet(packet, static_cast<int>(f.size()));
            std::memcpy(packet->data, f.data(), f.size());
            const int sent = avcodec_send_packet(ctx, packet);
            av_packet_unref(packet);
            // One picture is expected per packet. A receive that reports no frame yet counts as a
            // failure.
            if (sent < 0 || avcodec_receive_frame(ctx, frame) < 0) {
                state.SkipWithError("decode failed");
                break;
            }
            // The cached context is rebuilt only when the input size or format changes, so in
            // practice it is made on the first frame. The source format is whatever the decoder
            // produces, e.g. the 4:2:2 of the mjpeg clip.
            sws = sws_getCachedContext(sws, frame->width, frame->height,
                                       static_cast<AVPixelFormat>(frame->format), c.width,
                                       c.height, AV_PIX_FMT_RGB24, sws_flags, nullptr, nullptr,
                                       nullptr);
            // rgb24 is a single packed plane: at 1280 wide a row is 3840 bytes, and the buffer
            // holds 3840 × 720 bytes.
            uint8_t* planes[4] = {rgb.data(), nullptr, nullptr, nullptr};
            int lines[4] = {c.width * 3, 0, 0, 0};
            sws_scale(sws, frame->data, frame->linesize, 0, frame->height, planes, lines);
            // Releases the decoded picture so the next receive can fill the frame again.
            av_frame_unref(frame);
            benchmark::DoNotOptimize(rgb.data());
        }
        state.counters["fps"] = static_cast<double>(state.iterations()) / secondsSince(start);
    }
    sws_freeContext(sws);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
}

// The ffmpeg tool on the whole clip, one decoding thread, rgb24 to nowhere;
// the time is its own transcoding time (-benchmark's rtime), without start-up.
void ffmpegClip(benchmark::State& state, const BenchClip& c)
{
    const Clip& clip = clipFor(c);
    if (clip.frames.size() != kFrames) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    // -benchmark makes ffmpeg print its rtime report on stderr; 2>&1 sends that report down the
    // pipe.
    const std::string cmd = "ffmpeg -nostdin -benchmark -threads 1 -filter_threads 1 -f "
                            + std::string(c.demuxer) + " -i '" + clip.whole().string()
                            + "' -f rawvideo -pix_fmt rgb24 -y /dev/null 2>&1";
    double total = 0;
    for (auto _ : state) {
        FILE* pipe = popen(cmd.c_str(), "r");
        std::string out;
        char buf[4096];
        size_t n;
        while (pipe && (n = fread(buf, 1, sizeof buf, pipe)) > 0)
            out.append(buf, n);
        // Takes the last rtime= in the output, the final report.
        const size_t at = out.rfind("rtime=");
        if (!pipe || pclose(pipe) != 0 || at == std::string::npos) {
            state.SkipWithError("ffmpeg failed");
            break;
        }
        // Skips the six characters of "rtime=". stod reads the number and stops at the unit that
        // follows.
        const double rtime = std::stod(out.substr(at + 6));
        total += rtime;
        // Manual time, one whole clip per iteration. An rtime of 0.5 s over 100 frames records 5
        // ms, comparable to decodeClip's one frame per iteration.
        state.SetIterationTime(rtime / kFrames); // per frame, like decodeClip
    }
    // Three runs of 0.5 s each give 300 frames / 1.5 s = 200 fps.
    if (total > 0)
        state.counters["fps"] = static_cast<double>(state.iterations()) * kFrames / total;
}

// The first picture of a clip as ffmpeg decodes it, in a frame with padded
// rows as libavcodec hands them out.
struct Yuv420Picture {
    // Stays null when ffmpeg, the file or the buffer fails; users check it before converting.
    AVFrame* frame = nullptr;
    explicit Yuv420Picture(const BenchClip& c)
    {
        const Clip& clip = clipFor(c);
        const auto raw = clip.dir / "first.yuv";
        if (clip.frames.empty()
            || !camt_test::shell(camt_test::kFfmpeg + "-f " + c.demuxer + " -i '"
                                 + clip.whole().string()
                                 + "' -frames:v 1 -f rawvideo -pix_fmt yuv420p -y '"
                                 + raw.string() + "'"))
            return;
        const std::vector<char> bytes = camt_test::readFile(raw);
        // av_frame_get_buffer with align 0 may pad each row beyond the width. av_image_fill_arrays
        // with align 1 describes the tightly packed file, and its result must equal the file size:
        // 1920 × 1080 × 3 / 2 = 3110400 bytes.
        frame = av_frame_alloc();
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = c.width;
        frame->height = c.height;
        uint8_t* planes[4];
        int lines[4];
        if (av_frame_get_buffer(frame, 0) < 0
            || av_image_fill_arrays(planes, lines, reinterpret_cast<const uint8_t*>(bytes.data()),
                                    AV_PIX_FMT_YUV420P, c.width, c.height, 1)
                   != static_cast<int>(bytes.size())) {
            av_frame_free(&frame);
            return;
        }
        // Copies row by row from the packed file layout into the padded rows of the frame.
        av_image_copy(frame->data, frame->linesize, const_cast<const uint8_t**>(planes), lines,
                      AV_PIX_FMT_YUV420P, c.width, c.height);
    }
    ~Yuv420Picture() { av_frame_free(&frame); }
};

void tableConvert(benchmark::State& state, const BenchClip& c)
{
    const Yuv420Picture pic(c);
    if (!pic.frame) {
        state.SkipWithError("no picture");
        return;
    }
    // Each row holds 3 bytes per pixel, rounded up to a multiple of 4. For 1920 and 1280 no
    // padding is added (5760 and 3840), but width 1282 would give 3846 → 3848.
    const int stride = (c.width * 3 + 3) & ~3;
    std::vector<uint8_t> out(static_cast<size_t>(stride) * c.height);
    const AVFrame* f = pic.frame;
    for (auto _ : state) {
        // The conversion is given the output size, the Y row stride and one chroma stride, which
        // is used for both U and V.
        safe_packed_conv(out.data(), out.size(), stride, f->data[0], f->data[1], f->data[2],
                         f->linesize[0], f->linesize[1], c.width, c.height, 0);
        benchmark::DoNotOptimize(out.data());
    }
    // kIsRate divides the iterations by the measured time, giving pictures per second.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void swscaleConvert(benchmark::State& state, const BenchClip& c)
{
    const Yuv420Picture pic(c);
    // This target buffer comes from av_frame_get_buffer, so its rows may be padded, unlike
    // tableConvert's rows.
    AVFrame* rgb = av_frame_alloc();
    rgb->format = AV_PIX_FMT_RGB24;
    rgb->width = c.width;
    rgb->height = c.height;
    // The source and target sizes are the same, so the scaler only converts the format.
    SwsContext* sws = sws_getContext(c.width, c.height, AV_PIX_FMT_YUV420P, c.width, c.height,
                                     AV_PIX_FMT_RGB24, sws_flags, nullptr, nullptr, nullptr);
    if (!pic.frame || av_frame_get_buffer(rgb, 0) < 0 || !sws) {
        state.SkipWithError("no picture or scaler");
    } else {
        for (auto _ : state) {
            sws_scale(sws, pic.frame->data, pic.frame->linesize, 0, c.height, rgb->data,
                      rgb->linesize);
            benchmark::DoNotOptimize(rgb->data[0]);
        }
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    }
    sws_freeContext(sws);
    av_frame_free(&rgb);
}

} // namespace

// Registers three benchmarks per clip. The lambdas hold references into the static array, which
// outlives every run.
int main(int argc, char** argv)
{
    for (const BenchClip& c : kClips) {
        benchmark::RegisterBenchmark((std::string("decode/") + c.name).c_str(),
                                     [&c](benchmark::State& s) { decodeClip(s, c); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("avcodec_sws/") + c.name).c_str(),
                                     [&c](benchmark::State& s) { avcodecSwsClip(s, c); })
            ->Unit(benchmark::kMillisecond);
        // Each iteration runs the tool over a whole clip, so the count is fixed at 3 and the time
        // comes from rtime.
        benchmark::RegisterBenchmark((std::string("ffmpeg_tool/") + c.name).c_str(),
                                     [&c](benchmark::State& s) { ffmpegClip(s, c); })
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    // The conversion benchmarks use only the two H.264 clips, 1080p and 720p.
    for (const BenchClip* c : {&kClips[0], &kClips[1]}) {
        benchmark::RegisterBenchmark((std::string("convert_tables/") + c->name).c_str(),
                                     [c](benchmark::State& s) { tableConvert(s, *c); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("convert_swscale/") + c->name).c_str(),
                                     [c](benchmark::State& s) { swscaleConvert(s, *c); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after every benchmark and deletes the scratch folder, including the clips cached by
    // clipFor.
    camt_test::fs::remove_all(camt_test::scratchDir());
    return 0;
}
