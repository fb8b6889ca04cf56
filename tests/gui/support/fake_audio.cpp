/*
 * Builds 16-bit sine PCM and two timer-driven fake streams, plus a factory that hands them out. An
 * input copies its signal into the sink one chunk per tick, and an output drains its source one
 * chunk per tick and keeps the bytes under a mutex. The factory remembers the last stream of each
 * kind and counts how many it made.
 */
#include "gui/support/fake_audio.h"

#include <QIODevice>
#include <QtEndian>

#include <cmath>

QByteArray pcmSine(int hz, int ms, int rate, bool bigEndian, int amplitude)
{
    // The sample count truncates: 8000 Hz for 100 ms gives 800 samples, which is 1600 bytes at two
    // bytes per sample.
    const int samples = rate * ms / 1000;
    QByteArray out(samples * 2, '\0');
    auto* p = reinterpret_cast<uchar*>(out.data());
    for (int i = 0; i < samples; ++i) {
        const auto v = qint16(std::lround(amplitude * std::sin(2.0 * M_PI * hz * i / rate)));
        if (bigEndian)
            qToBigEndian(v, p + 2 * i);
        else
            qToLittleEndian(v, p + 2 * i);
    }
    return out;
}

FakeAudioInput::FakeAudioInput(const QAudioFormat& format, const QByteArray& signal, int chunk,
                               int intervalMs, QObject* parent)
    : FakeAudioStream(format, chunk, intervalMs, parent), m_signal(signal)
{
}

void FakeAudioInput::tick()
{
    if (!m_device || m_pos >= m_signal.size()) {
        m_timer.stop();
        setState(QAudio::IdleState);
        return;
    }
    // The last chunk may be short: 1600 bytes in 640-byte chunks go out as 640, 640 and 320, and
    // the fourth tick goes idle.
    const int n = qMin(m_chunk, m_signal.size() - m_pos);
    const qint64 written = m_device->write(m_signal.constData() + m_pos, n);
    if (written > 0)
        m_written += written;
    m_pos += n;
}

FakeAudioOutput::FakeAudioOutput(const QAudioFormat& format, int chunk, int intervalMs, QObject* parent)
    : FakeAudioStream(format, chunk, intervalMs, parent)
{
}

void FakeAudioOutput::tick()
{
    if (!m_device)
        return;
    QByteArray buffer(m_chunk, '\0');
    const qint64 n = m_device->read(buffer.data(), m_chunk);
    // An empty or failed read sets the state to idle but leaves the timer running, so data that
    // arrives later is still read and the state returns to active.
    if (n <= 0) {
        setState(QAudio::IdleState);
        return;
    }
    {
        // The lock lets played() copy the bytes from another thread while ticks append to them.
        QMutexLocker lock(&m_mutex);
        m_played.append(buffer.constData(), int(n));
    }
    m_playedBytes += n;
    setState(QAudio::ActiveState);
}

QByteArray FakeAudioOutput::played() const
{
    QMutexLocker lock(&m_mutex);
    return m_played;
}

FakeAudioFactory::FakeAudioFactory()
{
    setAudioFactory(this);
}

FakeAudioFactory::~FakeAudioFactory()
{
    setAudioFactory(nullptr);
}

VYAudioInput* FakeAudioFactory::createInput(const QAudioFormat& wanted, QObject* parent)
{
    // Each stream copies the factory's settings when it is created, so a later change to
    // inputSignal affects only streams made afterwards. lastInput is a QPointer and turns null
    // once that stream is destroyed.
    auto* input = new FakeAudioInput(wanted, inputSignal, inputChunk, intervalMs, parent);
    lastInput = input;
    ++inputsCreated;
    return input;
}

VYAudioOutput* FakeAudioFactory::createOutput(const QAudioFormat& wanted, QObject* parent)
{
    auto* output = new FakeAudioOutput(wanted, outputChunk, intervalMs, parent);
    lastOutput = output;
    ++outputsCreated;
    return output;
}
