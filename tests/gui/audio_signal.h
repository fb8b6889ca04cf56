// Signal helpers of the talk and listen tests: a sine, raw files handed to
// ffmpeg, and the signal-to-noise ratio of a decoded copy.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gui/support/run_tool.h"

namespace audiotest {

// 1 kHz at -10 dBFS, 16-bit little-endian mono at 8000 Hz, at phase 0 on
// sample `zero` (the first one the talk start skip lets through, say).
inline QByteArray sine(int samples, int zero = 0, double dbfs = -10.0, int hz = 1000)
{
    const double amplitude = 32767.0 * std::pow(10.0, dbfs / 20.0);
    QByteArray out(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        const auto v = int16_t(std::lround(amplitude * std::sin(2.0 * M_PI * hz * (i - zero) / 8000.0)));
        out[2 * i] = char(v & 0xff);
        out[2 * i + 1] = char((v >> 8) & 0xff);
    }
    return out;
}

inline std::vector<int16_t> samples(const QByteArray& pcm)
{
    std::vector<int16_t> s(std::size_t(pcm.size() / 2));
    if (!s.empty())
        std::memcpy(s.data(), pcm.constData(), s.size() * 2);
    return s;
}

// Best SNR in dB of `decoded` against `reference` starting at `offset`
// samples into it, over lags of a few samples either way; the first and
// last `guard` samples are left out (codec start-up).
inline double snr(const QByteArray& reference, const QByteArray& decoded, int offset, int guard = 800)
{
    const std::vector<int16_t> ref = samples(reference);
    const std::vector<int16_t> dec = samples(decoded);
    double best = -1e9;
    for (int lag = -4; lag <= 4; ++lag) {
        double sig = 0;
        double err = 0;
        int n = 0;
        for (int i = guard; i + guard < int(dec.size()); ++i) {
            const int r = offset + i + lag;
            if (r < 0 || r >= int(ref.size()))
                continue;
            sig += double(ref[std::size_t(r)]) * ref[std::size_t(r)];
            const double d = double(ref[std::size_t(r)]) - dec[std::size_t(i)];
            err += d * d;
            ++n;
        }
        if (n > 800 && err > 0)
            best = std::max(best, 10.0 * std::log10(sig / err));
        else if (n > 800)
            best = 200;
    }
    return best;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs ffmpeg with the arguments; its standard error on failure, else empty.
inline QString ffmpeg(const QStringList& args)
{
    const ToolRun run = runTool(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-v", "error", "-y"} + args, 60000);
    const QString err = QString::fromLocal8Bit(run.err);
    if (!run.exited && err.isEmpty())
        return QStringLiteral("ffmpeg did not finish");
    if (!run.exited || run.exitCode != 0)
        return err.isEmpty() ? QStringLiteral("ffmpeg failed") : err;
    return QString();
}

// Raw A-law or G.726 (16 kbit/s) bytes decoded by ffmpeg to 16-bit PCM.
inline QByteArray ffmpegDecode(const QString& dir, const QByteArray& code, bool g726, QString* error)
{
    const QString in = dir + (g726 ? "/in.g726" : "/in.alaw");
    const QString out = dir + "/out.s16";
    writeFile(in, code);
    QStringList args = g726 ? QStringList{"-f", "g726", "-code_size", "2", "-sample_rate", "8000"}
                            : QStringList{"-f", "alaw", "-ar", "8000", "-ac", "1"};
    args << "-i" << in << "-f" << "s16le" << "-ac" << "1" << "-ar" << "8000" << out;
    *error = ffmpeg(args);
    return readFile(out);
}

// 16-bit PCM encoded by ffmpeg to raw G.726 at 16 kbit/s or A-law.
inline QByteArray ffmpegEncode(const QString& dir, const QByteArray& pcm, bool g726, QString* error)
{
    const QString in = dir + "/enc.s16";
    const QString out = dir + (g726 ? "/enc.g726" : "/enc.alaw");
    writeFile(in, pcm);
    QStringList args{"-f", "s16le", "-ar", "8000", "-ac", "1", "-i", in};
    if (g726)
        args << "-c:a" << "g726" << "-b:a" << "16k" << "-f" << "g726" << out;
    else
        args << "-c:a" << "pcm_alaw" << "-f" << "alaw" << out;
    *error = ffmpeg(args);
    return readFile(out);
}

}  // namespace audiotest
