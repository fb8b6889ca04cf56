// The camera settings dialogs (video parameters, alarm e-mail, SD card and
// FTP) against the recording client API: what they load from the cached
// texts and answers, and exactly which calls their buttons make.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest/QtTest>

#include <unistd.h>

#include <cstdio>

#include "clientapi/clientapi.h"
#include "gui/VYAnswerWait.h"
#include "gui/dialogs/alarmconfig.h"
#include "gui/dialogs/sdcardconfigure.h"
#include "gui/dialogs/videoparameter.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"
#include "clientapi/fake/clientapi_fake.h"

namespace {

// Every cached text, expected call string and message below spells this device id out literally as
// "CAM1", so changing it means changing those strings too.
const char kDev[] = "CAM1";
// The clock the dialogs read once initTestCase installs it. Nothing resets it between tests; the
// video test adds 30001 to it to step past the 30 s answer deadline without waiting in real time.
int64_t g_now = 1000;

// Reads from the cache are dropped because a waiting dialog polls GetLanSysInfo on a timer, and
// their number would depend on timing. rfind(prefix, 0) == 0 is the starts-with test, so only
// calls beginning "GetLanSysInfo(" are filtered out.
QStringList recorded()
{
    QStringList out;
    for (const std::string& c : clientapi_fake::Calls())
        if (c.rfind("GetLanSysInfo(", 0) != 0)
            out << QString::fromStdString(c);
    return out;
}

// A VideoParamInfoText with every value valid, item n replaced.
QString videoText(const QMap<int, int>& changes = {}, int items = 15)
{
    // Index n in changes is the position in this list: 0 stream, 1 sha, 2 bri, 6 enc, 7 sens, 9
    // frequency, 13 aualarm, 14 thalarm. For example {{0, 15}} yields
    // "stream=15;sha=10;bri=20;..." with every other value left at its default.
    static const char* keys[] = {"stream", "sha", "bri", "sat", "con", "rate", "enc", "sens",
                                 "iropen", "frequency", "speed", "hue", "exposure", "aualarm", "thalarm"};
    // The defaults give the "valid" case its expected display: stream 512 in the field, sha 10
    // shown as "10", rate 25 as "25", enc 5 as "640x480", frequency 50 at index 1 and aualarm 2 at
    // index 1.
    static const int values[] = {512, 10, 20, 30, 40, 25, 5, 3, 0, 50, 0, 11, 12, 2, 1};
    QString text;
    // items below 15 drops trailing keys. For example videoText({}, 14) ends after "aualarm=2;"
    // and has 14 separators, which procPlayDevInfo rejects.
    for (int n = 0; n < items; ++n)
        text += QStringLiteral("%1=%2;").arg(keys[n]).arg(changes.value(n, values[n]));
    return text;
}

template <class T>
T* child(QObject* parent, const char* name)
{
    // qFatal stops the whole run when an object name no longer matches, so a renamed control shows
    // up as a named failure rather than as a null dereference.
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

QPushButton* boxButton(QObject* dialog, QDialogButtonBox::StandardButton which)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(which);
}

// Everything written to Qt's message handler, standard output and standard
// error while fn runs.
QString captureOutput(const std::function<void()>& fn)
{
    // Static because the handler installed below is a captureless lambda, which has to convert to
    // the plain function pointer QtMessageHandler and so cannot capture a local.
    static QString messages;
    messages.clear();
    // The previous handler is kept and put back at the end, so later tests log as before.
    QtMessageHandler old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        messages += m + QLatin1Char('\n');
    });
    QTemporaryFile file;
    if (!file.open())
        qFatal("no temporary file");
    // Flushing before the redirect keeps earlier buffered output out of the capture; flushing
    // again after fn runs pushes its buffered output into the file before the descriptors are
    // restored.
    std::fflush(stdout);
    std::fflush(stderr);
    // dup keeps the real descriptors 1 and 2, and dup2 points both at the temporary file, so
    // printf and direct writes to those descriptors are captured alike.
    const int savedOut = dup(1), savedErr = dup(2);
    dup2(file.handle(), 1);
    dup2(file.handle(), 2);
    fn();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    // The saved duplicates are closed once restored so each call does not leak two descriptors.
    close(savedOut);
    close(savedErr);
    qInstallMessageHandler(old);
    // Descriptors 1 and 2 share the file's offset with file.handle(), and the writes left it at
    // the end, so it is moved back to the start before reading.
    file.seek(0);
    // Qt messages come first, then the raw output, so the order between the two kinds is lost; the
    // callers only search the text.
    return messages + QString::fromUtf8(file.readAll());
}

// Fourteen fields and 13 separators. setAlarmInfo fills the form only from 13; the tests cut it to
// 12 or extend it to 14 to show that either fills nothing.
const QString kAlarmLan = QStringLiteral(
    "senc=0;port=465;count=2;ioin=1;sderror=0;sdmove=0;entype=1;sedemail=a@x.org;reemail=b@x.org;"
    "smtpser=smtp.x.org;user=u1;pwd=s3cret;emailinfo=;devid=CAM1");
