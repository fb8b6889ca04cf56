/*
 * Provides audio streams through a replaceable factory. By default, each stream wraps a
 * QtMultimedia input or output on the default device, in the wanted format or the device's nearest
 * one. The wrapper forwards every control to the Qt object and keeps an atomic copy of its state.
 * That copy is updated after each control and from Qt's stateChanged signal, which the wrapper
 * re-emits. Tests can swap the factory through setAudioFactory, and passing null restores the
 * built-in one.
 */
#include "gui/VYAudioFactory.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioOutput>

#include <atomic>

namespace {

// Base is VYAudioInput or VYAudioOutput, QtAudio the QtMultimedia class.
template <class Base, class QtAudio>
class QtAudioStream : public Base {
public:
    // The Qt audio object is a child of the wrapper, so deleting the wrapper deletes it too.
    QtAudioStream(const QAudioFormat& format, QObject* parent) : Base(parent), m_audio(new QtAudio(format, this))
    {
        // The copy is stored before the signal is re-emitted, so a slot that calls state() sees
        // the new value.
        QObject::connect(m_audio, &QtAudio::stateChanged, this, [this](QAudio::State s) {
            m_state = s;
            emit this->stateChanged(s);
        });
    }
    void start(QIODevice* device) override
    {
        m_audio->start(device);
        // The state is read back right after the call, so state() matches Qt's as soon as start
        // returns.
        m_state = m_audio->state();
    }
    void stop() override
    {
        m_audio->stop();
        m_state = m_audio->state();
    }
    void suspend() override
    {
        m_audio->suspend();
        m_state = m_audio->state();
    }
    void resume() override
    {
        m_audio->resume();
        m_state = m_audio->state();
    }
    // The audio callback asks from the client API's thread; Qt's audio
    // objects belong to the GUI thread, so it reads this copy.
    QAudio::State state() const override { return QAudio::State(m_state.load()); }
    QAudio::Error error() const override { return m_audio->error(); }
    QAudioFormat format() const override { return m_audio->format(); }
    void setBufferSize(int bytes) override { m_audio->setBufferSize(bytes); }
    int bufferSize() const override { return m_audio->bufferSize(); }

private:
    QtAudio* m_audio;
    std::atomic<int> m_state{QAudio::StoppedState};
};
using QtAudioInput = QtAudioStream<VYAudioInput, QAudioInput>;
using QtAudioOutput = QtAudioStream<VYAudioOutput, QAudioOutput>;

class QtAudioFactory : public VYAudioFactory {
public:
    VYAudioInput* createInput(const QAudioFormat& wanted, QObject* parent) override
    {
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
        // If the device rejects the wanted format, nearestFormat picks one it supports, so
        // format() of the result can differ from wanted; anything sized from the format should
        // read it back.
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
    // A null pointer reinstalls the built-in factory, so audioFactory() always has an object to
    // return.
    g_factory = factory ? factory : &g_qtFactory;
}
