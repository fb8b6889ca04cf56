// The placeholder dialogs: their signals exist under their names, their
// small operations behave as their openers expect, and a test answers them
// through the modal runner.
#include <QListWidgetItem>
#include <QtTest/QtTest>

#include "gui/VYModalRunner.h"
#include "gui/dialogs/alarmconfig.h"
#include "gui/dialogs/changedevalias.h"
#include "gui/dialogs/configurenetwork.h"
#include "gui/dialogs/devicemanage.h"
#include "gui/dialogs/preferences.h"
#include "gui/dialogs/retrievepwd.h"
#include "gui/dialogs/sdcardconfigure.h"
#include "gui/dialogs/videoparameter.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"

// Each slot builds its dialogs on the stack, so every dialog and its connections end with the slot
// that made it.
class DialogsTest : public QObject {
    Q_OBJECT
signals:
    // A sink for the old-style connects below: connect returns false when either signature is not
    // found, so a renamed or retyped dialog signal fails its QVERIFY.
    void any();

private slots:
    void signalsByName()
    {
        // The main window connects these by their old-style signatures.
        preferences prefs;
        VideoParameter video;
        ConfigureNetwork network(QStringLiteral("CAM1"), 3);
        QVERIFY(connect(&prefs, SIGNAL(signalLangSwitch(int)), this, SIGNAL(any())));
        QVERIFY(connect(&prefs, SIGNAL(signalClearLoginInfo()), this, SIGNAL(any())));
        QVERIFY(connect(&prefs, SIGNAL(signalSetTrayIcon(bool)), this, SIGNAL(any())));
        QVERIFY(connect(&video, SIGNAL(signalResolutionChanged(int)), this, SIGNAL(any())));
        // addSsidInfo with one entry, "ssid=a;" and a count of 1, has to emit signalUpdateSsidNum
        // exactly once.
        QSignalSpy count(&network, &ConfigureNetwork::signalUpdateSsidNum);
        QByteArray list("ssid=a;");
        network.addSsidInfo(list.data(), 1);
        QCOMPARE(count.count(), 1);
    }

    void aliasAnsweredThroughTheRunner()
    {
        ScriptedModalRunner runner;
        // The callback answers in place of the dialog's own event loop: it sets the alias,
        // accepts, and its return value is what runDialog hands back, QDialog::Accepted here.
        runner.answer([](QDialog* d) {
            auto* dialog = qobject_cast<ChangeDevAlias*>(d);
            dialog->alias = QStringLiteral("garden");
            dialog->accept();
            return dialog->result();
        });
        ChangeDevAlias dialog;
        dialog.setDevid(QStringLiteral("CAM1"), QStringLiteral("old"), true);
        QCOMPARE(runDialog(&dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.alias, QStringLiteral("garden"));
        // The runner records each dialog it answered; the first record's class name shows the
        // dialog went through the runner.
        QCOMPARE(runner.records.first().className, QStringLiteral("ChangeDevAlias"));
    }

    void deviceManageRename()
    {
        DeviceManage dm;
        dm.addDeviceListItem(QStringLiteral("CAM1"), QStringLiteral("one"));
        dm.addDeviceListItem(QStringLiteral("CAM2"), QStringLiteral("two"));
        // Adding CAM1 again renames its existing row to "uno", and the lookup is case-sensitive,
        // so "cam1" finds nothing.
        dm.addDeviceListItem(QStringLiteral("CAM1"), QStringLiteral("uno"));
        QCOMPARE(dm.findItemByDevid(QStringLiteral("CAM1"))->text(), QStringLiteral("uno"));
        QVERIFY(!dm.findItemByDevid(QStringLiteral("cam1")));

        // With no row chosen by the test, getDevidAlias returns -1 and leaves both strings as they
        // were; changeItemAlias also returns -1.
        QString devid = QStringLiteral("keep"), alias = QStringLiteral("keep");
        QCOMPARE(dm.getDevidAlias(devid, alias), -1);
        QCOMPARE(devid, QStringLiteral("keep"));
        QCOMPARE(dm.changeItemAlias(), -1);
    }

    void settingsTextsBySeparatorCount()
    {
        // The text holds five ';' separators; with a sixth appended setFTPInfo keeps nothing, so
        // the count of separators decides whether it is taken.
        const QString ftp = QStringLiteral("a;b;c;d;e;devid=CAM1");
        QString devid = QStringLiteral("CAM1");
        SDCardConfigure sd(devid, 1);
        sd.setFTPInfo(ftp + QLatin1Char(';'), false);
        QVERIFY(sd.m_strFtpInfo.isEmpty());
        sd.setFTPInfo(ftp, false);
        QCOMPARE(sd.m_strFtpInfo, ftp);
        QVERIFY(!sd.m_bLan);

        AlarmConfig alarm;
        // Thirteen "x;" pairs give thirteen separators; the text is kept whole and the devid after
        // "devid=" goes into the window title.
        const QString text = QString(QStringLiteral("x;")).repeated(13) + QStringLiteral("devid=CAM1");
        alarm.setAlarmInfo(devid, 2, true, text);
        QCOMPARE(alarm.m_strAlarmInfo, text);
        QCOMPARE(alarm.windowTitle(), QStringLiteral("Alarm Settings (CAM1)"));

        VideoParameter video;
        video.setWindowTitle(QStringLiteral("Video"));
        // A count of 0 with a null devid returns -1; with "CAM1" it returns 1 and the title
        // becomes "Video(CAM1)".
        QCOMPARE(video.setVideoPareameter(0, nullptr, 1, true, 0), -1);
        QCOMPARE(video.setVideoPareameter(3, "CAM1", 1, true, 2), 1);
        QCOMPARE(video.windowTitle(), QStringLiteral("Video(CAM1)"));
    }

    void retrieveAndPreferences()
    {
        RetrievePwd retrieve;
        QString user = QStringLiteral("u"), email = QStringLiteral("e");
        // getRetrieveInfo returns 0 and leaves user unchanged, also after the current user is set
        // to an empty string.
        QCOMPARE(retrieve.getRetrieveInfo(user, email), 0);
        QCOMPARE(user, QStringLiteral("u"));
        QString empty;
        retrieve.setCurrentUser(empty);
        QCOMPARE(retrieve.getRetrieveInfo(user, email), 0);

        {
            preferences prefs;
            // Page 7 is out of range and page 2 has no list row, so m_iCurrentPage stays 0 for
            // both.
            prefs.setCurrentInterface(7);
            QCOMPARE(prefs.m_iCurrentPage, 0);
            prefs.setCurrentInterface(2);  // a page without a list row
            QCOMPARE(prefs.m_iCurrentPage, 0);
            // The block ends prefs before the settings text is read, and the check below expects
            // LastSettingIndex=1 to be there by then.
            prefs.setCurrentInterface(1);
        }
        QVERIFY(GuiTestFolders::current()->settingsText().contains(QLatin1String("LastSettingIndex=1")));
    }
};

VY_GUI_TEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
