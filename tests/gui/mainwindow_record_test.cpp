// The recorder against the recording client API: ffmpeg-made H.264,
// Motion-JPEG, A-law and G.726 fed as camera frames and sound, and the AVI
// files and database rows checked with ffprobe, ffmpeg, md5sum and sqlite3.
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QLabel>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <sys/resource.h>

#include <csignal>

#include "audio_signal.h"
#include "fragment_script.h"
#include "clientapi/fake/clientapi_fake.h"
#include "gui/VYLocalRecordInfoDao.h"
#include "gui/VYPlayWidget.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "gui/WidgetRecord.h"
#include "gui/support/fake_audio.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/run_tool.h"
#include "gui/support/scripted_modal_runner.h"
#include "ui_Widget.h"

namespace {

using namespace std::chrono_literals;

// 2^30 bytes, the unit of the free-space probe values.
constexpr qint64 kGiB = 1073741824LL;

// Standard output of a shell command line; empty when it failed.
QString sh(const QString& command, int* status = nullptr)
{
    // Runs through bash -c so pipes and redirections such as "| md5sum" work; the status stays -1
    // when the process did not exit normally.
    const ToolRun run = runTool(QStringLiteral("bash"), {QStringLiteral("-c"), command}, 300000);
    if (status)
        *status = run.exited ? run.exitCode : -1;
    return QString::fromUtf8(run.out).trimmed();
}

// Wraps a string in single quotes for bash, turning each ' into '\'' (close, escaped quote,
// reopen), so paths with spaces or quotes pass as one word.
QString q(const QString& s) { return "'" + QString(s).replace("'", "'\\''") + "'"; }

// Video chunks the file's index flags as key frames.
int indexKeyFrames(const QString& path)
{
    QFile f(path);
    // -1 when the file cannot be read or has no index, a value no real count can match.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray b = f.readAll();
    // Takes the last "idx1" tag, the AVI legacy index; the little-endian word after the tag is its
    // byte size.
    const int idx = b.lastIndexOf("idx1");
    if (idx < 0 || idx + 8 > b.size())
        return -1;
    // Little-endian 32-bit read, the byte order RIFF uses for its numbers.
    auto u32 = [&b](int at) {
        return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
               quint32(quint8(b[at + 3])) << 24;
    };
    // The index ends at its declared size but never past the file, so a cut-short index is read
    // only as far as it exists.
    const qint64 end = qMin<qint64>(b.size(), qint64(idx) + 8 + u32(idx + 4));
    int keys = 0;
    // Index entries are 16 bytes (chunk id, flags, offset, size); only "00db" entries of stream 0
    // that carry the key-frame flag 0x10 are counted.
    for (qint64 e = idx + 8; e + 16 <= end; e += 16)
        if (b.mid(int(e), 4) == "00db" && (u32(int(e) + 4) & 0x10))
            ++keys;
    return keys;
}

QString probeVideo(const QString& file)
{
    // -count_frames decodes every frame, so nb_read_frames counts what actually decodes; the
    // fields come back as key=value lines in ffprobe's own order.
    return sh("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
              "stream=codec_name,r_frame_rate,width,height,nb_read_frames -of default=nw=1 " + q(file));
}

QString probeAudio(const QString& file)
{
    return sh("ffprobe -v error -select_streams a -show_entries stream=codec_name,sample_rate,channels "
              "-of default=nw=1 " + q(file));
}

// What ffmpeg complains about while decoding the whole file.
QString decodeErrors(const QString& file)
{
    // "-f null -" decodes without writing anything, and 2>&1 brings the error text into the
    // captured output; empty means a clean decode.
    return sh("ffmpeg -nostdin -v error -i " + q(file) + " -f null - 2>&1");
}

// An H.264 frame grown to `size` bytes by a filler unit, which decoders skip.
QByteArray padded(QByteArray frame, int size)
{
    // Worked: a 3000-byte frame padded to 4000 gets fill 994, then 5 bytes of start code and
    // filler NAL header, 994 bytes 0xff and the 0x80 stop bit, 4000 in total.
    const int fill = size - frame.size() - 6;
    return frame + QByteArray("\0\0\0\1\x0c", 5) + QByteArray(fill, '\xff') + '\x80';
}

QString sqlite(const QString& query)
{
    // Queries the recorder's database in the user info folder through the sqlite3 shell; columns
    // come back separated by |.
    return sh("sqlite3 " + q(userInfoDir + "/VYRecordSqlite.db") + " " + q(query));
}

QStringList avis(const QString& folder)
{
    QStringList out;
    // Sorted by name, so the list order does not depend on the directory.
    for (const QString& n : QDir(folder).entryList({"*.avi"}, QDir::Files, QDir::Name))
        out << folder + "/" + n;
    return out;
}

QList<QByteArray> frameFiles(const QString& dir, const QString& pattern, int count)
{
    QList<QByteArray> frames;
    // Reads files numbered 1..count with four-digit zero padding, matching the names ffmpeg's
    // image2 muxer wrote, e.g. h0001.h264.
    for (int i = 1; i <= count; ++i)
        frames << audiotest::readFile(dir + "/" + pattern.arg(i, 4, 10, QLatin1Char('0')));
    return frames;
}

// Device record for a LAN camera on handle 7 with the given video and audio types; the id also
// serves as alias.
_DevInfo lanRecord(const char* id, const char* video, const char* audio)
{
    _DevInfo info;
    info.iHandle = 7;
    info.nStatus = 1;
    info.nCount = 1;
    info.isLocal = true;
    vyCopyText(info.devid, id);
    vyCopyText(info.alias, id);
    vyCopyText(info.videoType, video);
    vyCopyText(info.audioType, audio);
    return info;
}

struct Window {
    // Registers this window globally before any slot runs, so code reaching g_pWidget sees it.
    Window() { g_pWidget = &w; }
    ~Window()
    {
        // Drains first so callbacks still queued in the fake are delivered, then stops every
        // tile's recording, closing its file and row.
        QVERIFY(clientapi_fake::Drain(30s));
        for (int i = 0; i < VY_TILE_COUNT; ++i)
            w.stopRecord(i);
    }
    // A LAN camera playing in a tile of 640x480 pictures; its tile number.
    int play(const char* id, const char* video, const char* audio)
    {
        // The device is added to the LAN model, and the new row is taken as the model's last one.
        w.slotAddDevice(QString::fromLatin1(id), lanRecord(id, video, audio), true);
        QStandardItem* item = w.lanModel->item(w.lanModel->rowCount() - 1);
        // The double-click opens the video; the tile it landed in is read back from the item's
        // record afterwards.
        w.on_treeView_lan_doubleClicked(item->index());
        _DevInfo info;
        vyItemRecord(item, info);
        // The call id of this play, which FireVideo uses to address frames to this tile.
        callid = clientapi_fake::LastCallId();
        const int tile = info.iWidget;
        if (tile >= 0 && tile < VY_TILE_COUNT) {
            // The frame size is set by hand, since no picture has been decoded yet; a tile out of
            // range is returned untouched.
            arrWidgetPlay[tile]->m_iFrameWidth = 640;
            arrWidgetPlay[tile]->m_iFrameHeight = 480;
        }
        return tile;
    }
    // Everything fired so far has reached the recorder.
    void settle()
    {
        // Waits for the fake's queued callbacks, then delivers posted events so queued slot calls
        // reach the recorder.
        QVERIFY(clientapi_fake::Drain(30s));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    Widget w;
    std::string callid;
};

}  // namespace

class TestMainWindowRecord : public QObject {
    Q_OBJECT