// Unlike the answer, this text has no senc or devid, puts entype last and adds flag. The Test
// button sends it with flag 1 and OK with flag 0.
const QString kAlarmSent = QStringLiteral(
    "port=465;count=2;ioin=1;sderror=0;sdmove=0;sedemail=a@x.org;reemail=b@x.org;smtpser=smtp.x.org;user=u1;"
    "pwd=s3cret;emailinfo=;flag=%1;entype=1;");
// splite=150 is shown and sent back as 99, and stream=1 goes back as SDRecQC=1.
const QString kSdText = QStringLiteral(
    "move=1;outmove=0;auto=1;loopwr=1;splite=150;size=30436;use=1024;leftsize=29412;audio=0;stream=1;");
// Five separators. Cut before "codetype" it has four and fills nothing, and the FTP text sent back
// never includes devid.
const QString kFtpText = QStringLiteral("port=21;ftpserver=f.x.org;ftpuser=u;ftppswd=p;codetype=FTP;devid=CAM1");

}  // namespace

// Each private slot runs as one test. init clears the fake before each of them, so one test's
// cached texts and recorded calls never reach the next.
class CamsetTest : public QObject {
    Q_OBJECT

private:
    // Loads the text into a dialog of tile 4 for a LAN camera on handle 7.
    void open(VideoParameter& d, const QString& text, bool lan = true)
    {
        // The description is cached first, so setVideoPareameter finds it and fills the form
        // immediately instead of starting the wait.
        clientapi_fake::SetLanSysInfo(LanInfoKind::VideoParam, kDev, text.toStdString());
        QCOMPARE(d.setVideoPareameter(4, kDev, lan ? 7 : 0, lan, 0), 1);
        // Only the calls made by the test's own edits and clicks remain afterwards.
        clientapi_fake::ClearCalls();
    }

private slots:
    // All deadlines in the dialogs are measured against g_now from here on; cleanupTestCase puts a
    // default-constructed clock back.
    void initTestCase() { setMonotonicClock([] { return g_now; }); }
    void cleanupTestCase() { setMonotonicClock(VYMonotonicClock()); }
    void init() { clientapi_fake::Reset(); }

