// The audio bridge device on its own: talk chunks handed to the client API,
// listen frames decoded into the playback buffer, and the sound quality of
// both directions measured against ffmpeg.
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <thread>

#include "audio_signal.h"
#include "clientapi/fake/clientapi_fake.h"
#include "gui/RepletQIODevice.h"
#include "gui/support/gui_test_main.h"

namespace {

// Opens the protected readData and writeData to the tests.
class Bridge : public RepletQIODevice {
public:
    Bridge() : RepletQIODevice(nullptr) {}
    using RepletQIODevice::readData;
    using RepletQIODevice::writeData;
    // Bytes waiting for the output, read without taking any.
    qint64 waiting() { return listenWriteData(nullptr, 0); }
};

// Sizes of the chunks the fake client API has received so far, in order.
QList<int> chunkSizes()
{
    QList<int> sizes;
    for (const std::string& c : clientapi_fake::AudioChunks())
        sizes << int(c.size());
    return sizes;
}

// The same chunks joined, for comparing content.
QByteArray chunkBytes()
{
    QByteArray all;
    for (const std::string& c : clientapi_fake::AudioChunks())
        all.append(c.data(), int(c.size()));
    return all;
}

}  // namespace

class TestAudioBridge : public QObject {
    Q_OBJECT

private slots:
    // Without the reset, chunks from an earlier test would count in the next.
    void init() { clientapi_fake::Reset(); }

    // Sizes written one after the other and the chunk sizes sent after each.
    void talkChunks_data()
    {
        // Each row: the type, the write sizes taken one after the other from a sine, the chunk
        // count expected after each write, and the size every chunk must have.
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QList<int>>("writes");
        QTest::addColumn<QList<int>>("chunksAfter");
        QTest::addColumn<int>("chunkSize");
        // 1940 skipped: 60 left after the second write, 100 after the third.
        QTest::newRow("A-law 1000s") << "G711" << QList<int>{1000, 1000, 1000, 859, 1} << QList<int>{0, 0, 1, 1, 2}
                                     << 480;
        // The 1940 bytes of skip are used up exactly; 959 more stay one short of the 960 PCM bytes
        // a 480-byte A-law chunk takes, and the last byte sends it. Lower-case type names work
        // too.
        QTest::newRow("A-law skip equal to buffer") << "g711" << QList<int>{1940, 959, 1} << QList<int>{0, 0, 1}
                                                    << 480;
        // 640 PCM bytes make one 80-byte chunk: 3333 written minus 1940 leave 1393, two chunks and
        // 113 over; 7 more give 120, 639 more give 759, one chunk and 119 over; the last byte
        // makes 120.
        QTest::newRow("G.726 odd sizes") << "G726" << QList<int>{1000, 333, 2000, 7, 639, 1}
                                         << QList<int>{0, 0, 2, 2, 3, 3} << 80;
        QTest::newRow("G.726 skip equal to buffer") << "g726" << QList<int>{1940, 639, 1} << QList<int>{0, 0, 1}
                                                    << 80;
        // No skip; never more than the first chunk's size.
        QTest::newRow("PCM") << "PCM" << QList<int>{1000, 300, 2000, 4} << QList<int>{1, 2, 5, 5} << 640;
        // An unknown type takes the bytes but sends nothing, so chunkSize is never checked.
        QTest::newRow("G.729 dropped") << "G729" << QList<int>{5000, 5000} << QList<int>{0, 0} << 0;
    }
    void talkChunks()
    {
        QFETCH(QString, codec);
        QFETCH(QList<int>, writes);
        QFETCH(QList<int>, chunksAfter);
        QFETCH(int, chunkSize);
        Bridge b;
        b.setAudioType(codec.toLatin1().constData());
        // start(1) opens the talk side, which must be writable; start(2) in other tests opens the
        // listen side.
        b.start(1);
        QVERIFY(b.isWritable());
        const QByteArray pcm = audiotest::sine(20000);
        int at = 0;
        for (int i = 0; i < writes.size(); ++i) {
            // writeData reports the full length even when the bytes are only buffered, skipped or
            // dropped.
            QCOMPARE(b.writeData(pcm.constData() + at, writes[i]), qint64(writes[i]));
            at += writes[i];
            QCOMPARE(chunkSizes().size(), chunksAfter[i]);
        }
        for (int size : chunkSizes())
            QCOMPARE(size, chunkSize);
        // PCM chunks carry the input unchanged: their joined bytes are the start of the sine.
        if (codec == "PCM")
            QCOMPARE(chunkBytes(), pcm.left(chunkBytes().size()));
    }

