// The context menus of the main window: the disabled positions of every
// menu type, the tree menus by the state of the camera under the cursor and
// the tiles playing on its side, and the tile menus.
#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>
#include <QStackedWidget>
#include <QTreeView>
#include <QtTest/QtTest>

#include "gui/VYDeviceRegistry.h"
#include "gui/WidgetRecord.h"
#include "gui/support/gui_test_main.h"
#include "ui_Widget.h"  // generated here for the fixture
#include "command_fixture.h"

using namespace cmdtest;

namespace {

// Also keeps which entries were enabled while each menu showed.
struct MenuRunner : ScriptedModalRunner {
    // One menu as it was shown: the menu itself, the text of every non-separator entry in order,
    // and the entries that were enabled at that moment.
    struct Shown {
        QMenu* menu = nullptr;
        QStringList entries;
        QStringList enabled;
    };
    // One element is added for each menu run, in call order. The tests take the last one after
    // each request, so an empty list means no menu was run.
    QList<Shown> shown;

    // The snapshot is taken before handing over to the base runner. It therefore reflects the
    // enabling at show time, even when the scripted choice then runs an action that changes state.
    QAction* execMenu(QMenu* menu, const QPoint& pos) override
    {
        Shown s;
        s.menu = menu;
        for (QAction* a : menu->actions()) {
            // Separators are left out so that the entry lists can be compared directly with
            // kLanMenu and kWanMenu, which hold only texts.
            if (a->isSeparator())
                continue;
            s.entries << a->text();
            if (a->isEnabled())
                s.enabled << a->text();
        }
        shown << s;
        // Handing over keeps the base runner's scripted choice (chooseAction) working; the action
        // it returns is the one the window then acts on.
        return ScriptedModalRunner::execMenu(menu, pos);
    }
};

// These are the entries of the LAN tree menu in display order. They are compared exactly with
// QCOMPARE, so both order and wording must match the menu the window builds.
const QStringList kLanMenu = {"H264/MPEG4 player", "View all the camera in this group", "Close H264/MPEG4",
                              "Close all the video in this group", "Change the camera alias", "Configuring Network",
                              "SD Card Configuration", "SD Card Download", "Alarm Settings", "Camera Restart",
                              "Restore the default setting", "Refresh"};
// These are the entries of the account tree menu, also compared exactly. It has password, add and
// remove entries in place of the network, SD card, restart, restore and refresh entries.
const QStringList kWanMenu = {"H264/MPEG4 player", "View all the camera in this group", "Close H264/MPEG4",
                              "Close all the video in this group", "Change the camera alias",
                              "Change camera password", "Alarm Settings", "Add camera", "Remove camera"};

// `all` is taken by value, so the constant lists stay untouched. removeAll drops every occurrence,
// names not in the list are ignored, and the remaining order is kept. For example,
// without(kWanMenu, {"Add camera", "Remove camera"}) gives the first seven entries.
QStringList without(QStringList all, const QStringList& gone)
{
    for (const QString& g : gone)
        all.removeAll(g);
    return all;
}

// This reads the item's record, changes only nStatus and writes it back, so other fields such as
// bPlaying keep the values recordOf returned.
void setState(QStandardItem* item, int state)
{
    _DevInfo info = recordOf(item);
    info.nStatus = state;
    vySetItemRecord(item, info);
}

}  // namespace

