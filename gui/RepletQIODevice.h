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
    // Talk: the input delivers big-endian samples, which are swapped to the
    // host order the encoders read. Kept until changed.
    void setSwapBytes(bool swap) { m_bSwapBytes = swap; }

    // Decoded audio the output has not pulled yet: 2 s at most, the oldest
    // dropped first.
    static constexpr int kMaxPlayBytes = 32000;
    // Microphone bytes dropped after each start.
    static constexpr int kStartSkip = 1940;
    // Linear PCM talk chunks: vy_AudioData sizes its slots by the first.
    static constexpr int kPcmChunk = 640;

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
    int m_iStartSkip = kStartSkip;
    bool m_bSwapBytes = false;

    // Drops the start skip from the talk buffer; false while it lasts.
    bool skipStart();
    void sendChunks(int pcmBytes, int codeBytes);
};
