#pragma once
// Sound devices behind a small factory, so that talk and listen run in tests
// without sound hardware. The program uses QtMultimedia's default input and
// output; tests install fakes.

#include <QAudio>
#include <QAudioFormat>
#include <QObject>

class QIODevice;

// What the two directions share: Qt's audio controls and state reports.
class VYAudioStream : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Input: writes PCM into the device (push mode). Output: pulls PCM
    // from it (pull mode).
    virtual void start(QIODevice* device) = 0;
    virtual void stop() = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual QAudio::State state() const = 0;
    virtual QAudio::Error error() const = 0;
    virtual QAudioFormat format() const = 0;
    virtual void setBufferSize(int bytes) = 0;
    virtual int bufferSize() const = 0;
signals:
    void stateChanged(QAudio::State state);
};

// A microphone.
class VYAudioInput : public VYAudioStream {
    Q_OBJECT
public:
    using VYAudioStream::VYAudioStream;
};

// A speaker.
class VYAudioOutput : public VYAudioStream {
    Q_OBJECT
public:
    using VYAudioStream::VYAudioStream;
};

class VYAudioFactory {
public:
    virtual ~VYAudioFactory() = default;
    // An input on the default input device in the wanted format, or in the
    // device's nearest one when it does not support it.
    virtual VYAudioInput* createInput(const QAudioFormat& wanted, QObject* parent) = 0;
    // The same for the default output device.
    virtual VYAudioOutput* createOutput(const QAudioFormat& wanted, QObject* parent) = 0;
};

// The factory in use; QtMultimedia's unless a test installed another.
VYAudioFactory& audioFactory();
// Installs factory (not owned); null puts QtMultimedia's back.
void setAudioFactory(VYAudioFactory* factory);
