// The main window against the recording client API: presence answers and
// the trees, the system codes and the worker, opening and closing live
// video, the call results, the data rate, alarms, and the replay of what
// played at exit.
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest/QtTest>

#include <algorithm>

#include "clientapi/clientapi.h"
#include "clientapi/fake/clientapi_fake.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYPlayWidget.h"
#include "gui/VYSettingsKeys.h"
#include "gui/Widget.h"
#include "gui/WidgetItemData.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/run_tool.h"
#include "gui/support/scripted_modal_runner.h"
#include "tile_fixture.h"
#include "ui_Widget.h"

// The tile keeps these to itself; the tile's tests read them the same way.
class TestVYPlayWidget {
public:
    // Returns the status text the tile shows while opening, such as "Connecting..." or "Receiving
    // Data...".
    static QString connectText(VYPlayWidget* t) { return t->m_strConnect; }
    // A tile counts as blinking only when the icon flag is set and the alarm timer is running.
    static bool alarmBlinks(VYPlayWidget* t) { return t->m_bAlarmIconEnable && t->m_timerAlarm.isActive(); }
    // The tile gives up on a camera with no picture after 30 s of wall
    // clock; a loaded machine must not reach that in a test.
    static void holdPlayTimeout(VYPlayWidget* t) { t->m_timerPlay.stop(); }
};

