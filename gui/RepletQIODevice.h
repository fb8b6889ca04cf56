#pragma once
// The bridge between Qt's audio classes and the client API: microphone PCM
// is encoded in the camera's codec and handed to vy_AudioData (talk); camera
// audio is decoded into a playback buffer the audio output pulls (listen).
// One instance serves one direction.

#include <QByteArray>
#include <QIODevice>
#include <QMutex>

struct G726State;

class RepletQIODevice : public QIODevice {
    Q_OBJECT
public:
    explicit RepletQIODevice(QObject* parent);
    ~RepletQIODevice() override;

    // "PCM" 0, "G726" 1, "G711" 2 (either case), anything else 3.
    void setAudioType(const char* name);
    // 1 talk (write-only), 2 listen (read-only), other modes stay closed.
    void start(int mode);
    void stop();
    // Decodes one camera audio frame into the playback buffer; its size.
    qint64 listenWriteData(const char* data, qint64 len);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int m_iMode = 0;
    int m_iCodecType = 3;
    QByteArray m_playBuffer;  // guarded by m_mutex
    QByteArray m_talkBuffer;
    G726State* m_pG726 = nullptr;
    QMutex m_mutex;
    int m_iStartSkip = 1941;
};
