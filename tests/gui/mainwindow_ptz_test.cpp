// PTZ commands of the main window against the recording client API: every
// button, menu entry and arrow key with the calls it makes for a LAN camera
// and for account cameras with and without control, the capability masks,
// the tile arrow, the key latch, the digital zoom and the preset menus.
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QtTest/QtTest>

#include <functional>

#include "ui_Widget.h"  // generated here for the fixture
#include "command_fixture.h"
#include "gui/support/gui_test_main.h"

using namespace cmdtest;

namespace {

// One command under test: how to fire it, the capability mask it asks for, and the exact calls
// expected on the LAN path and on the account path.
struct Row {
    QString name;
    // Takes the whole Widget, so a row can either emit a button signal through the generated ui or
    // call a slot directly.
    std::function<void(Widget&)> trigger;
    // Only the aperture rows use 0 and only the optical zoom rows use 16; everyCommandRow picks
    // which sends column applies by this value.
    unsigned mask;      // capability asked; 0 none
    QStringList lan;    // handle 7, channel 0
    // Each "@" is replaced by the camera id through fill before the comparison.
    QStringList wan;    // @ the device id
};

// Puts the camera id in place of every '@' in the expected calls, e.g. vy_SetPTZ("@",3,0) with id
// CAMT00AABCDEF becomes vy_SetPTZ("CAMT00AABCDEF",3,0).
QStringList fill(const QStringList& calls, const QString& id)
{
    QStringList out;
    // The replace runs on a copy of c, so the row's own list stays as written for the next camera.
    for (const QString& c : calls)
        out << QString(c).replace(QLatin1Char('@'), id);
    return out;
}

// Builds the full command table of 47 rows in a fixed order; everyCommandRow and
// nothingWithoutAPlayingTile both run through all of it.
QList<Row> rows()
{
    QList<Row> out;
    // Turns a pointer-to-member of the generated Ui::Widget into a trigger that emits that
    // button's pressed or released signal, the way a mouse press on the button would.
    auto button = [](QPushButton* Ui::Widget::*b, bool press) {
        return [b, press](Widget& w) {
            if (press)
                emit(w.ui->*b)->pressed();
            else
                emit(w.ui->*b)->released();
        };
    };
    // Wraps a no-argument Widget slot as a trigger.
    auto slot = [](void (Widget::*s)()) { return [s](Widget& w) { (w.*s)(); }; };
    // Each arrow button sends its direction code when pressed and code 0 when released; e.g. "up
    // pressed" expects vy_LanSetPTZ(7,3,0) on the LAN and vy_SetPTZ("@",3,0) on an account camera.
    const struct {
        const char* name;
        QPushButton* Ui::Widget::*button;
        int direction;
    } directions[] = {{"up", &Ui::Widget::pB_up, 3},
                      {"down", &Ui::Widget::pB_down, 4},
                      {"left", &Ui::Widget::pB_left, 1},
                      {"right", &Ui::Widget::pB_right, 2}};
    for (const auto& d : directions) {
        out << Row{QStringLiteral("%1 pressed").arg(d.name), button(d.button, true), 8,
                   {QStringLiteral("vy_LanSetPTZ(7,%1,0)").arg(d.direction)},
                   {QStringLiteral("vy_SetPTZ(\"@\",%1,0)").arg(d.direction)}};
        out << Row{QStringLiteral("%1 released").arg(d.name), button(d.button, false), 8, {"vy_LanSetPTZ(7,0,0)"},
                   {"vy_SetPTZ(\"@\",0,0)"}};
    }
    // A menu step sends its direction and then the stop code 0 within a single slot call, so each
    // of these rows expects two calls in that order.
    const struct {
        const char* name;
        void (Widget::*slot)();
        int direction;
    } steps[] = {{"menu left", &Widget::slotPTZLeft, 1},
                 {"menu right", &Widget::slotPTZRight, 2},
                 {"menu top", &Widget::slotPTZUp, 3},
                 {"menu bottom", &Widget::slotPTZDown, 4}};
    for (const auto& s : steps)
        out << Row{s.name, slot(s.slot), 8,
                   {QStringLiteral("vy_LanSetPTZ(7,%1,0)").arg(s.direction), "vy_LanSetPTZ(7,0,0)"},
                   {QStringLiteral("vy_SetPTZ(\"@\",%1,0)").arg(s.direction),
                    "vy_SetPTZ(\"@\",0,0)"}};
    // The cruise code goes unchanged into the second argument of the auto-control call.
    const struct {
        const char* name;
        void (Widget::*slot)();
        int value;
    } cruises[] = {{"round cruise", &Widget::on_pB_roundCruise_clicked, 3},
                   {"level cruise", &Widget::on_pB_levelCruise_clicked, 1},
                   {"vertical cruise", &Widget::on_pB_verticalCruise_clicked, 2}};
    for (const auto& c : cruises)
        out << Row{c.name, slot(c.slot), 8, {QStringLiteral("vy_LanAutoControl(7,%1,0)").arg(c.value)},
                   {QStringLiteral("vy_AutoControl(\"@\",%1,0)").arg(c.value)}};
    // Slot tables are indexed by n - 1 so row n drives preset n; go-to rows pass 2 and store rows
    // pass 1, e.g. "store preset 3" expects vy_LanPreset(7,1,3,0).
    void (Widget::*const goTo[])() = {&Widget::slotMoveToPreset1, &Widget::slotMoveToPreset2,
                                      &Widget::slotMoveToPreset3, &Widget::slotMoveToPreset4,
                                      &Widget::slotMoveToPreset5, &Widget::slotMoveToPreset6,
                                      &Widget::slotMoveToPreset7, &Widget::slotMoveToPreset8};
    void (Widget::*const store[])() = {&Widget::slotSetPreset1, &Widget::slotSetPreset2, &Widget::slotSetPreset3,
                                       &Widget::slotSetPreset4, &Widget::slotSetPreset5, &Widget::slotSetPreset6,
                                       &Widget::slotSetPreset7, &Widget::slotSetPreset8};
    for (int n = 1; n <= 8; ++n) {
        out << Row{QStringLiteral("go to preset %1").arg(n), slot(goTo[n - 1]), 8,
                   {QStringLiteral("vy_LanPreset(7,2,%1,0)").arg(n)},
                   {QStringLiteral("vy_Preset(\"@\",2,%1,0)").arg(n)}};
        out << Row{QStringLiteral("store preset %1").arg(n), slot(store[n - 1]), 8,
                   {QStringLiteral("vy_LanPreset(7,1,%1,0)").arg(n)},
                   {QStringLiteral("vy_Preset(\"@\",1,%1,0)").arg(n)}};
    }
    // Speed n maps to DoLocalMonLptSpeed(7,n,0) or DoMonLptSpeed("@",n,0); there are ten speed
    // levels against eight presets.
    void (Widget::*const speed[])() = {&Widget::slotSetSpeed1, &Widget::slotSetSpeed2, &Widget::slotSetSpeed3,
                                       &Widget::slotSetSpeed4, &Widget::slotSetSpeed5, &Widget::slotSetSpeed6,
                                       &Widget::slotSetSpeed7, &Widget::slotSetSpeed8, &Widget::slotSetSpeed9,
                                       &Widget::slotSetSpeed10};
    for (int n = 1; n <= 10; ++n)
        out << Row{QStringLiteral("speed %1").arg(n), slot(speed[n - 1]), 8,
                   {QStringLiteral("DoLocalMonLptSpeed(7,%1,0)").arg(n)},
                   {QStringLiteral("DoMonLptSpeed(\"@\",%1,0)").arg(n)}};
    // Flip and mirror share one call and are told apart by the second argument, 1 and 2.
    out << Row{"flip", slot(&Widget::on_pB_flipVertical_clicked), 8, {"DoLocalVideoReversal(7,1,0)"},
               {"DoWanVideoReversal(\"@\",1,0)"}};
    out << Row{"mirror", slot(&Widget::on_pB_mirrorFace_clicked), 8, {"DoLocalVideoReversal(7,2,0)"},
               {"DoWanVideoReversal(\"@\",2,0)"}};
    // The optical zoom rows are the only ones asking mask 16, so only they need the zoom
    // capability.
    out << Row{"optical zoom in", slot(&Widget::on_pB_opticalZoomAdd_clicked), 16, {"vy_LanSetFU(7,1,0)"},
               {"vy_SetFU(\"@\",1,0)"}};
    out << Row{"optical zoom out", slot(&Widget::on_pB_opticalZoomSubtract_clicked), 16, {"vy_LanSetFU(7,0,0)"},
               {"vy_SetFU(\"@\",0,0)"}};
    // Aperture asks no capability, so only the permission and the handle decide whether it sends.
    out << Row{"aperture up", slot(&Widget::on_pB_apertureadd_clicked), 0, {"vy_LanAperture(7,1,0)"},
               {"vy_Aperture(\"@\",1,0)"}};
    out << Row{"aperture down", slot(&Widget::on_pB_apertureSubtract_clicked), 0, {"vy_LanAperture(7,0,0)"},
               {"vy_Aperture(\"@\",0,0)"}};
    return out;
}

// Copies the fake client's recorded call strings into a QStringList so they compare directly with
// a row's expected list.
QStringList recorded()
{
    QStringList out;
    for (const std::string& c : clientapi_fake::Calls())
        out << QString::fromStdString(c);
    return out;
}

// An id whose capability digit (seventh from the end) is d.
QString idWith(char d) { return QStringLiteral("CAMT00%1ABCDEF").arg(QLatin1Char(d)); }

}  // namespace