namespace {

using namespace std::chrono_literals;

// Counts the recorded fake calls that start with prefix; rfind(prefix, 0) == 0 is a starts-with
// test. The calls are taken once into a local.
int count(const char* prefix)
{
    const auto calls = clientapi_fake::Calls();
    return int(std::count_if(calls.begin(), calls.end(),
                             [prefix](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

// Builds a record as slotAddDevice takes it. Local records get handle 7, which the LAN invite text
// in framesReachTheBoundTile shows, and account records get -1.
_DevInfo record(const char* id, const char* alias, bool local, int state, int channels = 1,
                const char* video = "H264")
{
    _DevInfo info;
    info.iHandle = local ? 7 : -1;
    info.nStatus = state;
    info.nCount = channels;
    info.isLocal = local;
    vyCopyText(info.devid, id);
    vyCopyText(info.alias, alias);
    vyCopyText(info.videoType, video);
    vyCopyText(info.audioType, "G711");
    return info;
}

// Aborts the run through qFatal when the item has no record, rather than comparing a blank one.
_DevInfo recordOf(QStandardItem* item)
{
    _DevInfo info;
    if (!vyItemRecord(item, info))
        qFatal("item without a record");
    return info;
}

// Returns the texts of the top-level rows in order, with their state words.
QStringList texts(QStandardItemModel* model)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->item(r)->text();
    return out;
}

// Runs the sqlite3 tool on db, allowing up to 120000 ms. An unfinished run returns a marker that
// matches no expected value, so the comparison fails. The output is trimmed, so "1\n" compares
// equal to "1".
QString sqlite(const QString& db, const QString& query)
{
    const ToolRun run = runTool(QStringLiteral("sqlite3"), {db, query}, 120000);
    if (!run.exited)
        return QStringLiteral("<sqlite3 did not finish>");
    return QString::fromUtf8(run.out).trimmed();
}

// A window the client API's callbacks reach, torn down before the next test.
struct Window {
    // The window holds no modal runner. Tests that expect boxes declare a ScriptedModalRunner
    // before the Window, so the runner is built first and destroyed after it.
    Window() { g_pWidget = &w; }
    // Waits up to 30 s for callbacks in flight before the widget is destroyed.
    ~Window() { QVERIFY(clientapi_fake::Drain(30s)); }
    Widget w;
    // Exposes the generated form, so tests can read the labels directly.
    Ui::Widget* ui() { return w.ui; }
};

}  // namespace

class TestMainWindowBridge : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test: clears the application's settings and resets the fake's calls and
    // results.
    void init()
    {
        QSettings(vyOrgnizationName, vyApplicationName).clear();
        clientapi_fake::Reset();
    }

    // Each row gives the reported status and channel count, the stored alias, and the expected
    // state, channel count and item text. Status 2 shows as online with state 1. Status 5 keeps
    // state 5 and shows no state word. A count of 0 is stored as 1, and without an alias the devid
    // is shown.
    void lanPresenceBecomesAnItem_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("status 2") << 2 << 1 << "Garden" << 1 << 1 << "Garden\nonline";
        QTest::newRow("status 5") << 5 << 1 << "Garden" << 5 << 1 << "Garden";
        QTest::newRow("status 0") << 0 << 1 << "" << 0 << 1 << "CAMT000001ABCDE\noffline";
        QTest::newRow("count 0, no alias") << 1 << 0 << "" << 1 << 1 << "CAMT000001ABCDE\nonline";
    }
    void lanPresenceBecomesAnItem()
    {
        QFETCH(int, status);
        QFETCH(int, channels);
        QFETCH(QString, alias);
        QFETCH(int, state);
        QFETCH(int, count);
        QFETCH(QString, text);
        // The alias is stored under LanDataListAlias/<devid> before the window exists, so the new
        // item takes it.
        if (!alias.isEmpty())
            QSettings(vyOrgnizationName, vyApplicationName)
                .setValue(QStringLiteral("LanDataListAlias/CAMT000001ABCDE"), alias);
        Window win;
        win.w.initCAMT();
        if (status == 0)  // the client API does not report it; the window shows it offline
            win.w.LanDataCallBack(nullptr, "CAMT000001ABCDE", "H264", 9, channels, status, "G711");
        else
            clientapi_fake::LanPresence("CAMT000001ABCDE", "322", 9, channels, status);
        // The presence arrives through the fake asynchronously, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(win.w.lanModel->rowCount(), 1, 30000);
        QStandardItem* item = win.w.lanModel->item(0);
        QCOMPARE(item->text(), text);
        QCOMPARE(item->toolTip(), QStringLiteral("CAMT000001ABCDE"));
        // Black is the colour of an item that is not playing; a playing item turns (7, 126, 255).
        QCOMPARE(item->foreground().color(), QColor(0, 0, 0));
        const _DevInfo info = recordOf(item);
        QCOMPARE(info.nStatus, state);
        QCOMPARE(info.nCount, count);
        // The handle reported with the presence, 9 on both paths, is stored in the record.
        QCOMPARE(info.iHandle, 9);
        QVERIFY(info.isLocal);
        QString id = QStringLiteral("CAMT000001ABCDE");
        _DevInfo stored;
        // The registry entry for the local channel 0 holds the same state as the item.
        QVERIFY(FindLANMapDevInfo(id, stored, true, 0, 1));
        QCOMPARE(stored.nStatus, state);
    }

    // A handler captures every log message while three settings answers carrying a password go
    // through. These are two LAN answers (305 and 306) and one system answer (305). The
    // alarm-settings signal fires twice and the SD-card signal once. No captured line may contain
    // the password text, and no LAN item is made.
    void settingsAnswersAreNeverLogged()
    {
        // Static, because the lambda must capture nothing to convert to the QtMessageHandler
        // function pointer, and a static is reachable without a capture.
        static QStringList logged;
        logged.clear();
        QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            logged << m;
        });
        Window win;
        QSignalSpy alarm(&win.w, &Widget::signalAlarmSettingsBack);
        QSignalSpy sd(&win.w, &Widget::signalSDCardDataBack);
        win.w.LanDataCallBack(nullptr, "305", "CAMT000001ABCDE", 1, 2, 3, "user=a;pass=SECRET1;");
        win.w.LanDataCallBack(nullptr, "306", "CAMT000001ABCDE", 1, 2, 3, "ftp=b;pass=SECRET2;");
        char text[] = "pass=SECRET3;";
        win.w.VYSystemCallBack(nullptr, 305, text, int(sizeof text));
        // The old handler is restored before any QCOMPARE, so an early return from a failing check
        // still leaves it in place.
        qInstallMessageHandler(previous);
        QCOMPARE(alarm.count(), 2);
        QCOMPARE(sd.count(), 1);
        // The signal's first argument is the devid and its third is the answer text, unchanged.
        QCOMPARE(alarm.at(0).at(0).toString(), QStringLiteral("CAMT000001ABCDE"));
        QCOMPARE(alarm.at(0).at(2).toString(), QStringLiteral("user=a;pass=SECRET1;"));
        // Something was logged, so the scan below is not vacuous.
        QVERIFY(!logged.isEmpty());
        for (const QString& line : logged)
            QVERIFY2(!line.contains(QLatin1String("SECRET")), qPrintable(line));
        QCOMPARE(win.w.lanModel->rowCount(), 0);
    }

    // A recorder with four channels and a stored alias gives Shop_CH1 through Shop_CH4, with
    // nChannel 0 to 3, followed by the camera. Only the camera triggers signalAutoPlay. A second
    // presence for the camera changes only its registry entry, and a record with no channels adds
    // nothing.
    void recorderChannelsAndRepeatedAnswers()
    {
        QSettings(vyOrgnizationName, vyApplicationName).setValue(QStringLiteral("LanDataListAlias/DVR0000001ABCDE"),
                                                                 QStringLiteral("Shop"));
        Window win;
        QSignalSpy autoPlay(&win.w, &Widget::signalAutoPlay);
        win.w.initCAMT();
        clientapi_fake::LanPresence("DVR0000001ABCDE", "vydvr", 4, 4, 1);
        clientapi_fake::LanPresence("CAMT000001ABCDE", "322", 5, 1, 1);
        QTRY_COMPARE_WITH_TIMEOUT(win.w.lanModel->rowCount(), 5, 30000);
        QCOMPARE(texts(win.w.lanModel),
                 QStringList({"Shop_CH1\nonline", "Shop_CH2\nonline", "Shop_CH3\nonline", "Shop_CH4\nonline",
                              "CAMT000001ABCDE\nonline"}));
        for (int ch = 0; ch < 4; ++ch)
            QCOMPARE(recordOf(win.w.lanModel->item(ch)).nChannel, ch);
        QTRY_COMPARE_WITH_TIMEOUT(autoPlay.count(), 1, 30000);
        QCOMPARE(autoPlay.at(0).at(0).toString(), QStringLiteral("CAMT000001ABCDE"));

        // A second answer replaces the registry entry and nothing else.
        clientapi_fake::LanPresence("CAMT000001ABCDE", "322", 6, 1, 2);
        // The drain returns once the callback has run, and the QTRY then waits until the registry
        // shows the new handle 6.
        QVERIFY(clientapi_fake::Drain(30s));
        QTRY_VERIFY_WITH_TIMEOUT(
            [] {
                QString id = QStringLiteral("CAMT000001ABCDE");
                _DevInfo e;
                return FindLANMapDevInfo(id, e, true, 0, 1) && e.iHandle == 6;
            }(),
            30000);
        // The row count, the camera's text and the auto-play count all stay as the first answer
        // left them.
        QCOMPARE(win.w.lanModel->rowCount(), 5);
        QCOMPARE(win.w.lanModel->item(4)->text(), QStringLiteral("CAMT000001ABCDE\nonline"));
        QCOMPARE(autoPlay.count(), 1);

        // No channels: nothing at all.
        win.w.slotAddDevice(QStringLiteral("NONE"), record("NONE", "x", true, 1, 0), true);
        QCOMPARE(win.w.lanModel->rowCount(), 5);
    }

    // Each row gives a system code, the account mode before it, the signal expected (or "worker"
    // or none), and that signal's argument. Every case leaves the mode at 3.
    void systemCodesByAccountMode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("argument");
        QTest::newRow("0 retrieval") << 0 << 2 << "retrieve" << 1;
        QTest::newRow("0 registration") << 0 << 1 << "register" << 1;
        QTest::newRow("0 login") << 0 << 0 << "worker" << 0;
        QTest::newRow("0 nothing pending") << 0 << 3 << "" << 0;
        QTest::newRow("1 retrieval") << 1 << 2 << "retrieve" << 0;
        QTest::newRow("1 login") << 1 << 0 << "loginfailed" << 0;
        QTest::newRow("1 registration") << 1 << 1 << "" << 0;
        QTest::newRow("1 nothing pending") << 1 << 3 << "" << 0;
    }
    void systemCodesByAccountMode()
    {
        QFETCH(int, code);
        QFETCH(int, mode);
        QFETCH(QString, signal);
        QFETCH(int, argument);
        ScriptedModalRunner runner;  // the result slots show boxes
        Window win;
        QSignalSpy retrieve(&win.w, &Widget::signalRetrievePwd);
        QSignalSpy reg(&win.w, &Widget::signalRegister);
        QSignalSpy failed(&win.w, &Widget::loginfailed);
        win.w.iAccountMode = mode;
        // A null text with length 0 is accepted, and the callback returns 1.
        QCOMPARE(win.w.VYSystemCallBack(nullptr, code, nullptr, 0), 1);
        QCOMPARE(win.w.iAccountMode, 3);
        QCOMPARE(retrieve.count(), signal == "retrieve" ? 1 : 0);
        QCOMPARE(reg.count(), signal == "register" ? 1 : 0);
        QCOMPARE(failed.count(), signal == "loginfailed" ? 1 : 0);
        if (signal == "retrieve")
            QCOMPARE(retrieve.at(0).at(0).toInt(), argument);
        if (signal == "register")
            QCOMPARE(reg.at(0).at(0).toInt(), argument);
        // Only code 0 in login mode hands the worker command 0; every other case leaves -1.
        QCOMPARE(win.w.iThreadCmd.load(), signal == "worker" ? 0 : -1);
    }

    // Drives the worker through a login. The account result brings a registration call and the
    // "Registering..." line but no success. Each monitor registration then brings one vy_GetItem
    // and one success. Command 103 fetches the list again without a success. A failed registration
    // call and a refused registration each warn once.
    void workerRunsTheLoginRequests()
    {
        ScriptedModalRunner runner;
        Window win;
        win.w.initCAMT();
        // The worker thread emits these: a QSignalSpy would be filled there
        // while this thread reads it, so they are counted here, queued.
        QObject here;
        // Plain values suffice, because the queued lambdas run on this thread, where they are
        // read.
        int successes = 0;
        QStringList log;
        connect(&win.w, &Widget::loginsuccessed, &here, [&] { ++successes; }, Qt::QueuedConnection);
        connect(&win.w, &Widget::signalCAMTLog, &here, [&](const QString& text) { log << text; },
                Qt::QueuedConnection);
        win.w.iAccountMode = 0;
        clientapi_fake::AccountResult(0);
        // A worker that had not reached its first wait acts twice, as it may.
        QTRY_VERIFY_WITH_TIMEOUT(count("vy_RegionMonServer") >= 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(log.count() >= 1, 30000);
        QCOMPARE(log.at(0), QStringLiteral("Registering..."));
        QCOMPARE(successes, 0);

        clientapi_fake::MonitorRegistered(true);
        QTRY_COMPARE_WITH_TIMEOUT(count("vy_GetItem"), 1, 30000);
        clientapi_fake::MonitorRegistered(true);
        QTRY_COMPARE_WITH_TIMEOUT(count("vy_GetItem"), 2, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(successes, 2, 30000);

        // The add-camera answer's command fetches the list again.
        win.w.iThreadCmd = 103;
        // The command is stored before the event is set, so the worker finds 103 when it wakes.
        win.w.workerEvent.SetVYEvent();
        QTRY_COMPARE_WITH_TIMEOUT(count("vy_GetItem"), 3, 30000);
        // Delivers any queued loginsuccessed, so the count of 2 proves that command 103 emitted
        // none.
        QCoreApplication::processEvents();
        QCOMPARE(successes, 2);

        // A failed registration and a refused one both warn.
        clientapi_fake::SetResult("vy_RegionMonServer", -1);
        win.w.iAccountMode = 0;
        clientapi_fake::AccountResult(0);
        clientapi_fake::MonitorRegistered(false);
        QTRY_COMPARE_WITH_TIMEOUT(runner.records.size(), 2, 30000);
        for (const ModalRecord& r : runner.records)
            QCOMPARE(r.informativeText, QStringLiteral("Regist monitor fail."));
    }

    // Double-clicking a LAN camera invites it with its handle and video type. It binds a tile,
    // marks the record playing with state 2, and colours the item blue. Frames for an unknown call
    // only count toward the data rate, while frames for this call draw a picture. Double-clicking
    // again selects the tile, and closing ends the tile even when the close request fails.
    void framesReachTheBoundTile()
    {
        ScriptedModalRunner runner;  // a box must fail the test, not block it
        Window win;
        win.w.initCAMT();
        win.w.slotAddDevice(QStringLiteral("CAMT000001ABCDE"), record("CAMT000001ABCDE", "Cam", true, 1), true);
        QStandardItem* item = win.w.lanModel->item(0);
        win.w.on_treeView_lan_doubleClicked(item->index());
        // The call id of the latest invite, which the tile is looked up by.
        const std::string callid = clientapi_fake::LastCallId();
        QVERIFY(!callid.empty());
        QCOMPARE(count("vy_DoLanInvite(\""), 1);
        QVERIFY(clientapi_fake::CallText().find("vy_DoLanInvite(\"" + callid + "\",7,\"H264\",0)") !=
                std::string::npos);
        const _DevInfo info = recordOf(item);
        QVERIFY(info.bPlaying);
        QCOMPARE(info.nStatus, 2);
        const int tile = info.iWidget;
        QVERIFY(tile >= 0 && tile < VY_TILE_COUNT);
        TestVYPlayWidget::holdPlayTimeout(arrWidgetPlay[tile]);
        // Call type 3 follows the LAN open; CloseLan below leaves 4.
        QCOMPARE(win.w.iCallType, 3);
        QCOMPARE(TestVYPlayWidget::connectText(arrWidgetPlay[tile]), QStringLiteral("Receiving Data..."));
        QCOMPARE(item->foreground().color(), QColor(7, 126, 255));
        QCOMPARE(win.w.findPlayWidget(QString::fromStdString(callid)), tile);

        const camt_test::Clip& clip = tiletest::clipFor(tiletest::kMJPEG);
        win.w.dataRateTimer.stop();  // its tick would zero the count between the frames
        win.w.iRecvBytes = 0;
        const std::vector<char>& frame = clip.frames.at(0);
        // Fired with an unknown call id: the bytes still add to iRecvBytes, but no tile draws.
        clientapi_fake::FireVideo("no-such-call", 1, frame.data(), int(frame.size()), 5, tiletest::kCodecMJPEG,
                                  0, tiletest::kKey, 0);
        QVERIFY(clientapi_fake::Drain(30s));
        QCOMPARE(win.w.iRecvBytes.load(), int(frame.size()));
        QImage picture;
        unsigned resolution = 0;
        arrWidgetPlay[tile]->getCurrentImage(picture, resolution);
        QVERIFY(picture.isNull());

        // The same frame for the tile's own call draws a picture of the clip's width and doubles
        // the byte count.
        clientapi_fake::FireVideo(callid.c_str(), 1, frame.data(), int(frame.size()), 5, tiletest::kCodecMJPEG, 0,
                                  tiletest::kKey, 0);
        QTRY_VERIFY_WITH_TIMEOUT((arrWidgetPlay[tile]->getCurrentImage(picture, resolution), !picture.isNull()),
                                 30000);
        QCOMPARE(picture.width(), clip.width);
        QCOMPARE(win.w.iRecvBytes.load(), 2 * int(frame.size()));
        QCOMPARE(runner.records.size(), 0);

        // Double-clicking it again selects its tile and opens nothing.
        win.w.on_treeView_lan_doubleClicked(item->index());
        QCOMPARE(selectWidget, tile);
        QCOMPARE(count("vy_DoLanInvite(\""), 1);

        // Closing, even when the request cannot be sent, ends the tile.
        clientapi_fake::SetResult("vy_DoLanClose", -1);
        // CloseLan returns 1 and resets the record (not playing, no tile, state 1, empty call id)
        // even though the close request returned -1.
        QCOMPARE(win.w.CloseLan(item, true), 1);
        QCOMPARE(count("vy_DoLanClose(\""), 1);
        QVERIFY(!arrWidgetPlay[tile]->m_widgetInfo.bPlaying);
        const _DevInfo closed = recordOf(item);
        QVERIFY(!closed.bPlaying);
        QCOMPARE(closed.iWidget, -1);
        QCOMPARE(closed.nStatus, 1);
        QCOMPARE(closed.callid[0], '\0');
        QCOMPARE(win.w.iCallType, 4);
        QCOMPARE(item->foreground().color(), QColor(0, 0, 0));
        QCOMPARE(win.w.findPlayWidget(QString::fromStdString(callid)), -1);
        QString id = QStringLiteral("CAMT000001ABCDE");
        _DevInfo stored;
        QVERIFY(FindLANMapDevInfo(id, stored, true, 0, 1));
        // The registry's entry also returns to state 1.
        QCOMPARE(stored.nStatus, 1);
    }

    // A LAN call that failed in the client closes its tile with the tile's
    // failure message at once; another call's failure touches nothing.
    void lanCallFailureClosesTheTile()
    {
        ScriptedModalRunner runner;
        Window win;
        win.w.initCAMT();
        win.w.slotAddDevice(QStringLiteral("CAMT000001ABCDE"), record("CAMT000001ABCDE", "Cam", true, 1), true);
        QStandardItem* item = win.w.lanModel->item(0);
        win.w.on_treeView_lan_doubleClicked(item->index());
        const std::string callid = clientapi_fake::LastCallId();
        const int tile = recordOf(item).iWidget;
        QVERIFY(tile >= 0 && tile < VY_TILE_COUNT);
        TestVYPlayWidget::holdPlayTimeout(arrWidgetPlay[tile]);

        // A failure for another call id leaves the tile playing and shows no box.
        clientapi_fake::FireVideo("no-such-call", 0, nullptr, ClientCode::CallFailed, 0, 0, 0, 0, 0);
        QVERIFY(clientapi_fake::Drain(30s));
        QCoreApplication::processEvents();
        QVERIFY(recordOf(item).bPlaying);
        QCOMPARE(runner.records.size(), 0);

        // Records the refresh count so the failure can be shown to add exactly one.
        const int refreshes = count("vy_LanRefresh(");
        clientapi_fake::FireVideo(callid.c_str(), 0, nullptr, ClientCode::CallFailed, 0, 0, 0, 0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(runner.records.size(), 1, 30000);
        QCOMPARE(runner.records.at(0).informativeText,
                 QStringLiteral("The requesting camera CAMT000001ABCDE video failure!\n"
                                "The camera Cam did not answer."));
        // As after the wait for a picture ran out: the LAN tree is asked for again.
        QVERIFY(!arrWidgetPlay[tile]->m_widgetInfo.bPlaying);
        QCOMPARE(count("vy_LanRefresh("), refreshes + 1);
        QCOMPARE(count("vy_DoLanClose(\""), 1);
        QCOMPARE(win.w.findPlayWidget(QString::fromStdString(callid)), -1);
    }

    // Opening an offline camera shows an offline box. A failed invite shows the request failure
    // and leaves the camera stopped. With every tile busy, nothing happens at all. A drop plays
    // the pressed camera on a free tile and clears the status line. When no picture arrives in
    // time, a box names the camera as the tree shows it.
    void openingRefusals()
    {
        ScriptedModalRunner runner;
        Window win;
        win.w.slotAddDevice(QStringLiteral("OFF"), record("OFF", "Off", true, 0), true);
        win.w.slotAddDevice(QStringLiteral("ON"), record("ON", "On", true, 1), true);
        win.w.on_treeView_lan_doubleClicked(win.w.lanModel->item(0)->index());
        QCOMPARE(runner.records.size(), 1);
        QCOMPARE(runner.records.at(0).informativeText,
                 QStringLiteral("The camera OFF is offline, please check network!"));

        clientapi_fake::SetResult("vy_DoLanInvite", -1);
        win.w.on_treeView_lan_doubleClicked(win.w.lanModel->item(1)->index());
        QCOMPARE(runner.records.size(), 2);
        QCOMPARE(runner.records.at(1).informativeText,
                 QStringLiteral("The requesting camera ON video failure!\nThe request to the camera On could not be sent."));
        QVERIFY(!recordOf(win.w.lanModel->item(1)).bPlaying);
        QCOMPARE(win.w.iCallType, 3);

        // A full layout: nothing at all.
        clientapi_fake::SetResult("vy_DoLanInvite", 0);
        // Set by hand, so the check below shows that the refused open left the call type
        // unchanged.
        win.w.iCallType = 4;
        win.w.on_pB_splitScreen_1_clicked();
        // Marks every tile busy by hand and frees them again afterwards, so the drop below finds
        // tile 0 free.
        for (VYPlayWidget* t : arrWidgetPlay)
            t->m_widgetInfo.bPlaying = true;
        win.w.on_treeView_lan_doubleClicked(win.w.lanModel->item(1)->index());
        for (VYPlayWidget* t : arrWidgetPlay)
            t->m_widgetInfo.bPlaying = false;
        QCOMPARE(win.w.iCallType, 4);
        QCOMPARE(runner.records.size(), 2);

        // A drop onto a free tile with the pressed item.
        win.w.on_treeView_lan_pressed(win.w.lanModel->item(1)->index());
        win.w.ui->label_log->setText(QStringLiteral("old"));
        win.w.slotDragPlay(0);
        const _DevInfo dropped = recordOf(win.w.lanModel->item(1));
        QVERIFY(dropped.bPlaying);
        QCOMPARE(dropped.iWidget, 0);
        QCOMPARE(win.w.iCallType, 4);
        QVERIFY(win.w.ui->label_log->text().isEmpty());
        // Dropping what plays, or onto a playing tile, does nothing.
        win.w.slotDragPlay(1);
        win.w.slotDragPlay(0);
        // The two invites are the failed one and the drop; neither of the last two drops sent one.
        QCOMPARE(count("vy_DoLanInvite(\""), 2);

        // No picture in time: the camera, as the tree names it, did not answer.
        win.w.slotPlayTimeOut(0);
        QCOMPARE(runner.records.size(), 3);
        QCOMPARE(runner.records.at(2).informativeText,
                 QStringLiteral("The requesting camera ON video failure!\nThe camera On did not answer."));
        QVERIFY(!arrWidgetPlay[0]->m_widgetInfo.bPlaying);
    }

    // Each row gives a code, the answer text, whether the call keeps playing, the record's
    // iPermission, the tile's status text, the expected box, and whether W1 stays in wanCallHash.
    // The row names show that only a text with exactly two ';' is read: "one ;", "three ;" and an
    // unknown flag leave everything as it was.
    void accountCallResults_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("permission");
        QTest::addColumn<QString>("connect");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("pending");
        const QString wait = QStringLiteral("Connecting...");
        const QString recv = QStringLiteral("Receiving Data...");
        QTest::newRow("105 flag 5") << 105 << "devid=W1;flag=5;" << true << 1 << recv << "" << true;
        QTest::newRow("105 flag 6") << 105 << "devid=W1;flag=6;" << true << 1 << recv << "" << true;
        QTest::newRow("105 flag 7") << 105 << "devid=W1;flag=7;" << true << 3 << recv << "" << true;
        QTest::newRow("105 flag 2")
            << 105 << "devid=W1;flag=2;" << false << 0 << ""
            << "Watch the password is incorrect,Please check the camera sticker \"Access Code\"!\n"
               "The camera Yard refused the access code."
            << false;
        QTest::newRow("105 flag 3") << 105 << "devid=W1;flag=3;" << false << 0 << ""
                                    << "The requesting camera video failure!\nThe camera Yard refused the video."
                                    << false;
        QTest::newRow("106 flag 2") << 106 << "devid=W1;flag=2;" << false << 0 << ""
                                    << "The requesting camera W1 video failure!\nThe camera Yard refused the video."
                                    << false;
        QTest::newRow("106 flag 1") << 106 << "devid=W1;flag=1;" << true << 0 << wait << "" << false;
        QTest::newRow("one ;") << 105 << "devid=W1;flag=7" << true << 0 << wait << "" << true;
        QTest::newRow("three ;") << 105 << "devid=W1;flag=7;;" << true << 0 << wait << "" << true;
        QTest::newRow("unknown flag") << 105 << "devid=W1;flag=9;" << true << 0 << wait << "" << true;
    }
    // Double-clicking account camera W1 sends vy_DoInvite with the call id, devid and video type,
    // shows "Connecting...", sets call type 0 and keeps W1 in wanCallHash. The answer is then
    // delivered through signalWanSysCall.
    void accountCallResults()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(bool, playing);
        QFETCH(int, permission);
        QFETCH(QString, connect);
        QFETCH(QString, message);
        QFETCH(bool, pending);
        ScriptedModalRunner runner;
        Window win;
        win.w.slotAddDevice(QStringLiteral("W1"), record("W1", "Yard", false, 1), false);
        QStandardItem* item = win.w.wanModel->item(0);
        win.w.on_treeView_internet_doubleClicked(item->index());
        QVERIFY(clientapi_fake::CallText().find("vy_DoInvite(\"" + clientapi_fake::LastCallId() +
                                                "\",\"W1\",\"H264\",0)") != std::string::npos);
        const int tile = recordOf(item).iWidget;
        QCOMPARE(TestVYPlayWidget::connectText(arrWidgetPlay[tile]), QStringLiteral("Connecting..."));
        QCOMPARE(win.w.iCallType, 0);
        QVERIFY(win.w.wanCallHash.contains(QStringLiteral("W1")));

        emit win.w.signalWanSysCall(code, text);
        // The rebuild after "106 flag 1" makes a new item.
        item = win.w.wanModel->item(0);
        const _DevInfo info = recordOf(item);
        QCOMPARE(info.bPlaying, playing);
        QCOMPARE(info.iPermission, permission);
        QCOMPARE(arrWidgetPlay[tile]->m_widgetInfo.bPlaying, playing);
        if (playing)
            QCOMPARE(TestVYPlayWidget::connectText(arrWidgetPlay[tile]), connect);
        QCOMPARE(runner.records.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(runner.records.at(0).informativeText, message);
        QCOMPARE(win.w.wanCallHash.contains(QStringLiteral("W1")), pending);
        // Exactly one close request is sent whenever the answer stops the call, and none while it
        // plays on.
        QCOMPARE(count("vy_DoMonCloseDialog("), playing ? 0 : 1);
    }

    // The rate is shown and the byte count reset on each tick. 3072000 bytes show as 1000 Kbps, so
    // one Kbps step is 3072 bytes, and 3071 bytes round down to 0. A status-line text is cleared
    // on the third tick after it was set, and replacing the text starts the count again.
    void dataRateAndStatusLine()
    {
        Window win;
        QLabel* rate = win.ui()->label_dataRate;
        QLabel* log = win.ui()->label_log;
        win.w.iRecvBytes = 3072000;
        win.w.slotDataRate();
        QCOMPARE(rate->text(), QStringLiteral("Data Rate: 1000 Kbps  "));
        win.w.iRecvBytes = 3071;
        win.w.slotDataRate();
        QCOMPARE(rate->text(), QStringLiteral("Data Rate: 0 Kbps  "));
        // Each tick resets the byte count to zero.
        QCOMPARE(win.w.iRecvBytes.load(), 0);

        log->setText(QStringLiteral("status one"));
        win.w.slotDataRate();
        win.w.slotDataRate();
        QCOMPARE(log->text(), QStringLiteral("status one"));
        win.w.slotDataRate();
        QVERIFY(log->text().isEmpty());
        // A replaced message starts its count again.
        log->setText(QStringLiteral("status two"));
        win.w.slotDataRate();
        win.w.slotDataRate();
        log->setText(QStringLiteral("status three"));
        win.w.slotDataRate();
        win.w.slotDataRate();
        QCOMPARE(log->text(), QStringLiteral("status three"));
        win.w.slotDataRate();
        QVERIFY(log->text().isEmpty());
    }

    // Two LAN cameras are added, and only SHOWN's record names a tile, 3. An alarm for HIDDEN
    // writes a row to VYAlarmInfo.db but blinks no tile. An alarm for SHOWN blinks tile 3 alone
    // and adds a row naming the camera as a detection alarm, for two rows in all.
    void alarmsAddARowAndBlinkTheirTile()
    {
        Window win;
        win.w.initCAMT();
        win.w.slotAddDevice(QStringLiteral("SHOWN"), record("SHOWN", "S", true, 1), true);
        win.w.slotAddDevice(QStringLiteral("HIDDEN"), record("HIDDEN", "H", true, 1), true);
        _DevInfo shown = recordOf(win.w.lanModel->item(0));
        // Only the record's tile field is set; the camera is not playing, yet the alarm finds tile
        // 3 through the record.
        shown.iWidget = 3;
        vySetItemRecord(win.w.lanModel->item(0), shown);

        clientapi_fake::Alarm("HIDDEN");
        QVERIFY(clientapi_fake::Drain(30s));
        const QString db = userInfoDir + QStringLiteral("/VYAlarmInfo.db");
        // The row is written asynchronously, so the query is repeated until it reports 1.
        QTRY_COMPARE_WITH_TIMEOUT(sqlite(db, QStringLiteral("select count(*) from VYAlarmInfoTable;")),
                                  QStringLiteral("1"), 30000);
        for (VYPlayWidget* t : arrWidgetPlay)
            QVERIFY(!TestVYPlayWidget::alarmBlinks(t));

        clientapi_fake::Alarm("SHOWN");
        QTRY_VERIFY_WITH_TIMEOUT(TestVYPlayWidget::alarmBlinks(arrWidgetPlay[3]), 30000);
        const QString rows = sqlite(db, QStringLiteral("select * from VYAlarmInfoTable;"));
        QVERIFY2(rows.contains(QLatin1String("SHOWN")) && rows.contains(QLatin1String("detection alarm")),
                 qPrintable(rows));
        QCOMPARE(sqlite(db, QStringLiteral("select count(*) from VYAlarmInfoTable;")), QStringLiteral("2"));
        for (int t = 0; t < VY_TILE_COUNT; ++t)
            QCOMPARE(TestVYPlayWidget::alarmBlinks(arrWidgetPlay[t]), t == 3);
    }

    // Covers the account tree's order, with online rows above offline ones and the last added
    // first. It covers state changes in place, the rebuild from the registry with a playing item
    // kept on top, a LAN refresh that keeps only the playing item, and lookup by devid.
    void treeStatesRefreshAndRebuild()
    {
        QSettings(vyOrgnizationName, vyApplicationName).setValue(vykeys::kCurrentLoginUserName, "U");
        Window win;
        QStandardItemModel* wan = win.w.wanModel;
        // Online ones stand above offline ones, the last listed first.
        win.w.slotAddDevice(QStringLiteral("A"), record("A", "A", false, 1), false);
        win.w.slotAddDevice(QStringLiteral("C"), record("C", "C", false, 0), false);
        win.w.slotAddDevice(QStringLiteral("B"), record("B", "B", false, 1), false);
        QCOMPARE(texts(wan), QStringList({"B\nonline", "A\nonline", "C\noffline"}));
        // With B, A online and C offline, an offline item would go at row 3, the end, and an
        // online one at row 2, just above C.
        QCOMPARE(win.w.findInsertRow(0), 3);
        QCOMPARE(win.w.findInsertRow(1), 2);

        // changeItemIcon rewrites the state word in place: 0 gives offline and 1 gives online, and
        // the row does not move.
        win.w.changeItemIcon(wan->item(0), 0, 0, false, 0);
        QCOMPARE(wan->item(0)->text(), QStringLiteral("B\noffline"));
        win.w.changeItemIcon(wan->item(0), 1, 0, false, 0);
        QCOMPARE(wan->item(0)->text(), QStringLiteral("B\nonline"));

        // P plays; the rebuild keeps it and orders the registry's A, B, C.
        _DevInfo p = record("P", "P", false, 2);
        p.bPlaying = true;
        p.iWidget = 5;
        // Added directly with state 2 while playing, P lands on top, shows no state word and is
        // coloured blue.
        win.w.addModelItems(wan, p, 2, 0);
        QCOMPARE(wan->item(0)->text(), QStringLiteral("P"));
        QCOMPARE(wan->item(0)->foreground().color(), QColor(7, 126, 255));
        // A row without a record; the rebuild drops it.
        wan->appendRow(new QStandardItem(QStringLiteral("no record")));
        win.w.wanRefrush();
        // The rebuild keeps the playing P on top, now showing the state word, and the insert rows
        // shift by one.
        QCOMPARE(texts(wan), QStringList({"P\nonline", "B\nonline", "A\nonline", "C\noffline"}));
        QVERIFY(win.w.findInsertRow(0) == 4 && win.w.findInsertRow(1) == 3);

        // A LAN refresh keeps only the playing item.
        win.w.slotAddDevice(QStringLiteral("L1"), record("L1", "Idle", true, 1), true);
        _DevInfo l2 = record("L2", "Busy", true, 2);
        l2.bPlaying = true;
        win.w.addModelItems(win.w.lanModel, l2, 2, 0);
        const int refreshes = count("vy_LanRefresh");
        win.w.slotRefresh();
        // The playing item stays, the idle one goes, and one vy_LanRefresh is sent.
        QCOMPARE(texts(win.w.lanModel), QStringList({"Busy\nonline"}));
        QCOMPARE(count("vy_LanRefresh"), refreshes + 1);

        QString b = QStringLiteral("B");
        QString none;
        // B is row 1. An empty id or a null model gives null.
        QCOMPARE(win.w.findItemByDevid(b, wan), wan->item(1));
        QCOMPARE(win.w.findItemsByDevid(b, wan).size(), 1);
        QVERIFY(win.w.findItemByDevid(none, wan) == nullptr);
        QVERIFY(win.w.findItemByDevid(b, nullptr) == nullptr);
    }

    // At exit, the LAN cameras that played are stored under lastPlayWidget_LAN with "true", while
    // the account recorder is not stored. A new window with kAutoPlayLastDevice set invites each
    // stored camera once as its presence arrives, even if the presence repeats, and empties the
    // stored list.
    void exitRecordsAndReplays()
    {
        {
            Window win;
            win.w.slotAddDevice(QStringLiteral("L1"), record("L1", "One", true, 1), true);
            win.w.slotAddDevice(QStringLiteral("L2"), record("L2", "Two", true, 1), true);
            win.w.slotAddDevice(QStringLiteral("D1"), record("D1", "Dvr", false, 1, 1, "vydvr"), false);
            win.w.on_treeView_lan_doubleClicked(win.w.lanModel->item(0)->index());
            win.w.on_treeView_lan_doubleClicked(win.w.lanModel->item(1)->index());
            win.w.on_treeView_internet_doubleClicked(win.w.wanModel->item(0)->index());
            QCOMPARE(win.w.getPlayCount(), 3);
            win.w.closeAllVideo();
            QCOMPARE(win.w.getPlayCount(), 0);
            // closeAllVideo also clears the LAN-press flag.
            QVERIFY(!win.w.bPressedLan);
        }
        QSettings settings(vyOrgnizationName, vyApplicationName);
        settings.beginGroup(QStringLiteral("lastPlayWidget/lastPlayWidget_LAN"));
        QCOMPARE(settings.childKeys(), QStringList({"L1", "L2"}));
        QCOMPARE(settings.value("L1").toString(), QStringLiteral("true"));
        settings.endGroup();
        QVERIFY(settings.childGroups().contains(QStringLiteral("lastPlayWidget")));
        settings.beginGroup(QStringLiteral("lastPlayWidget/lastPlayWidget_WAN"));
        QVERIFY(settings.childKeys().isEmpty());
        settings.endGroup();

        settings.setValue(vykeys::kAutoPlayLastDevice, true);
        settings.sync();
        // Clears the recorded calls, so the invite count below covers only the second window.
        clientapi_fake::ClearCalls();
        Window win;
        win.w.initCAMT();
        clientapi_fake::LanPresence("L1", "322", 3, 1, 1);
        clientapi_fake::LanPresence("L2", "322", 4, 1, 1);
        QTRY_COMPARE_WITH_TIMEOUT(count("vy_DoLanInvite(\""), 2, 30000);
        clientapi_fake::LanPresence("L1", "322", 3, 1, 1);
        QVERIFY(clientapi_fake::Drain(30s));
        // Gives a late invite from the repeated presence time to appear before counting.
        QTest::qWait(50);
        QCOMPARE(count("vy_DoLanInvite(\""), 2);
        QCOMPARE(win.w.getPlayCount(), 2);
        QSettings after(vyOrgnizationName, vyApplicationName);
        after.beginGroup(QStringLiteral("lastPlayWidget/lastPlayWidget_LAN"));
        // The stored LAN list is emptied once it has been replayed.
        QVERIFY(after.childKeys().isEmpty());
    }
};

VY_GUI_TEST_MAIN(TestMainWindowBridge)
#include "mainwindow_bridge_test.moc"