    // Before the camera's description is cached every input is disabled and
    // empty, the pointer is busy and the status line says what is awaited;
    // the description fills the form when it arrives. When it does not come
    // in 30 s, one message, and the dialog goes.
    void videoWaitsForTheDescription()
    {
        // It answers the modal message boxes the dialogs show. records keeps each box shown, and
        // unanswered must end at 0, so a queued answer that no box used also fails the test.
        ScriptedModalRunner runner;
        QLabel status;
        // status is a local label, so it is unset again at the end before it is destroyed.
        VYAnswerWait::setStatusLabel(&status);
        const QList<const char*> combos = {"comboBox_sharp", "comboBox_bright", "comboBox_exposure",
                                           "comboBox_contrast", "comboBox_saturat", "comboBox_hue",
                                           "comboBox_resolution", "comboBox_frequency", "comboBox_frameRate",
                                           "comboBox_alarm", "comboBox_audioalarm"};
        {
            VideoParameter d;
            QSignalSpy rejected(&d, &QDialog::rejected);
            // It returns 1 even though nothing is cached; the form is filled later by polling.
            QCOMPARE(d.setVideoPareameter(4, kDev, 7, true, 0), 1);
            for (const char* name : combos) {
                QVERIFY2(child<QComboBox>(&d, name)->currentText().isEmpty(), name);
                QVERIFY2(!child<QComboBox>(&d, name)->isEnabled(), name);
            }
            QCOMPARE(child<QLineEdit>(&d, "lineEdit_dataRate")->text(), QString());
            for (const char* name : {"lineEdit_dataRate", "horizontalSlider_dRate", "pushButton_dRateDown",
                                     "pushButton_dRateUp", "checkBox_bodyalarm"})
                QVERIFY2(!child<QWidget>(&d, name)->isEnabled(), name);
            QVERIFY(!boxButton(&d, QDialogButtonBox::Apply)->isEnabled());
            QCOMPARE(status.text(), QString("Waiting for the video parameters of camera CAM1..."));
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);

            // The description arrives after the dialog is open. QTRY waits in real time up to 30 s
            // for the polling to pick it up, while g_now stays still, so the deadline cannot pass
            // meanwhile.
            clientapi_fake::SetLanSysInfo(LanInfoKind::VideoParam, kDev, videoText().toStdString());
            QTRY_COMPARE_WITH_TIMEOUT(child<QComboBox>(&d, "comboBox_sharp")->currentText(), QString("10"), 30000);
            for (const char* name : combos)
                QVERIFY2(child<QComboBox>(&d, name)->isEnabled(), name);
            QCOMPARE(child<QLineEdit>(&d, "lineEdit_dataRate")->text(), QString("512"));
            QCOMPARE(child<QComboBox>(&d, "comboBox_resolution")->currentText(), QString("640x480"));
            QVERIFY(!QApplication::overrideCursor());
            QCOMPARE(status.text(), QString());
            QCOMPARE(rejected.count(), 0);
        }
        // No answer; and one read after the deadline, before the check has
        // run: not shown, and the wait ends with the one message only.
        for (const bool late : {false, true}) {
            clientapi_fake::Reset();
            VideoParameter d;
            QSignalSpy rejected(&d, &QDialog::rejected);
            // The count before this pass, so the check below looks only at the box this pass
            // shows.
            const int shown = runner.records.size();
            d.setVideoPareameter(4, kDev, 7, true, 0);
            // The answer is queued before the box exists, because the box is modal and the test
            // cannot click it after it appears.
            runner.clickButton("Ok");
            g_now += 30001;
            if (late) {
                clientapi_fake::SetLanSysInfo(LanInfoKind::VideoParam, kDev, videoText().toStdString());
                // Calls the polling slot by name at once: the description is already cached but
                // the deadline has passed, and the form must stay empty and disabled.
                QVERIFY(QMetaObject::invokeMethod(&d, "pollDescription"));
                QCOMPARE(child<QComboBox>(&d, "comboBox_sharp")->currentText(), QString());
                QVERIFY(!child<QComboBox>(&d, "comboBox_sharp")->isEnabled());
            }
            // The deadline check itself runs on a timer, so this waits in real time for its single
            // message box.
            QTRY_COMPARE_WITH_TIMEOUT(runner.records.size(), shown + 1, 30000);
            QCOMPARE(runner.records[shown].informativeText, QString("The camera CAM1 did not answer."));
            // Exactly one rejection: the dialog closes itself after the message.
            QCOMPARE(rejected.count(), 1);
            QVERIFY(!QApplication::overrideCursor());
            QCOMPARE(status.text(), QString());
            QCOMPARE(child<QComboBox>(&d, "comboBox_sharp")->currentText(), QString());
        }
        VYAnswerWait::setStatusLabel(nullptr);
        QCOMPARE(runner.unanswered, 0);
    }

    void videoLoadTable()
    {
        struct Case {
            const char* name;
            QMap<int, int> changes;
            std::function<void(VideoParameter&)> check;
        };
        auto combo = [](VideoParameter& d, const char* n) { return child<QComboBox>(&d, n); };
        auto button = [](VideoParameter& d, const char* n) { return child<QPushButton>(&d, n); };
        // A stream outside 16..2048 (15 or 2049 below) leaves the slider at its minimum 16 and the
        // field empty, with every data rate control disabled. At exactly 16 or 2048, only the
        // button that would leave the range is off.
        auto rateOff = [&](VideoParameter& d) {
            QCOMPARE(child<QSlider>(&d, "horizontalSlider_dRate")->value(), 16);
            QVERIFY(child<QLineEdit>(&d, "lineEdit_dataRate")->text().isEmpty());
            QVERIFY(!child<QLineEdit>(&d, "lineEdit_dataRate")->isEnabled());
            QVERIFY(!child<QSlider>(&d, "horizontalSlider_dRate")->isEnabled());
            QVERIFY(!button(d, "pushButton_dRateDown")->isEnabled());
            QVERIFY(!button(d, "pushButton_dRateUp")->isEnabled());
        };
        // Used for values the combo has no entry for, such as sharpness 0 or 64 and frame rate 31:
        // it stays empty and disabled.
        auto emptyOff = [&](const char* n) {
            return [=](VideoParameter& d) {
                QCOMPARE(combo(d, n)->count(), 0);
                QVERIFY(!combo(d, n)->isEnabled());
            };
        };
        const QList<Case> cases = {
            {"valid", {}, [&](VideoParameter& d) {
                 QCOMPARE(child<QLineEdit>(&d, "lineEdit_dataRate")->text(), QString("512"));
                 QCOMPARE(combo(d, "comboBox_sharp")->currentText(), QString("10"));
                 QCOMPARE(combo(d, "comboBox_frameRate")->currentText(), QString("25"));
                 QCOMPARE(combo(d, "comboBox_resolution")->currentText(), QString("640x480"));
                 QCOMPARE(combo(d, "comboBox_frequency")->currentIndex(), 1);
                 QCOMPARE(combo(d, "comboBox_audioalarm")->currentIndex(), 1);
                 QVERIFY(!boxButton(&d, QDialogButtonBox::Apply)->isEnabled());
             }},
            {"rate 15", {{0, 15}}, rateOff},
            {"rate 2049", {{0, 2049}}, rateOff},
            {"rate 16", {{0, 16}}, [&](VideoParameter& d) {
                 QVERIFY(!button(d, "pushButton_dRateDown")->isEnabled());
                 QVERIFY(button(d, "pushButton_dRateUp")->isEnabled());
             }},
            {"rate 2048", {{0, 2048}}, [&](VideoParameter& d) {
                 QVERIFY(button(d, "pushButton_dRateDown")->isEnabled());
                 QVERIFY(!button(d, "pushButton_dRateUp")->isEnabled());
             }},
            {"sharpness 0", {{1, 0}}, emptyOff("comboBox_sharp")},
            {"sharpness 64", {{1, 64}}, emptyOff("comboBox_sharp")},
            {"sharpness 63", {{1, 63}}, [&](VideoParameter& d) {
                 // The sharpness index is the value minus one: 63 gives 62, just as the default 10
                 // gives index 9.
                 QCOMPARE(combo(d, "comboBox_sharp")->currentIndex(), 62);
             }},
            {"frame rate 31", {{5, 31}}, emptyOff("comboBox_frameRate")},
            {"resolution 7", {{6, 7}}, [&](VideoParameter& d) {
                 QCOMPARE(combo(d, "comboBox_resolution")->currentText(), QString("1280x720"));
             }},
            {"resolution -1", {{6, -1}}, [&](VideoParameter& d) {
                 // An enc of -1 still selects an entry, index 2, rather than leaving the combo
                 // empty.
                 QCOMPARE(combo(d, "comboBox_resolution")->currentIndex(), 2);
             }},
            {"frequency 55", {{9, 55}}, [&](VideoParameter& d) {
                 // A frequency not in the list, 55, shows "AUTO(70)" and disables the combo.
                 QCOMPARE(combo(d, "comboBox_frequency")->currentText(), QString("AUTO(70)"));
                 QVERIFY(!combo(d, "comboBox_frequency")->isEnabled());
             }},
            {"sensitivity 11", {{7, 11}}, [&](VideoParameter& d) {
                 QCOMPARE(combo(d, "comboBox_alarm")->currentIndex(), 0);
                 QVERIFY(combo(d, "comboBox_alarm")->isEnabled());
             }},
            {"audio 0", {{13, 0}}, [&](VideoParameter& d) {
                 // Audio alarm value v sits at index v - 1: 2 at 1, 3 at 2 shown as "Normal
                 // (70dB~80dB)", and 0 shows "Close" with the combo disabled.
                 QCOMPARE(combo(d, "comboBox_audioalarm")->currentText(), QString("Close"));
                 QVERIFY(!combo(d, "comboBox_audioalarm")->isEnabled());
             }},
            {"audio 3", {{13, 3}}, [&](VideoParameter& d) {
                 QCOMPARE(combo(d, "comboBox_audioalarm")->currentText(), QString("Normal (70dB~80dB)"));
             }},
            {"body 0", {{14, 0}}, [&](VideoParameter& d) {
                 // thalarm 0 disables the body alarm box, 1 leaves it unchecked and 2 checks it.
                 QVERIFY(!child<QCheckBox>(&d, "checkBox_bodyalarm")->isEnabled());
             }},
            {"body 1", {{14, 1}}, [&](VideoParameter& d) {
                 QVERIFY(!child<QCheckBox>(&d, "checkBox_bodyalarm")->isChecked());
             }},
            {"body 2", {{14, 2}}, [&](VideoParameter& d) {
                 QVERIFY(child<QCheckBox>(&d, "checkBox_bodyalarm")->isChecked());
             }},
        };
        // A fresh dialog for each case, so no case sees another's state.
        for (const Case& c : cases) {
            VideoParameter d;
            open(d, videoText(c.changes));
            c.check(d);
            // QCOMPARE and QVERIFY inside a check return only from the lambda, so the loop would
            // carry on silently. This names the failing case and stops the test.
            if (QTest::currentTestFailed())
                QFAIL(c.name);
        }

        // 14 separators: nothing loads, the controls keep their state.
        VideoParameter d;
        // Fourteen separators: procPlayDevInfo returns -1 and leaves the empty controls untouched.
        clientapi_fake::SetLanSysInfo(LanInfoKind::VideoParam, kDev, videoText({}, 14).toStdString());
        d.setVideoPareameter(0, kDev, 7, true, 0);
        QCOMPARE(d.procPlayDevInfo(), -1);
        QCOMPARE(combo(d, "comboBox_sharp")->count(), 0);
        QCOMPARE(child<QLineEdit>(&d, "lineEdit_dataRate")->text(), QString());

        // Audio alarm 5 keeps the index shown; a reload enables what the
        // camera allows again.
        clientapi_fake::SetLanSysInfo(LanInfoKind::VideoParam, kDev, videoText({{13, 3}, {1, 0}}).toStdString());
        QCOMPARE(d.procPlayDevInfo(), 1);
        QVERIFY(!combo(d, "comboBox_sharp")->isEnabled());
        clientapi_fake::SetLanSysInfo(LanInfoKind::VideoParam, kDev, videoText({{13, 5}}).toStdString());
        QCOMPARE(d.procPlayDevInfo(), 1);
        QCOMPARE(combo(d, "comboBox_audioalarm")->currentIndex(), 2);
        QVERIFY(combo(d, "comboBox_sharp")->isEnabled());
        QCOMPARE(combo(d, "comboBox_sharp")->currentIndex(), 9);
    }

    void videoApplySendsChangedParametersInOrder()
    {
        {
            VideoParameter d;
            QSignalSpy changed(&d, &VideoParameter::signalResolutionChanged);
            open(d, videoText());
            // Any edit marks the resolution for sending, even one returned to its loaded index 1,
            // which goes out as 5.
            child<QComboBox>(&d, "comboBox_resolution")->setCurrentIndex(2);
            child<QComboBox>(&d, "comboBox_resolution")->setCurrentIndex(1);  // back: still sent
            QVERIFY(boxButton(&d, QDialogButtonBox::Apply)->isEnabled());
            boxButton(&d, QDialogButtonBox::Apply)->click();
            QCOMPARE(recorded(), QStringList{"vybSetLANInfo(\"CAM1\",7,56,null,5,0)"});
            QCOMPARE(changed.count(), 1);
            // The signal carries the tile given to setVideoPareameter in open, 4, and fires once
            // per Apply.
            QCOMPARE(changed[0][0].toInt(), 4);
            QVERIFY(!boxButton(&d, QDialogButtonBox::Apply)->isEnabled());

            clientapi_fake::ClearCalls();
            // The edits are made in one order but sent in the dialog's own order: sharpness (index
            // 6 sent as 7), hue (40 as 41), frequency (index 2 as 60), then audio alarm (index 2
            // as 3) and body alarm (checked as 2).
            child<QComboBox>(&d, "comboBox_hue")->setCurrentIndex(40);
            child<QComboBox>(&d, "comboBox_sharp")->setCurrentIndex(6);
            child<QComboBox>(&d, "comboBox_audioalarm")->setCurrentIndex(2);
            child<QCheckBox>(&d, "checkBox_bodyalarm")->setChecked(true);
            child<QComboBox>(&d, "comboBox_frequency")->setCurrentIndex(2);
            // Calling the slot directly takes the same path as the Apply button.
            d.pushButton_applay_clicked();
            QCOMPARE(recorded(), QStringList({"vybSetLANInfo(\"CAM1\",7,67,null,7,0)",
                                              "vybSetLANInfo(\"CAM1\",7,51,null,41,0)",
                                              "vybSetLANInfo(\"CAM1\",7,70,null,60,0)",
                                              "vybSetLANInfo(\"CAM1\",7,202,null,3,0)",
                                              "vybSetLANInfo(\"CAM1\",7,203,null,2,0)"}));
        }
        {
            // Resolution code 7 comes back as 9; Restore asks, reloads and
            // drops unsent edits.
            VideoParameter d;
            QSignalSpy changed(&d, &VideoParameter::signalResolutionChanged);
            // Resolution 7 and brightness 0, so the brightness combo starts disabled. Resolution
            // index 2 is then sent as 9.
            open(d, videoText({{6, 7}, {2, 0}}));
            child<QComboBox>(&d, "comboBox_resolution")->setCurrentIndex(0);
            child<QComboBox>(&d, "comboBox_resolution")->setCurrentIndex(2);
            d.pushButton_applay_clicked();
            QCOMPARE(recorded(), QStringList{"vybSetLANInfo(\"CAM1\",7,56,null,9,0)"});
            clientapi_fake::ClearCalls();
            child<QComboBox>(&d, "comboBox_hue")->setCurrentIndex(0);
            // Restore makes one call and then reloads from the cache, so the new text is cached
            // before the click; the reload enables brightness again (bri=20) and emits the second
            // resolution signal.
            clientapi_fake::SetLanSysInfo(LanInfoKind::VideoParam, kDev, videoText().toStdString());
            boxButton(&d, QDialogButtonBox::RestoreDefaults)->click();
            QCOMPARE(recorded(), QStringList{"vybSetLANInfo(\"CAM1\",7,107,null,0,0)"});
            QCOMPARE(changed.count(), 2);
            QVERIFY(child<QComboBox>(&d, "comboBox_bright")->isEnabled());
            clientapi_fake::ClearCalls();
            // The hue edit made before Restore is gone, so Apply finds nothing to send.
            d.pushButton_applay_clicked();
            QVERIFY(recorded().isEmpty());
        }
        {
            // An account camera: the WAN calls, in the order of the table.
            VideoParameter d;
            // Handle 0 and no LAN, so each change goes through the account calls, each with the
            // value traced from its index (sharpness index 6 sent as 7, resolution index 0 as 3,
            // frame rate index 14 as 15).
            open(d, videoText(), false);
            child<QCheckBox>(&d, "checkBox_bodyalarm")->setChecked(true);
            child<QComboBox>(&d, "comboBox_audioalarm")->setCurrentIndex(3);
            child<QComboBox>(&d, "comboBox_alarm")->setCurrentIndex(5);
            // Typing alone does not move the slider, and Apply reads the slider, so the sent
            // stream stays 512.
            child<QLineEdit>(&d, "lineEdit_dataRate")->setText("600");  // Apply takes the slider
            child<QComboBox>(&d, "comboBox_frameRate")->setCurrentIndex(14);
            child<QComboBox>(&d, "comboBox_frequency")->setCurrentIndex(0);
            child<QComboBox>(&d, "comboBox_resolution")->setCurrentIndex(0);
            child<QComboBox>(&d, "comboBox_contrast")->setCurrentIndex(1);
            child<QComboBox>(&d, "comboBox_saturat")->setCurrentIndex(2);
            child<QComboBox>(&d, "comboBox_exposure")->setCurrentIndex(3);
            child<QComboBox>(&d, "comboBox_bright")->setCurrentIndex(4);
            child<QComboBox>(&d, "comboBox_hue")->setCurrentIndex(5);
            child<QComboBox>(&d, "comboBox_sharp")->setCurrentIndex(6);
            d.pushButton_applay_clicked();
            QCOMPARE(recorded(), QStringList({"DoMonSetSharpnessLevel(\"CAM1\",7,0)",
                                              "DoMonSetHueLevel(\"CAM1\",6,0)",
                                              "DoMonSetBrightnessLevel(\"CAM1\",5,0)",
                                              "DoMonSetCamExposureLevel(\"CAM1\",4,0)",
                                              "DomMonSetCamSaturationLevel(\"CAM1\",3,0)",
                                              "DoMonSetCamContrastLevel(\"CAM1\",2,0)",
                                              "DoMonUpdateResolution(\"CAM1\",3,0)",
                                              "DoMonSetFrequency(\"CAM1\",70,0)",
                                              "DoMonDevRate(\"CAM1\",15,0)",
                                              "DoMonUpdateStream(\"CAM1\",512,0)",
                                              "DoMonAlarmSensitivity(\"CAM1\",5,0)",
                                              "vybSetWANInfo(\"CAM1\",202,null,4,0)",
                                              "vybSetWANInfo(\"CAM1\",203,null,2,0)"}));
        }
    }

    void videoDataRateRepeat()
    {
        VideoParameter d;
        open(d, videoText({{0, 2040}}));
        auto* up = child<QPushButton>(&d, "pushButton_dRateUp");
        auto* field = child<QLineEdit>(&d, "lineEdit_dataRate");
        auto* timer = child<QTimer>(&d, "repeatTimer");
        // Pressing steps once at once, 2040 to 2041, and starts the repeat at 500 ms; after the
        // first repeat the interval drops to 100 ms.
        QTest::mousePress(up, Qt::LeftButton);
        QCOMPARE(field->text(), QString("2041"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        // Each direct call runs one repeat step without waiting for the timer.
        d.slotChangeStream();
        QCOMPARE(field->text(), QString("2042"));
        QCOMPARE(timer->interval(), 100);
        for (int expected = 2043; expected <= 2048; ++expected) {
            QVERIFY(timer->isActive());
            d.slotChangeStream();
            QCOMPARE(field->text(), QString::number(expected));
        }
        // At 2048 the repeat stops itself and "+" is disabled.
        QVERIFY(!timer->isActive());
        QVERIFY(!up->isEnabled());
        // With no button held, a stray step changes nothing.
        d.slotChangeStream();  // nothing held: nothing moves
        QCOMPARE(field->text(), QString("2048"));

        // "-" steps down at once; releasing stops the repeat.
        auto* down = child<QPushButton>(&d, "pushButton_dRateDown");
        QTest::mousePress(down, Qt::LeftButton);
        QCOMPARE(field->text(), QString("2047"));
        QTest::mouseRelease(down, Qt::LeftButton);
        QVERIFY(!timer->isActive());

        // A typed 10 goes to the slider on leaving the field: 16 is sent.
        field->setText("10");
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(field, &out);
        QCOMPARE(child<QSlider>(&d, "horizontalSlider_dRate")->value(), 16);
        clientapi_fake::ClearCalls();
        d.pushButton_applay_clicked();
        QCOMPARE(recorded(), QStringList{"vybSetLANInfo(\"CAM1\",7,54,null,16,0)"});
    }

    void alarmReadAndSend()
    {
        ScriptedModalRunner runner;
        for (bool lan : {true, false}) {
            clientapi_fake::ClearCalls();
            AlarmConfig d;
            // Over the account the answer has no trailing devid, but cutting after the last ";"
            // keeps 13 separators, so both texts fill the form.
            const QString text = lan ? kAlarmLan : kAlarmLan.left(kAlarmLan.lastIndexOf(';') + 1);
            d.setAlarmInfo("CAM1", lan ? 7 : -1, lan, text);
            QCOMPARE(d.windowTitle(), QString("Alarm Settings (CAM1)"));
            // OK stays disabled until an edit.
            QVERIFY(!boxButton(&d, QDialogButtonBox::Ok)->isEnabled());
            QCOMPARE(child<QLineEdit>(&d, "lineEdit_password")->echoMode(), QLineEdit::Password);
            // Captured so the test can show the password never reaches any log or output while
            // sending.
            const QString out = captureOutput([&] {
                child<QPushButton>(&d, "pushButton_test")->click();
                // An edit enables OK, even one that ends where it began.
                child<QComboBox>(&d, "comboBox_alarmPicture")->setCurrentIndex(3);
                child<QComboBox>(&d, "comboBox_alarmPicture")->setCurrentIndex(2);
                boxButton(&d, QDialogButtonBox::Ok)->click();
            });
            QVERIFY2(!out.contains("s3cret"), qPrintable(out));
            const QString call = lan ? QString("vybSetLANInfo(\"CAM1\",7,200,\"%1\",0,0)")
                                     : QString("vybSetWANInfo(\"CAM1\",200,\"%1\",0,0)");
            QCOMPARE(recorded(), QStringList({call.arg(kAlarmSent.arg(1)), call.arg(kAlarmSent.arg(0))}));
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }

        // 12 or 14 separators fill nothing.
        for (const QString& text : {kAlarmLan.left(kAlarmLan.lastIndexOf(';')), kAlarmLan + ";x=1"}) {
            AlarmConfig d;
            d.setAlarmInfo("CAM1", 7, true, text);
            QVERIFY(child<QLineEdit>(&d, "lineEdit_server")->text().isEmpty());
            QVERIFY(!boxButton(&d, QDialogButtonBox::Ok)->isEnabled());
        }

        // Out-of-range count and encryption show 0 and go back unchanged; a
        // typed ";" and "=" travel escaped; a value that cannot be written
        // is refused with a warning and nothing is sent.
        AlarmConfig d;
        QString odd = kAlarmLan;
        // count 7 and entype 9 have no entries; the form shows index 0 but sends the loaded values
        // back unchanged. A password "a=b" loads whole.
        odd.replace("count=2", "count=7").replace("entype=1", "entype=9").replace("pwd=s3cret", "pwd=a=b");
        d.setAlarmInfo("CAM1", 7, true, odd);
        QCOMPARE(child<QComboBox>(&d, "comboBox_alarmPicture")->currentIndex(), 0);
        QCOMPARE(child<QLineEdit>(&d, "lineEdit_password")->text(), QString("a=b"));
        clientapi_fake::ClearCalls();
        child<QLineEdit>(&d, "lineEdit_user")->setText("u;1");
        child<QPushButton>(&d, "pushButton_test")->click();
        QStringList calls = recorded();
        QCOMPARE(calls.size(), 1);
        // In the sent text ";" and "=" inside values become ^scolon and ^equal, so "u;1" goes out
        // as u^scolon1.
        QVERIFY2(calls[0].contains(";count=7;") && calls[0].contains(";entype=9;") &&
                     calls[0].contains(";user=u^scolon1;pwd=a^equalb;"),
                 qPrintable(calls[0]));
        clientapi_fake::ClearCalls();
        // A value already holding the escape text is refused: one message box, no call, and the
        // dialog ends Rejected.
        child<QLineEdit>(&d, "lineEdit_password")->setText("x^equal");
        runner.clickButton("Ok");
        boxButton(&d, QDialogButtonBox::Ok)->click();
        QVERIFY(recorded().isEmpty());
        QCOMPARE(runner.records.size(), 1);
        QCOMPARE(runner.records[0].informativeText, QString("The text contains characters that cannot be sent."));
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void sdCardAndFtp()
    {
        ScriptedModalRunner runner;
        QString id = "CAM1";
        {
            // Nothing cached: the initial state.
            SDCardConfigure d(id, 7);
            d.setFTPInfo(kFtpText, true);
            // With no SD text cached the labels show 0 MB, the stream combo its first entry, and
            // Apply starts disabled.
            QCOMPARE(child<QLabel>(&d, "label_totalSpace")->text(), QString("0 MB"));
            QCOMPARE(child<QComboBox>(&d, "comboBox_videoStream")->currentText(), QString("Main stream"));
            QVERIFY(!child<QPushButton>(&d, "pushButton_apply")->isEnabled());
        }
        clientapi_fake::SetLanSysInfo(LanInfoKind::SDInfo, kDev, kSdText.toStdString());
        {
            SDCardConfigure d(id, 7);
            d.setFTPInfo(kFtpText, true);
            QCOMPARE(d.windowTitle(), QString("CAM1 SD Card Configuration"));
            // splite=150 is beyond the spin box and shows as 99, which is also what Apply sends.
            QCOMPARE(child<QSpinBox>(&d, "spinBox_videoPartition")->value(), 99);
            QCOMPARE(child<QLabel>(&d, "label_leftSize")->text(), QString("29412 MB"));
            QCOMPARE(child<QLineEdit>(&d, "lineEdit_pwd")->text(), QString("p"));
            QCOMPARE(child<QLineEdit>(&d, "lineEdit_pwd")->echoMode(), QLineEdit::Password);
            auto* apply = child<QPushButton>(&d, "pushButton_apply");
            QVERIFY(!apply->isEnabled());
            clientapi_fake::ClearCalls();
            child<QCheckBox>(&d, "checkBox_voice")->setChecked(true);
            QVERIFY(apply->isEnabled());
            apply->click();
            // The SD fields map one to one: stream to SDRecQC, outmove to OutMoveRec, auto to
            // AutoRec, loopwr to LoopWrite, splite to Splite, the voice box to sdAudioMux and move
            // to MoveRec.
            QCOMPARE(recorded(), QStringList{"DoLocalMonSetSdParam(7,\"CAM1\",\"SDRecQC=1;OutMoveRec=0;AutoRec=1;"
                                             "LoopWrite=1;Splite=99;sdAudioMux=1;MoveRec=1;\")"});
            QVERIFY(!apply->isEnabled());

            // The SD settings were sent by the last Apply, so this one, after only an FTP edit,
            // sends just the FTP text, without devid, and prints neither the password key nor its
            // value.
            clientapi_fake::ClearCalls();
            const QString out = captureOutput([&] {
                child<QLineEdit>(&d, "lineEdit_server")->setText("ftp.x.org");
                apply->click();
            });
            QVERIFY2(!out.contains("ftppswd") && !out.contains("=p;"), qPrintable(out));
            QCOMPARE(recorded(), QStringList{"vybSetLANInfo(\"CAM1\",7,201,\"port=21;ftpserver=ftp.x.org;ftpuser=u;"
                                             "ftppswd=p;codetype=FTP;\",0,0)"});

            // Format: No sends nothing, Yes formats the card.
            clientapi_fake::ClearCalls();
            // The answer is queued before the click: No sends nothing and leaves the confirmation
            // text in records; Yes sends the format call for handle 7.
            runner.clickButton("No");
            child<QPushButton>(&d, "pushButton_format")->click();
            QVERIFY(recorded().isEmpty());
            QCOMPARE(runner.records.last().informativeText, QString("Confirm to format Micro SD card ?"));
            runner.clickButton("Yes");
            child<QPushButton>(&d, "pushButton_format")->click();
            QCOMPARE(recorded(), QStringList{"DoLocalMonFormatSD(7,0)"});
        }
        {
            // A stream choice the combo cannot show is kept and sent back.
            clientapi_fake::SetLanSysInfo(LanInfoKind::SDInfo, kDev,
                                          QString(kSdText).replace("stream=1", "stream=5").toStdString());
            SDCardConfigure d(id, 7);
            d.setFTPInfo(kFtpText, true);
            QCOMPARE(child<QComboBox>(&d, "comboBox_videoStream")->currentText(), QString("Main stream"));
            clientapi_fake::ClearCalls();
            child<QCheckBox>(&d, "checkBox_external")->setChecked(true);
            child<QPushButton>(&d, "pushButton_apply")->click();
            QCOMPARE(recorded(), QStringList{"DoLocalMonSetSdParam(7,\"CAM1\",\"SDRecQC=5;OutMoveRec=1;AutoRec=1;"
                                             "LoopWrite=1;Splite=99;sdAudioMux=0;MoveRec=1;\")"});
        }
        // An account camera, or a LAN one without a handle: no SD changes,
        // no format; FTP goes through the account.
        for (bool lan : {false, true}) {
            // An account camera with handle 7, or a LAN one whose handle is unsigned(-1): both
            // disable the SD group and Format. The FTP text goes by account in the first case and
            // by LAN with handle -1 in the second.
            SDCardConfigure d(id, lan ? unsigned(-1) : 7u);
            d.setFTPInfo(kFtpText.left(kFtpText.indexOf("codetype")), lan);
            QVERIFY(!child<QGroupBox>(&d, "groupBox_2")->isEnabled());
            QVERIFY(!child<QPushButton>(&d, "pushButton_format")->isEnabled());
            QCOMPARE(child<QLineEdit>(&d, "lineEdit_server")->text(), QString());  // 4 separators
            d.setFTPInfo(kFtpText, lan);
            clientapi_fake::ClearCalls();
            child<QLineEdit>(&d, "lineEdit_pwd")->setText("p=w;d");
            child<QPushButton>(&d, "pushButton_apply")->click();
            // The typed password carries both separators and is sent as p^equalw^scolond.
            const QString text = "port=21;ftpserver=f.x.org;ftpuser=u;ftppswd=p^equalw^scolond;codetype=FTP;";
            QCOMPARE(recorded(), QStringList{lan ? QString("vybSetLANInfo(\"CAM1\",-1,201,\"%1\",0,0)").arg(text)
                                                 : QString("vybSetWANInfo(\"CAM1\",201,\"%1\",0,0)").arg(text)});
        }
        QCOMPARE(runner.unanswered, 0);
    }
};

// The .moc include after this line supplies the meta-object code for CamsetTest, which is declared
// with Q_OBJECT in this source file rather than in a header.
VY_GUI_TEST_MAIN(CamsetTest)
#include "camset_test.moc"