class TestMainWindowPtz : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function: empties the stored settings and the fake's record, and
    // clears the tile selection so nothing carries over from the previous test.
    void init()
    {
        QSettings(vyOrgnizationName, vyApplicationName).clear();
        clientapi_fake::Reset();
        selectWidget = -1;
    }

    // Each data row is one camera (LAN or account, permission, capability digit of its id, handle)
    // and whether rows of mask 0, 8 and 16 should send, plus the status line shown when a row does
    // not.
    void everyCommandRow_data()
    {
        QTest::addColumn<bool>("local");
        QTest::addColumn<int>("permission");
        QTest::addColumn<char>("digit");
        QTest::addColumn<int>("handle");
        // Which rows send: by their mask.
        QTest::addColumn<bool>("sends0");
        QTest::addColumn<bool>("sends8");
        QTest::addColumn<bool>("sends16");
        QTest::addColumn<QString>("refusal");  // status line of a row that does not send
        QTest::newRow("LAN") << true << 0 << 'A' << 7 << true << true << true << "";
        QTest::newRow("account, control") << false << 3 << 'A' << -1 << true << true << true << "";
        QTest::newRow("account, view only") << false << 1 << 'A' << -1 << false << false << false
                                            << "Permission denied";
        // Digit '3' lets only the mask-0 aperture rows through, '4' adds pan/tilt (mask 8) but not
        // zoom, while '6' and 'A' allow all three groups.
        QTest::newRow("LAN, SD card only") << true << 0 << '3' << 7 << true << false << false
                                           << "Camera not supported!";
        QTest::newRow("LAN, pan/tilt only") << true << 0 << '4' << 7 << true << true << false
                                            << "Camera not supported!";
        QTest::newRow("LAN, pan/tilt and zoom") << true << 0 << '6' << 7 << true << true << true << "";
        // A LAN camera with handle 0 sends nothing yet writes no refusal, unlike the capability
        // refusals.
        QTest::newRow("LAN, handle 0") << true << 0 << 'A' << 0 << false << false << false << "";
        // Its expected log depends on the row's mask and is set in the loop below.
        QTest::newRow("account, view only, no pan/tilt") << false << 1 << '1' << -1 << false << false << false
                                                         << "";
    }
    // Plays the camera once, then fires every row against it, clearing the fake's calls and the
    // status label before each so every row is judged on its own output only.
    void everyCommandRow()
    {
        QFETCH(bool, local);
        QFETCH(int, permission);
        QFETCH(char, digit);
        QFETCH(int, handle);
        QFETCH(bool, sends0);
        QFETCH(bool, sends8);
        QFETCH(bool, sends16);
        QFETCH(QString, refusal);
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        Camera cam;
        cam.id = idWith(digit);
        cam.local = local;
        cam.handle = handle;
        cam.permission = permission;
        QVERIFY(win.play(cam) >= 0);

        for (const Row& row : rows()) {
            clientapi_fake::ClearCalls();
            win.w.ui->label_log->clear();
            row.trigger(win.w);
            // Picks the expected column by mask: 0 gives sends0, 8 gives sends8, anything else
            // sends16.
            const bool sends = row.mask == 0 ? sends0 : row.mask == 8 ? sends8 : sends16;
            // A row that does not send must make no call at all, not just fewer calls.
            const QStringList expected = sends ? fill(local ? row.lan : row.wan, cam.id) : QStringList();
            QVERIFY2(recorded() == expected,
                     qPrintable(row.name + ": " + recorded().join(' ') + " != " + expected.join(' ')));
            QString log = sends ? QString() : refusal;
            // The capability test comes before the permission; aperture has none.
            if (!sends && QByteArray(QTest::currentDataTag()) == "account, view only, no pan/tilt")
                log = row.mask == 0 ? "Permission denied" : "Camera not supported!";
            QVERIFY2(win.log() == log, qPrintable(row.name + ": " + win.log()));
        }
        // No row opens a modal dialog; every refusal goes only to the status line.
        QCOMPARE(runner.records.size(), 0);
    }

    // Every row and the three menu buttons, with the selection at -1, at 16 and on a tile other
    // than the playing one: no call, no log and no dialog.
    void nothingWithoutAPlayingTile()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        Camera cam;
        cam.id = idWith('A');
        const int tile = win.play(cam);
        QVERIFY(tile >= 0);
        // (tile + 1) % VY_TILE_COUNT always names a tile other than the one playing.
        for (int selected : {-1, 16, (tile + 1) % VY_TILE_COUNT}) {
            selectWidget = selected;
            clientapi_fake::ClearCalls();
            for (const Row& row : rows())
                row.trigger(win.w);
            win.w.on_pB_moveToPreset_clicked();
            win.w.on_pB_setPreset_clicked();
            win.w.on_pB_PTZSpeed_clicked();
            QVERIFY2(recorded().isEmpty(), qPrintable(recorded().join(' ')));
            QVERIFY(win.log().isEmpty());
            QCOMPARE(runner.records.size(), 0);
        }
    }

    // The tile's arrow field has its own numbering, not the command codes: up sets 1 while sending
    // code 3, right sets 4 while sending code 2, and a release puts it back to 0.
    void buttonArrowFollowsPressAndRelease()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        Camera cam;
        cam.id = idWith('A');
        const int tile = win.play(cam);
        clientapi_fake::ClearCalls();
        VYPlayWidget* play = arrWidgetPlay[tile];
        emit win.w.ui->pB_up->pressed();
        QCOMPARE(play->m_iPTZDirection, 1);
        emit win.w.ui->pB_up->released();
        QCOMPARE(play->m_iPTZDirection, 0);
        emit win.w.ui->pB_right->pressed();
        QCOMPARE(play->m_iPTZDirection, 4);
        emit win.w.ui->pB_right->released();
        QCOMPARE(recorded(), QStringList({"vy_LanSetPTZ(7,3,0)", "vy_LanSetPTZ(7,0,0)", "vy_LanSetPTZ(7,2,0)",
                                          "vy_LanSetPTZ(7,0,0)"}));
        // A menu step leaves no arrow behind.
        win.w.slotPTZDown();
        QCOMPARE(play->m_iPTZDirection, 0);
    }

    // A held arrow key latches: the first press sends its direction, and further presses of any
    // arrow are ignored until that key is released; Left sets arrow 3 while sending code 1.
    void arrowKeysLatchUntilRelease()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        Camera cam;
        cam.id = idWith('A');
        const int tile = win.play(cam);
        VYPlayWidget* play = arrWidgetPlay[tile];
        clientapi_fake::ClearCalls();

        QTest::keyPress(play, Qt::Key_Left);
        QCOMPARE(play->m_iPTZDirection, 3);
        // The repeated Left and the Down during the latch add no calls, as the check after them
        // shows.
        QTest::keyPress(play, Qt::Key_Left);
        QTest::keyPress(play, Qt::Key_Down);
        QCOMPARE(recorded(), QStringList({"vy_LanSetPTZ(7,1,0)"}));
        QTest::keyRelease(play, Qt::Key_Left);
        QCOMPARE(play->m_iPTZDirection, 0);
        QCOMPARE(recorded(), QStringList({"vy_LanSetPTZ(7,1,0)", "vy_LanSetPTZ(7,0,0)"}));
        // A second release has nothing to stop; the next press is taken.
        QTest::keyRelease(play, Qt::Key_Left);
        QTest::keyPress(play, Qt::Key_Up);
        QCOMPARE(recorded(), QStringList({"vy_LanSetPTZ(7,1,0)", "vy_LanSetPTZ(7,0,0)", "vy_LanSetPTZ(7,3,0)"}));
        QCOMPARE(play->m_iPTZDirection, 1);
        QTest::keyRelease(play, Qt::Key_Up);
        // After the last release the window accepts keys again and is no longer moving.
        QVERIFY(win.w.bKeyAccept);
        QVERIFY(!win.w.bKeyMoving);
    }

    // Digital zoom only changes the tile's step counter within 0 to 4: subtracting at 0 stays 0,
    // five adds give 1, 2, 3, 4, 4, and one subtract gives 3.
    void digitalZoomStaysWithinItsSteps()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        Camera cam;
        cam.id = idWith('A');
        VYPlayWidget* play = arrWidgetPlay[win.play(cam)];
        clientapi_fake::ClearCalls();
        win.w.on_pB_digitalZoomSubtract_clicked();
        QCOMPARE(play->m_iZoomStep, short(0));
        for (int n = 1; n <= 5; ++n) {
            win.w.on_pB_digitalZoomAdd_clicked();
            QCOMPARE(play->m_iZoomStep, short(qMin(n, 4)));
        }
        win.w.on_pB_digitalZoomSubtract_clicked();
        QCOMPARE(play->m_iZoomStep, short(3));
        QVERIFY(recorded().isEmpty());  // the camera is not asked
    }

    // The runner answers each menu with the scripted action text; the fourth menu has nothing
    // scripted and counts as dismissed, making no call but still recorded as shown, hence four
    // records.
    void presetAndSpeedMenus()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        Camera cam;
        cam.id = idWith('A');
        win.play(cam);
        clientapi_fake::ClearCalls();

        runner.chooseAction("2 (I/O Alarm position)");
        win.w.ui->pB_setPreset->click();
        runner.chooseAction("2");
        win.w.ui->pB_moveToPreset->click();
        runner.chooseAction("10");
        win.w.ui->pB_PTZSpeed->click();
        win.w.ui->pB_PTZSpeed->click();  // dismissed: nothing
        QCOMPARE(recorded(), QStringList({"vy_LanPreset(7,1,2,0)", "vy_LanPreset(7,2,2,0)",
                                          "DoLocalMonLptSpeed(7,10,0)"}));
        QCOMPARE(runner.records.size(), 4);
        // Only the store menu labels presets 1 and 2; the go-to menu shows bare numbers and the
        // speed menu runs 1 to 10.
        QCOMPARE(runner.records[0].buttons, QStringList({"1 (Start position)", "2 (I/O Alarm position)", "3", "4",
                                                         "5", "6", "7", "8"}));
        QCOMPARE(runner.records[1].buttons, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
        QCOMPARE(runner.records[2].buttons,
                 QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    }

    // A view-only account camera is refused before any menu is built, so the runner records
    // nothing.
    void viewOnlyAccountCameraGetsNoMenu()
    {
        FakeSecretStore store;
        ScriptedModalRunner runner;
        Window win(runner);
        Camera cam;
        cam.id = idWith('A');
        cam.local = false;
        cam.handle = -1;
        cam.permission = 1;
        win.play(cam);
        clientapi_fake::ClearCalls();
        win.w.on_pB_moveToPreset_clicked();
        win.w.on_pB_setPreset_clicked();
        win.w.on_pB_PTZSpeed_clicked();
        QCOMPARE(runner.records.size(), 0);
        QCOMPARE(win.log(), QString("Permission denied"));
        QVERIFY(recorded().isEmpty());
    }
};

VY_GUI_TEST_MAIN(TestMainWindowPtz)
#include "mainwindow_ptz_test.moc"
