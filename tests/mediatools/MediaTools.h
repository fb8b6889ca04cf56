// Test helpers for media files: a scratch folder, file contents, and the
// ffmpeg/ffprobe/md5sum command-line tools as independent references.
#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace mediatest {

using Bytes = std::vector<uint8_t>;

// A folder of its own under the system's temporary folder, removed with
// everything in it when the object goes.
class TempDir {
public:
    TempDir()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vytest.XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr)
            std::abort();
        path_ = tmpl;
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline Bytes readFile(const std::string& path)
{
    // In one read: a character at a time is slow under the sanitizers.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    Bytes bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline void writeFile(const std::string& path, const void* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void writeFile(const std::string& path, const Bytes& data)
{
    writeFile(path, data.data(), data.size());
}

// Quotes a path for the shell (our own temporary paths, no user input).
inline std::string q(const std::string& s)
{
    std::string r = "'";
    for (char c : s)
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

struct CmdResult {
    int status = -1;
    std::string out;  // standard output and standard error together
};

// Runs a shell command line, bounded to 300 seconds (a hang, not a slow machine).
inline CmdResult run(const std::string& cmd)
{
    CmdResult r;
    const std::string full = "timeout 300 " + cmd + " 2>&1";
    FILE* p = popen(full.c_str(), "r");
    if (p == nullptr)
        return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

inline std::string ffmpeg(const std::string& args)
{
    return "ffmpeg -nostdin -hide_banner -loglevel error -y " + args;
}

// "key=value" lines of `ffprobe -show_entries` for one stream.
inline std::map<std::string, std::string> probeStream(const std::string& file, const std::string& stream,
                                                      const std::string& entries)
{
    const CmdResult r = run("ffprobe -v error -count_packets -select_streams " + stream +
                            " -show_entries stream=" + entries + " -of default=noprint_wrappers=1 " + q(file));
    std::map<std::string, std::string> kv;
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            kv[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return kv;
}

// MD5 of each packet of a stream, as ffmpeg's framemd5 muxer reports it
// for a stream copy.
inline std::vector<std::string> packetDigests(const std::string& file, const std::string& map)
{
    const CmdResult r = run(ffmpeg("-i " + q(file) + " -map " + map + " -c copy -f framemd5 -"));
    std::vector<std::string> digests;
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto comma = line.rfind(',');
        if (comma != std::string::npos)
            digests.push_back(line.substr(line.find_first_not_of(' ', comma + 1)));
    }
    return digests;
}

// MD5 of each buffer, computed by md5sum.
inline std::vector<std::string> md5sums(const std::vector<Bytes>& items)
{
    TempDir dir;
    std::string names;
    for (size_t i = 0; i < items.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "item%06zu", i);
        writeFile(dir / name, items[i]);
        names += " " + q(dir / name);
    }
    std::vector<std::string> digests;
    if (items.empty())
        return digests;
    const CmdResult r = run("md5sum" + names);
    std::istringstream lines(r.out);
    std::string digest, rest;
    while (lines >> digest && std::getline(lines, rest))
        digests.push_back(digest);
    return digests;
}

// Each packet of a generated test clip, one file per packet through the
// image2 muxer: `codecArgs` e.g. "-c:v mjpeg".
inline std::vector<Bytes> encodeClip(const TempDir& dir, const std::string& codecArgs, int frames,
                                     const std::string& ext)
{
    const std::string pattern = dir / ("pkt%04d." + ext);
    run(ffmpeg("-f lavfi -i testsrc=size=160x120:rate=25 -frames:v " + std::to_string(frames) + " " +
               codecArgs + " -f image2 " + q(pattern)));
    std::vector<Bytes> packets;
    for (int i = 1; i <= frames; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "pkt%04d.%s", i, ext.c_str());
        packets.push_back(readFile(dir / name));
    }
    return packets;
}

// A second of speech-like test sound: a few harmonics that glide, with a
// slow envelope and a little noise.
inline std::vector<int16_t> testSpeech(size_t samples, unsigned seed = 7)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, 300.0);
    std::vector<int16_t> out(samples);
    double phase = 0;
    for (size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / 8000.0;
        const double f0 = 140.0 + 60.0 * std::sin(2 * M_PI * 1.3 * t);
        phase += 2 * M_PI * f0 / 8000.0;
        const double env = 0.55 + 0.45 * std::sin(2 * M_PI * 2.1 * t);
        double v = 0;
        for (int h = 1; h <= 6; ++h)
            v += std::sin(h * phase) / h;
        v = env * 9000.0 * v + noise(rng);
        out[i] = static_cast<int16_t>(std::max(-32768.0, std::min(32767.0, v)));
    }
    return out;
}

}  // namespace mediatest
