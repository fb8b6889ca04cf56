#include "gui/VYAudioFactory.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioOutput>

namespace {

// Base is VYAudioInput or VYAudioOutput, QtAudio the QtMultimedia class.
template <class Base, class QtAudio>
class QtAudioStream : public Base {
public:
    QtAudioStream(const QAudioFormat& format, QObject* parent) : Base(parent), m_audio(new QtAudio(format, this))
    {
        QObject::connect(m_audio, &QtAudio::stateChanged, this, &VYAudioStream::stateChanged);
    }
    void start(QIODevice* device) override { m_audio->start(device); }
    void stop() override { m_audio->stop(); }
    void suspend() override { m_audio->suspend(); }
    void resume() override { m_audio->resume(); }
    QAudio::State state() const override { return m_audio->state(); }
    QAudio::Error error() const override { return m_audio->error(); }
    QAudioFormat format() const override { return m_audio->format(); }
    void setBufferSize(int bytes) override { m_audio->setBufferSize(bytes); }
    int bufferSize() const override { return m_audio->bufferSize(); }

private:
    QtAudio* m_audio;
};
using QtAudioInput = QtAudioStream<VYAudioInput, QAudioInput>;
using QtAudioOutput = QtAudioStream<VYAudioOutput, QAudioOutput>;

class QtAudioFactory : public VYAudioFactory {
public:
    VYAudioInput* createInput(const QAudioFormat& wanted, QObject* parent) override
    {
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
        const QAudioFormat format = device.isFormatSupported(wanted) ? wanted : device.nearestFormat(wanted);
        return new QtAudioInput(format, parent);
    }
    VYAudioOutput* createOutput(const QAudioFormat& wanted, QObject* parent) override
    {
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
        const QAudioFormat format = device.isFormatSupported(wanted) ? wanted : device.nearestFormat(wanted);
        return new QtAudioOutput(format, parent);
    }
};

QtAudioFactory g_qtFactory;
VYAudioFactory* g_factory = &g_qtFactory;

}  // namespace

VYAudioFactory& audioFactory()
{
    return *g_factory;
}

void setAudioFactory(VYAudioFactory* factory)
{
    g_factory = factory ? factory : &g_qtFactory;
}
