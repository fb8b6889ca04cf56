/*
 * Implements both directions of the audio bridge. On the talk side, writeData takes microphone PCM
 * and may swap its byte pairs. It drops the first kStartSkip bytes after construction and after
 * each stop, cuts the rest into chunks, encodes them according to m_iCodecType and passes them to
 * vy_AudioData; any partial chunk waits in m_talkBuffer. On the listen side, listenWriteData
 * decodes camera frames into m_playBuffer, capped at kMaxPlayBytes, and readData hands that buffer
 * to the audio output. m_mutex is held by setAudioType, the state reset in stop, listenWriteData
 * and readData.
 */
#include "gui/RepletQIODevice.h"

#include <QDebug>
#include <QMutexLocker>

#include <cstdlib>
#include <cstring>

#include "clientapi/clientapi.h"
#include "speechcodec/g711.h"
#include "speechcodec/g726.h"

RepletQIODevice::RepletQIODevice(QObject* parent) : QIODevice(parent) {}

RepletQIODevice::~RepletQIODevice()
{
    std::free(m_pG726);
}

void RepletQIODevice::setAudioType(const char* name)
{
    const QByteArray n(name ? name : "");
    // The listen side reads the type on the client API's thread.
    QMutexLocker lock(&m_mutex);
    // Only these exact spellings match: "Pcm" gives 3, and with type 3 both writeData and
    // listenWriteData discard their data.
    if (n == "PCM" || n == "pcm")
        m_iCodecType = 0;
    else if (n == "G726" || n == "g726")
        m_iCodecType = 1;
    else if (n == "G711" || n == "g711")
        m_iCodecType = 2;
    else
        m_iCodecType = 3;
}

void RepletQIODevice::start(int mode)
{
    // The mode is recorded even when it is neither 1 nor 2, and then the device stays closed.
    m_iMode = mode;
    if (isOpen())
        close();
    if (mode == 2)
        open(QIODevice::ReadOnly);
    else if (mode == 1)
        open(QIODevice::WriteOnly);
}

void RepletQIODevice::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        if (isOpen())
            close();
        m_iMode = 0;
        m_playBuffer.clear();
        m_talkBuffer.clear();
        // Freeing and clearing the codec state makes the next G726 use start a new one. Type 3
        // stops all audio until setAudioType runs again.
        std::free(m_pG726);
        m_pG726 = nullptr;
        m_iCodecType = 3;
    }
    // The talk side starts skipping again from the full count.
    m_iStartSkip = kStartSkip;
}

bool RepletQIODevice::skipStart()
{
    if (m_iStartSkip == 0)
        return true;
    // Trace with a skip of 1940: 1000 bytes leave a skip of 940 and return false. A later 1200
    // bytes lose 940, and 260 remain. A buffer of exactly 940 takes the lower path, so the skip
    // reaches 0 and the next call returns true at once.
    if (m_iStartSkip < m_talkBuffer.size()) {
        m_talkBuffer.remove(0, m_iStartSkip);
        m_iStartSkip = 0;
        return true;
    }
    m_iStartSkip -= m_talkBuffer.size();
    m_talkBuffer.clear();
    return false;
}

// Encodes whole chunks of the talk buffer and hands them on; the rest waits.
void RepletQIODevice::sendChunks(int pcmBytes, int codeBytes)
{
    char code[480];
    while (m_talkBuffer.size() >= pcmBytes) {
        int n = -1;
        if (m_iCodecType == 2)
            n = PCM2G711a(m_talkBuffer.constData(), code, pcmBytes, 0);
        else if (m_pG726)
            n = PCM2G726(2, m_pG726, m_talkBuffer.constData(), code, pcmBytes, 0);
        // Each chunk is removed whether or not it encoded, so a failed chunk is lost rather than
        // retried.
        m_talkBuffer.remove(0, pcmBytes);
        // Only a chunk for which the encoder returned exactly the expected size is handed on.
        if (n == codeBytes) {
            const int sent = vy_AudioData(code, n, 0);
            if (m_iCodecType == 2)
                qDebug() << "write" << sent;
        }
    }
}

qint64 RepletQIODevice::writeData(const char* data, qint64 size)
{
    if (!data || size <= 0)
        return size < 0 ? 0 : size;
    QByteArray in(data, int(qMin<qint64>(size, 1 << 24)));
    if (m_bSwapBytes) {
        char* p = in.data();
        // An odd last byte is left as it is.
        for (int i = 0; i + 1 < in.size(); i += 2)
            std::swap(p[i], p[i + 1]);
    }
    switch (m_iCodecType) {
    case 2:
        m_talkBuffer.append(in);
        if (skipStart())
            sendChunks(960, 480);
        break;
    case 1:
        if (!m_pG726)
            m_pG726 = G726_Init(nullptr, 2);
        m_talkBuffer.append(in);
        if (skipStart() && m_pG726)
            sendChunks(640, 80);
        break;
    case 0:
        // Cut to the first chunk's size, which the client API's slots take.
        m_talkBuffer.append(in);
        // Linear PCM is not encoded, and the start skip does not apply here.
        while (m_talkBuffer.size() >= kPcmChunk) {
            vy_AudioData(m_talkBuffer.constData(), kPcmChunk, 0);
            m_talkBuffer.remove(0, kPcmChunk);
        }
        break;
    default:
        break;
    }
    // The whole size is reported even when the data was discarded.
    return size;
}

qint64 RepletQIODevice::listenWriteData(const char* data, qint64 len)
{
    QMutexLocker lock(&m_mutex);
    // Empty frames and frames over 1 << 20 bytes are ignored, but the buffer size is still
    // returned.
    if (data && len > 0 && len <= (1 << 20)) {
        const int n = int(len);
        switch (m_iCodecType) {
        case 2: {
            // Room for 16-bit output, two bytes for each input byte; a longer result is clipped to
            // this buffer.
            QByteArray pcm(n * 2, Qt::Uninitialized);
            const int bytes = G711a2PCM(data, pcm.data(), n, 0);
            if (bytes > 0)
                m_playBuffer.append(pcm.constData(), qMin(bytes, pcm.size()));
            break;
        }
        case 1: {
            if (!m_pG726)
                m_pG726 = G726_Init(nullptr, 2);
            if (!m_pG726)
                break;
            // Room for eight bytes per input byte; the decoder returns samples, two bytes each.
            QByteArray pcm(n * 8, Qt::Uninitialized);
            const int samples = G726_2PCM(2, m_pG726, data, pcm.data(), n, 0);
            if (samples > 0)
                m_playBuffer.append(pcm.constData(), qMin(samples * 2, pcm.size()));
            break;
        }
        case 0: m_playBuffer.append(data, n); break;
        default: break;
        }
        // The output may not drain; the newest audio wins. Whole samples go.
        if (m_playBuffer.size() > kMaxPlayBytes)
            m_playBuffer.remove(0, (m_playBuffer.size() - kMaxPlayBytes + 1) & ~1);
    }
    return m_playBuffer.size();
}

qint64 RepletQIODevice::readData(char* dst, qint64 max)
{
    if (!dst || max <= 0)
        return 0;
    QMutexLocker lock(&m_mutex);
    // Returns 0 when nothing is buffered; otherwise up to max bytes, removed from the front.
    const int n = int(qMin<qint64>(max, m_playBuffer.size()));
    if (n > 0) {
        std::memcpy(dst, m_playBuffer.constData(), std::size_t(n));
        m_playBuffer.remove(0, n);
    }
    return n;
}
