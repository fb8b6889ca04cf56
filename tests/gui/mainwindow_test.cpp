// The main window's start-up from the settings, its teardown against the
// recording client API, the preferences dialog's openings, and a picture of
// the window kept for people to look at.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest/QtTest>

#include <algorithm>

#include "clientapi/fake/clientapi_fake.h"
#include "gui/VYDeviceRegistry.h"
#include "gui/VYGuiHelpers.h"
#include "gui/VYPlayWidget.h"
#include "gui/VYSettingsKeys.h"
#include "gui/Widget.h"
#include "gui/dialogs/preferences.h"
#include "gui/support/gui_test_main.h"
#include "gui/support/scripted_modal_runner.h"

namespace {

// Starts the main window under cleared settings and the recording client API, then checks what
// start-up reads from the settings and what the window writes back. Values are stored through the
// organisation and application names before a Widget is built, and checks read the INI file
// directly so they see what reached the disk. The teardown test snapshots this process's threads
// from /proc before initCAMT and waits for the set to shrink back after delete. The preferences
// test counts signal receivers through a member pointer to the protected QObject::receivers. child
// aborts the whole run with qFatal, naming the widget, when a name is missing.
template <class T = QWidget>
T* child(QWidget& top, const char* name)
{
    T* found = top.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// The settings as a fresh reader of the file sees them.
QVariant stored(const char* key)
{
    QSettings file(GuiTestFolders::current()->settingsFile(), QSettings::IniFormat);
    return file.value(QString::fromLatin1(key));
}

// Called before the Widget is constructed in each test that uses it, because start-up is what
// reads these values.
void store(const QList<QPair<const char*, QVariant>>& values)
{
    QSettings settings(vyOrgnizationName, vyApplicationName);
    for (const auto& [key, value] : values)
        settings.setValue(QString::fromLatin1(key), value);
}

QSet<QString> threadsOfProcess()
{
    // Each entry under /proc/self/task is one thread id of this process, so the set grows and
    // shrinks with threads. This works on Linux only.
    const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return QSet<QString>(ids.begin(), ids.end());
}

// QObject::receivers is protected; a member pointer named through a
// subclass reaches it on any object.
struct ReceiverCount : QObject {
    static int of(const QObject* object, const char* signal)
    {
        return (object->*(&ReceiverCount::receivers))(signal);
    }
};

int visibleTiles()
{
    // Counts non-hidden entries. Every entry is dereferenced, so all tiles must exist, as they do
    // while a Widget lives.
    return int(std::count_if(std::begin(arrWidgetPlay), std::end(arrWidgetPlay),
                             [](VYPlayWidget* t) { return !t->isHidden(); }));
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QSettings(vyOrgnizationName, vyApplicationName).clear();
        clientapi_fake::Reset();
    }

    void firstStartHidesThePanel()
    {
        {
            // Scoped so the settings file is read only after the window is gone.
            Widget w;
            QVERIFY(child(w, "widget")->isHidden());
            for (const char* name : {"pB_lanHideTool", "pB_hideTool"}) {
                QVERIFY(child<QPushButton>(w, name)->isChecked());
                QCOMPARE(child(w, name)->toolTip(), QStringLiteral("Show Toolbar"));
            }
            QCOMPARE(child<QTabWidget>(w, "tabWidget")->currentIndex(), 0);
            QCOMPARE(child<QStackedWidget>(w, "stackedWidget")->currentIndex(), 0);
            for (const char* name : {"pB_changePasswd", "pB_addDevice", "pB_wanSetting", "pB_cameraManager"})
                QVERIFY(!child(w, name)->isEnabled());
            QVERIFY(child(w, "label_logout")->isHidden());
            // First start creates both databases under userInfoDir.
            QVERIFY(w.pRecordDao && w.pAlarmDao);
            QVERIFY(QFile::exists(userInfoDir + "/VYRecordSqlite.db"));
            QVERIFY(QFile::exists(userInfoDir + "/VYAlarmInfo.db"));
        }
        QCOMPARE(stored(vykeys::kHideTool).toString(), QStringLiteral("true"));
        QCOMPARE(stored(vykeys::kFirstUse).toInt(), 1);
        QCOMPARE(stored(vykeys::kAlarmVideoTime).toInt(), 10);
    }

    void laterStartFollowsTheSettings_data()
    {
        QTest::addColumn<bool>("hideTool");
        QTest::addColumn<int>("tab");
        QTest::newRow("panel shown") << false << 1;
        QTest::newRow("panel hidden") << true << 0;
    }
    void laterStartFollowsTheSettings()
    {
        QFETCH(bool, hideTool);
        QFETCH(int, tab);
        store({{vykeys::kFirstUse, 1}, {vykeys::kHideTool, hideTool}, {vykeys::kLastTabIndex, tab}});
        Widget w;
        QCOMPARE(child(w, "widget")->isHidden(), hideTool);
        for (const char* name : {"pB_lanHideTool", "pB_hideTool"}) {
            QCOMPARE(child<QPushButton>(w, name)->isChecked(), hideTool);
            QCOMPARE(child(w, name)->toolTip(), hideTool ? QStringLiteral("Show Toolbar") : QStringLiteral("Hide Toolbar"));
        }
        QCOMPARE(child<QTabWidget>(w, "tabWidget")->currentIndex(), tab);
        // With kFirstUse already 1, the alarm video time is not written, unlike the 10 written on
        // first start.
        QVERIFY(!stored(vykeys::kAlarmVideoTime).isValid());
    }

    void savedLayoutIsApplied_data()
    {
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("visible");
        // Absent, unsupported or non-numeric saved modes fall back to 4. The modes 1, 6, 9 and 16
        // are applied, and the number of tiles shown equals the mode.
        QTest::newRow("absent") << QVariant() << 4 << 4;
        QTest::newRow("2") << QVariant(2) << 4 << 4;
        QTest::newRow("text") << QVariant(QStringLiteral("nine")) << 4 << 4;
        QTest::newRow("1") << QVariant(1) << 1 << 1;
        QTest::newRow("6") << QVariant(6) << 6 << 6;
        QTest::newRow("9") << QVariant(9) << 9 << 9;
        QTest::newRow("16") << QVariant(16) << 16 << 16;
    }
    void savedLayoutIsApplied()
    {
        QFETCH(QVariant, saved);
        QFETCH(int, mode);
        QFETCH(int, visible);
        if (saved.isValid())
            store({{vykeys::kLastPlayMode, saved}});
        Widget w;
        QCOMPARE(w.iPlayMode, mode);
        QCOMPARE(visibleTiles(), visible);
        // Exactly the split button of the applied mode is checked.
        for (int m : {1, 4, 6, 9, 16})
            QCOMPARE(child<QPushButton>(w, qPrintable(QStringLiteral("pB_splitScreen_%1").arg(m)))->isChecked(),
                     m == mode);
    }

    void penColourFromTheSettings_data()
    {
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<QColor>("colour");
        // Absent gives black, and a stored colour or a name QColor parses is used as is. A name it
        // cannot parse gives an invalid QColor.
        QTest::newRow("absent") << QVariant() << QColor(Qt::black);
        QTest::newRow("colour") << QVariant(QColor(Qt::green)) << QColor(Qt::green);
        QTest::newRow("name") << QVariant(QStringLiteral("#ff0000")) << QColor(Qt::red);
        QTest::newRow("no colour") << QVariant(QStringLiteral("nonsense")) << QColor();
    }
    void penColourFromTheSettings()
    {
        QFETCH(QVariant, saved);
        QFETCH(QColor, colour);
        if (saved.isValid())
            store({{vykeys::kPenColor, saved}});
        Widget w;
        QCOMPARE(idtimePen.color(), colour);
    }

    void userNameAndPasswordFields()
    {
        Widget w;
        QLineEdit* name = child<QComboBox>(w, "comboBox_userName")->lineEdit();
        QTest::keyClicks(name, QStringLiteral("ab c.d_9Z"));
        // Space, dot and underscore are dropped, while letters and digits are kept.
        QCOMPARE(name->text(), QStringLiteral("abcd9Z"));
        // What the login call takes: the name goes out behind a 7-byte
        // login-id prefix in a 128-byte buffer.
        name->clear();
        QTest::keyClicks(name, QString(130, QLatin1Char('a')));
        // 130 characters are typed and 120 kept, so the 7-byte prefix plus the name fill 127 of
        // the 128 bytes. The password keeps 127 of 130.
        QCOMPARE(name->text().size(), 120);
        QLineEdit* password = child<QLineEdit>(w, "lineEdit_passwd");
        QTest::keyClicks(password, QString(130, QLatin1Char('p')));
        QCOMPARE(password->text().size(), 127);
    }

    void teardownStopsEverythingInOrder()
    {
        // The fake's firing thread runs before the threads are counted.
        clientapi_fake::FireAny(0, nullptr, 0, 0);
        QVERIFY(clientapi_fake::Drain(std::chrono::seconds(30)));
        auto* w = new Widget;
        g_pWidget = w;
        w->findChild<QComboBox*>(QStringLiteral("comboBox_userName"))->setEditText(QStringLiteral("user7"));
        w->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
        QString id = QStringLiteral("CAMT000001ABCDE");
        _DevInfo info;
        vyCopyText(info.devid, id);
        AddLANMapDevInfo(id, info, true, 0, 0);

        const QSet<QString> before = threadsOfProcess();
        w->initCAMT();
        QCOMPARE(threadsOfProcess().size(), before.size() + 1);  // the worker

        // The callbacks reach the window while it lives.
        QObject receiver;
        int alarms = 0;
        connect(w, &Widget::signalAlarmInfo, &receiver, [&alarms] { ++alarms; });
        // The alarm comes through the fake asynchronously, so the count is polled.
        clientapi_fake::Alarm("CAMT000001ABCDE");
        QTRY_COMPARE_WITH_TIMEOUT(alarms, 1, 30000);

        // Cleared so the order check below sees only the calls made by teardown.
        clientapi_fake::ClearCalls();
        delete w;
        QVERIFY(g_pWidget == nullptr);
        // Every thread started since the snapshot, the worker included, must end.
        QTRY_VERIFY_WITH_TIMEOUT(threadsOfProcess().subtract(before).isEmpty(), 30000);
        const std::vector<std::string> calls = clientapi_fake::Calls();
        const auto quit = std::find(calls.begin(), calls.end(), "vy_QuitCamt()");
        const auto uninit = std::find(calls.begin(), calls.end(), "vy_UnInitLAN()");
        // vy_QuitCamt must come before vy_UnInitLAN in the log.
        QVERIFY(quit != calls.end() && uninit != calls.end() && quit < uninit);
        QVERIFY(g_LanMAPDevInfo.isEmpty());
        for (VYPlayWidget* tile : arrWidgetPlay)
            QVERIFY(tile == nullptr);
        QCOMPARE(stored(vykeys::kLastLogin).toString(), QStringLiteral("user7"));
        QCOMPARE(stored(vykeys::kLastTabIndex).toInt(), 1);

        // Whatever the client still fires finds no window (ASan sees any touch).
        clientapi_fake::LanPresence("CAMT000002ABCDE", "322", 3, 1, 1);
        clientapi_fake::FireVideo("call-1", 1, "abcd", 4, 5, 4, 0, 2, 0);
        clientapi_fake::AccountResult(0);
        clientapi_fake::MonitorRegistered(true);
        clientapi_fake::FireAudio(1, "abcd", 4);
        clientapi_fake::WifiList({{"net1", "AES", "WPA2PSK"}});
        clientapi_fake::Alarm("CAMT000001ABCDE");
        QVERIFY(clientapi_fake::Drain(std::chrono::seconds(30)));
        QCoreApplication::processEvents();
        // The count is still 1, because the alarm fired after delete reached no receiver.
        QCOMPARE(alarms, 1);
    }

    void preferencesConnectedOncePerOpening()
    {
        Widget w;
        ScriptedModalRunner runner;
        QList<QList<int>> seen;
        // Each opening is a modal run answered by look. It records whether the dialog is the
        // window's pPreferences, the receiver count of three signals and the current page, then
        // returns 0 to end the run.
        auto look = [&seen, &w](QDialog* dialog) {
            auto* p = qobject_cast<preferences*>(dialog);
            seen << QList<int>{p && w.pPreferences == p,
                               ReceiverCount::of(p, SIGNAL(signalLangSwitch(int))),
                               ReceiverCount::of(p, SIGNAL(signalClearLoginInfo())),
                               ReceiverCount::of(p, SIGNAL(signalSetTrayIcon(bool))), p->m_iCurrentPage};
            return 0;
        };
        // Three answers are queued for the three openings: two pB_setting clicks and
        // initPreference(1).
        runner.answer(look);
        runner.answer(look);
        runner.answer(look);
        QPushButton* setting = child<QPushButton>(w, "pB_setting");
        setting->click();
        setting->click();
        w.initPreference(1);
        // Each opening shows one receiver per signal, so connections do not pile up across
        // openings. Only initPreference(1) opens on page 1.
        const QList<QList<int>> once = {{1, 1, 1, 1, 0}, {1, 1, 1, 1, 0}, {1, 1, 1, 1, 1}};
        QCOMPARE(seen, once);
        // The pointer is cleared once the dialog has closed.
        QVERIFY(w.pPreferences == nullptr);
    }

    void screenshotOfTheWindow()
    {
        // As the program looks: its style sheet, the panel shown.
        qApp->setStyleSheet(loadStyleSheet(QStringLiteral(":/files/camt.css")));
        store({{vykeys::kFirstUse, 1}, {vykeys::kHideTool, false}});
        Widget w;
        w.resize(940, 590);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, 30000));
        const QImage picture = w.grab().toImage();
        QVERIFY(!picture.isNull());
        QVERIFY(QDir().mkpath(QStringLiteral(VY_ARTEFACT_DIR)));
        QVERIFY(picture.save(QStringLiteral(VY_ARTEFACT_DIR "/mainwindow.png")));
        // Reset so the application is left with no style sheet.
        qApp->setStyleSheet(QString());
    }
};

VY_GUI_TEST_MAIN(TestMainWindow)
#include "mainwindow_test.moc"
