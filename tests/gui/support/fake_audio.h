#pragma once
// Sound devices for tests. The input writes a given signal into its sink in
// chunks on a timer; the output pulls from its source on a timer and keeps
// what it read. Both report state and byte counts atomically, so a test may
// read them from any thread. The factory installs itself while it lives.

#include <QByteArray>
#include <QMutex>
#include <QPointer>
#include <QTimer>

#include <atomic>

#include "gui/VYAudioFactory.h"

// 16-bit mono PCM of a sine, little- or big-endian.
QByteArray pcmSine(int hz, int ms, int rate = 8000, bool bigEndian = false, int amplitude = 8000);

// The controls both fakes share; a timer drives tick() while active.
template <class Base>
class FakeAudioStream : public Base {
public:
    FakeAudioStream(const QAudioFormat& format, int chunk, int intervalMs, QObject* parent)
        : Base(parent), m_format(format), m_chunk(qMax(1, chunk))
    {
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }
    void start(QIODevice* device) override
    {
        m_device = device;
        restart();
        setState(QAudio::ActiveState);
        m_timer.start();
    }
    void stop() override
    {
        m_timer.stop();
        m_device = nullptr;
        setState(QAudio::StoppedState);
    }
    void suspend() override
    {
        m_timer.stop();
        setState(QAudio::SuspendedState);
    }
    void resume() override
    {
        setState(QAudio::ActiveState);
        m_timer.start();
    }
    QAudio::State state() const override { return QAudio::State(m_state.load()); }
    QAudio::Error error() const override { return QAudio::NoError; }
    QAudioFormat format() const override { return m_format; }
    void setBufferSize(int bytes) override { m_bufferSize = bytes; }
    int bufferSize() const override { return m_bufferSize; }

protected:
    virtual void restart() {}
    virtual void tick() = 0;
    void setState(QAudio::State s)
    {
        if (m_state.exchange(s) != s)
            emit this->stateChanged(s);
    }

    QAudioFormat m_format;
    int m_chunk;
    int m_bufferSize = 0;
    QTimer m_timer;
    QPointer<QIODevice> m_device;
    std::atomic<int> m_state{QAudio::StoppedState};
};

// Writes its signal into the sink, one chunk per tick, then goes idle.
class FakeAudioInput : public FakeAudioStream<VYAudioInput> {
public:
    FakeAudioInput(const QAudioFormat& format, const QByteArray& signal, int chunk, int intervalMs,
                   QObject* parent);
    qint64 bytesWritten() const { return m_written.load(); }

private:
    void restart() override { m_pos = 0; }
    void tick() override;

    QByteArray m_signal;
    int m_pos = 0;
    std::atomic<qint64> m_written{0};
};

// Reads up to a chunk per tick from the source and keeps it.
class FakeAudioOutput : public FakeAudioStream<VYAudioOutput> {
public:
    FakeAudioOutput(const QAudioFormat& format, int chunk, int intervalMs, QObject* parent);
    // Everything read from the source so far.
    QByteArray played() const;
    qint64 bytesPlayed() const { return m_playedBytes.load(); }

private:
    void tick() override;

    mutable QMutex m_mutex;
    QByteArray m_played;
    std::atomic<qint64> m_playedBytes{0};
};

class FakeAudioFactory : public VYAudioFactory {
public:
    FakeAudioFactory();
    ~FakeAudioFactory() override;

    VYAudioInput* createInput(const QAudioFormat& wanted, QObject* parent) override;
    VYAudioOutput* createOutput(const QAudioFormat& wanted, QObject* parent) override;

    // What new inputs write, in chunks of inputChunk bytes every intervalMs.
    QByteArray inputSignal;
    int inputChunk = 640;
    int outputChunk = 320;
    int intervalMs = 20;

    QPointer<FakeAudioInput> lastInput;
    QPointer<FakeAudioOutput> lastOutput;
    std::atomic<int> inputsCreated{0};
    std::atomic<int> outputsCreated{0};
};