class TestMainWindowMenus : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Persisted settings, the fake client's calls, the LAN map and the global selected tile
        // are all reset before each test function, so one test cannot leak state into the next.
        QSettings(vyOrgnizationName, vyApplicationName).clear();
        clientapi_fake::Reset();
        ClearLANMAPDevInfo();
        selectWidget = -1;
    }

    // Each row pairs a menu type with the indexes, among fifteen numbered actions, that must end
    // up disabled after enableActions(..., false).
    void menuTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("disabled");
        // This holds the indexes 0 to 13, so for type 6 only action 14 of the fifteen stays
        // enabled.
        QList<int> allButLast;
        for (int n = 0; n < 14; ++n)
            allButLast << n;
        QTest::newRow("0") << 0 << QList<int>();
        QTest::newRow("1") << 1 << QList<int>({0});
        QTest::newRow("2") << 2 << QList<int>({2, 3});
        QTest::newRow("3") << 3 << QList<int>({0});
        QTest::newRow("4") << 4 << QList<int>({2, 3});
        QTest::newRow("5") << 5 << QList<int>({0, 2, 3, 7});
        QTest::newRow("6") << 6 << allButLast;
        QTest::newRow("7") << 7 << QList<int>({0, 2, 3, 4, 5, 6, 7, 8, 10});
        QTest::newRow("8") << 8 << QList<int>({9});
        QTest::newRow("9") << 9 << QList<int>({0, 2, 3, 5, 6, 7, 8, 10, 11});
        QTest::newRow("10") << 10 << QList<int>({2});
        QTest::newRow("11") << 11 << QList<int>({0, 2, 7});
        QTest::newRow("12") << 12 << QList<int>({8});
        QTest::newRow("13") << 13 << QList<int>();
    }
    void menuTypes()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, disabled);
        FakeSecretStore store;
        MenuRunner runner;
        Window win(runner);
        QMenu menu;
        // The actions are named by their index, so the result is read purely by position, never by
        // text.
        for (int n = 0; n < 15; ++n)
            menu.addAction(QString::number(n));
        QList<QAction*> actions = menu.actions();
        // The call returns 1 for a non-empty list here and -1 for an empty list (see the last
        // check).
        QCOMPARE(win.w.enableActions(actions, type, false), 1);
        QList<int> off;
        for (int n = 0; n < actions.size(); ++n) {
            if (!actions[n]->isEnabled())
                off << n;
        }
        QCOMPARE(off, disabled);
        // With true, every action ends up enabled whatever the type, so only disabling depends on
        // the type.
        win.w.enableActions(actions, type, true);
        for (QAction* a : actions)
            QVERIFY(a->isEnabled());
        QList<QAction*> none;
        QCOMPARE(win.w.enableActions(none, type, false), -1);
    }

    void treeMenus()
    {
        FakeSecretStore store;
        MenuRunner runner;
        Window win(runner);
        // The window is laid out, switched to page_2, shown and exposed before any position is
        // computed, because visualRect and the viewport height are only meaningful once the views
        // are on screen.
        win.w.on_pB_splitScreen_16_clicked();
        win.w.resize(1200, 800);
        win.w.ui->stackedWidget->setCurrentWidget(win.w.ui->page_2);
        win.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&win.w));
        QTreeView* lanView = win.w.ui->treeView_lan;
        QTreeView* wanView = win.w.ui->treeView_internet;
        // This walks up from the view to the first ancestor whose grandparent is a QTabWidget and
        // makes that ancestor the current tab. The grandparent test skips the widget that holds
        // the tab pages. qWait(0) then lets pending events run.
        auto showTab = [&](QTreeView* view) {
            for (QWidget* p = view; p; p = p->parentWidget()) {
                if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget()
                                                                               : nullptr)) {
                    tabs->setCurrentWidget(p);
                    break;
                }
            }
            QTest::qWait(0);
        };
        auto posOf = [](QTreeView* view, QStandardItem* item) { return view->visualRect(item->index()).center(); };
        // This is a point near the bottom-left of the viewport, relied on to fall below the last
        // row so that no item is hit.
        auto emptyPos = [](QTreeView* view) { return QPoint(5, view->viewport()->height() - 3); };
        // The handler is called directly rather than through a mouse event. The result is the last
        // captured menu, or a default Shown whose menu is null when nothing ran; takeLast keeps
        // the list from growing between checks.
        auto request = [&](QTreeView* view, const QPoint& pos) {
            if (view == lanView)
                win.w.on_treeView_lan_customContextMenuRequested(pos);
            else
                win.w.on_treeView_internet_customContextMenuRequested(pos);
            return runner.shown.isEmpty() ? MenuRunner::Shown() : runner.shown.takeLast();
        };

        // Two LAN cameras and two account cameras are added. The account cameras are marked
        // non-local with handle -1.
        QStandardItem* lanA = win.add(Camera{"CAMT00AABCDEF"});
        QStandardItem* lanB = win.add(Camera{"CAMT00BABCDEF"});
        Camera wanCam{"CAMT00CABCDEF"};
        wanCam.local = false;
        wanCam.handle = -1;
        QStandardItem* wanA = win.add(wanCam);
        // wanCam is reused with a new id, so wanB shares wanA's local flag and handle.
        wanCam.id = "CAMT00DABCDEF";
        QStandardItem* wanB = win.add(wanCam);

        showTab(lanView);
        MenuRunner::Shown m = request(lanView, emptyPos(lanView));
        QCOMPARE(m.menu, win.w.lanTreeMenu);
        QCOMPARE(m.entries, kLanMenu);
        QCOMPARE(m.enabled, QStringList({"Refresh"}));

        // No press came with the click: no menu.
        win.w.pressedIndex = QModelIndex();
        QVERIFY(!request(lanView, posOf(lanView, lanA)).menu);

        const QStringList viewAll = {"View all the camera in this group"};
        // With lanA pressed and no tile playing, everything is enabled except viewing the group
        // and the two close entries.
        win.press(lanA);
        m = request(lanView, posOf(lanView, lanA));
        QCOMPARE(m.enabled, without(kLanMenu, viewAll + QStringList{"Close H264/MPEG4",
                                                                      "Close all the video in this group"}));
        // Status 0 narrows the menu to three entries; 0 and 1 are used here only as the values set
        // by setState.
        setState(lanA, 0);
        m = request(lanView, posOf(lanView, lanA));
        QCOMPARE(m.enabled, QStringList({"Alarm Settings", "Restore the default setting", "Refresh"}));

        // Once a LAN tile plays.
        win.press(lanB);
        // The bPlaying check makes sure the pressed camera really started before the following
        // expectations depend on a playing tile.
        win.w.slotWidgetPlay();
        QVERIFY(recordOf(lanB).bPlaying);
        m = request(lanView, posOf(lanView, lanB));
        QCOMPARE(m.enabled, without(kLanMenu, viewAll + QStringList{"H264/MPEG4 player"}));
        win.press(lanA);
        m = request(lanView, posOf(lanView, lanA));
        // For lanA while lanB plays, "Close all the video in this group" is now enabled. Its own
        // Close and SD Card Configuration stay off while lanA keeps status 0.
        QCOMPARE(m.enabled, without(kLanMenu, viewAll + QStringList{"H264/MPEG4 player", "Close H264/MPEG4",
                                                                      "SD Card Configuration"}));
        setState(lanA, 1);
        m = request(lanView, posOf(lanView, lanA));
        // With status 1, the player and SD card entries come back for lanA; only its own Close
        // stays disabled.
        QCOMPARE(m.enabled, without(kLanMenu, viewAll + QStringList{"Close H264/MPEG4"}));

        showTab(wanView);
        m = request(wanView, emptyPos(wanView));
        QCOMPARE(m.menu, win.w.wanTreeMenu);
        QCOMPARE(m.entries, kWanMenu);
        QCOMPARE(m.enabled, QStringList({"Add camera"}));
        setState(wanA, 0);
        win.press(wanA);
        m = request(wanView, posOf(wanView, wanA));
        // At this point lanB still plays, yet the group close entry is disabled here, so LAN tiles
        // do not count for the account tree.
        QCOMPARE(m.enabled, without(kWanMenu, viewAll + QStringList{"H264/MPEG4 player", "Close H264/MPEG4",
                                                                      "Alarm Settings",
                                                                      "Close all the video in this group"}));
        // An account tile playing: "Close all" comes back.
        win.press(wanB);
        win.w.slotWidgetPlay();
        QVERIFY(recordOf(wanB).bPlaying);
        win.press(wanA);
        m = request(wanView, posOf(wanView, wanA));
        QCOMPARE(m.enabled, without(kWanMenu, viewAll + QStringList{"H264/MPEG4 player", "Close H264/MPEG4",
                                                                      "Alarm Settings"}));

        // The entries are connected: "Refresh" rediscovers the LAN.
        showTab(lanView);
        clientapi_fake::ClearCalls();
        // The runner returns the Refresh action, so the window's own handler runs. Exactly one
        // recorded refresh call shows that it fired once.
        runner.chooseAction("Refresh");
        request(lanView, emptyPos(lanView));
        QCOMPARE(count("vy_LanRefresh("), 1);
    }

    void tileMenus()
    {
        FakeSecretStore store;
        MenuRunner runner;
        Window win(runner);
        win.w.on_pB_splitScreen_16_clicked();
        QStandardItem* item = win.add(Camera{"CAMT00AABCDEF"});

        // A free tile: selected and current, but no menu.
        win.w.on_widget_play_11_customContextMenuRequested(QPoint());
        // The handler named with 11 addresses index 10, both for the global selection and for the
        // window's current tile.
        QCOMPARE(selectWidget, 10);
        QCOMPARE(win.w.iCurrentWidget, 10);
        QCOMPARE(runner.shown.size(), 0);

        // Tile 10 plays, then stands in another cell.
        win.press(item);
        // slotDragPlay(10) plays the pressed camera into tile 10, which the bPlaying check
        // confirms.
        win.w.slotDragPlay(10);
        QVERIFY(arrWidgetPlay[10]->m_widgetInfo.bPlaying);
        // After the exchange, the same handler still selects tile 10 and shows widgetMenus[10], so
        // the menu follows that tile.
        win.w.exchangeWindows(10, 0);
        // The selection is reset so that the next check proves the handler sets it again.
        selectWidget = -1;
        win.w.on_widget_play_11_customContextMenuRequested(QPoint());
        QCOMPARE(selectWidget, 10);
        QCOMPARE(win.w.iCurrentWidget, 10);
        QCOMPARE(runner.shown.size(), 1);
        QCOMPARE(runner.shown[0].menu, win.w.widgetMenus[10]);
        QCOMPARE(runner.shown[0].entries,
                 QStringList({"Close", "Direction left", "Direction right", "Direction top", "Direction bottom",
                              "Cruise(ON/OFF)", "Begin record", "Stop record", "More...",
                              "Enter/Exit full screen"}));
        // With no recording in progress, only Begin record is enabled.
        QVERIFY(!runner.shown[0].enabled.contains("Stop record"));
        QVERIFY(runner.shown[0].enabled.contains("Begin record"));

        // The flag is set only for this one run and cleared right after. The snapshot is already
        // taken at show time, and leaving the flag set would change the later steps.
        m_recordInfo[10].bRecording = true;
        win.w.on_widget_play_11_customContextMenuRequested(QPoint());
        m_recordInfo[10].bRecording = false;
        QVERIFY(runner.shown[1].enabled.contains("Stop record"));
        QVERIFY(!runner.shown[1].enabled.contains("Begin record"));

        // "Close" closes that tile's video.
        clientapi_fake::ClearCalls();
        // Choosing Close stops the tile and records exactly one LAN close call.
        runner.chooseAction("Close");
        win.w.on_widget_play_11_customContextMenuRequested(QPoint());
        QVERIFY(!arrWidgetPlay[10]->m_widgetInfo.bPlaying);
        QCOMPARE(count("vy_DoLanClose("), 1);
    }
};

VY_GUI_TEST_MAIN(TestMainWindowMenus)
#include "mainwindow_menus_test.moc"
