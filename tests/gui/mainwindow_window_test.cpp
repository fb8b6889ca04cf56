// The main window's own behaviour in a real window system (run under Xvfb):
// the close button by "closeMainWindow", keys, minimise and restore, the
// language switch, full screen, closing the selected tile, the PTZ panel's
// hide buttons and the page switch.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest/QtTest>

#include "gui/VYDeviceRegistry.h"
#include "gui/VYSettingsKeys.h"
#include "gui/support/gui_test_main.h"
#include "ui_Widget.h"  // generated here for the fixture
#include "command_fixture.h"

using namespace cmdtest;

namespace {

// Translates only the tree's state word, so a language change shows.
class WordTranslator : public QTranslator {
public:
    // Runs the main window on a real xcb display with the client API fake, a FakeSecretStore and a
    // ScriptedModalRunner; initTestCase stops the run on any other platform. Window, Camera, count
    // and recordOf come from command_fixture.h, and play returns the tile a camera opened in. A
    // dialog's answer must be queued on the runner before the call that opens it, because the
    // question is asked within that call. WordTranslator reports itself non-empty and translates a
    // single word, so a language change becomes visible in the tree. init clears the settings, the
    // fake, the LAN device map and the selection before each test.
    bool isEmpty() const override { return false; }
    // Only context "Widget" with source "online" is translated. An empty QString for everything
    // else makes Qt fall back to the source text.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "Widget" && QByteArray(source) == "online")
            return QStringLiteral("EN-LIGNE");
        return QString();
    }
};

void setSetting(const char* key, const QVariant& value)
{
    QSettings(vyOrgnizationName, vyApplicationName).setValue(QLatin1String(key), value);
}

}  // namespace

class TestMainWindowWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run under Xvfb with QT_QPA_PLATFORM=xcb");
    }
    void init()
    {
        QSettings(vyOrgnizationName, vyApplicationName).clear();
        clientapi_fake::Reset();
        ClearLANMAPDevInfo();
        // Starts with no tile selected, which the key and full-screen checks rely on.
        selectWidget = -1;
    }

    void closeButton_data()
    {
        QTest::addColumn<int>("mode");  // -1: not set
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        // Modes 1 and 2 act without asking, 1 minimising and 2 exiting. Modes 0, 3 and 7 and an
        // absent setting ask "Confirm exit?", and only Yes exits.
        QTest::newRow("1 minimises") << 1 << "" << false;
        QTest::newRow("2 exits") << 2 << "" << true;
        QTest::newRow("0, No") << 0 << "No" << false;
        QTest::newRow("3, Escape") << 3 << "Escape" << false;
        QTest::newRow("7, No") << 7 << "No" << false;
        QTest::newRow("absent, No") << -1 << "No" << false;
        QTest::newRow("absent, Yes") << -1 << "Yes" << true;
    }
    void closeButton()
    {
        QFETCH(int, mode);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        if (mode >= 0)
            setSetting(vykeys::kCloseMainWindow, mode);
        FakeSecretStore store;
        ScriptedModalRunner runner;
        // The window deletes itself when it closes.
        auto* w = new Widget;
        // The QPointer turns null when the window deletes itself, which is how closing is
        // detected.
        QPointer<Widget> guard(w);
        g_pWidget = w;
        w->initCAMT();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w, 60000));
        _DevInfo info;
        info.iHandle = 7;
        info.nStatus = 1;
        info.nCount = 1;
        vyCopyText(info.devid, "CAMT00AABCDEF");
        vyCopyText(info.alias, "CAMT00AABCDEF");
        vyCopyText(info.videoType, "H264");
        w->slotAddDevice("CAMT00AABCDEF", info, true);
        w->on_treeView_lan_doubleClicked(w->lanModel->item(0)->index());
        const int tile = recordOf(w->lanModel->item(0)).iWidget;
        QVERIFY(tile >= 0);
        // Cleared after the tile starts playing, so the counts below cover the close alone.
        clientapi_fake::ClearCalls();

        if (answer == "Escape")
            runner.pressEscape();
        else if (!answer.isEmpty())
            runner.clickButton(answer);
        w->close();

        // asked is true for every row except modes 1 and 2.
        const bool asked = mode != 1 && mode != 2;
        QCOMPARE(runner.records.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(runner.records[0].icon, QMessageBox::Question);
            QCOMPARE(runner.records[0].informativeText, QString("Confirm exit?"));
        }
        if (closes) {
            QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 30000);
            QCOMPARE(count("vy_DoLanClose("), 1);
            QCOMPARE(count("vy_UnInitLAN("), 1);
            // On exit the window closes the playing tile, uninitialises LAN and stores play mode
            // 4, the layout it started with.
            QCOMPARE(QSettings(vyOrgnizationName, vyApplicationName).value(vykeys::kLastPlayMode).toInt(), 4);
        } else {
            // A short wait gives any queued self-deletion a chance to run. The window must remain
            // and keep playing.
            QTest::qWait(50);
            QVERIFY(!guard.isNull());
            QVERIFY(arrWidgetPlay[tile]->m_widgetInfo.bPlaying);
            QCOMPARE(count("vy_DoLanClose("), 0);
            QCOMPARE(w->isMinimized(), mode == 1);
            if (mode != 1)
                QVERIFY(w->isVisible());
            // Deleted by hand, since it stayed open.
            delete w;
        }
        QVERIFY(clientapi_fake::Drain(std::chrono::seconds(30)));
        // Reset after the drain so no later test sees this deleted window.
        g_pWidget = nullptr;
    }

    void minimiseAndRestoreMarkEveryTile()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        win.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win.w, 60000));
        win.w.showMinimized();
        // Minimising is applied by the window system later, so it is polled. Every tile then has
        // m_bMainMinimized set, and restoring clears it on all of them.
        QTRY_VERIFY_WITH_TIMEOUT(win.w.isMinimized(), 30000);
        for (VYPlayWidget* tile : arrWidgetPlay)
            QVERIFY(tile->m_bMainMinimized);
        win.w.showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(!win.w.isMinimized(), 30000);
        for (VYPlayWidget* tile : arrWidgetPlay)
            QVERIFY(!tile->m_bMainMinimized);
    }

    void returnLogsInFromTheLoginForm()
    {
        setSetting(vykeys::kAccountServerHost, "acct.example.test");
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        win.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win.w, 60000));
        win.w.ui->comboBox_userName->setEditText("alice");
        win.w.ui->lineEdit_passwd->setText("secret");
        win.w.ui->lineEdit_passwd->setFocus();
        clientapi_fake::ClearCalls();
        // Return in the password field on the login page starts exactly one login.
        QTest::keyClick(win.w.ui->lineEdit_passwd, Qt::Key_Return);
        QCOMPARE(count("vy_StartLogin("), 1);

        // On page_2, neither Return nor Enter sent to the window starts another login or opens a
        // dialog.
        win.w.ui->stackedWidget->setCurrentWidget(win.w.ui->page_2);
        win.w.ui->lineEdit_passwd->setFocus();
        QTest::keyClick(&win.w, Qt::Key_Return);
        QTest::keyClick(&win.w, Qt::Key_Enter);
        QCOMPARE(count("vy_StartLogin("), 1);
        QCOMPARE(runner.records.size(), 0);
    }

    void keysOfTheWindow()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        win.w.on_pB_splitScreen_16_clicked();
        win.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win.w, 60000));
        clientapi_fake::ClearCalls();
        // Nothing selected: arrows and F1 do nothing, F5 rediscovers.
        win.w.setFocus();
        QTest::keyClick(&win.w, Qt::Key_Left);
        QTest::keyClick(&win.w, Qt::Key_F1);
        QTest::keyClick(&win.w, Qt::Key_F5);
        // Only F5 records a call.
        QCOMPARE(clientapi_fake::Calls(), std::vector<std::string>({"vy_LanRefresh()"}));
        QCOMPARE(win.w.focusWidget(), static_cast<QWidget*>(&win.w));

        const int tile = win.play(Camera{"CAMT00AABCDEF"});
        clientapi_fake::ClearCalls();
        // Down with no tile selected moves focus to the playing tile. F1 then sends
        // vy_LanAutoControl with 7 as its first argument.
        QTest::keyClick(&win.w, Qt::Key_Down);
        QCOMPARE(win.w.focusWidget(), static_cast<QWidget*>(arrWidgetPlay[tile]));
        QTest::keyClick(&win.w, Qt::Key_F1);
        QCOMPARE(clientapi_fake::Calls(), std::vector<std::string>({"vy_LanAutoControl(7,3,0)"}));

        // A click on the window itself selects no tile.
        win.w.ui->pB_record->setCheckable(true);
        win.w.ui->pB_record->setChecked(true);
        QTest::mouseClick(&win.w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(selectWidget, -1);
        QVERIFY(!win.w.ui->pB_record->isChecked());
    }

    void languageSwitchRenewsTheTexts()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        win.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win.w, 60000));
        win.play(Camera{"CAMT00AABCDEF"});
        Camera wanCam{"CAMT00BABCDEF"};
        wanCam.local = false;
        wanCam.handle = -1;
        win.play(wanCam);
        win.w.strUserName = "alice";
        win.w.ui->stackedWidget->setCurrentWidget(win.w.ui->page_2);
        win.w.ui->label_logout->setText("stale");
        win.w.setWindowTitle("stale");

        WordTranslator words;
        QApplication::installTranslator(&words);
        // Installing a translator posts a language change. The title goes back to strWindowTitle
        // and the logout label to the user name, so the stale texts must be replaced.
        QTRY_COMPARE_WITH_TIMEOUT(win.w.windowTitle(), strWindowTitle, 30000);
        QCOMPARE(win.w.ui->label_logout->text(), QString("alice"));
        // Each tree item's text ends with the translated state word on its own line, for LAN and
        // account cameras alike.
        QVERIFY2(win.w.lanModel->item(0)->text().endsWith("\nEN-LIGNE"), qPrintable(win.w.lanModel->item(0)->text()));
        QVERIFY2(win.w.wanModel->item(0)->text().endsWith("\nEN-LIGNE"), qPrintable(win.w.wanModel->item(0)->text()));
        QApplication::removeTranslator(&words);

        // The preferences' switch goes through the one translator.
        QApplication::installTranslator(&myappTranslator);
        // qWait(0) lets the install's change event be handled before the title is made stale, so
        // only slotLangSwitcher can restore it.
        QTest::qWait(0);
        win.w.setWindowTitle("stale");
        win.w.slotLangSwitcher(3);
        QTRY_COMPARE_WITH_TIMEOUT(win.w.windowTitle(), strWindowTitle, 30000);
        QApplication::removeTranslator(&myappTranslator);
    }

    void fullScreenAndCloseButtons()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        win.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win.w, 60000));
        // No tile selected, or no video in it: no full screen, and the
        // status line says why.
        for (int selected : {-1, 0}) {
            // -1 means no selection, and 0 is a tile with no video, since nothing plays yet.
            selectWidget = selected;
            win.w.ui->label_log->clear();
            win.w.ui->pB_fullScreen->click();
            QCOMPARE(win.log(), QString("Select a playing video first."));
        }
        // With nothing playing, the LAN close button neither makes tile 0 full screen nor sends a
        // close.
        win.w.ui->pB_lanCWidget->click();
        QVERIFY(!arrWidgetPlay[0]->isFullScreen());
        QCOMPARE(count("vy_DoLanClose("), 0);

        const int tile = win.play(Camera{"CAMT00AABCDEF"});
        // Full screen is applied by the window system later, so it is polled. A second click
        // leaves it.
        win.w.ui->pB_fullScreen->click();
        QTRY_VERIFY_WITH_TIMEOUT(arrWidgetPlay[tile]->isFullScreen(), 30000);
        QCOMPARE(win.w.iCurrentWidget, tile);
        win.w.ui->pB_fullScreen->click();
        QTRY_VERIFY_WITH_TIMEOUT(!arrWidgetPlay[tile]->isFullScreen(), 30000);

        win.w.ui->pB_wanCWidget->click();  // closes a LAN tile too
        QVERIFY(!arrWidgetPlay[tile]->m_widgetInfo.bPlaying);
        QCOMPARE(count("vy_DoLanClose("), 1);
    }

    void hideButtonsAndPages()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        // The panel is shown first, so the hide click below starts from a visible panel.
        win.w.on_pB_lanHideTool_clicked(false);
        win.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win.w, 60000));
        QVERIFY(!win.w.ui->widget->isHidden());

        // Either button hides the panel, checks both buttons, changes the tooltip and stores
        // kHideTool. The other button then reverses all four.
        win.w.ui->pB_hideTool->click();
        QVERIFY(win.w.ui->widget->isHidden());
        QVERIFY(win.w.ui->pB_hideTool->isChecked() && win.w.ui->pB_lanHideTool->isChecked());
        QCOMPARE(win.w.ui->pB_lanHideTool->toolTip(), QString("Show Toolbar"));
        QCOMPARE(QSettings(vyOrgnizationName, vyApplicationName).value(vykeys::kHideTool).toBool(), true);
        win.w.ui->pB_lanHideTool->click();
        QVERIFY(!win.w.ui->widget->isHidden());
        QVERIFY(!win.w.ui->pB_hideTool->isChecked() && !win.w.ui->pB_lanHideTool->isChecked());
        QCOMPARE(win.w.ui->pB_hideTool->toolTip(), QString("Hide Toolbar"));
        QCOMPARE(QSettings(vyOrgnizationName, vyApplicationName).value(vykeys::kHideTool).toBool(), false);

        QPushButton* account[] = {win.w.ui->pB_changePasswd, win.w.ui->pB_cameraManager, win.w.ui->pB_addDevice,
                                  win.w.ui->pB_wanSetting};
        // The account buttons are enabled on page_2 and disabled on page_1.
        win.w.ui->stackedWidget->setCurrentWidget(win.w.ui->page_2);
        for (QPushButton* b : account)
            QVERIFY(b->isEnabled());
        win.w.ui->stackedWidget->setCurrentWidget(win.w.ui->page_1);
        for (QPushButton* b : account)
            QVERIFY(!b->isEnabled());

        // Signed out, a press on the account buttons of the top bar says why
        // nothing opens.
        const std::pair<QPushButton*, QString> refusals[] = {
            {win.w.ui->pB_changePasswd, "Sign in first to change the password."},
            {win.w.ui->pB_cameraManager, "Sign in first to manage your cameras."}};
        // A press, not a click, is sent to each button. Each refusal shows in the status line and
        // opens no dialog.
        for (const auto& [button, why] : refusals) {
            win.w.ui->label_log->clear();
            QTest::mousePress(button, Qt::LeftButton);
            QCOMPARE(win.log(), why);
        }
        QCOMPARE(runner.records.size(), 0);
    }
};

VY_GUI_TEST_MAIN(TestMainWindowWindow)
#include "mainwindow_window_test.moc"
