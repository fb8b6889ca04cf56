// Camera maintenance and the dialog openers of the main window against the
// recording client API: restore and reboot, the alarm e-mail and FTP
// answers (only one asked for opens its dialog), the network, motion-area,
// video-parameter, password, camera-management and help openers.
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QListWidget>
#include <QtTest/QtTest>

#include <atomic>

#include "gui/VYDeviceRegistry.h"
#include "gui/VYSettingsAnswer.h"
#include "gui/VYSettingsKeys.h"
#include "gui/dialogs/alarmconfig.h"
#include "gui/dialogs/configurenetwork.h"
#include "gui/dialogs/devicemanage.h"
#include "gui/dialogs/motiondetection.h"
#include "gui/dialogs/sdcardconfigure.h"
#include "gui/dialogs/updatepwd.h"
#include "gui/dialogs/videoparameter.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/recording_opener.h"
#include "ui_Widget.h"  // generated here for the fixture
#include "command_fixture.h"

using namespace cmdtest;

namespace {

// These are the two camera ids used throughout: kLanId is added as a local camera and kWanId as an
// account camera.
const QString kLanId = QStringLiteral("CAMT00AABCDEF");
const QString kWanId = QStringLiteral("CAMT00BABCDEF");
// This is the cached network text. Its fifth item is the mac field, which the reboot reads by
// position. The networkDialogTabs title check expects "(V2.0.80)" together with this text.
const char kNetworkText[] =
    "ip=192.168.1.10;mask=255.255.255.0;wet=192.168.1.1;dns=8.8.8.8;mac=00:11:22:33:44:55;flag=1;ver=80;status=1;";

// An alarm e-mail answer: 13 separators, the device id last.
QString alarmText(const QString& id)
{
    // The account branch takes the device id from this trailing devid item, so it must stay last.
    return QStringLiteral("a=1;b=2;c=3;d=4;e=5;f=6;g=7;h=8;i=9;j=10;k=11;l=12;m=13;devid=%1").arg(id);
}
// An FTP answer: 5 separators, the device id last.
QString ftpText(const QString& id) { return QStringLiteral("a=1;b=2;c=3;d=4;e=5;devid=%1").arg(id); }

// This is the fake monotonic time in milliseconds, read by the clock lambda. It is atomic so that
// it can be read from any thread.
std::atomic<int64_t> g_now{1000};

// A dialog run records what it was given.
struct Opened {
    // These fields are filled from the dialog under test. handle starts at -2 and className empty,
    // so a failed cast shows up as a default Opened in the comparisons.
    QString className;
    QString devid;
    QString text;
    int handle = -2;
    bool lan = false;
};

// For any dialog that is not an AlarmConfig, this returns a default Opened instead of failing.
Opened openedAlarm(QDialog* d)
{
    auto* a = qobject_cast<AlarmConfig*>(d);
    return a ? Opened{"AlarmConfig", a->m_strDevid, a->m_strAlarmInfo, a->m_iHandle, a->m_bLan} : Opened{};
}

Opened openedFtp(QDialog* d)
{
    auto* s = qobject_cast<SDCardConfigure*>(d);
    // The unsigned m_uHandle is cast so that it shares the int handle field with the alarm dialog.
    return s ? Opened{"SDCardConfigure", s->m_strDevid, s->m_strFtpInfo, int(s->m_uHandle), s->m_bLan} : Opened{};
}

// This converts the fake client's call log to QStrings so that whole sequences can be compared
// with QCOMPARE.
QStringList recorded()
{
    QStringList out;
    for (const std::string& c : clientapi_fake::Calls())
        out << QString::fromStdString(c);
    return out;
}

// This is the absolute path of the help subfolder of the application directory; helpDocument
// creates and removes files there.
QString helpFolder() { return QDir(QCoreApplication::applicationDirPath() + "/help").absolutePath(); }

}  // namespace