    void talkSwapsBigEndianInput()
    {
        Bridge b;
        b.setAudioType("PCM");
        // With swapping on, the two bytes of each sample are exchanged before sending, so the
        // hand-swapped input comes out as the original sine; 640 bytes make exactly one PCM chunk.
        b.setSwapBytes(true);
        b.start(1);
        const QByteArray little = audiotest::sine(640);
        QByteArray big = little;
        for (int i = 0; i + 1 < big.size(); i += 2) {
            const char c = big[i];
            big[i] = big[i + 1];
            big[i + 1] = c;
        }
        b.writeData(big.constData(), big.size());
        QCOMPARE(chunkBytes(), little);
    }

    void listenFrames_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("pcm");
        // Frame bytes in, PCM bytes out: a G.726 byte holds four samples (8 PCM bytes), an A-law
        // byte one (2 bytes), PCM passes through, AAC gives nothing.
        QTest::newRow("G.726 80") << "G726" << 80 << 640;
        QTest::newRow("A-law 320") << "G711" << 320 << 640;
        QTest::newRow("PCM 320") << "pcm" << 320 << 320;
        QTest::newRow("unknown") << "AAC" << 320 << 0;
    }
    void listenFrames()
    {
        QFETCH(QString, codec);
        QFETCH(int, frame);
        QFETCH(int, pcm);
        Bridge b;
        b.setAudioType(codec.toLatin1().constData());
        b.start(2);
        QVERIFY(b.isReadable());
        const QByteArray bytes(frame, '\x55');
        // The return is the total waiting after the frame, so the second frame doubles it.
        QCOMPARE(b.listenWriteData(bytes.constData(), bytes.size()), qint64(pcm));
        QCOMPARE(b.listenWriteData(bytes.constData(), bytes.size()), qint64(2 * pcm));
        // A null destination takes nothing.
        QCOMPARE(b.readData(nullptr, 100), qint64(0));
        QCOMPARE(b.waiting(), qint64(2 * pcm));
        QByteArray out(4096, '\0');
        // Reads take what is waiting up to the size asked: 100 bytes first, the rest next, then
        // nothing; for AAC every read gives 0.
        QCOMPARE(b.readData(out.data(), 100), qint64(qMin(100, 2 * pcm)));
        QCOMPARE(b.readData(out.data(), 4096), qint64(qMax(0, 2 * pcm - 100)));
        QCOMPARE(b.readData(out.data(), 4096), qint64(0));
    }

    void stopForgetsTheCodec()
    {
        Bridge b;
        b.setAudioType("G711");
        b.start(2);
        QByteArray frame(320, '\x55');
        QCOMPARE(b.listenWriteData(frame.constData(), frame.size()), qint64(640));
        b.stop();
        // stop closes the device and drops what was waiting.
        QVERIFY(!b.isOpen());
        QCOMPARE(b.waiting(), qint64(0));
        b.start(2);
        // The type is not kept over stop: the same frame after a restart decodes to nothing, and
        // the talk side below sends nothing either.
        QCOMPARE(b.listenWriteData(frame.constData(), frame.size()), qint64(0));

        const QByteArray pcm = audiotest::sine(8000);
        b.stop();
        b.start(1);
        b.writeData(pcm.constData(), pcm.size());
        QCOMPARE(chunkSizes().size(), 0);
        // A new type starts again with the whole skip.
        b.stop();
        b.setAudioType("G711");
        b.start(1);
        // Same sizes as the "A-law skip equal to buffer" row: after a new setAudioType no chunk
        // comes until the whole skip has passed again.
        b.writeData(pcm.constData(), 1940 + 959);
        QCOMPARE(chunkSizes().size(), 0);
        b.writeData(pcm.constData(), 1);
        QCOMPARE(chunkSizes().size(), 1);
    }

    // An output that never pulls: 2 s stay, the newest.
    void undrainedPlaybackIsBounded()
    {
        Bridge b;
        b.setAudioType("PCM");
        b.start(2);
        QByteArray all;
        // 200 frames of 333 bytes make 66600 bytes, over twice the 32000 bytes of 2 s at 8000 Hz
        // 16-bit; each frame has its own byte value so the kept tail can be matched.
        for (int i = 0; i < 200; ++i) {
            QByteArray frame(333, char(i));
            all.append(frame);
            QVERIFY(b.listenWriteData(frame.constData(), frame.size()) <= RepletQIODevice::kMaxPlayBytes);
        }
        QByteArray out(64000, '\0');
        const qint64 n = b.readData(out.data(), out.size());
        // Up to two bytes short of 32000 is allowed, and what is read must be the last bytes
        // written.
        QVERIFY(n <= 32000 && n >= 31998);
        QCOMPARE(out.left(int(n)), all.right(int(n)));
    }

    // Decoding on one thread while the output pulls on another.
    void listenAndPullConcurrently()
    {
        Bridge b;
        b.setAudioType("G711");
        b.start(2);
        std::atomic<bool> done{false};
        // The writer pushes 2000 A-law frames while the main thread pulls until it sees done; one
        // more read after join takes what remained, and only total > 0 is checked.
        std::thread writer([&] {
            const QByteArray frame(320, '\x55');
            for (int i = 0; i < 2000; ++i)
                b.listenWriteData(frame.constData(), frame.size());
            done = true;
        });
        qint64 total = 0;
        QByteArray out(500, '\0');
        while (!done)
            total += b.readData(out.data(), out.size());
        writer.join();
        total += b.readData(out.data(), out.size());
        QVERIFY(total > 0);
    }

    void talkSoundSurvivesTheCodec_data()
    {
        QTest::addColumn<bool>("g726");
        QTest::addColumn<double>("minimum");
        QTest::newRow("A-law") << false << 30.0;
        QTest::newRow("G.726") << true << 20.0;
    }
    void talkSoundSurvivesTheCodec()
    {
        QFETCH(bool, g726);
        QFETCH(double, minimum);
        QTemporaryDir dir;
        Bridge b;
        b.setAudioType(g726 ? "G726" : "G711");
        b.start(1);
        // 16000 samples, 2 s; kStartSkip/2 is used as a sample index, so the sine starts at phase
        // 0 on the first sample the skip lets through; written in 640-byte pieces.
        const QByteArray pcm = audiotest::sine(16000, RepletQIODevice::kStartSkip / 2);
        for (int at = 0; at < pcm.size(); at += 640)
            b.writeData(pcm.constData() + at, qMin(640, pcm.size() - at));
        QString error;
        const QByteArray decoded = audiotest::ffmpegDecode(dir.path(), chunkBytes(), g726, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // More than 20000 decoded bytes must come back.
        QVERIFY(decoded.size() > 20000);
        // The offset lines decoded sample 0 up with the reference sample right after the skip.
        const double snr = audiotest::snr(pcm, decoded, RepletQIODevice::kStartSkip / 2);
        qInfo() << "snr" << snr;
        QVERIFY2(snr > minimum, qPrintable(QString::number(snr)));
    }

    void listenSoundSurvivesTheCodec_data()
    {
        QTest::addColumn<bool>("g726");
        QTest::addColumn<double>("minimum");
        QTest::newRow("A-law") << false << 30.0;
        QTest::newRow("G.726") << true << 20.0;
    }
    void listenSoundSurvivesTheCodec()
    {
        QFETCH(bool, g726);
        QFETCH(double, minimum);
        QTemporaryDir dir;
        const QByteArray pcm = audiotest::sine(8000);
        QString error;
        const QByteArray code = audiotest::ffmpegEncode(dir.path(), pcm, g726, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        Bridge b;
        b.setAudioType(g726 ? "G726" : "G711");
        b.start(2);
        // 80 bytes of G.726 or 320 of A-law each decode to 640 PCM bytes.
        const int frame = g726 ? 80 : 320;
        QByteArray played;
        QByteArray out(1000, '\0');
        for (int at = 0; at < code.size(); at += frame) {
            b.listenWriteData(code.constData() + at, qMin(frame, code.size() - at));
            // The read asks for up to 1000 bytes, more than one frame gives, so each frame is
            // drained before the next.
            played.append(out.constData(), int(b.readData(out.data(), out.size())));
        }
        // Nothing is skipped on the listen side: the played length equals the 16000 input bytes,
        // so the SNR needs no offset.
        QCOMPARE(played.size(), pcm.size());
        const double snr = audiotest::snr(pcm, played, 0);
        qInfo() << "snr" << snr;
        QVERIFY2(snr > minimum, qPrintable(QString::number(snr)));
    }
};

VY_GUI_TEST_MAIN(TestAudioBridge)
#include "audiobridge_test.moc"
