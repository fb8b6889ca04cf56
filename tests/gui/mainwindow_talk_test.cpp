// Talk and listen in the main window against the recording client API and
// the audio fakes: the one-at-a-time and permission rules, the calls placed
// and closed, the sound measured through ffmpeg, and listen toggled while
// camera audio keeps arriving.
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <algorithm>
#include <atomic>
#include <thread>

#include "Utils/VYAutoLock.h"
#include "audio_signal.h"
#include "clientapi/fake/clientapi_fake.h"
#include "gui/RepletQIODevice.h"
#include "gui/VYPlayWidget.h"
#include "gui/VYSettingsKeys.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "gui/support/fake_audio.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"
#include "ui_Widget.h"

namespace {

using namespace std::chrono_literals;

// Drives the main window's talk and listen buttons against the recording client API and the fake
// audio devices. After each action it checks the calls the fake logged, the tile flags, the shared
// speakWidget and listenWidget indices, and the audio devices the window holds. The helpers read
// that log by call prefix, by exact call text and by the joined audio chunks the window sent.
// Window starts a window wired to the fake, and play opens a camera in a tile. Talk and listen act
// on the global selectWidget, so the tile is selected before the button is clicked.
int count(const char* prefix)
{
    const auto calls = clientapi_fake::Calls();
    return int(std::count_if(calls.begin(), calls.end(),
                             [prefix](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

// Matches anywhere in the joined call text, so a call with its exact arguments, such as
// vy_DoLanClose("id"), can be checked without knowing where it sits in the log.
bool called(const std::string& call) { return clientapi_fake::CallText().find(call) != std::string::npos; }

// Returns a copy of the _DevInfo kept on a tree item; changing the copy leaves the item alone
// unless it is written back with vySetItemRecord, as play does.
_DevInfo recordOf(QStandardItem* item)
{
    _DevInfo info;
    vyItemRecord(item, info);
    return info;
}

// Joins the audio chunks the window handed to the fake, in the order AudioChunks lists them,
// giving one byte stream for ffmpeg to decode.
QByteArray chunkBytes()
{
    QByteArray all;
    for (const std::string& c : clientapi_fake::AudioChunks())
        all.append(c.data(), int(c.size()));
    return all;
}

// Each test builds its own window. The destructor body runs before the Widget member is destroyed,
// so the fake has up to 30 s to finish its queued callbacks while the window still lives.
struct Window {
    Window()
    {
        // The global is pointed at this window before initCAMT starts the client.
        g_pWidget = &w;
        w.initCAMT();
    }
    ~Window() { QVERIFY(clientapi_fake::Drain(30s)); }

    // A camera playing in a tile; its tile number.
    int play(const char* id, bool local, const char* video = "H264", const char* audio = "G711",
             int permission = 3)
    {
        _DevInfo info;
        // LAN cameras get handle 7, which appears as the second argument of the LAN invite calls
        // checked below. Account cameras carry -1 and are called by id, as in
        // vy_DoWanAudioSayInvite("id","W1",...).
        info.iHandle = local ? 7 : -1;
        info.nStatus = 1;
        info.nCount = 1;
        info.isLocal = local;
        info.iPermission = permission;
        vyCopyText(info.devid, id);
        vyCopyText(info.alias, id);
        vyCopyText(info.videoType, video);
        vyCopyText(info.audioType, audio);
        w.slotAddDevice(QString::fromLatin1(id), info, local);
        // The camera just added is taken as the last row of the LAN or account model.
        QStandardItemModel* model = local ? w.lanModel : w.wanModel;
        QStandardItem* item = model->item(model->rowCount() - 1);
        if (local)
            w.on_treeView_lan_doubleClicked(item->index());
        else
            w.on_treeView_internet_doubleClicked(item->index());
        // The double-click assigns the tile, so the record is read back for its iWidget. The
        // requested permission is then written over what the record held, so the talk and listen
        // rules see that value.
        info = recordOf(item);
        info.iPermission = permission;
        vySetItemRecord(item, info);
        return info.iWidget;
    }
    // The tile's tree item, from which recordOf reads the speak and listen call ids.
    QStandardItem* item(int tile) { return arrWidgetPlay[tile]->m_widgetInfo.pItem; }
    void talk(int tile)
    {
        selectWidget = tile;
        w.ui->pB_speak->click();
    }
    void listen(int tile)
    {
        selectWidget = tile;
        w.ui->pB_listenIn->click();
    }

    Widget w;
};

}  // namespace

class TestMainWindowTalk : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Clears stored settings, the fake's log and results, and both global indices, so a tile
        // left talking or listening cannot trip the one-at-a-time rule in the next test.
        QSettings(vyOrgnizationName, vyApplicationName).clear();
        clientapi_fake::Reset();
        listenWidget = -1;
        speakWidget = -1;
    }

    void oneTileTalksAnotherListens()
    {
        FakeAudioFactory audio;
        Window win;
        const int a = win.play("CAMT000001ABCDE", true);
        const int b = win.play("CAMT000002ABCDE", true);
        QVERIFY(a >= 0 && b >= 0 && a != b);

        win.talk(a);
        // The talk's call id is the last id the fake handed out. It is matched in the invite here
        // and again in vy_DoLanClose when the tile closes.
        const std::string talkId = clientapi_fake::LastCallId();
        QVERIFY(called("vy_DoLanAudioSayInvite(\"" + talkId + "\",7,0,0,0)"));
        QVERIFY(arrWidgetPlay[a]->m_widgetInfo.bSpeaking);
        QCOMPARE(speakWidget, a);
        QVERIFY(win.w.ui->pB_speak->isChecked());
        QVERIFY(win.w.ui->pB_speak->isEnabled());
        QVERIFY(win.w.pAudioInput);
        QCOMPARE(win.w.pAudioInput->state(), QAudio::ActiveState);  // LAN: at once
        QCOMPARE(win.w.pAudioInput->format().byteOrder(), QAudioFormat::LittleEndian);
        QCOMPARE(win.w.pAudioInput->bufferSize(), 640);
        QCOMPARE(QString::fromLatin1(recordOf(win.item(a)).speakCallid), QString::fromStdString(talkId));

        // A second talker is refused; both tiles stay as they were.
        win.talk(b);
        // The refusal shows in the status line, and the count below proves no second invite was
        // recorded.
        QCOMPARE(win.w.ui->label_log->text(), QString("Only support a single monitor!"));
        QVERIFY(!arrWidgetPlay[b]->m_widgetInfo.bSpeaking);
        QVERIFY(arrWidgetPlay[a]->m_widgetInfo.bSpeaking);
        QCOMPARE(count("vy_DoLanAudioSayInvite("), 1);

        // Listening on the other tile is allowed; the output waits for sound.
        win.listen(b);
        const std::string listenId = clientapi_fake::LastCallId();
        // Listen passes a pointer where talk passes 0, which the fake renders as "ptr". The listen
        // button stays disabled until the first frame arrives.
        QVERIFY(called("vy_DoLanAudioInvite(\"" + listenId + "\",7,0,ptr,0)"));
        QCOMPARE(listenWidget.load(), b);
        QVERIFY(win.w.ui->pB_listenIn->isChecked());
        QVERIFY(!win.w.ui->pB_listenIn->isEnabled());
        QCOMPARE(audio.outputsCreated.load(), 1);
        QCOMPARE(win.w.pAudioOutput->state(), QAudio::StoppedState);
        // A second listener is refused with the same message, and listenWidget keeps b.
        win.listen(a);
        QCOMPARE(win.w.ui->label_log->text(), QString("Only support a single monitor!"));
        QCOMPARE(listenWidget.load(), b);

        // The first camera frame starts playback.
        const QByteArray frame(320, '\x55');
        // FireAudio delivers on the fake's thread, so the start of playback is polled with QTRY
        // rather than checked at once.
        clientapi_fake::FireAudio(1, frame.constData(), frame.size());
        QTRY_VERIFY_WITH_TIMEOUT(win.w.pAudioOutput && win.w.pAudioOutput->state() != QAudio::StoppedState, 30000);
        QVERIFY(win.w.ui->pB_listenIn->isEnabled());

        // Closing a tile's video closes its talk and listen.
        QCOMPARE(win.w.CloseLan(win.item(a), true), 1);
        QVERIFY(called("vy_DoLanClose(\"" + talkId + "\")"));
        QCOMPARE(speakWidget, -1);
        QVERIFY(!win.w.pAudioInput);
        QVERIFY(!win.w.pSpeakDevice);
        QVERIFY(!win.w.ui->pB_speak->isChecked());
        QCOMPARE(win.w.CloseLan(win.item(b), true), 1);
        QVERIFY(called("vy_DoLanClose(\"" + listenId + "\")"));
        QCOMPARE(listenWidget.load(), -1);
        QVERIFY(!win.w.pAudioOutput);
        QVERIFY(!win.w.pListenDevice);
        QVERIFY(!win.w.ui->pB_listenIn->isChecked());
    }

    void accountRules_data()
    {
        // Each row gives the camera kind, permission and video type. placed says whether talk and
        // listen go through; pending says whether an account talk leaves a wanCallHash entry.
        // Permission 1 is refused on an account camera but accepted on LAN, and the vydvr video
        // type places the call without a hash entry.
        QTest::addColumn<bool>("local");
        QTest::addColumn<int>("permission");
        QTest::addColumn<QString>("video");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<bool>("pending");  // a wanCallHash entry
        QTest::newRow("account, view only") << false << 1 << "H264" << false << false;
        QTest::newRow("account, control") << false << 3 << "H264" << true << true;
        QTest::newRow("account recorder") << false << 3 << "vydvr" << true << false;
        QTest::newRow("LAN, view only") << true << 1 << "H264" << true << false;
    }
    void accountRules()
    {
        QFETCH(bool, local);
        QFETCH(int, permission);
        QFETCH(QString, video);
        QFETCH(bool, placed);
        QFETCH(bool, pending);
        FakeAudioFactory audio;
        Window win;
        const int tile = win.play("W1", local, video.toLatin1().constData(), "G711", permission);
        QVERIFY(tile >= 0);
        {
            // Emptied under wanCallLock before talking, so the pending check below sees only the
            // entry this talk adds.
            VYAutoLock lock(&win.w.wanCallLock);
            win.w.wanCallHash.clear();
        }
        QSignalSpy log(&win.w, &Widget::signalCAMTLog);
        win.talk(tile);
        QCOMPARE(arrWidgetPlay[tile]->m_widgetInfo.bSpeaking, placed);
        QCOMPARE(win.w.ui->pB_speak->isChecked(), placed);
        // Each refused click emits one signalCAMTLog, so a refused row has 1 log after talk and 2
        // after listen.
        QCOMPARE(log.count(), placed ? 0 : 1);
        if (!placed)
            QCOMPARE(log.at(0).at(0).toString(), QString("Permission denied"));
        if (placed && !local) {
            QCOMPARE(win.w.iCallType, 1);
            QVERIFY(called("vy_DoWanAudioSayInvite(\"" + clientapi_fake::LastCallId() + "\",\"W1\",0,ptr,0)"));
            // The microphone waits for the call's success.
            QVERIFY(win.w.pAudioInput);
            QCOMPARE(win.w.pAudioInput->state(), QAudio::StoppedState);
            QVERIFY(!win.w.ui->pB_speak->isEnabled());
            // playSuccess for the tile starts the microphone that the account talk left stopped
            // and that kept the button disabled.
            win.w.playSuccess(1, win.item(tile));
            QCOMPARE(win.w.pAudioInput->state(), QAudio::ActiveState);
        }
        QCOMPARE(win.w.wanCallHash.contains("W1"), pending);

        win.listen(tile);
        QCOMPARE(arrWidgetPlay[tile]->m_widgetInfo.bListening, placed);
        QCOMPARE(log.count(), placed ? 0 : 2);
        if (placed && !local) {
            QCOMPARE(win.w.iCallType, 2);
            QVERIFY(called("vy_DoWanAudioInvite(\"" + clientapi_fake::LastCallId() + "\",\"W1\",0,ptr,0)"));
        }
        if (placed) {
            // The listen button comes back with the first camera frame.
            QVERIFY(!win.w.ui->pB_listenIn->isEnabled());
            // An all-zero 80-byte frame is enough, since only its arrival matters here.
            const char frame[80] = {};
            clientapi_fake::FireAudio(1, frame, sizeof frame);
            QTRY_VERIFY_WITH_TIMEOUT(win.w.ui->pB_listenIn->isEnabled(), 30000);
            // A second click closes each.
            const _DevInfo info = recordOf(win.item(tile));
            win.talk(tile);
            win.listen(tile);
            QVERIFY(!arrWidgetPlay[tile]->m_widgetInfo.bSpeaking);
            QVERIFY(!arrWidgetPlay[tile]->m_widgetInfo.bListening);
            // LAN closes both calls by vy_DoLanClose. Account calls are closed by
            // vy_DoMonCloseDialog with the camera id and each call id.
            if (local) {
                QCOMPARE(count("vy_DoLanClose("), 2);
            } else {
                QVERIFY(called(std::string("vy_DoMonCloseDialog(\"W1\",\"") + info.speakCallid + "\")"));
                QVERIFY(called(std::string("vy_DoMonCloseDialog(\"W1\",\"") + info.listenCallid + "\")"));
            }
            QVERIFY(win.w.ui->pB_speak->isEnabled());
            QVERIFY(win.w.ui->pB_listenIn->isEnabled());
        }
    }

    void failedRequests()
    {
        ScriptedModalRunner runner;
        FakeAudioFactory audio;
        Window win;
        const int tile = win.play("W1", false);
        // Not placed: the buttons come back.
        clientapi_fake::SetResult("vy_DoWanAudioSayInvite", -1);
        clientapi_fake::SetResult("vy_DoWanAudioInvite", -1);
        win.talk(tile);
        win.listen(tile);
        QVERIFY(win.w.ui->pB_speak->isEnabled() && !win.w.ui->pB_speak->isChecked());
        QVERIFY(win.w.ui->pB_listenIn->isEnabled() && !win.w.ui->pB_listenIn->isChecked());
        QCOMPARE(speakWidget, -1);
        QCOMPARE(listenWidget.load(), -1);

        // Placed, then reported failed by the camera: stopped, warned, still
        // checked, so the next click closes the call.
        clientapi_fake::SetResult("vy_DoWanAudioSayInvite", 0);
        clientapi_fake::SetResult("vy_DoWanAudioInvite", 0);
        win.talk(tile);
        win.listen(tile);
        // Three failure reports, of types 1, 2 and 0, give two dialogs in all, and the first one
        // says the camera audio request failed.
        AudioOrVideo106 type;
        type.iType = 1;
        win.w.slotCloseSpeak(type);
        type.iType = 2;
        win.w.slotCloseSpeak(type);
        type.iType = 0;
        win.w.slotCloseSpeak(type);
        QCOMPARE(runner.records.size(), 2);
        QCOMPARE(runner.records.at(0).informativeText, QString("The requesting camera audio failed!"));
        // Both open keys are stored as "0".
        QSettings s(vyOrgnizationName, vyApplicationName);
        QCOMPARE(s.value(vykeys::kOpenSpeak).toString(), QString("0"));
        QCOMPARE(s.value(vykeys::kOpenListen).toString(), QString("0"));
        QVERIFY(!win.w.pAudioInput && !win.w.pAudioOutput);
        QVERIFY(win.w.ui->pB_speak->isChecked() && win.w.ui->pB_listenIn->isChecked());
        // No close went out with the failure, and each of the two clicks below sends one
        // vy_DoMonCloseDialog.
        QCOMPARE(count("vy_DoMonCloseDialog("), 0);
        win.talk(tile);
        win.listen(tile);
        QCOMPARE(count("vy_DoMonCloseDialog("), 2);
        QVERIFY(!win.w.ui->pB_speak->isChecked() && !win.w.ui->pB_listenIn->isChecked());
    }

    // A -10 dBFS 1 kHz sine from the fake microphone, as the camera would
    // decode it.
    void talkSound_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<double>("minimum");
        QTest::newRow("A-law") << "G711" << 30.0;
        QTest::newRow("G.726") << "G726" << 20.0;
    }
    void talkSound()
    {
        QFETCH(QString, codec);
        QFETCH(double, minimum);
        QTemporaryDir dir;
        FakeAudioFactory audio;
        // The same half of kStartSkip is given to the generator and later to snr, keeping the
        // generated and decoded signals aligned past the kStartSkip bytes that are not sent.
        const QByteArray sine = audiotest::sine(16000, RepletQIODevice::kStartSkip / 2);
        audio.inputSignal = sine;
        // A 1 ms interval makes the fake microphone deliver quickly. The wait below ends once it
        // has written the whole signal.
        audio.intervalMs = 1;
        Window win;
        const int tile = win.play("CAMT000001ABCDE", true, "H264", codec.toLatin1().constData());
        win.talk(tile);
        QTRY_VERIFY_WITH_TIMEOUT(audio.lastInput && audio.lastInput->bytesWritten() == sine.size(), 30000);
        // Each sent chunk holds 480 bytes for A-law or 80 for G.726. Decoded to 16-bit PCM these
        // become 960 and 640 bytes: A-law packs one sample per byte, and 80 G.726 bytes give 320
        // samples.
        const int chunk = codec == "G711" ? 480 : 80;
        for (const std::string& c : clientapi_fake::AudioChunks())
            QCOMPARE(int(c.size()), chunk);
        QString error;
        const QByteArray decoded = audiotest::ffmpegDecode(dir.path(), chunkBytes(), codec == "G726", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Only whole chunks are sent after the skip. For example, if 20000 bytes remain after
        // kStartSkip, A-law gives 20000/960 = 20 chunks and 19200 decoded bytes.
        QCOMPARE(decoded.size(), (sine.size() - RepletQIODevice::kStartSkip) / (codec == "G711" ? 960 : 640) *
                                     (codec == "G711" ? 960 : 640));
        // Passes when the ratio stays above the row's minimum, 30 for A-law and 20 for G.726. The
        // measured number is printed on failure.
        const double snr = audiotest::snr(sine, decoded, RepletQIODevice::kStartSkip / 2);
        QVERIFY2(snr > minimum, qPrintable(QString::number(snr)));
        // A second click closes the talk before the window is destroyed.
        win.talk(tile);
    }

    // ffmpeg's G.726 fired as camera audio and pulled by the fake speaker.
    void listenSound()
    {
        QTemporaryDir dir;
        FakeAudioFactory audio;
        audio.intervalMs = 5;
        const QByteArray sine = audiotest::sine(8000);
        QString error;
        const QByteArray code = audiotest::ffmpegEncode(dir.path(), sine, true, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        Window win;
        const int tile = win.play("CAMT000001ABCDE", true, "H264", "G726");
        win.listen(tile);
        // A lead-in frame starts the speaker; it is not played.
        clientapi_fake::FireAudio(1, code.constData(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(win.w.pAudioOutput && win.w.pAudioOutput->state() != QAudio::StoppedState, 30000);
        // Fires the code in 80-byte frames, with the last one shorter when the length is not a
        // multiple of 80. For example, 4010 bytes give 50 full frames and one of 10.
        for (int at = 0; at < code.size(); at += 80)
            clientapi_fake::FireAudio(1, code.constData() + at, qMin(80, code.size() - at));
        // Draining first ensures every frame has reached the window before the played count is
        // polled.
        QVERIFY(clientapi_fake::Drain(30s));
        // Exactly the sine's length is played, which shows the one-byte lead-in added nothing.
        QTRY_COMPARE_WITH_TIMEOUT(audio.lastOutput->bytesPlayed(), qint64(sine.size()), 30000);
        const double snr = audiotest::snr(sine, audio.lastOutput->played(), 0);
        QVERIFY2(snr >= 20.0, qPrintable(QString::number(snr)));
        win.listen(tile);
    }

    // Camera audio keeps coming on the client API's thread while listen is
    // opened and closed a hundred times on the GUI thread.
    void listenTogglesUnderAudio()
    {
        FakeAudioFactory audio;
        audio.intervalMs = 1;
        Window win;
        const int tile = win.play("CAMT000001ABCDE", true, "H264", "G711");
        std::atomic<bool> stop{false};
        // Fires and drains in a loop off the GUI thread until stop is set, so frames keep arriving
        // while the main loop opens and closes listen.
        std::thread firer([&stop] {
            const QByteArray frame(320, '\x55');
            while (!stop) {
                clientapi_fake::FireAudio(1, frame.constData(), frame.size());
                clientapi_fake::Drain(30s);
            }
        });
        for (int i = 0; i < 100; ++i) {
            win.listen(tile);
            QCOMPARE(listenWidget.load(), tile);
            // The first frame starts playback and gives the button back.
            QTRY_VERIFY_WITH_TIMEOUT(win.w.ui->pB_listenIn->isEnabled(), 30000);
            QVERIFY(win.w.pAudioOutput && win.w.pAudioOutput->state() != QAudio::StoppedState);
            win.listen(tile);
            QCOMPARE(listenWidget.load(), -1);
            // Runs queued events between rounds, so deliveries posted from the firer are handled
            // before the next open.
            QCoreApplication::processEvents();
        }
        // The thread is stopped and joined before the final checks, so no frame arrives during
        // them.
        stop = true;
        firer.join();
        QVERIFY(!win.w.pAudioOutput && !win.w.pListenDevice);
        // One invite and one close per round, 100 of each.
        QCOMPARE(count("vy_DoLanAudioInvite("), 100);
        QCOMPARE(count("vy_DoLanClose("), 100);
    }
};

VY_GUI_TEST_MAIN(TestMainWindowTalk)
#include "mainwindow_talk_test.moc"