class TestMainWindowOpeners : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Time is driven by g_now, so the 30 s timeout can be passed without waiting;
        // cleanupTestCase puts a default clock back.
        setMonotonicClock([] { return g_now.load(); });
    }
    void cleanupTestCase() { setMonotonicClock(VYMonotonicClock()); }
    void init()
    {
        QSettings(vyOrgnizationName, vyApplicationName).clear();
        clientapi_fake::Reset();
        ClearLANMAPDevInfo();
        selectWidget = -1;
        // The fake clock restarts at 1000 so that every test sees the same time base.
        g_now = 1000;
    }

    void restoreAsksFirst()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        win.press(win.add(Camera{kLanId}));
        clientapi_fake::ClearCalls();
        // Each clickButton scripts the answer to the next message box. No sends nothing, while Yes
        // sends one restoration call with handle 7, and the second record is that question.
        runner.clickButton("No");
        win.w.slotRestoreDevice();
        QVERIFY(recorded().isEmpty());
        runner.clickButton("Yes");
        win.w.slotRestoreDevice();
        QCOMPARE(recorded(), QStringList({"DoLocalMonRestorationParam(7,0,0)"}));
        QCOMPARE(runner.records.size(), 2);
        QCOMPARE(runner.records[1].icon, QMessageBox::Question);
        QCOMPARE(runner.records[1].informativeText,
                 kLanId + " parameter configuration and camera password will be reset, Are you sure to restore the "
                          "factory settings?");
    }

    void rebootTakesTheMacOfTheCachedText()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        win.press(win.add(Camera{kLanId}));

        // Nothing cached: no question, nothing sent.
        clientapi_fake::ClearCalls();
        // With no cached text, the slot only queries the system info and asks nothing.
        win.w.slotRestartLanDevice();
        QCOMPARE(runner.records.size(), 0);
        QCOMPARE(recorded(), QStringList({QString("GetLanSysInfo(buf,201,\"%1\")").arg(kLanId)}));

        // The fifth item is not the MAC: nothing either.
        clientapi_fake::SetLanSysInfo(201, kLanId.toStdString(), "ip=1;mask=2;wet=3;dns=4;flag=1;mac=5;");
        win.w.slotRestartLanDevice();
        QCOMPARE(runner.records.size(), 0);

        // With the proper text, No sends no reset. Yes sends the reset with the MAC taken from
        // that text and then refreshes the LAN, which is the last recorded call.
        clientapi_fake::SetLanSysInfo(201, kLanId.toStdString(), kNetworkText);
        runner.clickButton("No");
        win.w.slotRestartLanDevice();
        QCOMPARE(count("DoLocalMonResetSystem("), 0);
        runner.clickButton("Yes");
        win.w.slotRestartLanDevice();
        QCOMPARE(runner.records.size(), 2);
        QCOMPARE(runner.records[1].informativeText, "Are you sure you want to reboot the camera " + kLanId + "?");
        QCOMPARE(count("DoLocalMonResetSystem(7,\"00:11:22:33:44:55\")"), 1);
        QCOMPARE(QString::fromStdString(clientapi_fake::Calls().back()), QString("vy_LanRefresh()"));
    }

    void settingsAnswers_data()
    {
        QTest::addColumn<bool>("ftp");
        QTest::newRow("alarm e-mail") << false;
        QTest::newRow("FTP") << true;
    }
    void settingsAnswers()
    {
        QFETCH(bool, ftp);
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        QStandardItem* lan = win.add(Camera{kLanId});
        Camera wanCam{kWanId};
        wanCam.local = false;
        wanCam.handle = -1;
        QStandardItem* wan = win.add(wanCam);
        // This request code is sent with the query: 201 for FTP and 200 for alarm e-mail.
        const int code = ftp ? 201 : 200;
        auto text = [ftp](const QString& id) { return ftp ? ftpText(id) : alarmText(id); };
        // ask presses the item and calls the matching slot. answer emits the signal that the
        // window receives when the client replies.
        auto ask = [&](QStandardItem* item) {
            win.press(item);
            if (ftp)
                win.w.slotSDCardSet();
            else
                win.w.slotAlarmSettings();
        };
        auto answer = [&](const QString& devid, bool local, const QString& body) {
            if (ftp)
                emit win.w.signalSDCardDataBack(devid, local, body);
            else
                emit win.w.signalAlarmSettingsBack(devid, local, body);
        };
        QList<Opened> opened;
        // This queues one handler for the next dialog run; it records what the dialog was given
        // and returns 1. It is queued just before each answer that must open a dialog.
        auto expectDialog = [&] {
            runner.answer([&opened, ftp](QDialog* d) {
                opened << (ftp ? openedFtp(d) : openedAlarm(d));
                return 1;
            });
        };

        // Not asked for: nothing opens, whoever sends it.
        answer(kLanId, true, text(kLanId));
        // An account answer carries an empty devid and local false; its id is known only from the
        // text.
        answer(QString(), false, text(kWanId));
        QCOMPARE(runner.records.size(), 0);

        // LAN: the whole text, once. Until it comes the pointer is busy and
        // the status line says what is awaited.
        clientapi_fake::ClearCalls();
        ask(lan);
        QCOMPARE(recorded(), QStringList({QString("vybGetLANInfo(\"%1\",7,%2,0,0)").arg(kLanId).arg(code)}));
        QCOMPARE(win.log(), QString("Waiting for the %1 settings of camera %2...")
                                .arg(ftp ? "SD card" : "alarm", kLanId));
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        expectDialog();
        answer(kLanId, true, text(kLanId));
        // Once the answer arrives, the busy cursor is gone and the log is cleared.
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(win.log(), QString());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].className, QString(ftp ? "SDCardConfigure" : "AlarmConfig"));
        QCOMPARE(opened[0].devid, kLanId);
        QCOMPARE(opened[0].text, text(kLanId));
        QCOMPARE(opened[0].handle, 7);
        QVERIFY(opened[0].lan);
        // A second identical answer opens nothing, because the request was used up by the first.
        answer(kLanId, true, text(kLanId));
        QCOMPARE(opened.size(), 1);

        // Account: the id from the text, the text cut after its last ";".
        clientapi_fake::ClearCalls();
        ask(wan);
        QCOMPARE(recorded(), QStringList({QString("vybGetWANInfo(\"%1\",%2,0,0)").arg(kWanId).arg(code)}));
        // An answer about another camera does not take the request.
        answer(QString(), false, text(kLanId));
        // Still one record: the answer named another camera, so the account request stays pending.
        QCOMPARE(runner.records.size(), 1);
        expectDialog();
        answer(QString(), false, text(kWanId));
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[1].devid, kWanId);
        // The expected text is cut just after its last ';', which drops the trailing devid item;
        // for ftpText it ends at "e=5;".
        QCOMPARE(opened[1].text, text(kWanId).left(text(kWanId).lastIndexOf(';') + 1));
        QVERIFY(!opened[1].lan);

        // Too late: 30 s have passed. Nothing opens, the wait ends and the
        // user is told once that the camera did not answer.
        ask(lan);
        // The clock moves 30001 ms, just past 30 s, so the answer arrives too late.
        g_now += 30001;
        answer(kLanId, true, text(kLanId));
        QCOMPARE(opened.size(), 2);
        runner.clickButton("Ok");
        // QTRY is used because the warning appears later, not inside answer; its 30000 ms timeout
        // is real time, not the fake clock.
        QTRY_COMPARE_WITH_TIMEOUT(runner.records.size(), 3, 30000);
        QCOMPARE(runner.records[2].icon, QMessageBox::Warning);
        QCOMPARE(runner.records[2].informativeText, "The camera " + kLanId + " did not answer.");
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(win.log(), QString());
        // After a further 300 ms the count is still 3, which shows the warning is shown only once.
        QTest::qWait(300);
        QCOMPARE(runner.records.size(), 3);

        // The camera left its tree while the request waited.
        ask(lan);
        // The row is removed while the request waits. The answer that follows opens no dialog and
        // shows no box.
        win.w.lanModel->removeRow(lan->row());
        answer(kLanId, true, text(kLanId));
        QCOMPARE(runner.records.size(), 3);
        QCOMPARE(runner.unanswered, 0);
    }

    // The answers come from the client's thread through the callback bridge.
    void answersThroughTheBridge()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        QStandardItem* lan = win.add(Camera{kLanId});
        Camera wanCam{kWanId};
        wanCam.local = false;
        wanCam.handle = -1;
        QStandardItem* wan = win.add(wanCam);
        QList<Opened> opened;
        // Two handlers are queued, one for each expected dialog; each one checks the dialog's type
        // itself.
        for (int n = 0; n < 2; ++n)
            runner.answer([&opened](QDialog* d) {
                opened << (qobject_cast<AlarmConfig*>(d) ? openedAlarm(d) : openedFtp(d));
                return 1;
            });

        // Unasked first: dropped.
        clientapi_fake::AlarmEmail email;
        email.port = 25;
        email.count = 2;
        email.sender = "cam@x.net";
        email.receiver = "me@x.net";
        email.server = "smtp.x.net";
        email.user = "cam";
        // The ';' here and the '=' in the FTP password appear escaped as ^scolon and ^equal in the
        // expected texts, so they cannot break the key=value; layout.
        email.password = "pw;1";
        clientapi_fake::Ftp ftp;
        ftp.port = 21;
        ftp.server = "ftp.x.net";
        ftp.user = "up";
        ftp.password = "pw=2";
        ftp.codetype = "FTP";
        const std::string lanId = kLanId.toStdString();
        const std::string wanId = kWanId.toStdString();
        clientapi_fake::AlarmEmailAnswer(lanId, email, false);
        clientapi_fake::FtpAnswer(wanId, ftp, true);
        // Drain waits up to 30 s for the fake client to deliver the queued answers; qWait(0) then
        // lets the signals reach the window.
        QVERIFY(clientapi_fake::Drain(std::chrono::seconds(30)));
        QTest::qWait(0);
        QCOMPARE(runner.records.size(), 0);

        win.press(lan);
        win.w.slotAlarmSettings();
        win.press(wan);
        win.w.slotSDCardSet();
        clientapi_fake::AlarmEmailAnswer(lanId, email, false);
        clientapi_fake::FtpAnswer(wanId, ftp, true);
        // The answers travel from the client's thread, so QTRY waits until both dialogs have run.
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 2, 30000);
        QCOMPARE(opened[0].className, QString("AlarmConfig"));
        QCOMPARE(opened[0].text, QStringLiteral("senc=0;port=25;count=2;ioin=0;sderror=0;sdmove=0;entype=0;"
                                                "sedemail=cam@x.net;reemail=me@x.net;smtpser=smtp.x.net;user=cam;"
                                                "pwd=pw^scolon1;emailinfo=;devid=%1")
                                     .arg(kLanId));
        QCOMPARE(opened[1].className, QString("SDCardConfigure"));
        QCOMPARE(opened[1].devid, kWanId);
        QCOMPARE(opened[1].text,
                 QStringLiteral("port=21;ftpserver=ftp.x.net;ftpuser=up;ftppswd=pw^equal2;codetype=FTP;"));
    }

    void sdSettingsNeedTheCapability()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        // For this camera the SD card slot logs "Camera not supported!" and sends no request.
        win.press(win.add(Camera{"CAMT001ABCDEF"}));
        clientapi_fake::ClearCalls();
        win.w.slotSDCardSet();
        QCOMPARE(win.log(), QString("Camera not supported!"));
        QVERIFY(recorded().isEmpty());
    }

    void networkDialogTabs()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        QStandardItem* item = win.add(Camera{kLanId});
        // The 201 text feeds the network tab and the 204 text feeds the WiFi tab, including the
        // SSID "home".
        clientapi_fake::SetLanSysInfo(201, kLanId.toStdString(), kNetworkText);
        clientapi_fake::SetLanSysInfo(204, kLanId.toStdString(),
                                      "open=1;ip=;mask=;wet=;dns=;mac=00:11:22:33:44:66;flag=1;sid=home;satype=none;"
                                      "keytype=0;entype=AES;");

        // No current item in the LAN tree: nothing opens.
        win.w.ui->pB_trackRoutes->click();
        QCOMPARE(runner.records.size(), 0);

        win.w.ui->treeView_lan->setCurrentIndex(item->index());
        QList<int> tabs;
        QStringList texts;
        // Two dialog runs are queued: the routes button must open on tab 1 and the LAN settings
        // button on tab 0. A box answer is queued after the first one for the message its OK
        // brings.
        for (int n = 0; n < 2; ++n) {
            runner.answer([&tabs, &texts, n](QDialog* d) {
                auto* c = qobject_cast<ConfigureNetwork*>(d);
                if (!c)
                    return 0;
                tabs << c->findChild<QTabWidget*>("tabWidget")->currentIndex();
                texts << c->windowTitle() + "|" + c->findChild<QComboBox*>("comboBox_name")->currentText();
                // The first run (WiFi tab) ends with a WiFi change.
                if (n == 0) {
                    c->findChild<QLineEdit*>("lineEdit_pwd")->setText("x");  // an edit enables OK
                    c->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
                }
                // The dialog's own result is returned, so the OK click decides whether the run
                // counts as accepted.
                return c->result();
            });
            if (n == 0)
                runner.answer([](QDialog*) { return 0; });  // the WiFi message box
        }
        win.w.ui->pB_trackRoutes->click();
        win.w.ui->pB_lanSetting->click();
        QCOMPARE(tabs, QList<int>({1, 0}));
        QCOMPARE(texts[0], "Configure Network " + kLanId + " (V2.0.80)|home");
        // Three records: the first dialog, the WiFi success box and the second dialog.
        QCOMPARE(runner.records.size(), 3);
        QCOMPARE(runner.records[1].informativeText,
                 QString("WiFi configuration success, please unplug the network cable."));
        // The window keeps no dialog pointer after the runs.
        QVERIFY(!win.w.pConfigureNetwork);
    }

    void tileDialogs()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        // This camera is played first; with it in the current tile, the detection-area opener only
        // logs "Camera not supported!".
        Camera other{"CAMT00CABCDEF"};
        other.video = "H264_1";
        const int sub = win.play(other);
        win.w.ui->label_log->clear();
        win.w.on_pB_detectionArea_clicked();
        QCOMPARE(win.log(), QString("Camera not supported!"));
        QCOMPARE(runner.records.size(), 0);

        Camera cam{kLanId};
        const int tile = win.play(cam);
        // The second camera must get its own tile, different from the first.
        QVERIFY(tile >= 0 && tile != sub);
        int channel = -1;
        runner.answer([&channel](QDialog* d) {
            if (auto* m = qobject_cast<MotionDetection*>(d))
                channel = m->channel;
            return 1;
        });
        win.w.on_pB_detectionArea_clicked();
        QCOMPARE(runner.records.last().className, QString("MotionDetection"));
        QCOMPARE(channel, 0);

        bool connected = false;
        int paramTile = -1;
        runner.answer([&](QDialog* d) {
            auto* v = qobject_cast<VideoParameter*>(d);
            if (!v)
                return 0;
            paramTile = v->m_iWidget;
            // disconnect returns true only if the connection existed. This proves the window
            // connected the resolution signal to slotResolutionChanged, and it also removes that
            // connection.
            connected = QObject::disconnect(v, &VideoParameter::signalResolutionChanged, &win.w,
                                            &Widget::slotResolutionChanged);
            return 1;
        });
        win.w.on_pB_setParameter_clicked();
        QVERIFY(connected);
        QCOMPARE(paramTile, tile);

        // An account camera without control gets neither.
        Camera view{kWanId};
        view.local = false;
        view.handle = -1;
        view.permission = 1;
        win.play(view);
        // The record count is taken here so the last check shows that neither button opened
        // anything.
        const int before = runner.records.size();
        win.w.on_pB_setParameter_clicked();
        QCOMPARE(win.log(), QString("Permission denied"));
        win.w.ui->label_log->clear();
        win.w.on_pB_detectionArea_clicked();
        QCOMPARE(win.log(), QString("Permission denied"));
        QCOMPARE(runner.records.size(), before);
    }

    void changePasswordHandsOverTheNewOne()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        win.w.strUserName = "alice";
        win.w.strPassword = "old";
        // With the login page showing, the button opens nothing.
        win.w.on_pB_changePasswd_clicked();  // login page: nothing
        QCOMPARE(runner.records.size(), 0);

        win.w.ui->stackedWidget->setCurrentWidget(win.w.ui->page_2);
        QString given;
        runner.answer([&given](QDialog* d) {
            auto* u = qobject_cast<UpdatePwd*>(d);
            given = u ? u->m_strPassword : QString();
            // The dialog receives the current password. After an accepted run, the window holds
            // the dialog's new password as pending.
            if (u)
                u->m_strNewPassword = "new1";
            return 1;
        });
        win.w.on_pB_changePasswd_clicked();
        QCOMPARE(given, QString("old"));
        QCOMPARE(win.w.strPendingPassword, QString("new1"));
        // Cancelled: nothing pending.
        win.w.strPendingPassword.clear();
        win.w.on_pB_changePasswd_clicked();
        QVERIFY(win.w.strPendingPassword.isEmpty());
    }

    void cameraManagementListsAdministeredCameras()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        // This adds one map entry per channel for an id, aliased as the id plus "-alias". Local
        // flag and admin value are the same for every channel.
        auto put = [](const char* id, bool local, int admin, int channels) {
            for (int ch = 0; ch < channels; ++ch) {
                _DevInfo info;
                info.isLocal = local;
                info.iAdmin = admin;
                info.nChannel = ch;
                vyCopyText(info.devid, id);
                vyCopyText(info.alias, QByteArray(id) + "-alias");
                QString key = QString::fromLatin1(id);
                AddLANMapDevInfo(key, info, local, 1, unsigned(ch));
            }
        };
        put("CAMT001ABCDEF", false, 1, 1);
        put("CAMT002ABCDEF", false, 1, 4);  // a recorder: one row
        put("CAMT003ABCDEF", false, 0, 1);  // shared with this account
        put("CAMT004ABCDEF", true, 1, 1);   // a LAN camera
        QList<QPair<QString, QString>> rows;
        runner.answer([&rows](QDialog* d) {
            if (auto* m = qobject_cast<DeviceManage*>(d)) {
                for (int r = 0; r < m->findChild<QListWidget*>(QStringLiteral("listWidget_devList"))->count(); ++r) {
                    const QListWidgetItem* item = m->findChild<QListWidget*>(QStringLiteral("listWidget_devList"))->item(r);
                    rows << qMakePair(item->toolTip(), item->text());
                }
            }
            return 1;
        });
        win.w.on_pB_wanSetting_clicked();
        // Only the two non-local cameras with admin 1 are listed. The four-channel camera appears
        // once, while the admin-0 and local cameras are left out.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0], qMakePair(QString("CAMT001ABCDEF"), QString("CAMT001ABCDEF-alias")));
        QCOMPARE(rows[1].first, QString("CAMT002ABCDEF"));
        // The window keeps no pointer to the dialog after the run.
        QVERIFY(!win.w.pDeviceManage);
    }

    void otherOpeners()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        // Each opener runs its dialog through the runner, so the records list the class names in
        // call order.
        win.w.on_pB_addDevice_clicked();
        win.w.on_pB_alarmLog_clicked();
        win.w.on_pB_videoSearch_clicked();
        QStringList classes;
        for (const ModalRecord& r : runner.records)
            classes << r.className;
        QCOMPARE(classes, QStringList({"AddDevice", "VYAlarmLogDialog", "VideoSearch"}));
        clientapi_fake::ClearCalls();
        win.w.on_pB_lanTool_clicked();
        QCOMPARE(count("vy_LanRefresh("), 1);
        // The text of signalCAMTLog goes straight to the log label.
        emit win.w.signalCAMTLog("a line");
        QCOMPARE(win.log(), QString("a line"));
    }

    void helpDocument_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("opened");   // under the help folder
        QTest::addColumn<QString>("missing");  // the path named by the box
        // Language 3 opens English.pdf. Language 4 finds no French.pdf and names the missing path
        // in a box, while 0 and 10 open nothing and show nothing.
        QTest::newRow("English") << 3 << "English.pdf" << "";
        QTest::newRow("French, no file") << 4 << "" << "French.pdf";
        QTest::newRow("language 0") << 0 << "" << "";
        QTest::newRow("language 10") << 10 << "" << "";
    }
    void helpDocument()
    {
        QFETCH(int, language);
        QFETCH(QString, opened);
        QFETCH(QString, missing);
        // An empty English.pdf is created and French.pdf removed, so which files exist is fixed
        // for every row.
        QDir().mkpath(helpFolder());
        QFile doc(helpFolder() + "/English.pdf");
        QVERIFY(doc.open(QIODevice::WriteOnly));
        doc.close();
        QFile::remove(helpFolder() + "/French.pdf");
        QSettings(vyOrgnizationName, vyApplicationName).setValue(vykeys::kSysLanguage, language);

        FakeSecretStore store;
        ScriptedModalRunner runner;
        // This opener records the paths it is given, which the opened check compares against.
        RecordingOpener opener;
        Window win(runner);
        win.w.on_pB_help_clicked();
        // The folder is removed right after the click, since the files only have to exist while
        // the opener runs.
        QDir(helpFolder()).removeRecursively();
        QCOMPARE(opener.opened, opened.isEmpty() ? QStringList() : QStringList({helpFolder() + "/" + opened}));
        if (missing.isEmpty()) {
            QCOMPARE(runner.records.size(), 0);
        } else {
            QCOMPARE(runner.records.size(), 1);
            QCOMPARE(runner.records[0].informativeText,
                     QString("The file %1 does not exist.").arg(helpFolder() + "/" + missing));
        }
    }
};

VY_GUI_TEST_MAIN(TestMainWindowOpeners)
#include "mainwindow_openers_test.moc"
