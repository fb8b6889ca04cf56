#pragma once
// Test clips made by the ffmpeg command-line tool at run time: testsrc
// frames encoded one file per frame, and ffmpeg's own rgb24 decode of the
// whole clip as the reference.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace camt_test {

namespace fs = std::filesystem;

inline fs::path scratchDir()
{
    const char* bin = std::getenv("VY_BINARY_DIR");
    fs::path dir = fs::path(bin ? bin : fs::temp_directory_path().string()) / "camtCode_media"
                   / std::to_string(::getpid());
    fs::create_directories(dir);
    return dir;
}

inline bool shell(const std::string& cmd)
{
    return std::system(cmd.c_str()) == 0;
}

inline std::vector<char> readFile(const fs::path& path)
{
    // In one read: a character at a time is slow under the sanitizers.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    std::vector<char> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// A clip to make: its name (also its folder), the decoder's codec type,
// ffmpeg's encoder options and the demuxer that reads the stream back.
struct ClipRecipe {
    const char* name;
    int codecType;
    const char* encoder;
    const char* demuxer;
    int width;
    int height;
};

inline const std::string kFfmpeg = "ffmpeg -nostdin -v error ";

struct Clip {
    fs::path dir;
    int width = 0;
    int height = 0;
    int refWidth = 0; // size of the reference pictures, which may be padded
    int refHeight = 0;
    std::vector<std::vector<char>> frames; // one compressed picture each
    std::vector<uint8_t> reference;        // ffmpeg's rgb24 of every frame

    fs::path whole() const { return dir / "all.bin"; }
    size_t referenceFrameSize() const { return static_cast<size_t>(refWidth) * refHeight * 3; }
    bool ok() const
    {
        return !frames.empty() && reference.size() == frames.size() * referenceFrameSize();
    }
    const uint8_t* referenceFrame(size_t i) const
    {
        return reference.data() + i * referenceFrameSize();
    }
};

// Planar 4:2:0 frames of w x h widened to W x H (W, H even, at most one
// more) by repeating the last luma column and row; the chroma planes of
// both sizes are the same.
inline std::vector<char> padYuv420(const std::vector<char>& in, int w, int h, int W, int H)
{
    const size_t cw = (w + 1) / 2;
    const size_t ch = (h + 1) / 2;
    const size_t inFrame = static_cast<size_t>(w) * h + 2 * cw * ch;
    std::vector<char> out;
    for (size_t base = 0; base + inFrame <= in.size(); base += inFrame) {
        const char* luma = in.data() + base;
        for (int y = 0; y < H; ++y) {
            const char* row = luma + static_cast<size_t>(std::min(y, h - 1)) * w;
            out.insert(out.end(), row, row + w);
            out.insert(out.end(), static_cast<size_t>(W - w), row[w - 1]);
        }
        const char* chroma = luma + static_cast<size_t>(w) * h;
        out.insert(out.end(), chroma, chroma + 2 * cw * ch);
    }
    return out;
}

// Encodes `count` testsrc frames of w x h with `encoder` (ffmpeg output
// options), one file per frame, and their concatenation as clip.whole().
inline Clip encodeClip(const std::string& name, const std::string& encoder, int w, int h,
                       int count)
{
    Clip clip;
    clip.width = w;
    clip.height = h;
    clip.dir = scratchDir() / name;
    fs::remove_all(clip.dir);
    fs::create_directories(clip.dir);
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    if (!shell(kFfmpeg + "-f lavfi -i testsrc=size=" + size + ":rate=25 -frames:v "
               + std::to_string(count) + " " + encoder + " -f image2 '"
               + (clip.dir / "f%03d.bin").string() + "'"))
        return clip;
    std::ofstream whole(clip.whole(), std::ios::binary);
    for (int i = 1; i <= count; ++i) {
        char file[16];
        std::snprintf(file, sizeof file, "f%03d.bin", i);
        clip.frames.push_back(readFile(clip.dir / file));
        whole.write(clip.frames.back().data(),
                    static_cast<std::streamsize>(clip.frames.back().size()));
    }
    return clip;
}

// Adds ffmpeg's rgb24 decode of the whole clip (read with `demuxer`) as the
// reference. With evenReference an odd-sized 4:2:0 picture is widened to
// even sizes before ffmpeg converts it: only then does libswscale take one
// chroma sample per 2 x 2 block, as the table conversion does (for odd
// sizes it interpolates chroma).
inline void addReference(Clip& clip, const std::string& demuxer, bool evenReference)
{
    const int w = clip.width;
    const int h = clip.height;
    clip.refWidth = evenReference ? (w + 1) / 2 * 2 : w;
    clip.refHeight = evenReference ? (h + 1) / 2 * 2 : h;
    std::string source = "-f " + demuxer + " -i '" + clip.whole().string() + "'";
    if (clip.refWidth != w || clip.refHeight != h) {
        const fs::path yuv = clip.dir / "decoded.yuv";
        const fs::path even = clip.dir / "even.yuv";
        if (!shell(kFfmpeg + source + " -fps_mode passthrough -f rawvideo -pix_fmt yuv420p '"
                   + yuv.string() + "'"))
            return;
        const std::vector<char> padded =
            padYuv420(readFile(yuv), w, h, clip.refWidth, clip.refHeight);
        std::ofstream(even, std::ios::binary)
            .write(padded.data(), static_cast<std::streamsize>(padded.size()));
        source = "-f rawvideo -pix_fmt yuv420p -s " + std::to_string(clip.refWidth) + "x"
                 + std::to_string(clip.refHeight) + " -i '" + even.string() + "'";
    }
    const fs::path ref = clip.dir / "ref.rgb";
    if (!shell(kFfmpeg + source + " -fps_mode passthrough -f rawvideo -pix_fmt rgb24 '"
               + ref.string() + "'"))
        return;
    const std::vector<char> raw = readFile(ref);
    clip.reference.assign(raw.begin(), raw.end());
}

inline Clip makeClip(const std::string& name, const std::string& encoder,
                     const std::string& demuxer, int w, int h, int count, bool evenReference)
{
    Clip clip = encodeClip(name, encoder, w, h, count);
    if (!clip.frames.empty())
        addReference(clip, demuxer, evenReference);
    return clip;
}

} // namespace camt_test