    QTemporaryDir m_clips;
    QList<QByteArray> m_h264;   // 110 frames, key frames every 25th from 0
    QList<QByteArray> m_mjpeg;  // 60 frames
    QByteArray m_alaw;          // 4 s of a 1 kHz sine
    QByteArray m_g726;
    QString m_folder;

    // Writes the recording settings straight to QSettings; the reserve is forced to 0, and the
    // partition size is written only when given, otherwise left absent so the recorder's default
    // applies.
    void setRecording(bool sound, int partitionMB = 0)
    {
        QSettings s(vyOrgnizationName, vyApplicationName);
        s.setValue("PAGE1_CRFolder", m_folder);
        s.setValue("PAGE1_RecordSetting", sound);
        if (partitionMB > 0)
            s.setValue("PAGE1_PARTITIONSIZE", partitionMB);
        s.setValue("PAGE1_RESERVESIZE", 0);
        s.sync();
    }

    // Fires frames [from, to) of the clip, each followed by an audio block
    // while the sound lasts; frames above 4000 bytes go in three fragments,
    // or, with `piece`, frames above it in pieces of `piece` bytes.
    void feed(Window& win, const QList<QByteArray>& frames, int from, int to, bool h264, const QByteArray& audio,
              int block, int keyEvery = 25, short resolution = 5, int piece = 0)
    {
        // Offset into the sound already fired.
        int at = 0;
        for (int i = from; i < to; ++i) {
            const QByteArray& f = frames.at(i);
            // For H.264 every keyEvery-th frame index goes as type 2, the rest as 0; Motion-JPEG
            // frames are all type 0.
            const short type = h264 && i % keyEvery == 0 ? 2 : 0;
            const short codec = h264 ? 4 : 2;
            // Piece mode: e.g. a 40000-byte frame with piece 16384 goes out as 16384 (fragment 3),
            // 16384 (2) and 7232 (1); a frame of at most piece bytes goes whole with fragment 0.
            if (piece > 0 && f.size() > piece) {
                for (int off = 0; off < f.size(); off += piece) {
                    const int n = qMin(piece, f.size() - off);
                    const short fragment = off == 0 ? 3 : off + n == f.size() ? 1 : 2;
                    clientapi_fake::FireVideo(win.callid.c_str(), 1, f.constData() + off, n, resolution, codec, 0,
                                              type, fragment);
                }
            } else if (piece > 0) {
                clientapi_fake::FireVideo(win.callid.c_str(), 1, f.constData(), f.size(), resolution, codec, 0, type,
                                          0);
            } else if (f.size() > 4000) {
                // Default split into thirds: a 9000-byte frame goes out as 3000 (fragment 3), 3000
                // (2) and 3000 (1).
                const int a = f.size() / 3;
                const int b = 2 * f.size() / 3;
                clientapi_fake::FireVideo(win.callid.c_str(), 1, f.constData(), a, 5, codec, 0, type, 3);
                clientapi_fake::FireVideo(win.callid.c_str(), 1, f.constData() + a, b - a, 5, codec, 0, type, 2);
                clientapi_fake::FireVideo(win.callid.c_str(), 1, f.constData() + b, f.size() - b, 5, codec, 0, type,
                                          1);
            } else {
                clientapi_fake::FireVideo(win.callid.c_str(), 1, f.constData(), f.size(), 5, codec, 0, type, 0);
            }
            // One audio block per frame while sound remains; the last block may be shorter.
            if (at < audio.size()) {
                clientapi_fake::FireAudio(1, audio.constData() + at, qMin(block, audio.size() - at));
                at += block;
            }
            // Settles every tenth frame so the fake's queue does not build up, and once more at
            // the end.
            if (i % 10 == 0)
                win.settle();
        }
        // Sound left after the last frame is fired in full before the final settle.
        while (at < audio.size()) {
            clientapi_fake::FireAudio(1, audio.constData() + at, qMin(block, audio.size() - at));
            at += block;
        }
        win.settle();
    }

private slots:
    // Makes the clips once with ffmpeg: 110 H.264 frames at 25 fps with no B-frames, GOP 25 and no
    // scene cuts, so key frames are exactly 0, 25, 50, 75 and 100; 60 Motion-JPEG frames at 15
    // fps; and 4 s of a 1 kHz sine as A-law and as 16 kbit/s G.726.
    void initTestCase()
    {
        const QString d = m_clips.path();
        QString err = audiotest::ffmpeg({"-f", "lavfi", "-i", "testsrc=size=640x480:rate=25", "-frames:v", "110",
                                         "-c:v", "libx264", "-bf", "0", "-g", "25", "-x264-params", "scenecut=0",
                                         "-pix_fmt", "yuv420p", "-f", "image2", d + "/h%04d.h264"});
        QVERIFY2(err.isEmpty(), qPrintable(err));
        err = audiotest::ffmpeg({"-f", "lavfi", "-i", "testsrc=size=640x480:rate=15", "-frames:v", "60", "-c:v",
                                 "mjpeg", "-q:v", "2", "-pix_fmt", "yuvj420p", "-f", "image2", d + "/j%04d.jpg"});
        QVERIFY2(err.isEmpty(), qPrintable(err));
        err = audiotest::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=8000:duration=4", "-c:a",
                                 "pcm_alaw", "-f", "alaw", d + "/a.alaw"});
        QVERIFY2(err.isEmpty(), qPrintable(err));
        err = audiotest::ffmpeg({"-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=8000:duration=4", "-c:a",
                                 "g726", "-b:a", "16k", "-f", "g726", d + "/a.g726"});
        QVERIFY2(err.isEmpty(), qPrintable(err));
        m_h264 = frameFiles(d, "h%1.h264", 110);
        m_mjpeg = frameFiles(d, "j%1.jpg", 60);
        m_alaw = audiotest::readFile(d + "/a.alaw");
        m_g726 = audiotest::readFile(d + "/a.g726");
        // 4 s at 8000 Hz: A-law is one byte per sample, 32000 bytes; G.726 at 16 kbit/s is 2000
        // bytes a second, 8000 bytes.
        QCOMPARE(m_alaw.size(), 32000);
        QCOMPARE(m_g726.size(), 8000);
        for (const QByteArray& f : m_h264 + m_mjpeg)
            QVERIFY(!f.isEmpty());
        QVERIFY(m_h264.at(0).size() > 4000);  // key frames go in fragments
    }

    // Before each test: clears the settings, the fake, the free-space override and the recording
    // database, and gives the test (and data row) a fresh folder named after it, spaces turned to
    // underscores.
    void init()
    {
        QSettings(vyOrgnizationName, vyApplicationName).clear();
        clientapi_fake::Reset();
        setFreeSpaceProbe(nullptr);
        QFile::remove(userInfoDir + "/VYRecordSqlite.db");
        m_folder = QDir(m_clips.path()).filePath(QString("rec_%1").arg(QTest::currentTestFunction()));
        if (QTest::currentDataTag())
            m_folder += QString("_%1").arg(QString(QTest::currentDataTag()).replace(' ', '_'));
        QDir(m_folder).removeRecursively();
        // No tile listens or speaks from an earlier test.
        listenWidget = -1;
        speakWidget = -1;
    }

    void cleanup() { setFreeSpaceProbe(nullptr); }

    // A recording of a tile that listens: what ffmpeg reads back is exactly
    // what was fed from the first key frame on, plus the sound as PCM.
    void recordsVideoAndSound_data()
    {
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("audio");
        QTest::addColumn<int>("firstFrame");  // fed from here
        QTest::addColumn<int>("recorded");    // first frame in the file
        QTest::addColumn<int>("block");
        // H.264 is fed from frame 10 but the file starts at 25, the first key frame; Motion-JPEG
        // is recorded from its first fed frame; G.729 is fed but no audio stream is expected.
        QTest::newRow("H.264 and A-law") << "H264" << "G711" << 10 << 25 << 320;
        QTest::newRow("Motion-JPEG and G.726") << "MJPEG" << "G726" << 0 << 0 << 80;
        QTest::newRow("H.264 and G.729") << "H264" << "G729" << 10 << 25 << 80;
    }
    void recordsVideoAndSound()
    {
        QFETCH(QString, video);
        QFETCH(QString, audio);
        QFETCH(int, firstFrame);
        QFETCH(int, recorded);
        QFETCH(int, block);
        const bool h264 = video == "H264";
        const QList<QByteArray>& clip = h264 ? m_h264 : m_mjpeg;
        const QByteArray& sound = audio == "G726" ? m_g726 : m_alaw;
        const int last = h264 ? 110 : 60;  // 4 s either way
        FakeAudioFactory audioDevices;
        setRecording(true);
        Window win;
        win.w.initCAMT();
        const int tile = win.play("CAMT000001ABCDE", video.toLatin1().constData(), audio.toLatin1().constData());
        QVERIFY(tile >= 0);
        selectWidget = tile;
        win.w.ui->pB_listenIn->click();
        QCOMPARE(listenWidget.load(), tile);
        win.w.ui->pB_record->click();
        QVERIFY(win.w.ui->pB_record->isChecked());
        QVERIFY(m_recordInfo[tile].bRecording);
        QVERIFY(arrWidgetPlay[tile]->m_widgetInfo.bRecording);
        QVERIFY(win.w.recordBlinkTimer.isActive());
        // Absent, the size becomes 50 MB, cut at 95 %.
        QCOMPARE(QSettings(vyOrgnizationName, vyApplicationName).value("PAGE1_PARTITIONSIZE").toInt(), 50);
        // 50 MB is 52428800 bytes, and 95 % of that is 49807360.
        QCOMPARE(m_recordInfo[tile].iSizeLimit, 49807360);
        const QString file = m_recordInfo[tile].filePath;
        QCOMPARE(QFileInfo(file).absolutePath(), m_folder);
        QVERIFY(QFileInfo(file).fileName().startsWith("CAMT000001ABCDE_"));

        feed(win, clip, firstFrame, last, h264, sound, block);
        win.w.ui->pB_record->click();
        QVERIFY(!win.w.ui->pB_record->isChecked());
        QVERIFY(!m_recordInfo[tile].bRecording);
        QVERIFY(!arrWidgetPlay[tile]->m_widgetInfo.bRecording);
        QVERIFY(!win.w.recordBlinkTimer.isActive());

        // E.g. for H.264 110 - 25 = 85 frames; for Motion-JPEG 60.
        const int frames = last - recorded;
        // 1000000/66667 is 1/15 s rounded to millionths, the Motion-JPEG clip's 15 fps.
        QCOMPARE(probeVideo(file), QString("codec_name=%1\nwidth=640\nheight=480\nr_frame_rate=%2\nnb_read_frames=%3")
                                       .arg(h264 ? "h264" : "mjpeg", h264 ? "25/1" : "1000000/66667")
                                       .arg(frames));
        QCOMPARE(decodeErrors(file), QString());
        QByteArray fed;
        for (int i = recorded; i < last; ++i)
            fed += clip.at(i);
        audiotest::writeFile(m_folder + "/fed.bin", fed);
        // Stream-copies the video out of the AVI and compares its md5 with the concatenated fed
        // frames from the first recorded one, showing the bytes are stored unchanged and in order.
        QCOMPARE(sh("ffmpeg -nostdin -v error -i " + q(file) + " -map 0:v -c copy -f " + (h264 ? "h264" : "mjpeg") +
                    " - | md5sum"),
                 sh("md5sum < " + q(m_folder + "/fed.bin")));
        // Only the key frames are flagged in the index (ffprobe would show
        // its H.264 parser's flags, not the index's).
        QCOMPARE(indexKeyFrames(file), h264 ? (last - recorded + 24) / 25 : frames);
        if (h264)
            QCOMPARE(sh("ffprobe -v error -skip_frame nokey -count_frames -select_streams v:0 -show_entries "
                        "stream=nb_read_frames -of csv=p=0 " + q(file)),
                     QString::number((last - recorded + 24) / 25));

        if (audio == "G729") {
            QCOMPARE(probeAudio(file), QString());
        } else {
            QCOMPARE(probeAudio(file), QString("codec_name=pcm_s16le\nsample_rate=8000\nchannels=1"));
            const QString pcm = m_folder + "/sound.s16";
            QCOMPARE(audiotest::ffmpeg({"-i", file, "-map", "0:a", "-f", "s16le", pcm}), QString());
            // s16le is 2 bytes per sample.
            const int samples = int(QFileInfo(pcm).size() / 2);
            const int fedSamples = 32000;  // 4 s
            // G.726 at 16 kbit/s is 2 bits per sample, so an 80-byte block is 80 * 8 / 2 = 320
            // samples; A-law is one sample per byte, so a 320-byte block is 320 samples.
            const int blockSamples = audio == "G726" ? block * 8 / 2 : block;
            // A tolerance of one block covers a block cut off at the start or at the stop.
            QVERIFY2(qAbs(samples - fedSamples) <= blockSamples, qPrintable(QString::number(samples)));
        }
        // One row per file: id, path, an end set, and a size equal to the finished file's size.
        const QString row = sqlite("SELECT id, path, end != '', size FROM VYRecord");
        QCOMPARE(row, QString("CAMT000001ABCDE|%1|1|%2").arg(file).arg(QFileInfo(file).size()));
        win.w.closeListen(tile);
    }

    // Frames put together from fragments, for a Motion-JPEG recording fed
    // straight into the slot: any in-order run of first, middles and last
    // is one frame; a broken run loses only its own frame.
    void fragmentsMakeFrames_data()
    {
        QTest::addColumn<QString>("script");    // see fragment_script.h; Z is 204801 bytes
        QTest::addColumn<QString>("recorded");  // the frames in the file, in order
        QTest::newRow("first, last") << "A3 A1" << "A";
        QTest::newRow("first, middle, last") << "A3 A2 A1" << "A";
        QTest::newRow("first, three middles, last") << "A3 A2 A2 A2 A1" << "A";
        QTest::newRow("first, whole") << "A3 B0" << "B";
        // A middle and a last without a first are dropped; the complete run of B then makes a
        // frame.
        QTest::newRow("missing first") << "A2 A1 B3 B1" << "B";
        // A new first abandons the unfinished A.
        QTest::newRow("new first before last") << "A3 A2 B3 B2 B1" << "B";
        // Z assembles to 204801 bytes, over the 204800 bound, and is discarded; the following A is
        // kept.
        QTest::newRow("over 204800, then a frame") << "Z3 Z2 Z1 A3 A2 A1" << "A";
        // Whole frames are stored, and fragment code 7 is neither whole nor part of a run, so it
        // is ignored.
        QTest::newRow("whole, whole, unknown") << "A0 B0 C7" << "AB";
    }
    // Feeds the slot directly, without the fake client, then compares the file's video bytes and
    // packet count with the expected frames.
    void fragmentsMakeFrames()
    {
        QFETCH(QString, script);
        QFETCH(QString, recorded);
        setRecording(false);
        Window win;
        const int tile = win.play("CAMT000001ABCDE", "MJPEG", "G711");
        // beginRecord is called directly, so no tile selection or button is involved.
        QVERIFY(win.w.beginRecord(tile));
        const std::map<char, std::string> frames = {{'A', m_mjpeg.at(0).toStdString()},
                                                    {'B', m_mjpeg.at(1).toStdString()},
                                                    {'C', m_mjpeg.at(2).toStdString()},
                                                    {'Z', std::string(204801, 'z')}};
        for (const fragtest::Piece& p : fragtest::pieces(script.toStdString(), frames))
            win.w.slotUpdateAVI(QByteArray::fromStdString(p.bytes), 0, tile, p.fragment);
        const QString file = m_recordInfo[tile].filePath;
        QVERIFY(win.w.stopRecord(tile));
        QByteArray expected;
        for (QChar c : recorded)
            expected += QByteArray::fromStdString(frames.at(c.toLatin1()));
        audiotest::writeFile(m_folder + "/expected.bin", expected);
        QCOMPARE(sh("ffmpeg -nostdin -v error -i " + q(file) + " -map 0:v -c copy -f mjpeg - | md5sum"),
                 sh("md5sum < " + q(m_folder + "/expected.bin")));
        QCOMPARE(sh("ffprobe -v error -count_packets -select_streams v:0 -show_entries stream=nb_read_packets "
                    "-of csv=p=0 " + q(file)),
                 QString::number(recorded.size()));
        QCOMPARE(decodeErrors(file), QString());
    }

    // H.264 frames 0 to 59 (key frames 0, 25 and 50) fed straight into the
    // slot, whole but for a run of pieces from frame `from` on (A is that
    // frame, B the next; see fragment_script.h). A frame lost in the run
    // takes the rest of its group of pictures with it: the file holds the
    // frames `written`, and every one of them decodes.
    void lostFrameWaitsForKeyFrame_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("size");        // frame `from` padded to this many bytes; 0: as made
        QTest::addColumn<QString>("written");  // ranges of frames in the file
        // Key frame 25 padded to 204801 bytes is dropped, so 26 to 49 go too until key frame 50;
        // at exactly 204800 it is kept and nothing is lost.
        QTest::newRow("key frame over the bound") << 25 << "A3 A2 A1" << 204801 << "0-24 50-59";
        QTest::newRow("key frame at the bound") << 25 << "A3 A2 A1" << 204800 << "0-59";
        // Losing frame 30 makes frames 31 to 49 wait for key frame 50.
        QTest::newRow("first piece missing") << 30 << "A2 A1" << 0 << "0-29 50-59";
        QTest::newRow("new first before the last") << 30 << "A3 A2 B3 B1" << 0 << "0-29 50-59";
        QTest::newRow("whole after a partial") << 30 << "A3 B0" << 0 << "0-29 50-59";
        QTest::newRow("unknown fragment code") << 30 << "A7" << 0 << "0-29 50-59";
    }
    void lostFrameWaitsForKeyFrame()
    {
        QFETCH(int, from);
        QFETCH(QString, script);
        QFETCH(int, size);
        QFETCH(QString, written);
        setRecording(false);
        Window win;
        const int tile = win.play("CAMT000001ABCDE", "H264", "G711");
        QVERIFY(win.w.beginRecord(tile));
        QList<QByteArray> clip = m_h264.mid(0, 60);
        // The padding is filler data, which decoders skip, so the frame still decodes at its new
        // size.
        if (size > 0)
            clip[from] = padded(clip[from], size);
        std::map<char, std::string> run;
        // E.g. "A3 A2 B3 B1" from 30 touches frames 30 and 31, so whole frames resume at 32.
        int after = from;  // the first frame past the run
        for (const QString& token : script.split(' ')) {
            // The letter's offset from 'A' gives the frame: 'B' with from 30 is frame 31.
            const int i = from + token[0].toLatin1() - 'A';
            run[token[0].toLatin1()] = clip.at(i).toStdString();
            after = qMax(after, i + 1);
        }
        auto send = [&](const QByteArray& bytes, int frame, short fragment) {
            // Type 2 on every 25th index marks key frames 0, 25 and 50.
            win.w.slotUpdateAVI(bytes, frame % 25 == 0 ? 2 : 0, tile, fragment);
        };
        for (int i = 0; i < from; ++i)
            send(clip.at(i), i, 0);
        for (const fragtest::Piece& p : fragtest::pieces(script.toStdString(), run))
            send(QByteArray::fromStdString(p.bytes), from + p.frame - 'A', p.fragment);
        for (int i = after; i < clip.size(); ++i)
            send(clip.at(i), i, 0);
        const QString file = m_recordInfo[tile].filePath;
        QVERIFY(win.w.stopRecord(tile));

        QByteArray expected;
        int count = 0;
        // E.g. "0-24 50-59" expands to frames 0..24 and 50..59, 35 frames in all.
        for (const QString& range : written.split(' ')) {
            const QStringList ends = range.split('-');
            for (int i = ends[0].toInt(); i <= ends[1].toInt(); ++i, ++count)
                expected += clip.at(i);
        }
        audiotest::writeFile(m_folder + "/expected.bin", expected);
        QCOMPARE(sh("ffmpeg -nostdin -v error -i " + q(file) + " -map 0:v -c copy -f h264 - | md5sum"),
                 sh("md5sum < " + q(m_folder + "/expected.bin")));
        QCOMPARE(sh("ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames "
                    "-of csv=p=0 " + q(file)),
                 QString::number(count));
        QCOMPARE(decodeErrors(file), QString());
    }

    // A 1280x720 clip whose frames come in the fake camera's 16 KB pieces:
    // two pieces (first, last) for the predicted frames, four for the key
    // frames. The tile shows the pictures and the file holds every frame.
    void piecesOfSixteenKilobytes()
    {
        QTemporaryDir dir;
        // A fresh 1280x720 clip at fixed quantiser 16 with GOP 10, so key frames are 0, 10 and 20
        // and frames are large enough to span several 16 KiB pieces.
        const QString err = audiotest::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25", "-frames:v", "30",
                                                "-c:v", "libx264", "-bf", "0", "-g", "10", "-qp", "16", "-x264-params",
                                                "scenecut=0", "-pix_fmt", "yuv420p", "-f", "image2",
                                                dir.path() + "/h%04d.h264"});
        QVERIFY2(err.isEmpty(), qPrintable(err));
        const QList<QByteArray> clip = frameFiles(dir.path(), "h%1.h264", 30);
        constexpr int kPiece = 16 * 1024;
        int twoPieces = 0;
        int fourPieces = 0;
        for (const QByteArray& f : clip) {
            twoPieces += f.size() > kPiece && f.size() <= 2 * kPiece;
            fourPieces += f.size() > 3 * kPiece && f.size() <= 4 * kPiece;
        }
        // Checks the premise: at least ten frames need exactly two pieces and exactly three need
        // four.
        QVERIFY2(twoPieces >= 10 && fourPieces == 3, qPrintable(QString("%1 %2").arg(twoPieces).arg(fourPieces)));

        setRecording(false);
        FakeAudioFactory audioDevices;
        ScriptedModalRunner runner;  // a play time-out's message, were the pictures lost
        Window win;
        win.w.initCAMT();
        const int tile = win.play("CAMT000001ABCDE", "H264", "G711");
        QVERIFY(tile >= 0);
        // Overrides play's 640x480 with this clip's size.
        arrWidgetPlay[tile]->m_iFrameWidth = 1280;
        arrWidgetPlay[tile]->m_iFrameHeight = 720;
        QVERIFY(win.w.beginRecord(tile));
        const QString file = m_recordInfo[tile].filePath;
        // Key frames every 10, resolution code 9, no sound, and piece mode with 16 KiB pieces.
        feed(win, clip, 0, clip.size(), true, QByteArray(), 0, 10, 9, kPiece);
        QImage picture;
        unsigned resolution = 0;
        // Polls for up to 60 s until the tile has made a picture; the comma expression fetches the
        // image before testing it.
        QTRY_VERIFY_WITH_TIMEOUT((arrWidgetPlay[tile]->getCurrentImage(picture, resolution), !picture.isNull()), 60000);
        QCOMPARE(picture.width(), 1280);
        // The tile reports the resolution code that was fired with the frames.
        QCOMPARE(resolution, 9u);
        QVERIFY(win.w.stopRecord(tile));

        QCOMPARE(probeVideo(file), QString("codec_name=h264\nwidth=1280\nheight=720\nr_frame_rate=25/1\n"
                                           "nb_read_frames=30"));
        QCOMPARE(decodeErrors(file), QString());
        QByteArray fed;
        for (const QByteArray& f : clip)
            fed += f;
        audiotest::writeFile(dir.path() + "/fed.bin", fed);
        QCOMPARE(sh("ffmpeg -nostdin -v error -i " + q(file) + " -map 0:v -c copy -f h264 - | md5sum"),
                 sh("md5sum < " + q(dir.path() + "/fed.bin")));
    }

    void refusals()
    {
        ScriptedModalRunner runner;
        setRecording(false);
        Window win;
        const int tile = win.play("CAMT000001ABCDE", "MPEG4", "G711");
        selectWidget = tile;
        // MPEG-4 is refused whatever its letter case, the type is echoed in the message, and the
        // button stays unchecked.
        for (const char* type : {"MPEG4", "mpeg4", "Mpeg4"}) {
            vyCopyText(arrWidgetPlay[tile]->m_widgetInfo.videoType, type);
            win.w.ui->pB_record->click();
            QCOMPARE(win.w.ui->label_log->text(), QString("The data type \"%1\" is not supported").arg(type));
            QVERIFY(!win.w.ui->pB_record->isChecked());
            QVERIFY(!m_recordInfo[tile].bRecording);
        }
        // No folder.
        vyCopyText(arrWidgetPlay[tile]->m_widgetInfo.videoType, "H264");
        // Without a folder setting the refusal goes to the status line, not a dialog.
        QSettings(vyOrgnizationName, vyApplicationName).remove("PAGE1_CRFolder");
        win.w.ui->pB_record->click();
        QCOMPARE(win.w.ui->label_log->text(),
                 QString("You cannot save the record file without setting a  valid path."));
        QVERIFY(!win.w.ui->pB_record->isChecked());
        // A tile that does not play.
        selectWidget = (tile + 1) % VY_TILE_COUNT;
        win.w.ui->pB_record->click();
        QVERIFY(!win.w.ui->pB_record->isChecked());
        QCOMPARE(runner.records.size(), 0);
        // A folder that cannot be made has no free space to measure.
        QSettings(vyOrgnizationName, vyApplicationName).setValue("PAGE1_CRFolder", "/proc/no/such/folder");
        selectWidget = tile;
        win.w.ui->pB_record->click();
        QVERIFY(!win.w.ui->pB_record->isChecked());
        QCOMPARE(runner.records.size(), 1);
        QCOMPARE(runner.records.at(0).informativeText, QString("No enough space, Record fail!"));
        // None of the refusals leaves a row.
        QCOMPARE(sqlite("SELECT count(*) FROM VYRecord"), QString("0"));
    }

    // 1 MB files: cut near 996,147 bytes, each playable, each with its row.
    void filesAreCutAtTheSize()
    {
        setRecording(false, 1);
        Window win;
        const int tile = win.play("CAMT000001ABCDE", "MJPEG", "G711");
        QVERIFY(win.w.beginRecord(tile));
        // 1 MB is 1048576 bytes, and 95 % of that is 996147.2, kept as 996147.
        QCOMPARE(m_recordInfo[tile].iSizeLimit, 996147);
        qint64 fed = 0;
        int biggest = 0;
        // Repeats the 60 Motion-JPEG frames until at least 3 MiB are fed, enough for three or more
        // files.
        for (int round = 0; fed < 3 * 1024 * 1024; ++round) {
            for (const QByteArray& f : m_mjpeg) {
                win.w.slotUpdateAVI(f, 0, tile, 0);
                fed += f.size();
                biggest = qMax(biggest, f.size());
            }
        }
        QVERIFY(win.w.stopRecord(tile));
        const QStringList files = avis(m_folder);
        QVERIFY2(files.size() >= 3, qPrintable(files.join(' ')));
        for (int i = 0; i < files.size(); ++i) {
            const qint64 size = QFileInfo(files[i]).size();
            if (i + 1 < files.size()) {
                // Every file but the last is cut only after passing the limit, so its size lies
                // between the limit and the limit plus one frame plus 64 KiB of headers and index.
                QVERIFY2(size >= 996147 && size < 996147 + biggest + 64 * 1024, qPrintable(QString::number(size)));
            }
            QCOMPARE(decodeErrors(files[i]), QString());
        }
        // Each file has a closed row with a size.
        QCOMPARE(sqlite("SELECT count(*) FROM VYRecord WHERE end != '' AND size > 0"), QString::number(files.size()));
        QString sizes;
        for (const QString& f : files)
            sizes += f + "|" + QString::number(QFileInfo(f).size()) + "\n";
        QCOMPARE(sqlite("SELECT path, size FROM VYRecord ORDER BY path"), sizes.trimmed());
    }

    void sizeSettings_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("limit");
        // 0 and negative settings fall back to 50 MB, which is also written back; 300 MB gives
        // 314572800 × 0.95 = 298844160; 100000 MB is stored as given but the limit is held at
        // 1900000000 bytes.
        QTest::newRow("0") << 0 << 50 << 49807360;
        QTest::newRow("-3") << -3 << 50 << 49807360;
        QTest::newRow("300") << 300 << 300 << 298844160;
        QTest::newRow("beyond the writer") << 100000 << 100000 << 1900000000;
    }
    void sizeSettings()
    {
        QFETCH(int, setting);
        QFETCH(int, stored);
        QFETCH(int, limit);
        setRecording(false);
        QSettings(vyOrgnizationName, vyApplicationName).setValue("PAGE1_PARTITIONSIZE", setting);
        Window win;
        const int tile = win.play("CAMT000001ABCDE", "MJPEG", "G711");
        QVERIFY(win.w.beginRecord(tile));
        QCOMPARE(m_recordInfo[tile].iSizeLimit, limit);
        QCOMPARE(QSettings(vyOrgnizationName, vyApplicationName).value("PAGE1_PARTITIONSIZE").toInt(), stored);
        QVERIFY(win.w.stopRecord(tile));
    }

    void startsWithinOneSecondMakeTwoFiles()
    {
        setRecording(false);
        Window win;
        // An id with "/" and ".." checks that the file still lands directly in the folder.
        const int tile = win.play("CAMT/../0001", "MJPEG", "G711");
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(win.w.beginRecord(tile));
            paths << m_recordInfo[tile].filePath;
            win.w.slotUpdateAVI(m_mjpeg.at(i), 0, tile, 0);
            QVERIFY(win.w.stopRecord(tile));
        }
        // Three starts in quick succession still give three different paths.
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 3);
        QCOMPARE(avis(m_folder).size(), 3);
        for (const QString& p : paths) {
            QCOMPARE(QFileInfo(p).absolutePath(), m_folder);
            QCOMPARE(decodeErrors(p), QString());
        }
        // The part of the path after the folder holds no "..".
        QVERIFY2(!paths[0].mid(m_folder.size()).contains(".."), qPrintable(paths[0]));
    }

    // 5 GB free, 10 GB to keep.
    void reserveAndLoopRecording_data()
    {
        QTest::addColumn<bool>("loop");
        QTest::addColumn<qint64>("freeAfter");  // -1: cannot be measured
        QTest::addColumn<bool>("starts");
        // Without looping, the one measurement of 5 GiB is below the 10 reserve: refused.
        QTest::newRow("no loop") << false << 20 * kGiB << false;
        // Looping deletes the two old recordings, the second measurement reads 20 GiB, and the
        // recording starts.
        QTest::newRow("loop, room made") << true << 20 * kGiB << true;
        // Looping deletes them, but the second measurement still reads 5 GiB: refused.
        QTest::newRow("loop, still short") << true << 5 * kGiB << false;
        // The probe fails on its first call, so nothing is deleted and the start is refused.
        QTest::newRow("not measurable") << true << qint64(-1) << false;
    }
    void reserveAndLoopRecording()
    {
        QFETCH(bool, loop);
        QFETCH(qint64, freeAfter);
        QFETCH(bool, starts);
        ScriptedModalRunner runner;
        setRecording(false);
        Window win;
        QVERIFY(win.w.pRecordDao);
        // The other tile records first, so its file is open while the loop deletes.
        const int other = win.play("CAMT000002ABCDE", "MJPEG", "G711");
        const int tile = win.play("CAMT000001ABCDE", "MJPEG", "G711");
        QVERIFY(win.w.beginRecord(other));  // real free space, no reserve
        const QString open = m_recordInfo[other].filePath;
        // Two older recordings of 1 GB: not enough to stop before the open one.
        QStringList old;
        for (int i = 0; i < 2; ++i) {
            old << m_folder + QString("/old%1.avi").arg(i);
            audiotest::writeFile(old.last(), "x");
            const QByteArray begin = QString("01/0%1/2020 10:00:00").arg(i + 1).toUtf8();
            win.w.pRecordDao->add("CAMT000003ABCDE", begin.constData(), old.last().toUtf8().constData());
            // Each old row is closed with a size of 1 GiB.
            win.w.pRecordDao->update("01/09/2020 10:00:00", old.last().toUtf8().constData(), kGiB);
        }
        QSettings s(vyOrgnizationName, vyApplicationName);
        s.setValue("PAGE1_RESERVESIZE", 10);
        s.setValue("PAGE_RESERVESIZE_CHECK", loop);
        int measured = 0;
        // Replaces the free-space measurement for m_folder only: the first call gives 5 GiB, later
        // calls freeAfter; it reports failure on every call, the first one included, when
        // freeAfter is negative.
        setFreeSpaceProbe([&](const QString& folder, qint64& free) {
            if (folder != m_folder)
                return false;
            free = ++measured == 1 ? 5 * kGiB : freeAfter;
            return freeAfter >= 0;
        });
        QCOMPARE(win.w.beginRecord(tile), starts);
        QCOMPARE(m_recordInfo[tile].bRecording, starts);
        QCOMPARE(runner.records.size(), starts ? 0 : 1);
        if (!starts)
            QCOMPARE(runner.records.at(0).informativeText, QString("No enough space, Record fail!"));
        // Old files go only when looping and the folder can be measured.
        const bool deleted = loop && freeAfter >= 0;
        // After a deletion the space is measured a second time.
        QCOMPARE(measured, deleted ? 2 : 1);
        for (const QString& f : old)
            QCOMPARE(QFileInfo::exists(f), !deleted);
        QCOMPARE(sqlite("SELECT count(*) FROM VYRecord WHERE id = 'CAMT000003ABCDE'"), deleted ? "0" : "2");
        // The file another tile writes stays, with its row.
        QVERIFY(QFileInfo::exists(open));
        QCOMPARE(sqlite("SELECT count(*) FROM VYRecord WHERE path = " + QString("'%1'").arg(open)), QString("1"));
    }

    // In a process of its own with a small file-size limit: the write that
    // fails ends the recording, and its row still gets its end.
    void writeFailureStopsTheRecording()
    {
        if (qEnvironmentVariableIsSet("VY_RECORD_CHILD")) {
            // RLIMIT_FSIZE caps every file this process writes at 300 KiB; ignoring SIGXFSZ makes
            // the write past it fail with an error instead of ending the process.
            rlimit limit{300 * 1024, 300 * 1024};
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
            std::signal(SIGXFSZ, SIG_IGN);
            setRecording(false);
            Window win;
            const int tile = win.play("CAMT000001ABCDE", "MJPEG", "G711");
            QVERIFY(win.w.beginRecord(tile));
            const QString file = m_recordInfo[tile].filePath;
            // Stops feeding once the recording has ended by itself.
            for (int i = 0; i < m_mjpeg.size() && m_recordInfo[tile].bRecording; ++i)
                win.w.slotUpdateAVI(m_mjpeg.at(i), 0, tile, 0);
            QVERIFY(!m_recordInfo[tile].bRecording);
            QVERIFY(!win.w.ui->pB_record->isChecked());
            QCOMPARE(win.w.ui->label_log->text(), QString("Recording stopped: the file %1 cannot be written.").arg(file));
            QCOMPARE(sqlite("SELECT path, end != '' FROM VYRecord"), file + "|1");
            return;
        }
        // Parent side: reruns this binary with only this test function and the child flag, so the
        // size limit applies to that run alone; it passes on a zero exit and the child's PASS
        // line.
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VY_RECORD_CHILD", "1");
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"writeFailureStopsTheRecording"});
        QVERIFY(child.waitForFinished(300000));
        const QString out = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(out));
        // A child that exits 0 without running this test prints no PASS line and fails here.
        QVERIFY2(out.contains("PASS   : TestMainWindowRecord::writeFailureStopsTheRecording"), qPrintable(out));
    }

    void blinkAndResolutionRestart()
    {
        setRecording(false);
        Window win;
        const int tile = win.play("CAMT000001ABCDE", "MJPEG", "G711");
        QVERIFY(win.w.beginRecord(tile));
        // The blink slot flips the tile's icon flag on each call.
        const bool before = arrWidgetPlay[tile]->m_bRecordIconEnable;
        win.w.slotUpdateRecordIcon();
        QCOMPARE(arrWidgetPlay[tile]->m_bRecordIconEnable, !before);
        const QString first = m_recordInfo[tile].filePath;
        win.w.slotUpdateAVI(m_mjpeg.at(0), 0, tile, 0);
        // A resolution change while recording closes the current file, giving its row an end, and
        // opens a new file.
        win.w.slotResolutionChanged(tile);
        QVERIFY(m_recordInfo[tile].bRecording);
        QVERIFY(m_recordInfo[tile].filePath != first);
        QCOMPARE(sqlite("SELECT count(*) FROM VYRecord WHERE end != ''"), QString("1"));
        win.w.slotResolutionChanged(tile + 1);  // not recording: nothing
        // Closing the video stops the recording.
        QCOMPARE(win.w.CloseLan(arrWidgetPlay[tile]->m_widgetInfo.pItem, true), 1);
        QVERIFY(!m_recordInfo[tile].bRecording);
        QCOMPARE(sqlite("SELECT count(*) FROM VYRecord WHERE end != ''"), QString("2"));
        QVERIFY(!win.w.recordBlinkTimer.isActive());
    }
};

VY_GUI_TEST_MAIN(TestMainWindowRecord)
#include "mainwindow_record_test.moc"
